// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/grading/OperatorClient.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
// Fetches a path from the operator's server and hands the outcome to a callback as an Answer: a
// body, not found, or failed with a reason in Swedish. The address comes from TRIVANE_API_URL or,
// where that is empty, from this constant, and baseUrl checks it before anything is sent. A timer,
// a size limit and the end of the context can each abort the reply. The first two leave a property
// on it, by which the handler of finished tells why it ended.
const QString kOperatorBase = QStringLiteral("https://api.spela.svenskaspel.se");
}

OperatorClient::OperatorClient(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{}

OperatorClient::~OperatorClient() = default;

// Writes `reason` only when it returns nothing, and then without a null check, so the caller must
// pass a string.
std::optional<QUrl> OperatorClient::baseUrl(const QString& setting, QString* reason)
{
    const QUrl url(setting.isEmpty() ? kOperatorBase : setting, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // get appends its path to the address as text, so a query or fragment here would swallow that
    // path instead of leaving it part of the URL's path.
    if (!url.isValid() || url.host().isEmpty() || (scheme != "https" && scheme != "http") ||
        url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()) {
        *reason = QStringLiteral("adressen i TRIVANE_API_URL är ingen giltig https-adress");
        return std::nullopt;
    }
    if (scheme == "http") {
        // QHostAddress parses only a literal IP address and is null for a name, so localhost is
        // compared by name and the loopback addresses by isLoopback. Plain http to another machine
        // on the local network is refused.
        const QHostAddress address(url.host());
        const bool loopback =
            url.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 ||
            (!address.isNull() && address.isLoopback());
        if (!loopback) {
            *reason = QStringLiteral(
                "adressen i TRIVANE_API_URL måste börja med https:// (http:// bara mot den "
                "egna datorn)");
            return std::nullopt;
        }
    }
    return url;
}

// The order matters: a timeout ends in abort, which Qt reports as a cancelled operation, so
// `timedOut` is asked first. Qt also sets an error for a status from 400 up, and there the status
// says more.
QString OperatorClient::failureReason(QNetworkReply::NetworkError error, int httpStatus,
                                      bool timedOut)
{
    if (timedOut) {
        return QStringLiteral("servern svarade inte i tid");
    }
    if (httpStatus >= 400) {
        return QStringLiteral("servern svarade med HTTP-status %1").arg(httpStatus);
    }
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("servern tog inte emot anslutningen");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("servern stängde anslutningen");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("servern hittades inte");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("servern svarade inte i tid");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("den säkra anslutningen (TLS) kunde inte upprättas: servern "
                              "kunde inte styrkas");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
        return QStringLiteral("det finns ingen nätverksanslutning");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("proxyservern gick inte att nå");
    case QNetworkReply::TooManyRedirectsError:
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("servern skickade vidare till en annan adress");
    default:
        break;
    }
    return QStringLiteral("nätverksfel %1").arg(static_cast<int>(error));
}

// `done` runs later from the event loop, never inside this call, and not at all if `context` is
// destroyed first.
void OperatorClient::get(const QString& path, QObject* context,
                         std::function<void(const Answer&)> done)
{
    QString reason;
    const auto base = baseUrl(qEnvironmentVariable("TRIVANE_API_URL"), &reason);
    if (!base) {
        // Even a refused address is reported through the event loop, so the caller meets one order
        // of events whether or not a request was sent.
        QTimer::singleShot(0, context, [done, reason] {
            done(Answer{Answer::Kind::Failed, {}, reason});
        });
        return;
    }
    QString address = base->toString(QUrl::FullyEncoded);
    // A setting may end in slashes; without this a path that starts with one would follow a double
    // slash.
    while (address.endsWith(QLatin1Char('/'))) {
        address.chop(1);
    }
    QNetworkRequest request(QUrl(address + path));
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Trivane/%1").arg(QStringLiteral(TRIVANE_VERSION)));
    QNetworkReply* reply = m_manager->get(request);

    // A child of the reply, so it is deleted with it and cannot fire on a reply that is gone.
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] {
        // Set before abort, because abort emits finished, whose handler reads the property.
        reply->setProperty("trivaneTimedOut", true);
        reply->abort();
    });
    // Started once and not restarted as data comes, so it limits the whole exchange and not just a
    // silence.
    timer->start(m_timeout);
    // Too large an answer is cut off as it comes, not read whole first. Qt reports progress at
    // most every 100 ms, so an answer that comes at once and then stalls is caught by what
    // waits to be read.
    const auto cutOffPast = [reply](qint64 received) {
        if (received > kMaxAnswerBytes) {
            reply->setProperty("trivaneTooLarge", true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [cutOffPast](qint64 received, qint64) { cutOffPast(received); });
    connect(reply, &QNetworkReply::readyRead, reply,
            [reply, cutOffPast] { cutOffPast(reply->bytesAvailable()); });
    // The deletion waits for the event loop, so the handler connected to finished below can still
    // read the reply.
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // The handler of destroyed needs a connection that is made only after it. Both share this
    // holder, which is filled in below.
    auto answered = std::make_shared<QMetaObject::Connection>();
    // A context on its way out hears nothing more: disconnect before the abort finishes.
    connect(context, &QObject::destroyed, reply, [reply, answered] {
        QObject::disconnect(*answered);
        reply->abort();
    });
    *answered = connect(reply, &QNetworkReply::finished, context, [reply, done] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Asked first: an answer cut off for its size may carry status 200 and a cancelled error,
        // and would otherwise be given as a network failure.
        if (reply->property("trivaneTooLarge").toBool()) {
            done(Answer{Answer::Kind::Failed, {}, QStringLiteral("svaret är större än 1 MiB")});
            return;
        }
        // Before the error check, since Qt reports a 404 as an error too and it would come out as
        // Failed.
        if (status == 404) {
            done(Answer{Answer::Kind::NotFound, {}, {}});
            return;
        }
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            done(Answer{Answer::Kind::Failed,
                        {},
                        failureReason(reply->error(), status,
                                      reply->property("trivaneTimedOut").toBool())});
            return;
        }
        // At most one byte past the limit is taken, enough to tell an answer that is too large but
        // finished before it was cut off.
        const QByteArray body = reply->read(kMaxAnswerBytes + 1);
        if (body.size() > kMaxAnswerBytes) {
            done(Answer{Answer::Kind::Failed, {}, QStringLiteral("svaret är större än 1 MiB")});
            return;
        }
        done(Answer{Answer::Kind::Body, body, {}});
    });
}

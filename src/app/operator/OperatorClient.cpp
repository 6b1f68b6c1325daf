// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/OperatorClient.h"

#include "app/messages/Reasons.h"
#include "core/model/Limits.h"

#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace {
// Turns one HTTP GET into a single Answer. Each call works out the base address anew, then puts a
// timer, a size limit and a watch on the context around the reply. The timer and the limit mark
// the reply with a property and abort it, so those endings meet in the same finished handler,
// which reads the marks to tell why. Calls share just the network manager and the timeout, so
// several can be under way at once.
const QString kOperatorBase = QStringLiteral("https://api.spela.svenskaspel.se");
constexpr qint64 kMaxBytes = trivane::kOperatorAnswerLimit.bytes;
} // namespace

OperatorClient::OperatorClient(QObject* parent)
    : QObject(parent)
    , m_manager(new QNetworkAccessManager(this))
{}

OperatorClient::~OperatorClient() = default;

std::optional<QUrl> OperatorClient::baseUrl(const QString& setting, QString* reason)
{
    const QUrl url(setting.isEmpty() ? kOperatorBase : setting, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The path is later appended as plain text, so a query or fragment in the base would swallow
    // it.
    if (!url.isValid() || url.host().isEmpty() || (scheme != "https" && scheme != "http") ||
        url.hasQuery() || url.hasFragment() || !url.userInfo().isEmpty()) {
        *reason = Reasons::invalidApiUrl();
        return std::nullopt;
    }
    if (scheme == "http") {
        // The address is null for a host that is not a literal IP address, and no name is looked
        // up. A name other than localhost is therefore refused over http even if it would resolve
        // to this machine.
        const QHostAddress address(url.host());
        const bool loopback =
            url.host().compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 ||
            (!address.isNull() && address.isLoopback());
        if (!loopback) {
            *reason = Reasons::insecureApiUrl();
            return std::nullopt;
        }
    }
    return url;
}

void OperatorClient::get(const QString& path, QObject* context,
                         std::function<void(const Answer&)> done)
{
    QString reason;
    const auto base = baseUrl(qEnvironmentVariable("TRIVANE_API_URL"), &reason);
    if (!base) {
        // Fails through the event loop, so `done` does not run inside get, and not at all if the
        // context is gone by then.
        QTimer::singleShot(0, context, [done, reason] {
            done(Answer{Answer::Kind::Failed, {}, reason});
        });
        return;
    }
    QString address = base->toString(QUrl::FullyEncoded);
    // The paths begin with a slash, so one left at the end of the base would be doubled.
    while (address.endsWith(QLatin1Char('/'))) {
        address.chop(1);
    }
    QNetworkRequest request(QUrl(address + path));
    request.setRawHeader("Accept", "application/json");
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QStringLiteral("Trivane/%1").arg(QStringLiteral(TRIVANE_VERSION)));
    QNetworkReply* reply = m_manager->get(request);

    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply] {
        // Marked before the abort, because abort can emit finished before it returns.
        reply->setProperty("trivaneTimedOut", true);
        reply->abort();
    });
    // Counts from the request to the whole answer, not between pieces, so a slow but steady
    // download is cut off too.
    timer->start(m_timeout);
    // Too large an answer is cut off as it comes, not read whole first. Qt reports progress at
    // most every 100 ms, so an answer that comes at once and then stalls is caught by what
    // waits to be read.
    const auto cutOffPast = [reply](qint64 received) {
        if (received > kMaxBytes) {
            reply->setProperty("trivaneTooLarge", true);
            reply->abort();
        }
    };
    connect(reply, &QNetworkReply::downloadProgress, reply,
            [cutOffPast](qint64 received, qint64) { cutOffPast(received); });
    connect(reply, &QNetworkReply::readyRead, reply,
            [reply, cutOffPast] { cutOffPast(reply->bytesAvailable()); });
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    // Shared so that the lambda below can hold the connection before it has been made.
    auto answered = std::make_shared<QMetaObject::Connection>();
    // A context on its way out hears nothing more: disconnect before the abort finishes.
    connect(context, &QObject::destroyed, reply, [reply, answered] {
        QObject::disconnect(*answered);
        reply->abort();
    });
    *answered = connect(reply, &QNetworkReply::finished, context, [reply, done] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // Asked first, since the abort also leaves an error on the reply that would otherwise be
        // told as a network failure. The 404 comes before the error check for the same reason: Qt
        // reports it as an error as well.
        if (reply->property("trivaneTooLarge").toBool()) {
            done(Answer{Answer::Kind::Failed, {}, Reasons::answerTooLarge()});
            return;
        }
        if (status == 404) {
            done(Answer{Answer::Kind::NotFound, {}, {}});
            return;
        }
        if (reply->error() != QNetworkReply::NoError || status != 200) {
            done(Answer{Answer::Kind::Failed,
                        {},
                        Reasons::networkFailure(reply->error(), status,
                                                reply->property("trivaneTimedOut").toBool())});
            return;
        }
        // One byte past the limit is enough to tell that the body is too large; exactly kMaxBytes
        // is accepted.
        const QByteArray body = reply->read(kMaxBytes + 1);
        if (body.size() > kMaxBytes) {
            done(Answer{Answer::Kind::Failed, {}, Reasons::answerTooLarge()});
            return;
        }
        done(Answer{Answer::Kind::Body, body, {}});
    });
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "LoopbackServer.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>

namespace {

QByteArray readWhole(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // qFatal ends the program, so an unreadable certificate or key stops the run here instead
        // of showing up later as a failed handshake.
        qFatal("cannot read %s", qPrintable(path));
    }
    return file.readAll();
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    default:
        return "Status";
    }
}

} // namespace

// An empty certificate path selects plain HTTP, and the key path is then ignored.
LoopbackServer::LoopbackServer(const QString& certificateFile, const QString& keyFile)
{
    if (certificateFile.isEmpty()) {
        m_server = std::make_unique<QTcpServer>();
    } else {
        auto tls = std::make_unique<QSslServer>();
        QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
        configuration.setLocalCertificate(QSslCertificate(readWhole(certificateFile)));
        // Both files are read as PEM, the default encoding, and the key must be RSA without a
        // passphrase.
        configuration.setPrivateKey(QSslKey(readWhole(keyFile), QSsl::Rsa));
        tls->setSslConfiguration(configuration);
        m_server = std::move(tls);
        m_tls = true;
    }
    // Port 0 lets the system pick a free port, so servers running side by side do not clash. The
    // number is known only after this call.
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        qFatal("cannot listen on 127.0.0.1");
    }
    connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            serve(socket);
        }
    });
}

// Defined here because the header only forward-declares QTcpServer, and unique_ptr needs the full
// type to delete it.
LoopbackServer::~LoopbackServer() = default;

QString LoopbackServer::baseUrl() const
{
    return QStringLiteral("%1://127.0.0.1:%2").arg(m_tls ? "https" : "http").arg(port());
}

quint16 LoopbackServer::port() const
{
    return m_server->serverPort();
}

void LoopbackServer::serve(QTcpSocket* socket)
{
    // The socket moves from the listening server to this object and stays until this object is
    // destroyed, unless deleted earlier.
    socket->setParent(this);
    // One buffer per connection, kept alive by the lambda, since a request may arrive in several
    // pieces. Nothing is parsed until the blank line that ends the headers.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0) {
            return;
        }
        const QList<QByteArray> lines = buffer->left(end).split('\n');
        buffer->clear();
        Request request;
        // "GET /a?b=1 HTTP/1.1" splits into three parts, and the second is the path with its
        // query. Trimming removes the "\r" left by splitting on "\n".
        const QList<QByteArray> first = lines.front().trimmed().split(' ');
        request.path = first.size() > 1 ? first[1] : QByteArray();
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon > 0) {
                request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                       lines[i].mid(colon + 1).trimmed());
            }
        }
        // Recorded before the route is chosen, so asked() also counts unknown, held and never
        // answered requests.
        m_requests.append(request);
        const Route route = m_routes.value(request.path, Route{404, "{}"});
        if (route.neverAnswer) {
            return;
        }
        if (route.held) {
            m_waiting[request.path].append(socket);
            return;
        }
        answer(socket, request.path, route);
    });
}

int LoopbackServer::asked(const QByteArray& path) const
{
    return static_cast<int>(std::count_if(m_requests.cbegin(), m_requests.cend(),
                                          [&path](const Request& r) { return r.path == path; }));
}

void LoopbackServer::release(const QByteArray& path)
{
    m_routes[path].held = false;
    // take() empties the waiting list, so a second release does not answer the same request twice.
    // A socket destroyed meanwhile is null and skipped.
    for (const QPointer<QTcpSocket>& socket : m_waiting.take(path)) {
        if (socket) {
            answer(socket, path, m_routes.value(path));
        }
    }
}

void LoopbackServer::answer(QTcpSocket* socket, const QByteArray& path, const Route& route)
{
    // With a 2-byte body and 100 promised, the client keeps waiting for 98 bytes, because the
    // connection is then left open below.
    const qint64 length = route.promisedBytes >= 0 ? route.promisedBytes : route.body.size();
    socket->write(
        "HTTP/1.1 " + QByteArray::number(route.status) + " " + reasonPhrase(route.status) +
        "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(length) +
        "\r\nConnection: close\r\n\r\n" + route.body);
    if (route.promisedBytes < 0) {
        // Pending data is still sent before the connection closes.
        socket->disconnectFromHost();
    }
    ++m_answered[path];
}

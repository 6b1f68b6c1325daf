// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

#include <memory>

class QTcpServer;

// A tiny HTTP server on 127.0.0.1 for the window's requests: each path (with its query) gets a
// canned status and body, held back until the test releases it, or no answer at all. Nothing
// leaves the machine. With a certificate and key it speaks TLS (QSslServer), as an untrusted
// operator would.
class LoopbackServer : public QObject {
    Q_OBJECT

public:
    struct Route {
        int status = 200;
        QByteArray body;
        bool held = false; // answered only once release() is called for the path
        bool neverAnswer = false;
        // When set, the Content-Length promised: more than the body, so that the answer stalls
        // after the body with the connection left open.
        qint64 promisedBytes = -1;
    };
    struct Request {
        QByteArray path;
        QHash<QByteArray, QByteArray> headers; // lower-case names
    };

    explicit LoopbackServer(const QString& certificateFile = {}, const QString& keyFile = {});
    ~LoopbackServer() override;

    // "http://127.0.0.1:PORT" or "https://…", for TRIVANE_API_URL.
    QString baseUrl() const;
    quint16 port() const;

    void route(const QByteArray& path, const Route& answer) { m_routes.insert(path, answer); }
    const QList<Request>& requests() const { return m_requests; }
    // Sends the held answers of `path`: those asked for so far, and any asked for later.
    void release(const QByteArray& path);
    // How many requests have come, and how many answers have been written, for a path.
    int asked(const QByteArray& path) const;
    int answered(const QByteArray& path) const { return m_answered.value(path); }

private:
    void serve(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const QByteArray& path, const Route& route);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QHash<QByteArray, Route> m_routes;
    QList<Request> m_requests;
    QHash<QByteArray, int> m_answered;
    QHash<QByteArray, QList<QPointer<QTcpSocket>>> m_waiting; // held answers, by path
};

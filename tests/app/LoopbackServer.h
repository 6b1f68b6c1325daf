// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QTcpServer;
class QTcpSocket;

// A tiny HTTP server on 127.0.0.1 for the window's requests: each path (with its query) gets a
// canned status and body, optionally late, or no answer at all. Nothing leaves the machine.
// With a certificate and key it speaks TLS (QSslServer), as an untrusted operator would.
class LoopbackServer : public QObject {
    Q_OBJECT

public:
    struct Route {
        int status = 200;
        QByteArray body;
        int delayMs = 0;
        bool neverAnswer = false;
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

private:
    void serve(QTcpSocket* socket);

    std::unique_ptr<QTcpServer> m_server;
    bool m_tls = false;
    QHash<QByteArray, Route> m_routes;
    QList<Request> m_requests;
};

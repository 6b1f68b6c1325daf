// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <optional>

class QNetworkAccessManager;

// The operator's public JSON over HTTPS, only ever when the player asks. Each answer comes
// back once, to a context object: when the context is gone first, the request is abandoned.
class OperatorClient : public QObject {
    Q_OBJECT

public:
    struct Answer {
        // An answer with a body, the server's 404, or no answer at all.
        enum class Kind { Body, NotFound, Failed };
        Kind kind = Kind::Failed;
        QByteArray body;
        QString reason; // for Failed, in Swedish
    };

    explicit OperatorClient(QObject* parent = nullptr);
    ~OperatorClient() override;

    // How long an answer may take; 20 s unless a test makes it shorter.
    void setTimeout(std::chrono::milliseconds timeout) { m_timeout = timeout; }

    // GETs `path` (with its query) under the base address: the operator's, or TRIVANE_API_URL.
    void get(const QString& path, QObject* context, std::function<void(const Answer&)> done);

    // The base address from TRIVANE_API_URL (empty: the operator's). Plain http:// only for a
    // loopback address: anything else could be read or changed on the way. nullopt, with the
    // reason, when refused.
    static std::optional<QUrl> baseUrl(const QString& setting, QString* reason);

private:
    QNetworkAccessManager* m_manager = nullptr;
    std::chrono::milliseconds m_timeout{20000};
};

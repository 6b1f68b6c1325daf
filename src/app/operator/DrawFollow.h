// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/operator/OperatorClient.h"
#include "app/operator/ResultFetch.h"
#include "core/operator/Draw.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

// "Följ omgången": asks the operator for the held draw at once and then once an interval
// (60 s, or TRIVANE_FOLLOW_SECONDS), one request at a time, until the operator has settled the
// draw and its result; then it asks for the result, hands it on once and stops. Each answer is
// checked as strictly as a fetched draw; one that does not hold, or none, is only said on the
// line, and the asking goes on.
class DrawFollow : public QObject {
    Q_OBJECT

public:
    explicit DrawFollow(OperatorClient& client, QObject* parent = nullptr);

    // Whether a draw is under way and can be followed: the operator's state says it is closed
    // for play and not settled, or still says "Open" (or nothing) though the close of play has
    // passed.
    static bool canFollow(const trivane::Draw& draw, const QDateTime& now);

    // Follows `held` from now on, in place of any draw followed before.
    void start(const trivane::Draw& held);
    // Stops all asking at once; the request under way is abandoned.
    void stop();
    bool isOn() const { return m_held.has_value(); }
    // The draw followed; 0 when off.
    int drawNumber() const { return m_held ? m_held->drawNumber : 0; }
    // The line under the panel's table; empty when there is nothing to say.
    QString line() const;

    // The time now; the system's unless the window gives its own clock.
    void setNow(std::function<QDateTime()> now) { m_now = std::move(now); }
    QDateTime now() const { return m_now(); }

signals:
    // A checked answer for the held draw, with the same teams.
    void drawAnswered(const trivane::Draw& draw);
    // The settled result, once; following has then stopped.
    void resultAnswered(const ResultAnswer& answer);
    // The line or whether it is on changed.
    void changed();

private:
    enum class Line { None, Following, Failed, Settled };

    void ask();
    void onDrawAnswer(const OperatorClient::Answer& answer);
    void onResultAnswer(const OperatorClient::Answer& answer);
    void askAgainLater();
    void end(Line line);
    void dropRequest();
    void fail(const QString& reason);
    std::chrono::milliseconds interval() const;

    OperatorClient& m_client;
    QTimer m_timer;
    // The context of the request under way: deleting it abandons the request.
    QPointer<QObject> m_request;
    std::optional<trivane::Draw> m_held;
    bool m_settled = false; // the draw is settled; its result is what is asked for
    Line m_line = Line::None;
    std::optional<QDateTime> m_lastAnswer;
    QString m_failure;
    QDateTime m_retryAt;
    std::function<QDateTime()> m_now = [] { return QDateTime::currentDateTimeUtc(); };
};

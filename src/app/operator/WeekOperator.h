// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/week/Week.h"

#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>

class Clock;
class DrawFetch;
class DrawFollow;
class OperatorClient;
class QWidget;
class ResultFetch;
struct DrawAnswer;
struct ResultAnswer;

// The week's dealings with the operator: its draw fetched or read from a file (DrawFetch), the
// turnover at close of play filled in for it (TurnoverLookUp) or typed, the draw followed while
// under way (DrawFollow), and its result fetched or read (ResultFetch). It changes the window's
// week and says so; the window renders. A child of `parent`, whose boxes and dialogs stand over it.
class WeekOperator : public QObject {
    Q_OBJECT

public:
    // `week` and `clock` are the window's and outlive this.
    WeekOperator(trivane::Week& week, const Clock& clock, QWidget* parent);
    ~WeekOperator() override;

    // Reads a draw's result saved from the operator; a file that is not one gets a box and
    // changes nothing. False when refused, or when the week has no system to grade.
    bool openResultFile(const QString& path);
    // Reads a week's draw saved from the operator; a file that is not one gets a box and
    // changes nothing. False when refused.
    bool openDrawFile(const QString& path);
    // How long the operator may take to answer.
    void setNetworkTimeout(std::chrono::milliseconds timeout);
    DrawFollow* drawFollow() const { return m_follow; }

    // Following belongs to the draw held; another draw, or none, ends it.
    void followHeldDrawOnly();
    // Whether the week's draw is under way and can be followed now.
    bool canFollow() const;
    bool isFollowing() const;
    // The follower's line under the panel's table; empty when there is nothing to say.
    QString followLine() const;

public slots:
    void onFetchResultChosen();
    void onOpenResultFileChosen();
    void onFetchDrawChosen();
    void onOpenDrawFileChosen();
    void onFollowDrawChosen(bool on);
    void onTurnoverTyped(const std::optional<std::int64_t>& kronor);

signals:
    // The week, or what is said of its following, changed.
    void weekChanged();
    // A draw was taken into the week, so its panel shows again; weekChanged follows.
    void drawTaken();
    // The draw's result was taken into the week, so the status bar says what it won;
    // weekChanged follows, then the box with the payout.
    void resultTaken();

private:
    void onFollowedDrawAnswered(const trivane::Draw& draw);
    // Sets the result of an accepted answer and shows what it won; a box for any other.
    bool applyResultAnswer(const ResultAnswer& answer);
    // Holds and shows a draw that holds; a box for any other.
    bool applyDrawAnswer(const DrawAnswer& answer, bool fromOperator);
    // Fills in the turnover at close of play for the draw just held.
    void startTurnover(bool fromOperator);
    // The turnover the field starts with for `draw`, by the rules of the forecast's texts.
    std::optional<trivane::FilledTurnover> turnoverFor(const trivane::Draw& draw,
                                                       std::optional<std::int64_t> previousOre);

    trivane::Week& m_week;
    const Clock& m_clock;
    QWidget* m_parent = nullptr;
    OperatorClient* m_operator = nullptr;
    // One each for the window's life: they offer a typed draw number again for the same week.
    std::unique_ptr<ResultFetch> m_resultFetch;
    std::unique_ptr<DrawFetch> m_drawFetch;
    DrawFollow* m_follow = nullptr;
};

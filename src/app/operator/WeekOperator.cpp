// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/operator/WeekOperator.h"

#include "app/operator/DrawFetch.h"
#include "app/operator/DrawFollow.h"
#include "app/operator/OperatorClient.h"
#include "app/operator/ResultFetch.h"
#include "app/operator/TurnoverLookUp.h"
#include "app/platform/Clock.h"
#include "app/platform/Settings.h"
#include "app/widgets/FileDialog.h"
#include "app/widgets/MessageBox.h"
#include "core/forecast/ForecastTexts.h"

#include <QDateTime>
#include <QWidget>

using namespace trivane;

// Carries the player's choices and the follower's answers into the window's week. A draw fetched
// or opened goes through applyDrawAnswer, which holds it, fills in its turnover and starts or
// stops the following; a result goes through applyResultAnswer; a followed draw's fresh answer
// comes in by onFollowedDrawAnswered. Each path changes the week first and emits weekChanged
// afterwards. The client is built before the fetchers and the follower, which take a reference to
// it, and as a child object it is deleted only after the fetchers are gone.
WeekOperator::WeekOperator(Week& week, const Clock& clock, QWidget* parent)
    : QObject(parent)
    , m_week(week)
    , m_clock(clock)
    , m_parent(parent)
    , m_operator(new OperatorClient(this))
    , m_resultFetch(std::make_unique<ResultFetch>(parent, *m_operator))
    , m_drawFetch(std::make_unique<DrawFetch>(parent, *m_operator))
    , m_follow(new DrawFollow(*m_operator, this))
{
    // The window's clock, as for the draw of the week: whether the close of play has passed.
    m_follow->setNow([this] {
        const LocalDateTime at = m_clock.now();
        return QDateTime(QDate(at.year, at.month, at.day), QTime(at.hour, at.minute, at.second));
    });
    connect(m_follow, &DrawFollow::drawAnswered, this, &WeekOperator::onFollowedDrawAnswered);
    connect(m_follow, &DrawFollow::resultAnswered, this, [this](const ResultAnswer& answer) {
        // An answer that arrives when the week has no system is dropped without a box, since there
        // is nothing to grade.
        if (m_week.system()) {
            applyResultAnswer(answer);
        }
    });
    // The week grades only what is played while its draw is followed.
    connect(m_follow, &DrawFollow::changed, this, [this] {
        // Set before the signal, so that whoever renders on weekChanged finds the week already in
        // step with the follower.
        m_week.setFollowing(m_follow->isOn());
        emit weekChanged();
    });
}

// Defined here because the header only declares ResultFetch and DrawFetch, and unique_ptr needs
// the whole types to delete them.
WeekOperator::~WeekOperator() = default;

void WeekOperator::setNetworkTimeout(std::chrono::milliseconds timeout)
{
    m_operator->setTimeout(timeout);
}

void WeekOperator::followHeldDrawOnly()
{
    // Compared by number, so a fresher answer for the same draw does not end the following.
    if (m_follow->isOn() &&
        (!m_week.draw() || m_week.draw()->drawNumber != m_follow->drawNumber())) {
        m_follow->stop();
    }
}

bool WeekOperator::canFollow() const
{
    return m_week.draw() && DrawFollow::canFollow(*m_week.draw(), m_follow->now());
}

bool WeekOperator::isFollowing() const
{
    return m_follow->isOn();
}

QString WeekOperator::followLine() const
{
    return m_follow->line();
}

bool WeekOperator::applyResultAnswer(const ResultAnswer& answer)
{
    if (answer.kind != ResultAnswer::Kind::Accepted) {
        MessageBox::show(m_parent, answer.message);
        return false;
    }
    // The result goes in first, because the payout shown in the box is worked out by the week and
    // must have a value by then. The file and follow paths ask for a system before they come here.
    m_week.setDrawResult(*answer.result);
    emit resultTaken();
    emit weekChanged();
    MessageBox::show(m_parent, QString::fromStdString(payoutBoxText(*m_week.payout())));
    return true;
}

void WeekOperator::onFetchResultChosen()
{
    if (!m_week.moment()) {
        return;
    }
    // A copy, not a reference: the week can change while the dialog and the request are up, for
    // instance when a followed draw is answered, and the comparison below then drops the result.
    const Week asked = m_week;
    const auto held = m_week.draw() ? std::optional<int>(m_week.draw()->drawNumber) : std::nullopt;
    const auto answer = m_resultFetch->run(*m_week.moment(), held);
    // Cancelled, or the week on screen is no longer the one asked for.
    if (answer && m_week == asked) {
        applyResultAnswer(*answer);
    }
}

void WeekOperator::onOpenResultFileChosen()
{
    if (const auto path = FileDialog::chooseFileToOpen(
            m_parent, QStringLiteral("openResultFileDialog"), QStringLiteral("Öppna resultatfil"),
            QStringLiteral("Resultatfiler (*.json);;Alla filer (*)"))) {
        openResultFile(*path);
    }
}

bool WeekOperator::openResultFile(const QString& path)
{
    // Without a system the file is not even read: no box is shown and the answer is false.
    return m_week.system() && applyResultAnswer(ResultFetch::readFile(path));
}

void WeekOperator::onFetchDrawChosen()
{
    // Before any "Klar" the week is now.
    const auto answer = m_drawFetch->run(m_week.moment(), m_week.moment().value_or(m_clock.now()));
    if (answer) {
        // The true lets startTurnover ask for the previous draw's turnover; a draw from a file
        // passes false and makes no such request.
        applyDrawAnswer(*answer, true);
    }
}

void WeekOperator::onOpenDrawFileChosen()
{
    if (const auto path = FileDialog::chooseFileToOpen(
            m_parent, QStringLiteral("openDrawFileDialog"), QStringLiteral("Öppna omgångsfil"),
            QStringLiteral("Omgångsfiler (*.json);;Alla filer (*)"))) {
        openDrawFile(*path);
    }
}

bool WeekOperator::openDrawFile(const QString& path)
{
    return applyDrawAnswer(DrawFetch::readFile(path), false);
}

bool WeekOperator::applyDrawAnswer(const DrawAnswer& answer, bool fromOperator)
{
    if (!answer.draw) {
        MessageBox::show(m_parent, answer.message);
        return false;
    }
    // Must come before startTurnover, which reads the draw back from the week without checking
    // that there is one.
    m_week.setDraw(*answer.draw);
    startTurnover(fromOperator);
    emit drawTaken();
    if (DrawFollow::canFollow(*answer.draw, m_follow->now())) {
        m_follow->start(*answer.draw);
    } else {
        // Stops also when the draw before this one was being followed, so the follower never stays
        // with a draw the week no longer holds.
        m_follow->stop();
    }
    emit weekChanged();
    return true;
}

std::optional<FilledTurnover> WeekOperator::turnoverFor(const Draw& draw,
                                                        std::optional<std::int64_t> previousOre)
{
    // Read anew at each call, so a figure typed while the previous draw was being asked for counts
    // when the answer comes. The typed figures are in kronor, previousOre in öre.
    const Settings settings;
    return startingTurnover(draw, TurnoverLookUp::closeHasPassed(draw, m_clock.now()), previousOre,
                            settings.typedTurnoverFor(draw.drawNumber), settings.typedTurnover());
}

void WeekOperator::startTurnover(bool fromOperator)
{
    const Draw draw = *m_week.draw();
    // The field is filled at once from what is known here; the previous draw's turnover, if it
    // comes, fills it a second time.
    m_week.fillInClosingTurnover(turnoverFor(draw, std::nullopt));
    if (!fromOperator || !TurnoverLookUp::wantsPrevious(draw, m_clock.now())) {
        return;
    }
    TurnoverLookUp::askPrevious(*m_operator, draw, this, [this, draw](std::int64_t ore) {
        // Only for the draw asked about; the week keeps what the player typed meanwhile.
        if (m_week.draw() == draw) {
            m_week.fillInClosingTurnover(turnoverFor(draw, ore));
            emit weekChanged();
        }
    });
}

// With a draw held, the figure is kept twice: under the draw's number and as the latest typed for
// any draw. Typing 5000000 for draw 4970 and then clearing the field removes the figure for 4970
// but leaves 5000000 as the latest, since only a positive figure replaces that one.
void WeekOperator::onTurnoverTyped(const std::optional<std::int64_t>& kronor)
{
    m_week.setClosingTurnover(kronor);
    if (m_week.draw()) {
        Settings settings;
        settings.setTypedTurnoverFor(m_week.draw()->drawNumber, kronor);
        if (kronor && *kronor > 0) {
            settings.setTypedTurnover(*kronor);
        }
    }
    emit weekChanged();
}

void WeekOperator::onFollowDrawChosen(bool on)
{
    // Turning it on without a draw held stops the follower, just as turning it off does.
    if (on && m_week.draw()) {
        m_follow->start(*m_week.draw());
    } else {
        m_follow->stop();
    }
    emit weekChanged();
}

// An answer for a draw no longer held is ignored. While play is open the turnover field is left
// alone, because filling it here, without the previous draw's turnover, could undo what
// startTurnover's request put there.
void WeekOperator::onFollowedDrawAnswered(const Draw& draw)
{
    if (m_week.draw() && m_week.draw()->drawNumber == draw.drawNumber) {
        m_week.setDraw(draw);
        // Once play has closed the answers carry the draw's own final turnover, which stands
        // for any estimate, though never for the player's figure.
        if (playHasClosed(draw, TurnoverLookUp::closeHasPassed(draw, m_clock.now()))) {
            m_week.fillInClosingTurnover(turnoverFor(draw, std::nullopt));
        }
        emit weekChanged();
    }
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/week/Week.h"

#include "core/operator/DrawTexts.h"
#include "core/operator/DrawWeek.h"
#include "core/operator/LiveDraw.h"
#include "core/signentry/SignSlider.h"

#include <stdexcept>

namespace trivane {

namespace {

// Keeps one week's state consistent while signs, results and draws change. Signs that change end
// in dropSystem, which clears what rested on the old coupons; accept and restore set a new system
// together with its moment, so the two come and go as a pair. Changes to the result row, the
// following flag or the draw call grade, so that a grading already made keeps up with them. The
// draw lives apart from the system: dropDrawFigures clears what was given for one draw number, and
// dropDraw clears the draw as well. The public setters count matches from 1, the arrays from 0.
std::size_t matchIndex(int match)
{
    if (match < 1 || match > kMatchCount) {
        throw std::out_of_range("no match " + std::to_string(match));
    }
    // Match 1 is index 0. The check comes first because match 0 would wrap round to a huge
    // std::size_t here.
    return static_cast<std::size_t>(match - 1);
}

} // namespace

Week::Week()
    : m_signCodes(startUpSignCodes())
{
    m_resultRow.fill(Sign::One);
}

std::optional<Payout> Week::payout() const
{
    // A grading alone is not enough: the draw's result goes as soon as the row departs from it,
    // and there is then nothing to pay out from.
    if (!m_drawResult || !m_grading || !m_system) {
        return std::nullopt;
    }
    return trivane::payout(*m_drawResult, m_grading->winningRows, totalRowCount(m_system->coupons));
}

std::optional<Week::MatchNames> Week::matchNames() const
{
    if (!m_draw) {
        return m_matchNames;
    }
    MatchNames names;
    for (std::size_t m = 0; m < names.size(); ++m) {
        names[m] = trivane::matchNames(m_draw->matches[m]);
    }
    return names;
}

void Week::setSignCode(int match, const SignCode& code)
{
    // A bad match number throws before anything changes. Unlike setSignCodes, this drops the
    // system even when the code is the one already held.
    m_signCodes[matchIndex(match)] = code;
    dropSystem();
}

void Week::setSignCodes(const SignCodeRow& codes)
{
    if (codes != m_signCodes) {
        m_signCodes = codes;
        dropSystem();
    }
}

UnplayedMatches Week::unplayed() const
{
    UnplayedMatches unplayed{};
    if (!m_following || !m_draw) {
        return unplayed;
    }
    for (std::size_t m = 0; m < unplayed.size(); ++m) {
        unplayed[m] = !m_setByHand[m] && !hasStarted(m_draw->matches[m]);
    }
    return unplayed;
}

void Week::setResultSign(int match, Sign sign)
{
    const std::size_t i = matchIndex(match);
    m_setByHand[i] = true;
    applyResultSign(i, sign);
}

void Week::applyResultSign(std::size_t match, Sign sign)
{
    m_resultRow[match] = sign;
    // With "1" in the draw's outcomes, setting "1" again keeps the result and setting "X" drops
    // it.
    if (m_drawResult && m_drawResult->outcomes[match] != sign) {
        m_drawResult.reset();
    }
    if (m_grading) {
        grade();
    }
}

void Week::setFollowing(bool on)
{
    m_following = on;
    if (m_grading) {
        grade();
    }
}

Validation Week::accept(const ReportWriter& write)
{
    // Dropped before the validation, so that rejected signs leave no system either.
    dropSystem();
    const Validation validation = validateSignCodes(m_signCodes);
    if (validation != Validation::Accepted) {
        return validation;
    }
    GeneratedSystem system = generateSystem(m_signCodes);
    // When the write gives no moment, system and moment both stay empty, yet the return value is
    // still Accepted: it speaks of the signs, not of the report.
    if (const std::optional<LocalDateTime> moment = write(system)) {
        m_system = std::move(system);
        m_moment = *moment;
        if (m_following && m_draw) {
            grade();
        }
    }
    return validation;
}

void Week::dropSystem()
{
    m_system.reset();
    m_moment.reset();
    m_grading.reset();
    m_drawResult.reset();
    m_matchNames.reset();
}

void Week::restore(const SignCodeRow& codes, const LocalDateTime& moment, int offsetMinutes)
{
    // Checked before any member is touched, so that a throw leaves the week as it was.
    if (validateSignCodes(codes) != Validation::Accepted) {
        throw std::invalid_argument("a report's signs that validation rejects");
    }
    m_signCodes = codes;
    dropSystem();
    if (m_draw && !inTheWeekOf(*m_draw, moment, offsetMinutes)) {
        dropDraw();
    }
    m_system = generateSystem(m_signCodes);
    m_moment = moment;
    // As after "Klar": graded at once while the draw is followed.
    if (m_following && m_draw) {
        grade();
    }
}

void Week::setDrawResult(const DrawResult& result)
{
    if (!m_system) {
        return;
    }
    m_resultRow = result.outcomes;
    m_setByHand = {};
    grade();
    m_drawResult = result;
    m_matchNames = result.descriptions;
    if (m_draw && m_draw->drawNumber != result.drawNumber) {
        dropDraw();
    }
}

void Week::setDraw(const Draw& draw)
{
    if (!m_draw || m_draw->drawNumber != draw.drawNumber) {
        dropDrawFigures();
    }
    // What the player set for another draw's matches says nothing of this one's.
    if (m_draw && m_draw->drawNumber != draw.drawNumber) {
        m_setByHand = {};
    }
    // Replaced only now, as the comparisons above need the old draw's number.
    m_draw = draw;
    if (m_drawResult && m_drawResult->drawNumber != draw.drawNumber) {
        m_drawResult.reset();
    }
    bool started = false;
    for (std::size_t m = 0; m < draw.matches.size(); ++m) {
        const auto sign = liveSign(draw.matches[m]);
        if (!sign) {
            continue;
        }
        started = true;
        // A score already applied is not applied again. If the player sets "X" at 1-0, the same
        // 1-0 fetched again leaves his "X", while 2-0 puts the score's sign in its place.
        if (m_appliedScores[m] != draw.matches[m].score) {
            m_appliedScores[m] = draw.matches[m].score;
            applyResultSign(m, *sign);
        }
    }
    // A match that starts, or is postponed, changes what is played.
    if (started || m_grading) {
        grade();
    }
}

void Week::setClosingTurnover(std::optional<std::int64_t> kronor)
{
    if (m_draw) {
        m_closingTurnover = kronor;
        m_turnoverSource = TurnoverSource::Typed;
    }
}

void Week::fillInClosingTurnover(const std::optional<FilledTurnover>& filled)
{
    if (!m_draw || m_turnoverSource == TurnoverSource::Typed) {
        return;
    }
    m_closingTurnover = filled ? std::optional<std::int64_t>(filled->kronor) : std::nullopt;
    m_turnoverSource = filled ? filled->source : TurnoverSource::None;
}

void Week::setOwnPercent(const OwnPercentRow& ownPercent)
{
    if (m_draw) {
        m_ownPercent = ownPercent;
    }
}

void Week::setJackpot(std::optional<std::int64_t> kronor)
{
    if (m_draw) {
        m_jackpot = kronor;
    }
}

std::optional<ForecastInputs> Week::forecastInputs() const
{
    if (!m_draw) {
        return std::nullopt;
    }
    return ForecastInputs{*m_draw, m_ownPercent, m_closingTurnover.value_or(0), m_jackpot};
}

void Week::dropDraw()
{
    m_draw.reset();
    dropDrawFigures();
    m_setByHand = {};
}

void Week::dropDrawFigures()
{
    m_closingTurnover.reset();
    m_turnoverSource = TurnoverSource::None;
    m_ownPercent = {};
    m_jackpot.reset();
    // Without this, a score in the next draw equal to this draw's score for the same match would
    // pass for one already applied.
    m_appliedScores = {};
}

void Week::grade()
{
    if (!m_system) {
        return;
    }
    const UnplayedMatches notPlayed = unplayed();
    m_grading = WeekGrading{correctCounts(m_system->coupons, m_resultRow, notPlayed),
                            winningRows(m_system->coupons, m_resultRow, notPlayed)};
}

} // namespace trivane

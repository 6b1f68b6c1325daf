// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ClosingTurnover.h"
#include "core/forecast/ForecastInputs.h"
#include "core/grading/Grading.h"
#include "core/grading/Payout.h"
#include "core/model/SignCode.h"
#include "core/operator/Draw.h"
#include "core/operator/DrawResult.h"
#include "core/system/CouponGenerator.h"
#include "core/system/Validation.h"
#include "core/text/LocalDateTime.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace trivane {

// What "Rätta" found: each coupon's correct count and the rows in each prize class.
struct WeekGrading {
    CorrectCounts counts{};
    WinningRows winningRows;
    bool operator==(const WeekGrading&) const = default;
};

// One week of play as a plain value: the signs chosen, the result row, the system once "Klar"
// has written its report, the grading once "Rätta" ran, the week's draw (its matches, the
// public's play and the odds) once fetched, and the draw's result when the operator gave it. Its
// operations are the player's actions; the window only shows what it holds.
class Week {
public:
    // Writes the report of a system just made; the moment its line 1 carries, or nullopt when
    // the report could not be written.
    using ReportWriter = std::function<std::optional<LocalDateTime>(const GeneratedSystem&)>;

    // The week the window opens with: the start-up signs, every result "1", no system.
    Week();

    const SignCodeRow& signCodes() const { return m_signCodes; }
    const ResultRow& resultRow() const { return m_resultRow; }
    // The matches that have no result yet: while a draw is followed, those of the held draw
    // that have not started and whose result the player has not set; none otherwise. Their
    // sign in the result row stands for nothing and is right for no row.
    UnplayedMatches unplayed() const;
    // Whether the held draw is being followed, as the window last said.
    bool following() const { return m_following; }
    // The coupons belong to the signs on screen whenever they are here.
    const std::optional<GeneratedSystem>& system() const { return m_system; }
    // When the system's report was written: the date and time its line 1 carries. There is a
    // moment exactly when there is a system.
    const std::optional<LocalDateTime>& moment() const { return m_moment; }
    const std::optional<WeekGrading>& grading() const { return m_grading; }
    // The checked result of the draw the result row came from, while the row is still that.
    const std::optional<DrawResult>& drawResult() const { return m_drawResult; }
    // What the graded rows won in the draw's prize classes.
    std::optional<Payout> payout() const;
    // The draw the signs are chosen from. It outlives the signs, the system and the result,
    // as it is the same week's; only another week drops it.
    const std::optional<Draw>& draw() const { return m_draw; }
    // The turnover at close of play, in whole kronor, that the estimate of the payout is made
    // for: as the window set it when the draw came, or as the player typed it since; nullopt
    // while none is known or the field does not read. It belongs to the draw held.
    const std::optional<std::int64_t>& closingTurnover() const { return m_closingTurnover; }
    // Where that turnover came from: the player, or what the program filled in.
    TurnoverSource turnoverSource() const { return m_turnoverSource; }
    // The player's own percentages for the draw held, nullopt for a match where the odds
    // stand; they belong to the draw as the turnover does.
    const OwnPercentRow& ownPercent() const { return m_ownPercent; }
    // The guaranteed 13-right pool the operator announced for the draw held, in whole kronor,
    // as the player typed it (0 kr guarantees nothing); nullopt when there is none. It belongs
    // to the draw as the turnover does.
    const std::optional<std::int64_t>& jackpot() const { return m_jackpot; }
    // What the expected payout and the search work from: the draw held, its own percentages,
    // its turnover at close of play (0 while none is known) and its jackpot; nullopt without a
    // draw.
    std::optional<ForecastInputs> forecastInputs() const;
    // The names of this week's matches as the operator gave them: the draw's full names
    // ("Sunderland – Arsenal") while a draw is held, else the result's, which name the matches
    // whatever the result row says later, for as long as the system stands.
    using MatchNames = std::array<std::string, kMatchCount>;
    std::optional<MatchNames> matchNames() const;

    // A new sign for match 1..13; the system and all that belonged to it no longer hold.
    void setSignCode(int match, const SignCode& code);
    // Every match's sign at once, as one change: the system and all that belonged to it go
    // unless the codes are the ones already held.
    void setSignCodes(const SignCodeRow& codes);
    // A new result for match 1..13, set by the player: it counts as he set it, played or not.
    // Once "Rätta" has graded the system, the grading follows the result row at once, so it
    // never shows an old result beside a new one. A row that is no longer the draw's drops the
    // draw's result.
    void setResultSign(int match, Sign sign);
    // Following the held draw began or ended. While it lasts only what is played is graded,
    // and a system made by "Klar" is graded at once, as the matches stand.
    void setFollowing(bool on);

    // "Klar" in one step: drops the old system, validates the signs and, when they pass,
    // generates the system and has `write` write its report. The week takes the system only
    // with the moment of its written report; when the write fails it holds no system at all.
    Validation accept(const ReportWriter& write);

    // A report opened again: its signs and their system, as after "Klar" at `moment`, on a
    // clock `offsetMinutes` ahead of UTC. The result row stays as it is; an earlier grading or
    // result belonged to another system. The draw held stays when the report was made in its
    // week, from its opening to its close of play: the report "Klar" just wrote is still its.
    // While that draw is followed, the system is graded at once, as after "Klar".
    void restore(const SignCodeRow& codes, const LocalDateTime& moment, int offsetMinutes);

    // "Rätta": grades the system against the result row; nothing without a system.
    void grade();
    // The operator's checked result: its outcomes become the result row, graded as by "Rätta";
    // nothing without a system. The result of another draw than the one held drops that draw:
    // the week is that other draw's.
    void setDrawResult(const DrawResult& result);
    // The operator's checked draw, in place of any earlier one. The same draw again keeps the
    // turnover at close of play and its source; another draw drops them. The result row follows the
    // scores of a draw under way or over: each started match whose score is new since the
    // last answer for this draw gets its sign as the score stands, so that a result the player
    // set by hand holds until that match's score changes; the system is then graded at once.
    // A result held of another draw drops: the week is this draw's.
    void setDraw(const Draw& draw);
    // The turnover at close of play the player typed for the draw held, or his empty field;
    // nothing without a draw.
    void setClosingTurnover(std::optional<std::int64_t> kronor);
    // A turnover the program filled in for the draw held: never over what the player typed for
    // it, and nothing without a draw. nullopt: none is known.
    void fillInClosingTurnover(const std::optional<FilledTurnover>& filled);
    // The player's own percentages for the draw held; nothing without a draw.
    void setOwnPercent(const OwnPercentRow& ownPercent);
    // The jackpot of the draw held; nothing without a draw.
    void setJackpot(std::optional<std::int64_t> kronor);

    bool operator==(const Week&) const = default;

private:
    void dropSystem();
    // Another week's draw, or none: the draw and all that belonged to it go.
    void dropDraw();
    // A draw of another number: what the player gave for the draw held goes.
    void dropDrawFigures();
    void applyResultSign(std::size_t match, Sign sign);

    SignCodeRow m_signCodes;
    ResultRow m_resultRow{};
    std::optional<GeneratedSystem> m_system;
    std::optional<LocalDateTime> m_moment;
    std::optional<WeekGrading> m_grading;
    std::optional<DrawResult> m_drawResult;
    std::optional<MatchNames> m_matchNames;
    std::optional<Draw> m_draw;
    std::optional<std::int64_t> m_closingTurnover;
    TurnoverSource m_turnoverSource = TurnoverSource::None;
    OwnPercentRow m_ownPercent{};
    std::optional<std::int64_t> m_jackpot;
    // The score each match's result was last set from, for the draw held.
    std::array<std::optional<MatchScore>, kMatchCount> m_appliedScores{};
    // The results the player set himself since the operator last gave the whole row or another
    // draw came.
    std::array<bool, kMatchCount> m_setByHand{};
    bool m_following = false;
};

} // namespace trivane

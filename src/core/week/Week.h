// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/grading/Grading.h"
#include "core/model/SignCode.h"
#include "core/system/CouponGenerator.h"
#include "core/system/Validation.h"
#include "core/text/LocalDateTime.h"

#include <optional>

namespace trivane {

// What "Rätta" found: each coupon's correct count and the rows in each prize class.
struct WeekGrading {
    CorrectCounts counts{};
    WinningRows winningRows;
    bool operator==(const WeekGrading&) const = default;
};

// One week of play as a plain value: the signs chosen, the result row, the system once "Klar"
// has been accepted and its report written, and the grading once "Rätta" ran. Its operations
// are the player's actions; the window only shows what it holds.
class Week {
public:
    // The week the window opens with: the start-up signs, every result "1", no system.
    Week();

    const SignCodeRow& signCodes() const { return m_signCodes; }
    const ResultRow& resultRow() const { return m_resultRow; }
    // The coupons belong to the signs on screen whenever they are here.
    const std::optional<GeneratedSystem>& system() const { return m_system; }
    // When the system's report was written: the date and time its line 1 carries.
    const std::optional<LocalDateTime>& moment() const { return m_moment; }
    const std::optional<WeekGrading>& grading() const { return m_grading; }

    // A new sign for match 1..13; the system and its grading no longer hold.
    void setSignCode(int match, const SignCode& code);
    // A new result for match 1..13. Once "Rätta" has graded the system, the grading follows
    // the result row at once, so it never shows an old result beside a new one.
    void setResultSign(int match, Sign sign);

    // "Klar": drops the old system, validates the signs and, when they pass, generates the
    // system. It holds once `recordReport` says when its report was written.
    Validation accept();
    // The report of the accepted system was written at `moment`; without it (a failed write)
    // `withdraw` drops the system again.
    void recordReport(const LocalDateTime& moment);
    void withdraw();

    // A report opened again: its signs and their system, as after "Klar" at `moment`. The
    // result row stays as it is; an earlier grading belonged to another week.
    void restore(const SignCodeRow& codes, const LocalDateTime& moment);

    // "Rätta": grades the system against the result row; nothing without a system.
    void grade();
    // A whole result row at once, as the operator gives it, graded as by "Rätta".
    void setResultRowAndGrade(const ResultRow& row);

    bool operator==(const Week&) const = default;

private:
    SignCodeRow m_signCodes;
    ResultRow m_resultRow{};
    std::optional<GeneratedSystem> m_system;
    std::optional<LocalDateTime> m_moment;
    std::optional<WeekGrading> m_grading;
};

} // namespace trivane

// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for a week's draw in the operator's JSON: any bytes may come from the
// network or from a file the player opens. Whatever is accepted must hold what the check
// promises, and its texts, the system's chance, its expected payout and a result row's
// prognosis must come out of it in range.
#include "app/operator/DrawJson.h"
#include "core/forecast/ExpectedPayout.h"
#include "core/forecast/ForecastTexts.h"
#include "core/forecast/Prognosis.h"
#include "core/forecast/SystemChance.h"
#include "core/operator/Draw.h"
#include "core/operator/DrawCheck.h"
#include "core/operator/DrawOfTheWeek.h"
#include "core/operator/DrawTexts.h"
#include "core/operator/LiveDraw.h"
#include "core/operator/OperatorTime.h"
#include "core/week/Week.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace {

using namespace trivane;

void require(bool holds)
{
    if (!holds) {
        std::abort();
    }
}

// The window's start-up signs: four secure 1s, nine U-matches with U-sign 1.
SignCodeRow startUpCodes()
{
    SignCodeRow codes;
    for (std::size_t m = 0; m < codes.size(); ++m) {
        codes[m] = *SignCode::fromText(m < 4 ? "S1  " : "U1  ");
    }
    return codes;
}

// No turnover, a krona, a real week's and the largest there is.
constexpr std::array<std::int64_t, 4> kTurnovers = {0, 1, 20'000'000,
                                                    std::numeric_limits<std::int64_t>::max()};

bool finiteAmounts(const ClassAmounts& amounts)
{
    for (const double amount : amounts) {
        if (!std::isfinite(amount) || amount < 0) {
            return false;
        }
    }
    return true;
}

// The matches a fault names: some, ascending, each a match number.
bool namesMatches(const std::vector<int>& matches)
{
    if (matches.empty()) {
        return false;
    }
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (matches[i] < 1 || matches[i] > kMatchCount || (i > 0 && matches[i] <= matches[i - 1])) {
            return false;
        }
    }
    return true;
}

// A result row's prognosis is cheap: every accepted draw gets it for a few rows and turnovers.
void checkPrognosis(const Draw& draw)
{
    for (const Sign sign : kSigns) {
        ResultRow result{};
        result.fill(sign);
        for (const std::int64_t turnover : kTurnovers) {
            for (const std::optional<SignCodeRow>& system :
                 {std::optional<SignCodeRow>(), std::optional<SignCodeRow>(startUpCodes())}) {
                const Prognosis p = prognosis(system, result, draw, turnover);
                require(p.perRow.has_value() == (p.fault == ForecastFault::None));
                if (p.perRow) {
                    require(finiteAmounts(*p.perRow));
                } else {
                    require(p.fault == ForecastFault::NoPublic && namesMatches(p.matches));
                }
            }
        }
    }
}

// The expected payout walks all 3^13 outcomes, some milliseconds even unsanitized and tens
// under the sanitizers: only one accepted draw in 64, picked by its odds and shares, gets it,
// with one of the turnovers, so the run keeps its pace and the same input always takes the
// same path.
void checkExpectedPayout(const Draw& draw)
{
    std::uint32_t pick = 2166136261U;
    for (const DrawMatch& match : draw.matches) {
        for (std::size_t s = 0; s < 3; ++s) {
            pick = (pick ^ static_cast<std::uint32_t>(
                               match.oddsHundredths.value_or(std::array<int, 3>{})[s])) *
                   16777619U;
            pick = (pick ^ static_cast<std::uint32_t>(
                               match.publicPercent.value_or(std::array<int, 3>{})[s])) *
                   16777619U;
        }
    }
    if (pick % 64 != 0) {
        return;
    }
    const ExpectedPayout payout =
        expectedPayout(startUpCodes(), draw, kTurnovers[(pick / 64) % kTurnovers.size()]);
    require(payout.forecast.has_value() == (payout.fault == ForecastFault::None));
    if (!payout.forecast) {
        require(
            (payout.fault == ForecastFault::NoOdds || payout.fault == ForecastFault::NoPublic) &&
            namesMatches(payout.matches));
        return;
    }
    const PayoutForecast& f = *payout.forecast;
    require(finiteAmounts(f.perClass) && std::isfinite(f.total));
    require(std::fabs(f.total - (f.perClass[0] + f.perClass[1] + f.perClass[2] + f.perClass[3])) <=
            1e-9 * f.total);
    require(f.rows == 80 && f.stakeKronor == 80);
}

void checkAccepted(const Draw& draw)
{
    require(draw.drawNumber > 0 && draw.drawNumber <= 999999);
    require(parseOperatorTime(draw.regCloseTime).has_value());
    require(!draw.turnoverOre || *draw.turnoverOre >= 0);
    for (const DrawMatch& match : draw.matches) {
        require(!match.home.empty() && !match.away.empty());
        if (match.oddsHundredths) {
            for (const int odds : *match.oddsHundredths) {
                require(odds > 100 && odds < 1000000);
            }
            const auto p = oddsProbabilities(match);
            require(p.has_value());
            require(std::fabs((*p)[0] + (*p)[1] + (*p)[2] - 1.0) < 1e-9);
        }
        if (match.publicPercent) {
            for (const int share : *match.publicPercent) {
                require(share >= 0 && share <= 100);
            }
        }
        if (match.score) {
            require(match.score->home >= 0 && match.score->home <= 999);
            require(match.score->away >= 0 && match.score->away <= 999);
        }
        require(!hasStarted(match) || match.score.has_value());
        require(!hasEnded(match) || hasStarted(match));
        require(liveSign(match).has_value() == hasStarted(match));
        require(!scoreText(match).empty());
        require(!match.statusId || (*match.statusId >= 0 && *match.statusId <= 9999));
        matchCellText(match);
        for (const Sign sign : kSigns) {
            oddsText(match, sign);
            publicText(match, sign);
            underplayedText(match, sign);
        }
    }
    const LiveCounts counts = liveCounts(draw);
    require(counts.ended >= 0 && counts.ended <= counts.started && counts.started <= 13);
    followingLine(counts, std::nullopt);
    // A week that follows the draw: every started match's result is its sign as it stands.
    Week week;
    week.setDraw(draw);
    const LiveRow row = liveRow(draw);
    for (std::size_t m = 0; m < row.size(); ++m) {
        require(!row[m] || week.resultRow()[m] == *row[m]);
    }
    // Followed, exactly the matches not started have no result, and they grade for no row.
    week.setFollowing(true);
    const UnplayedMatches unplayed = week.unplayed();
    for (std::size_t m = 0; m < unplayed.size(); ++m) {
        require(unplayed[m] == !hasStarted(draw.matches[m]));
    }
    const auto close = parseOperatorTime(draw.regCloseTime);
    const long long closeUtc = utcSeconds(close->local, close->offsetMinutes);
    require(!followingLine(counts, closeUtc).empty());
    require(drawOfTheWeek(*close, {{draw.drawNumber, *close}}, {}) == draw.drawNumber);
    drawNumberText(draw);
    closeOfPlayText(draw);
    turnoverText(draw);
    chanceLines(startUpCodes(), draw);
    if (const auto probabilities = drawProbabilities(draw)) {
        const auto chance = systemChance(startUpCodes(), *probabilities);
        require(chance.has_value());
        double below = 0;
        for (const double atLeast : *chance) {
            require(atLeast >= below - 1e-12 && atLeast <= 1 + 1e-9);
            below = atLeast;
        }
    }
    checkPrognosis(draw);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const auto raw = DrawJson::readDraw(bytes);
    if (!raw) {
        return 0;
    }
    for (const std::optional<int> asked :
         {std::optional<int>(), std::optional<int>(4970), std::optional<int>(4900)}) {
        const DrawCheck check = checkDraw(*raw, asked);
        drawFaultReason(check, asked);
        require(check.draw.has_value() == (check.fault == DrawFault::None));
        if (!check.draw) {
            continue;
        }
        require(!asked || check.draw->drawNumber == *asked);
        checkAccepted(*check.draw);
        if (!asked) {
            checkExpectedPayout(*check.draw); // the same draw either way: once is enough
        }
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for a week's draw in the operator's JSON: any bytes may come from the
// network or from a file the player opens. Whatever is accepted must hold what the check
// promises, and its texts and the system's chance must come out of it in range.
#include "app/operator/DrawJson.h"
#include "core/operator/Draw.h"
#include "core/operator/DrawCheck.h"
#include "core/operator/DrawTexts.h"
#include "core/operator/LiveDraw.h"
#include "core/operator/OperatorTime.h"
#include "core/operator/SystemChance.h"
#include "core/week/Week.h"

#include <QByteArray>

#include <cmath>
#include <cstdint>
#include <cstdlib>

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
    }
    return 0;
}

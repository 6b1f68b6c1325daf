// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/DrawTexts.h"

#include "core/operator/OperatorTime.h"
#include "core/text/SwedishNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace trivane {

namespace {

// Turns a draw's stored integers, times and names into the Swedish texts the player reads. Odds,
// public shares or a close of play that cannot be shown become the dash below, while a missing
// turnover or a sign that is not underplayed gives nullopt instead of a text. Percentages made
// from probabilities share one rounding helper, and the underplayed text relies on underplayed()
// having approved the sign before it reads the match's optional figures.
constexpr std::string_view kAbsent = "\xE2\x80\x93"; // an en dash

// Tenths of a percent with a decimal comma: "64,9".
std::string percentText(double probability)
{
    // Rounded before it is split, so a carry reaches the whole part: 0.05996 gives 60 tenths and
    // "6,0", never "5,10".
    const auto tenths = static_cast<std::int64_t>(std::llround(probability * 1000.0));
    return groupedNumber(tenths / 10) + "," + std::to_string(tenths % 10) +
           std::string(kNoBreakSpace) + "%";
}

// Pads with a leading zero, without which odds of 705 hundredths would read "7,5" instead of
// "7,05".
std::string twoDigits(int value)
{
    char text[8];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

std::string probabilityText(double probability)
{
    // Written as a negation so that NaN lands here too, along with zero, which must not reach the
    // division below.
    if (!(probability > 0)) {
        return percentText(0);
    }
    const double oneIn = std::round(1.0 / probability);
    // Past 10^18 "1 på N" tells the player nothing more, and N would no longer fit.
    if (probability < 0.01 && oneIn < 1e18) {
        return "1 på " + groupedNumber(static_cast<std::int64_t>(oneIn));
    }
    // Chances too small for the "1 på N" form also end here, as "0,0 %", and anything above 1 is
    // capped at "100,0 %".
    return percentText(std::min(probability, 1.0));
}

std::string drawNumberText(const Draw& draw)
{
    return "Omgång " + std::to_string(draw.drawNumber);
}

std::string closeOfPlayText(const Draw& draw)
{
    static constexpr std::array<std::string_view, 7> weekdays = {
        "måndag", "tisdag", "onsdag", "torsdag", "fredag", "lördag", "söndag"};
    static constexpr std::array<std::string_view, 12> months = {
        "januari", "februari", "mars",      "april",   "maj",      "juni",
        "juli",    "augusti",  "september", "oktober", "november", "december"};
    const auto time = parseOperatorTime(draw.regCloseTime);
    if (!time) {
        return "Spelstopp " + std::string(kAbsent);
    }
    const LocalDateTime& at = time->local;
    // The local fields are used without applying the offset. The weekday table starts on Monday,
    // so weekdayOf must count from Monday as 0, while months count from 1 and are shifted down.
    return "Spelstopp " +
           std::string(weekdays[static_cast<std::size_t>(weekdayOf(at.year, at.month, at.day))]) +
           " " + std::to_string(at.day) + " " +
           std::string(months[static_cast<std::size_t>(at.month - 1)]) + " " + twoDigits(at.hour) +
           ":" + twoDigits(at.minute);
}

std::optional<std::string> turnoverText(const Draw& draw)
{
    if (!draw.turnoverOre) {
        return std::nullopt;
    }
    // Integer division drops the öre without rounding: 142439599 shows as 1 424 395 kr.
    return "Omsättning " + groupedNumber(*draw.turnoverOre / 100) + " kr";
}

std::string matchNames(const DrawMatch& match)
{
    return match.home + " " + std::string(kAbsent) + " " + match.away;
}

std::string matchCellText(const DrawMatch& match)
{
    return match.comment.empty() ? matchNames(match) : matchNames(match) + " *";
}

std::string oddsText(const DrawMatch& match, Sign sign)
{
    if (!match.oddsHundredths) {
        return std::string(kAbsent);
    }
    // The sign's numeric value is the index, so the enum must keep the order 1, X, 2 of the stored
    // triples.
    const int odds = (*match.oddsHundredths)[static_cast<std::size_t>(sign)];
    return std::to_string(odds / 100) + "," + twoDigits(odds % 100);
}

std::string publicText(const DrawMatch& match, Sign sign)
{
    if (!match.publicPercent) {
        return std::string(kAbsent);
    }
    return std::to_string((*match.publicPercent)[static_cast<std::size_t>(sign)]);
}

std::optional<std::string> underplayedText(const DrawMatch& match, Sign sign,
                                           const std::optional<std::array<int, 3>>& ownPercent)
{
    // A true answer guarantees the public's shares and, without own percentages, usable odds, so
    // the dereferences below hold. Moving them ahead of this check would break that.
    if (!underplayed(match, sign, ownPercent)) {
        return std::nullopt;
    }
    const auto s = static_cast<std::size_t>(sign);
    const std::string percent = std::string(kNoBreakSpace) + "%";
    const std::string basis = ownPercent
                                  ? "egna procent ger " + std::to_string((*ownPercent)[s]) + percent
                                  : "oddsen ger " + percentText((*oddsProbabilities(match))[s]);
    return "Understreckat: " + basis + ", folket har spelat " +
           std::to_string((*match.publicPercent)[s]) + percent;
}

std::string missingForMatches(std::string_view what, const std::vector<int>& matches)
{
    if (matches.empty()) {
        return {};
    }
    std::string out =
        std::string(what) + (matches.size() == 1 ? " saknas för match " : " saknas för matcherna ");
    for (std::size_t i = 0; i < matches.size(); ++i) {
        if (i > 0) {
            // The last number is joined by " och ", earlier ones by a comma: for 3, 5, 7 index 1
            // adds ", " and index 2 adds " och ".
            out += i + 1 == matches.size() ? " och " : ", ";
        }
        out += std::to_string(matches[i]);
    }
    return out;
}

} // namespace trivane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/system/SystemReport.h"

#include "core/system/GuaranteeTable.h"

#include "core/text/Windows1252.h"

#include <cstdio>
#include <optional>

namespace trivane {

namespace {

// One blank, not an empty string: the reader compares whole lines, so the two would count as
// different.
const std::string kBlank = " ";

// The report's way of writing a match number: one leading blank, " 5" and " 13".
std::string numberText(int number)
{
    std::string text = std::to_string(number);
    text.insert(text.begin(), ' ');
    return text;
}

// A single sign as its letter; a hedge keeps its whole cell, blanks included.
std::string reportedSign(SignCell cell)
{
    // The reader first tries three characters as a hedge and otherwise takes one as a single sign,
    // so "1 2" must keep its inner blank.
    if (cell.signCount() == 1) {
        return cell.token();
    }
    return cell.text();
}

std::string uTipLabel(Sign sign)
{
    return std::string("(") + signChar(sign) + ")";
}

std::string twoDigits(int value)
{
    char text[16];
    // The width is a minimum: 9 becomes "09", and a longer number is not cut to two digits.
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

std::string createdLine(const LocalDateTime& when)
{
    // The month stands before the day. The year is not padded, and createdMoment() looks for each
    // field at a fixed column, so only a four-digit year reads back.
    return "Skapande datum " + twoDigits(when.month) + "-" + twoDigits(when.day) + "-" +
           std::to_string(when.year) + " kl: " + twoDigits(when.hour) + ":" +
           twoDigits(when.minute) + ":" + twoDigits(when.second);
}

std::string secureSignsLine(const ReportInputs& inputs)
{
    std::string line = "De säkra matcherna.valt tecken  ";
    for (std::size_t i = 0; i < inputs.secureMatches.size(); ++i) {
        if (i > 0) {
            // Together with the blank from numberText() this puts two blanks between entries. The
            // reader needs both: after the dot in " 1.1  2.X" it sees "1  ", a single sign, but
            // with one blank it would see "1 2", a hedge.
            line += " ";
        }
        line += numberText(inputs.secureMatches[i]) + "." + reportedSign(inputs.secureCells[i]);
    }
    return line + "  måste vara rätt för att nedan Garantitabell ska stämma för minst antal "
                  "Rätta Vinstrader";
}

std::string secureNumbersLine(const ReportInputs& inputs)
{
    const auto& n = inputs.secureMatches;
    return "Garantitabell Rätta Vinstrader visar utifrån om de 4 säkra matcherna " +
           numberText(n[0]) + ", " + numberText(n[1]) + ", " + numberText(n[2]) + " och " +
           numberText(n[3]) + " har valts utifrån singelstreck";
}

std::string couponHeader()
{
    std::string header = "     U-tips   ";
    for (int coupon = 1; coupon <= kCouponCount; ++coupon) {
        std::string number = std::to_string(coupon);
        // Six characters match a three-character cell and the three blanks after it in
        // matchLine(). The last number stays unpadded, so the line has no trailing blanks.
        if (coupon < kCouponCount) {
            number.resize(6, ' ');
        }
        header += number;
    }
    return header;
}

// The prefix is 14 characters, the U-tip label standing from the eighth, so the cell of
// coupon k starts under the number k.
std::string matchLine(const GeneratedSystem& system, int match, std::optional<Sign> uTip)
{
    std::string line = numberText(match) + ".";
    if (uTip) {
        // Pads both " 5." and " 13." to seven characters, which puts the label at indexes 7 to 9,
        // where the reader looks for it.
        line.resize(7, ' ');
        line += uTipLabel(*uTip);
    }
    line.resize(14, ' ');
    for (std::size_t c = 0; c < system.coupons.size(); ++c) {
        if (c > 0) {
            line += "   ";
        }
        line += system.coupons[c][static_cast<std::size_t>(match - 1)].text();
    }
    return line;
}

} // namespace

std::string systemReportFileName(const LocalDateTime& when)
{
    return "Trivane-" + dateStamp(when) + ".txt";
}

std::vector<std::string> systemReportLines(const GeneratedSystem& system, const LocalDateTime& when)
{
    const ReportInputs& inputs = system.report;
    std::vector<std::string> lines = {
        createdLine(when),
        kBlank,
        kBlank,
        "Stryktips U9-0-80 Program Trivane",
        kBlank,
        secureSignsLine(inputs),
        kBlank,
        secureNumbersLine(inputs),
        kBlank,
        "Om en eller flera av de 4 säkra matcherna har halvgarderats eller helgarderats så blir "
        "det fler vinstrader än vad Garantitabellen visar",
        "Om vi har de 4 säkra matcherna rätt så är det extra intressant att rätta de 24 st "
        "kupongerna utifrån antalet rätta U-tips",
        "Räkna ihop antalet rätta U-tips och se i tabellen vilket resultat vi får om vi har 4 "
        "säkra singelstreck som gick in",
        kBlank,
        kBlank,
        couponHeader(),
        kBlank,
    };

    std::size_t nextTip = 0;
    for (int match = 1; match <= kMatchCount; ++match) {
        bool secure = false;
        for (const int number : inputs.secureMatches) {
            secure = secure || number == match;
        }
        // The tip index moves on only for a U-match, because the conditional evaluates just the
        // branch it takes. With matches 1 to 4 secure, match 5 gets the first tip and match 13 the
        // ninth.
        lines.push_back(matchLine(
            system, match, secure ? std::nullopt : std::optional<Sign>(inputs.uTips[nextTip++])));
    }

    lines.insert(lines.end(), 3, kBlank);
    const auto& table = guaranteeFileLines();
    lines.insert(lines.end(), table.begin(), table.end());
    return lines;
}

} // namespace trivane

namespace trivane {

// The result depends on the two arguments alone, with no look at the clock; this lets
// readSystemReport() render a file again and compare the bytes.
std::string systemReportBytes(const GeneratedSystem& system, const LocalDateTime& when)
{
    return encodeWindows1252Lines(systemReportLines(system, when));
}

} // namespace trivane

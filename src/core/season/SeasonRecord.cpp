// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/season/SeasonRecord.h"

#include "core/system/Validation.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace trivane {

namespace {

// Turns a week of the season into the flat record the store keeps, and a record back into a week.
// recordOf copies and formats without checking. weekFromRecord reads the moment and signs, lets
// reportedWeek build the week from them, compares rows and stake with that result, and then adds
// draw number, forecast and settlement; a part that fails its check refuses the whole record. Each
// text form has a writer and a reader here that must change together, such as ownPercentText and
// readOwnPercent. twoDigits, used for the moment, takes 0..99 only.
std::string twoDigits(int value)
{
    return std::string(1, static_cast<char>('0' + value / 10)) +
           static_cast<char>('0' + value % 10);
}

// Does not check the length: the caller must make sure that `at + count` lies within the text.
// readMoment does so by its test for 19 characters, and percent passes the text's own size.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return std::nullopt;
        }
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

std::string recordMoment(const LocalDateTime& when)
{
    // The year is written without padding, so only years of four digits give the 19 characters
    // readMoment asks for.
    return std::to_string(when.year) + "-" + twoDigits(when.month) + "-" + twoDigits(when.day) +
           " " + twoDigits(when.hour) + ":" + twoDigits(when.minute) + ":" + twoDigits(when.second);
}

namespace {

std::optional<LocalDateTime> readMoment(std::string_view text)
{
    // "YYYY-MM-DD HH:MM:SS"
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' ||
        text[13] != ':' || text[16] != ':') {
        return std::nullopt;
    }
    const auto year = digits(text, 0, 4);
    const auto month = digits(text, 5, 2);
    const auto day = digits(text, 8, 2);
    const auto hour = digits(text, 11, 2);
    const auto minute = digits(text, 14, 2);
    const auto second = digits(text, 17, 2);
    // A year below 1000 is refused because recordMoment would have written it with fewer than four
    // digits.
    if (!year || !month || !day || !hour || !minute || !second || *year < 1000 || *month < 1 ||
        *month > 12 || *day < 1 || *day > 31 || *hour > 23 || *minute > 59 || *second > 59) {
        return std::nullopt;
    }
    return LocalDateTime{*year, *month, *day, *hour, *minute, *second};
}

std::optional<SignCodeRow> readSignCodes(std::string_view text)
{
    // Four characters for each match, 52 in all, with the spaces that pad a code counted in; match
    // m starts at 4 * m.
    if (text.size() != 4 * kMatchCount) {
        return std::nullopt;
    }
    SignCodeRow codes;
    for (std::size_t m = 0; m < codes.size(); ++m) {
        const auto code = SignCode::fromText(text.substr(4 * m, 4));
        if (!code) {
            return std::nullopt;
        }
        codes[m] = *code;
    }
    // Codes that read one by one may still make no valid row together, so the whole row is
    // validated last.
    if (validateSignCodes(codes) != Validation::Accepted) {
        return std::nullopt;
    }
    return codes;
}

std::string ownPercentText(const OwnPercentRow& row)
{
    std::string text;
    for (std::size_t m = 0; m < row.size(); ++m) {
        // The separator goes in for a match without percentages too, so the text has 12 semicolons
        // however many fields are empty, and a field's place tells its match.
        text += m > 0 ? ";" : "";
        if (row[m]) {
            text += std::to_string((*row[m])[0]) + " " + std::to_string((*row[m])[1]) + " " +
                    std::to_string((*row[m])[2]);
        }
    }
    return text;
}

// One to three digits, 0..100.
std::optional<int> percent(std::string_view text)
{
    // Three digits are enough for 100 and keep the number far from overflowing an int.
    if (text.empty() || text.size() > 3) {
        return std::nullopt;
    }
    const auto value = digits(text, 0, text.size());
    return value && *value <= 100 ? value : std::nullopt;
}

std::optional<OwnPercentRow> readOwnPercent(std::string_view text)
{
    OwnPercentRow row{};
    std::size_t m = 0;
    while (true) {
        // With no semicolon left, find gives npos and the minimum becomes the text's size, which
        // marks the last field.
        const std::size_t end = std::min(text.find(';'), text.size());
        const std::string_view field = text.substr(0, end);
        // Stops a fourteenth field before it could be written past the row's end.
        if (m >= row.size()) {
            return std::nullopt;
        }
        // An empty field leaves the match without percentages, yet it still counts as one of the
        // 13.
        if (!field.empty()) {
            const std::size_t first = field.find(' ');
            const std::size_t second =
                first == std::string_view::npos ? first : field.find(' ', first + 1);
            // Also catches a field with no space at all, since `second` then takes over the npos
            // of `first`.
            if (second == std::string_view::npos) {
                return std::nullopt;
            }
            const auto one = percent(field.substr(0, first));
            const auto x = percent(field.substr(first + 1, second - first - 1));
            // Takes all that is left, so a third space ends up in this number and makes percent
            // refuse it.
            const auto two = percent(field.substr(second + 1));
            // The three must add up to 100 exactly, as "45 30 25" does.
            if (!one || !x || !two || *one + *x + *two != 100) {
                return std::nullopt;
            }
            row[m] = OwnPercent{*one, *x, *two};
        }
        ++m;
        if (end == text.size()) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    // Too few fields are refused here; an empty text counts as one empty field and so fails too.
    return m == row.size() ? std::optional(row) : std::nullopt;
}

std::optional<ResultRow> readResultRow(std::string_view text)
{
    // One character per match, so the length alone rules out a row with a match missing or added.
    if (text.size() != kMatchCount) {
        return std::nullopt;
    }
    ResultRow row{};
    for (std::size_t m = 0; m < row.size(); ++m) {
        const auto sign = signFromChar(text[m]);
        if (!sign) {
            return std::nullopt;
        }
        row[m] = *sign;
    }
    return row;
}

// Past this no week's amounts go (twelve digits of kronor, as the operator's answers are read).
constexpr std::int64_t kMaxOre = 100'000'000'000'000;
// The limit of kMaxOre in kronor: 100 öre to the krona.
constexpr double kMaxKronor = 1e12;

bool amount(std::optional<std::int64_t> ore)
{
    // A missing amount fails as one out of range does; zero is allowed, the limit itself is not.
    return ore && *ore >= 0 && *ore < kMaxOre;
}

// Reads the settlement into `out`, or none when no column of it is set; false for one set in
// part or out of range.
bool readSettlement(const SeasonRecord& record, long long rows,
                    std::optional<SeasonSettlement>* out)
{
    // One column set is enough to call for the complete settlement; the checks below then refuse
    // it if another is missing.
    bool any = record.resultRow || record.payoutOre || record.bestRight;
    for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
        any = any || record.winningRows[k] || record.amountOre[k];
    }
    // A week without a result is a valid one, so this is a success that leaves `out` alone.
    if (!any) {
        return true;
    }
    const auto result = record.resultRow ? readResultRow(*record.resultRow) : std::nullopt;
    if (!result || !amount(record.payoutOre) || !record.bestRight || *record.bestRight < 0 ||
        *record.bestRight > kMatchCount) {
        return false;
    }
    // Filled apart from `out` and handed over at the end, so a failure in a later prize class
    // leaves no half-read settlement behind.
    SeasonSettlement settled;
    settled.resultRow = *result;
    for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
        const auto& winners = record.winningRows[k];
        // No prize class can have more winning rows than the system has rows.
        if (!winners || *winners < 0 || *winners > rows || !amount(record.amountOre[k])) {
            return false;
        }
        settled.winningRows[k] = *winners;
        settled.amountOre[k] = *record.amountOre[k];
    }
    settled.payoutOre = *record.payoutOre;
    settled.bestRight = static_cast<int>(*record.bestRight);
    *out = settled;
    return true;
}

} // namespace

SeasonRecord recordOf(const SeasonWeek& week)
{
    SeasonRecord record;
    record.key = week.key;
    record.moment = recordMoment(week.moment);
    record.reportPath = week.reportPath;
    for (const SignCode& code : week.signCodes) {
        record.signCodes += code.text();
    }
    record.rows = week.rows;
    record.stakeOre = week.stakeOre;
    record.drawNumber = week.drawNumber;
    record.closeOfPlay = week.closeOfPlay;
    // The forecast's columns are set as a group, with the jackpot alone free to be empty;
    // weekFromRecord holds a record to the same rule.
    if (week.expected) {
        record.expectedKronor = week.expected->expectedKronor;
        record.turnoverKronor = week.expected->turnoverKronor;
        record.jackpotKronor = week.expected->jackpotKronor;
        record.ownPercent = ownPercentText(week.expected->ownPercent);
    }
    if (week.settlement) {
        const SeasonSettlement& settled = *week.settlement;
        // The optional needs an empty string in it before signs can be added.
        record.resultRow.emplace();
        for (const Sign sign : settled.resultRow) {
            *record.resultRow += signChar(sign);
        }
        for (std::size_t k = 0; k < kPrizeClassCount; ++k) {
            record.winningRows[k] = settled.winningRows[k];
            record.amountOre[k] = settled.amountOre[k];
        }
        record.payoutOre = settled.payoutOre;
        record.bestRight = settled.bestRight;
    }
    return record;
}

std::optional<SeasonWeek> weekFromRecord(const SeasonRecord& record)
{
    const auto moment = readMoment(record.moment);
    const auto codes = readSignCodes(record.signCodes);
    if (!moment || !codes) {
        return std::nullopt;
    }
    SeasonWeek week = reportedWeek(*codes, *moment, record.reportPath);
    // Rows and stake follow from the signs, so the stored ones serve as a check: a record whose
    // numbers disagree with its own signs is refused.
    if (record.rows != week.rows || record.stakeOre != week.stakeOre) {
        return std::nullopt;
    }
    week.key = record.key;
    if (record.drawNumber) {
        // The range is checked on the long long, before the cast to int could cut it.
        if (*record.drawNumber < 1 || *record.drawNumber > 999'999) {
            return std::nullopt;
        }
        week.drawNumber = static_cast<int>(*record.drawNumber);
    }
    week.closeOfPlay = record.closeOfPlay;
    // The jackpot is left out of this test because a forecast may lack one; a jackpot without a
    // forecast is refused in the last branch.
    if (record.expectedKronor || record.turnoverKronor || record.ownPercent) {
        // isfinite is needed for NaN, which would slip through both comparisons after it, as each
        // is false for NaN.
        if (!record.expectedKronor || !std::isfinite(*record.expectedKronor) ||
            *record.expectedKronor < 0 || *record.expectedKronor >= kMaxKronor ||
            !record.turnoverKronor || !record.ownPercent) {
            return std::nullopt;
        }
        const auto own = readOwnPercent(*record.ownPercent);
        if (!own) {
            return std::nullopt;
        }
        week.expected = SeasonForecast{*record.expectedKronor, *record.turnoverKronor,
                                       record.jackpotKronor, *own};
    } else if (record.jackpotKronor) {
        return std::nullopt;
    }
    // Comes after the comparison of rows, so the winning rows are held against the count worked
    // out from the signs.
    if (!readSettlement(record, week.rows, &week.settlement)) {
        return std::nullopt;
    }
    return week;
}

} // namespace trivane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/DrawResult.h"

#include "core/model/Limits.h"

#include <algorithm>

namespace trivane {

namespace {

// Turns the raw fields of a draw's result into a typed result, or into the first refusal met.
// checkDrawResult works through its tests in order, and later steps lean on earlier ones, as when
// a number is range-checked before it becomes an array index. Amounts are read by parseKronor in
// whole numbers, and the same parser tells whether anything has been paid out. The result is
// attached to the reading only at the end, so a refusal never carries a half-filled one.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of a digit-group separator at `at`, or 0.
std::size_t separatorAt(std::string_view text, std::size_t at)
{
    // In UTF-8 these take one, two and three bytes, so the caller must step by the returned
    // length. `at` may not lie past the end of the text, or substr throws.
    for (const std::string_view separator :
         {std::string_view(" "), std::string_view("\xC2\xA0"), std::string_view("\xE2\x80\xAF")}) {
        if (text.substr(at, separator.size()) == separator) {
            return separator.size();
        }
    }
    return 0;
}

bool notSettled(const RawDrawResult& raw)
{
    if (raw.resultField != RawDrawResult::ResultField::Object) {
        return true;
    }
    if (raw.events) {
        for (const RawDrawEvent& event : *raw.events) {
            // An outcome that is neither text nor absent does not count as missing: it goes on to
            // be refused as BadOutcome.
            if (event.outcomeKind == RawDrawEvent::Outcome::Absent ||
                (event.outcomeKind == RawDrawEvent::Outcome::Text && event.outcome.empty())) {
                return true;
            }
        }
    }
    // Nothing paid and nobody won: the classes are not worked out yet.
    if (raw.distribution && !raw.distribution->empty()) {
        // A class whose winners or amount is absent, or whose amount does not parse, makes this
        // false, so malformed data is refused for what it is and not reported as an unsettled
        // draw.
        return std::all_of(raw.distribution->begin(), raw.distribution->end(),
                           [](const RawPrizeClass& c) {
                               return c.winners == 0 && c.amount && parseKronor(*c.amount) == 0;
                           });
    }
    return false;
}

// The match is exact: "x" or " 1" gives nullopt.
std::optional<Sign> outcomeSign(const std::string& text)
{
    if (text == "1") {
        return Sign::One;
    }
    if (text == "X") {
        return Sign::X;
    }
    if (text == "2") {
        return Sign::Two;
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int64_t> parseKronor(std::string_view text)
{
    std::int64_t kronor = 0;
    std::size_t at = 0;
    int digits = 0;      // in the whole kronor
    int groupDigits = 0; // since the last separator
    bool grouped = false;
    while (at < text.size() && text[at] != ',') {
        if (isDigit(text[at])) {
            // Leading zeros count too. With twelve digits the result in öre stays below 10^14, so
            // neither the sum here nor the multiplication by 100 at the end can overflow.
            if (++digits > 12) {
                return std::nullopt;
            }
            ++groupDigits;
            kronor = kronor * 10 + (text[at] - '0');
            ++at;
            continue;
        }
        const std::size_t separator = separatorAt(text, at);
        // A separator follows one to three digits at first, exactly three after that.
        if (separator == 0 || groupDigits == 0 || groupDigits > 3 ||
            (grouped && groupDigits != 3)) {
            return std::nullopt;
        }
        grouped = true;
        groupDigits = 0;
        at += separator;
    }
    // The last group has no separator after it to trigger the check in the loop, so "1 23,00" is
    // caught here, as is ",50" with no kronor at all.
    if (digits == 0 || (grouped && groupDigits != 3)) {
        return std::nullopt;
    }
    // Exactly a comma and two digits must remain. The size is compared first, which keeps the
    // indexing inside the text even when the loop found no comma.
    if (text.size() != at + 3 || text[at] != ',' || !isDigit(text[at + 1]) ||
        !isDigit(text[at + 2])) {
        return std::nullopt;
    }
    // "59266,00" has kronor 59266 here and gives 5926600.
    return kronor * 100 + (text[at + 1] - '0') * 10 + (text[at + 2] - '0');
}

DrawReading checkDrawResult(const RawDrawResult& raw, std::optional<int> askedDraw)
{
    DrawReading reading;
    // Until the answer's own number is accepted, the reading names the draw asked for, or 0 for a
    // file.
    reading.drawNumber = askedDraw.value_or(0);
    const auto refuse = [&reading](DrawRefusal refusal) {
        reading.refusal = refusal;
        return reading;
    };
    // This has to come before notSettled, which takes everything but an object for an unsettled
    // draw.
    if (raw.resultField == RawDrawResult::ResultField::Absent) {
        return refuse(DrawRefusal::NoResult);
    }
    if (notSettled(raw)) {
        // An unsettled file can still say which draw it concerns, if its number is in range. When
        // a draw was asked for, that number stays.
        if (!askedDraw && raw.drawNumber && *raw.drawNumber > 0 &&
            *raw.drawNumber <= kMaxDrawNumber) {
            reading.drawNumber = static_cast<int>(*raw.drawNumber);
        }
        return refuse(DrawRefusal::NotSettled);
    }
    if (raw.cancelled.value_or(false)) {
        return refuse(DrawRefusal::Cancelled);
    }
    if (!raw.drawNumber || *raw.drawNumber <= 0 || *raw.drawNumber > kMaxDrawNumber) {
        return refuse(DrawRefusal::NoDrawNumber);
    }
    const int number = static_cast<int>(*raw.drawNumber);
    if (askedDraw && number != *askedDraw) {
        return refuse(DrawRefusal::WrongDraw);
    }
    reading.drawNumber = number;

    DrawResult result;
    result.drawNumber = number;
    if (!raw.events || raw.events->size() != 13) {
        return refuse(DrawRefusal::BadEvents);
    }
    // Thirteen entries, each from 1 to 13 and none repeated, leave no match missing, so every slot
    // of the result gets filled. The entries may come in any order.
    std::array<bool, 13> seen{};
    for (const RawDrawEvent& event : *raw.events) {
        if (!event.eventNumber || *event.eventNumber < 1 || *event.eventNumber > 13 ||
            seen[static_cast<std::size_t>(*event.eventNumber - 1)]) {
            return refuse(DrawRefusal::BadEvents);
        }
        const auto i = static_cast<std::size_t>(*event.eventNumber - 1);
        seen[i] = true;
        const auto sign = event.outcomeKind == RawDrawEvent::Outcome::Text
                              ? outcomeSign(event.outcome)
                              : std::nullopt;
        if (!sign) {
            return refuse(DrawRefusal::BadOutcome);
        }
        result.outcomes[i] = *sign;
        result.descriptions[i] = event.description;
    }

    if (!raw.distribution || raw.distribution->size() != kPrizeClassCount) {
        return refuse(DrawRefusal::BadClasses);
    }
    std::array<bool, kPrizeClassCount> classSeen{};
    for (const RawPrizeClass& prize : *raw.distribution) {
        if (!prize.winDiv || *prize.winDiv < 0 ||
            *prize.winDiv >= static_cast<long long>(kPrizeClassCount)) {
            return refuse(DrawRefusal::BadClasses);
        }
        const auto i = static_cast<std::size_t>(*prize.winDiv);
        // The name must be the one belonging to this index; an absent name differs from it as
        // well.
        if (classSeen[i] || prize.name != std::string(kPrizeClassNames[i])) {
            return refuse(DrawRefusal::BadClasses);
        }
        classSeen[i] = true;
    }
    // A second pass, so that a fault in the set of classes is reported before a bad amount in any
    // of them. The first pass has checked each winDiv, which is why it is used here without a
    // test.
    for (const RawPrizeClass& prize : *raw.distribution) {
        const auto i = static_cast<std::size_t>(*prize.winDiv);
        const auto amount = prize.amount ? parseKronor(*prize.amount) : std::nullopt;
        if (!amount || !prize.winners || *prize.winners < 0) {
            return refuse(DrawRefusal::BadAmount);
        }
        result.classes[i] = PrizeClass{*prize.winners, *amount};
    }
    reading.result = result;
    return reading;
}

} // namespace trivane

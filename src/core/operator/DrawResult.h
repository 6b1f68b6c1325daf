// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Counts.h"
#include "core/model/PrizeClasses.h"
#include "core/model/Sign.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace trivane {

// A draw's result as the operator's JSON gives it, field by field as found: the window reads
// the JSON, the core decides what it is worth. A field that is absent or of the wrong type
// is empty.
struct RawDrawEvent {
    enum class Outcome { Absent, Text, NotText }; // absent or null; a string; anything else
    std::optional<long long> eventNumber;
    std::string description;
    Outcome outcomeKind = Outcome::Absent;
    std::string outcome; // for Text
};

struct RawPrizeClass {
    std::optional<long long> winDiv;
    std::optional<std::string> name;
    std::optional<long long> winners;
    std::optional<std::string> amount;
};

struct RawDrawResult {
    // "result" an object; null (a draw not settled yet); absent or anything else (an answer
    // of another kind altogether, such as the result calendar).
    enum class ResultField { Object, Null, Absent };
    ResultField resultField = ResultField::Absent;
    std::optional<long long> drawNumber;
    std::optional<bool> cancelled;
    std::optional<std::string> regCloseTime;
    std::optional<std::string> currentNetSale; // the draw's final turnover, "17551924,00"
    std::optional<std::vector<RawDrawEvent>> events;
    std::optional<std::vector<RawPrizeClass>> distribution;
};

// One prize class: 13, 12, 11 and 10 right, in that order.
struct PrizeClass {
    long long winners = 0;
    std::int64_t amountOre = 0; // per row
    bool operator==(const PrizeClass&) const = default;
};

struct DrawResult {
    int drawNumber = 0;
    std::array<Sign, kMatchCount> outcomes{};
    std::array<std::string, kMatchCount> descriptions; // "Kroatien - England"
    std::array<PrizeClass, kPrizeClassCount> classes{};
    bool operator==(const DrawResult&) const = default;
};

enum class DrawRefusal {
    None,
    NoResult,     // the answer holds no result at all: another kind of answer
    NotSettled,   // no result yet, an outcome missing, or nothing paid out at all
    Cancelled,    // the whole draw was called off
    NoDrawNumber, // the answer names no draw
    WrongDraw,    // the answer is for another draw than the one asked for
    BadEvents,    // not exactly matches 1 to 13, each once
    BadOutcome,   // an outcome other than 1, X and 2
    BadClasses,   // not exactly the four prize classes, each once, with their names
    BadAmount,    // an amount or a number of winners that does not parse
};

struct DrawReading {
    std::optional<DrawResult> result;
    DrawRefusal refusal = DrawRefusal::None;
    int drawNumber = 0; // the draw the answer concerns, where known
};

// Checks a draw's result in a fixed order: a result at all, settled, not cancelled, the draw asked
// for (a file names its own draw: nullopt), the 13 matches and their outcomes, the four classes and
// their amounts and winners.
DrawReading checkDrawResult(const RawDrawResult& raw, std::optional<int> askedDraw);

// "59266,00", "29 625 572,00" (groups by U+0020, U+00A0 or U+202F) as whole öre; at most
// twelve digits of kronor, so that any week's payout stays far inside the range.
std::optional<std::int64_t> parseKronor(std::string_view text);

} // namespace trivane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/OwnPercentTexts.h"

#include "core/text/SwedishNumber.h"

#include <algorithm>
#include <cmath>

namespace trivane {

namespace {

constexpr std::string_view kEnDash = "\xE2\x80\x93";

std::string percentText(int percent)
{
    return std::to_string(percent) + std::string(kNoBreakSpace) + "%";
}

std::string_view trimmedField(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    // The blanks after the text must be gone before this test, or the sign in "50 % " would not be
    // last. Only one sign is taken off: "50 %" becomes "50", while "50%%" keeps one and is refused
    // by wholePercent.
    if (!text.empty() && text.back() == '%') {
        text.remove_suffix(1);
        while (!text.empty() && blank(text.back())) {
            text.remove_suffix(1);
        }
    }
    return text;
}

std::optional<int> wholePercent(std::string_view text)
{
    text = trimmedField(text);
    // An empty field, or one with just a percent sign, is refused rather than read as 0.
    if (text.empty()) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the value at 100 or below before the next multiplication,
        // so a long run of digits cannot overflow. Leading zeros pass: "007" is 7.
        if (value > 100) {
            return std::nullopt;
        }
    }
    return value;
}

} // namespace

std::optional<OwnPercent> oddsPercent(const DrawMatch& match)
{
    const auto p = oddsProbabilities(match);
    if (!p) {
        return std::nullopt;
    }
    OwnPercent percent{};
    std::array<double, 3> remainder{};
    int left = 100;
    for (std::size_t s = 0; s < percent.size(); ++s) {
        const double exact = (*p)[s] * 100.0;
        // Chances of 45.5, 29.3 and 25.2 percent become 45, 29 and 25, which leaves one point; the
        // largest remainder, 0.5, takes it and the row ends as 46, 29, 25.
        percent[s] = static_cast<int>(std::floor(exact));
        remainder[s] = exact - percent[s];
        left -= percent[s];
    }
    while (left > 0) {
        // max_element takes the first of equal remainders: the earlier sign.
        const auto s = static_cast<std::size_t>(
            std::max_element(remainder.begin(), remainder.end()) - remainder.begin());
        ++percent[s];
        // True remainders are never below 0, so -1 puts this sign behind the others and the next
        // point goes elsewhere.
        remainder[s] = -1;
        --left;
    }
    return percent;
}

std::optional<OwnPercent> parseOwnPercent(std::string_view one, std::string_view x,
                                          std::string_view two)
{
    const auto a = wholePercent(one);
    const auto b = wholePercent(x);
    const auto c = wholePercent(two);
    // Each value is already known to lie within 0 to 100, so only the sum is left to test.
    if (!a || !b || !c || *a + *b + *c != 100) {
        return std::nullopt;
    }
    return OwnPercent{*a, *b, *c};
}

std::string ownPercentFault(int match)
{
    return "Procenten för match " + std::to_string(match) +
           " ska vara tre heltal som tillsammans blir 100";
}

std::string ownPercentCellText(const OwnPercent& own)
{
    std::string out = "egen ";
    for (std::size_t s = 0; s < own.size(); ++s) {
        out += (s > 0 ? std::string(kEnDash) : std::string()) + std::to_string(own[s]);
    }
    return out;
}

std::string ownPercentDescription(const OwnPercent& own, const DrawMatch& match)
{
    std::string out = "Egna procent: ";
    for (std::size_t s = 0; s < kSigns.size(); ++s) {
        out += (s > 0 ? ", " : "") + percentText(own[s]) + " " + signChar(kSigns[s]);
    }
    const auto odds = oddsPercent(match);
    if (!odds) {
        return out + "; odds saknas";
    }
    out += "; oddsen säger ";
    // The signs are left off here because the figures follow the order just written for the
    // player's own.
    for (std::size_t s = 0; s < odds->size(); ++s) {
        out += (s > 0 ? ", " : "") + percentText((*odds)[s]);
    }
    return out;
}

} // namespace trivane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/forecast/TurnoverTexts.h"

#include "core/text/SwedishNumber.h"

namespace trivane {

namespace {

// Past this no week's turnover goes; the field refuses more rather than overflow later.
constexpr std::int64_t kMaxTurnoverKronor = 999'999'999'999;

// Recognises a space, a tab and the UTF-8 forms of the no-break space (two bytes) and the narrow
// no-break space (three). `at` must lie inside the text; `length` is written only when the answer
// is true.
bool isBlank(std::string_view text, std::size_t at, std::size_t* length)
{
    if (text[at] == ' ' || text[at] == '\t') {
        *length = 1;
        return true;
    }
    for (const std::string_view blank :
         {std::string_view("\xC2\xA0"), std::string_view("\xE2\x80\xAF")}) {
        if (text.substr(at, blank.size()) == blank) {
            *length = blank.size();
            return true;
        }
    }
    return false;
}

std::string_view trimmed(std::string_view text)
{
    std::size_t length = 0;
    while (!text.empty() && isBlank(text, 0, &length)) {
        text.remove_prefix(length);
    }
    // Blanks are one to three bytes: look back for the longest that ends the text.
    bool trimmedOne = true;
    while (!text.empty() && trimmedOne) {
        trimmedOne = false;
        for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
            // The blank must reach exactly to the end: in "5 x" the space is found two bytes back
            // but is one byte long, so nothing is cut.
            if (isBlank(text, text.size() - back, &length) && length == back) {
                text.remove_suffix(back);
                trimmedOne = true;
                break;
            }
        }
    }
    return text;
}

} // namespace

std::optional<std::int64_t> parseTurnoverField(std::string_view text)
{
    text = trimmed(text);
    // The unit is matched in lower case only. The second trim drops the blank before it, so "480
    // kr" leaves "480", while "kr" alone leaves no digits and is refused below.
    if (text.size() >= 2 && text.substr(text.size() - 2) == "kr") {
        text = trimmed(text.substr(0, text.size() - 2));
    }
    std::int64_t kronor = 0;
    bool digits = false;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t length = 0;
        if (text[at] >= '0' && text[at] <= '9') {
            kronor = kronor * 10 + (text[at] - '0');
            // Checked after every digit, so the value before the next one is at most 999 999 999
            // 999 and multiplying by ten stays far inside 64 bits.
            if (kronor > kMaxTurnoverKronor) {
                return std::nullopt;
            }
            digits = true;
            // Blanks count only after a first digit, and group sizes are not checked: "2 000" and
            // "20 00" both read as 2000.
            ++at;
        } else if (digits && isBlank(text, at, &length)) {
            at += length; // a group's blank, as the program writes it or the player does
        } else {
            return std::nullopt;
        }
    }
    // `digits` tells a typed "0", which is a valid 0, from an empty field.
    return digits ? std::optional<std::int64_t>(kronor) : std::nullopt;
}

std::string turnoverFieldText(std::int64_t kronor)
{
    return groupedNumber(kronor);
}

bool playHasClosed(const Draw& draw, bool closeHasPassed)
{
    return closeHasPassed || (!draw.drawState.empty() && draw.drawState != "Open");
}

std::optional<FilledTurnover> startingTurnover(const Draw& draw, bool closeHasPassed,
                                               std::optional<std::int64_t> previousTurnoverOre,
                                               std::optional<std::int64_t> typedForDraw,
                                               std::optional<std::int64_t> typedLast)
{
    // Typed figures are in kronor, while the draws' own figures are in öre and are divided by 100
    // on the way out.
    if (typedForDraw && *typedForDraw > 0) {
        return FilledTurnover{*typedForDraw, TurnoverSource::Typed};
    }
    // A closed draw without a turnover of its own skips the previous draw's figure and falls
    // through to the last typed one.
    if (playHasClosed(draw, closeHasPassed)) {
        if (draw.turnoverOre) {
            return FilledTurnover{*draw.turnoverOre / 100, TurnoverSource::OwnAtClose};
        }
    } else if (previousTurnoverOre && *previousTurnoverOre > draw.turnoverOre.value_or(0)) {
        // An unknown own turnover counts as 0, so a previous figure must be above 0 to be taken. 2
        // 000 000 000 öre fills in 20 000 000 kronor.
        return FilledTurnover{*previousTurnoverOre / 100, TurnoverSource::PreviousDraw};
    }
    if (typedLast && *typedLast > 0) {
        return FilledTurnover{*typedLast, TurnoverSource::LastTyped};
    }
    return std::nullopt;
}

std::string turnoverSourceText(TurnoverSource source, const Draw& draw)
{
    switch (source) {
    case TurnoverSource::PreviousDraw:
        // Takes the previous draw to be numbered one lower: for draw 4970 the line names 4969.
        return "Omgång " + std::to_string(draw.drawNumber - 1) + ":s omsättning";
    case TurnoverSource::OwnAtClose:
        return "Omgångens omsättning vid spelstopp";
    case TurnoverSource::LastTyped:
        return "Senast angiven";
    case TurnoverSource::None:
    case TurnoverSource::Typed:
        break;
    }
    return {};
}

std::optional<std::int64_t> previousTurnoverOre(const RawDrawResult& raw, int previousDraw)
{
    // The checked result serves only as a gate; the figure itself is read from the raw answer.
    if (!checkDrawResult(raw, previousDraw).result || !raw.currentNetSale) {
        return std::nullopt;
    }
    const auto ore = parseKronor(*raw.currentNetSale);
    if (!ore || *ore <= 0) {
        return std::nullopt;
    }
    return ore;
}

} // namespace trivane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/DrawCheck.h"

#include "core/model/Limits.h"

#include "core/operator/DrawResult.h"
#include "core/operator/OperatorTime.h"

#include <algorithm>

namespace trivane {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool blank(const std::optional<std::string>& name)
{
    return !name || std::all_of(name->begin(), name->end(), [](char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r';
    });
}

struct Teams {
    std::string home;
    std::string away;
};

std::optional<Teams> teamsOf(const RawDrawMatch& match)
{
    if (match.sideTwice) {
        return std::nullopt;
    }
    if (!blank(match.homeName) && !blank(match.awayName)) {
        return Teams{*match.homeName, *match.awayName};
    }
    if (!match.description) {
        return std::nullopt;
    }
    // The description cuts each name to nine letters, so it stands in only when the
    // participants are missing.
    const std::string& description = *match.description;
    const std::size_t dash = description.find(" - ");
    if (dash == std::string::npos) {
        return std::nullopt;
    }
    Teams teams{description.substr(0, dash), description.substr(dash + 3)};
    if (blank(teams.home) || blank(teams.away)) {
        return std::nullopt;
    }
    return teams;
}

// A whole percentage 0..100 written with one to three digits.
std::optional<int> parsePercent(const std::optional<std::string>& text)
{
    if (!text || text->empty() || text->size() > 3 ||
        !std::all_of(text->begin(), text->end(), isDigit)) {
        return std::nullopt;
    }
    const int value = std::stoi(*text);
    if (value > 100) {
        return std::nullopt;
    }
    return value;
}

// Goals as the operator writes them: a whole number of one to three digits.
std::optional<int> parseGoals(const std::optional<std::string>& text)
{
    if (!text || text->empty() || text->size() > 3 ||
        !std::all_of(text->begin(), text->end(), isDigit)) {
        return std::nullopt;
    }
    return std::stoi(*text);
}

// The three values of a {one, x, two} object, or nullopt when any does not parse.
template <typename Parse>
std::optional<std::array<int, 3>> triple(const RawSignTexts& texts, Parse parse)
{
    const auto one = parse(texts.one);
    const auto x = parse(texts.x);
    const auto two = parse(texts.two);
    if (!one || !x || !two) {
        return std::nullopt;
    }
    return std::array<int, 3>{*one, *x, *two};
}

} // namespace

std::optional<int> parseOdds(std::string_view text)
{
    const std::size_t comma = text.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma > 4 || text.size() != comma + 3) {
        return std::nullopt;
    }
    int hundredths = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (i == comma) {
            continue;
        }
        if (!isDigit(text[i])) {
            return std::nullopt;
        }
        hundredths = hundredths * 10 + (text[i] - '0');
    }
    if (hundredths <= 100) {
        return std::nullopt;
    }
    return hundredths;
}

DrawCheck checkDraw(const RawDraw& raw, std::optional<int> askedDraw)
{
    DrawCheck check;
    const auto refuse = [&check](DrawFault fault, int match = 0) {
        check.fault = fault;
        check.match = match;
        return check;
    };
    if (!raw.hasDraw) {
        return refuse(DrawFault::NoDraw);
    }
    if (!raw.drawNumber || *raw.drawNumber <= 0 || *raw.drawNumber > kMaxDrawNumber) {
        return refuse(DrawFault::NoDrawNumber);
    }
    check.answered = *raw.drawNumber;
    const int number = static_cast<int>(*raw.drawNumber);
    if (askedDraw && number != *askedDraw) {
        return refuse(DrawFault::WrongDraw);
    }

    if (!raw.events || raw.events->size() != kMatchCount) {
        return refuse(DrawFault::BadEvents);
    }
    std::array<const RawDrawMatch*, kMatchCount> byNumber{};
    for (const RawDrawMatch& event : *raw.events) {
        if (!event.eventNumber || *event.eventNumber < 1 || *event.eventNumber > kMatchCount ||
            byNumber[static_cast<std::size_t>(*event.eventNumber - 1)] != nullptr) {
            return refuse(DrawFault::BadEvents);
        }
        byNumber[static_cast<std::size_t>(*event.eventNumber - 1)] = &event;
    }

    Draw draw;
    draw.drawNumber = number;
    // Match by match in the order the player reads them, so the reason names the first.
    for (std::size_t i = 0; i < byNumber.size(); ++i) {
        const RawDrawMatch& event = *byNumber[i];
        const int matchNumber = static_cast<int>(i) + 1;
        DrawMatch& match = draw.matches[i];
        const auto teams = teamsOf(event);
        if (!teams) {
            return refuse(DrawFault::NoTeams, matchNumber);
        }
        match.home = teams->home;
        match.away = teams->away;
        // `odds` is null once the match has started; the odds at the start of play remain.
        const auto& odds = event.odds ? event.odds : event.startOdds;
        if (odds) {
            match.oddsHundredths = triple(*odds, [](const std::optional<std::string>& text) {
                return text ? parseOdds(*text) : std::nullopt;
            });
            if (!match.oddsHundredths) {
                return refuse(DrawFault::BadOdds, matchNumber);
            }
        }
        if (event.svenskaFolket) {
            match.publicPercent = triple(*event.svenskaFolket, parsePercent);
            // Shares of nothing would leave the public's play of the match undefined.
            const auto& shares = match.publicPercent;
            if (!shares || (*shares)[0] + (*shares)[1] + (*shares)[2] == 0) {
                return refuse(DrawFault::BadPublic, matchNumber);
            }
        }
        match.comment = event.eventComment.value_or("");
        if (event.hasCurrent) {
            const auto home = parseGoals(event.currentHome);
            const auto away = parseGoals(event.currentAway);
            if (!home || !away) {
                return refuse(DrawFault::BadScore, matchNumber);
            }
            match.score = MatchScore{*home, *away};
        }
        match.status = event.status.value_or("");
        match.sportEventStatus = event.sportEventStatus.value_or("");
        // Only shown again, never counted on: a number out of range is left out.
        if (event.statusId && *event.statusId >= 0 && *event.statusId <= 9999) {
            match.statusId = static_cast<int>(*event.statusId);
        }
    }

    if (!raw.regCloseTime || !parseOperatorTime(*raw.regCloseTime)) {
        return refuse(DrawFault::BadCloseTime);
    }
    draw.regCloseTime = *raw.regCloseTime;
    // An opening time that does not read is no fault: the draw then claims no reports.
    if (raw.regOpenTime && parseOperatorTime(*raw.regOpenTime)) {
        draw.regOpenTime = *raw.regOpenTime;
    }
    draw.drawState = raw.drawState.value_or("");
    if (raw.currentNetSale) {
        draw.turnoverOre = parseKronor(*raw.currentNetSale);
    }
    check.draw = draw;
    return check;
}

std::string drawFaultReason(const DrawCheck& check, std::optional<int> askedDraw)
{
    const std::string match = "match " + std::to_string(check.match);
    // A file names its own draw, and is no answer: what is wrong is said of the file.
    const std::string source = askedDraw ? "svaret" : "filen";
    switch (check.fault) {
    case DrawFault::None:
        return {};
    case DrawFault::NoDraw:
        return source + " har ingen omgång";
    case DrawFault::NoDrawNumber:
        return source + " anger ingen omgång";
    case DrawFault::WrongDraw:
        return "svaret gäller omgång " + std::to_string(check.answered) + ", inte " +
               std::to_string(askedDraw.value_or(0));
    case DrawFault::BadEvents:
        return source + " har inte matcherna 1 till 13, var och en en gång";
    case DrawFault::NoTeams:
        return match + " saknar lag";
    case DrawFault::BadOdds:
        return match + " har ogiltiga odds";
    case DrawFault::BadPublic:
        return match + " har ogiltiga streck";
    case DrawFault::BadCloseTime:
        return source + " anger inget giltigt spelstopp";
    case DrawFault::BadScore:
        return match + " har ett ogiltigt resultat";
    }
    return {};
}

} // namespace trivane

// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/operator/LiveDraw.h"

#include "core/operator/OperatorTime.h"

#include <algorithm>
#include <cstdio>

namespace trivane {

namespace {

// Derives the state of a draw during play from the operator's match data and puts it into the
// Swedish lines shown to the player. hasStarted is the gate for signs, counts and score text, so a
// match it refuses adds nothing to any of them. Signs run from liveSign through liveRow to
// bestCouponRight, while liveCounts supplies the numbers followingLine prints. The functions hold
// no state; all they need comes in as arguments.
constexpr std::string_view kDash = "\xE2\x80\x93"; // an en dash

std::string clockText(long long utc)
{
    const LocalDateTime at = swedishTime(utc).local;
    char text[8];
    // The % 100 keeps each part to three characters at most, sign included, so the text with its
    // colon and terminator fits the 8 bytes for any values.
    std::snprintf(text, sizeof text, "%02d:%02d", at.hour % 100, at.minute % 100);
    return text;
}

} // namespace

bool hasStarted(const DrawMatch& match)
{
    // A true answer means score holds a value; liveSign and scoreText dereference it on that
    // promise.
    return match.score.has_value() && match.sportEventStatus != "Postponed";
}

bool hasEnded(const DrawMatch& match)
{
    return hasStarted(match) && match.sportEventStatus == "Ended";
}

std::optional<Sign> liveSign(const DrawMatch& match)
{
    if (!hasStarted(match)) {
        return std::nullopt;
    }
    if (match.score->home > match.score->away) {
        return Sign::One;
    }
    return match.score->home == match.score->away ? Sign::X : Sign::Two;
}

LiveRow liveRow(const Draw& draw)
{
    LiveRow row{};
    for (std::size_t m = 0; m < row.size(); ++m) {
        row[m] = liveSign(draw.matches[m]);
    }
    return row;
}

LiveCounts liveCounts(const Draw& draw)
{
    LiveCounts counts;
    for (const DrawMatch& match : draw.matches) {
        counts.started += hasStarted(match) ? 1 : 0;
        counts.ended += hasEnded(match) ? 1 : 0;
    }
    return counts;
}

bool isClosedByState(const Draw& draw)
{
    // An empty state says nothing about play, so it does not count as closed.
    return !draw.drawState.empty() && draw.drawState != "Open" && !isSettled(draw);
}

bool isSettled(const Draw& draw)
{
    return draw.drawState == "Finalized";
}

std::optional<int> bestCouponRight(const CouponMatrix& coupons, const Draw& draw)
{
    const LiveRow row = liveRow(draw);
    // Tells "nothing has started" apart from "started, but no coupon has any right", which gives
    // 0.
    if (std::none_of(row.begin(), row.end(), [](const auto& sign) { return sign.has_value(); })) {
        return std::nullopt;
    }
    int best = 0;
    for (const Coupon& coupon : coupons) {
        int right = 0;
        for (std::size_t m = 0; m < row.size(); ++m) {
            // The sign is tested first because a match not started has none to dereference; such a
            // match adds nothing to a coupon's count.
            right += row[m] && coupon[m].covers(*row[m]) ? 1 : 0;
        }
        best = std::max(best, right);
    }
    return best;
}

std::string scoreText(const DrawMatch& match)
{
    // Asked before hasStarted, which is false for a postponed match too and would turn it into a
    // dash.
    if (match.sportEventStatus == "Postponed") {
        return "Uppskjuten";
    }
    if (!hasStarted(match)) {
        return std::string(kDash);
    }
    std::string text =
        std::to_string(match.score->home) + std::string(kDash) + std::to_string(match.score->away);
    // Only the two states a player waits for; the operator's words for a match under way
    // change from minute to minute.
    if (match.status == "Halvtid" || match.status == "Slut") {
        text += "  " + match.status;
    }
    return text;
}

std::string followingLine(const LiveCounts& counts, const std::optional<long long>& atUtc)
{
    std::string line = "Följer omgången: " + std::to_string(counts.started) + " av " +
                       std::to_string(kMatchCount) + " matcher har börjat, " +
                       std::to_string(counts.ended) + " är slut.";
    if (atUtc) {
        line += " Senast " + clockText(*atUtc) + ".";
    }
    return line;
}

std::string followFailedLine(const std::string& reason, long long retryAtUtc)
{
    return "Följer omgången: senaste svaret kunde inte läsas: " + reason + ". Nytt försök " +
           clockText(retryAtUtc) + ".";
}

std::string settledLine()
{
    return "Omgången är avgjord.";
}

std::string bestCouponLine(int right, int started)
{
    if (started == kMatchCount) {
        return "Bästa kupongen: " + std::to_string(right) + " rätt av " +
               std::to_string(kMatchCount) + ".";
    }
    // One started match takes the singular, "rätt av den som har börjat".
    return "Bästa kupongen: " + std::to_string(right) + " rätt av " +
           (started == 1 ? std::string("den som") : "de " + std::to_string(started) + " som") +
           " har börjat.";
}

int changedTeams(const Draw& held, const Draw& answer)
{
    for (std::size_t m = 0; m < held.matches.size(); ++m) {
        // Matches are compared place by place, so the same two teams moved to another place, or
        // with home and away swapped, count as a change.
        if (held.matches[m].home != answer.matches[m].home ||
            held.matches[m].away != answer.matches[m].away) {
            // Numbered from 1, which leaves 0 free to mean no change.
            return static_cast<int>(m) + 1;
        }
    }
    return 0;
}

std::string changedTeamsReason(int match)
{
    // No capital and no full stop, since followFailedLine sets its reason between a colon and a
    // full stop.
    return "match " + std::to_string(match) + " har andra lag än förut";
}

} // namespace trivane

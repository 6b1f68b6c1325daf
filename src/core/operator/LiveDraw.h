// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/model/Coupon.h"
#include "core/operator/Draw.h"

#include <array>
#include <optional>
#include <string>

namespace trivane {

// A draw during play and after, as the operator's answers show it.

// Under way or over: the match has a "Current" score and is not postponed. A match the
// operator calls started but gives no score counts as not started.
bool hasStarted(const DrawMatch& match);
// Started, and the operator says it is over.
bool hasEnded(const DrawMatch& match);
// The sign the score gives as it stands (home more goals 1, equal X, away more 2); nullopt
// for a match not started.
std::optional<Sign> liveSign(const DrawMatch& match);
// Every match's sign as it stands.
using LiveRow = std::array<std::optional<Sign>, kMatchCount>;
LiveRow liveRow(const Draw& draw);

struct LiveCounts {
    int started = 0;
    int ended = 0;
    bool operator==(const LiveCounts&) const = default;
};
LiveCounts liveCounts(const Draw& draw);

// Closed for play by the operator's word: neither "Open" nor settled ("Finalized").
bool isClosedByState(const Draw& draw);
// The operator has settled the draw.
bool isSettled(const Draw& draw);

// The most matches any coupon has right among those started; nullopt while none has.
std::optional<int> bestCouponRight(const CouponMatrix& coupons, const Draw& draw);

// The "Ställning" cell: "1–0  Halvtid", "1–3  Slut", "1–0" while the operator says something
// else, "–" before kick-off, "Uppskjuten" for a postponed match.
std::string scoreText(const DrawMatch& match);

// "Följer omgången: 6 av 13 matcher har börjat, 4 är slut. Senast 18:17.", without the last
// sentence before the first answer. `atUtc` is in seconds since 1970-01-01 00:00 UTC; the time
// is said in Swedish time, as the operator's matches are, whatever the draw's own offset.
std::string followingLine(const LiveCounts& counts, const std::optional<long long>& atUtc);
// "Följer omgången: senaste svaret kunde inte läsas: <reason>. Nytt försök 18:18.", the time
// in Swedish time.
std::string followFailedLine(const std::string& reason, long long retryAtUtc);
// "Omgången är avgjord."
std::string settledLine();
// "Bästa kupongen: 5 rätt av de 6 som har börjat.", "Bästa kupongen: 12 rätt av 13." once
// every match has started.
std::string bestCouponLine(int right, int started);

// The first match (1..13) whose teams differ between the draw held and a new answer for it;
// 0 when every match has its teams.
int changedTeams(const Draw& held, const Draw& answer);
// "match 3 har andra lag än förut"
std::string changedTeamsReason(int match);

} // namespace trivane

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/forecast/ExpectedPayout.h"
#include "core/forecast/ForecastInputs.h"
#include "core/model/Counts.h"
#include "core/model/SignCode.h"

#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <string>

namespace trivane {

// One of the fifteen prices U 9-0-80 can be played at: 80 rows, doubled by each half hedge
// and tripled by each full hedge of the four secure matches.
struct Stake {
    int halfHedges = 0;
    int fullHedges = 0;
    long long rows() const;
    bool operator==(const Stake&) const = default;
};

// The fifteen stakes, cheapest first ("80 kr – inga garderingar" … "6 480 kr – 4
// helgarderingar").
const std::array<Stake, 15>& stakes();
// "480 kr – 1 halvgardering och 1 helgardering", as the stake list shows it.
std::string stakeText(const Stake& stake);
// The stake of a system's signs; nullopt when they are not four secure matches and nine
// U-matches.
std::optional<Stake> stakeOf(const SignCodeRow& codes);

// What the search maximises: the expected payout of all four classes, or of 10 to 12 right
// alone (the wins that come often; the 13-right class is still worked out and shown).
enum class SearchGoal { AllClasses, TenToTwelve };
// The part of a forecast the goal maximises, in kronor.
double goalWorth(const PayoutForecast& forecast, SearchGoal goal);

struct SearchRequest {
    ForecastInputs inputs;
    Stake stake;
    SearchGoal goal = SearchGoal::AllClasses;
    SignCodeRow current{};                // the signs on screen, one of the search's starts
    std::array<bool, kMatchCount> kept{}; // a kept match keeps exactly its code in `current`
    bool operator==(const SearchRequest&) const = default;
};

// Whether a system at the stake can keep the kept matches' codes: no more than four secure
// and nine U-matches kept, and the kept secure matches' hedges within the stake's.
bool stakePossible(const SearchRequest& request);

// The favourites' system at the stake: secure the four matches whose most likely sign is
// least likely (ties by match number); of them the least certain take the stake's full
// hedges, the next its half hedges on their two most likely signs, the rest a single on the
// most likely sign; every U-sign the most likely sign. Chances from the odds, or the own
// percentages where given, ended matches certain.
SignCodeRow favouritesSystem(const ForecastInputs& inputs, const Stake& stake);

struct SearchProgress {
    double fraction = 0;                     // 0 to 1, how far the search has come
    std::optional<PayoutForecast> bestSoFar; // the best system found yet, exactly
};

struct SearchResult {
    SignCodeRow codes{};
    PayoutForecast forecast; // exactly expectedPayout(codes, inputs)
    long long evaluated = 0; // systems whose expected payout was worked out exactly, each once
    bool operator==(const SearchResult&) const = default;
};

// Searches every way to play U 9-0-80 at the request's stake for the system whose expected
// payout (by the goal) is the greatest, keeping the kept matches. It starts from the signs on
// screen (when they are a system at that stake and agree with the kept matches) and from the
// favourites' system (its free places filled around the kept matches), climbs from each by
// the best single change while one improves, and gives the better end: a system no single
// change improves, where a change is another U-sign for one U-match, another set of the same
// size for one secure match, a secure match and a U-match swapping roles, or two secure
// matches trading their sizes. Every system is valued exactly; the same request gives the
// same result on any number of threads (`threads` in all, the calling thread among them).
// `progress` is called on the searching threads, one call at a time, after every few systems
// valued (a few hundredths of a second of work); `stop` set ends the search after the systems
// being valued, with nullopt. nullopt too when the stake is impossible or the expected payout
// cannot be worked out.
std::optional<SearchResult>
searchBestSystem(const SearchRequest& request, int threads, const std::atomic<bool>& stop,
                 const std::function<void(const SearchProgress&)>& progress = {});

} // namespace trivane

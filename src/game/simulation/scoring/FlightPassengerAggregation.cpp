// The passenger summaries of a flight's performance record: thoughts, spendings and needs.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/core/Area.h"
#include "game/data/core/PaxThoughtState.h"
#include "game/data/core/PaxThoughtTarget.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PAXSatisfaction.h"
#include "game/simulation/scoring/ContractScoreComputer.h"
#include "game/simulation/scoring/FlightPenaltyComputer.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"

namespace airport {
namespace {

// AggregatePaxNeeds looks for this id among the airline's expectations and files the hygiene
// scores under it. Rolls for a service with the same id land in the same entry.
constexpr const char* kHygienePaxService = "hygiene_pax_service";

// Entries kept in the order their keys are first met.
template <class K, class V>
V& Entry(std::vector<std::pair<K, V>>& entries, const K& key) {
    // The returned reference is good only until the next entry is added to the same list, since
    // growth can move the elements.
    for (auto& entry : entries)
        if (entry.first == key) return entry.second;
    entries.emplace_back(key, V{});
    return entries.back().second;
}

// The place of the key's entry, added at the end when there is none (entries are only added, so
// a place holds).
template <class K, class V>
size_t EntryPlace(std::vector<std::pair<K, V>>& entries, const K& key) {
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].first == key) return i;
    entries.emplace_back(key, V{});
    return entries.size() - 1;
}

// A mean of floats as the passengers' figures are averaged: summed and divided in double
// precision, given in single; 0 for none.
float Mean(const std::vector<float>& values) {
    if (values.empty()) return 0.0f;
    double sum = 0.0;
    for (float value : values) sum += value;
    return static_cast<float>(sum / static_cast<double>(values.size()));
}

using BandCounts = std::vector<std::pair<int32_t, int32_t>>;
using AreaCounts = std::vector<std::pair<Area, BandCounts>>;
using TargetCounts = std::vector<std::pair<PaxThoughtTarget, AreaCounts>>;

void Count(TargetCounts& counts, PaxThoughtTarget target, Area area, int32_t band) {
    // Creates the target, area and band entries as needed; a new count starts at 0 because V{}
    // zeroes it.
    int32_t& count = Entry(Entry(Entry(counts, target), area), band);
    // Stops at the maximum, as overflow of a signed integer is undefined.
    if (count < INT32_MAX) ++count;
}

}  // namespace

FlightPenaltyComputer::ThoughtBands FlightPenaltyComputer::GetThoughtBands(const PaxSatisfactionConfig* config) {
    ThoughtBands bands;
    // Without a configuration there are no bands, and GetThoughtBand then gives 0 for any value.
    if (!config) return bands;
    for (const PaxSatisfactionStateThoughtConfig& state : config->StateThoughtTypeList()) {
        // Only the first EmotionResult state supplies the bands; the break below ends the search
        // there.
        if (state.Type() != PaxThoughtState::EmotionResult) continue;
        const auto& icons = state.IconPerValues();
        // The icon's position in its list is the band number. When two icons share a MaxValue they
        // share one entry, and the later position overwrites the earlier.
        for (size_t i = 0; i < icons.size(); ++i) Entry(bands, icons[i].MaxValue) = static_cast<int32_t>(i);
        break;
    }
    return bands;
}

int32_t FlightPenaltyComputer::GetThoughtBand(const ThoughtBands& bands, float value) {
    // The first maximum that reaches the value wins, so the list order matters. With maxima 0.25,
    // 0.5 and 1.0 at positions 0, 1 and 2, a value of 0.4 gives 1, and so does 0.5 itself.
    for (const auto& [maxValue, position] : bands)
        if (maxValue >= value) return position;
    // Reached when the value is above all maxima, when it is not a number, or when there are no
    // bands.
    return 0;
}

// Counts thoughts by target, area and band from two sources, the terminal events of a passenger's
// history and the mean score per service rolled for, then writes one row per combination met.
void FlightPenaltyComputer::AggregatePaxThoughts(PAXFlight& flight, FlightPerformanceRow& flightSave) {
    const GamePaxSatisfaction* holder = GamePaxSatisfaction::Instance();
    const ThoughtBands bands = GetThoughtBands(holder ? holder->Config() : nullptr);
    TargetCounts counts;
    for (EnginePassenger* passenger : flight.BoardingPassengers()) {
        // Unlike the spendings and needs below, thoughts count only passengers who count as
        // boarded.
        if (!passenger || !passenger->CountAsBoarded()) continue;
        PAXSatisfaction* satisfaction = passenger->Satisfaction();
        if (!satisfaction) continue;
        for (const PAXSatisfaction::EventPtr& event : satisfaction->EventsHistory()) {
            // Other kinds of event give a null cast. Those without an area are skipped as well,
            // since a row is filed by area.
            const auto* terminal = dynamic_cast<const PAXSatisfactionEventTerminal*>(event.get());
            if (!terminal || !terminal->Area) continue;
            std::optional<PaxThoughtTarget> target;
            // The exception is caught per event, so one faulty event costs only its own count and
            // not the flight's whole summary.
            try {
                if (terminal->GetThoughtState() != PaxThoughtState::EmotionResult) continue;
                target = terminal->GetThoughtTarget();
            } catch (const std::exception& error) {
                // An event of a kind its class cannot hold: counted nowhere.
                ContractScoreArithmetic::ReportIssue("Flight " + flight.FlightId() + ": a satisfaction event has no thought (" +
                                                     error.what() + ")");
                continue;
            }
            if (!target) continue;
            Count(counts, *target, *terminal->Area, GetThoughtBand(bands, terminal->Value));
        }
        // Each service its rolls aim at, in the order first met, with the mean of those rolls'
        // scores (a passenger holds a few rolls: no list is made for them).
        const PAXSatisfaction::RollList& rolls = satisfaction->ServiceRolls();
        for (size_t i = 0; i < rolls.size(); ++i) {
            const PaxServiceConfig* service = rolls[i] ? rolls[i]->TargetPaxService : nullptr;
            if (!service) continue;
            const auto sameService = [service](const PAXSatisfaction::RollPtr& roll) { return roll && roll->TargetPaxService == service; };
            // A service already seen at a lower index had all its rolls averaged there. For rolls
            // aimed at hygiene, food, hygiene, the third is skipped because the first pass
            // included it.
            if (std::any_of(rolls.begin(), rolls.begin() + static_cast<std::ptrdiff_t>(i), sameService)) continue;
            double sum = 0.0;
            size_t count = 0;
            // Starting at i misses nothing, since no earlier roll aims at this service. Roll i
            // itself matches, so the count is at least 1 and the division below is defined.
            for (size_t j = i; j < rolls.size(); ++j)
                if (sameService(rolls[j])) {
                    sum += rolls[j]->Score();
                    ++count;
                }
            const auto mean = static_cast<float>(sum / static_cast<double>(count));
            // A passenger adds one count per service, however many rolls aimed at it, and it is
            // filed under the gate area.
            Count(counts, service->ThoughtTargetType(), Area::Gate, GetThoughtBand(bands, mean));
        }
    }
    std::vector<FlightPerformancePaxThoughtRow> rows;
    // Rows follow the order in which targets, areas and bands were first met; a combination that
    // never occurred has no row.
    for (const auto& [target, areas] : counts)
        for (const auto& [area, bandCounts] : areas)
            for (const auto& [band, count] : bandCounts)
                rows.emplace_back(flight.FlightId(), Tinkerholt::Extensions::EnumNames<PaxThoughtTarget>::Name(target),
                                  Tinkerholt::Extensions::EnumNames<Area>::Name(area), band, count);
    flightSave.SetPaxThoughts(std::move(rows));
}

// Sums the spendings of the flight's passengers per service tag, in the order tags are first met,
// whether or not a passenger counts as boarded.
void FlightPenaltyComputer::AggregatePaxSpendings(PAXFlight& flight, FlightPerformanceRow& flightSave) {
    std::vector<std::pair<std::string, int64_t>> totals;
    for (EnginePassenger* passenger : flight.BoardingPassengers()) {
        const auto* spendings = passenger ? passenger->SpendingsByServiceTagIfAny() : nullptr;
        if (!spendings) continue;
        for (const auto& [tag, amount] : *spendings) {
            int64_t& total = Entry(totals, tag);
            // On overflow the builtin stores a wrapped sum, so the total is replaced by the limit
            // on the side of the amount's sign.
            if (__builtin_add_overflow(total, static_cast<int64_t>(amount), &total))
                total = amount < 0 ? INT64_MIN : INT64_MAX;
        }
    }
    std::vector<FlightPerformancePaxSpendingRow> rows;
    for (const auto& [tag, total] : totals) rows.emplace_back(flight.FlightId(), tag, total);
    flightSave.SetPaxSpendings(std::move(rows));
}

// Averages the roll scores per service id over the flight's passengers. When the airline expects
// the hygiene service, the terminal's overall hygiene is added as one more score per passenger.
void FlightPenaltyComputer::AggregatePaxNeeds(PAXFlight& flight, FlightPerformanceRow& flightSave) {
    bool expectsHygiene = false;
    if (const Airline* airline = flight.GetAirline())
        if (const AirlinePaxSatisfaction* expectations = airline->PaxSatisfaction())
            for (const auto& expectation : expectations->Expectations())
                if (expectation.PaxService() && expectation.PaxService()->Id() == kHygienePaxService) expectsHygiene = true;
    const GamePaxSatisfaction* holder = GamePaxSatisfaction::Instance();
    // A terminal without a hygiene holder knows no dirtiness: perfectly clean.
    const float hygiene = holder ? holder->GetOverallHygiene() : 1.0f;

    std::vector<std::pair<std::string, std::vector<float>>> scores;
    // Each service's entry is found once by its id, then by the service itself: a flight's
    // passengers name the same few services hundreds of times.
    std::vector<std::pair<const PaxServiceConfig*, size_t>> places;
    // The returned reference points into scores and must be used before another service is added,
    // which may move the lists.
    const auto scoresOf = [&scores, &places](const PaxServiceConfig& service) -> std::vector<float>& {
        for (const auto& [known, place] : places)
            if (known == &service) return scores[place].second;
        // Two service objects with the same id get a place each in the short list but share one
        // entry in scores.
        const size_t place = EntryPlace(scores, service.Id());
        places.emplace_back(&service, place);
        return scores[place].second;
    };
    const std::string hygieneId(kHygienePaxService);
    std::optional<size_t> hygienePlace;
    for (EnginePassenger* passenger : flight.BoardingPassengers()) {
        if (!passenger) continue;
        if (PAXSatisfaction* satisfaction = passenger->Satisfaction())
            for (const PAXSatisfaction::RollPtr& roll : satisfaction->ServiceRolls())
                if (roll && roll->TargetPaxService) scoresOf(*roll->TargetPaxService).push_back(roll->Score());
        if (expectsHygiene) {
            // The entry is made only when the first passenger is reached, after that passenger's
            // rolls, so a flight without passengers gets no hygiene row.
            if (!hygienePlace) hygienePlace = EntryPlace(scores, hygieneId);
            // The same value is added for each passenger, so the mean stays at the overall hygiene
            // unless rolls share the entry: four passengers at 0.8 and one roll of 0.3 give 3.5 /
            // 5 = 0.7.
            scores[*hygienePlace].second.push_back(hygiene);
        }
    }
    std::vector<FlightPerformancePaxNeedsRow> rows;
    // An entry is created only to receive a score at once, so no row here comes from Mean's result
    // for an empty list.
    for (const auto& [service, values] : scores) rows.emplace_back(flight.FlightId(), service, Mean(values));
    flightSave.SetPaxNeeds(std::move(rows));
}

}  // namespace airport

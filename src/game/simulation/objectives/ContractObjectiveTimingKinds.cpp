// The timing, rate, flight-completion and wear kinds: what each measures of a flight, shows and
// follows on the bus.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/AircraftModel.h"
#include "game/data/config/ContractObjectiveKinds.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/FlightCompletionStatus.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/airside/EngineTaxiway.h"
#include "game/simulation/core/IEngineEquipment.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/objectives/ContractObjectiveKinds.h"
#include "game/simulation/objectives/ContractObjectiveSupport.h"
#include "game/simulation/passengers/EnginePassenger.h"

namespace airport {

using namespace contract_objective_support;

namespace {

// Shown in place of a minute count when a delay is exactly zero.
constexpr const char* kOnTimeKey = "Menus/TrackRecord/Timeliness/OnTime";

// Keeps the fraction, so 90 seconds become 1.5; rounding is left to the text functions.
float Minutes(int64_t seconds) { return static_cast<float>(seconds) / 60.0f; }

template <class F>
float Average(const std::vector<FlightPerformanceRow>& flights, F value) {
    // Without this return an empty list would divide 0 by 0 and put NaN into the texts.
    if (flights.empty()) return 0.0f;
    float total = 0.0f;
    for (const FlightPerformanceRow& flight : flights) total += value(flight);
    return total / static_cast<float>(flights.size());
}

// A flight without a model counts as having no seats, which the rate kinds turn into a completion
// of 0 before they divide.
int32_t Capacity(const PAXFlight& flight) {
    const AircraftModel* model = flight.AircraftModel();
    return model ? model->Pax() : 0;
}

// ---- Delays: landing and take-off ----
template <class D, class R>
class DelayKind : public KindOf<D, R> {
protected:
    // In seconds, as the callers divide by 60 to get minutes.
    virtual int64_t StoredDelay(const FlightPerformanceRow& flight) const = 0;

    // Raw is declared in a base that depends on the template parameters, so it is found only
    // through this->. Raw already answers in minutes, the unit of the goal.
    float Completion(const D& data, const PAXFlight& flight) const override { return GoalOver(data.Variable(), this->Raw(data, flight)); }
    float Stored(const D& data, const FlightPerformanceRow& flight) const override {
        const int64_t delay = StoredDelay(flight);
        // With a goal of 15, a stored delay of 1800 seconds is 30 minutes and gives 15 / 30 = 0.5.
        // A negative delay reaches GoalOver and gives 1.
        return delay == 0 ? 1.0f : GoalOver(data.Variable(), Minutes(delay));
    }
    std::string FlightText(const D& data, const FlightPerformanceRow& flight, const Colour& colour) const override {
        return Text(colour(Stored(data, flight)), static_cast<float>(StoredDelay(flight)));
    }
    std::string ContractText(const D& data, const PlayerContractRow& contractRow, const Colour& colour) const override {
        const std::vector<FlightPerformanceRow> flights = StoredFlights(contractRow.ContractId());
        // The average stays in seconds because Text converts it. With no stored flights it is 0,
        // which Text shows as on time.
        const float average = Average(flights, [this](const FlightPerformanceRow& f) { return static_cast<float>(StoredDelay(f)); });
        return Text(colour(ContractCompletion(contractRow, data)), average);
    }

private:
    static std::string Text(const std::string& colourTag, float delaySeconds) {
        // The comparison is exact and made before rounding: 20 seconds still takes the minutes
        // form below. Halves go to the even number there, so 150 seconds, or 2.5 minutes, read as
        // 2.
        if (delaySeconds == 0.0f) return colourTag + Translate(kOnTimeKey) + "</color>";
        return colourTag + Rounded(delaySeconds / 60.0f) + " min</color>";
    }
};

// Compares the starts of the landing, real minus planned, so a late flight is positive and an
// early one negative. The take-off kind compares the ends of the take-off instead.
class LandingDelayKind : public DelayKind<LandingDelayObjectiveData, LandingDelayObjective> {
    int64_t StoredDelay(const FlightPerformanceRow& flight) const override { return flight.ArrivalDelay(); }
    float Raw(const LandingDelayObjectiveData&, const PAXFlight& flight) const override {
        return Minutes(flight.RealLandingStartTime() - flight.TheoreticalLandingStartTime());
    }
};

class TakeOffDelayKind : public DelayKind<TakeOffDelayObjectiveData, TakeOffDelayObjective> {
    int64_t StoredDelay(const FlightPerformanceRow& flight) const override { return flight.DepartureDelay(); }
    float Raw(const TakeOffDelayObjectiveData&, const PAXFlight& flight) const override {
        return Minutes(flight.RealTakeOffEndTime() - flight.TheoreticalTakeOffEndTime());
    }
};

// Measures from the start of disembarkation to the start of the inspection. Unlike the delay
// kinds, it doesn't recompute the completion of a stored flight from its duration but looks up the
// one saved with it.
class DisembarkationDurationKind : public KindOf<DisembarkationDurationObjectiveData, DisembarkationDurationObjective> {
    using D = DisembarkationDurationObjectiveData;
    float Raw(const D&, const PAXFlight& flight) const override {
        return Minutes(flight.RealInspectionStartTime() - flight.RealDisembarkationStartTime());
    }
    float Completion(const D& data, const PAXFlight& flight) const override { return GoalOver(data.Variable(), Raw(data, flight)); }
    // The completion stored with the flight for this objective.
    float Stored(const D& data, const FlightPerformanceRow& flight) const override {
        // Entries are matched by the definition's id and the first match is used, capped at 1. A
        // flight saved without an entry for this objective counts as 0.
        for (const auto& entry : flight.ObjectiveCompletions)
            if (entry.ObjectiveId() == data.Id()) return AtMostOne(entry.Completion());
        return 0.0f;
    }
    // Neither text closes its colour tag.
    std::string FlightText(const D& data, const FlightPerformanceRow& flight, const Colour& colour) const override {
        return colour(Stored(data, flight)) + " " + Rounded(flight.DisembarkationDuration() / 60.0f) + " min";
    }
    std::string ContractText(const D& data, const PlayerContractRow& contractRow, const Colour& colour) const override {
        // The duration is divided by 60 per flight, so the average is already in minutes. The
        // colour comes from the contract's own completion, not from this average.
        const float average =
            Average(StoredFlights(contractRow.ContractId()), [](const FlightPerformanceRow& f) { return f.DisembarkationDuration() / 60.0f; });
        return colour(ContractCompletion(contractRow, data)) + Rounded(average) + " min";
    }
};

// ---- Rates: boarding and check-in ----
template <class D, class R>
class RateKind : public KindOf<D, R> {
protected:
    // The count of passengers served on a stored flight, divided by its debarked passengers. A
    // live flight is measured against the seats of its aircraft model instead.
    virtual int32_t StoredCount(const FlightPerformanceRow& flight) const = 0;

    // A flight of no seats measures nothing.
    float Completion(const D& data, const PAXFlight& flight) const override {
        // Raw gives a head count, so it's made a share of the seats first: 120 passengers on 160
        // seats pass 0.75 to the definition, which turns the share into a completion.
        const int32_t capacity = Capacity(flight);
        if (capacity <= 0) return 0.0f;
        return data.GetCompletion(this->Raw(data, flight) / static_cast<float>(capacity));
    }
    float Stored(const D& data, const FlightPerformanceRow& flight) const override {
        // Guards the division below; a flight that debarked nobody has no share to measure.
        if (flight.DebarkedPAX() == 0) return 0.0f;
        return data.GetCompletion(static_cast<float>(StoredCount(flight)) / static_cast<float>(flight.DebarkedPAX()));
    }
    // The flight's colour is that of its completion's whole part.
    std::string FlightText(const D& data, const FlightPerformanceRow& flight, const Colour& colour) const override {
        // A completion of 0.75 is coloured as 0 but still printed from 0.75; a completion of 1 is
        // coloured as 1.
        const float completion = Stored(data, flight);
        return colour(std::floor(completion)) + Percent(completion) + "</color>";
    }
    std::string ContractText(const D& data, const PlayerContractRow& contractRow, const Colour& colour) const override {
        const float completion = ContractCompletion(contractRow, data);
        return colour(completion) + Percent(completion) + "</color>";
    }
};

class BoardingRateKind : public RateKind<BoardingRateObjectiveData, BoardingRateObjective> {
    int32_t StoredCount(const FlightPerformanceRow& flight) const override { return flight.BoardingDeskedPAX(); }
    // Returns passengers, not a share. Whoever asks for the raw value of a rate kind gets this
    // count, since the division by seats happens in Completion.
    float Raw(const BoardingRateObjectiveData&, const PAXFlight& flight) const override {
        return static_cast<float>(flight.BoardedPassengersCount().Value());
    }
};

class CheckInRateKind : public RateKind<CheckInRateObjectiveData, CheckInRateObjective> {
    int32_t StoredCount(const FlightPerformanceRow& flight) const override { return flight.CheckInDeskedPAX(); }
    float Raw(const CheckInRateObjectiveData&, const PAXFlight& flight) const override {
        // Walks the boarding passengers on each call and counts those whose check-in is done;
        // empty entries are skipped.
        int32_t done = 0;
        for (const EnginePassenger* pax : flight.BoardingPassengers())
            if (pax && pax->CheckInProcessStatus() == EquipmentProcessStatus::Done) ++done;
        return static_cast<float>(done);
    }
};

// ---- Flight completion ----
class FlightCompletionKind : public KindOf<FlightCompletionObjectiveData, FlightCompletionObjective> {
    using D = FlightCompletionObjectiveData;
    // A real take-off end time above 0 is the sign that the flight has flown.
    float Raw(const D&, const PAXFlight& flight) const override { return flight.RealTakeOffEndTime() > 0 ? 1.0f : 0.0f; }
    // Not capped here: the stored value is clamped. A goal of 0 is met.
    float Completion(const D& data, const PAXFlight& flight) const override {
        // The test for 0 also prevents a division by zero. With a goal of 0.8, a flown flight
        // gives 1 / 0.8 = 1.25.
        return data.Variable() == 0.0f ? 1.0f : Raw(data, flight) / data.Variable();
    }
    float Stored(const D&, const FlightPerformanceRow& flight) const override {
        // The conditional applies to the whole "or": either a cancelled flight or an incomplete
        // one gives 0, any other gives 1.
        return flight.IsCancelled() || flight.CompletionStatus() == FlightCompletionStatus::Incomplete ? 0.0f : 1.0f;
    }
    // Kept as designed: a flown flight (1) reads "No", any other "Yes".
    std::string FlightText(const D& data, const FlightPerformanceRow& flight, const Colour& colour) const override {
        // Stored returns exactly 0 or 1 here, so the cast loses nothing and the comparison with 1
        // is reliable.
        const int32_t completion = static_cast<int32_t>(Stored(data, flight));
        return colour(static_cast<float>(completion)) + " " + Translate(completion == 1 ? D::NoKey : D::YesKey) + "</color>";
    }
    std::string ContractText(const D& data, const PlayerContractRow& contractRow, const Colour& colour) const override {
        const float completion = ContractCompletion(contractRow, data);
        return colour(completion) + Percent(completion) + "</color>";
    }
};

// ---- Wear ----
float RowWear(const FlightPerformanceRow& flight) { return (flight.RunwayWear() + flight.RampWear() + flight.TaxiwayWear()) / 3.0f; }

// Equipment that can't wear out reads as 0 but is still counted in the mean taken by Raw, where it
// lowers the result.
float WearOf(const IEngineEquipment& equipment) { return equipment.CanWearOut() ? equipment.WearPercentage().Value() : 0.0f; }

// Wear is handled as a fraction from which condition is derived as the remainder. Live flights
// read the equipment as it stands now, while stored flights use the wear saved in their row; both
// go through ConditionCompletion.
class WearKind : public KindOf<WearObjectiveData, WearObjective> {
    using D = WearObjectiveData;
    // The goal is a condition on a scale of 100, so the wear fraction is scaled up before the
    // comparison. Wear of 0.36 leaves a condition of 64, and against a goal of 80 that gives 0.8.
    // A goal of 0 is met at once and must not reach the division.
    static float ConditionCompletion(const D& data, float wear) {
        if (data.Variable() == 0.0f) return 1.0f;
        return AtMostOne((100.0f - wear * 100.0f) / data.Variable());
    }
    // The mean wear of the first runway, the first taxiway and the flight's ramp; a missing one
    // (a ramp sold since) is left out and reported, none measures 0.
    float Raw(const D&, const PAXFlight& flight) const override {
        float total = 0.0f;
        int32_t counted = 0;
        std::string missing;
        // Adds one piece of equipment to the mean or its name to the list of missing ones. With
        // runway wear 0.2, taxiway wear 0.4 and no ramp, the result is 0.6 / 2 = 0.3, as the
        // divisor is the number found rather than three.
        const auto add = [&](const IEngineEquipment* equipment, const char* name) {
            if (equipment) {
                total += WearOf(*equipment);
                ++counted;
            } else {
                missing += missing.empty() ? name : std::string(", ") + name;
            }
        };
        const std::vector<EngineRunway*> runways = SimulationEngine::EngineRunways();
        add(runways.empty() ? nullptr : runways.front(), "runway");
        const std::vector<EngineTaxiway*> taxiways = SimulationEngine::EngineTaxiways();
        add(taxiways.empty() ? nullptr : taxiways.front(), "taxiway");
        // Stays null if no ramp carries the flight's UID, and add then lists the ramp as missing.
        // The loop runs to the end, so the last match would be taken.
        const EngineRamp* ramp = nullptr;
        for (const EngineRamp* candidate : SimulationEngine::EngineRamps())
            if (candidate && candidate->UID() == flight.RampUID()) ramp = candidate;
        add(ramp, "ramp");
        // Reported once, after the three lookups, so a single message names everything missing.
        // The measurement still goes on with what was found.
        if (!missing.empty())
            DebugUtils::ReportIssue(CustomException(
                DebugUtils::CreateDebugMessage("[Objectives] Wear of flight " + flight.FlightId() + ": no " + missing + " to read"), nullptr, ""));
        return counted == 0 ? 0.0f : total / static_cast<float>(counted);
    }
    float Completion(const D& data, const PAXFlight& flight) const override { return ConditionCompletion(data, Raw(data, flight)); }
    float Stored(const D& data, const FlightPerformanceRow& flight) const override { return ConditionCompletion(data, RowWear(flight)); }
    std::string FlightText(const D&, const FlightPerformanceRow& flight, const Colour& colour) const override {
        // The flight's text shows and colours the condition itself, not its ratio to the goal:
        // mean wear of 0.25 is shown as 0.75.
        const float condition = 1.0f - RowWear(flight);
        return colour(condition) + Percent(condition) + "</color>";
    }
    std::string ContractText(const D& data, const PlayerContractRow& contractRow, const Colour& colour) const override {
        const std::vector<FlightPerformanceRow> flights = StoredFlights(contractRow.ContractId());
        // Average gives 0 for an empty list, which would read as a perfect condition of 1; a
        // contract without stored flights shows 0 instead.
        const float condition = flights.empty() ? 0.0f : 1.0f - Average(flights, RowWear);
        return colour(ContractCompletion(contractRow, data)) + Percent(condition) + "</color>";
    }
};

}  // namespace

// ---- Run-time objectives ----

void DurationObjective::Append(float value) {
    // The value goes in before the mean is taken, so progress includes the flight just reported.
    // Progress is recomputed from the whole list each time and can fall as well as rise.
    _values.push_back(value);
    const float mean = MeanMinutes();
    SetProgress(GoalOver(Data() ? Data()->Variable() : 0.0f, mean));
}

// Takes the kept values as seconds: 600 and 1800 average to 1200, or 20 minutes, which against a
// goal of 10 sets progress to 0.5 in Append. An objective that keeps another unit has to correct
// for the last division.
float DurationObjective::MeanMinutes() const {
    if (_values.empty()) return 0.0f;
    float total = 0.0f;
    for (float value : _values) total += value;
    return total / static_cast<float>(_values.size()) / 60.0f;
}

void DurationObjective::FetchRelatedData() {
    // Clearing first keeps a repeated call from counting the stored flights twice in the mean.
    // Progress isn't set here; the reloaded values affect it at the next Append.
    _values.clear();
    for (const FlightPerformanceRow& flight : StoredFlights(ContractId())) _values.push_back(StoredValue(flight));
}

void LandingDelayObjective::RegisterListeners() {
    // The event carries a contract id, and reports for other contracts are ignored. The lambda
    // holds this, so the listener must not outlive the objective.
    Listen<std::string, int64_t>(BroadcastEvents::LandingDelayUpdated, [this](const std::string& contractId, const int64_t& delay) {
        // An early landing counts as 0, so it can't cancel out a late one: -300 and 600 seconds
        // average to 300, not 150. The explicit int64_t is needed because the literal 0 is an int
        // and the type couldn't be deduced.
        if (contractId == ContractId()) Append(static_cast<float>(std::max<int64_t>(delay, 0)));
    });
}
// Seconds, the same unit as the values appended from the event, since both go into one mean.
float LandingDelayObjective::StoredValue(const FlightPerformanceRow& flight) const { return static_cast<float>(flight.ArrivalDelay()); }

void TakeOffDelayObjective::RegisterListeners() {
    Listen<std::string, int64_t>(BroadcastEvents::TakeOffDelayUpdated, [this](const std::string& contractId, const int64_t& delay) {
        // Early take-offs are raised to 0 before they enter the mean, as for landings.
        if (contractId == ContractId()) Append(static_cast<float>(std::max<int64_t>(delay, 0)));
    });
}
float TakeOffDelayObjective::StoredValue(const FlightPerformanceRow& flight) const { return static_cast<float>(flight.DepartureDelay()); }

void DisembarkationDurationObjective::RegisterListeners() {
    // This event brings the flight itself, so membership is asked of ContainsFlight instead of
    // comparing ids. Seconds become minutes before they are kept, which MeanMinutes below relies
    // on.
    Listen<PAXFlight*, float>(BroadcastEvents::DisembarkationDurationUpdated, [this](PAXFlight* const& flight, const float& seconds) {
        if (flight && ContainsFlight(*flight)) Append(std::max(seconds / 60.0f, 0.0f));
    });
}
// The kept values are minutes already.
float DisembarkationDurationObjective::MeanMinutes() const { return DurationObjective::MeanMinutes() * 60.0f; }
// Converted to minutes like the values from the event; a value left in seconds would weigh sixty
// times too much in the mean.
float DisembarkationDurationObjective::StoredValue(const FlightPerformanceRow& flight) const { return flight.DisembarkationDuration() / 60.0f; }

// Each step adds its share of the total fixed at construction: with a total of 150, one passenger
// adds 1 / 150. A total of 0 or less leaves progress untouched and avoids the division.
void ShareObjective::IncrementProgress(float increment) {
    if (_total <= 0) return;
    SetProgress(Progress().Value() + increment / static_cast<float>(_total));
}

// The total is read from the contract once, here. Without a contract it is 0, and
// IncrementProgress then does nothing.
BoardingRateObjective::BoardingRateObjective(const ContractObjectiveData* objective, const ContractInfo* contract)
    : ShareObjective(objective, contract, contract ? contract->GetTotalPotentialPax() : 0) {}
void BoardingRateObjective::RegisterListeners() {
    Listen<EnginePassenger*>(BroadcastEvents::PAXBoarded, [this](EnginePassenger* const& pax) {
        // Each event adds one passenger, with no check here for one reported twice. The passenger
        // and its flight are tested for null before the flight is dereferenced.
        if (pax && pax->Flight() && ContainsFlight(*pax->Flight())) IncrementProgress(1.0f);
    });
}

// Uses the same total of potential passengers as boarding, so both rates are shares of the same
// number.
CheckInRateObjective::CheckInRateObjective(const ContractObjectiveData* objective, const ContractInfo* contract)
    : ShareObjective(objective, contract, contract ? contract->GetTotalPotentialPax() : 0) {}
void CheckInRateObjective::RegisterListeners() {
    Listen<EnginePassenger*>(BroadcastEvents::PAXCheckedIn, [this](EnginePassenger* const& pax) {
        if (pax && pax->Flight() && ContainsFlight(*pax->Flight())) IncrementProgress(1.0f);
    });
}

// Counts flights rather than passengers: in a contract of 8 flights, each take-off adds 0.125.
FlightCompletionObjective::FlightCompletionObjective(const ContractObjectiveData* objective, const ContractInfo* contract)
    : ShareObjective(objective, contract, contract ? contract->GetTotalFlightCount() : 0) {}
void FlightCompletionObjective::RegisterListeners() {
    Listen<IFlight*>(BroadcastEvents::FlightTookOff, [this](IFlight* const& flight) {
        // The flight is matched by its contract id, without ContainsFlight.
        if (flight && flight->GetContractId() == ContractId()) IncrementProgress(1.0f);
    });
}

void WearObjective::RegisterListeners() {
    Listen<std::string, float>(BroadcastEvents::ContractWearChanged, [this](const std::string& contractId, const float& wear) {
        // The reported wear replaces the progress instead of adding to it: wear of 0.3 sets 0.7,
        // whatever was there before.
        if (contractId == ContractId()) SetProgress(1.0f - wear);
    });
}

namespace contract_objective_support {
// The kinds are static because their addresses are registered and must stay valid after this
// function returns. They are built on the first call; a later call registers the same objects
// again.
void InstallTimingKinds() {
    static const LandingDelayKind landing;
    static const TakeOffDelayKind takeOff;
    static const DisembarkationDurationKind disembarkation;
    static const BoardingRateKind boarding;
    static const CheckInRateKind checkIn;
    static const FlightCompletionKind completion;
    static const WearKind wear;
    // Each definition type must be paired with the kind written for it. KindOf casts the
    // definition to its own class without a check, so a wrong pairing would compile and then read
    // the object as a different type.
    ContractObjectiveData::RegisterKind(typeid(LandingDelayObjectiveData), &landing);
    ContractObjectiveData::RegisterKind(typeid(TakeOffDelayObjectiveData), &takeOff);
    ContractObjectiveData::RegisterKind(typeid(DisembarkationDurationObjectiveData), &disembarkation);
    ContractObjectiveData::RegisterKind(typeid(BoardingRateObjectiveData), &boarding);
    ContractObjectiveData::RegisterKind(typeid(CheckInRateObjectiveData), &checkIn);
    ContractObjectiveData::RegisterKind(typeid(FlightCompletionObjectiveData), &completion);
    ContractObjectiveData::RegisterKind(typeid(WearObjectiveData), &wear);
}
}  // namespace contract_objective_support

}  // namespace airport

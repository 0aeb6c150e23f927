// The passenger kinds: counts of departing passengers meeting a condition, their satisfaction,
// crowding and time in an area, each measured when the flight ends and followed over the
// contract's stored flights.
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/ContractObjectiveKinds.h"
#include "game/data/config/EngineBuildableInfo.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/objectives/ContractObjectiveKinds.h"
#include "game/simulation/objectives/ContractObjectiveSupport.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PAXSatisfaction.h"

namespace airport {

using namespace contract_objective_support;

namespace {

// The tinted sprite tag of the passenger icon.
constexpr const char* kPaxSprite = "<sprite=11 tint=1>";

// Finds the flight's stored entry for this objective, or null when it has none. The pointer leads
// into the row, so it is valid only as long as the row is.
const FlightPerformanceObjectiveCompletionRow* EntryOf(const FlightPerformanceRow& flight, const ContractObjectiveData& data) {
    for (const auto& entry : flight.ObjectiveCompletions)
        if (entry.ObjectiveId() == data.Id()) return &entry;
    return nullptr;
}

// An unknown model has no seats, which CountCompletion then treats as nothing to measure when the
// goal is a share.
int32_t ModelCapacity(const AircraftModel* model) { return model ? model->Pax() : 0; }

// A stored row is scored against the seats of its contract's model, looked up by id; a contract
// that cannot be found gives 0.
int32_t ContractCapacity(const std::string& contractId) {
    const ContractInfo* contract = ContractManager::GetContract(contractId);
    return ModelCapacity(contract ? contract->GetAircraftModel() : nullptr);
}

template <class F>
float AverageOf(const std::vector<FlightPerformanceRow>& flights, F value) {
    // The mean over the flights of whatever the callable returns, and 0 for an empty list instead
    // of a division by zero.
    float total = 0.0f;
    for (const FlightPerformanceRow& flight : flights) total += value(flight);
    return flights.empty() ? 0.0f : total / static_cast<float>(flights.size());
}

// ---- Passenger counts ----
// count / (m × goal), m the seats when the goal is a share of them: a goal of 0 is met, a share of
// no seats measures nothing.
float CountCompletion(const ContractObjectiveData& data, float count, int32_t capacity) {
    // Tested before the seats, so a goal of 0 is met even on a flight with no capacity, and the
    // division below never sees a zero goal.
    if (data.Variable() == 0.0f) return 1.0f;
    const float m = data.VariableIsPercentageOfPax() ? static_cast<float>(capacity) : 1.0f;
    if (m <= 0.0f) return 0.0f;
    // Not capped at 1. With 150 seats and a goal of 0.5, 60 passengers give 60 / 75 = 0.8 and 90
    // give 1.2; with a plain goal of 40, 60 passengers give 1.5.
    return count / (m * data.Variable());
}

template <class D, class R>
class PaxCountKind : public KindOf<D, R> {
protected:
    // The one thing a counting kind has to supply: whether this passenger meets the objective's
    // condition. Counting, scoring and drawing are shared by the template.
    virtual bool IsObjectiveTrueForPassenger(const D& data, const EnginePassenger& pax) const = 0;

    // The number of boarding passengers who meet the condition, with null entries skipped. It
    // stays a count, not a share; CountCompletion turns it into one where the goal asks for it.
    float Raw(const D& data, const PAXFlight& flight) const override {
        int32_t count = 0;
        for (const EnginePassenger* pax : flight.BoardingPassengers())
            if (pax && IsObjectiveTrueForPassenger(data, *pax)) ++count;
        return static_cast<float>(count);
    }
    // Scores a live flight with the seats of the flight's own model, whereas Stored takes them
    // from the contract's model.
    float Completion(const D& data, const PAXFlight& flight) const override {
        const AircraftModel* model = flight.AircraftModel();
        return CountCompletion(data, Raw(data, flight), ModelCapacity(model));
    }
    // Recomputes the completion from the raw count kept in the row, so it follows the definition's
    // current goal. A row without an entry for this objective scores 0, even when the goal is 0.
    float Stored(const D& data, const FlightPerformanceRow& flight) const override {
        const FlightPerformanceObjectiveCompletionRow* entry = EntryOf(flight, data);
        if (!entry) return 0.0f;
        return CountCompletion(data, entry->RawCompletionValue(), ContractCapacity(flight.ContractId()));
    }
    // The completion only picks the colour; the number shown is the raw count, or 0 without an
    // entry.
    std::string FlightText(const D& data, const FlightPerformanceRow& flight, const Colour& colour) const override {
        const FlightPerformanceObjectiveCompletionRow* entry = EntryOf(flight, data);
        return colour(Stored(data, flight)) + Rounded(entry ? entry->RawCompletionValue() : 0.0f) + " </color> " + kPaxSprite;
    }
    // No closing tag, as the track record draws it.
    std::string ContractText(const D& data, const PlayerContractRow& contractRow, const Colour& colour) const override {
        const std::vector<FlightPerformanceRow> flights = StoredFlights(contractRow.ContractId());
        // Returns before any averaging, and without a colour, since there is no completion to
        // choose one from.
        if (flights.empty()) return std::string("0 ") + kPaxSprite;
        // Flights without an entry count as 0 in both averages, so they pull the colour and the
        // number down together.
        const float completion = AverageOf(flights, [&](const FlightPerformanceRow& f) { return Stored(data, f); });
        const float raw = AverageOf(flights, [&](const FlightPerformanceRow& f) {
            const FlightPerformanceObjectiveCompletionRow* entry = EntryOf(f, data);
            return entry ? entry->RawCompletionValue() : 0.0f;
        });
        return colour(completion) + Rounded(raw) + " " + kPaxSprite;
    }
};

// Counts the passengers whose share of the available satisfaction points reaches the target score:
// 30 points out of 40 is 0.75, which meets a target of 0.7.
class PaxCountOverSatisfactionKind : public PaxCountKind<PaxCountOverSatisfactionObjectiveData, PaxCountOverSatisfactionObjective> {
    // A passenger with no points available does not count.
    bool IsObjectiveTrueForPassenger(const PaxCountOverSatisfactionObjectiveData& data, const EnginePassenger& pax) const override {
        PAXSatisfaction* satisfaction = pax.Satisfaction();
        // Also keeps the division below from dividing by zero.
        if (!satisfaction || satisfaction->TotalPoints() <= 0) return false;
        return data.TargetScore() <= satisfaction->GetTotalSatisfaction(false) / static_cast<float>(satisfaction->TotalPoints());
    }
};

// Pairs the density definition with PaxCountPerAreaPerExpectationObjective, whose name differs. A
// passenger counts when the density satisfaction recorded for the area reaches the target.
class PaxCountPerAreaDensityKind : public PaxCountKind<PaxCountPerAreaDensityObjectiveData, PaxCountPerAreaPerExpectationObjective> {
    bool IsObjectiveTrueForPassenger(const PaxCountPerAreaDensityObjectiveData& data, const EnginePassenger& pax) const override {
        std::pair<int32_t, float> record;
        // The record is read only after TryGetValue has found the area, so the order of the
        // conditions matters. A passenger with no record for the area does not count, whatever the
        // target.
        return pax.Satisfaction() && pax.Satisfaction()->AreaDensitySatisfaction().TryGetValue(data.GetArea(), record) &&
               record.second >= data.TargetSatisfaction();
    }
};

// The same test as the density kind, on the speed satisfaction recorded for the area. Only the
// second part of the record, the satisfaction, is compared.
class PaxCountPerAreaSpeedKind : public PaxCountKind<PaxCountPerAreaSpeedObjectiveData, PaxCountPerAreaSpeedObjective> {
    bool IsObjectiveTrueForPassenger(const PaxCountPerAreaSpeedObjectiveData& data, const EnginePassenger& pax) const override {
        std::pair<int64_t, float> record;
        return pax.Satisfaction() && pax.Satisfaction()->AreaSpeedSatisfaction().TryGetValue(data.GetArea(), record) &&
               record.second >= data.TargetSatisfaction();
    }
};

// Counts passengers by how well one service turned out for them: the score itself for hygiene, the
// share of successful rolls for every other service.
class PaxCountPerServiceKind : public PaxCountKind<PaxCountPerServiceObjectiveData, PaxCountPerServiceObjective> {
    bool IsObjectiveTrueForPassenger(const PaxCountPerServiceObjectiveData& data, const EnginePassenger& pax) const override {
        const PAXSatisfaction* satisfaction = pax.Satisfaction();
        const PaxServiceConfig* service = data.PaxService();
        if (!satisfaction || !service) return false;
        // Hygiene is judged by its own optional score and never reaches the rolls. A passenger
        // without a score does not count, even for a target of 0.
        if (service->Id() == PaxServiceConfig::kHygieneServiceId)
            return satisfaction->HygieneScore() && static_cast<float>(*satisfaction->HygieneScore()) >= data.TargetScore();
        int32_t rolls = 0;
        int32_t successes = 0;
        for (const auto& roll : satisfaction->ServiceRolls()) {
            // Rolls with no target service, or aimed at another one, count neither as attempts nor
            // as successes.
            if (!roll || !roll->TargetPaxService || roll->TargetPaxService->Id() != service->Id()) continue;
            // Counted whatever state the roll is in, so one that has not succeeded lowers the
            // share: 3 successes in 4 rolls give 0.75.
            ++rolls;
            if (roll->CurrentState() == PAXSatisfactionRoll::RollState::Success) ++successes;
        }
        // A passenger with no roll for the service does not count, and the first condition also
        // prevents 0 / 0.
        return rolls > 0 && static_cast<float>(successes) / static_cast<float>(rolls) >= data.TargetScore();
    }
};

// Counts the passengers whose event history holds at least one service event at the buildable the
// objective names.
class PaxThroughPreferredBuildableKind : public PaxCountKind<PaxThroughPreferredBuildableObjectiveData, PaxThroughPreferredBuildableObjective> {
    bool IsObjectiveTrueForPassenger(const PaxThroughPreferredBuildableObjectiveData& data, const EnginePassenger& pax) const override {
        const PAXSatisfaction* satisfaction = pax.Satisfaction();
        if (!satisfaction || !data.Buildable()) return false;
        const auto& history = satisfaction->EventsHistory();
        for (int i = 0; i < history.Count(); ++i) {
            // The history mixes kinds of event; the cast gives null for those that are not service
            // events, and they are passed over.
            const auto* service = dynamic_cast<const PAXSatisfactionEventService*>(history.Get(i).get());
            if (service && service->BuildableId == data.Buildable()->Id()) return true;
        }
        return false;
    }
};

// ---- General satisfaction ----
// The satisfaction points of the contract's airline (0 without one).
int32_t AirlinePoints(const ContractInfo* contract) {
    // Each link may be absent: the contract, its airline, and the airline's satisfaction settings.
    const Airline* airline = contract ? contract->GetAirline() : nullptr;
    return airline && airline->PaxSatisfaction() ? airline->PaxSatisfaction()->TotalPoints() : 0;
}

// Scores a flight by its passengers' average satisfaction against the airline's total points.
// Unlike the counting kinds it does not look for an entry of its own: Stored reads the average
// kept on the flight row.
class GeneralSatisfactionKind : public KindOf<GeneralPAXSSatisfactionObjectiveData, GeneralPAXSatisfactionObjective> {
    using D = GeneralPAXSSatisfactionObjectiveData;
    // An airline of no points measures nothing.
    static float OfPoints(const D& data, float satisfaction, int32_t points) {
        return points <= 0 ? 0.0f : data.GetCompletion(satisfaction / static_cast<float>(points));
    }
    // The plain fraction of the points, used for the percentage shown. OfPoints passes the same
    // fraction through the definition's GetCompletion to get the completion. 30 points out of 40
    // show as a share of 0.75.
    static float Share(float satisfaction, int32_t points) { return points <= 0 ? 0.0f : satisfaction / static_cast<float>(points); }

    // Sums the satisfaction of those who passed the boarding desk but divides by all boarding
    // passengers, so each one left behind lowers the average. With 4 passengers, 2 of them boarded
    // with 10 points each, the result is 20 / 4 = 5.
    float Raw(const D&, const PAXFlight& flight) const override {
        const auto& passengers = flight.BoardingPassengers();
        if (passengers.empty()) return 0.0f;
        float total = 0.0f;
        for (const EnginePassenger* pax : passengers)
            if (pax && pax->HasPassedBoardingDesk() && pax->Satisfaction()) total += pax->Satisfaction()->GetTotalSatisfaction(false);
        return total / static_cast<float>(passengers.size());
    }
    float Completion(const D& data, const PAXFlight& flight) const override {
        return OfPoints(data, Raw(data, flight), AirlinePoints(flight.GetContractInfo()));
    }
    float Stored(const D& data, const FlightPerformanceRow& flight) const override {
        return OfPoints(data, flight.AveragePaxSatisfactionTotal(), AirlinePoints(ContractManager::GetContract(flight.ContractId())));
    }
    std::string FlightText(const D& data, const FlightPerformanceRow& flight, const Colour& colour) const override {
        const int32_t points = AirlinePoints(ContractManager::GetContract(flight.ContractId()));
        // The completion is rounded down before the colour is chosen, so 0.99 is coloured like 0
        // and only a full completion gets the colour of 1. The percentage is not affected.
        return colour(std::floor(Stored(data, flight))) + Percent(Share(data.GetRawCompletionValue(flight), points)) + "</color>";
    }
    std::string ContractText(const D& data, const PlayerContractRow& contractRow, const Colour& colour) const override {
        const std::vector<FlightPerformanceRow> flights = StoredFlights(contractRow.ContractId());
        if (flights.empty()) return "0%";
        const int32_t points = AirlinePoints(ContractManager::GetContract(contractRow.ContractId()));
        // Here the averaged completion picks the colour without rounding down, unlike the text of
        // a single flight.
        const float completion = AverageOf(flights, [&](const FlightPerformanceRow& f) { return Stored(data, f); });
        const float raw = AverageOf(flights, [&](const FlightPerformanceRow& f) { return data.GetRawCompletionValue(f); });
        return colour(completion) + Percent(Share(raw, points)) + "</color>";
    }
};

// ---- Area averages: density and speed ----
template <class D, class R>
class AreaAverageKind : public KindOf<D, R> {
protected:
    // The subclasses supply the unit, the text for a contract with no flights, and the raw
    // measure; scoring and drawing are shared.
    virtual const char* Unit() const = 0;
    virtual const char* EmptyText() const = 0;
    // The raw value shown for the contract: the entries' own, or the definition's read of the rows.
    virtual float ContractRaw(const D& data, const FlightPerformanceRow& flight) const {
        const FlightPerformanceObjectiveCompletionRow* entry = EntryOf(flight, data);
        return entry ? entry->RawCompletionValue() : 0.0f;
    }

    // The goal goes first and the measured value second. The explicit this is needed because Raw
    // comes from a base that depends on the template parameters, where a bare name is not looked
    // up.
    float Completion(const D& data, const PAXFlight& flight) const override { return GoalOver(data.Variable(), this->Raw(data, flight)); }
    float Stored(const D& data, const FlightPerformanceRow& flight) const override {
        const FlightPerformanceObjectiveCompletionRow* entry = EntryOf(flight, data);
        // A missing entry scores 0 directly; it is not passed to GoalOver as a measured value of
        // 0.
        return entry ? GoalOver(data.Variable(), entry->RawCompletionValue()) : 0.0f;
    }
    std::string FlightText(const D& data, const FlightPerformanceRow& flight, const Colour& colour) const override {
        const FlightPerformanceObjectiveCompletionRow* entry = EntryOf(flight, data);
        return colour(Stored(data, flight)) + Rounded(entry ? entry->RawCompletionValue() : 0.0f) + " </color> " + Unit();
    }
    std::string ContractText(const D& data, const PlayerContractRow& contractRow, const Colour& colour) const override {
        const std::vector<FlightPerformanceRow> flights = StoredFlights(contractRow.ContractId());
        if (flights.empty()) return EmptyText();
        const float completion = AverageOf(flights, [&](const FlightPerformanceRow& f) { return Stored(data, f); });
        // Goes through ContractRaw, which a subclass may override, while the colour above still
        // rests on the stored entries.
        const float raw = AverageOf(flights, [&](const FlightPerformanceRow& f) { return ContractRaw(data, f); });
        return colour(completion) + Rounded(raw) + " </color> " + Unit();
    }
};

// The average, over the boarding passengers, of the density count each one recorded in the area.
class DensityAverageKind : public AreaAverageKind<DensityAveragePerAreaObjectiveData, DensityAveragePerAreaObjective> {
    using D = DensityAveragePerAreaObjectiveData;
    const char* Unit() const override { return "<sprite=11>"; }
    const char* EmptyText() const override { return "0 <sprite=11>"; }
    // A flight with no departing passengers counts its seats.
    float Raw(const D& data, const PAXFlight& flight) const override {
        const auto& passengers = flight.BoardingPassengers();
        if (passengers.empty()) return static_cast<float>(ModelCapacity(flight.AircraftModel()));
        float total = 0.0f;
        for (const EnginePassenger* pax : passengers)
            if (pax && pax->Satisfaction()) total += static_cast<float>(pax->Satisfaction()->GetDensityPax(data.GetArea()));
        // Divides by all boarding passengers, so one without satisfaction data counts as a density
        // of 0.
        return total / static_cast<float>(passengers.size());
    }
};

// The average time, in minutes, that the boarding passengers spent at the area's equipment, from
// entry to exit.
class SpeedAverageKind : public AreaAverageKind<SpeedAveragePerAreaObjectiveData, SpeedAveragePerAreaObjective> {
    using D = SpeedAveragePerAreaObjectiveData;
    const char* Unit() const override { return "min"; }
    const char* EmptyText() const override { return "0"; }
    // Replaces the entry lookup of the base with the definition's own read of the row, for the
    // contract text only.
    float ContractRaw(const D& data, const FlightPerformanceRow& flight) const override { return data.GetRawCompletionValue(flight); }

    // The planned time from the start of the landing to the end of the take-off, in seconds. It
    // stands in for a time in the area that was not measured.
    static int64_t Stay(const PAXFlight& flight) { return flight.TheoreticalTakeOffEndTime() - flight.TheoreticalLandingStartTime(); }
    // Seconds in the area's equipment; the flight's stay for a passenger who never left it.
    static int64_t TimeInArea(Area area, const EnginePassenger& pax, const PAXFlight& flight) {
        int64_t entry = 0;
        int64_t exit = 0;
        switch (area) {
            case Area::CheckIn: entry = pax.CheckinDeskEntryTime(), exit = pax.CheckinDeskExitTime(); break;
            case Area::Security: entry = pax.SecurityGateEntryTime(), exit = pax.SecurityGateExitTime(); break;
            case Area::Boarding: entry = pax.BoardingDeskEntryTime(), exit = pax.BoardingDeskExitTime(); break;
            case Area::PoliceControl: entry = pax.PoliceControlEntryTime(), exit = pax.PoliceControlExitTime(); break;
            default:
                // The pack refuses such a definition; this guards one made otherwise.
                engine::Debug::LogError("Speed not defined for area " + Tinkerholt::Extensions::EnumNames<Area>::Name(area));
                throw std::out_of_range("Speed not defined for area " + Tinkerholt::Extensions::EnumNames<Area>::Name(area));
        }
        // An exit time of 0 means that the passenger never left, which includes one who never
        // entered. Entry at 1000 and exit at 1180 give 180 seconds; with no exit the whole stay is
        // charged.
        return exit != 0 ? exit - entry : Stay(flight);
    }
    float Raw(const D& data, const PAXFlight& flight) const override {
        const auto& passengers = flight.BoardingPassengers();
        // With nobody to measure, the flight is charged its whole stay: 5400 seconds give 90
        // minutes.
        if (passengers.empty()) return static_cast<float>(Stay(flight)) / 60.0f;
        // Summed as a double, since a float cannot hold every whole second of a large total.
        double total = 0.0;
        for (const EnginePassenger* pax : passengers)
            if (pax) total += static_cast<double>(TimeInArea(data.GetArea(), *pax, flight));
        // Seconds to minutes after averaging: passengers of 120 and 240 seconds give 360 / 2 / 60
        // = 3.
        return static_cast<float>(total / static_cast<double>(passengers.size()) / 60.0);
    }
};

// Asked anew for each stored flight, because the replay may start or end while the objectives are
// listening.
bool Offline() { return LightSimulation::SimulationIsRunning().Value(); }

}  // namespace

// ---- Run-time objectives ----

void StoredFlightFollowerObjective::RegisterListeners() {
    // The callback captures this, so the subscription must not outlive the objective;
    // UnregisterListeners ends it by clearing the composite.
    _compositeDisposable.Add(PlayerContractData::OnNewFlightPerformance().Subscribe([this](const std::shared_ptr<FlightPerformanceRow>& row) {
        // EntryOf comes last because it dereferences both the row and the definition, which are
        // checked for null before it.
        if (!row || Offline() || row->ContractId() != ContractId() || !Data() || !EntryOf(*row, *Data())) return;
        DatabaseUserSave* save = UserSaveManager::UserSave();
        if (!save || save->IsDisposed()) return;
        // Sets the average over the stored flights instead of adding to the progress, so a
        // repeated notification cannot make it drift.
        SetProgress(save->GetAverageForFlightPerformanceObjective(ContractId(), Data()->Id()));
    }));
}

// The flight count is read once, here. Without a contract it is 0, and IncrementProgress then does
// nothing.
GeneralPAXSatisfactionObjective::GeneralPAXSatisfactionObjective(const ContractObjectiveData* objective, const ContractInfo* contract)
    : ContractObjective(objective, contract), _totalFlights(contract ? contract->GetTotalFlightCount() : 0) {}

void GeneralPAXSatisfactionObjective::RegisterListeners() {
    // Ends an earlier subscription first. Progress is added up here, so two live subscriptions
    // would count each flight twice.
    _disposable.Dispose();
    _disposable = PlayerContractData::OnNewFlightPerformance().Subscribe([this](const std::shared_ptr<FlightPerformanceRow>& row) {
        if (!row || row->ContractId() != ContractId() || !Data()) return;
        // There is no test for the replay, unlike in the stored-flight followers, so flights flown
        // offline add their share too.
        IncrementProgress(Data()->GetCompletionForFlight(*row));
    });
}

// Spreads the increment over the contract's flights: with 20 flights, a completion of 0.5 adds
// 0.025. The guard keeps a contract of no flights from dividing by zero.
void GeneralPAXSatisfactionObjective::IncrementProgress(float increment) {
    if (_totalFlights <= 0) return;
    SetProgress(Progress().Value() + increment / static_cast<float>(_totalFlights));
}

namespace contract_objective_support {
// The kinds are static because their addresses are handed to the registry, so they must outlive
// this call.
void InstallPassengerKinds() {
    static const PaxCountOverSatisfactionKind overSatisfaction;
    static const PaxCountPerAreaDensityKind areaDensity;
    static const PaxCountPerAreaSpeedKind areaSpeed;
    static const PaxCountPerServiceKind perService;
    static const PaxThroughPreferredBuildableKind preferredBuildable;
    static const GeneralSatisfactionKind general;
    static const DensityAverageKind densityAverage;
    static const SpeedAverageKind speedAverage;
    // Each key is the definition type its kind was written for (the first template argument), so a
    // new kind needs a matching pair here.
    ContractObjectiveData::RegisterKind(typeid(PaxCountOverSatisfactionObjectiveData), &overSatisfaction);
    ContractObjectiveData::RegisterKind(typeid(PaxCountPerAreaDensityObjectiveData), &areaDensity);
    ContractObjectiveData::RegisterKind(typeid(PaxCountPerAreaSpeedObjectiveData), &areaSpeed);
    ContractObjectiveData::RegisterKind(typeid(PaxCountPerServiceObjectiveData), &perService);
    ContractObjectiveData::RegisterKind(typeid(PaxThroughPreferredBuildableObjectiveData), &preferredBuildable);
    ContractObjectiveData::RegisterKind(typeid(GeneralPAXSSatisfactionObjectiveData), &general);
    ContractObjectiveData::RegisterKind(typeid(DensityAveragePerAreaObjectiveData), &densityAverage);
    ContractObjectiveData::RegisterKind(typeid(SpeedAveragePerAreaObjectiveData), &speedAverage);
}
}  // namespace contract_objective_support

}  // namespace airport

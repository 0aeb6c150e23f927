/*
 * Builds the service and equipment scoring rows for whatever object is selected in the world. A
 * new selection empties both static row lists, chooses and orders the passengers, adds one row per
 * passenger to both lists and creates a watch for each service roll found. After that, removed
 * passengers lose their rows, and PollRolls reports which rolls have changed. Equipment rows hold
 * a reference to the passenger and look their values up when asked, so they follow the simulation
 * without being rebuilt.
 */
#include "game/screens/debug/PaxScoringDebugLists.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "game/data/config/Airline.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/Passenger.h"
#include "game/screens/debug/PaxDebugLists.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "rx/ReactiveCollection.h"

namespace airport {
namespace {

std::vector<PaxSatisfactionServiceScoringDebugInfo>& ServiceRows() {
    static std::vector<PaxSatisfactionServiceScoringDebugInfo> rows;
    return rows;
}
std::vector<PaxSatisfactionEquipmentScoringDebugInfo>& EquipmentRows() {
    static std::vector<PaxSatisfactionEquipmentScoringDebugInfo> rows;
    return rows;
}

// Follows the reference to the passenger, its twin and the twin's satisfaction, giving null as
// soon as one of them is missing. The lookups below turn that null into "no value".
const PAXSatisfaction* SatisfactionOf(const engine::Ref<Passenger>& passenger) {
    const Passenger* p = passenger.Get();
    const EnginePassenger* twin = p ? p->GetEnginePassenger() : nullptr;
    return twin ? twin->Satisfaction() : nullptr;
}

bool HasTwin(const Passenger* p) { return p && p->IsAlive() && p->GetEnginePassenger(); }

}  // namespace

std::optional<std::pair<int32_t, float>> PaxSatisfactionEquipmentScoringDebugInfo::PathfindingSatisfaction(Area area) const {
    const PAXSatisfaction* s = SatisfactionOf(passenger);
    std::pair<int32_t, float> value;
    // None covers both a passenger without satisfaction data and an area with no entry, so callers
    // cannot tell the two apart.
    if (!s || !s->AreaPathfindingSatisfaction().TryGetValue(area, value)) return std::nullopt;
    return value;
}

std::optional<std::pair<int32_t, float>> PaxSatisfactionEquipmentScoringDebugInfo::DensitySatisfaction(Area area) const {
    const PAXSatisfaction* s = SatisfactionOf(passenger);
    std::pair<int32_t, float> value;
    if (!s || !s->AreaDensitySatisfaction().TryGetValue(area, value)) return std::nullopt;
    return value;
}

std::optional<std::pair<int32_t, float>> PaxSatisfactionEquipmentScoringDebugInfo::SpeedSatisfaction(Area area) const {
    const PAXSatisfaction* s = SatisfactionOf(passenger);
    std::pair<int64_t, float> value;
    if (!s || !s->AreaSpeedSatisfaction().TryGetValue(area, value)) return std::nullopt;
    // The stored count is divided by 60 and rounded up: 0 gives 0, 60 gives 1 and 61 gives 2.
    // Dividing as a float keeps the remainder for the rounding; an integer division would turn 61
    // into 1.
    return std::make_pair(static_cast<int32_t>(std::ceil(static_cast<float>(value.first) / 60.0f)), value.second);
}

bool PaxRollWatch::Poll() {
    if (!roll_) return false;
    std::tuple<float, int, std::string> now{roll_->Score(), static_cast<int>(roll_->CurrentState()), roll_->BuildableId()};
    // The first poll of an existing roll finds no previous state and so counts as a change. Later
    // ones report only when the score, state or buildable id differs from the last report.
    if (last_ && *last_ == now) return false;
    last_ = std::move(now);
    ++reports_;
    return true;
}

const std::vector<PaxSatisfactionServiceScoringDebugInfo>& PaxSatisfactionScoringListenerDebug::ServiceScoringInfos() { return ServiceRows(); }
const std::vector<PaxSatisfactionEquipmentScoringDebugInfo>& PaxSatisfactionScoringListenerDebug::EquipmentScoringInfos() { return EquipmentRows(); }

void PaxSatisfactionScoringListenerDebug::Clear() {
    ServiceRows().clear();
    EquipmentRows().clear();
}

std::vector<Passenger*> PaxSatisfactionScoringListenerDebug::OrderPassengers(std::vector<Passenger*> passengers, const Passenger* target) {
    // Passengers without a twin must go before the sort, whose comparison dereferences twins.
    passengers.erase(std::remove_if(passengers.begin(), passengers.end(), [](const Passenger* p) { return !HasTwin(p); }), passengers.end());
    std::stable_sort(passengers.begin(), passengers.end(), [target](const Passenger* a, const Passenger* b) {
        // The target comes first whatever its spawn time; the others follow from earliest to
        // latest, with ties in their incoming order. A target spawned at 30 among others at 20 and
        // 10 gives 30, 10, 20. With a null target nobody matches, and spawn time alone decides.
        const bool at = a == target, bt = b == target;
        if (at != bt) return at;
        return a->GetEnginePassenger()->SpawnTime() < b->GetEnginePassenger()->SpawnTime();
    });
    return passengers;
}

std::vector<Passenger*> PaxSatisfactionScoringListenerDebug::SelectPassengerInSameFlight(const std::vector<Passenger*>& all, const PAXFlight* flight,
                                                                                         const Passenger* target) {
    std::vector<Passenger*> mates;
    // Flights are compared by id, and the target itself is among the matches. A null flight
    // matches nobody, so the result is empty.
    for (Passenger* p : all)
        if (HasTwin(p) && p->GetEnginePassenger()->Flight() && flight && p->GetEnginePassenger()->Flight()->FlightId() == flight->FlightId())
            mates.push_back(p);
    return OrderPassengers(std::move(mates), target);
}

void PaxSatisfactionScoringListenerDebug::AddDebugInfo(Passenger* passenger, const std::vector<Area>& equipmentViews) {
    if (!HasTwin(passenger)) return;
    const EnginePassenger& twin = *passenger->GetEnginePassenger();
    PaxSatisfactionServiceScoringDebugInfo service;
    service.PassengerUniqueId = twin.UniqueId();
    if (const PAXSatisfaction* s = twin.Satisfaction())
        for (const auto& roll : s->ServiceRolls()) service.RollList.push_back(roll);
    ServiceRows().push_back(std::move(service));
    // Both lists get their row in the same call, which keeps them in the same passenger order.
    EquipmentRows().push_back({twin.UniqueId(), engine::Ref<Passenger>(passenger), equipmentViews});
}

void PaxSatisfactionScoringListenerDebug::OnRemovePassenger(const Passenger* passenger) {
    if (!HasTwin(passenger)) return;
    // The unique id is the key to both lists, so it has to be read while the twin still exists.
    // The watches are left alone here; the next selection or Stop drops them.
    const int32_t id = passenger->GetEnginePassenger()->UniqueId();
    auto& services = ServiceRows();
    if (auto found = std::find_if(services.begin(), services.end(), [id](const auto& r) { return r.PassengerUniqueId == id; }); found != services.end())
        services.erase(found);
    auto& equipment = EquipmentRows();
    if (auto found = std::find_if(equipment.begin(), equipment.end(), [id](const auto& r) { return r.PassengerUniqueId == id; }); found != equipment.end())
        equipment.erase(found);
}

void PaxSatisfactionScoringListenerDebug::OnSelected(GameEngine& engine, const FocusableObject* selected) {
    Clear();
    watches_.clear();
    // With nothing selected the lists stay empty. That differs from selecting an object that is
    // not a passenger, which lists everyone.
    if (!selected || !selected->IsAlive()) return;
    std::vector<Passenger*> all;
    for (Passenger* p : engine.Passengers()) all.push_back(p);
    Passenger* target = pax_debug::SelectedPassenger(selected);
    // A selected passenger narrows the list to its own flight; one without a twin or a flight
    // yields no rows at all.
    const std::vector<Passenger*> listed =
        target ? SelectPassengerInSameFlight(all, HasTwin(target) ? target->GetEnginePassenger()->Flight() : nullptr, target) : OrderPassengers(all, nullptr);
    for (Passenger* p : listed) AddDebugInfo(p, _equipmentViews);
    for (const auto& row : ServiceRows())
        for (const auto& roll : row.RollList) watches_.emplace_back(roll);
}

void PaxSatisfactionScoringListenerDebug::Start(GameEngine& engine) {
    if (running_) return;
    running_ = true;
    // The callback keeps a reference to the engine, so the engine must outlive the feed until Stop
    // disposes it.
    _disposable.Add(ObjectFocuser::ObjectSelected().Subscribe([this, &engine](FocusableObject* const& selected) { OnSelected(engine, selected); }));
    _disposable.Add(engine.Passengers().ObserveRemove().Subscribe([](const rx::CollectionRemoveEvent<Passenger*>& e) { OnRemovePassenger(e.Value); }));
}

void PaxSatisfactionScoringListenerDebug::Stop() {
    // Disposed before the rows are cleared, so that no late selection can fill them again.
    _disposable.Clear();
    watches_.clear();
    running_ = false;
    Clear();
}

int PaxSatisfactionScoringListenerDebug::PollRolls() {
    int changed = 0;
    // Polls all the watches instead of stopping at the first change, since each must record its
    // current state. Right after a selection with three existing rolls the result is 3, then 0
    // until one of them changes.
    for (PaxRollWatch& watch : watches_) changed += watch.Poll() ? 1 : 0;
    return changed;
}

std::string PaxSatisfactionDebugFlightIdTitle(const std::string& text, const FocusableObject* selected) {
    const Passenger* passenger = pax_debug::SelectedPassenger(selected);
    const EnginePassenger* twin = passenger ? passenger->GetEnginePassenger() : nullptr;
    // No selection, another kind of object and a passenger without a twin all give the "All"
    // title.
    if (!twin) return "All " + text;
    const ContractInfo* contract = twin->Flight() ? twin->Flight()->GetContractInfo() : nullptr;
    const Airline* airline = contract ? contract->GetAirline() : nullptr;
    // A missing flight, contract or airline leaves its part blank: "Rolls" for a passenger without
    // a flight gives "Rolls of Airline=, Flight=".
    return text + " of Airline=" + (airline ? airline->Id() : std::string()) + ", Flight=" + (contract ? contract->GameId() : std::string());
}

}  // namespace airport

/*
 * Turns landings, take-offs, passenger stages, check-in and equipment speeds and passenger
 * satisfaction into mission progress. The simpler missions react to one broadcast or stream, while
 * the speed missions watch collections in the registry. Missions about single passengers hold
 * their subscriptions in a PassengerSubscriptions object, keyed by the simulation twin, so that
 * they end with the passenger or with the mission's listening. PaxHappinessMission does the
 * following for its two derived missions, which only narrow the test of an event.
 */
#include "game/scene/buildables/missions/FlightMissions.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/data/config/Airline.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/EngineBuildableInfo.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/GenericAircraftType.h"
#include "game/data/config/IAircraftModel.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/config/SpeedInfo.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/tinkerholt/ReactiveExtensions.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/IEquipment.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/IBuildableWithEngineEquivalent.h"
#include "game/scene/buildables/missions/MissionKindRegistration.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/views/Passenger.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineEquipmentSpeed.h"
#include "game/simulation/equipment/IEngineEquipmentWithQueue.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PAXSatisfaction.h"

namespace airport {

using mission_kinds::Keep;
using mission_kinds::Listen;
using mission_kinds::Register;

namespace {

// Null while there is no engine; callers then attach nothing or return 0.
GameEngineBuildableManager* Registry() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// Goes from the scene object to its simulation counterpart and asks whether that one handles
// passengers. A null buildable, one without a counterpart and one of another sort all give null,
// since dynamic_cast passes null through.
IPAXEngineEquipment* PaxEquipmentOf(Buildable* buildable) {
    auto* twin = dynamic_cast<IBuildableWithEngineEquivalent*>(buildable);
    return twin ? dynamic_cast<IPAXEngineEquipment*>(twin->GetEngineBuildable()) : nullptr;
}

bool Listed(const std::optional<std::vector<EquipmentInfo*>>& list, const EquipmentInfo* info) {
    // No list and an empty list differ: without a list everything is accepted, even a null info,
    // while an empty list accepts nothing. Entries are compared by pointer, not by id.
    if (!list) return true;
    return info && std::find(list->begin(), list->end(), info) != list->end();
}

// What a mission follows in each passenger twin: the subscriptions, by twin, let go when
// SimulationEngine takes the twin out of the world (a departed passenger leaves nothing behind in
// a long session) and all of them when the mission stops listening.
class PassengerSubscriptions {
public:
    // Opened once a registration, its release kept with the mission's other subscriptions.
    template <class M>
    static std::shared_ptr<PassengerSubscriptions> Open(const M& mission, const rx::CompositeDisposable& into) {
        // Shared ownership keeps this object alive as long as either handler below, or a caller's
        // follow function, still holds it.
        auto kept = std::make_shared<PassengerSubscriptions>();
        Keep(mission, into, SimulationEngine::EnginePassengerRemoved().Subscribe([kept](EnginePassenger* const& twin) {
            kept->Release(twin);
        }));
        // Disposing the mission's subscriptions runs this action, which lets go of all passengers
        // in one step.
        Keep(mission, into, rx::Disposable::Create([kept] { kept->ReleaseAll(); }));
        return kept;
    }
    // As Keep: a mission completed meanwhile ends the subscription at once.
    template <class M>
    void Add(const M& mission, const EnginePassenger* twin, const rx::Disposable& subscription) {
        // The closed flag covers a handler still running after ReleaseAll: its new subscription
        // would otherwise land in a map that nobody empties again.
        if (mission.IsCompleted().Value() || _closed)
            subscription.Dispose();
        else
            _byTwin.emplace(twin, subscription);
    }
    // Called with the twin's removal: the set of twins the registration has counted forgets it too.
    std::function<void(const EnginePassenger*)> OnRelease;

private:
    // The twin serves only as a key here and is not dereferenced. A twin may have several
    // subscriptions, hence the multimap and the range.
    void Release(const EnginePassenger* twin) {
        const auto [first, last] = _byTwin.equal_range(twin);
        std::vector<rx::Disposable> ended;
        for (auto it = first; it != last; ++it) ended.push_back(it->second);
        // The entries leave the map before any is disposed, so a disposal that leads back into
        // this object cannot disturb an iteration in progress.
        _byTwin.erase(first, last);
        for (const rx::Disposable& subscription : ended) subscription.Dispose();
        // Runs even if the twin had no subscription, so the owner's bookkeeping is cleared in any
        // case.
        if (OnRelease) OnRelease(twin);
    }
    void ReleaseAll() {
        // Set before the disposals, so that an Add reached through one of them is disposed
        // directly and not stored.
        _closed = true;
        std::unordered_multimap<const EnginePassenger*, rx::Disposable> ended;
        // Swapped out for the same reason as in Release: the loop runs over a local map that no
        // callback can change.
        ended.swap(_byTwin);
        for (const auto& [twin, subscription] : ended) subscription.Dispose();
        // Frees what the callback captured, such as a set of counted twins.
        OnRelease = nullptr;
    }

    std::unordered_multimap<const EnginePassenger*, rx::Disposable> _byTwin;
    bool _closed = false;
};

// The simulation passengers listed now, then each one added; for each, the satisfaction events
// it holds when observed, then those it records later. One direct subscription per passenger
// (no operator chain, no copy of its history): the busy frame pays it for every passenger.
template <class M, class OnEvent>
void FollowSimulationPassengers(M& mission, const rx::CompositeDisposable& into, OnEvent onEvent) {
    std::shared_ptr<PassengerSubscriptions> followed = PassengerSubscriptions::Open(mission, into);
    // The mission is captured by reference and must outlive these subscriptions; the shared holder
    // is captured by value and keeps itself alive.
    auto follow = [&mission, followed, onEvent](EnginePassenger* passenger) {
        if (!passenger || mission.IsCompleted().Value()) return;
        const PAXSatisfaction* satisfaction = passenger->Satisfaction();
        if (!satisfaction) return;
        const PAXEventHistory& history = satisfaction->EventsHistory();
        // Every held event counts, even past the goal, as the later ones would.
        const int held = history.Count();
        // The second bound keeps the index in range should the history shrink while an event is
        // being handled.
        for (int i = 0; i < held && i < history.Count(); ++i)
            if (const PAXSatisfaction::EventPtr& event = history.Get(i)) onEvent(*event);
        // ObserveAdd reports additions only, which is why the held events had to be walked
        // separately above.
        followed->Add(mission, passenger, history.ObserveAdd().Subscribe([onEvent](const rx::CollectionAddEvent<PAXSatisfaction::EventPtr>& added) {
            if (added.Value) onEvent(*added.Value);
        }));
    };
    Keep(mission, into, SimulationEngine::EnginePassengerAdded().Subscribe(follow));
    // The list is copied after subscribing to additions. A passenger added while the loop runs is
    // missing from the copy and arrives through the event alone, so nobody is followed twice.
    const std::vector<EnginePassenger*> present = SimulationEngine::EnginePassengers();
    for (EnginePassenger* passenger : present) {
        if (mission.IsCompleted().Value()) return;
        follow(passenger);
    }
}

}  // namespace

// Keeps the ids of the accepted types, because a landing is compared by its model's type id. With
// no types listed, no landing counts.
GetFlightThroughAirportMission::GetFlightThroughAirportMission(const GetFlightThroughAirportMissionData& data) : Mission(&data) {
    for (const GenericAircraftType* type : data.AircraftTypes())
        if (type) _aircraftTypes.push_back(type->Id());
}

void GetFlightThroughAirportMission::RegisterListeners() {
    Listen<IAircraftModel*>(_disposables, BroadcastEvents::FlightLanded, [this](IAircraftModel* const& model) {
        if (model && std::find(_aircraftTypes.begin(), _aircraftTypes.end(), model->AircraftTypeId()) != _aircraftTypes.end())
            IncrementProgress(1);
    });
}

void FullyBoardedFlightCountMission::RegisterListeners() {
    Listen<IFlight*>(_disposables, BroadcastEvents::FlightTookOff, [this](IFlight* const& flight) {
        // Flights of other sorts, and a null flight, fail the cast and are passed over.
        const auto* pax = dynamic_cast<const PAXFlight*>(flight);
        const AircraftModel* model = pax ? pax->AircraftModel() : nullptr;
        // The numbers must be equal: with a model for 180 passengers, 179 boarded adds nothing.
        if (model && pax->BoardedPassengersCount().Value() == model->Pax()) IncrementProgress(1);
    });
}

void GetPaxThroughAirportMission::RegisterListeners() {
    Listen<PaxStage, int32_t>(_disposables, BroadcastEvents::PAXChangedStage, [this](const PaxStage& stage, const int32_t& count) {
        // The event announces a group, so its count is added and not 1: three passengers reaching
        // an accepted stage add 3.
        if (std::find(_acceptedPaxStages.begin(), _acceptedPaxStages.end(), stage) != _acceptedPaxStages.end())
            IncrementProgress(static_cast<float>(count));
    });
}

void FlightsAverageMoodMission::RegisterListeners() {
    Keep(*this, _disposables,
         PlayerContractData::OnNewFlightPerformance().Subscribe([this](const std::shared_ptr<FlightPerformanceRow>& record) {
             // A record exactly at the minimum counts.
             if (record && record->AveragePaxSatisfactionTotal() >= _minimumMood) IncrementProgress(1);
         }));
}

float CheckSpeedMission::TotalCheckInSpeed() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return 0.0f;
    // One reading of the time serves all desks, so their speeds belong to the same moment.
    const int64_t now = GameEngine::GetTime();
    float total = 0.0f;
    const auto& desks = registry->CheckInDesks();
    for (int i = 0; i < desks.Count(); ++i)
        if (const CheckInDesk* desk = desks.Get(i)) total += desk->PAXSpeed(now);
    return total;
}

void CheckSpeedMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    // Runs for the desks present and for each later one. The total is set before the desk's
    // upgrades are subscribed; if that completes the mission, Keep ends the new subscription at
    // once.
    auto observe = [this](CheckInDesk* desk) {
        if (!desk || IsCompleted().Value()) return;
        SetProgress(TotalCheckInSpeed());
        // An upgrade of one desk recomputes the total over all desks, since the progress is
        // replaced, not increased.
        if (EngineEquipmentSpeed* speed = desk->GetEquipmentPAXSpeed())
            Keep(*this, _disposables, speed->UpgradeTimes().ObserveAdd().Subscribe([this](const auto&) { SetProgress(TotalCheckInSpeed()); }));
    };
    Keep(*this, _disposables, Tinkerholt::ReactiveExtensions::ObserveAddStartingWithCurrentItems(registry->CheckInDesks()).Subscribe(observe));
}

void PAXPerHourMission::RegisterListeners() {
    GameEngineBuildableManager* registry = Registry();
    if (!registry) return;
    // Only additions are observed, so equipment already standing when listening begins adds
    // nothing. The progress is the speed gained since then.
    Keep(*this, _disposables, registry->Buildables().ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<Buildable*>& added) {
        IPAXEngineEquipment* pax = PaxEquipmentOf(added.Value);
        if (!pax) return;
        const auto* equipment = dynamic_cast<const IEquipment*>(added.Value);
        if (!Listed(_equipmentInfos, equipment ? equipment->Info() : nullptr)) return;
        // The equipment's own speed object is preferred; PAXSpeed is the fallback where there is
        // none.
        const EngineEquipmentSpeed* speed = pax->EngineEquipmentPAXSpeed();
        IncrementProgress(speed ? speed->GetSpeed(GameEngine::GetTime()) : pax->PAXSpeed(GameEngine::GetTime()));
    }));
    Listen<const UpgradeInfo*, int32_t>(_disposables, BroadcastEvents::EquipmentUpgraded, [this](const UpgradeInfo* const& upgrade, const int32_t& level) {
        const auto* speed = dynamic_cast<const SpeedInfo*>(upgrade);
        // Other upgrades than speed upgrades do not matter here. Level 1 has no level below it to
        // compare with, and this check also keeps the index arithmetic further down from going
        // below zero.
        if (!speed || level < 2) return;
        if (_equipmentInfos) {
            // The event names the speed table, not the equipment, so a listed equipment is
            // recognised by owning that very table.
            const bool accepted = std::any_of(_equipmentInfos->begin(), _equipmentInfos->end(),
                                              [speed](const EquipmentInfo* info) { return info && info->GetSpeedInfo() == speed; });
            if (!accepted) return;
        }
        const auto& levels = speed->UpgradeLevels();
        // Levels count from 1 and the table from 0. With speeds 60, 80 and 110, reaching level 3
        // gives index 2 and adds 110 - 80 = 30. Only the step is added, because earlier levels
        // were added when they were reached or belong to the time before listening. A level beyond
        // the table adds nothing.
        const size_t reached = static_cast<size_t>(level) - 1;
        if (reached >= levels.size()) return;
        IncrementProgress(levels[reached].Speed() - levels[reached - 1].Speed());
    });
}

void MoodFeedbackCountMission::RegisterListeners() {
    // Events that a passenger already holds when first observed count as well, unlike in
    // PaxHappinessMission, which counts only later ones.
    FollowSimulationPassengers(*this, _disposables, [this](const PAXSatisfactionEvent& event) {
        if (event.Value >= _minimumSatisfaction) IncrementProgress(1);
    });
}

PaxHappinessMission::PaxHappinessMission(const PaxHappinessMissionData& data)
    : Mission(&data), _minimumSatisfaction(data.MinimumSatisfaction()), _airlineId(data.GetAirline() ? data.GetAirline()->Id() : std::string()) {}

bool PaxHappinessMission::IsValidSatisfactionEvent(const PAXSatisfactionEvent& event) const {
    // Only service events qualify, and a value equal to the minimum is enough.
    return dynamic_cast<const PAXSatisfactionEventService*>(&event) && event.Value >= _minimumSatisfaction;
}

void PaxHappinessMission::RegisterListeners() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    std::shared_ptr<PassengerSubscriptions> followed = PassengerSubscriptions::Open(*this, _disposables);
    // Works from the scene's passengers but subscribes to the twin's history, so the subscription
    // is filed under the twin and ends when the twin is removed.
    auto follow = [this, followed](Passenger* passenger) {
        if (!passenger || IsCompleted().Value()) return;
        EnginePassenger* twin = passenger->GetEnginePassenger();
        if (!twin || !twin->Satisfaction()) return;
        // The airline is checked once, when the passenger is observed. Without a configured
        // airline the check is skipped; with one, a passenger lacking a flight, contract or
        // airline is not followed at all.
        if (!_airlineId.empty()) {
            const PAXFlight* flight = twin->Flight();
            const ContractInfo* contract = flight ? flight->GetContractInfo() : nullptr;
            if (!contract || !contract->GetAirline() || contract->GetAirline()->Id() != _airlineId) return;
        }
        followed->Add(*this, twin, twin->Satisfaction()->EventsHistory().ObserveAdd().Subscribe([this](const auto& added) {
            if (added.Value && IsValidSatisfactionEvent(*added.Value)) IncrementProgress(1);
        }));
    };
    Keep(*this, _disposables, Tinkerholt::ReactiveExtensions::ObserveAddStartingWithCurrentItems(engine->Passengers()).Subscribe(follow));
}

PaxHappinessAboutEquipmentMission::PaxHappinessAboutEquipmentMission(const PaxHappinessAboutEquipmentMissionData& data)
    : PaxHappinessMission(data), _buildableId(data.Buildable() ? data.Buildable()->Id() : std::string()) {}

bool PaxHappinessAboutEquipmentMission::IsValidSatisfactionEvent(const PAXSatisfactionEvent& event) const {
    const auto* service = dynamic_cast<const PAXSatisfactionEventService*>(&event);
    // The base test for kind and minimum still applies. A definition without a buildable matches
    // no event, whereas a definition without an airline accepts every airline.
    return service && PaxHappinessMission::IsValidSatisfactionEvent(event) && !_buildableId.empty() && service->BuildableId == _buildableId;
}

PaxHappinessForSpecificServiceMission::PaxHappinessForSpecificServiceMission(const PaxHappinessForSpecificServiceMissionData& data)
    : PaxHappinessMission(data), _serviceId(data.Service() ? data.Service()->Id() : std::string()) {}

bool PaxHappinessForSpecificServiceMission::IsValidSatisfactionEvent(const PAXSatisfactionEvent& event) const {
    const auto* service = dynamic_cast<const PAXSatisfactionEventService*>(&event);
    // The event must name a service before its id can be read, and a definition without a service
    // matches nothing.
    return service && PaxHappinessMission::IsValidSatisfactionEvent(event) && service->PaxService && !_serviceId.empty() &&
           service->PaxService->Id() == _serviceId;
}

void PaxGeneralSatisfactionMission::RegisterListeners() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    // The passengers counted during this registration (by their twin), while they are in the
    // world: a twin taken out is forgotten, so that another one made at its address counts.
    auto counted = std::make_shared<std::unordered_set<const EnginePassenger*>>();
    std::shared_ptr<PassengerSubscriptions> followed = PassengerSubscriptions::Open(*this, _disposables);
    // Set before the first passenger is followed, so no removal can slip by without clearing the
    // set.
    followed->OnRelease = [counted](const EnginePassenger* twin) { counted->erase(twin); };
    auto follow = [this, counted, followed](Passenger* passenger) {
        if (!passenger || IsCompleted().Value()) return;
        EnginePassenger* twin = passenger->GetEnginePassenger();
        // A passenger observed again whose twin has already been counted needs no further
        // subscription.
        if (!twin || counted->count(twin)) return;
        followed->Add(*this, twin, twin->PassedBoardingDesk().Subscribe([this, counted, twin](const bool& passed) {
            if (!passed || counted->count(twin)) return;
            // Marked before the satisfaction is looked at, so each twin is judged once: a
            // passenger below the goal at the boarding desk does not get a second chance.
            counted->insert(twin);
            PAXSatisfaction* satisfaction = twin->Satisfaction();
            if (satisfaction && satisfaction->GetTotalSatisfaction(false) >= _satisfactionGoal) IncrementProgress(1);
        }));
    };
    Keep(*this, _disposables, Tinkerholt::ReactiveExtensions::ObserveAddStartingWithCurrentItems(engine->Passengers()).Subscribe(follow));
}

PaxUsedServiceBuildableMission::PaxUsedServiceBuildableMission(const PaxUsedServiceBuildableMissionData& data) : Mission(&data) {
    // Null entries are skipped; an empty list leaves the mission without any event that counts.
    for (const EngineBuildableInfo* buildable : data.Buildables())
        if (buildable) _buildableIds.push_back(buildable->Id());
}

void PaxUsedServiceBuildableMission::RegisterListeners() {
    // Held service events count too, so a service used before the mission began to listen adds to
    // the progress if the passenger is still in the simulation.
    FollowSimulationPassengers(*this, _disposables, [this](const PAXSatisfactionEvent& event) {
        const auto* service = dynamic_cast<const PAXSatisfactionEventService*>(&event);
        if (service && std::find(_buildableIds.begin(), _buildableIds.end(), service->BuildableId) != _buildableIds.end())
            IncrementProgress(1);
    });
}

void InstallFlightMissionKinds() {
    // Most kinds here are registered without a function and so build their progress from events
    // alone. The average mood and check-in speed kinds also supply a figure worked out from the
    // save or the registry.
    Register<GetFlightThroughAirportMissionData, GetFlightThroughAirportMission>();
    Register<FullyBoardedFlightCountMissionData, FullyBoardedFlightCountMission>();
    Register<GetPaxThroughAirportMissionData, GetPaxThroughAirportMission>();
    Register<FlightsAverageMoodMissionData, FlightsAverageMoodMission>([](const FlightsAverageMoodMissionData& d) {
        // Counts the flight records in the save with the same minimum mood that the listener
        // applies to new ones; 0 when no save is open.
        DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
        return save ? static_cast<float>(save->CountFlightPerformances(std::nullopt, d.MinimumMood())) : 0.0f;
    });
    Register<CheckSpeedMissionData, CheckSpeedMission>([](const CheckSpeedMissionData&) { return CheckSpeedMission::TotalCheckInSpeed(); });
    Register<PAXPerHourMissionData, PAXPerHourMission>();
    Register<MoodFeedbackCountMissionData, MoodFeedbackCountMission>();
    Register<PaxHappinessMissionData, PaxHappinessMission>();
    Register<PaxHappinessAboutEquipmentMissionData, PaxHappinessAboutEquipmentMission>();
    Register<PaxHappinessForSpecificServiceMissionData, PaxHappinessForSpecificServiceMission>();
    Register<PaxGeneralSatisfactionMissionData, PaxGeneralSatisfactionMission>();
    Register<PaxUsedServiceBuildableMissionData, PaxUsedServiceBuildableMission>();
}

}  // namespace airport

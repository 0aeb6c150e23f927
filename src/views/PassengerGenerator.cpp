/*
 * Creates and owns the simulation twins of passengers, and keeps a scene view for the owned ones
 * that SimulationEngine lists. CreateEnginePassenger stores a new twin and its id in the
 * process-wide State(); putting it in the registry is left to the caller. While no offline
 * simulation runs, LateUpdate compares the registry with views_, adds views for new twins and ends
 * those whose twin has left. SyncPassengerViewsIfNeeded does the same earlier in a frame when the
 * registry's version has moved.
 */
#include "views/PassengerGenerator.h"

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "foundation/CustomException.h"
#include "foundation/DebugUtils.h"
#include "foundation/config/ContentPack.h"
#include "foundation/config/PassengerInfo.h"
#include "simulation/GameEngine.h"
#include "simulation/GameEventLog.h"
#include "simulation/LightSimulation.h"
#include "simulation/SimulationEngine.h"
#include "simulation/passengers/EnginePassenger.h"
#include "views/Passenger.h"

namespace airport {
namespace {

// The simulation makes its passenger twins through the generator of the running game.
const bool kFactoryLookup = [] {
    // Instance() is asked at each call, so a generator created or replaced later is found without
    // registering again.
    IEnginePassengerFactory::Lookup() = []() -> IEnginePassengerFactory* { return PassengerGenerator::Instance(); };
    return true;
}();

// passengers owns the twins, and owned holds the same addresses for a quick membership test. No
// single twin is removed, so a twin's address stays valid until the runtime reset.
struct Statics {
    int32_t nextUniquePassengerId = 0;
    std::vector<std::unique_ptr<EnginePassenger>> passengers;
    std::unordered_set<const EnginePassenger*> owned;
};

Statics& State() {
    static Statics state;
    return state;
}

const RuntimeReset kReset("views.PassengerGenerator", [] {
    // Twins made later must not share ids with these; the old ones go with the old world.
    Statics old;
    // The swap leaves State() empty, with the counter at 0, before the old twins are destroyed at
    // the end of the lambda.
    std::swap(old, State());
});

void Report(const std::string& reason) {
    DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage(reason), nullptr, ""));
}

}  // namespace

PassengerGenerator* PassengerGenerator::CreateInScene(const PassengerInfo* passengerInfo) {
    engine::GameObject* object = engine::GameObject::Create("PassengerGenerator");
    object->SetActive(false);
    auto* generator = object->AddComponent<PassengerGenerator>();
    generator->_passengerInfo = passengerInfo;
    object->SetActive(true);
    return generator;
}

void PassengerGenerator::Awake() {
    Singleton<PassengerGenerator>::Awake();
    // A second generator stops here and does not fetch settings.
    if (Instance() != this) return;
    if (!_passengerInfo)
        if (ContentPack* pack = ContentPack::Current()) _passengerInfo = pack->Get<PassengerInfo>();
}

EnginePassenger* PassengerGenerator::CreateEnginePassenger(PAXFlight* flight, int64_t spawnTime, bool onDeparture,
                                                           int32_t passengerIndex, engine::Vector3 position) {
    const PassengerGenerator* generator = Instance();
    if (!generator || !generator->_passengerInfo) {
        Report("No passenger generator with passenger settings: passenger " + std::to_string(passengerIndex) + " is not created");
        return nullptr;
    }
    if (!flight) {
        Report("A passenger without flight is not created (index " + std::to_string(passengerIndex) + ")");
        return nullptr;
    }
    Statics& state = State();
    state.passengers.push_back(std::make_unique<EnginePassenger>(*generator->_passengerInfo, flight, spawnTime, onDeparture, position,
                                                                 passengerIndex, state.nextUniquePassengerId));
    // The counter moves only after the twin is built and stored. The first twin after a reset gets
    // id 0, and NextUniquePassengerId() then gives 1.
    state.owned.insert(state.passengers.back().get());
    ++state.nextUniquePassengerId;
    return state.passengers.back().get();
}

int32_t PassengerGenerator::NextUniquePassengerId() { return State().nextUniquePassengerId; }

void PassengerGenerator::LateUpdate() {
    // The offline replay moves twins without scene objects; they get theirs when play resumes.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    SyncPassengerViews();
}

void PassengerGenerator::OnDestroy() {
    for (const auto& [twin, view] : views_)
        if (view.passenger) engine::Object::Destroy(view.passenger->gameObject());
    views_.clear();
}

void PassengerGenerator::SyncPassengerViewsIfNeeded() {
    // Once a frame at most: a twin that leaves later in the frame is marked as destroyed, and the
    // frame's last sync (LateUpdate) takes its object away.
    if (SimulationEngine::PassengersVersion() == syncedVersion_ || engine::Time::FrameCount() == syncedFrame_) return;
    SyncPassengerViews();
}

void PassengerGenerator::SyncPassengerViews() {
    // Mark and sweep: a listed twin's view gets this round's number. In round 7, a view still
    // marked 6 has lost its twin.
    const uint64_t round = ++syncRound_;
    syncedFrame_ = engine::Time::FrameCount();
    const std::unordered_set<const EnginePassenger*>& owned = State().owned;
    for (EnginePassenger* twin : SimulationEngine::EnginePassengers()) {
        // Twins not made by CreateEnginePassenger get no view.
        if (!twin || !owned.count(twin)) continue;
        auto found = views_.find(twin);
        if (found != views_.end()) {
            found->second.seen = round;
            continue;
        }
        if (Passenger* view = Passenger::CreateFor(twin)) views_.emplace(twin, View{view, round});
    }
    // Collected first, since erasing from views_ inside the range loop would invalidate its
    // iterator.
    std::vector<const EnginePassenger*> gone;
    for (const auto& [twin, view] : views_)
        if (view.seen != round) gone.push_back(twin);
    // By unique id, so that the arrivals are told in the same order in every run.
    std::sort(gone.begin(), gone.end(), [](const EnginePassenger* a, const EnginePassenger* b) { return a->UniqueId() < b->UniqueId(); });
    for (const EnginePassenger* twin : gone) {
        Passenger* view = views_[twin].passenger;
        views_.erase(twin);
        // The twin has left the registry, but State() still owns it, so it can be read here.
        if (!twin->OnDeparture().Value() && !twin->FlightMissed()) GameEventLog::PassengerArrived(*twin, GameEngine::GetTime());
        if (view) {
            view->MarkTwinGone();
            engine::Object::Destroy(view->gameObject());
        }
    }
    syncedVersion_ = SimulationEngine::PassengersVersion();
}

Passenger* PassengerGenerator::FindView(const EnginePassenger* enginePassenger) const {
    auto found = views_.find(enginePassenger);
    return found == views_.end() ? nullptr : found->second.passenger;
}

// Drops only the entry, not the scene object. A twin that is still listed gets a new view at the
// next sync.
void PassengerGenerator::ForgetView(const EnginePassenger* enginePassenger) { views_.erase(enginePassenger); }

}  // namespace airport

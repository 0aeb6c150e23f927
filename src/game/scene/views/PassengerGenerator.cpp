#include "game/scene/views/PassengerGenerator.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "base/BlockPool.h"
#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PassengerInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEventLog.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/data/tinkerholt/ObjectPooler.h"
#include "game/data/tinkerholt/Pooling.h"
#include "engine/Transform.h"
#include "game/scene/views/Passenger.h"
#include "game/scene/views/passengers/PassengerTemplates.h"
#include "game/scene/views/passengers/PassengersEngine.h"

namespace airport {
namespace {

// The simulation makes its passenger twins through the generator of the running game.
struct Twin {
    Twin(const PassengerInfo& info, PAXFlight* flight, int64_t spawnTime, bool onDeparture, engine::Vector3 position,
         int32_t passengerIndex, int32_t uniqueId, bool inReplay)
        : passenger(info, flight, spawnTime, onDeparture, position, passengerIndex, uniqueId),
          listedByFlight(onDeparture),
          madeInReplay(inReplay) {}
    // Held in the registry's own node (one block a twin, where a twin of its own and a node were
    // two): a node never moves while it is in the map, so the twin's address stays its key.
    EnginePassenger passenger;
    // A departing twin stays on its flight's boarding list (the flight's scoring reads it after it
    // boarded) until the flight lets go of it.
    bool listedByFlight = false;
    // The frame in which it was first found gone for good, or -1.
    int64_t goneFrame = -1;
    // Made by the offline replay and not handed to play yet: the replay's lists, flows and
    // aircraft may hold it, so only the end of its chunk decides its fate.
    bool madeInReplay = false;
    // Its journey is over (the replay's end found it out of the world), though it may not be
    // marked destroyed: it goes as a destroyed one does.
    bool over = false;
    // How often the world lists it, as heard by the generator (recounted when a change was missed).
    int32_t listings = 0;
};

// Beyond this many changes heard between two syncs, the next one walks the world instead.
constexpr size_t kMaxChangesHeld = 1 << 16;

// Nodes from a pool of their own: the replay makes and frees tens of thousands of twins a day.
using Twins = std::unordered_map<const EnginePassenger*, Twin, std::hash<const EnginePassenger*>, std::equal_to<const EnginePassenger*>,
                                 PooledAllocator<std::pair<const EnginePassenger* const, Twin>>>;

struct Statics {
    int32_t nextUniquePassengerId = 0;
    Twins twins;
    // Twins that may have become free to go since the last sweep (out of the world, let go by
    // their flight, without a scene object, or waiting their frame); every twin when `sweepAll`.
    std::vector<const EnginePassenger*> candidates;
    bool sweepAll = true;
};

void AddCandidate(Statics& state, const EnginePassenger* passenger) {
    if (state.sweepAll) return;
    if (state.candidates.size() >= kMaxChangesHeld) {
        state.candidates.clear();
        state.sweepAll = true;
        return;
    }
    state.candidates.push_back(passenger);
}

Statics& State() {
    static Statics state;
    return state;
}

const bool kFactoryLookup = [] {
    IEnginePassengerFactory::Lookup() = []() -> IEnginePassengerFactory* { return PassengerGenerator::Instance(); };
    IEnginePassengerFactory::FlightReleased() = [](const std::vector<EnginePassenger*>& passengers) {
        Statics& state = State();
        for (const EnginePassenger* passenger : passengers) {
            auto found = state.twins.find(passenger);
            if (found != state.twins.end()) {
                found->second.listedByFlight = false;
                AddCandidate(state, passenger);
            }
        }
    };
    IEnginePassengerFactory::ReplayChunkEnded() = [](const std::vector<const EnginePassenger*>& stillHeld) {
        PassengerGenerator::FreeTwinsTheReplayLeft(stillHeld);
    };
    return true;
}();

const RuntimeReset kReset("views.PassengerGenerator", [] {
    // Twins made later must not share ids with these; the old ones go with the old world.
    Statics old;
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
    object->AddComponent<PassengersEngine>();
    PassengerTemplates::EnsurePools(object->transform());
    object->SetActive(true);
    return generator;
}

void PassengerGenerator::Awake() {
    Singleton<PassengerGenerator>::Awake();
    if (Instance() != this) return;
    if (!_passengerInfo)
        if (ContentPack* pack = ContentPack::Current()) _passengerInfo = pack->Get<PassengerInfo>();
    // What the world listed before is unknown here: the first sync walks it.
    changes_ = WorldChanges{{}, {}, 0, true};
    State().sweepAll = true;
    worldListeners_.Add(SimulationEngine::EnginePassengerAdded().Subscribe([this](EnginePassenger* const& twin) { HeardAdded(twin); }));
    worldListeners_.Add(SimulationEngine::EnginePassengerRemoved().Subscribe([this](EnginePassenger* const& twin) { HeardRemoved(twin); }));
}

void PassengerGenerator::HeardAdded(EnginePassenger* twin) {
    ++changes_.told;
    Statics& state = State();
    if (auto found = state.twins.find(twin); found != state.twins.end()) ++found->second.listings;
    if (changes_.lost) return;
    if (changes_.added.size() >= kMaxChangesHeld) {
        changes_.lost = true;
        return;
    }
    changes_.added.push_back(twin);
}

void PassengerGenerator::HeardRemoved(EnginePassenger* twin) {
    ++changes_.told;
    Statics& state = State();
    if (auto found = state.twins.find(twin); found != state.twins.end()) {
        if (found->second.listings > 0) --found->second.listings;
        AddCandidate(state, twin);
    }
    if (changes_.lost) return;
    if (changes_.removed.size() >= kMaxChangesHeld) {
        changes_.lost = true;
        return;
    }
    changes_.removed.push_back(twin);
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
    const bool inReplay = LightSimulation::SimulationIsRunning().Value();
    // Made in its node under the null key (no twin is null), then listed again under its address.
    const auto placed = state.twins.emplace(std::piecewise_construct, std::forward_as_tuple(nullptr),
                                            std::forward_as_tuple(*generator->_passengerInfo, flight, spawnTime, onDeparture, position,
                                                                  passengerIndex, state.nextUniquePassengerId, inReplay));
    Twins::node_type node = state.twins.extract(placed.first);
    EnginePassenger* made = &node.mapped().passenger;
    node.key() = made;
    state.twins.insert(std::move(node));
    ++state.nextUniquePassengerId;
    return made;
}

int32_t PassengerGenerator::NextUniquePassengerId() { return State().nextUniquePassengerId; }

size_t PassengerGenerator::LiveTwinCount() { return State().twins.size(); }

void PassengerGenerator::LateUpdate() {
    // The offline replay moves twins without scene objects; they get theirs when play resumes.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    SyncPassengerViews();
}

void PassengerGenerator::OnDestroy() {
    worldListeners_.Dispose();
    for (const auto& [twin, view] : views_)
        if (view.passenger) engine::Object::Destroy(view.passenger->gameObject());
    views_.clear();
}

Passenger* PassengerGenerator::PoolAndInitPassengerObject(EnginePassenger* twin) {
    if (!twin) return nullptr;
    Tinkerholt::ObjectPooler* pooler = Tinkerholt::ObjectPooler::Instance();
    const engine::Prefab& passengerTemplate = PassengerTemplates::Passenger();
    if (!pooler || !pooler->HasPool(passengerTemplate.Name())) {
        Report("No passenger pool in the scene: passenger " + std::to_string(twin->UniqueId()) + " is not shown");
        return nullptr;
    }
    engine::GameObject* object = Tinkerholt::Pooling::InstantiateFromPool(passengerTemplate, twin->Position(), engine::Quaternion::identity(), false);
    // An exhausted pool that may not grow: the passenger is not shown.
    if (!object) return nullptr;
    auto* passenger = object->GetComponent<Passenger>();
    if (!passenger) return nullptr;
    passenger->Init(twin);
    object->SetActive(true);
    // On the mesh from the first frame; a twin born off it (at an aircraft door) walks the apron.
    passenger->WarpTo(twin->Position());
    return passenger;
}

void PassengerGenerator::SyncPassengerViewsIfNeeded() {
    // The offline replay moves twins without scene objects; they get theirs when play resumes.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    // Once a frame at most: a twin that leaves later in the frame is marked as destroyed, and the
    // frame's last sync (LateUpdate) takes its object away.
    if (SimulationEngine::PassengersVersion() == syncedVersion_ || engine::Time::FrameCount() == syncedFrame_) return;
    SyncPassengerViews();
}

void PassengerGenerator::AddView(EnginePassenger* twin, uint64_t round) {
    if (Passenger* view = PoolAndInitPassengerObject(twin))
        views_.emplace(twin, View{view, round});
    else
        viewsLost_ = true;  // tried again at the next sync
}

void PassengerGenerator::SyncPassengerViews() {
    const uint64_t round = ++syncRound_;
    syncedFrame_ = engine::Time::FrameCount();
    Statics& state = State();
    const Twins& owned = state.twins;
    WorldChanges heard{{}, {}, 0, false};
    std::swap(heard, changes_);
    const uint64_t version = SimulationEngine::PassengersVersion();
    // Every change of the list since the last sync was heard: only those twins need a look.
    const bool walk = heard.lost || viewsLost_ || version - heardSince_ != heard.told;
    heardSince_ = version;
    viewsLost_ = false;
    std::vector<const EnginePassenger*> gone;
    if (walk) {
        for (auto& entry : state.twins) entry.second.listings = 0;
        for (EnginePassenger* twin : SimulationEngine::Passengers())
            if (auto found = state.twins.find(twin); found != state.twins.end()) ++found->second.listings;
        // A change went unheard: any twin may be done.
        state.sweepAll = true;
        state.candidates.clear();
        for (EnginePassenger* twin : SimulationEngine::Passengers()) {
            if (!twin || !owned.count(twin)) continue;
            auto found = views_.find(twin);
            if (found != views_.end()) {
                found->second.seen = round;
                continue;
            }
            AddView(twin, round);
        }
        for (const auto& [twin, view] : views_)
            if (view.seen != round) gone.push_back(twin);
    } else {
        // The twins listed since, in the order listed (the list's order for them).
        for (EnginePassenger* twin : heard.added) {
            auto found = owned.find(twin);
            if (!twin || found == owned.end() || found->second.listings <= 0 || views_.count(twin)) continue;
            AddView(twin, round);
        }
        for (const EnginePassenger* twin : heard.removed) {
            auto found = owned.find(twin);
            if (views_.count(twin) && (found == owned.end() || found->second.listings <= 0)) gone.push_back(twin);
        }
        std::sort(gone.begin(), gone.end());
        gone.erase(std::unique(gone.begin(), gone.end()), gone.end());
    }
    // By unique id, so that the arrivals are told in the same order in every run.
    std::sort(gone.begin(), gone.end(), [](const EnginePassenger* a, const EnginePassenger* b) { return a->UniqueId() < b->UniqueId(); });
    for (const EnginePassenger* twin : gone) {
        Passenger* view = views_[twin].passenger;
        views_.erase(twin);
        if (!twin->IsOnDeparture() && !twin->FlightMissed()) GameEventLog::PassengerArrived(*twin, GameEngine::GetTime());
        if (view) view->DestroyPassenger();
    }
    syncedVersion_ = SimulationEngine::PassengersVersion();
    FreeTwinsGoneForGood();
}

void PassengerGenerator::FreeTwinsGoneForGood() {
    // During a replay its own lists, flows and aircraft hold twins that are in no registry.
    if (LightSimulation::SimulationIsRunning().Value()) return;
    Statics& state = State();
    if (!state.sweepAll && state.candidates.empty()) return;
    const int64_t frame = engine::Time::FrameCount();
    // Gone for good: destroyed (the only way a twin is marked done), out of the world, without a
    // scene object and off its flight's boarding list. The world took it out of its desk queues
    // and its aircraft's boarding calls when it left. It is freed a frame after it was found so:
    // its scene object, whose destruction waits for the end of that frame, still points at it.
    // Those waiting their frame are looked at again at the next sweep.
    std::vector<const EnginePassenger*> waiting;
    auto judge = [&](const EnginePassenger* passenger, Twin& twin) {
        if (twin.madeInReplay || !(passenger->NeedsDestroy() || twin.over) || twin.listedByFlight || twin.listings > 0 ||
            views_.count(passenger)) {
            twin.goneFrame = -1;
            return false;
        }
        if (twin.goneFrame < 0 || twin.goneFrame >= frame) {
            if (twin.goneFrame < 0) twin.goneFrame = frame;
            waiting.push_back(passenger);
            return false;
        }
        return true;
    };
    if (state.sweepAll) {
        state.sweepAll = false;
        state.candidates.clear();
        for (auto it = state.twins.begin(); it != state.twins.end();) {
            if (judge(it->first, it->second))
                it = state.twins.erase(it);
            else
                ++it;
        }
    } else {
        std::vector<const EnginePassenger*> candidates;
        std::swap(candidates, state.candidates);
        std::sort(candidates.begin(), candidates.end());
        candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
        for (const EnginePassenger* passenger : candidates) {
            auto found = state.twins.find(passenger);
            if (found != state.twins.end() && judge(passenger, found->second)) state.twins.erase(found);
        }
    }
    for (const EnginePassenger* passenger : waiting) AddCandidate(state, passenger);
}

void PassengerGenerator::FreeTwinsTheReplayLeft(const std::vector<const EnginePassenger*>& stillHeld) {
    Statics& state = State();
    // Sorted lists, looked up by halves: a chunk ends with thousands of twins to judge, and a hash
    // set's node for each was a block of its own.
    const auto sorted = [](auto begin, auto end) {
        std::vector<const EnginePassenger*> list(begin, end);
        std::sort(list.begin(), list.end());
        return list;
    };
    const std::vector<EnginePassenger*>& world = SimulationEngine::EnginePassengers();
    const std::vector<const EnginePassenger*> inWorld = sorted(world.begin(), world.end());
    const std::vector<const EnginePassenger*> held = sorted(stillHeld.begin(), stillHeld.end());
    const auto listed = [](const std::vector<const EnginePassenger*>& list, const EnginePassenger* passenger) {
        return std::binary_search(list.begin(), list.end(), passenger);
    };
    const PassengerGenerator* generator = Instance();
    std::vector<const EnginePassenger*> freed;
    // The replay's twins now follow play's rules: the next sweep looks at every twin.
    state.sweepAll = true;
    state.candidates.clear();
    for (auto& [passenger, twin] : state.twins) {
        if (!twin.madeInReplay) continue;
        twin.madeInReplay = false;
        // Handed to play (in the world, or still aboard an aircraft handed over): play's rules.
        if (listed(inWorld, passenger) || listed(held, passenger)) continue;
        twin.over = true;
        // Its flight's scoring still reads it (an aircraft handed over while boarding): freed once
        // the flight lets go of it, as in play.
        if (twin.listedByFlight || (generator && generator->views_.count(passenger))) continue;
        freed.push_back(passenger);
    }
    if (freed.empty()) return;
    std::sort(freed.begin(), freed.end());
    // Nothing may point at a freed twin: the desks' lists and the boarding calls forget them.
    SimulationEngine::ForgetPassengers(freed);
    for (const EnginePassenger* passenger : freed) state.twins.erase(passenger);
}

Passenger* PassengerGenerator::FindView(const EnginePassenger* enginePassenger) const {
    auto found = views_.find(enginePassenger);
    return found == views_.end() ? nullptr : found->second.passenger;
}

void PassengerGenerator::ForgetView(const EnginePassenger* enginePassenger) {
    if (views_.erase(enginePassenger) == 0) return;
    // Still in the world, the twin gets a new object at the next sync; out of it, it may be done.
    viewsLost_ = true;
    AddCandidate(State(), enginePassenger);
}

}  // namespace airport

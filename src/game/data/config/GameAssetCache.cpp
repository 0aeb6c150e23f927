/*
 * Keeps the loaded buildable and truck templates and counts the live instances made from
 * buildables. The load routines take template pointers from the current content pack into one
 * shared cache, a step at a time, and report to the observer they are given. Lookups read only
 * that cache, so a template is found once a load or AddAirlineBuildables has added it.
 * InstantiateBuildable also needs a maker set beforehand; it takes a hold on the template's
 * location, which the object's SelfCleanup gives back.
 */
#include "game/data/core/GameAssetCache.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/VehicleInfo.h"

namespace airport {
namespace {

// The vectors keep loading order for listing, and the maps serve lookups by id. std::less<> lets a
// string_view be looked up without building a string.
struct Cache {
    std::vector<BuildableConfiguration*> buildables;
    std::map<std::string, std::string, std::less<>> buildableResourceLocations;
    std::vector<VehicleInfo*> trucks;
    std::map<std::string, CachedAssetResource<VehicleInfo>, std::less<>> trucksById;
};
Cache& State() {
    static Cache cache;
    return cache;
}
// The instances' holds on their templates. Never freed: a SelfCleanup freed with the last scene
// objects, whenever that is, still finds it.
std::map<std::string, int, std::less<>>& Instances() {
    static auto* instances = new std::map<std::string, int, std::less<>>();
    return *instances;
}
// Empties the cache and the holds together, but leaves the maker set.
const RuntimeReset kReset("services.GameAssetCache", [] {
    State() = Cache();
    Instances().clear();
});

// A template of an id not cached yet goes in; the same one again is kept once; another under a
// cached id is refused (false).
bool AddBuildable(BuildableConfiguration* buildable) {
    Cache& cache = State();
    if (!buildable) return true;
    // Tested before the id, since the same template would otherwise be reported as a clash with
    // itself when a load runs twice.
    if (std::find(cache.buildables.begin(), cache.buildables.end(), buildable) != cache.buildables.end()) return true;
    if (cache.buildableResourceLocations.count(buildable->Id())) {
        engine::Debug::LogError("[GameAssetCache] A buildable with the id " + buildable->Id() + " is already cached");
        return false;
    }
    cache.buildables.push_back(buildable);
    // The location is the id itself, and instances are counted under it.
    cache.buildableResourceLocations.emplace(buildable->Id(), buildable->Id());
    return true;
}

std::exception_ptr NoPack() { return std::make_exception_ptr(std::runtime_error("no content pack is loaded")); }

}  // namespace

engine::Routine GameAssetCache::LoadBuildables(rx::ObserverPtr<rx::Unit> done) {
    const ContentPack* pack = ContentPack::Current();
    if (!pack) {
        done->OnError(NoPack());
        co_return;
    }
    // Yields before each template, so the work is spread out; the templates must stay alive until
    // the routine ends. A clash of ids is logged and skipped, and the load still completes.
    for (BuildableConfiguration* buildable : pack->All<BuildableConfiguration>()) {
        co_yield nullptr;
        AddBuildable(buildable);
    }
    done->OnNext(rx::Unit{});
    done->OnCompleted();
}

// Caches nothing: it checks for a pack, yields once and reports success, so callers can wait on it
// like the other loads.
engine::Routine GameAssetCache::LoadTaxiwayBlocks(rx::ObserverPtr<rx::Unit> done) {
    if (!ContentPack::Current()) {
        done->OnError(NoPack());
        co_return;
    }
    co_yield nullptr;
    done->OnNext(rx::Unit{});
    done->OnCompleted();
}

engine::Routine GameAssetCache::LoadTrucks(rx::ObserverPtr<rx::Unit> done) {
    const ContentPack* pack = ContentPack::Current();
    if (!pack) {
        done->OnError(NoPack());
        co_return;
    }
    for (VehicleInfo* truck : pack->All<VehicleInfo>()) {
        co_yield nullptr;
        if (!truck) continue;
        Cache& cache = State();
        // Meeting the same truck again is harmless, but another truck under its id ends the load
        // with an error. Trucks added before that stay cached.
        if (auto found = cache.trucksById.find(truck->Id()); found != cache.trucksById.end()) {
            if (found->second.asset == truck) continue;
            done->OnError(std::make_exception_ptr(std::runtime_error("[GameAssetCache] A truck with the id " + truck->Id() + " is already cached")));
            co_return;
        }
        cache.trucksById.emplace(truck->Id(), CachedAssetResource<VehicleInfo>(truck->Id(), truck));
        cache.trucks.push_back(truck);
    }
    done->OnNext(rx::Unit{});
    done->OnCompleted();
}

void GameAssetCache::AddAirlineBuildables(const std::vector<BuildableConfiguration*>& buildables) {
    for (BuildableConfiguration* buildable : buildables) {
        if (!buildable) continue;
        // Checked by id alone, so even the same template listed twice is logged the second time.
        if (GetBuildable(buildable->Id())) {
            engine::Debug::LogError("[GameAssetCache] A buildable with the id " + buildable->Id() + " is already cached");
            continue;
        }
        AddBuildable(buildable);
    }
}

const std::vector<BuildableConfiguration*>& GameAssetCache::LoadedBuildables() { return State().buildables; }

std::vector<BuildableConfiguration*> GameAssetCache::GetBuildables() {
    std::vector<BuildableConfiguration*> editable;
    for (BuildableConfiguration* buildable : State().buildables)
        if (!buildable->Uneditable()) editable.push_back(buildable);
    return editable;
}

BuildableConfiguration* GameAssetCache::GetBuildable(std::string_view id) {
    for (BuildableConfiguration* buildable : State().buildables)
        if (buildable->Id() == id) return buildable;
    return nullptr;
}

std::string GameAssetCache::BuildableResourceLocation(std::string_view id) {
    const auto& locations = State().buildableResourceLocations;
    const auto found = locations.find(id);
    return found == locations.end() ? std::string() : found->second;
}

const std::vector<VehicleInfo*>& GameAssetCache::LoadedTrucks() { return State().trucks; }

// The pointer leads into the map and stays valid while trucks are added, until a reset.
const CachedAssetResource<VehicleInfo>* GameAssetCache::GetTruck(std::string_view id) {
    const auto& trucks = State().trucksById;
    const auto found = trucks.find(id);
    return found == trucks.end() ? nullptr : &found->second;
}

namespace {
GameAssetCache::BuildableMaker& Maker() {
    static GameAssetCache::BuildableMaker maker;
    return maker;
}
}  // namespace

engine::GameObject* GameAssetCache::InstantiateBuildable(std::string_view id) {
    BuildableConfiguration* buildable = GetBuildable(id);
    if (!buildable || !Maker()) return nullptr;
    engine::GameObject* object = Maker()(*buildable);
    if (!object) return nullptr;
    const std::string location = BuildableResourceLocation(id);
    // Counted only once the object exists, and under the same location SelfCleanup receives, so
    // that each hold can be given back.
    ++Instances()[location];
    object->AddComponent<SelfCleanup>()->SetLocation(location);
    return object;
}

void GameAssetCache::SetBuildableMaker(BuildableMaker maker) { Maker() = std::move(maker); }

int GameAssetCache::InstanceCount(std::string_view location) {
    const auto found = Instances().find(location);
    return found == Instances().end() ? 0 : found->second;
}

void GameAssetCache::ReleaseInstance(const std::string& location) {
    // Holds taken before a reset are gone with it.
    auto found = Instances().find(location);
    if (found == Instances().end()) return;
    // With two instances the count goes from 2 to 1, then the entry is erased and InstanceCount
    // answers 0.
    if (--found->second <= 0) Instances().erase(found);
}

void SelfCleanup::Release() {
    // The flag lets an instance give back its hold just once, however often Release is called.
    if (released_ || location_.empty()) return;
    released_ = true;
    GameAssetCache::ReleaseInstance(location_);
}

}  // namespace airport

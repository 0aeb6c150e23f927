#include "game/data/core/GameAssetCache.h"

#include <algorithm>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/VehicleInfo.h"

namespace airport {
namespace {

struct Cache {
    std::vector<BuildableConfiguration*> buildables;
    std::vector<VehicleInfo*> trucks;
};
Cache& State() {
    static Cache cache;
    return cache;
}
const RuntimeReset kReset("services.GameAssetCache", [] { State() = Cache(); });

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

std::exception_ptr NoPack() { return std::make_exception_ptr(std::runtime_error("no content pack is loaded")); }

}  // namespace

engine::Routine GameAssetCache::LoadBuildables(rx::ObserverPtr<rx::Unit> done) {
    const ContentPack* pack = ContentPack::Current();
    if (!pack) {
        done->OnError(NoPack());
        co_return;
    }
    for (BuildableConfiguration* buildable : pack->All<BuildableConfiguration>()) {
        co_yield nullptr;
        AddOnce(State().buildables, buildable);
    }
    done->OnNext(rx::Unit{});
    done->OnCompleted();
}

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
        AddOnce(State().trucks, truck);
    }
    done->OnNext(rx::Unit{});
    done->OnCompleted();
}

void GameAssetCache::AddAirlineBuildables(const std::vector<BuildableConfiguration*>& buildables) {
    for (BuildableConfiguration* buildable : buildables) {
        if (!buildable) continue;
        if (GetBuildable(buildable->Id())) {
            engine::Debug::LogError("[GameAssetCache] A buildable with the id " + buildable->Id() + " is already cached");
            continue;
        }
        State().buildables.push_back(buildable);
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

const std::vector<VehicleInfo*>& GameAssetCache::LoadedTrucks() { return State().trucks; }

namespace {
GameAssetCache::BuildableMaker& Maker() {
    static GameAssetCache::BuildableMaker maker;
    return maker;
}
}  // namespace

engine::GameObject* GameAssetCache::InstantiateBuildable(std::string_view id) {
    BuildableConfiguration* buildable = GetBuildable(id);
    if (!buildable || !Maker()) return nullptr;
    return Maker()(*buildable);
}

void GameAssetCache::SetBuildableMaker(BuildableMaker maker) { Maker() = std::move(maker); }

}  // namespace airport

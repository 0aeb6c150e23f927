/*
 * Turns taps and the use of a feature into mission progress. For aircraft and shops there are two
 * levels of subscription: an outer one reports each object present or added later, and its
 * callback opens an inner one for the taps on that object. Keep stores both with the mission, or
 * ends them once it is completed. The two shop missions share one helper and differ only in what a
 * collection adds.
 */
#include "game/scene/buildables/missions/TapMissions.h"

#include <functional>

#include "game/data/tinkerholt/ReactiveExtensions.h"
#include "game/scene/buildables/missions/MissionKindRegistration.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/scene/views/aircraft/GeneralAviationAircraft.h"
#include "game/services/airlines/PlayerData.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

using mission_kinds::Keep;
using mission_kinds::Register;

namespace {

// Each collection of every shop of the world, present or placed later.
template <class M>
void FollowShopCollections(M& mission, const rx::CompositeDisposable& into, std::function<void(int64_t)> onCollected) {
    // Without an engine or registry nothing is subscribed. The mission is captured by reference
    // below, so it must outlive these subscriptions.
    GameEngine* engine = GameEngine::Instance();
    GameEngineBuildableManager* registry = engine ? engine->BuildableManager() : nullptr;
    if (!registry) return;
    Keep(mission, into, Tinkerholt::ReactiveExtensions::ObserveAddStartingWithCurrentItems(registry->Shops()).Subscribe([&mission, into, onCollected](Shop* shop) {
        // An earlier shop may have completed the mission while the present ones were still being
        // reported.
        if (!shop || mission.IsCompleted().Value()) return;
        Keep(mission, into, shop->OnTapSubject().Subscribe([onCollected](const int64_t& amount) { onCollected(amount); }));
    }));
}

}  // namespace

void TapOnGAMission::RegisterListeners() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    Keep(*this, _disposables, Tinkerholt::ReactiveExtensions::ObserveAddStartingWithCurrentItems(engine->AircraftList()).Subscribe([this](Aircraft* aircraft) {
        // The list holds other aircraft too; the cast gives null for them and they are skipped.
        auto* generalAviation = dynamic_cast<GeneralAviationAircraft*>(aircraft);
        if (!generalAviation || IsCompleted().Value()) return;
        Keep(*this, _disposables, generalAviation->OnTapSubject.Subscribe([this](const rx::Unit&) { IncrementProgress(1); }));
    }));
}

void TapOnShopMission::RegisterListeners() {
    FollowShopCollections(*this, _disposables, [this](int64_t) { IncrementProgress(1); });
}

void TapOnShopGainsMission::RegisterListeners() {
    // A collection of 250 adds 250 here, but 1 in TapOnShopMission.
    FollowShopCollections(*this, _disposables, [this](int64_t amount) { IncrementProgress(static_cast<float>(amount)); });
}

void UseFeatureMission::RegisterListeners() {
    UsedFeatureRow* row = PlayerData::GetFeatureRow(_featureId);
    if (!row) return;
    Keep(*this, _disposables, row->HasBeenUsed().Subscribe([this](const bool& used) {
        // A report of false leaves the progress alone.
        if (used) IncrementProgress(1);
    }));
}

void InstallTapMissionKinds() {
    Register<TapOnGAMissionData, TapOnGAMission>();
    Register<TapOnShopMissionData, TapOnShopMission>();
    Register<TapOnShopGainsMissionData, TapOnShopGainsMission>();
    Register<UseFeatureMissionData, UseFeatureMission>([](const UseFeatureMissionData& d) {
        const UsedFeatureRow* row = PlayerData::GetFeatureRow(d.FeatureId());
        // Starts at 1 only when the feature is tracked and already used.
        return row && row->HasBeenUsed().Value() ? 1.0f : 0.0f;
    });
}

}  // namespace airport

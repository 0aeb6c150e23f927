#include "game/services/startup/PlayFabStore.h"

#include "game/services/shop/BundlesList.h"

#include <memory>

#include "base/ExceptionText.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/backend/PlayerSegments.h"

namespace airport {
namespace {

struct State {
    std::optional<PlayFabBundles> bundles;
    std::vector<std::string> segmentIds;
    std::vector<platform::BackendItemInstance> inventory;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("services.PlayFabStore", [] { S() = State(); });

}  // namespace

rx::Observable<rx::Unit> PlayFabStore::UpdateStoreFromPlayFab(PlayerSegments& segments) {
    PlayerSegments* asset = &segments;
    return rx::Observable<PlayerSegments::List>(segments.ListProperty())
        .Where([](const PlayerSegments::List& list) { return list.has_value(); })
        .Take(1)
        .SelectMany([](const PlayerSegments::List&) { return PlayFabClientUtils::ListAvailableBundles().Take(1); })
        .Select([asset](const PlayFabBundles& bundles) {
            S().bundles = bundles;
            S().segmentIds = asset->Ids();
            PlayFabUtils::Log("The store holds " + std::to_string(bundles.SpecialPacks.size() + bundles.HardCurrency.size() + bundles.SoftCurrency.size() +
                                                                  bundles.Workers.size() + bundles.Tokens.size()) +
                                  " offered bundles",
                              false);
            // The purchase start-up waits for this refresh (the shop's real-money bundles are not
            // built yet: its list stays empty).
            BundlesList::MarkStoreUpdated();
            return rx::Unit{};
        });
}

void PlayFabStore::ApplyPlayerInventoryItems() {
    PlayFabClientUtils::GetPlayerInventory(
        [](const std::vector<platform::BackendItemInstance>& items) {
            S().inventory = items;
            for (const auto& item : items) PlayFabUtils::Log("Inventory item waiting for the shop: " + item.itemId + " (" + item.instanceId + ")", false);
        },
        [](const std::string& error) { PlayFabUtils::Log("The inventory could not be read: " + error, true); });
}

const std::optional<PlayFabBundles>& PlayFabStore::Bundles() { return S().bundles; }
const std::vector<std::string>& PlayFabStore::BundlesSegmentIds() { return S().segmentIds; }
const std::vector<platform::BackendItemInstance>& PlayFabStore::PendingInventory() { return S().inventory; }

void PlayerSegmentsLoader::OnPlayFabReady() {
    // A failed load leaves the list as it was: absent when nothing has loaded yet.
    _loading = PlayFabClientUtils::GetPlayerSegments().Subscribe(
        [](const std::vector<platform::BackendSegment>& segments) { PlayerSegments::Asset().Refresh(segments); }, [](std::exception_ptr) {});
}

void PlayerSegmentsLoader::OnDestroy() {
    _loading.Dispose();
    BackendReadyComponent::OnDestroy();
}

void PlayFabStoreLoader::Awake() {
    const engine::Ref<PlayFabStoreLoader> self(this);
    PlayFabManager* manager = PlayFabManager::Instance();
    if (!manager) return;
    auto loggedIn = rx::Observable<bool>(manager->LoggedIn()).Where([](bool v) { return v; }).Take(1);
    auto loaded = rx::Observable<bool>(GameInitializationStatus::SaveFileLoaded()).Where([](bool v) { return v; }).Take(1);
    _tied.Add(rx::CombineLatest(loggedIn, loaded).Take(1).Subscribe([self](const std::tuple<bool, bool>&) {
        if (PlayFabStoreLoader* loader = self.Get()) loader->LoadBundles();
    }));
}

void PlayFabStoreLoader::LoadBundles() {
    _tied.Add(PlayFabStore::UpdateStoreFromPlayFab(PlayerSegments::Asset())
                  .Take(1)
                  .Subscribe([](const rx::Unit&) {}, [](std::exception_ptr error) { PlayFabUtils::Log("The store was not refreshed: " + ExceptionText(error), true); }));
}

}  // namespace airport

#pragma once
// The store's backend side in its least form, until the shop's store is built over it: the
// catalogue grouped into the shop's bundles, kept with the segments it was loaded for, and the
// backend inventory listed. Items waiting in the inventory are not consumed: the shop turns them
// into rewards, and consuming them before it can would lose the purchases.
//
// PlayerSegmentsLoader loads the segments once the player is logged in; PlayFabStoreLoader starts
// the store's first refresh once the player is logged in and the save is loaded.
#include <optional>
#include <vector>

#include "game/services/startup/PlayFabClientUtils.h"
#include "game/services/startup/PlayFabManager.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

class PlayerSegments;

class PlayFabStore {
public:
    // Waits for the first present segment list, then refreshes the catalogue: one unit value once
    // it is kept; an error when the catalogue cannot be read.
    static rx::Observable<rx::Unit> UpdateStoreFromPlayFab(PlayerSegments& segments);
    // The backend inventory, listed in the log; nothing is consumed (see above).
    static void ApplyPlayerInventoryItems();

    static const std::optional<PlayFabBundles>& Bundles();
    static const std::vector<std::string>& BundlesSegmentIds();
    static const std::vector<platform::BackendItemInstance>& PendingInventory();
};

class PlayerSegmentsLoader : public BackendReadyComponent {
protected:
    void OnPlayFabReady() override;
    void OnDestroy() override;

private:
    rx::Disposable _loading;
};

class PlayFabStoreLoader : public engine::MonoBehaviour {
public:
    void LoadBundles();

protected:
    void Awake() override;
    void OnDestroy() override { _tied.Dispose(); }

private:
    rx::CompositeDisposable _tied;
};

}  // namespace airport

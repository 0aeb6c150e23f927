#pragma once
// What the shop's bundle model and purchase completion reach in the folders and tiers above the
// shop: the backend's player and store (filled in by startup/PlayFabStore.cpp: the bought bundles,
// the loading overlay, the real-money grant through the backend, the save upload, the store's
// readiness), the popups (scene/ui/UIManager.cpp) and the builder's workers
// (scene/builder/BuilderEngine.cpp). Unset, a hook does nothing (a query answers false).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/core/WorkerType.h"
#include "game/services/shop/BundlesList.h"
#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

namespace QuenbyIAP {
class Transaction;
}

// The purchase-done popup's content.
struct StorePurchaseDonePopupRequest {
    std::string title;
    std::string text;
    std::string imageUrl;
    BundleType bundleType;
    std::vector<BundleItem> items;
    std::optional<int64_t> durationSeconds;
    bool withFirstPurchaseBonus = false;
    std::function<void()> onClosed;
};

struct ShopHooks {
    // The backend player's bought bundles ("BoughtBundles").
    std::function<bool(const std::string& bundleId)> hasBoughtBundle;
    std::function<void(const std::vector<std::string>& bundleIds)> addBoughtBundles;
    // The in-game loading overlay of the shop.
    std::function<void(const std::string& text)> showShopLoading;
    std::function<void()> hideShopLoading;
    // A real-money bundle's content: the backend checks the transaction's receipt, places the
    // content in the player's inventory, and the inventory is applied.
    std::function<void(const PurchasableBundle& bundle, const QuenbyIAP::Transaction* transaction)> grantRealMoney;
    // The save's normal upload.
    std::function<void()> uploadSave;
    // The backend store: ready once a catalogue is applied, and a value at each one.
    std::function<bool()> storeReady;
    std::function<rx::Observable<rx::Unit>()> storeUpdated;

    std::function<void(StorePurchaseDonePopupRequest request)> openStorePurchaseDonePopup;
    std::function<void(const std::string& text)> openGenericFeedbackPopup;
    std::function<void(int32_t amount)> addOutsideWorkers;
    std::function<void(int32_t amount)> addInsideWorkers;
    std::function<void(WorkerType type, int32_t amount, int64_t durationInSeconds)> addTemporaryWorkers;
    // The builder's worker counts (scene/builder/BuilderEngine.cpp), read after a worker pack's grant.
    std::function<int32_t()> totalOutsideWorkers;
    std::function<int32_t()> totalInsideWorkers;
    // Closes the shop's pack details popup (filled by the popup's screen; unset while it has none).
    std::function<void()> closePackDetailsPopup;

    static ShopHooks& Hooks() {
        static ShopHooks hooks;
        return hooks;
    }
};

}  // namespace airport

#pragma once
// The bridge between the backend's store and the shop. The catalogue becomes the shop's bundle
// list (BundlesList) once the player's segments and the live events are known; the items waiting
// in the player's backend inventory (coupons: the content of bought real-money bundles, their
// first-purchase bonus, redeemed coupon codes) become currencies, tokens, workers, buildables,
// blueprints and skins, each consumed on the backend; the save is uploaded once they all are.
//
// An item the game does not know (no coupon, no configuration) is left on the backend and
// reported: consuming it first would lose it. A real-money purchase reaches the inventory through
// the backend function "GrantStorePurchase", which checks the store's receipt and places the
// bundle's content once per transaction; the receipt is never logged.
//
// PlayerSegmentsLoader loads the segments once the player is logged in; PlayFabStoreLoader starts
// the store's first update once the player is logged in and the save is loaded. Main thread only.
#include <optional>
#include <string>
#include <vector>

#include "game/services/startup/PlayFabClientUtils.h"
#include "game/services/startup/PlayFabManager.h"
#include "rx/Observable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Unit.h"

namespace airport {

class PlayerSegments;
struct PlayerSegment;
class PurchasableBundle;
namespace QuenbyIAP {
class Transaction;
}

class PlayFabStore {
public:
    static constexpr const char* kTag = "[PlayFabStore] ";
    static constexpr const char* kGrantFunction = "GrantStorePurchase";

    // One coupon: its id suffix and what one consumed unit gives.
    enum class CouponKind { HardCurrency, Dollar, AirlineToken, ConstructToken, EventToken, Worker, Deliverer };
    struct Coupon {
        const char* suffix;
        CouponKind kind;
        int64_t unit;
    };
    static const std::vector<Coupon>& Coupons();
    // The application identifier of the coupon ids (the pack's StoreInfo; set by tests).
    static std::string ApplicationIdentifier();
    static void SetApplicationIdentifier(std::optional<std::string> identifier);

    // Waits for the catalogue, the first present segment list and the live events, then applies
    // the catalogue: one value each time; an error when the catalogue cannot be read.
    static rx::Observable<rx::Unit> UpdateStoreFromPlayFab(PlayerSegments& segments);
    static rx::Observable<PlayFabBundles> GetAvailableBundles();
    static void OnUpdateSuccess(const PlayFabBundles& bundles, const std::optional<std::vector<PlayerSegment>>& playerSegments);
    static void ApplyPlayerInventoryItems();
    static void OnConsumeItemSuccess(const std::string& itemId, const std::string& instanceId, int32_t count, int32_t remainingUses,
                                     const std::string& customData);
    // Whether the game can grant an inventory item of that id.
    static bool IsKnownItem(const std::string& itemId);
    // The real-money grant: the receipt checked by the backend, then the inventory applied.
    static void GrantRealMoneyPurchase(const PurchasableBundle& bundle, const QuenbyIAP::Transaction* transaction);

    static const rx::IReadOnlyReactiveProperty<bool>& Ready();
    // A value after each applied catalogue; an error (for good) after a failed fetch.
    static rx::Observable<rx::Unit> UpdatedStore();
    static rx::ReactiveCollection<platform::BackendItemInstance>& ItemsToConsume();

    // The last catalogue and the segment ids it was applied with.
    static const std::optional<PlayFabBundles>& Bundles();
    static const std::vector<std::string>& BundlesSegmentIds();
    // Fills in the shop's hooks of the backend (done at start; again by the loader).
    static void InstallShopHooks();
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

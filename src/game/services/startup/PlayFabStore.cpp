/*
 * Holds the store's process-wide state, turns the backend catalogue into the shop's bundle lists
 * and turns backend inventory items into goods in the game. The catalogue path combines bundles,
 * player segments and the live-event flag, and OnUpdateSuccess then fills the lists and marks the
 * store ready. The inventory path filters the items with IsKnownItem, consumes them on the
 * backend, credits each one in OnConsumeItemSuccess and uploads the save when the list of pending
 * items is empty. A real-money purchase credits nothing itself but ends in that same inventory
 * path. The shop reaches all this through hooks, and the two loader components at the end start
 * the work after login.
 */
#include "game/services/startup/PlayFabStore.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "base/ExceptionText.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/StoreInfo.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/progression/inventory/PlayerInventory.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "game/services/startup/InGameLoading.h"
#include "platform/backend/BackendClient.h"
#include "rx/Subject.h"

namespace airport {
namespace {

// One instance serves the whole process, and the runtime reset below puts every field back to its
// initial value together.
struct State {
    std::optional<PlayFabBundles> bundles;
    std::vector<std::string> segmentIds;
    // Goes true with the first applied catalogue; after that only the runtime reset lowers it, not
    // a failed refresh.
    rx::ReactiveProperty<bool> ready{false};
    rx::Subject<rx::Unit> updated;
    rx::ReactiveCollection<platform::BackendItemInstance> itemsToConsume;
    // When set, this wins over the identifier of the current content pack.
    std::optional<std::string> applicationIdentifier;
};
State& S() {
    // Built on first use, so static initializers can reach it in whatever order they run.
    static State state;
    return state;
}
const RuntimeReset kReset("services.PlayFabStore", [] { S() = State(); });

std::string Log(const std::string& text) { return std::string(PlayFabStore::kTag) + text; }

std::string RemoveAll(std::string text, const std::string& part) {
    // The search resumes at the same index because erasing pulls the rest of the text forward. The
    // part must not be empty: it would match for ever without shortening anything.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

// Matches the whole id, identifier plus suffix, so ".couponhc1" is not taken for ".couponhc10" and
// another application's coupon is not matched. The pointer refers to the static table and stays
// valid.
const PlayFabStore::Coupon* CouponOf(const std::string& itemId) {
    const std::string identifier = PlayFabStore::ApplicationIdentifier();
    for (const PlayFabStore::Coupon& coupon : PlayFabStore::Coupons())
        if (itemId == identifier + coupon.suffix) return &coupon;
    return nullptr;
}

// Serves both as a test for token kinds and as their mapping: hard currency, dollars, workers and
// deliverers give no value.
std::optional<CurrencyType> TokenType(PlayFabStore::CouponKind kind) {
    switch (kind) {
        case PlayFabStore::CouponKind::AirlineToken: return CurrencyType::AirlineToken;
        case PlayFabStore::CouponKind::ConstructToken: return CurrencyType::ConstructToken;
        case PlayFabStore::CouponKind::EventToken: return CurrencyType::Event;
        default: return std::nullopt;
    }
}

void Feedback(const std::string& key, int64_t amount) {
    const std::string text = Lingwell::LocalizedString::FromKey(key).Replace("#EARN", std::to_string(amount)).ToString();
    if (const auto& open = ShopHooks::Hooks().openGenericFeedbackPopup) open(text);
}

// Matches on the instance id, since two pending items can share an item id. Removing the last
// entry brings the count to zero, which ApplyPlayerInventoryItems watches for. An id that is not
// in the list changes nothing.
void RemoveItem(const std::string& instanceId) {
    auto& items = S().itemsToConsume;
    for (int i = 0; i < items.Count(); ++i)
        if (items[i].Get().instanceId == instanceId) {
            items.RemoveAt(i);
            return;
        }
}

}  // namespace

// The number is what one use is worth. A new row of an existing kind needs no further code, while
// a new kind also needs a case in OnConsumeItemSuccess and a look at IsKnownItem.
const std::vector<PlayFabStore::Coupon>& PlayFabStore::Coupons() {
    static const std::vector<Coupon> coupons = {
        {".couponhc1", CouponKind::HardCurrency, 1},
        {".couponhc10", CouponKind::HardCurrency, 10},
        {".couponhc50", CouponKind::HardCurrency, 50},
        {".couponhc100", CouponKind::HardCurrency, 100},
        {".couponhc1000", CouponKind::HardCurrency, 1000},
        {".couponsc10000", CouponKind::Dollar, 10000},
        {".couponsc100000", CouponKind::Dollar, 100000},
        {".couponsc1000000", CouponKind::Dollar, 1000000},
        {".couponsc10000000", CouponKind::Dollar, 10000000},
        {".coupontokenairline1", CouponKind::AirlineToken, 1},
        {".coupontokenairline10", CouponKind::AirlineToken, 10},
        {".coupontokenairline100", CouponKind::AirlineToken, 100},
        {".coupontokenconstruction1", CouponKind::ConstructToken, 1},
        {".coupontokenconstruction10", CouponKind::ConstructToken, 10},
        {".coupontokenconstruction100", CouponKind::ConstructToken, 100},
        {".coupontokenevent1", CouponKind::EventToken, 1},
        {".coupontokenevent10", CouponKind::EventToken, 10},
        {".coupontokenevent100", CouponKind::EventToken, 100},
        {".couponworker1", CouponKind::Worker, 1},
        {".coupondeliverer1", CouponKind::Deliverer, 1},
    };
    return coupons;
}

// Looked up at each call, so a change of content pack takes effect at once. Without a pack or its
// store info the result is empty, and full coupon ids no longer match.
std::string PlayFabStore::ApplicationIdentifier() {
    if (S().applicationIdentifier) return *S().applicationIdentifier;
    const ContentPack* pack = ContentPack::Current();
    const StoreInfo* info = pack ? pack->Get<StoreInfo>() : nullptr;
    return info ? info->ApplicationIdentifier() : std::string();
}

// Passing no value returns to the content pack's identifier.
void PlayFabStore::SetApplicationIdentifier(std::optional<std::string> identifier) { S().applicationIdentifier = std::move(identifier); }

const rx::IReadOnlyReactiveProperty<bool>& PlayFabStore::Ready() { return S().ready; }
rx::Observable<rx::Unit> PlayFabStore::UpdatedStore() { return S().updated; }
// This is the live list, not a copy: a caller that empties it also sets off the pending save
// upload.
rx::ReactiveCollection<platform::BackendItemInstance>& PlayFabStore::ItemsToConsume() { return S().itemsToConsume; }
const std::optional<PlayFabBundles>& PlayFabStore::Bundles() { return S().bundles; }
const std::vector<std::string>& PlayFabStore::BundlesSegmentIds() { return S().segmentIds; }

// ---- The catalogue.

rx::Observable<PlayFabBundles> PlayFabStore::GetAvailableBundles() {
    // The error is only observed here and still travels on to the subscriber. Passing it to the
    // updated subject ends that subject, so later refreshes can still fill the lists and set ready
    // but no longer signal through it.
    return PlayFabClientUtils::ListAvailableBundles().DoOnError([](std::exception_ptr error) {
        PlayFabUtils::Log(Log("Failed to get PlayFab store: ") + ExceptionText(error), false);
        S().updated.OnError(error);
    });
}

rx::Observable<rx::Unit> PlayFabStore::UpdateStoreFromPlayFab(PlayerSegments& segments) {
    engine::Debug::LogVerbose(Log("UpdateStoreFromPlayFab"));
    // An absent list holds the store back, while a loaded but empty one lets it through.
    auto segmentList = rx::Observable<PlayerSegments::List>(segments.ListProperty()).Where([](const PlayerSegments::List& list) { return list.has_value(); });
    // OnUpdateSuccess reads the main live event, so the events must have been fetched first.
    auto liveEvents = rx::Observable<bool>(GameInitializationStatus::LiveEventFetched()).Where([](bool fetched) { return fetched; });
    // Emits only when all three sources have a value, and again whenever one of them changes. The
    // lists are filled inside the Select, so nothing is applied without a subscriber, and a caller
    // that wants a single refresh has to take one value.
    return rx::CombineLatest(GetAvailableBundles(), segmentList, liveEvents)
        .Select([](const std::tuple<PlayFabBundles, PlayerSegments::List, bool>& latest) {
            OnUpdateSuccess(std::get<0>(latest), std::get<1>(latest));
            return rx::Unit{};
        });
}

void PlayFabStore::OnUpdateSuccess(const PlayFabBundles& bundles, const std::optional<std::vector<PlayerSegment>>& playerSegments) {
    engine::Debug::LogVerbose(Log("Update successful!"));
    S().bundles = bundles;
    // Rebuilt from scratch so that segments the player has left do not linger.
    S().segmentIds.clear();
    if (playerSegments)
        for (const PlayerSegment& segment : *playerSegments) S().segmentIds.push_back(segment.Id);
    const LiveEventManager* live = LiveEventManager::Instance();
    // The shared pointer is kept in a local so that the event outlives the raw pointer passed on
    // below.
    const std::shared_ptr<LiveEvent> mainEvent = live ? live->MainEvent().Value() : nullptr;
    // The table holds pointers into the bundles parameter, not into the stored copy, so they are
    // good only for the length of this call.
    BundlesList::UpdateBundlesFromPlayFab(playerSegments, mainEvent.get(),
                                          {{BundleType::SpecialPack, PurchasableItemType::HardCurrency, &bundles.SpecialPacks},
                                           {BundleType::HardCurrency, PurchasableItemType::HardCurrency, &bundles.HardCurrency},
                                           {BundleType::SoftCurrency, PurchasableItemType::Dollar, &bundles.SoftCurrency},
                                           {BundleType::Workers, PurchasableItemType::Dollar, &bundles.Workers},
                                           {BundleType::Tokens, PurchasableItemType::HardCurrency, &bundles.Tokens},
                                           {BundleType::Hidden, PurchasableItemType::Dollar, &bundles.Hidden}});
    // Raised only after the lists are filled, and before the update signal, so a listener to that
    // signal already sees a ready store.
    S().ready.SetValue(true);
    S().updated.OnNext(rx::Unit{});
}

// ---- The inventory.

bool PlayFabStore::IsKnownItem(const std::string& itemId) {
    if (const Coupon* coupon = CouponOf(itemId)) {
        if (const auto token = TokenType(coupon->kind)) return CurrencyManager::GetInfo(*token) != nullptr;
        if (coupon->kind == CouponKind::HardCurrency) return CurrencyManager::GetInfo(CurrencyType::HardCurrency) != nullptr;
        if (coupon->kind == CouponKind::Dollar) return CurrencyManager::GetInfo(CurrencyType::Dollar) != nullptr;
        // Only workers and deliverers get this far; they have no currency definition to look up.
        return true;
    }
    // The marker is stripped to get the id, so "Buildable:desk" looks up "desk". The three markers
    // are tried in the same order as when crediting, which makes both functions choose the same
    // branch.
    if (itemId.find("Buildable:") != std::string::npos) return GameData::GetBuildableTemplate(RemoveAll(itemId, "Buildable:")) != nullptr;
    if (itemId.find("Blueprint:") != std::string::npos) return GameData::GetBlueprint(RemoveAll(itemId, "Blueprint:")) != nullptr;
    if (itemId.find("Skin:") != std::string::npos) return GameData::GetBuildableSkin(RemoveAll(itemId, "Skin:")) != nullptr;
    return false;
}

void PlayFabStore::ApplyPlayerInventoryItems() {
    PlayFabClientUtils::GetPlayerInventory(
        [](const std::vector<platform::BackendItemInstance>& items) {
            std::vector<platform::BackendItemInstance> known;
            for (const platform::BackendItemInstance& item : items) {
                if (IsKnownItem(item.itemId))
                    known.push_back(item);
                else
                    PlayFabUtils::Log("Ignoring unknown coupon ID: " + item.itemId + " (left on the backend)", true);
            }
            // All known items are listed before the wait is set up and before the first one is
            // consumed. With two items the count then goes 2, 1, 0 and the upload comes after the
            // second; listing and consuming one at a time could reach zero after the first.
            auto& toConsume = S().itemsToConsume;
            toConsume.Clear();
            for (const auto& item : known) toConsume.Add(item);
            // With nothing to consume the save has not changed, so neither a wait nor an upload is
            // started.
            if (known.empty()) return;
            // One upload once every item of this application is consumed.
            auto wait = std::make_shared<rx::Disposable>();
            *wait = toConsume.ObserveCountChanged().Where([](const int& count) { return count == 0; }).Take(1).Subscribe([](const int&) {
                // Each item is credited before it leaves the list, so the save uploaded here
                // already contains the goods.
                PlayFabClientUtils::UploadUserSave(PlayFabSaveType::Normal);
            });
            // Walks the local copy because a success callback removes entries from the shared
            // list, possibly during this loop. All remaining uses go in one call, and an item
            // without a use count is consumed as one.
            for (const platform::BackendItemInstance& item : known)
                PlayFabClientUtils::ConsumeInventoryItems(
                    item.itemId, item.instanceId, item.remainingUses.value_or(1), item.customData, &PlayFabStore::OnConsumeItemSuccess,
                    [](const std::string& error) { PlayFabUtils::Log("OnConsumeCouponsFailed: " + error, true); });
        },
        [](const std::string& error) { PlayFabUtils::Log("OnPlayerInventoryFailed: " + error, true); });
}

// Runs after the backend has used the item up, so this is the one place where the player receives
// its worth. The two totals exist only to choose the popup at the end.
void PlayFabStore::OnConsumeItemSuccess(const std::string& itemId, const std::string& instanceId, int32_t count, int32_t, const std::string&) {
    int64_t hard = 0;
    int64_t dollars = 0;
    if (const Coupon* coupon = CouponOf(itemId)) {
        // Widened before multiplying: 300 uses of the 10,000,000 dollar coupon make 3,000,000,000,
        // which does not fit in 32 bits.
        const int64_t amount = static_cast<int64_t>(count) * coupon->unit;
        switch (coupon->kind) {
            case CouponKind::HardCurrency:
                CurrencyManager::AddHardCurrency(FinancialOperationId::HardCurrencyShopPurchase, amount, itemId);
                hard = amount;
                break;
            case CouponKind::Dollar:
                CurrencyManager::Earn(FinancialOperation(FinancialOperationId::SoftCurrencyShopPurchase, CurrencyManager::GetInfo(CurrencyType::Dollar),
                                                         amount, FinancialOperationCategory::Default, false),
                                      "none");
                dollars = amount;
                break;
            case CouponKind::AirlineToken:
            case CouponKind::ConstructToken:
            case CouponKind::EventToken:
                // TokenType has a value for exactly the three labels above, which is why it is
                // dereferenced untested. A new token kind must be added in both places.
                CurrencyManager::AddAmount(FinancialOperation(FinancialOperationId::BusinessAngelBank, CurrencyManager::GetInfo(*TokenType(coupon->kind)),
                                                              amount, FinancialOperationCategory::Default, true));
                break;
            case CouponKind::Worker:
                // Passes the number of uses rather than the amount. The two agree because the
                // worker and deliverer coupons are each worth 1.
                if (const auto& add = ShopHooks::Hooks().addOutsideWorkers) add(count);
                break;
            case CouponKind::Deliverer:
                if (const auto& add = ShopHooks::Hooks().addInsideWorkers) add(count);
                break;
        }
    } else if (itemId.find("Buildable:") != std::string::npos) {
        const std::string id = RemoveAll(itemId, "Buildable:");
        // IsKnownItem resolved this id before the item was consumed, so the error branch is left
        // for a definition that has disappeared since or for a direct call.
        if (BuildableConfiguration* config = GameData::GetBuildableTemplate(id))
            PlayerInventory::Current().Buildables().Add(*config, count);
        else
            engine::Debug::LogError("Coupon buildable ID not found: " + id);
    } else if (itemId.find("Blueprint:") != std::string::npos) {
        const std::string id = RemoveAll(itemId, "Blueprint:");
        // The count is not passed on: a blueprint, like a skin below, is added once however many
        // uses were consumed.
        if (Blueprint* blueprint = GameData::GetBlueprint(id))
            PlayerInventory::Current().Blueprints().Add(*blueprint);
        else
            engine::Debug::LogError("Coupon blueprint ID not found: " + id);
    } else if (itemId.find("Skin:") != std::string::npos) {
        const std::string id = RemoveAll(itemId, "Skin:");
        if (BuildableSkin* skin = GameData::GetBuildableSkin(id))
            PlayerInventory::Current().BuildableSkins().Add(*skin);
        else
            engine::Debug::LogError("Coupon skin ID not found: " + id);
    } else {
        PlayFabUtils::Log("Ignoring unknown coupon ID: " + itemId, true);
    }
    // Only hard currency and dollars show a popup here; a zero amount shows none.
    if (hard >= 1) Feedback("FloatingText/Player/EarnedHC", hard);
    if (dollars >= 1) Feedback("FloatingText/Player/Earned", dollars);
    // Must stay last, since removing the final item starts the save upload. It runs for unresolved
    // items too, so they do not hold that upload up.
    RemoveItem(instanceId);
}

// Every path ends by applying the inventory, which is how the bought content reaches the player.
// The transaction is read only before the backend call is made, so the pointer need not outlive
// this function.
void PlayFabStore::GrantRealMoneyPurchase(const PurchasableBundle& bundle, const QuenbyIAP::Transaction* transaction) {
    if (!transaction) {
        PlayFabUtils::Log(Log("No store transaction proves the purchase of " + bundle.Id + ": only the inventory is applied"), true);
        ApplyPlayerInventoryItems();
        return;
    }
    // The receipt travels as a JSON value to the backend, which checks it; it is never logged.
    const std::string arguments =
        nlohmann::json{{"transactionId", transaction->StoreTransactionId()}, {"productId", transaction->ProductId()}, {"receipt", transaction->Receipt.receipt}}
            .dump();
    // Copied because the reply may come after the bundle reference has ceased to be valid.
    const std::string bundleId = bundle.Id;
    platform::BackendClient::ExecuteFunction(
        kGrantFunction, arguments,
        [bundleId](const std::string&) {
            engine::Debug::Log(Log("The content of " + bundleId + " is in the inventory"));
            ApplyPlayerInventoryItems();
        },
        [bundleId](const platform::BackendError& error) {
            // The inventory is still applied, as it may hold items that were placed there earlier.
            PlayFabUtils::Log(Log("The backend placed nothing for the purchase of " + bundleId + ": " + error.GenerateErrorReport()), true);
            ApplyPlayerInventoryItems();
        });
}

// Plain assignments, so a second call leaves the same result. The hooks find the manager and the
// state when they are called, which lets them be installed before the manager exists.
void PlayFabStore::InstallShopHooks() {
    ShopHooks& hooks = ShopHooks::Hooks();
    hooks.hasBoughtBundle = [](const std::string& id) {
        const PlayFabManager* manager = PlayFabManager::Instance();
        // Without a manager no bundle counts as bought.
        return manager && manager->HasBoughtBundle(id);
    };
    hooks.addBoughtBundles = [](const std::vector<std::string>& ids) {
        if (PlayFabManager* manager = PlayFabManager::Instance()) manager->AddBoughtBundles(ids);
    };
    hooks.showShopLoading = [](const std::string& text) { InGameLoading::Show(InGameLoadingIds::Shop, text); };
    hooks.hideShopLoading = [] { InGameLoading::Hide(InGameLoadingIds::Shop); };
    hooks.grantRealMoney = &PlayFabStore::GrantRealMoneyPurchase;
    hooks.uploadSave = [] { PlayFabClientUtils::UploadUserSave(PlayFabSaveType::Normal); };
    hooks.storeReady = [] { return S().ready.Value(); };
    hooks.storeUpdated = [] { return rx::Observable<rx::Unit>(S().updated); };
}

namespace {
// Installs the hooks during static initialization, so they do not depend on a loader component
// being in the scene.
const bool kShopHooks = [] {
    PlayFabStore::InstallShopHooks();
    return true;
}();
}  // namespace

// Supplies the segment list that UpdateStoreFromPlayFab waits for; until one load succeeds, that
// refresh emits nothing.
void PlayerSegmentsLoader::OnPlayFabReady() {
    // A failed load leaves the list as it was: absent when nothing has loaded yet.
    _loading = PlayFabClientUtils::GetPlayerSegments().Subscribe(
        [](const std::vector<platform::BackendSegment>& segments) { PlayerSegments::Asset().Refresh(segments); }, [](std::exception_ptr) {});
}

void PlayerSegmentsLoader::OnDestroy() {
    _loading.Dispose();
    // The base call drops the wait for the login; without it the subscription would outlive the
    // component's teardown.
    BackendReadyComponent::OnDestroy();
}

// The hooks are installed ahead of the manager test, so the shop has them even when no manager is
// found. The catalogue is requested once, after both the login and the loading of the save file,
// in whichever order they happen.
void PlayFabStoreLoader::Awake() {
    PlayFabStore::InstallShopHooks();
    const engine::Ref<PlayFabStoreLoader> self(this);
    PlayFabManager* manager = PlayFabManager::Instance();
    if (!manager) return;
    auto loggedIn = rx::Observable<bool>(manager->LoggedIn()).Where([](bool v) { return v; }).Take(1);
    auto loaded = rx::Observable<bool>(GameInitializationStatus::SaveFileLoaded()).Where([](bool v) { return v; }).Take(1);
    // The weak-style reference is tested when the event fires, so a loader that is gone by then is
    // not touched.
    _tied.Add(rx::CombineLatest(loggedIn, loaded).Take(1).Subscribe([self](const std::tuple<bool, bool>&) {
        if (PlayFabStoreLoader* loader = self.Get()) loader->LoadBundles();
    }));
}

void PlayFabStoreLoader::LoadBundles() {
    // Taking one value means that later segment changes do not refresh the store through this
    // loader. Destroying the loader before that value arrives is handled by the container the
    // subscription is added to.
    _tied.Add(PlayFabStore::UpdateStoreFromPlayFab(PlayerSegments::Asset())
                  .Take(1)
                  .Subscribe([](const rx::Unit&) {}, [](std::exception_ptr error) { PlayFabUtils::Log("The store was not refreshed: " + ExceptionText(error), true); }));
}

}  // namespace airport

/*
 * A reported transaction is matched to a bundle, the first-purchase question is settled, and the
 * purchase is then granted and confirmed. OnIAPPurchaseFinished packs what the purchase needs into
 * one shared Completion and calls CheckForDouble, which answers at once or after the backend's
 * reply. That answer runs FinishIAPPurchase. The callbacks hold the Completion, so the purchase's
 * data outlives the first call.
 */
#include "game/services/shop/ShopUtils.h"

#include <nlohmann/json.hpp>

#include <chrono>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "platform/backend/BackendClient.h"

namespace airport {
namespace {

rx::Subject<BasicIAPInfo>& Processed() {
    static rx::Subject<BasicIAPInfo> subject;
    return subject;
}
const RuntimeReset kReset("shop.ShopUtils", [] { Processed() = rx::Subject<BasicIAPInfo>(); });

// One completion: its own transaction, callbacks and purchase info.
struct Completion {
    // Still needed after the backend's reply, when OnIAPPurchaseFinished has already returned.
    QuenbyIAP::TransactionPtr transaction;
    std::function<void()> onStartDisplay;
    std::function<void()> onEndFlow;
    std::optional<BasicIAPInfo> info;
};

std::string Translate(const std::string& key) { return Lingwell::LocalizedString::FromKey(key).ToString(); }

void ShowLoading() {
    if (const auto& show = ShopHooks::Hooks().showShopLoading) show(Translate(ShopUtils::kLoadingKey));
}

// Needs a transaction and a bundle that are not null, which OnIAPPurchaseFinished has checked. The
// bonus flag only reaches the popup: nothing extra is granted for it here.
void FinishIAPPurchase(const std::shared_ptr<Completion>& completion, const std::shared_ptr<PurchasableBundle>& bundle, bool withFirstPurchaseBonus) {
    const ShopHooks& hooks = ShopHooks::Hooks();
    if (hooks.hideShopLoading) hooks.hideShopLoading();
    // Granting comes before confirming. If the game stops between the two, the purchase is still
    // open with the store and can come back, whereas the other order could leave a paid purchase
    // without its content.
    bundle->GrantPurchase(completion->transaction.get());
    QuenbyIAP::IAPManager::ConfirmPendingPurchase(*completion->transaction);
    StoreEventHistoryData::RecordStorePurchaseItem(bundle->Id);
    const std::string title = Translate("UI/LevelUp/Congratulations");
    // The name is put into rich text, so it is escaped first.
    const std::string description =
        Lingwell::LocalizedString::FromKey("IAP/PurchaseDone/ShopPurchase").Replace("#NAME", ShopUtils::EscapeRichText(bundle->Name)).ToString();
    if (hooks.openStorePurchaseDonePopup) {
        // The popup takes over onEndFlow as its closing callback; the branch below runs it
        // directly, so just one of the two paths has charge of it.
        hooks.openStorePurchaseDonePopup(StorePurchaseDonePopupRequest{title, description, bundle->ImageUrl, bundle->Type, bundle->Items,
                                                                       bundle->GetValidityInSeconds(), withFirstPurchaseBonus, completion->onEndFlow});
    } else if (completion->onEndFlow) {
        // No popup to wait for: the flow ends once this one is over.
        engine::Debug::Log("[Shop] " + description);
        completion->onEndFlow();
    }
    if (completion->onStartDisplay) completion->onStartDisplay();
    Analytics::LogEvent(ShopTransactionEvent(bundle->Id));
    if (completion->info) Processed().OnNext(*completion->info);
}

}  // namespace

void ShopUtils::OnIAPPurchaseFinished(const QuenbyIAP::TransactionPtr& transaction, std::function<void()> onStartDisplay,
                                      std::function<void()> onEndFlow) {
    // The transaction is copied because it is used again below; the callbacks are moved, so from
    // here they must be reached through the completion.
    auto completion = std::make_shared<Completion>(Completion{transaction, std::move(onStartDisplay), std::move(onEndFlow), std::nullopt});
    const std::shared_ptr<PurchasableBundle> bundle = transaction ? BundlesList::Find(transaction->ProductId()) : nullptr;
    if (!bundle) {
        engine::Debug::LogWarning("[Shop] No bundle of the shop is the product " + (transaction ? transaction->ProductId() : std::string()) +
                                  ": the purchase stays open with the store");
        // The caller is told that the flow is over even though nothing was bought, so it does not
        // wait for a popup that will not come.
        if (completion->onEndFlow) completion->onEndFlow();
        return;
    }
    ShowLoading();
    const std::optional<platform::StoreProduct>& product = transaction->Product();
    // Without product data the price is the transaction's own and the currency code stays empty.
    // With a price of 4.99 and the code "EUR", those two are published with the bundle's id.
    completion->info = BasicIAPInfo{bundle->Id, product ? product->metadata.localizedPrice : transaction->Price,
                                    product ? product->metadata.isoCurrencyCode : std::string()};
    // The lambda shares ownership of the bundle, so a catalogue update that clears the list during
    // the backend call cannot free it.
    CheckForDouble(transaction, bundle, [completion, bundle](bool withBonus) { FinishIAPPurchase(completion, bundle, withBonus); });
}

void ShopUtils::CheckForDouble(const QuenbyIAP::TransactionPtr&, const std::shared_ptr<PurchasableBundle>& bundle, std::function<void(bool)> callback) {
    // This is also a public entry point, so the overlay is asked for here even if
    // OnIAPPurchaseFinished did not run before.
    ShowLoading();
    const ShopHooks& hooks = ShopHooks::Hooks();
    // Other bundle types and bundles already bought skip the backend, and the callback runs before
    // this function returns. With no hasBoughtBundle hook the backend is asked for each
    // hard-currency bundle.
    if (bundle->Type != BundleType::HardCurrency || (hooks.hasBoughtBundle && hooks.hasBoughtBundle(bundle->Id))) {
        callback(false);
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    const std::string bundleId = bundle->Id;
    platform::BackendClient::ExecuteFunction(
        kPurchaseBonusFunction, nlohmann::json{{"bundleId", bundleId}}.dump(),
        [callback, started, bundleId](const std::string& result) {
            const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
            engine::Debug::Log(std::string("The ") + kPurchaseBonusFunction + " function took " + std::to_string(elapsed) + " to complete");
            engine::Debug::Log("Result: " + result);
            // Marked before the callback, so the next purchase of this bundle takes the short way
            // above. The reply's text is only logged.
            if (const auto& add = ShopHooks::Hooks().addBoughtBundles) add({bundleId});
            callback(true);
        },
        [callback](const platform::BackendError& error) {
            engine::Debug::Log("Error calling bundle bonus Azure function: " + error.GenerateErrorReport());
            // A failed call costs the player the bonus, not the purchase: the completion goes on.
            // The bundle is not marked, so a later purchase asks again.
            callback(false);
        });
}

rx::Observable<BasicIAPInfo> ShopUtils::OnIAPProcessed() { return Processed(); }

// The id is matched as a substring: "token" finds an item "event_token" of the right type.
bool ShopUtils::IsPurchasable(const std::string& itemId, PurchasableItemType type) {
    for (const auto& bundle : BundlesList::Bundles())
        for (const BundleItem& item : bundle->Items)
            if (item.ItemType == type && item.Id.find(itemId) != std::string::npos) return true;
    return false;
}

std::string ShopUtils::EscapeRichText(const std::string& text) {
    // A zero-width space after each '<': no tag is recognised, and the text reads the same.
    std::string out;
    // Going byte by byte is fine for UTF-8, where '<' cannot occur inside a longer character.
    // "<b>" keeps its three characters and gains an invisible one after the first.
    for (char c : text) {
        out += c;
        if (c == '<') out += "\u200b";
    }
    return out;
}

}  // namespace airport

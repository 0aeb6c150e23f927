/*
 * Completes shop bundles that need no store receipt and reports them to analytics and attribution.
 * A caller takes the price with PayPrice and, only if that returns true, calls Complete, which
 * records, grants, reports and opens the popup. The store event history is the shared state:
 * Complete writes to it, and PurchaseCount reads it back to number the worker packs.
 */
#include "game/services/shop/InGamePurchase.h"

#include "base/TimeSpan.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/Utils.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/services/shop/AdjustEventLogs.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/ShopUtils.h"
#include "game/services/shop/StoreEventHistoryData.h"

namespace airport {
namespace {

constexpr const char* kOutsideWorkerId = "WO";
constexpr const char* kInsideWorkerId = "DE";

// Returns the first match only, so the quantity of a second item with the same id is not added.
// The pointer aims into bundle.Items and holds only as long as that vector is unchanged.
const BundleItem* FirstItemOfId(const PurchasableBundle& bundle, const char* id) {
    for (const BundleItem& item : bundle.Items)
        if (item.Id == id) return &item;
    return nullptr;
}

bool EndsWith(const std::string& text, const std::string& end) {
    // The size test must come first: for a text shorter than the ending, the unsigned subtraction
    // would wrap and compare would throw out_of_range.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

int32_t TotalOutsideWorkers() {
    const auto& total = ShopHooks::Hooks().totalOutsideWorkers;
    return total ? total() : 0;
}
int32_t TotalInsideWorkers() {
    const auto& total = ShopHooks::Hooks().totalInsideWorkers;
    return total ? total() : 0;
}

// The worker pack's popup text and its event (none for a workers bundle with neither kind).
std::string WorkersDescription(const PurchasableBundle& bundle, const std::optional<int32_t>& validity) {
    using P = InGamePurchase;
    // Complete has already recorded this purchase, so the first buy of a pack gives 1 and the
    // third gives 3.
    const int32_t packNumber = P::PurchaseCount(bundle.Id);
    const bool crewTokens = EndsWith(bundle.Id, "_ct");
    const BundleItem* outside = FirstItemOfId(bundle, kOutsideWorkerId);
    const BundleItem* inside = FirstItemOfId(bundle, kInsideWorkerId);
    // Tests whether a validity is present, not its value: a bundle with a validity of 0 seconds
    // still counts as temporary.
    if (validity) {
        // A pack that lacks one of the kinds shows 0 of it.
        const std::string text = Lingwell::LocalizedString::FromKey("IAP/PurchaseDone/TemporaryWorkersDeliverers")
                                     .Replace("#WORKERS", std::to_string(outside ? outside->Quantity : 0))
                                     .Replace("#DELIVERERS", std::to_string(inside ? inside->Quantity : 0))
                                     .Replace("#TIME", Utils::FormatTime(TimeSpan::FromSeconds(*validity), true, true, true, false))
                                     .ToString();
        Analytics::LogEvent(P::TemporaryPackSCEvent, true, false,
                            {{P::WorkersAmountParam, TotalOutsideWorkers()},
                             {P::DeliverersAmountParam, TotalInsideWorkers()},
                             {P::TemporaryPackNumberParam, packNumber}});
        return text;
    }
    // Outside workers are tested first, so a permanent pack with both kinds gets the worker text
    // and event alone.
    if (outside) {
        Analytics::LogEvent(crewTokens ? P::PermanentWorkerCTEvent : P::PermanentWorkerSCEvent, true, false,
                            {{P::WorkersAmountParam, TotalOutsideWorkers()}, {P::PackNumberParam, packNumber}});
        return Lingwell::LocalizedString::FromKey("IAP/PurchaseDone/Worker").ToString();
    }
    if (inside) {
        Analytics::LogEvent(crewTokens ? P::PermanentDelivererCTEvent : P::PermanentDelivererSCEvent, true, false,
                            {{P::DeliverersAmountParam, TotalInsideWorkers()}, {P::PackNumberParam, packNumber}});
        return Lingwell::LocalizedString::FromKey("IAP/PurchaseDone/Deliverer").ToString();
    }
    return std::string();
}

}  // namespace

std::optional<std::string> InGamePurchase::OfferEventName(const PurchasableBundle& bundle, std::optional<std::string> previous) {
    // Needed before front(), which is undefined on an empty vector.
    if (bundle.Items.empty()) return previous;
    // Only the first item decides: a bundle listing hard currency and then a skin gives
    // hc_offer_clicked.
    switch (bundle.Items.front().ItemType) {
        case PurchasableItemType::Dollar:
            return SCOfferClickedEvent;
        case PurchasableItemType::HardCurrency:
            return HCOfferClickedEvent;
        case PurchasableItemType::Buildable:
            return BuildableOfferClickedEvent;
        case PurchasableItemType::Workers:
            return WorkerOfferClickedEvent;
        case PurchasableItemType::Tokens:
            return TokenOfferClickedEvent;
        case PurchasableItemType::Blueprint:
            return BlueprintOfferClickedEvent;
        case PurchasableItemType::Skin:
            return SkinOfferClickedEvent;
    }
    return previous;
}

bool InGamePurchase::PayPrice(const PurchasableBundle& bundle) {
    // The caller must stop on false, since Complete does not check that anything was paid.
    if (!CurrencyManager::CanAfford(bundle.Price, true)) return false;
    CurrencyManager::Remove(FinancialOperation(bundle.Price, FinancialOperationCategory::Default, true));
    return true;
}

int32_t InGamePurchase::PurchaseCount(const std::string& bundleId) {
    int32_t count = 0;
    // Both the id and the type must match, so other events stored for the same bundle do not raise
    // the count.
    for (const StoreEvent& event : StoreEventHistoryData::StoreEvents())
        if (event.ItemId == bundleId && event.EventType == StoreEventType::Purchase) ++count;
    return count;
}

void InGamePurchase::Complete(const PurchasableBundle& bundle, const std::optional<std::string>& offerEventName, const InGamePurchaseFlags& flags) {
    const ShopHooks& hooks = ShopHooks::Hooks();
    if (flags.closeShopScreens) {
        if (hooks.hideShopLoading) hooks.hideShopLoading();
        if (hooks.closePackDetailsPopup) hooks.closePackDetailsPopup();
    }
    // Has to precede WorkersDescription below, whose pack number would otherwise be one too low.
    StoreEventHistoryData::RecordStorePurchaseItem(bundle.Id);
    // No transaction is passed, as these purchases have no store receipt.
    bundle.GrantPurchase();
    // A missing event name skips this event only; the popup and attribution still follow.
    if (offerEventName) Analytics::LogEvent(*offerEventName, true, true, {{PackIdParam, bundle.Id}});

    const std::string title = Lingwell::LocalizedString::FromKey("UI/LevelUp/Congratulations").ToString();
    const std::optional<int32_t> validity = bundle.GetValidityInSeconds();
    // WorkersDescription also logs the worker event, so it must be called exactly once per
    // purchase and after the grant, which changes the totals it reads. Other bundles have their
    // name escaped, so that markup characters in it are not taken as rich text.
    const std::string description =
        bundle.Type == BundleType::Workers
            ? WorkersDescription(bundle, validity)
            : Lingwell::LocalizedString::FromKey("IAP/PurchaseDone/ShopPurchase").Replace("#NAME", ShopUtils::EscapeRichText(bundle.Name)).ToString();
    // Stays empty for a bundle without validity, so the popup can tell a permanent bundle from a
    // timed one.
    std::optional<int64_t> duration;
    if (validity) duration = *validity;
    if (hooks.openStorePurchaseDonePopup)
        hooks.openStorePurchaseDonePopup(
            StorePurchaseDonePopupRequest{title, description, bundle.ImageUrl, bundle.Type, bundle.Items, duration, flags.withFirstPurchaseBonus, nullptr});

    if (flags.sendAttribution) {
        const platform::AttributionEvent event = AttributionEventOf(bundle);
        AdjustEventLogs::TrackEvent(event.Token(), event);
    }
}

platform::AttributionEvent InGamePurchase::AttributionEventOf(const PurchasableBundle& bundle) {
    const bool forAd = bundle.PriceType == PurchasableBundle::PriceTypeEnum::Ads;
    platform::AttributionEvent event(forAd ? AdjustEventLogs::ShopAdWatchedToken() : AdjustEventLogs::ShopPurchaseToken());
    event.AddCallbackParameter(AdjustEventLogs::PackIdParam, bundle.Id);
    // An ad purchase has no amount to report, so its event carries the pack id alone.
    if (!forAd) {
        // A price may have no currency object; the parameter is then sent empty rather than left
        // out.
        event.AddCallbackParameter(AdjustEventLogs::CurrencyParam, bundle.Price.Currency() ? bundle.Price.Currency()->Id() : std::string());
        event.AddCallbackParameter(AdjustEventLogs::AmountParam, std::to_string(bundle.Price.Value()));
    }
    return event;
}

}  // namespace airport

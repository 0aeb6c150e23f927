#pragma once
// The one completion of a shop bundle bought without the store: with an in-game currency, or for
// a watched rewarded ad. Its order is fixed: the purchase recorded in the store history, the
// bundle granted, the offer event, the worker-pack event (counts read after the grant, so they
// hold what was just bought; the purchase count holds this one), the purchase-done popup, then the
// attribution event. The three buttons that buy such bundles differ only by the flags: whether
// the shop's loading overlay and the pack details close first, whether the first-purchase bonus
// shows, and whether the attribution event is sent.
//
// The price is paid before (PayPrice): taken from the balance with its financial operation only
// when affordable; a refusal changes nothing and shows the not-enough-currency feedback. Main
// thread only.
#include <optional>
#include <string>

#include "game/services/shop/BundlesList.h"
#include "platform/attribution/Attribution.h"

namespace airport {

struct InGamePurchaseFlags {
    // Hides the shop's loading overlay and closes the pack details before anything else.
    bool closeShopScreens = false;
    bool withFirstPurchaseBonus = false;
    bool sendAttribution = true;
};

class InGamePurchase {
public:
    static constexpr const char* PackIdParam = "pack_id";
    static constexpr const char* SCOfferClickedEvent = "sc_offer_clicked";
    static constexpr const char* HCOfferClickedEvent = "hc_offer_clicked";
    static constexpr const char* BuildableOfferClickedEvent = "buildable_offer_clicked";
    static constexpr const char* WorkerOfferClickedEvent = "worker_offer_clicked";
    static constexpr const char* TokenOfferClickedEvent = "token_offer_clicked";
    static constexpr const char* BlueprintOfferClickedEvent = "blueprint_offer_clicked";
    static constexpr const char* SkinOfferClickedEvent = "skin_offer_clicked";
    static constexpr const char* TemporaryPackSCEvent = "temporary_pack_SC";
    static constexpr const char* PermanentWorkerSCEvent = "permanent_worker_SC";
    static constexpr const char* PermanentWorkerCTEvent = "permanent_worker_CT";
    static constexpr const char* PermanentDelivererSCEvent = "permanent_deliverer_SC";
    static constexpr const char* PermanentDelivererCTEvent = "permanent_deliverer_CT";
    static constexpr const char* WorkersAmountParam = "workers_amount";
    static constexpr const char* DeliverersAmountParam = "deliverers_amount";
    static constexpr const char* TemporaryPackNumberParam = "temporary_pack_number";
    static constexpr const char* PackNumberParam = "pack_number";

    // The offer event of the bundle's first item type; `previous` for a bundle without items or
    // with a first item type of no offer event.
    static std::optional<std::string> OfferEventName(const PurchasableBundle& bundle, std::optional<std::string> previous = std::nullopt);

    // Whether the price is affordable (the refusal's feedback shown); when it is, the price taken
    // with a notified financial operation of the default category.
    static bool PayPrice(const PurchasableBundle& bundle);

    static void Complete(const PurchasableBundle& bundle, const std::optional<std::string>& offerEventName, const InGamePurchaseFlags& flags);

    // The attribution event of such a purchase: ShopAdWatchedToken with "pack_id" for an ad price,
    // else ShopPurchaseToken with "pack_id", "currency" (the price currency's id) and "amount".
    static platform::AttributionEvent AttributionEventOf(const PurchasableBundle& bundle);
    // The purchases of that bundle in the store history.
    static int32_t PurchaseCount(const std::string& bundleId);
};

}  // namespace airport

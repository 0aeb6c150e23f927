/*
 * Formats the texts of a shop cell from its bundle, with rich-text sprite tags inline. The methods
 * keep no state of their own, but some results depend on more than the bundle: the purchase hook
 * decides the first-purchase form, the store's state decides the price source, and the current
 * time decides the time left. An empty optional means there is nothing to display, which differs
 * from a zero value.
 */
#include "game/screens/shop/ShopCellTexts.h"

#include <algorithm>
#include <map>
#include <vector>

#include "base/TimeSpan.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/AbbreviationUtility.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/Numbers.h"
#include "game/services/shop/ShopHooks.h"
#include "game/services/shop/StoreEventHistoryData.h"
#include "game/services/shop/iap/QuenbyIAP.h"

namespace airport {
namespace {

using Tinkerholt::Extensions::Numbers::FormatNumberWithSeparator;

}  // namespace

RewardBundleSpriteLibrary& RewardBundleSpriteLibrary::Instance() {
    static RewardBundleSpriteLibrary instance;
    return instance;
}

// The match is exact and case-sensitive. RewardText() leaves out ids that have no sprite.
std::optional<std::string> RewardBundleSpriteLibrary::GetSpriteText(const std::string& id) const {
    static const std::map<std::string, int> kSprites{{"airline_token", 13}, {"DE", 20}, {"WO", 21}, {"construct_token", 24}, {"event_token", 33}};
    const auto found = kSprites.find(id);
    if (found == kSprites.end()) return std::nullopt;
    return "<sprite=" + std::to_string(found->second) + ">";
}

bool ShopCellTexts::IsFirstPurchase(const PurchasableBundle& bundle) {
    if (bundle.Type != BundleType::HardCurrency) return false;
    const auto& hasBought = ShopHooks::Hooks().hasBoughtBundle;
    // While no hook is set the bundle counts as not bought, so the doubled form is shown.
    return !(hasBought && hasBought(bundle.Id));
}

std::string ShopCellTexts::ValueText(const PurchasableBundle& bundle) {
    if (bundle.Items.empty()) return std::string();
    const BundleItem& item = bundle.Items.front();
    const std::string sprite = item.CurrencySprite();
    const std::string amount = FormatNumberWithSeparator(item.Quantity);
    if (!IsFirstPurchase(bundle)) return sprite + " " + amount;
    // An amount of 500 appears struck through and faded, followed by 1000 with grouping. The
    // second alpha tag restores full opacity, which closing the strike-through does not do. The
    // quantity is widened to 64 bits before doubling so that the product cannot overflow 32 bits.
    return sprite + " <s><alpha=#66>" + amount + "</s> <alpha=#FF>" + FormatNumberWithSeparator(static_cast<int64_t>(item.Quantity) * 2);
}

std::string ShopCellTexts::PriceText(const PurchasableBundle& bundle) {
    // The product is looked up only once the store is initialized. Until then, or for a product it
    // does not know, the bundle's own price is shown.
    if (QuenbyIAP::IAPManager::IsInitialized().Value() && QuenbyIAP::IAPManager::GetProduct(bundle.Id))
        return QuenbyIAP::IAPManager::GetProductFormattedPrice(bundle.Id);
    const CurrencyInfo* currency = bundle.Price.Currency();
    // A price without a currency gets no sprite, but the separating space stays.
    const std::string sprite = currency ? SpriteAtlasExtensions::ToSpriteTag(currency->SpriteAtlasIndex(), true) : std::string();
    return sprite + " " + FormatNumberWithSeparator(bundle.Price.Value());
}

std::string ShopCellTexts::RewardText(const PurchasableBundle& bundle) {
    // A vector with a linear search keeps the first-seen order, where a map would sort by id.
    // Items WO 2, event_token 5, WO 1 give "3<sprite=21> 5<sprite=33>".
    std::vector<std::pair<std::string, int64_t>> sums;
    for (const BundleItem& item : bundle.Items) {
        auto found = std::find_if(sums.begin(), sums.end(), [&item](const auto& entry) { return entry.first == item.Id; });
        if (found == sums.end())
            sums.emplace_back(item.Id, item.Quantity);
        else
            found->second += item.Quantity;
    }
    std::string text;
    for (const auto& [id, count] : sums) {
        const std::optional<std::string> sprite = RewardBundleSpriteLibrary::Instance().GetSpriteText(id);
        // Skipped before the separator is added, so an id without a sprite leaves no stray space.
        if (!sprite) continue;
        if (!text.empty()) text += " ";
        text += std::to_string(count) + *sprite;
    }
    return text;
}

std::optional<std::string> ShopCellTexts::DurationText(const PurchasableBundle& bundle) {
    const std::optional<int32_t> validity = bundle.GetValidityInSeconds();
    // Only a missing validity gives none; a validity of zero seconds is still formatted.
    if (!validity) return std::nullopt;
    // Both units, the second shown even when zero: a light form would drop the minutes of 1.5 h.
    return "<sprite=22> " + Utils::ToSmartTimeDisplay(TimeSpan::FromSeconds(static_cast<double>(*validity)), true);
}

// Counts the first item of each id and ignores later ones, unlike RewardText(), which sums them. A
// quantity of zero or less is treated as absent. One deliverer and two workers give "1<sprite=20>
// + 2<sprite=21>".
std::optional<ShopCellTexts::Workers> ShopCellTexts::WorkerTexts(const PurchasableBundle& bundle) {
    int64_t workers = 0, deliverers = 0;
    bool workersFound = false, deliverersFound = false;
    for (const BundleItem& item : bundle.Items) {
        if (item.Id == "WO" && !workersFound) {
            workers = item.Quantity;
            workersFound = true;
        }
        if (item.Id == "DE" && !deliverersFound) {
            deliverers = item.Quantity;
            deliverersFound = true;
        }
    }
    if (workers > 0 && deliverers > 0)
        return Workers{"IAP/Tabs/WorkersDeliverers", std::to_string(deliverers) + "<sprite=20> + " + std::to_string(workers) + "<sprite=21>"};
    if (workers > 0) return Workers{"IAP/Info/Workers", std::to_string(workers) + "<sprite=21>"};
    if (deliverers > 0) return Workers{"IAP/Info/Deliverers", std::to_string(deliverers) + "<sprite=20>"};
    return std::nullopt;
}

std::optional<ShopCellTexts::TimeLeft> ShopCellTexts::WaitingTimeLeft(const PurchasableBundle& bundle, std::optional<int64_t> firstTemporaryWorkerExpiry) {
    const auto delay = bundle.CustomData.find(PurchasableBundle::BundleCustomDataType::MinimumDelay);
    // A bundle without a minimum delay, or one that can already be bought, is not waiting.
    if (delay == bundle.CustomData.end() || bundle.CanBeBought()) return std::nullopt;
    if (!firstTemporaryWorkerExpiry) return std::nullopt;
    const std::optional<int64_t> delaySeconds = PurchasableBundle::HoursToSeconds(delay->second);
    const int64_t left = *firstTemporaryWorkerExpiry - StoreEventHistoryData::Now();
    // The slider is the share of the delay still left: with a 24 h delay (86400 s) and 21600 s to
    // go it is 0.25. A delay that is unreadable or not positive gives 0 instead of a division by
    // zero, and the text is still written. The share is not clamped to 0..1 here.
    const double slider = delaySeconds && *delaySeconds > 0 ? static_cast<double>(left) / static_cast<double>(*delaySeconds) : 0.0;
    return TimeLeft{slider, Utils::ToSmartTimeDisplay(TimeSpan::FromSeconds(static_cast<double>(left)), true)};
}

}  // namespace airport

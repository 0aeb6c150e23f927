#pragma once
// The shop's bundles as the purchase start-up needs them: each bundle's store id, its price type
// and its product type. In its least form the list is empty until the shop's catalogue fills it
// (the real-money shop is not built yet); the backend store marks each refresh here.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

enum class BundlePriceType : int32_t { RealMoney = 0, GameCurrency = 1, Ads = 2 };

// One reward of a bundle: an item id of the catalogue and its count.
struct ShopBundleItem {
    std::string itemId;
    int64_t amount = 0;
};

struct ShopBundle {
    ShopBundle() = default;
    ShopBundle(std::string sku_, BundlePriceType priceType_, std::string productType_)
        : sku(std::move(sku_)), priceType(priceType_), productType(std::move(productType_)) {}

    std::string sku;
    BundlePriceType priceType = BundlePriceType::RealMoney;
    std::string productType = "Consumable";
    // What the shop and the purchase-done popup show: the bundle's id, name, picture address, kind
    // and rewards.
    std::string id;
    std::string name;
    std::string imageUrl;
    std::string type;
    std::vector<ShopBundleItem> items;
};

class BundlesList {
public:
    static std::vector<ShopBundle>& Bundles();
    // The bundle of exactly that id; null when none has it.
    static const ShopBundle* Find(const std::string& id);
    // Drops the real-money bundles whose store id the store does not know.
    static void RemoveIncorrectIAPBundles(const std::vector<std::string>& knownSkus);

    // The backend store: ready once refreshed, and a signal at each refresh.
    static bool StoreReady();
    static void MarkStoreUpdated();
    static rx::Observable<rx::Unit> StoreUpdated();
};

}  // namespace airport

#pragma once
// The shop's bundles as the purchase start-up needs them: each bundle's store id, its price type
// and its product type. In its least form the list is empty until the shop's catalogue fills it
// (the real-money shop is not built yet); the backend store marks each refresh here.
#include <cstdint>
#include <string>
#include <vector>

#include "rx/Observable.h"
#include "rx/Unit.h"

namespace airport {

enum class BundlePriceType : int32_t { RealMoney = 0, GameCurrency = 1, Ads = 2 };

struct ShopBundle {
    std::string sku;
    BundlePriceType priceType = BundlePriceType::RealMoney;
    std::string productType = "Consumable";
};

class BundlesList {
public:
    static std::vector<ShopBundle>& Bundles();
    // Drops the real-money bundles whose store id the store does not know.
    static void RemoveIncorrectIAPBundles(const std::vector<std::string>& knownSkus);

    // The backend store: ready once refreshed, and a signal at each refresh.
    static bool StoreReady();
    static void MarkStoreUpdated();
    static rx::Observable<rx::Unit> StoreUpdated();
};

}  // namespace airport

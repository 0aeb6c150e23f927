#include "game/services/shop/BundlesList.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "rx/Subject.h"

namespace airport {
namespace {

struct State {
    std::vector<ShopBundle> bundles;
    bool ready = false;
    rx::Subject<rx::Unit> updated;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("shop.BundlesList", [] {
    S().bundles.clear();
    S().ready = false;
    S().updated = rx::Subject<rx::Unit>();
});

}  // namespace

std::vector<ShopBundle>& BundlesList::Bundles() { return S().bundles; }

const ShopBundle* BundlesList::Find(const std::string& id) {
    for (const ShopBundle& bundle : S().bundles)
        if (bundle.id == id) return &bundle;
    return nullptr;
}

void BundlesList::RemoveIncorrectIAPBundles(const std::vector<std::string>& knownSkus) {
    auto& bundles = S().bundles;
    bundles.erase(std::remove_if(bundles.begin(), bundles.end(),
                                 [&](const ShopBundle& b) {
                                     return b.priceType == BundlePriceType::RealMoney &&
                                            std::find(knownSkus.begin(), knownSkus.end(), b.sku) == knownSkus.end();
                                 }),
                  bundles.end());
}

bool BundlesList::StoreReady() { return S().ready; }
void BundlesList::MarkStoreUpdated() {
    S().ready = true;
    S().updated.OnNext(rx::Unit{});
}
rx::Observable<rx::Unit> BundlesList::StoreUpdated() { return S().updated; }

}  // namespace airport

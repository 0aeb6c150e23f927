#include "airlines/PlayerData.h"

#include <memory>

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

std::unique_ptr<rx::Subject<UpgradePurchaseInfo>>& Purchases() {
    static auto subject = std::make_unique<rx::Subject<UpgradePurchaseInfo>>();
    return subject;
}
const RuntimeReset kReset("airlines.PlayerData", [] { Purchases() = std::make_unique<rx::Subject<UpgradePurchaseInfo>>(); });

}  // namespace

rx::Subject<UpgradePurchaseInfo>& PlayerData::OnUpgradePurchased() { return *Purchases(); }

void PlayerData::OnUpgrade(const UpgradePurchaseInfo& info) { OnUpgradePurchased().OnNext(info); }

}  // namespace airport

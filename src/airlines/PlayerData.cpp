/*
 * Announces each equipment upgrade on two channels in a fixed order: the messenger broadcast
 * first, then the reactive stream.
 */
#include "airlines/PlayerData.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "foundation/BroadcastEvents.h"
#include "platform/messenger/Messenger.h"
#include "simulation/equipment/IUpgrade.h"

namespace airport {
namespace {

std::unique_ptr<rx::Subject<UpgradePurchaseInfo>>& Purchases() {
    static auto subject = std::make_unique<rx::Subject<UpgradePurchaseInfo>>();
    return subject;
}
// Replacing the subject drops its subscribers, so followers must subscribe again after a reset and
// must not keep the old reference.
const RuntimeReset kReset("airlines.PlayerData", [] { Purchases() = std::make_unique<rx::Subject<UpgradePurchaseInfo>>(); });

}  // namespace

rx::Subject<UpgradePurchaseInfo>& PlayerData::OnUpgradePurchased() { return *Purchases(); }

void PlayerData::OnUpgrade(const UpgradePurchaseInfo& info) {
    // A purchase without an upgrade object is broadcast with level 0.
    const int32_t level = info.upgrade ? info.upgrade->Level() : 0;
    platform::Messenger::Broadcast<const UpgradeInfo*, int32_t>(BroadcastEvents::EquipmentUpgraded, info.upgradeInfo, level);
    OnUpgradePurchased().OnNext(info);
}

}  // namespace airport

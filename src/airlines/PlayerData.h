#pragma once
// The static holder of small player-wide state, as far as equipment upgrades need it: the stream of
// purchased upgrades that missions and analytics follow. The player's names, passenger totals and
// feature flags come with the player profile.
#include "foundation/config/UpgradePurchaseInfo.h"
#include "rx/Subject.h"

namespace airport {

class PlayerData {
public:
    // Every upgrade purchase, in purchase order.
    static rx::Subject<UpgradePurchaseInfo>& OnUpgradePurchased();

    // Called by an equipment upgrade after a purchase: broadcasts "Equipment Upgraded By Player"
    // with the configuration and the upgrade's Level, then publishes the purchase.
    static void OnUpgrade(const UpgradePurchaseInfo& info);
};

}  // namespace airport

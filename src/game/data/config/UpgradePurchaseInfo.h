#pragma once
// What an upgrade purchase announces: the equipment that bought it, the upgrade, its configuration
// and the level now current (its configuration and the upgrade's Level, which the purchase reads
// from the upgrade so that the player data below the simulation need not know it).
#include <cstdint>
#include <string>

namespace airport {

class IUpgrade;
class UpgradeInfo;
class UpgradeLevel;

struct UpgradePurchaseInfo {
    std::string buildableId;
    IUpgrade* upgrade = nullptr;
    const UpgradeInfo* upgradeInfo = nullptr;
    const UpgradeLevel* level = nullptr;
    int32_t upgradeLevel = 0;
};

}  // namespace airport

#pragma once
// What an upgrade purchase announces: the equipment that bought it, the upgrade, its configuration
// and the level now current.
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
};

}  // namespace airport

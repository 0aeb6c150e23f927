/*
 * Extends the shared equipment upgrades with a hangar's own haul-type upgrade, both at set-up and
 * when saved purchases are restored.
 */
#include "simulation/equipment/EnginePlaneHangar.h"

namespace airport {

// Info and UID must be set beforehand, as both are read here. A hangar whose config has no
// haul-type upgrade keeps only the base upgrades.
void EnginePlaneHangar::InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) {
    EngineEquipment<PlaneHangarInfo>::InitializeUpgrades(upgradeCallback);
    if (!Config() || !Config()->HaulTypeUpgrade()) return;
    _haulType.Initialize(Config()->HaulTypeUpgrade(), UID());
    // Each later purchase passes the new level count on (the placed hangar's upgrade hook).
    if (PlaneHangarHaulTypeUpgrade* haulType = HaulType(); haulType && upgradeCallback)
        _upgradeSubscriptions.Add(
            haulType->UpgradeTimes().ObserveCountChanged().Subscribe([upgradeCallback](const int& count) { upgradeCallback(count); }));
}

void EnginePlaneHangar::RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) {
    EngineEquipment<PlaneHangarInfo>::RestoreUpgrades(row);
    if (Config() && Config()->HaulTypeUpgrade()) _haulType.SetUpgradeTimes(SavedTimesOf(row, Config()->HaulTypeUpgrade()->Id()));
}

// Instantiates both templates for hangars here.
template class EngineBuildable<PlaneHangarInfo>;
template class EngineEquipment<PlaneHangarInfo>;

}  // namespace airport

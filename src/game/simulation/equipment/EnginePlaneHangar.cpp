#include "game/simulation/equipment/EnginePlaneHangar.h"

namespace airport {

void EnginePlaneHangar::InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) {
    EngineEquipment<PlaneHangarInfo>::InitializeUpgrades(upgradeCallback);
    if (!Config() || !Config()->HaulTypeUpgrade()) return;
    _haulType.Initialize(Config()->HaulTypeUpgrade(), UID());
    _upgradeCallback = std::move(upgradeCallback);
    SubscribeToUpgrades();
}

void EnginePlaneHangar::SubscribeToUpgrades() {
    // A restore replaces the purchase list: the old subscription would watch a list no purchase reaches.
    _upgradeSubscriptions.Clear();
    // Each later purchase passes the new level count on (the placed hangar's upgrade hook).
    if (PlaneHangarHaulTypeUpgrade* haulType = HaulType(); haulType && _upgradeCallback)
        _upgradeSubscriptions.Add(haulType->UpgradeTimes().ObserveCountChanged().Subscribe(
            [callback = _upgradeCallback](const int& count) { callback(count); }));
}

void EnginePlaneHangar::RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) {
    EngineEquipment<PlaneHangarInfo>::RestoreUpgrades(row);
    if (Config() && Config()->HaulTypeUpgrade()) _haulType.SetUpgradeTimes(SavedTimesOf(row, Config()->HaulTypeUpgrade()->Id()));
    SubscribeToUpgrades();
}

template class EngineBuildable<PlaneHangarInfo>;
template class EngineEquipment<PlaneHangarInfo>;

}  // namespace airport

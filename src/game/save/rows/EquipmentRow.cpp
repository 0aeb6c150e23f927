/*
 * Takes a snapshot of a placed equipment into its row, on top of the buildable columns, and looks
 * up purchase times in the attached upgrade rows.
 */
#include "game/save/rows/EquipmentRow.h"

#include "game/save/usersave/IEquipment.h"

namespace airport {

EquipmentRow::EquipmentRow(const IEquipment& equipment) : BuildableRow(equipment) {
    _closed = equipment.ClosedState().Value();
    _closedToggleDate = equipment.ClosedToggleDate();
    _index = equipment.Index();
    if (equipment.CanWearOut()) {
        _wearPercentage = equipment.WearPercentage();
        _wearResistance = equipment.WearResistance();
    }
    if (equipment.HasPerformanceRating()) {
        _performanceRating = Tinkerholt::Extensions::EnumNames<Ranking>::Name(equipment.GetPerformanceRating());
    }
}

// Scans every attached upgrade row; several purchases of one upgrade give several times, and none
// gives an empty list.
std::vector<int64_t> EquipmentRow::GetUpgradeTimesOfType(const std::string& upgradeId) const {
    std::vector<int64_t> times;
    for (const EquipmentUpgradeRow& upgrade : Upgrades) {
        if (upgrade.UpgradeId() == upgradeId) times.push_back(upgrade.Timestamp());
    }
    return times;
}

}  // namespace airport

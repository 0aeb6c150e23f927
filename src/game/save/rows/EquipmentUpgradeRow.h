/*
 * Extends the common upgrade row with the placed equipment it belongs to. The row ties a
 * configuration id, a level and a time to the buildable's uid.
 */
#pragma once
// One bought level of a placed equipment's upgrade, table "equipment_upgrade".
#include <cstdint>
#include <string>

#include "game/save/rows/UpgradeRow.h"

namespace airport {

class EquipmentUpgradeRow : public UpgradeRow {
public:
    EquipmentUpgradeRow() = default;
    EquipmentUpgradeRow(std::string upgradeId, std::string buildableUid, int32_t level, int64_t timestamp)
        : UpgradeRow(std::move(upgradeId), level, timestamp), _buildableUid(std::move(buildableUid)) {}
    // Keeps only the configuration's id, so the row does not depend on the configuration object's
    // lifetime.
    EquipmentUpgradeRow(const UpgradeInfo& upgrade, std::string buildableUid, int32_t level, int64_t timestamp)
        : EquipmentUpgradeRow(upgrade.Id(), std::move(buildableUid), level, timestamp) {}

    const std::string& BuildableUid() const { return _buildableUid; }

    std::string _buildableUid;

    // The inherited fields are mapped here too, through this class's own map, so a column added to
    // the base row has to be added here as well.
    static void DescribeColumns(Ledgerwick::RowMap<EquipmentUpgradeRow>& map) {
        map.Field("_buildableUid", &EquipmentUpgradeRow::_buildableUid).Rename("buildable_uid");
        map.Field("_upgradeId", &EquipmentUpgradeRow::_upgradeId).Rename("upgrade_id");
        map.Field("_level", &EquipmentUpgradeRow::_level).Rename("level");
        map.Field("_timestamp", &EquipmentUpgradeRow::_timestamp).Rename("timestamp");
    }
};

}  // namespace airport

#pragma once
// One bought level of an airport-wide upgrade, table "global_upgrade".
#include <cstdint>
#include <string>

#include "game/data/config/UpgradeInfo.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class UpgradeRow : public DatabaseRow {
public:
    UpgradeRow() = default;
    // upgradeId: the upgrade configuration's id; level counted from 1; timestamp: the purchase game time.
    UpgradeRow(std::string upgradeId, int32_t level, int64_t timestamp)
        : _upgradeId(std::move(upgradeId)), _level(level), _timestamp(timestamp) {}
    UpgradeRow(const UpgradeInfo& upgrade, int32_t level, int64_t timestamp) : UpgradeRow(upgrade.Id(), level, timestamp) {}

    const std::string& UpgradeId() const { return _upgradeId; }
    int32_t Level() const { return _level; }
    int64_t Timestamp() const { return _timestamp; }

    std::string _upgradeId;
    int32_t _level = 0;
    int64_t _timestamp = 0;

    static void DescribeColumns(Ledgerwick::RowMap<UpgradeRow>& map) {
        map.Field("_upgradeId", &UpgradeRow::_upgradeId).Rename("upgrade_id");
        map.Field("_level", &UpgradeRow::_level).Rename("level");
        map.Field("_timestamp", &UpgradeRow::_timestamp).Rename("timestamp");
    }
};

}  // namespace airport

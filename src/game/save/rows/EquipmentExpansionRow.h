#pragma once
// One unlocked expansion of a placed equipment, table "equipment_expansion".
#include <cstdint>
#include <string>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class EquipmentExpansionRow : public DatabaseRow {
public:
    EquipmentExpansionRow() = default;
    // The expansion itself builds its row from its configuration id and unlock time.
    EquipmentExpansionRow(std::string expansionId, std::string buildableUid, int64_t unlockDate)
        : _expansionId(std::move(expansionId)), _buildableUid(std::move(buildableUid)), _unlockDate(unlockDate) {}

    const std::string& ExpansionId() const { return _expansionId; }
    const std::string& BuildableUid() const { return _buildableUid; }
    int64_t UnlockDate() const { return _unlockDate; }

    static void DescribeColumns(Ledgerwick::RowMap<EquipmentExpansionRow>& map) {
        map.Field("_expansionId", &EquipmentExpansionRow::_expansionId).Rename("equipment_expansion_id");
        map.Field("_buildableUid", &EquipmentExpansionRow::_buildableUid).Rename("buildable_uid");
        map.Field("_unlockDate", &EquipmentExpansionRow::_unlockDate).Rename("unlock_date");
    }

private:
    std::string _expansionId;
    std::string _buildableUid;
    int64_t _unlockDate = 0;  // game seconds
};

}  // namespace airport

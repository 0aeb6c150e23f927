#pragma once
// The row-typed read of the stashed equipment of a kind (see DatabaseUserSave.h). Included by the
// equipment kinds' save hooks.
#include <string>
#include <vector>

#include "save/DatabaseUserSave.h"
#include "save/DatabaseUserSaveBuildables.h"
#include "save/rows/EquipmentExpansionRow.h"
#include "save/rows/EquipmentUpgradeRow.h"

namespace airport {

template <class Row>
std::vector<Row> DatabaseUserSave::FetchStashedEquipments(const std::string& tableName) {
    const std::vector<EquipmentUpgradeRow> upgrades = RequestEquipmentUpgradesFromSave();
    const std::vector<EquipmentExpansionRow> expansions = RequestEquipmentExpansionsFromSave();
    std::vector<Row> rows = FetchStashedBuildables<Row>(tableName);
    for (Row& row : rows) {
        for (const EquipmentUpgradeRow& upgrade : upgrades)
            if (upgrade.BuildableUid() == row.UID()) row.Upgrades.push_back(upgrade);
        for (const EquipmentExpansionRow& expansion : expansions)
            if (expansion.BuildableUid() == row.UID()) row.Expansions.push_back(expansion);
    }
    return rows;
}

}  // namespace airport

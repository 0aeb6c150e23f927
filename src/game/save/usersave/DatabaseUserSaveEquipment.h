#pragma once
// The row-typed read of the stashed equipment of a kind (see DatabaseUserSave.h). Included by the
// equipment kinds' save hooks.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/DatabaseUserSaveBuildables.h"
#include "game/save/rows/EquipmentExpansionRow.h"
#include "game/save/rows/EquipmentUpgradeRow.h"

namespace airport {

template <class Row>
void DatabaseUserSave::AttachByUid(std::vector<Row>& rows, const std::vector<EquipmentUpgradeRow>& upgrades,
                                   const std::vector<EquipmentExpansionRow>& expansions, const UidIndex& index) {
    for (Row& row : rows) {
        row.Expansions.clear();
        row.Upgrades.clear();
        if (const auto found = index.expansions.find(row.UID()); found != index.expansions.end()) {
            row.Expansions.reserve(found->second.size());
            for (size_t i : found->second) row.Expansions.push_back(expansions[i]);
        }
        if (const auto found = index.upgrades.find(row.UID()); found != index.upgrades.end()) {
            row.Upgrades.reserve(found->second.size());
            for (size_t i : found->second) row.Upgrades.push_back(upgrades[i]);
        }
    }
}

template <class Row>
void DatabaseUserSave::RestoreEquipments(std::vector<Row>& rows, const std::vector<EquipmentUpgradeRow>& upgrades,
                                         const std::vector<EquipmentExpansionRow>& expansions) {
    AttachByUid(rows, upgrades, expansions, IndexByUid(upgrades, expansions));
}

template <class Row>
std::vector<Row> DatabaseUserSave::FetchStashedEquipments(const std::string& tableName) {
    if (!CheckTableName(tableName)) return {};
    // A stash list reloads both lists: the stash may follow upgrades bought since the start-up load.
    const UidIndex& index = EquipmentLists(true);
    std::vector<Row> rows = FetchStashedBuildables<Row>(tableName);
    AttachByUid(rows, *upgrades_, *expansions_, index);
    return rows;
}

}  // namespace airport

#pragma once
// The row-typed read of the stashed equipment of a kind (see DatabaseUserSave.h). Included by the
// equipment kinds' save hooks.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "save/DatabaseUserSave.h"
#include "save/DatabaseUserSaveBuildables.h"
#include "save/rows/EquipmentExpansionRow.h"
#include "save/rows/EquipmentUpgradeRow.h"

namespace airport {

template <class Row>
void DatabaseUserSave::RestoreEquipments(std::vector<Row>& rows, const std::vector<EquipmentUpgradeRow>& upgrades,
                                         const std::vector<EquipmentExpansionRow>& expansions) {
    // Positions by uid, in list order: one pass over each list instead of one per row.
    std::unordered_map<std::string_view, std::vector<size_t>> upgradesByUid;
    std::unordered_map<std::string_view, std::vector<size_t>> expansionsByUid;
    upgradesByUid.reserve(upgrades.size());
    expansionsByUid.reserve(expansions.size());
    for (size_t i = 0; i < upgrades.size(); ++i) upgradesByUid[upgrades[i].BuildableUid()].push_back(i);
    for (size_t i = 0; i < expansions.size(); ++i) expansionsByUid[expansions[i].BuildableUid()].push_back(i);
    for (Row& row : rows) {
        row.Expansions.clear();
        row.Upgrades.clear();
        if (const auto found = expansionsByUid.find(row.UID()); found != expansionsByUid.end()) {
            row.Expansions.reserve(found->second.size());
            for (size_t i : found->second) row.Expansions.push_back(expansions[i]);
        }
        if (const auto found = upgradesByUid.find(row.UID()); found != upgradesByUid.end()) {
            row.Upgrades.reserve(found->second.size());
            for (size_t i : found->second) row.Upgrades.push_back(upgrades[i]);
        }
    }
}

template <class Row>
std::vector<Row> DatabaseUserSave::FetchStashedEquipments(const std::string& tableName) {
    if (!CheckTableName(tableName)) return {};
    // A stash list reloads both lists: the stash may follow upgrades bought since the start-up load.
    upgrades_ = RequestEquipmentUpgrades();
    expansions_ = RequestEquipmentExpansions();
    std::vector<Row> rows = FetchStashedBuildables<Row>(tableName);
    RestoreEquipments(rows, *upgrades_, *expansions_);
    return rows;
}

}  // namespace airport

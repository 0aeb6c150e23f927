#pragma once
// The row-typed operations on the tables of placed buildables (see DatabaseUserSave.h). Included
// by the kinds' save hooks and by the buildable manager's restore.
#include <string>
#include <vector>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/Select.h"

namespace airport {

// The row and its upgrade rows land together or not at all.
template <class Row>
bool DatabaseUserSave::AddBuildable(const std::string& tableName, const Row& row, const std::vector<EquipmentUpgradeRow>& upgrades) {
    if (!CheckTableName(tableName)) return false;
    const Ledgerwick::InsertInto insert = Ledgerwick::InsertInto(tableName).OrReplace().Entities(std::vector<Row>{row});
    if (upgrades.empty()) return RunRequest(insert, WriteForm::Standard);
    const Ledgerwick::InsertInto upgradeRows = Ledgerwick::InsertInto(EquipmentUpgradeTable).Entities(upgrades);
    return RunChain({&insert, &upgradeRows}, WriteForm::Standard);
}

template <class Row>
std::vector<Row> DatabaseUserSave::FetchStashedBuildables(const std::string& tableName) {
    if (!CheckTableName(tableName)) return {};
    return ReadRows<Row>(Ledgerwick::Select::Of<Row>()
                             .From(tableName)
                             .Where(Ledgerwick::Where::Compare("stashed", "=", std::string("True"), Ledgerwick::TypeAffinity::Text)
                                        .OrCompare("stashed", "=", std::string("true"), Ledgerwick::TypeAffinity::Text))
                             .OrderBy("stashed_date", Ledgerwick::OrderType::Ascending));
}

}  // namespace airport

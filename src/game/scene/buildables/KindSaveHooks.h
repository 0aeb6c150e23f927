#pragma once
// The save hooks each placed kind implements on its own table, written once: a fresh row of the
// kind built from the buildable at that moment, handed to the table operations of the open save
// (nothing without one). Equipment rows carry their upgrades on insert and their expansions on
// activation.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/DatabaseUserSaveBuildables.h"
#include "game/save/usersave/DatabaseUserSaveEquipment.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/EquipmentRow.h"

namespace airport::kind_save {

template <class Row>
void Add(const std::string& table, const Row& row, const std::vector<EquipmentUpgradeRow>& upgrades = {}) {
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->AddBuildable(table, row, upgrades);
}

template <class Row>
void Activate(const std::string& table, const Row& row, const std::vector<EquipmentExpansionRow>& expansions = {}) {
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save) return;
    if constexpr (std::is_base_of_v<EquipmentRow, Row>)
        save->ActivateEquipment(table, row, expansions);
    else
        save->ActivateBuildable(table, row);
}

inline void Move(const std::string& table, const BuildableRow& row) {
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->MoveBuildable(table, row);
}

inline void Remove(const std::string& table, const BuildableRow& row) {
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->RemoveBuildable(table, row);
}

template <class Row>
std::vector<std::shared_ptr<BuildableRow>> Stashed(const std::string& table) {
    std::vector<std::shared_ptr<BuildableRow>> out;
    DatabaseUserSave* save = UserSaveManager::UserSave();
    if (!save) return out;
    std::vector<Row> rows;
    if constexpr (std::is_base_of_v<EquipmentRow, Row>)
        rows = save->FetchStashedEquipments<Row>(table);
    else
        rows = save->FetchStashedBuildables<Row>(table);
    for (Row& row : rows) out.push_back(std::make_shared<Row>(std::move(row)));
    return out;
}

}  // namespace airport::kind_save

// The five hooks of an equipment kind whose row is `Row`, built by `makeRow` (an expression of
// `*this`), in table `table`.
#define AIRPORT_EQUIPMENT_SAVE_HOOKS(Row, table, makeRow)                                                                        \
    std::string GetTableName() const override { return table; }                                                                \
    void AddToSave() override { ::airport::kind_save::Add<Row>(GetTableName(), makeRow, SaveUpgrades()); }                       \
    void MoveInSave() override { ::airport::kind_save::Move(GetTableName(), makeRow); }                                          \
    void ActivateInSave() override { ::airport::kind_save::Activate<Row>(GetTableName(), makeRow, SaveExpansions()); }           \
    void RemoveFromSave() override { ::airport::kind_save::Remove(GetTableName(), makeRow); }                                    \
    std::vector<std::shared_ptr<BuildableRow>> GetStashedBuildablesOfSameType() override {                                       \
        return ::airport::kind_save::Stashed<Row>(GetTableName());                                                              \
    }

// The same for a kind that is no equipment (seat packages, decorations).
#define AIRPORT_BUILDABLE_SAVE_HOOKS(Row, table, makeRow)                                                                        \
    std::string GetTableName() const override { return table; }                                                                \
    void AddToSave() override { ::airport::kind_save::Add<Row>(GetTableName(), makeRow); }                                       \
    void MoveInSave() override { ::airport::kind_save::Move(GetTableName(), makeRow); }                                          \
    void ActivateInSave() override { ::airport::kind_save::Activate<Row>(GetTableName(), makeRow); }                             \
    void RemoveFromSave() override { ::airport::kind_save::Remove(GetTableName(), makeRow); }                                    \
    std::vector<std::shared_ptr<BuildableRow>> GetStashedBuildablesOfSameType() override {                                       \
        return ::airport::kind_save::Stashed<Row>(GetTableName());                                                              \
    }

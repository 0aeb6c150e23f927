#pragma once
// The tables of "UserSave.db", as DatabaseUserSave::Initialize creates them.
#include <string>
#include <vector>

#include "game/data/ledgerwick/CreateTable.h"

namespace airport {

class SaveSchema {
public:
    // The 16 columns every buildable table begins with.
    static Ledgerwick::CreateTable CreateBuildableTable(const std::string& tableName);
    // The buildable columns, then the six equipment columns.
    static Ledgerwick::CreateTable CreateEquipmentTable(const std::string& tableName);
    // The same without "equipment_index" (an old layout that a migration rebuilds).
    static Ledgerwick::CreateTable CreateEquipmentTableWithoutIndex(const std::string& tableName);
    // "objective_id", "completed", "progress".
    static Ledgerwick::CreateTable CreateObjectiveTable(const std::string& tableName);

    // The 21 kind tables of placed buildables, in creation order.
    static std::vector<Ledgerwick::CreateTable> BuildableKindTables();
    // One table by name (any of the 72); throws std::out_of_range for another name.
    static Ledgerwick::CreateTable Table(const std::string& tableName);
    // All 72 table names in creation order.
    static const std::vector<std::string>& TableNamesInCreationOrder();

    // ---- Older layouts (migrations/LegacyLayouts.cpp) ----
    // The tables a migration creates (and "upgrades_done", which the loader creates for the oldest
    // saves): a save of an older build may lack them, and must hold every other table.
    static const std::vector<std::string>& TablesCreatedByMigrations();
};

}  // namespace airport

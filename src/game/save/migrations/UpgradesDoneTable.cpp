// DatabaseUserSave's bookkeeping of the migrations a save has received.
#include <algorithm>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/migrations/MigrationSql.h"
#include "game/save/migrations/UpgradeScripts.h"

namespace airport {

using Upgrade = UpgradeScripts::Upgrade;

// Asked of the schema, so that only a missing table answers false: a save that cannot be read
// (locked by another program, damaged) fails the question instead of passing for an old layout.
bool DatabaseUserSave::UpgradesDoneTableExists() { return migrations::TableExists(Database(), UpgradesDoneTable); }

// Translates the single version number of older saves into named upgrades, since reaching version
// n implies all the steps before it. Version 5 records FlightWear, PlayerContractTableHiddenType,
// DailyCustomers and ShopUncollectedGains. A missing row, a NULL or a number below 2 records
// nothing. Names already stored aren't looked up first, so a second call would insert them again.
void DatabaseUserSave::UpdateUpgradesDoneTableWithVersionSystem() {
    int64_t version = 0;
    Database().ExecuteRead("SELECT \"version\" FROM \"system\";", [&version](const Ledgerwick::DataReader& row) {
        version = row.IsNull(0) ? 0 : row.GetInt64(0);
    });
    if (version < 2) return;
    // Index 0 stands for version 2. The order is that of the old versions, not of the enum:
    // version 9 is InventoryTable (value 11) and version 10 is MigrateCurrencyTable (value 7), so
    // a cast from the version can't replace this table.
    static const Upgrade kByVersion[] = {
        Upgrade::FlightWear,           Upgrade::PlayerContractTableHiddenType, Upgrade::DailyCustomers,   Upgrade::ShopUncollectedGains,
        Upgrade::BuildableIds,         Upgrade::Worksites,                     Upgrade::TemporaryWorkers, Upgrade::InventoryTable,
        Upgrade::MigrateCurrencyTable, Upgrade::VehicleDepotAndInspection,     Upgrade::AircraftUnlock,   Upgrade::AddBuildableSkinInventory,
        Upgrade::AddBuildableSkinColumn, Upgrade::AircraftUnlock,             Upgrade::MigrateSeatPackages, Upgrade::RunwayAsphalt,
        Upgrade::TobrinsMistake,
    };  // versions 2 to 18
    const int64_t last = std::min(version, kLargestLegacyVersion);
    for (int64_t w = 2; w <= last; ++w) AddUpgradeDone(w <= 18 ? kByVersion[w - 2] : Upgrade::FlightWear);
}

// The flag turns true when a row's name is NULL or unknown to Parse; known names are still
// collected. Rows come in no promised order and repeats are kept, which suits
// PerformMissingUpgrades, as it only tests for presence.
std::pair<std::vector<Upgrade>, bool> DatabaseUserSave::GetDatabaseUpgradesDone() {
    std::pair<std::vector<Upgrade>, bool> result{{}, false};
    Database().ExecuteRead("SELECT \"name\" FROM \"upgrades_done\";", [&result](const Ledgerwick::DataReader& row) {
        const auto upgrade = row.IsNull(0) ? std::nullopt : UpgradeScripts::Parse(row.GetText(0));
        if (upgrade) result.first.push_back(*upgrade);
        else result.second = true;
    });
    return result;
}

// Name throws for a value outside the list before anything is written, and the debug record
// follows the insert, so it appears only once the insert has returned without throwing.
void DatabaseUserSave::AddUpgradeDone(Upgrade upgrade) {
    const std::string& name = UpgradeScripts::Name(upgrade);
    migrations::Run(Database(), "INSERT INTO \"upgrades_done\" (\"name\") VALUES (?);", {migrations::Text(name)});
    if (const auto& record = UpgradeScripts::GameHooks().recordDebugHistory) record("Added upgrade: " + name);
}

}  // namespace airport

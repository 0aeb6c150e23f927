/*
 * Keeps the ordered list of save migrations and drives the missing ones through a save. Each
 * upgrade's enum value doubles as its index in the name table, so a value turns into stored text
 * through Name and back through Parse. PerformMissingUpgrades compares the full list with what a
 * save already holds and hands each gap to DoUpgrade, which passes it to migrations::RunMigration.
 * The hooks are one process-wide object, read at the moment of use. The remaining functions are
 * small bound SQL statements for data migrations to share.
 */
#include "game/save/migrations/UpgradeScripts.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/Resources.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/migrations/MigrationSql.h"
#include "game/save/migrations/MigrationSteps.h"

namespace airport {
namespace {

using Upgrade = UpgradeScripts::Upgrade;

// The position is the meaning: entry i must be the text of the enum member with value i, as Name
// indexes by value and Parse returns the index found. A new member needs an entry at the same
// place and a higher kUpgradeCount. An extra entry fails to compile, but a forgotten one leaves a
// null pointer at the end, from which NameTexts would build a std::string, which is undefined
// behaviour.
constexpr std::array<const char*, UpgradeScripts::kUpgradeCount> kNames{
    "FlightWear",
    "PlayerContractTableHiddenType",
    "DailyCustomers",
    "ShopUncollectedGains",
    "BuildableIds",
    "Worksites",
    "TemporaryWorkers",
    "MigrateCurrencyTable",
    "VehicleDepotAndInspection",
    "AirlinePass",
    "StoreHistory",
    "InventoryTable",
    "InventorySystemUpdate",
    "AddBuildableSkinInventory",
    "AddBuildableSkinColumn",
    "BuildablStashedStatus",
    "AircraftUnlock",
    "PaxSatisfaction",
    "StairTrucks",
    "MigrateSeatPackages",
    "RunwayAsphalt",
    "TobrinsMistake",
    "FixDefaultBuildableIndexes",
    "FixBuildablesOutsideGrid",
    "TobrinsMistake2",
    "PaxOverview",
    "ProsperityAndOdysseiaAirlinePasses",
    "ResetAirlinePassesGluckOutbackFastTravelJurassicPax",
    "FavoriteAirline",
    "FuelOrderAds",
    "SkipTime",
    "DailyRewards",
    "SkipTimeAds",
    "LevelBalancing",
    "AddLiveEventTable",
    "WorldwideAirlinePass",
    "AircraftInventory",
    "PlaneHangar",
    "ChristmasCalendar",
    "PlaneHangarForceCollectAirlinePassLiveries",
    "CollectPreviousContracts",
    "AddWearResistanceUpgrade",
    "FixWearResistanceUpgrade",
    "AddFinancialOperationCategoryColumn",
    "FixWearResistanceUpgradeBis",
    "RemoveForeignKeys",
    "SavesCleaning",
    "AddDailyProcessingDayColumn",
    "AddTakeOffChargedColumn",
    "AddPaxChargedColumn",
};

// Built once on first use and kept for the program's life, which is what lets Name hand out
// references instead of copies.
const std::vector<std::string>& NameTexts() {
    static const std::vector<std::string> names(kNames.begin(), kNames.end());
    return names;
}

// An enum with a fixed int type can hold any int after a cast, so the value is tested before it
// serves as an index: 0 and 49 pass, -1 and 50 do not.
bool InRange(Upgrade upgrade) {
    const int value = static_cast<int>(upgrade);
    return value >= 0 && value < UpgradeScripts::kUpgradeCount;
}

[[noreturn]] void ThrowOutOfRange(Upgrade upgrade) {
    throw std::out_of_range("upgrade: " + std::to_string(static_cast<int>(upgrade)) + " is no member of UpgradeScripts::Upgrade");
}

// Calling an empty std::function throws, so an uninstalled hook is skipped here and a migration
// doesn't fail for lack of a debug history.
void RecordDebug(const std::string& description) {
    if (const auto& record = UpgradeScripts::GameHooks().recordDebugHistory) record(description);
}

}  // namespace

// Ascending order matters here: PerformMissingUpgrades walks this list and so runs migrations in
// value order.
const std::vector<Upgrade>& UpgradeScripts::AllUpgrades() {
    static const std::vector<Upgrade> all = [] {
        std::vector<Upgrade> out;
        for (int i = 0; i < kUpgradeCount; ++i) out.push_back(static_cast<Upgrade>(i));
        return out;
    }();
    return all;
}

const std::string& UpgradeScripts::Name(Upgrade upgrade) {
    if (!InRange(upgrade)) ThrowOutOfRange(upgrade);
    return NameTexts()[static_cast<size_t>(upgrade)];
}

// The distance from the first name is the enum value, so a match at index 7 gives
// MigrateCurrencyTable. Unknown text gives nullopt rather than an exception, which
// GetDatabaseUpgradesDone turns into its flag.
std::optional<Upgrade> UpgradeScripts::Parse(std::string_view name) {
    const auto& names = NameTexts();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Upgrade>(found - names.begin());
}

const PlayerLevelSettings* UpgradeScripts::GetOldSettings() {
    // The asset's type is named by the configuration catalogue.
    ConfigTypes::RegisterBuiltInTypes();
    return engine::Resources::Load<PlayerLevelSettings>(OldLevelSettingsResource);
}

// A function-local static exists from the first call on, so an owner can install its hook even
// during static initialization. The reference is mutable and shared: an assignment through it is
// seen by every later reader.
UpgradeScripts::Hooks& UpgradeScripts::GameHooks() {
    static Hooks hooks;
    return hooks;
}

// The gaps are settled before anything runs, so a callback that changes the caller's list can't
// alter the batch. With 0, 1 and 3 done, it runs 2 and then 4 to 49; an empty list runs all 50.
// Order and repeats in existingUpgrades don't matter, as only presence is tested. If a migration
// throws, the returned list is lost, and onEachDone is then the only account of what finished.
std::vector<Upgrade> UpgradeScripts::PerformMissingUpgrades(DatabaseUserSave& save, const std::vector<Upgrade>& existingUpgrades,
                                                            const OnUpgradeDone& onEachDone) {
    std::vector<Upgrade> missing;
    for (Upgrade upgrade : AllUpgrades()) {
        if (std::find(existingUpgrades.begin(), existingUpgrades.end(), upgrade) == existingUpgrades.end()) missing.push_back(upgrade);
    }
    for (Upgrade upgrade : missing) {
        DoUpgrade(save, upgrade);
        if (onEachDone) onEachDone(upgrade);
    }
    return missing;
}

// The debug record comes before the migration, so one that throws still leaves its name as the
// last one attempted.
void UpgradeScripts::DoUpgrade(DatabaseUserSave& save, Upgrade upgrade) {
    if (!InRange(upgrade)) ThrowOutOfRange(upgrade);
    RecordDebug("Doing missing upgrade: " + Name(upgrade));
    migrations::RunMigration(save, upgrade);
}

// Matches the whole cell, not a part of it: replacing "a" leaves "a,b" alone, and NULL never
// matches. The values are bound in the order of the question marks, the new text first and the old
// one second; swapping them would reverse the replacement.
void UpgradeScripts::ReplaceTextElementInColumn(Ledgerwick::Database& database, const std::string& table, const std::string& column,
                                                const std::string& oldElement, const std::string& newElement) {
    using namespace migrations;
    Run(database, "UPDATE " + Quoted(table) + " SET " + Quoted(column) + " = ? WHERE " + Quoted(column) + " = ?;",
        {Text(newElement), Text(oldElement)});
}

void UpgradeScripts::ReplaceBuildableTemplateId(Ledgerwick::Database& database, const std::string& buildableTable, const std::string& oldId,
                                                const std::string& newId) {
    ReplaceTextElementInColumn(database, buildableTable, "prefab_id", oldId, newId);
}

void UpgradeScripts::ReplaceShopTemplateId(Ledgerwick::Database& database, const std::string& oldId, const std::string& newId) {
    ReplaceBuildableTemplateId(database, DatabaseUserSave::ShopTable, oldId, newId);
}

// Removes every row with this objective id; when there is none, the statement changes nothing.
void UpgradeScripts::DeleteDeprecatedMission(Ledgerwick::Database& database, const std::string& missionId) {
    using namespace migrations;
    Run(database, "DELETE FROM \"active_mission\" WHERE \"objective_id\" = ?;", {Text(missionId)});
}

}  // namespace airport

#pragma once
// The named migrations that bring a save of an older build up to this build's format.
//
// How to call it: open the save to migrate (the loader opens a working copy of it), read what it
// holds with DatabaseUserSave::GetDatabaseUpgradesDone (after UpdateUpgradesDoneTableWithVersionSystem
// when !UpgradesDoneTableExists), refuse the save when the unknown-name flag is set, then call
// PerformMissingUpgrades(save, done, onEachDone). It runs every member missing from `done` in value
// order and calls onEachDone(member) as each one ends, so the caller records the name then
// (save.AddUpgradeDone(member)) and a batch cut short keeps the names of what did finish. Any failure
// of a migration is thrown after the members before it finished; the caller decides what to keep.
// After the batch, CheckWholeSchema(path) of UserSaveManager.h tells whether the file holds the
// whole schema. Every statement here binds its values; nothing passes the save's write-request
// path, so no saved date is refreshed. Game state the migrations need from higher tiers comes
// through GameHooks(); a migration whose hook is missing throws instead of pretending it ran.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Ledgerwick {
class Database;
}

namespace airport {

class PlayerLevelSettings;

class DatabaseUserSave;
class UpgradeRow;

class UpgradeScripts {
public:
    // Stored by name in "upgrades_done": names and order are fixed (one is spelt
    // "BuildablStashedStatus" and stays so).
    enum class Upgrade : int {
        FlightWear = 0,
        PlayerContractTableHiddenType = 1,
        DailyCustomers = 2,
        ShopUncollectedGains = 3,
        BuildableIds = 4,
        Worksites = 5,
        TemporaryWorkers = 6,
        MigrateCurrencyTable = 7,
        VehicleDepotAndInspection = 8,
        AirlinePass = 9,
        StoreHistory = 10,
        InventoryTable = 11,
        InventorySystemUpdate = 12,
        AddBuildableSkinInventory = 13,
        AddBuildableSkinColumn = 14,
        BuildablStashedStatus = 15,
        AircraftUnlock = 16,
        PaxSatisfaction = 17,
        StairTrucks = 18,
        MigrateSeatPackages = 19,
        RunwayAsphalt = 20,
        TobrinsMistake = 21,
        FixDefaultBuildableIndexes = 22,
        FixBuildablesOutsideGrid = 23,
        TobrinsMistake2 = 24,
        PaxOverview = 25,
        ProsperityAndOdysseiaAirlinePasses = 26,
        ResetAirlinePassesGluckOutbackFastTravelJurassicPax = 27,
        FavoriteAirline = 28,
        FuelOrderAds = 29,
        SkipTime = 30,
        DailyRewards = 31,
        SkipTimeAds = 32,
        LevelBalancing = 33,
        AddLiveEventTable = 34,
        WorldwideAirlinePass = 35,
        AircraftInventory = 36,
        PlaneHangar = 37,
        ChristmasCalendar = 38,
        PlaneHangarForceCollectAirlinePassLiveries = 39,
        CollectPreviousContracts = 40,
        AddWearResistanceUpgrade = 41,
        FixWearResistanceUpgrade = 42,
        AddFinancialOperationCategoryColumn = 43,
        FixWearResistanceUpgradeBis = 44,
        RemoveForeignKeys = 45,
        SavesCleaning = 46,
        AddDailyProcessingDayColumn = 47,
        AddTakeOffChargedColumn = 48,
        AddPaxChargedColumn = 49,
    };
    static constexpr int kUpgradeCount = 50;

    static constexpr const char* RunwayWearResistanceUpgradeId = "runway_wear_reduction_info";
    static constexpr const char* TaxiwayWearResistanceUpgradeId = "taxiway_wear_reduction_info";
    static constexpr const char* RampSHWearResistanceUpgradeId = "ramp_shwear_reduction_info";
    static constexpr const char* RampMHWearResistanceUpgradeId = "ramp_mhwear_reduction_info";
    static constexpr const char* RampGAWearResistanceUpgradeId = "general_aviation_ramp_wear_reduction_info";
    static constexpr const char* RunwayAsphaltUpgradeId = "runway_asphalt_info";
    static constexpr const char* StairTruckPrerequisiteId = "own_stair_trucks";
    static constexpr const char* RampAsphaltUpgradeId = "ramp_asphalt_info";
    static constexpr const char* RampSHAsphaltUpgradeId = "ramp_shasphalt_info";
    static constexpr const char* RampMHAsphaltUpgradeId = "ramp_mhasphalt_info";
    static constexpr const char* FastTravelFastFoodSpeedUpgradeId = "shop_speed_info_fast_travel_fast_food_stand";

    // Every member, in ascending value order.
    static const std::vector<Upgrade>& AllUpgrades();
    // The member's name as stored; std::out_of_range naming "upgrade" for a value outside the list.
    static const std::string& Name(Upgrade upgrade);
    // The member of exactly that name (letter case counts); none for any other text.
    static std::optional<Upgrade> Parse(std::string_view name);

    using OnUpgradeDone = std::function<void(Upgrade)>;
    // Runs the members missing from existingUpgrades in value order, one at a time, calling
    // onEachDone after each; gives the members it ran. Catches nothing.
    static std::vector<Upgrade> PerformMissingUpgrades(DatabaseUserSave& save, const std::vector<Upgrade>& existingUpgrades,
                                                       const OnUpgradeDone& onEachDone = {});
    // Records "Doing missing upgrade: <name>", then runs that one migration. std::out_of_range
    // naming "upgrade" for a value outside the list.
    static void DoUpgrade(DatabaseUserSave& save, Upgrade upgrade);

    // Shared steps of the data migrations; every value is bound, the names are the program's own.
    static void ReplaceTextElementInColumn(Ledgerwick::Database& database, const std::string& table, const std::string& column,
                                           const std::string& oldElement, const std::string& newElement);
    static void ReplaceBuildableTemplateId(Ledgerwick::Database& database, const std::string& buildableTable, const std::string& oldId,
                                           const std::string& newId);
    static void ReplaceShopTemplateId(Ledgerwick::Database& database, const std::string& oldId, const std::string& newId);
    static void DeleteDeprecatedMission(Ledgerwick::Database& database, const std::string& missionId);

    // The level settings of the older balancing that LevelBalancing converts experience by: the
    // engine resource at this path, null when the content carries none.
    static constexpr const char* OldLevelSettingsResource = "Migrations/PlayerLevelSettings_v1.00.1000";
    static const PlayerLevelSettings* GetOldSettings();

    // What some migrations need from the tiers above the save; each is installed by its owner.
    // A migration that needs a hook that is not installed throws a clear error.
    struct Hooks {
        // A debug history record ("Doing missing upgrade: ...", "Added upgrade: ..."); unset, nothing is recorded.
        std::function<void(const std::string& description)> recordDebugHistory;
        // The global upgrade rows a new game starts with (the truck levels' first rows), which the
        // migration that brings in vehicles writes into the save it migrates.
        std::function<std::vector<UpgradeRow>()> initialGlobalUpgrades;
        // The player's buildable and blueprint inventories read again from the migrated save once the
        // old inventory moved; unset, the load's own restore reads them later.
        std::function<void(DatabaseUserSave&)> reloadInventories;
    };
    static Hooks& GameHooks();
};

}  // namespace airport

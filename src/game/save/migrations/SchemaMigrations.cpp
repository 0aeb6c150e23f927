// The migrations that change the shape of an old save: columns added, tables created, a column's
// type changed, tables rebuilt. Each one first looks whether its table or column is there (a save
// converted from a version number can already hold what a migration creates) and skips it with a log.
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveSchema.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/migrations/MigrationSql.h"
#include "game/save/migrations/MigrationSteps.h"
#include "game/save/rows/FlightRow.h"
#include "game/save/rows/UpgradeRow.h"

namespace airport::migrations {
namespace {

using Upgrade = UpgradeScripts::Upgrade;
using Ledgerwick::Database;

const std::string& NameOf(Upgrade upgrade) { return UpgradeScripts::Name(upgrade); }

void AddColumns(Database& db, Upgrade upgrade, const std::string& table, const std::vector<std::pair<std::string, std::string>>& columns) {
    for (const auto& [column, definition] : columns) AddColumnUnlessPresent(db, NameOf(upgrade), table, column, definition);
}

// A column added to a table that may be missing: a failure is logged with its prefix and the
// migration goes on (or stops, when stopOnFailure). Gives false after a failure.
bool TryAddColumn(Database& db, Upgrade upgrade, const std::string& table, const std::string& column, const std::string& definition,
                  const std::string& failurePrefix) {
    try {
        AddColumnUnlessPresent(db, NameOf(upgrade), table, column, definition);
        return true;
    } catch (const std::exception& error) {
        engine::Debug::LogError(failurePrefix + error.what());
        return false;
    }
}

void PlayerContractTableHiddenType(Database& db) {
    const auto type = ColumnType(db, DatabaseUserSave::PlayerContractTable, "hidden");
    if (!type || *type != "INTEGER") {
        LogSkipped(NameOf(Upgrade::PlayerContractTableHiddenType), "a \"hidden\" column that is not INTEGER (or none)");
        return;
    }
    Run(db, "ALTER TABLE \"player_contract\" RENAME COLUMN \"hidden\" TO \"hidden_old\";");
    Run(db, "ALTER TABLE \"player_contract\" ADD COLUMN \"hidden\" TEXT;");
    Run(db, "UPDATE player_contract SET hidden = hidden_old;");
}

void VehicleDepotAndInspection(DatabaseUserSave& save) {
    Database& db = save.Database();
    const std::string& name = NameOf(Upgrade::VehicleDepotAndInspection);
    CreateSchemaTableUnlessPresent(db, name, DatabaseUserSave::VehicleDepotTable);
    CreateSchemaTableUnlessPresent(db, name, DatabaseUserSave::InspectionBuildingTable);
    AddColumns(db, Upgrade::VehicleDepotAndInspection, DatabaseUserSave::FlightPerformanceTable,
               {{"inspection_percentage", "REAL"}, {"delivered_inspection", "INTEGER"}});
    CreateSchemaTableUnlessPresent(db, name, DatabaseUserSave::VehicleTable);
    for (const char* table : {"checkin_desk", "security_gate", "police_control", "boarding_desk", "general_aviation_ramp", "taxiway", "runway",
                              "shop", "fuel_station", "fuel_depot", "catering_building", "atc", "administrative_building", "ramp", "worksite"}) {
        AddColumnUnlessPresent(db, name, table, "equipment_index", "INTEGER");
    }
    const bool hadGlobalUpgrades = TableExists(db, DatabaseUserSave::GlobalUpgradeTable);
    CreateSchemaTableUnlessPresent(db, name, DatabaseUserSave::GlobalUpgradeTable);
    if (hadGlobalUpgrades) return;  // its rows were written with the table
    const auto& initial = UpgradeScripts::GameHooks().initialGlobalUpgrades;
    if (!initial) throw std::logic_error(name + " needs the global upgrades' first rows, and no provider of them is installed");
    for (const UpgradeRow& row : initial()) {
        Run(db, "INSERT INTO \"global_upgrade\" (\"upgrade_id\", \"timestamp\", \"level\") VALUES (?, ?, ?);",
            {Text(row.UpgradeId()), Integer(row.Timestamp()), Integer(row.Level())});
    }
}

void PaxSatisfaction(Database& db) {
    const std::string& name = NameOf(Upgrade::PaxSatisfaction);
    AddColumns(db, Upgrade::PaxSatisfaction, DatabaseUserSave::PlayerAirlineTable, {{"total_pax", "INTEGER"}, {"average_pax_satisfaction", "REAL"}});
    AddColumns(db, Upgrade::PaxSatisfaction, DatabaseUserSave::FlightPerformanceTable,
               {{"pax_satisfaction_total", "REAL"}, {"pax_satisfaction_density", "REAL"}, {"pax_satisfaction_pathfinding", "REAL"},
                {"pax_satisfaction_speed", "REAL"}});
    CreateTableUnlessPresent(db, name, DatabaseUserSave::FlightPerformanceServiceSatisfactionTable,
                             "\"flight_id\" TEXT NOT NULL, \"service_tag\" TEXT NOT NULL, \"average_pax_satisfaction\" REAL");
    CreateSchemaTableUnlessPresent(db, name, DatabaseUserSave::PAXServiceTable);
    AddColumns(db, Upgrade::PaxSatisfaction, DatabaseUserSave::FlightPerformanceObjectiveCompletionTable,
               {{"objective_progression_json", "TEXT"}});
}

void PaxOverview(Database& db) {
    const std::string& name = NameOf(Upgrade::PaxOverview);
    CreateTableUnlessPresent(db, name, DatabaseUserSave::FlightPerformancePaxThoughtTable,
                             "\"flight_id\" TEXT NOT NULL, \"thought_target\" TEXT NOT NULL, \"thought_area\" TEXT NOT NULL, "
                             "\"thought_satisfaction\" TEXT NOT NULL, \"thought_count\" INTEGER NOT NULL");
    CreateTableUnlessPresent(db, name, DatabaseUserSave::FlightPerformancePaxSpendingTable,
                             "\"flight_id\" TEXT NOT NULL, \"service_tag\" TEXT NOT NULL, \"service_amount\" INTEGER NOT NULL");
    CreateTableUnlessPresent(db, name, DatabaseUserSave::FlightPerformancePaxNeedsTable,
                             "\"flight_id\" TEXT NOT NULL, \"service_tag\" TEXT NOT NULL, \"service_score\" REAL NOT NULL");
}

// A table created with its first row, unless it is there already (then its rows are its own).
void CreateWithFirstRow(Database& db, Upgrade upgrade, const std::string& table, const std::string& insert) {
    if (TableExists(db, table)) {
        LogSkipped(NameOf(upgrade), "the table \"" + table + "\"");
        return;
    }
    db.ExecuteWrite(SaveSchema::Table(table));
    Run(db, insert);
}

struct Rebuild {
    const char* table;
    std::vector<const char*> columns;  // in the order of the new table
};

bool HasForeignKeys(Database& db, const std::string& table) {
    return !ReadTexts(db, "SELECT \"table\" FROM pragma_foreign_key_list(?);", {Text(table)}).empty();
}

// The five tables that once carried foreign keys, rebuilt without them: enforcement off, the five
// rebuilds in one transaction (all land or none), then VACUUM and enforcement on again. The rows
// are copied by column name, so a column order that differs cannot shift values into other columns.
// The record of the last day whose daily costs are booked. An older save kept none: its day before
// the saved date's is taken as booked, and its own day too when it was saved in the day's last
// minute (after that day's processing at 23:59), as the replay of those builds took it.
void AddDailyProcessingDayColumn(Database& db) {
    AddColumnUnlessPresent(db, NameOf(Upgrade::AddDailyProcessingDayColumn), DatabaseUserSave::DateTable,
                           DatabaseUserSave::DailyProcessingDayColumn, "INTEGER");
    const std::string secondOfDay = "((game_date % 86400 + 86400) % 86400)";
    Run(db, "UPDATE \"date\" SET \"daily_processing_day\" = (game_date - " + secondOfDay + ") / 86400 - CASE WHEN " + secondOfDay +
                " >= 86340 THEN 0 ELSE 1 END WHERE \"daily_processing_day\" IS NULL;");
}

// The mark of a flight whose take-off charge is booked. In an older save a flight that took off by
// the saved date was charged as it took off; one whose take-off ends after it was left under way
// by a replay, unpaid.
void AddTakeOffChargedColumn(Database& db) {
    AddColumnUnlessPresent(db, NameOf(Upgrade::AddTakeOffChargedColumn), DatabaseUserSave::FlightTable, "take_off_charged", "TEXT");
    Run(db,
        "UPDATE \"flight\" SET \"take_off_charged\" = CASE WHEN IFNULL(real_end_time, 0) > 0 AND real_end_time <= "
        "IFNULL((SELECT game_date FROM \"date\" LIMIT 1), 0) THEN 'True' ELSE 'False' END WHERE \"take_off_charged\" IS NULL;");
}

// The mark of a passenger flight whose passengers' charges are booked. In an older save a flight
// that took off was charged before its take-off, and one not landed was not; for one in progress
// at the save the replay decided by the save time, as it still does for those (unknown).
void AddPaxChargedColumn(Database& db) {
    AddColumnUnlessPresent(db, NameOf(Upgrade::AddPaxChargedColumn), DatabaseUserSave::FlightTable, "pax_charged", "INTEGER");
    Run(db, "UPDATE \"flight\" SET \"pax_charged\" = CASE WHEN IFNULL(real_end_time, 0) > 0 THEN " +
                std::to_string(FlightRow::kPaxChargesBooked) + " WHEN IFNULL(real_start_time, 0) = 0 THEN " +
                std::to_string(FlightRow::kPaxChargesNotBooked) + " ELSE " + std::to_string(FlightRow::kPaxChargesUnknown) +
                " END WHERE \"pax_charged\" IS NULL;");
}

void RemoveForeignKeys(DatabaseUserSave& save) {
    Database& db = save.Database();
    const std::string& name = NameOf(Upgrade::RemoveForeignKeys);
    const std::vector<Rebuild> rebuilds{
        {"delay", {"contract_id", "delay"}},
        {"wear_value", {"contract_id", "flight_id", "equipment_type", "wear_value"}},
        {"contract_prerequisite", {"contract_id", "prerequisite_id", "prerequisite_value"}},
        {"contract_service", {"contract_id", "service_id"}},
        {"flight",
         {"flight_id", "contract_id", "ramp_uid", "start_datetime", "real_start_time", "real_end_time", "cancelled", "from", "to",
          "runway_wear", "taxiway_wear", "ramp_wear"}},
    };
    db.DisableForeignKeys();
    // The renames leave the references of other tables alone: the rebuilt table takes the name back.
    Run(db, "PRAGMA legacy_alter_table = ON;");
    try {
        Database::Transaction transaction(db);
        for (const Rebuild& rebuild : rebuilds) {
            const std::string table = rebuild.table;
            if (!HasForeignKeys(db, table)) {
                LogSkipped(name, "a \"" + table + "\" without foreign keys");
                continue;
            }
            const std::string old = table + "_old";
            std::string columns;
            for (const char* column : rebuild.columns) columns += (columns.empty() ? "" : ", ") + Quoted(column);
            Run(db, "ALTER TABLE " + Quoted(table) + " RENAME TO " + Quoted(old) + ";");
            db.ExecuteWrite(SaveSchema::Table(table));
            Run(db, "INSERT INTO " + Quoted(table) + " (" + columns + ") SELECT " + columns + " FROM " + Quoted(old) + ";");
            Run(db, "DROP TABLE " + Quoted(old) + ";");
        }
        transaction.Commit();
    } catch (...) {
        Run(db, "PRAGMA legacy_alter_table = OFF;");
        db.EnableForeignKeys();
        throw;
    }
    Run(db, "PRAGMA legacy_alter_table = OFF;");
    Run(db, "VACUUM;");
    db.EnableForeignKeys();
}

}  // namespace

bool RunSchemaMigration(DatabaseUserSave& save, Upgrade upgrade) {
    Database& db = save.Database();
    const std::string& name = NameOf(upgrade);
    switch (upgrade) {
        case Upgrade::FlightWear:
            AddColumns(db, upgrade, DatabaseUserSave::FlightTable, {{"runway_wear", "REAL"}, {"taxiway_wear", "REAL"}, {"ramp_wear", "REAL"}});
            return true;
        case Upgrade::PlayerContractTableHiddenType: PlayerContractTableHiddenType(db); return true;
        case Upgrade::DailyCustomers: AddColumns(db, upgrade, DatabaseUserSave::ShopTable, {{"daily_customers", "INTEGER"}}); return true;
        case Upgrade::ShopUncollectedGains:
            AddColumns(db, upgrade, DatabaseUserSave::ShopTable, {{"uncollected_ingame_sales", "INTEGER"}});
            return true;
        case Upgrade::Worksites:
            if (TableExists(db, DatabaseUserSave::WorksiteTable)) LogSkipped(name, "the table \"worksite\"");
            else db.ExecuteWrite(SaveSchema::CreateEquipmentTableWithoutIndex(DatabaseUserSave::WorksiteTable));
            return true;
        case Upgrade::TemporaryWorkers: CreateSchemaTableUnlessPresent(db, name, DatabaseUserSave::TemporaryWorkersTable); return true;
        case Upgrade::VehicleDepotAndInspection: VehicleDepotAndInspection(save); return true;
        case Upgrade::AirlinePass:
            CreateTableUnlessPresent(db, name, DatabaseUserSave::AirlinePassRewardTable,
                                     "\"airline_pass_id\" TEXT NOT NULL, \"reward_id\" TEXT, \"reward_type\" TEXT");
            AddColumns(db, upgrade, DatabaseUserSave::PlayerAirlineTable, {{"airline_pass_experience", "INTEGER"}});
            return true;
        case Upgrade::StoreHistory: CreateSchemaTableUnlessPresent(db, name, DatabaseUserSave::StoreHistoryTable); return true;
        case Upgrade::InventoryTable: return true;  // this one never changed anything
        case Upgrade::AddBuildableSkinInventory: CreateSchemaTableUnlessPresent(db, name, "buildable_skin_inventory"); return true;
        case Upgrade::AddBuildableSkinColumn:
            for (const auto& table : save.BuildableTables()) {
                TryAddColumn(db, upgrade, table.tableName, "skin_id", "TEXT", "Failed to add skin column: ");
            }
            return true;
        case Upgrade::BuildablStashedStatus:
            for (const auto& table : save.BuildableTables()) {
                TryAddColumn(db, upgrade, table.tableName, "stashed", "TEXT", "Failed to add stashed column: ");
            }
            for (const auto& table : save.BuildableTables()) {
                TryAddColumn(db, upgrade, table.tableName, "stashed_date", "INTEGER", "Failed to add stashed date column: ");
            }
            return true;
        case Upgrade::AircraftUnlock:
            AddColumns(db, upgrade, DatabaseUserSave::ContractInfoTable, {{"show_tooltip", "TEXT"}, {"is_new_model", "TEXT"}});
            return true;
        case Upgrade::PaxSatisfaction: PaxSatisfaction(db); return true;
        case Upgrade::PaxOverview: PaxOverview(db); return true;
        case Upgrade::FavoriteAirline: AddColumns(db, upgrade, DatabaseUserSave::PlayerAirlineTable, {{"favorite_airline", "TEXT"}}); return true;
        case Upgrade::FuelOrderAds: AddColumns(db, upgrade, DatabaseUserSave::FuelOrderTable, {{"time_reduction", "INTEGER"}}); return true;
        case Upgrade::SkipTime:
            CreateWithFirstRow(db, upgrade, DatabaseUserSave::SkipTimeTable,
                               "INSERT INTO \"skip_time\" (\"counter\", \"counter_ad\", \"counter_paid\", \"irl_reset_date\") VALUES (0, 0, 0, 0);");
            return true;
        case Upgrade::DailyRewards:
            CreateWithFirstRow(db, upgrade, DatabaseUserSave::DailyRewardsTable,
                               "INSERT INTO \"daily_rewards\" (\"last_reward_time\", \"welcome_rewards_obtained\", \"monthly_rewards_obtained\", "
                               "\"current_rewards_streak\", \"christmas_calendar_setup\") VALUES (0, 0, 0, 0, -1);");
            return true;
        case Upgrade::SkipTimeAds:
            if (TryAddColumn(db, upgrade, DatabaseUserSave::SkipTimeTable, "counter_ad", "INTEGER NOT NULL DEFAULT 0",
                             "Failed to add skip time column: ")) {
                TryAddColumn(db, upgrade, DatabaseUserSave::SkipTimeTable, "counter_paid", "INTEGER NOT NULL DEFAULT 0",
                             "Failed to add skip time column: ");
            }
            return true;
        case Upgrade::AddLiveEventTable:
            CreateTableUnlessPresent(db, name, "live_event", "\"id\" TEXT PRIMARY KEY NOT NULL UNIQUE, \"active\" TEXT");
            return true;
        case Upgrade::AircraftInventory: CreateSchemaTableUnlessPresent(db, name, "aircraft_inventory"); return true;
        case Upgrade::PlaneHangar: CreateSchemaTableUnlessPresent(db, name, DatabaseUserSave::PlaneHangarTable); return true;
        case Upgrade::ChristmasCalendar:
            CreateSchemaTableUnlessPresent(db, name, DatabaseUserSave::ChristmasCalendarTable);
            TryAddColumn(db, upgrade, DatabaseUserSave::DailyRewardsTable, "christmas_calendar_setup", "INTEGER NOT NULL DEFAULT -1",
                         "Failed to add christmas calendar configuation column: ");
            return true;
        case Upgrade::AddFinancialOperationCategoryColumn:
            TryAddColumn(db, upgrade, DatabaseUserSave::FinancialOperationTable, "category", "TEXT",
                         "Adding financial operation category column failed: ");
            return true;
        case Upgrade::RemoveForeignKeys: RemoveForeignKeys(save); return true;
        case Upgrade::AddDailyProcessingDayColumn: AddDailyProcessingDayColumn(db); return true;
        case Upgrade::AddTakeOffChargedColumn: AddTakeOffChargedColumn(db); return true;
        case Upgrade::AddPaxChargedColumn: AddPaxChargedColumn(db); return true;
        default: return false;
    }
}

void RunMigration(DatabaseUserSave& save, Upgrade upgrade) {
    // The rebuild of the foreign keys handles its own transaction (VACUUM cannot run inside one);
    // every other migration lands whole or not at all.
    if (upgrade == Upgrade::RemoveForeignKeys) {
        RunSchemaMigration(save, upgrade);
        return;
    }
    Database::Transaction transaction(save.Database());
    if (!RunSchemaMigration(save, upgrade) && !RunDataMigration(save, upgrade)) {
        throw std::logic_error("The migration " + NameOf(upgrade) + " has no body in this build");
    }
    transaction.Commit();
}

}  // namespace airport::migrations

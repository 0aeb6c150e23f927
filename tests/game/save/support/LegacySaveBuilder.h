/*
 * Undo walks the migrations from the newest down and reverses the layout changes of each one later
 * than the chosen build; MakeLegacy then rewrites the record of applied upgrades to match. The
 * descending order matters, because a case may rely on the columns that later upgrades added being
 * gone already. The work is plain SQL on the connection of the open save, with foreign keys off
 * from the first change to the last. Tables and columns are looked up before a column is dropped,
 * so a case may list some that this save does not have.
 */
#pragma once
// Saves of older builds, made from a new save by undoing the migrations after a given one: the
// tables they create are dropped, the columns they add are dropped again, and the old forms are
// written back ("hidden" as INTEGER, one "currency" column per currency beside "experience", the
// old "inventory" table, the five foreign keys, and for the oldest saves "system" with its version
// in place of "upgrades_done"). Built from what each migration does, for the tests of the
// migrations and of the loader; header only, so any test program can include it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveSchema.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/migrations/UpgradeScripts.h"

namespace airport::testing {

// lastApplied decides which layout changes are undone, systemVersion how the save records its age.
// The two are not checked against each other, so a test that sets both must choose a pair that
// fits.
struct LegacySaveOptions {
    // The last migration the old build had; none: not even the first (the oldest layout).
    std::optional<UpgradeScripts::Upgrade> lastApplied;
    // The oldest builds' record: "system" with this version and no "upgrades_done". Unset, the
    // save records the names up to lastApplied in "upgrades_done".
    std::optional<int64_t> systemVersion;
    // The old "currency" row, one column per currency (and "experience").
    std::vector<std::pair<std::string, int64_t>> currencies{{"soft_currency", 1500}, {"hard_currency", 20}};
    // Read when MigrateCurrencyTable is undone, as the last column of the old currency row; with a
    // later lastApplied neither this nor currencies has an effect.
    int64_t experience = 4200;
};

// Holds no state: what a build looks like comes from the options, and the result lives in the save
// passed in.
class LegacySaveBuilder {
public:
    using Upgrade = UpgradeScripts::Upgrade;

    // Turns the open new save into the layout of an older build.
    static void MakeLegacy(DatabaseUserSave& save, const LegacySaveOptions& options) {
        // Run this once per new save. A second run that undoes InventorySystemUpdate would meet
        // the inventory table made by the first, and its CREATE TABLE has no IF NOT EXISTS.
        Ledgerwick::Database& db = save.Database();
        // The lowest upgrade value to undo. With a lastApplied of value 4, first is 5: 5 and up
        // are undone, 0 to 4 are recorded as done. With none, first is 0, so everything is undone
        // and no name is recorded.
        const int first = options.lastApplied ? static_cast<int>(*options.lastApplied) + 1 : 0;
        // Tables that others refer to are renamed, dropped and filled again below; with
        // enforcement on, those steps could fail or touch the rows that refer to them.
        db.DisableForeignKeys();
        // Newest first, the reverse of the order in which the upgrades were applied, so each case
        // finds the layout its own upgrade left behind.
        for (int value = UpgradeScripts::kUpgradeCount - 1; value >= first; --value) Undo(save, static_cast<Upgrade>(value), options);
        // A new save may already list upgrades as done. They are cleared first, so that the names
        // written below are the whole record and the undone upgrades count as pending.
        db.ExecuteWrite("DELETE FROM \"upgrades_done\";");
        if (options.systemVersion) {
            db.ExecuteWrite("DROP TABLE \"upgrades_done\";");
            db.ExecuteWrite("CREATE TABLE \"system\" (\"version\" INTEGER);");
            db.ExecuteBound("INSERT INTO \"system\" (\"version\") VALUES (?);", {Ledgerwick::BoundValue::Integer(*options.systemVersion)});
        } else {
            // Runs after the undoing and the clearing; for first = 0 the loop writes nothing and
            // the table stays empty but present.
            for (int value = 0; value < first; ++value) save.AddUpgradeDone(static_cast<Upgrade>(value));
        }
        db.EnableForeignKeys();
    }

    // The name is pasted into the SQL as it is, so pass a plain identifier without quotes. The
    // comparison is case-sensitive, unlike SQLite's own lookup of table names.
    static bool HasTable(Ledgerwick::Database& db, const std::string& table) {
        return !db.ReadStrings("SELECT name FROM sqlite_master WHERE type = 'table' AND name = '" + table + "';").empty();
    }
    static bool HasColumn(Ledgerwick::Database& db, const std::string& table, const std::string& column) {
        return !db.ReadStrings("SELECT name FROM pragma_table_info('" + table + "') WHERE name = '" + column + "';").empty();
    }

private:
    // IF EXISTS lets a case name a table that an earlier step has removed or that this save did
    // not have.
    static void Drop(Ledgerwick::Database& db, std::initializer_list<const char*> tables) {
        for (const char* table : tables) db.ExecuteWrite(std::string("DROP TABLE IF EXISTS \"") + table + "\";");
    }
    // ALTER TABLE takes one column at a time and has no IF EXISTS for DROP COLUMN, hence the two
    // lookups. Missing tables and columns are skipped silently, so a misspelt name here goes
    // unnoticed.
    static void DropColumns(Ledgerwick::Database& db, const std::string& table, std::initializer_list<const char*> columns) {
        if (!HasTable(db, table)) return;
        for (const char* column : columns) {
            if (HasColumn(db, table, column)) db.ExecuteWrite("ALTER TABLE \"" + table + "\" DROP COLUMN \"" + column + "\";");
        }
    }
    // Takes the tables from the save's own list, so a new kind of buildable is covered without a
    // change here.
    static void DropFromBuildableTables(DatabaseUserSave& save, std::initializer_list<const char*> columns) {
        for (const auto& table : save.BuildableTables()) DropColumns(save.Database(), table.tableName, columns);
    }
    // The table again with a foreign key on its contract (or flight) id, its rows kept.
    static void WithForeignKey(Ledgerwick::Database& db, const std::string& table, const std::string& definition) {
        // SQLite cannot add a foreign key to an existing table, so the old one is moved aside, a
        // new one is created under its name, and the rows are copied over.
        db.ExecuteWrite("ALTER TABLE \"" + table + "\" RENAME TO \"" + table + "_fk\";");
        db.ExecuteWrite("CREATE TABLE \"" + table + "\" (" + definition + ");");
        // SELECT * copies by position, not by name: the definition must have as many columns as
        // the table has at this moment, in the same order.
        db.ExecuteWrite("INSERT INTO \"" + table + "\" SELECT * FROM \"" + table + "_fk\";");
        db.ExecuteWrite("DROP TABLE \"" + table + "_fk\";");
    }

    // Reverses one upgrade's layout changes. It counts on the later upgrades having been undone,
    // so call it through the loop in MakeLegacy. A new upgrade that changes tables needs a case
    // here; without one it falls to the default and leaves its changes in the old save.
    static void Undo(DatabaseUserSave& save, Upgrade upgrade, const LegacySaveOptions& options) {
        Ledgerwick::Database& db = save.Database();
        switch (upgrade) {
            case Upgrade::AddPaxChargedColumn: DropColumns(db, "flight", {"pax_charged"}); break;
            case Upgrade::AddTakeOffChargedColumn: DropColumns(db, "flight", {"take_off_charged"}); break;
            case Upgrade::AddDailyProcessingDayColumn: DropColumns(db, "date", {"daily_processing_day"}); break;
            case Upgrade::SavesCleaning:
                Drop(db, {"totals"});
                DropColumns(db, "date", {"financial_operations_archiving_month"});
                DropColumns(db, "player_airline", {"total_flights"});
                break;
            // The REFERENCES clause on contract_id is what these five definitions bring back; the
            // other columns must mirror the current tables.
            case Upgrade::RemoveForeignKeys:
                WithForeignKey(db, "delay", "\"contract_id\" TEXT REFERENCES \"contract\"(\"contract_id\"), \"delay\" INTEGER");
                WithForeignKey(db, "wear_value",
                               "\"contract_id\" TEXT REFERENCES \"contract\"(\"contract_id\"), \"flight_id\" TEXT, \"equipment_type\" TEXT, "
                               "\"wear_value\" INTEGER");
                WithForeignKey(db, "contract_prerequisite",
                               "\"contract_id\" TEXT REFERENCES \"contract\"(\"contract_id\"), \"prerequisite_id\" TEXT, \"prerequisite_value\" INTEGER");
                WithForeignKey(db, "contract_service", "\"contract_id\" TEXT REFERENCES \"contract\"(\"contract_id\"), \"service_id\" TEXT");
                // Twelve columns, without pax_charged and take_off_charged: those must be dropped
                // before this runs or the copy fails on the column count. The three wear columns
                // are still here, since FlightWear has a case of its own.
                WithForeignKey(db, "flight",
                               "\"flight_id\" TEXT PRIMARY KEY NOT NULL UNIQUE, \"contract_id\" TEXT REFERENCES \"contract\"(\"contract_id\"), "
                               "\"ramp_uid\" TEXT, \"start_datetime\" INTEGER, \"real_start_time\" INTEGER, \"real_end_time\" INTEGER, "
                               "\"cancelled\" TEXT, \"from\" TEXT, \"to\" TEXT, \"runway_wear\" REAL, \"taxiway_wear\" REAL, \"ramp_wear\" REAL");
                break;
            case Upgrade::AddFinancialOperationCategoryColumn: DropColumns(db, "financial_operation", {"category"}); break;
            case Upgrade::ChristmasCalendar:
                Drop(db, {"christmas_calendar"});
                DropColumns(db, "daily_rewards", {"christmas_calendar_setup"});
                break;
            case Upgrade::PlaneHangar: Drop(db, {"plane_hangar"}); break;
            case Upgrade::AircraftInventory: Drop(db, {"aircraft_inventory"}); break;
            case Upgrade::AddLiveEventTable: Drop(db, {"live_event"}); break;
            case Upgrade::LevelBalancing: Drop(db, {"player_progress"}); break;
            case Upgrade::SkipTimeAds: DropColumns(db, "skip_time", {"counter_ad", "counter_paid"}); break;
            case Upgrade::DailyRewards: Drop(db, {"daily_rewards"}); break;
            case Upgrade::SkipTime: Drop(db, {"skip_time"}); break;
            case Upgrade::FuelOrderAds: DropColumns(db, "fuel_order", {"time_reduction"}); break;
            case Upgrade::FavoriteAirline: DropColumns(db, "player_airline", {"favorite_airline"}); break;
            case Upgrade::PaxOverview:
                Drop(db, {"flight_performance_pax_thought", "flight_performance_pax_spending", "flight_performance_pax_needs"});
                break;
            case Upgrade::PaxSatisfaction:
                DropColumns(db, "player_airline", {"total_pax", "average_pax_satisfaction"});
                DropColumns(db, "flight_performance",
                            {"pax_satisfaction_total", "pax_satisfaction_density", "pax_satisfaction_pathfinding", "pax_satisfaction_speed"});
                Drop(db, {"flight_performance_service_satisfaction", "pax_service"});
                DropColumns(db, "flight_performance_objective_completion", {"objective_progression_json"});
                break;
            case Upgrade::AircraftUnlock: DropColumns(db, "contract", {"show_tooltip", "is_new_model"}); break;
            case Upgrade::BuildablStashedStatus: DropFromBuildableTables(save, {"stashed", "stashed_date"}); break;
            case Upgrade::AddBuildableSkinColumn: DropFromBuildableTables(save, {"skin_id"}); break;
            case Upgrade::AddBuildableSkinInventory: Drop(db, {"buildable_skin_inventory"}); break;
            // The old table starts empty; nothing is carried over from the two dropped
            // inventories, so a test that needs old items inserts them itself.
            case Upgrade::InventorySystemUpdate:
                Drop(db, {"buildable_inventory", "blueprint_inventory"});
                db.ExecuteWrite("CREATE TABLE \"inventory\" (\"id\" TEXT PRIMARY KEY NOT NULL, \"type\" TEXT, \"stack\" INTEGER, \"available\" TEXT);");
                break;
            case Upgrade::StoreHistory: Drop(db, {"store_history"}); break;
            case Upgrade::AirlinePass:
                Drop(db, {"airline_pass_reward"});
                DropColumns(db, "player_airline", {"airline_pass_experience"});
                break;
            case Upgrade::VehicleDepotAndInspection:
                Drop(db, {"vehicle_depot", "inspection_building", "vehicle", "global_upgrade"});
                DropColumns(db, "flight_performance", {"inspection_percentage", "delivered_inspection"});
                // A fixed list, apart from BuildableTables(). vehicle_depot and
                // inspection_building are absent because they were dropped whole just above;
                // worksite is listed because a save that keeps the Worksites upgrade still has
                // that table.
                for (const char* table : {"checkin_desk", "security_gate", "police_control", "boarding_desk", "general_aviation_ramp", "taxiway",
                                          "runway", "shop", "fuel_station", "fuel_depot", "catering_building", "atc", "administrative_building",
                                          "ramp", "worksite"}) {
                    DropColumns(db, table, {"equipment_index"});
                }
                break;
            // Column names and values are gathered in the same order, so the INSERT needs no
            // column list. The defaults give soft_currency, hard_currency, experience with the
            // values 1500, 20, 4200.
            case Upgrade::MigrateCurrencyTable: {
                Drop(db, {"currency"});
                std::string columns;
                std::string values;
                // Each piece ends in a comma, which the experience column closes, so an empty list
                // still gives valid SQL. The ids become column names and must differ from each
                // other and from experience.
                for (const auto& [id, value] : options.currencies) {
                    columns += "\"" + id + "\" INTEGER, ";
                    values += std::to_string(value) + ", ";
                }
                db.ExecuteWrite("CREATE TABLE \"currency\" (" + columns + "\"experience\" INTEGER);");
                db.ExecuteWrite("INSERT INTO \"currency\" VALUES (" + values + std::to_string(options.experience) + ");");
                break;
            }
            case Upgrade::TemporaryWorkers: Drop(db, {"temporary_workers"}); break;
            case Upgrade::Worksites: Drop(db, {"worksite"}); break;
            case Upgrade::ShopUncollectedGains: DropColumns(db, "shop", {"uncollected_ingame_sales"}); break;
            case Upgrade::DailyCustomers: DropColumns(db, "shop", {"daily_customers"}); break;
            // SQLite cannot change a column's type in place, so the column is dropped and added
            // again. It ends up last in the table, and existing rows hold NULL in it until a test
            // sets a value.
            case Upgrade::PlayerContractTableHiddenType:
                DropColumns(db, "player_contract", {"hidden"});
                db.ExecuteWrite("ALTER TABLE \"player_contract\" ADD COLUMN \"hidden\" INTEGER;");
                break;
            case Upgrade::FlightWear: DropColumns(db, "flight", {"runway_wear", "taxiway_wear", "ramp_wear"}); break;
            default: break;  // a data migration: the old layout is the same
        }
    }
};

}  // namespace airport::testing

/*
 * Holds the layout of the save's tables in one ordered catalogue that pairs each name with a
 * factory. Small builders turn lists of column specs into CreateTable objects, and wider tables
 * extend a shared base, so related tables begin with the same columns in the same order. The
 * catalogue is filled on first use, and its order is the creation order handed to callers. A
 * lookup by name runs the matching factory, so each caller gets an object of its own to change. An
 * edit here shapes newly created tables only: a SQLite file that already holds a table keeps its
 * old columns until something migrates it.
 */
#include "game/save/usersave/SaveSchema.h"

#include <functional>
#include <map>
#include <stdexcept>

namespace airport {
namespace {

using Ledgerwick::CreateTable;
using Ledgerwick::TypeAffinity;

// Short names for the affinities keep each column list readable as a table. The affinity decides
// how SQLite stores a value: a number written to a Text column is kept as text, so code that reads
// or compares such a column has to expect text.
constexpr TypeAffinity T = TypeAffinity::Text;
constexpr TypeAffinity I = TypeAffinity::Integer;
constexpr TypeAffinity R = TypeAffinity::Real;

// One column of a table as an aggregate, so the lists below can be written as nested braces. The
// member order is therefore part of every list: name, affinity, then optional flags.
struct ColumnSpec {
    const char* name;
    TypeAffinity affinity;
    // Left out, this gives a column that may be NULL and repeat. SQLite lets a text primary key
    // hold NULL unless told otherwise, which is why the key columns carry "NN" beside "PK". It
    // must not be a null pointer, because AddColumns builds a string from it.
    const char* flags = "";  // any of "PK", "NN", "UQ"
};

// Appends the columns to the given table in list order, after those it already has. It changes the
// caller's object and returns the same reference, not a copy.
CreateTable& AddColumns(CreateTable& table, std::initializer_list<ColumnSpec> columns) {
    for (const auto& column : columns) {
        // Each flag is looked up as a substring, so their order and the spaces between them do not
        // matter. An unknown flag is passed over without an error, so a misspelt one silently
        // drops its constraint.
        const std::string flags = column.flags;
        // The three tests fill the primary key, not-null and unique arguments in that order. "PK
        // NN UQ" gives true, true, true; "NN" gives false, true, false; the default gives three
        // times false.
        table.AddColumn(column.name, column.affinity, flags.find("PK") != std::string::npos,
                        flags.find("NN") != std::string::npos, flags.find("UQ") != std::string::npos);
    }
    return table;
}

// Starts a new table from nothing but its name and columns; the other builders rest on this one or
// on AddColumns.
CreateTable Make(const std::string& name, std::initializer_list<ColumnSpec> columns) {
    CreateTable table(name);
    AddColumns(table, columns);
    return table;
}

// Takes the table by value, so the base passed in stays as it was and the result is a longer copy.
// The new columns land after the base's own, which keeps the shared columns at the same positions
// in every table built on that base.
CreateTable Extend(CreateTable table, std::initializer_list<ColumnSpec> columns) {
    AddColumns(table, columns);
    return table;
}

// Base of the tables that hang several rows on one flight. "flight_id" is required but is neither
// key nor unique, so a flight can have, for example, one row per service tag. Making it unique
// would limit each flight to a single detail row.
CreateTable FlightDetail(const std::string& name, std::initializer_list<ColumnSpec> columns) {
    CreateTable table = Make(name, {{"flight_id", T, "NN"}});
    AddColumns(table, columns);
    return table;
}

// Base of the inventory tables: a unique text "id" first, then whatever the kind adds. One id can
// have one row only, so an amount has to be kept in a column such as "count" and not as repeated
// rows.
CreateTable Inventory(const std::string& name, std::initializer_list<ColumnSpec> columns) {
    CreateTable table = Make(name, {{"id", T, "PK NN UQ"}});
    AddColumns(table, columns);
    // Lets the create statement pass when the table is already there. In SQL that leaves the
    // existing table untouched, even if its columns differ from the ones listed here.
    table.IfNotExists();
    return table;
}

using Factory = std::function<CreateTable()>;

// Builds the list once, on the first call, and returns the same object from then on; C++ makes
// that initialisation safe between threads. It is a vector and not a map because the position of
// an entry is its place in the creation order, so a new table's line decides when it is created.
const std::vector<std::pair<std::string, Factory>>& Catalogue() {
    static const std::vector<std::pair<std::string, Factory>> catalogue = [] {
        std::vector<std::pair<std::string, Factory>> c;
        // Captures the local list by reference, which is sound only because it is called before
        // the initialiser returns. The factories stored through it outlive that list and so must
        // not refer to it.
        auto add = [&c](std::string name, Factory factory) { c.emplace_back(std::move(name), std::move(factory)); };
        // The first three dates reject NULL, so a row cannot be inserted without them. The other
        // three may be NULL, and a reader has to allow for that.
        add("date", [] {
            return Make("date", {{"irl_date", I, "NN"}, {"game_date", I, "NN"}, {"next_contract_refresh_date", I, "NN"},
                                 {"last_daily_mission_refresh", I}, {"financial_operations_archiving_month", I},
                                 {"daily_processing_day", I}});
        });
        add("currency", [] { return Make("currency", {{"id", T, "PK NN UQ"}, {"value", I}}); });
        add("global_upgrade", [] { return Make("global_upgrade", {{"upgrade_id", T, "NN"}, {"timestamp", I, "NN"}, {"level", I, "NN"}}); });
        // Places the 21 buildable kinds directly after the first three tables, in the order
        // BuildableKindTables gives. A new kind is added there and appears here by itself.
        for (auto& table : SaveSchema::BuildableKindTables()) {
            // The key is taken from the table object, so the name used for lookup cannot differ
            // from the name the table is created under.
            const std::string name = table.Name().RawName();
            // The table is captured by copy because the vector being looped over is a temporary
            // that is gone after the loop; a reference would dangle by the time the factory runs.
            // Each call then returns a fresh copy of the captured one.
            add(name, [table] { return table; });
        }
        // No column is a key, so one buildable can hold many upgrades, and the table itself does
        // not stop the same upgrade from being stored twice. Rows are tied to their equipment by
        // "buildable_uid" alone, with no foreign key declared here.
        add("equipment_upgrade", [] {
            return Make("equipment_upgrade", {{"buildable_uid", T, "NN"}, {"upgrade_id", T, "NN"}, {"timestamp", I, "NN"}, {"level", I, "NN"}});
        });
        // "unlock_date" is Text, unlike the integer timestamps of the neighbouring tables, so the
        // two cannot be compared as numbers without conversion.
        add("equipment_expansion", [] {
            return Make("equipment_expansion", {{"buildable_uid", T, "NN"}, {"equipment_expansion_id", T, "NN"}, {"unlock_date", T, "NN"}});
        });
        // Only the id is required. The depot and the equipment a vehicle serves are plain text
        // references that may be NULL, so deleting a depot does not remove its vehicles through
        // this layout; that takes a delete of its own.
        add("vehicle", [] {
            return Make("vehicle", {{"vehicle_id", T, "PK NN UQ"}, {"vehicle_type", T}, {"creation_time", I}, {"associated_vehicle_depot", T},
                                    {"assigned_service_equipment", T}, {"assigned_agents", I}});
        });
        // Shares its key, "contract_id", with "contract", so the two rows of one contract are
        // matched by that value. Everything beyond the key may be NULL here, while the terms in
        // "contract" are mostly required.
        add("player_contract", [] {
            return Make("player_contract", {{"contract_id", T, "PK NN"}, {"completed", T}, {"cancelled", T}, {"flight_score_sum", I},
                                            {"relationship", I}, {"relationship_change", I}, {"completed_flights_count", I},
                                            {"cancelled_flights_count", I}, {"hidden", T}, {"end_datetime", I}, {"completion_status", T},
                                            {"reward_collected", T}, {"state", T}});
        });
        add("contract", [] {
            return Make("contract", {{"contract_id", T, "PK NN"}, {"game_id", T, "NN"}, {"airline_id", T, "NN"}, {"contract_type", T, "NN"},
                                     {"aircraft_model", T, "NN"}, {"slot_time", T, "NN"}, {"flight_count", I, "NN"}, {"duration", I, "NN"},
                                     {"payment_per_takeoff", I, "NN"}, {"payment_per_pax", I, "NN"}, {"payment_signing", I, "NN"},
                                     {"difficulty", I}, {"is_new_model", T}, {"show_tooltip", T}});
        });
        // The table and its second column have the same name, so a statement has to make clear
        // which of them it means. With no key, several delays can be stored for one contract.
        add("delay", [] { return Make("delay", {{"contract_id", T}, {"delay", I}}); });
        add("wear_value", [] { return Make("wear_value", {{"contract_id", T}, {"flight_id", T}, {"equipment_type", T}, {"wear_value", I}}); });
        add("contract_prerequisite", [] {
            return Make("contract_prerequisite", {{"contract_id", T}, {"prerequisite_id", T}, {"prerequisite_value", I}});
        });
        add("contract_service", [] { return Make("contract_service", {{"contract_id", T}, {"service_id", T}}); });
        add("contract_objective", [] { return Make("contract_objective", {{"objective_id", T, "NN"}, {"contract_id", T}, {"goal", R}}); });
        // "from" and "to" are SQL keywords, so handwritten statements on this table must quote
        // them.
        add("flight", [] {
            return Make("flight", {{"flight_id", T, "PK NN UQ"}, {"contract_id", T}, {"ramp_uid", T}, {"start_datetime", I},
                                   {"real_start_time", I}, {"real_end_time", I}, {"cancelled", T}, {"from", T}, {"to", T},
                                   {"runway_wear", R}, {"taxiway_wear", R}, {"ramp_wear", R}, {"take_off_charged", T}, {"pax_charged", I}});
        });
        // There is no key column, so nothing here limits the table to one row. The code that
        // writes it keeps to a single row by naming the rowid.
        add("satisfaction", [] { return Make("satisfaction", {{"global_satisfaction", R, "NN"}}); });
        add("player_airline", [] {
            return Make("player_airline", {{"airline_id", T, "PK NN UQ"}, {"relationship", I}, {"relationship_all_time_high", I},
                                           {"active", T}, {"unlocked", T}, {"contract_count", I}, {"successful_contract_count", I},
                                           {"failed_contract_count", I}, {"airline_pass_experience", I}, {"total_pax", I},
                                           {"average_pax_satisfaction", R}, {"total_flights", I}, {"favorite_airline", T}});
        });
        // The three objective columns come first and the owner's id last. This table and the next
        // differ only in that owner column, a contract here and an airline there.
        add("player_contract_objective",
            [] { return Extend(SaveSchema::CreateObjectiveTable("player_contract_objective"), {{"contract_id", T}}); });
        add("airline_unlock_objective",
            [] { return Extend(SaveSchema::CreateObjectiveTable("airline_unlock_objective"), {{"airline_id", T}}); });
        // The flight id is unique, so a flight has one summary row at most; its repeating details
        // go to the tables built with FlightDetail below, matched on "flight_id".
        add("flight_performance", [] {
            return Make("flight_performance",
                        {{"flight_id", T, "PK NN UQ"}, {"contract_id", T, "NN"}, {"flight_number", I}, {"ramp_name", T},
                         {"arrival_delay", I}, {"ground_delay", I}, {"departure_delay", I}, {"delivered_fuel", R},
                         {"delivered_catering", I}, {"delivered_inspection", I}, {"fuel_percentage", R}, {"catering_percentage", R},
                         {"inspection_percentage", R}, {"aircraft_fuel_capacity", I}, {"aircraft_catering_capacity", I},
                         {"taxiway_wear", R}, {"runway_wear", R}, {"ramp_wear", R}, {"debarked_pax", I},
                         {"police_controlled_pax", I}, {"embarked_pax", I}, {"security_gated_pax", I}, {"boarding_desked_pax", I},
                         {"check_in_desked_pax", I}, {"theoretical_landing_start_time", I}, {"theoretical_takeoff_end_time", I},
                         {"theoretical_disembarking_start_time", I}, {"theoretical_disembarking_end_time", I},
                         {"disembarking_start_time", I}, {"disembarking_end_time", I}, {"flight_completion_status", T},
                         {"contract_break_cancelled_flights", I}, {"contract_break_penalty", I}, {"total_earnings", I},
                         {"pax_satisfaction_density", R}, {"pax_satisfaction_pathfinding", R}, {"pax_satisfaction_speed", R},
                         {"pax_satisfaction_total", R}});
        });
        add("flight_performance_objective_completion", [] {
            return FlightDetail("flight_performance_objective_completion",
                                {{"objective_id", T, "NN"}, {"objective_completion", R}, {"objective_progression_json", T}});
        });
        add("flight_performance_service_satisfaction", [] {
            return FlightDetail("flight_performance_service_satisfaction", {{"service_tag", T, "NN"}, {"average_pax_satisfaction", R}});
        });
        add("flight_performance_pax_thought", [] {
            return FlightDetail("flight_performance_pax_thought", {{"thought_target", T, "NN"}, {"thought_area", T, "NN"},
                                                                    {"thought_satisfaction", T, "NN"}, {"thought_count", I, "NN"}});
        });
        add("flight_performance_pax_spending", [] {
            return FlightDetail("flight_performance_pax_spending", {{"service_tag", T, "NN"}, {"service_amount", I, "NN"}});
        });
        add("flight_performance_pax_needs", [] {
            return FlightDetail("flight_performance_pax_needs", {{"service_tag", T, "NN"}, {"service_score", R, "NN"}});
        });
        add("funnel", [] { return Make("funnel", {{"funnel_id", T, "PK NN UQ"}, {"completed", T}}); });
        // "record_id" is required but not unique, so the same kind of record can be entered again
        // at another date.
        add("history", [] {
            return Make("history", {{"record_id", T, "NN"}, {"description", T, "NN"}, {"game_date", I, "NN"}, {"expiration_date", I, "NN"},
                                    {"warning", T}});
        });
        // A ledger: "operation_id" repeats for every entry of that operation. The reads in
        // TotalsTables.cpp filter on "date" and "currency_id", sum "value" and group by
        // "operation_id", so renaming any of these columns breaks them, one of them in handwritten
        // SQL.
        add("financial_operation", [] {
            return Make("financial_operation",
                        {{"operation_id", T, "NN"}, {"currency_id", T}, {"date", I, "NN"}, {"value", I}, {"category", T}});
        });
        add("current_flight", [] {
            return Make("current_flight", {{"flight_id", T, "PK NN UQ"}, {"withdrawn_fuel", R}, {"withdrawn_meals", R},
                                           {"fuel_process_start_time", I}, {"catering_process_start_time", I}});
        });
        add("active_mission", [] {
            return Make("active_mission", {{"objective_id", T, "PK NN UQ"}, {"start_datetime", I, "NN"}, {"progress", R},
                                           {"reward_collected", T}, {"completed", T}});
        });
        add("completed_mission", [] { return Make("completed_mission", {{"objective_id", T, "PK NN UQ"}}); });
        // No column identifies an order, so two equal orders can be told apart only by their
        // rowid.
        add("fuel_order", [] { return Make("fuel_order", {{"delivery_time", I}, {"fuel_quantity", I}, {"time_reduction", I}}); });
        add("workers", [] {
            return Make("workers", {{"additional_interior_worker_count", I}, {"additional_exterior_worker_count", I}});
        });
        add("temporary_workers", [] {
            return Make("temporary_workers", {{"temporary_worker_type", T}, {"temporary_worker_expiration_date", I}});
        });
        // Like "satisfaction" this has no key; its row is replaced through a fixed rowid.
        add("pax", [] { return Make("pax", {{"total_pax", I}, {"boarded_pax", I}, {"theoretical_boarded_pax", I}}); });
        add("notifications", [] { return Make("notifications", {{"unlocked_planning_slots", I}, {"new_contracts", I}}); });
        add("used_feature", [] { return Make("used_feature", {{"feature_id", T}, {"has_been_used", T}}); });
        add("daily_income", [] { return Make("daily_income", {{"income", I, "NN"}, {"timestamp", I, "NN"}}); });
        add("reward", [] {
            return Make("reward", {{"collection_id", T, "NN"}, {"reward_collected", T}, {"type", T}, {"amount", I}, {"currency_id", T}});
        });
        add("upgrades_done", [] { return Make("upgrades_done", {{"name", T, "NN"}}); });
        add("buildable_inventory", [] { return Inventory("buildable_inventory", {{"count", I}}); });
        add("blueprint_inventory", [] { return Inventory("blueprint_inventory", {{"activated", T}}); });
        // With no further columns a row says only that the skin is owned; its presence is the
        // whole record.
        add("buildable_skin_inventory", [] { return Inventory("buildable_skin_inventory", {}); });
        add("aircraft_inventory", [] { return Inventory("aircraft_inventory", {{"airline_id", T}, {"aircraft_model_id", T}}); });
        add("store_history", [] {
            return Make("store_history", {{"item_id", T, "NN"}, {"event_date", I, "NN"}, {"event_type", T, "NN"}});
        });
        add("airline_pass_reward", [] {
            return Make("airline_pass_reward", {{"airline_pass_id", T, "NN"}, {"reward_id", T}, {"reward_type", T}});
        });
        add("totals", [] { return Make("totals", {{"flights_commercial", I, "NN"}, {"flights_general_aviation", I, "NN"}}); });
        // All four columns reject NULL, so a first row has to give every counter and the reset
        // date together.
        add("skip_time", [] {
            return Make("skip_time", {{"counter", I, "NN"}, {"counter_ad", I, "NN"}, {"counter_paid", I, "NN"}, {"irl_reset_date", I, "NN"}});
        });
        add("daily_rewards", [] {
            return Make("daily_rewards", {{"last_reward_time", I}, {"welcome_rewards_obtained", I, "NN"}, {"monthly_rewards_obtained", I, "NN"},
                                          {"current_rewards_streak", I, "NN"}, {"christmas_calendar_setup", I, "NN"}});
        });
        add("player_progress", [] {
            return Make("player_progress", {{"current_xp", I}, {"current_lvl", I}, {"current_lvl_progress_ratio", R}});
        });
        add("live_event", [] { return Make("live_event", {{"id", T, "PK NN UQ"}, {"active", T}}); });
        add("christmas_calendar", [] { return Make("christmas_calendar", {{"day", I, "NN"}, {"opened", T}}); });
        // The list is handed to the static, and the adding lambda ends with this scope.
        return c;
    }();
    return catalogue;
}

}  // namespace

// The base all placed kinds share. A row must have its uid, its prefab and its stashed state;
// position, rotation and dates may be NULL. A column added here moves the position of every later
// column in the 21 kind tables and in both equipment layouts.
CreateTable SaveSchema::CreateBuildableTable(const std::string& tableName) {
    return Make(tableName, {{"buildable_uid", T, "PK NN UQ"}, {"prefab_id", T, "NN"}, {"skin_id", T}, {"position_x", R}, {"position_y", R},
                            {"position_z", R}, {"rotation_x", R}, {"rotation_y", R}, {"rotation_z", R}, {"construction_irl_start_time", I},
                            {"construction_irl_end_time", I}, {"activation_game_date", I}, {"default_buildable", T}, {"builder_status", T},
                            {"stashed", T, "NN"}, {"stashed_date", I}});
}

// 16 buildable columns and 6 more make 22, with "equipment_index" as the seventeenth.
CreateTable SaveSchema::CreateEquipmentTable(const std::string& tableName) {
    return Extend(CreateBuildableTable(tableName), {{"equipment_index", I}, {"wear_percentage", R}, {"wear_resistance", I}, {"closed", T},
                                                    {"closed_date", I}, {"performance_ranking", T}});
}

// Gives 21 columns. The five that remain repeat the end of the list above in the same order, so a
// change to one list has to be weighed against the other.
CreateTable SaveSchema::CreateEquipmentTableWithoutIndex(const std::string& tableName) {
    return Extend(CreateBuildableTable(tableName),
                  {{"wear_percentage", R}, {"wear_resistance", I}, {"closed", T}, {"closed_date", I}, {"performance_ranking", T}});
}

// "objective_id" is not unique, since the same objective may be stored for several owners. The
// owner's column is not part of this base and is added by the caller.
CreateTable SaveSchema::CreateObjectiveTable(const std::string& tableName) {
    return Make(tableName, {{"objective_id", T, "NN"}, {"completed", T}, {"progress", R}});
}

// Builds new objects at every call. Decorations and seat packages have the plain buildable
// columns; the rest are equipment, and the last eight add columns of their own. A shop, for
// example, has 16 + 6 + 4 = 26 columns.
std::vector<CreateTable> SaveSchema::BuildableKindTables() {
    return {
        CreateEquipmentTable("checkin_desk"),
        CreateEquipmentTable("security_gate"),
        CreateEquipmentTable("police_control"),
        CreateEquipmentTable("general_aviation_ramp"),
        CreateEquipmentTable("taxiway"),
        CreateEquipmentTable("runway"),
        CreateBuildableTable("decoration"),
        CreateBuildableTable("seat_package"),
        CreateEquipmentTable("pax_service"),
        CreateEquipmentTable("atc"),
        CreateEquipmentTable("administrative_building"),
        CreateEquipmentTable("plane_hangar"),
        CreateEquipmentTable("worksite"),
        Extend(CreateEquipmentTable("boarding_desk"), {{"ramp_uid", T}}),
        Extend(CreateEquipmentTable("ramp"), {{"ramp_type", T}}),
        Extend(CreateEquipmentTable("shop"), {{"cash_earned", I}, {"rent_earnings", I}, {"daily_customers", I}, {"uncollected_ingame_sales", I}}),
        Extend(CreateEquipmentTable("fuel_station"), {{"assigned_truck_count", I}}),
        Extend(CreateEquipmentTable("fuel_depot"), {{"current_fuel", R}}),
        Extend(CreateEquipmentTable("catering_building"), {{"currrent_meals", R}, {"assigned_truck_count", I}}),
        Extend(CreateEquipmentTable("vehicle_depot"), {{"parking_slots_unlocked", I}, {"maintenance_agents_assigned", I}}),
        Extend(CreateEquipmentTable("inspection_building"), {{"assigned_truck_count", I}}),
    };
}

// Walks the catalogue and runs only the factory that matches, so the other tables are not built.
// Asking for "ramp" passes over the entries before it and returns 23 columns: 16, 6 and
// "ramp_type".
CreateTable SaveSchema::Table(const std::string& tableName) {
    for (const auto& [name, factory] : Catalogue()) {
        // The match is exact and case-sensitive, although SQLite itself ignores case in table
        // names.
        if (name == tableName) return factory();
    }
    // An unknown name is an error of the calling code, so it throws instead of returning an empty
    // table that could be created by mistake.
    throw std::out_of_range("No save table is named \"" + tableName + "\"");
}

// Copies the names out of the catalogue once, so both follow the same order: "date", "currency",
// "global_upgrade", then "checkin_desk" and the other kinds. The returned reference stays valid
// for the rest of the program's run.
const std::vector<std::string>& SaveSchema::TableNamesInCreationOrder() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& entry : Catalogue()) out.push_back(entry.first);
        return out;
    }();
    return names;
}

}  // namespace airport

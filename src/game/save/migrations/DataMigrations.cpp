// The migrations that rewrite the content of an old save: identifiers the content changed, old
// representations turned into new ones, rows a new feature expects, progress reset, repairs. An
// item a migration cannot compute is reported and skipped; the rest of the save still migrates.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <cctype>
#include <charconv>
#include <iostream>
#include <map>
#include <optional>
#include <regex>

#include "game/data/core/DebugUtils.h"
#include "game/save/usersave/SaveReadException.h"
#include "game/data/core/PlayerLevelSource.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/inventory/InventoryItems.h"
#include "game/save/usersave/DatabaseTableNames.h"
#include "game/data/ledgerwick/InsertInto.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/save/rows/CurrencyRow.h"
#include "game/save/rows/InventoryItemSaves.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveSchema.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/migrations/MigrationSql.h"
#include "game/save/migrations/MigrationSteps.h"

namespace airport::migrations {
namespace {

using Upgrade = UpgradeScripts::Upgrade;
using Ledgerwick::Database;

const std::string& NameOf(Upgrade upgrade) { return UpgradeScripts::Name(upgrade); }

// A row or table a migration cannot carry over is reported as a loading issue (which logs it as an
// error line) and left out; the rest of the migration goes on.
void ReportSkipped(Upgrade upgrade, const std::string& what) {
    DebugUtils::ReportIssue(SaveReadException(DebugUtils::CreateDebugMessage("[UpgradeScripts] " + NameOf(upgrade) + ": " + what + "; skipped")));
}

// The "contract" table keeps the aircraft model in its "contract_type" column (and the contract
// type in "aircraft_model"): the two were written swapped from the first build on.
constexpr const char* kContractModelColumn = "contract_type";

// The whole text must be one decimal number: " +42 " gives 42, while "12.5", "7 apples", an empty
// text and a number too large for 64 bits give none. MigrateCurrencyTable relies on this to tell a
// value it can carry over from one it must leave out.
std::optional<int64_t> ParseInt64(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts a minus sign but no plus sign, so a leading plus is taken off first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character it cannot use, so the end position
    // is compared as well: for "12.5" it reads 12 and stops at the point, which counts as no
    // number.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal with three iterators reads as many
    // characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is undefined for a negative char other than EOF, hence the cast to
               // unsigned char for bytes above 127.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

void BuildableIds(Database& db) {
    // One stored text to exchange: where it lies (table and column), what it was and what it
    // becomes.
    struct Replacement {
        const char* table;
        const char* column;
        const char* oldValue;
        const char* newValue;
    };
    // No new value here is also an old value of the same column, so the list holds no chain of
    // renames. Keep it so when adding a row, or the result depends on the order of the rows.
    static const Replacement kReplacements[] = {
        {"administrative_building", "prefab_id", "AdministrativeBuilding", "administrative_building"},
        {"atc", "prefab_id", "ATCTower_Tier1", "atctower_tier1"},
        {"equipment_expansion", "equipment_expansion_id", "Taxiway Rapid Exit", "taxiway_expansion_rapid_exit"},
        {"equipment_expansion", "equipment_expansion_id", "Taxiway Rapid Exit 2", "taxiway_expansion_rapid_exit_2"},
        {"equipment_expansion", "equipment_expansion_id", "Taxiway Holding Position GA", "taxiway_expansion_holding_position_ga"},
        {"equipment_expansion", "equipment_expansion_id", "Taxiway Aircraft Flux", "taxiway_expansion_aircraft_flux"},
        {"equipment_expansion", "equipment_expansion_id", "Taxiway Take-Off Hold", "taxiway_expansion_take_off_hold"},
        {"seat_package", "prefab_id", "Fountain6x6", "fountain6x6"},
        {"decoration", "prefab_id", "palmTree_01", "palm_tree_01"},
        {"decoration", "prefab_id", "sculptureAircraft", "sculpture_aircraft"},
        {"seat_package", "prefab_id", "toilets_12x12_with_seats", "toilets_12x12"},
        {"police_control", "prefab_id", "police_controlsas", "police_control_sas"},
        {"shop", "prefab_id", "shop_07_fresh_soda", "shop_07_vending_machine"},
        {"shop", "prefab_id", "shop_03_duty_free", "shop_03_duty_free_store"},
        {"shop", "prefab_id", "shop_8x12_starduck", "shop_8x12_star_duck"},
    };
    for (const auto& r : kReplacements) UpgradeScripts::ReplaceTextElementInColumn(db, r.table, r.column, r.oldValue, r.newValue);
    for (const char* mission : {"daily_21_commercial_flights_landed", "daily_30_commercial_flights_landed", "daily_42_commercial_flights_landed",
                                "daily_50_commercial_flights_landed", "daily_60_commercial_flights_landed"}) {
        UpgradeScripts::DeleteDeprecatedMission(db, mission);
    }
}

// Sets the upgrade id on the rows whose buildable uid matches the pattern, whatever id they held
// before. In LIKE the percent sign stands for any run of characters and the underscore for exactly
// one, so "ramp_sh%" takes the uids that begin with "ramp", one character and "sh".
void SetUpgradeIdWhereUidLike(Database& db, const std::string& upgradeId, const std::string& uidPattern) {
    Run(db, "UPDATE \"equipment_upgrade\" SET \"upgrade_id\" = ? WHERE \"buildable_uid\" LIKE ?;", {Text(upgradeId), Text(uidPattern)});
}

// The smallest index from 1 up that the list lacks (at most its length plus 1).
int64_t SmallestMissingIndex(const std::vector<int64_t>& indexes) {
    int64_t candidate = 1;
    // A list of n entries cannot hold all of 1 to n + 1, so the search may stop at n + 1. For {1,
    // 2, 4} it passes 1 and 2 and returns 3; for {1, 2, -1} it returns 3; for an empty list the
    // loop does not run and the result is 1. Zeros, negatives and duplicates do no harm, as only
    // the presence of each candidate counts.
    while (candidate <= static_cast<int64_t>(indexes.size()) && std::find(indexes.begin(), indexes.end(), candidate) != indexes.end()) {
        ++candidate;
    }
    return candidate;
}

// A buildable not stashed: its flag empty, "False" or "false" (as the buildable reads count it).
constexpr const char* kNotStashed = "(\"stashed\" IS NULL OR \"stashed\" = '' OR \"stashed\" = 'False' OR \"stashed\" = 'false')";

// Replaces the index -1, which stands here for "no index yet". The five kinds listed get the
// smallest index free among their buildables in place; a runway or taxiway simply gets 1.
void FixDefaultBuildableIndexes(Database& db) {
    const std::vector<std::string> kinds{"ramp", "checkin_desk", "boarding_desk", "security_gate", "police_control"};
    std::vector<std::vector<int64_t>> indexes;
    for (const auto& table : kinds) {
        std::vector<int64_t> list;
        // Only buildables in place use up an index, so a stashed one does not block its number. An
        // empty index is listed as 0, which the search from 1 up passes over.
        Run(db, "SELECT \"equipment_index\" FROM " + Quoted(table) + " WHERE " + kNotStashed + ";", {},
            [&list](const Ledgerwick::DataReader& row) { list.push_back(row.IsNull(0) ? 0 : row.GetInt64(0)); });
        indexes.push_back(std::move(list));
    }
    for (size_t i = 0; i < kinds.size(); ++i) {
        // indexes[i] belongs to kinds[i], as both were filled in the same order. The update has no
        // condition on the stashed flag, so a stashed row with -1 gets the index too.
        Run(db, "UPDATE " + Quoted(kinds[i]) + " SET \"equipment_index\" = ? WHERE \"equipment_index\" = ?;",
            {Integer(SmallestMissingIndex(indexes[i])), Integer(-1)});
    }
    for (const char* table : {"runway", "taxiway"}) {
        Run(db, "UPDATE " + Quoted(table) + " SET \"equipment_index\" = ? WHERE \"equipment_index\" = ?;", {Integer(1), Integer(-1)});
    }
}

// The kind's shops outside [low, high] on x that are not stashed go to the buildable inventory.
void StashBuildable(Database& db, const std::string& kind, double low, double high) {
    // The count and the update share this condition and its values, so the number added to the
    // inventory is the number of rows stashed. Both comparisons are strict: a shop exactly at low
    // or high stays in place, and so does one with an empty position, since a comparison with NULL
    // is not true.
    const std::string where =
        " WHERE \"prefab_id\" = ? AND (\"position_x\" < ? OR \"position_x\" > ?) AND (\"stashed\" = 'False' OR \"stashed\" = 'false' OR "
        "\"stashed\" IS NULL)";
    const std::vector<BoundValue> values{Text(kind), Real(low), Real(high)};
    int64_t count = 0;
    // The count has to come before the update: once the flag is "True" the condition no longer
    // matches these rows and the count would be 0.
    Run(db, "SELECT COUNT(*) FROM \"shop\"" + where + ";", values, [&count](const Ledgerwick::DataReader& row) { count = row.GetInt64(0); });
    // Values are bound in the order of the question marks, and the one in SET stands before those
    // of the condition, so "True" goes first.
    std::vector<BoundValue> update{Text("True")};
    update.insert(update.end(), values.begin(), values.end());
    Run(db, "UPDATE \"shop\" SET \"stashed\" = ?" + where + ";", update);
    std::optional<int64_t> held;
    Run(db, "SELECT \"count\" FROM \"buildable_inventory\" WHERE \"id\" = ?;", {Text(kind)},
        [&held](const Ledgerwick::DataReader& row) { held = row.IsNull(0) ? 0 : row.GetInt64(0); });
    // With nothing moved the inventory stays as it is, and no row with a count of 0 is made for a
    // kind the player does not hold.
    if (count == 0) return;
    // The replacement overwrites the stored count, so the old one is added in: 2 held and 3 moved
    // give 5, and with no row yet 3 moved give 3.
    Run(db, "INSERT OR REPLACE INTO \"buildable_inventory\" (\"id\", \"count\") VALUES (?, ?);", {Text(kind), Integer(held.value_or(0) + count)});
}

// Each shop kind has its own limits on x, and kinds not listed are left alone. A "shop_08_5min" at
// 72.5 is moved to the inventory, one at 73 or at 295 stays.
void FixBuildablesOutsideGrid(Database& db) {
    struct Range {
        const char* kind;
        double low;
        double high;
    };
    for (const Range& range : {Range{"shop_08_5min", 73, 295}, Range{"shop_01_my_coffee", 68, 300}, Range{"shop_04_paris_brest", 68, 300},
                               Range{"shop_09_super_duty_free", 86, 282}, Range{"shop_05_my_precious", 73, 295}}) {
        StashBuildable(db, range.kind, range.low, range.high);
    }
}

// Sets a fixed experience, whether the stored one was higher or lower, but only where some was
// earned: an airline at 0 or with an empty value keeps what it has.
void SetAirlinePassExperience(Database& db, const std::string& airlineId, int64_t experience) {
    Run(db, "UPDATE \"player_airline\" SET \"airline_pass_experience\" = ? WHERE \"airline_id\" = ? AND \"airline_pass_experience\" > 0;",
        {Integer(experience), Text(airlineId)});
}

// The rows of "airline_pass_reward" are what PlaneHangarForceCollectAirlinePassLiveries reads as
// collected rewards, so a reward whose row is deleted no longer counts as collected there.
void DeleteAirlinePassRewards(Database& db, const std::vector<std::string>& passIds) {
    for (const auto& pass : passIds) Run(db, "DELETE FROM \"airline_pass_reward\" WHERE \"airline_pass_id\" = ?;", {Text(pass)});
}

// Does two separate things: completed contracts that ended "Poor" or "VeryPoor" are marked as
// collected, then each contract in the state "Breakdown" gets the start of its latest flight as
// its end date.
void CollectPreviousContracts(Database& db) {
    Run(db,
        "UPDATE \"player_contract\" SET \"reward_collected\" = ? WHERE (\"completed\" = 'true' OR \"completed\" = 'True') AND "
        "\"completion_status\" IN ('Poor', 'VeryPoor');",
        {Text("True")});
    for (const std::string& id : ReadTexts(db, "SELECT \"contract_id\" FROM \"player_contract\" WHERE \"state\" = ?;", {Text("Breakdown")})) {
        std::optional<int64_t> last;
        // MAX over no rows still returns one row, holding NULL, so the test for NULL is what tells
        // a contract without flights. Without it the end date would be taken from a value that
        // does not exist.
        Run(db, "SELECT MAX(\"start_datetime\") FROM \"flight\" WHERE \"contract_id\" = ?;", {Text(id)},
            [&last](const Ledgerwick::DataReader& row) {
                if (!row.IsNull(0)) last = row.GetInt64(0);
            });
        if (!last) {
            ReportSkipped(Upgrade::CollectPreviousContracts, "the broken contract " + id + " has no flight, so it keeps its end date");
            continue;
        }
        Run(db, "UPDATE \"player_contract\" SET \"end_datetime\" = ? WHERE \"contract_id\" = ?;", {Integer(*last), Text(id)});
    }
}


// The old one-row currency table (one column per currency, and "experience") becomes one row per
// currency. A column is selected by a registered currency's id only when that id is a plain name.
void MigrateCurrencyTable(Database& db) {
    const Upgrade self = Upgrade::MigrateCurrencyTable;
    // Having both "id" and "value" means the table already has the new layout. It must then not be
    // renamed and read as the old one, where each currency is a column.
    if (ColumnType(db, DatabaseUserSave::CurrencyTable, "id") && ColumnType(db, DatabaseUserSave::CurrencyTable, "value")) {
        LogSkipped(NameOf(self), "a \"currency\" table of one row per currency");
        return;
    }
    // The old table steps aside under another name because the new one is created as "currency"
    // too; its values stay readable until the drop at the end.
    Run(db, "ALTER TABLE \"currency\" RENAME TO \"currency_old\";");
    db.ExecuteWrite(SaveSchema::Table(DatabaseUserSave::CurrencyTable));
    // A column name cannot be bound as a value and has to be written into the SQL text, so only
    // letters, digits and underscores are let through.
    static const std::regex kPlainName("[A-Za-z0-9_]+");
    std::vector<std::string> ids;
    for (const Currency* currency : CurrencyManager::Currencies()) {
        std::string id = CurrencyRow(*currency).Id();
        // Quote characters within the id are taken out, since the bare name is compared with the
        // column names, quoted again for the SELECT and stored as the new row's id.
        id.erase(std::remove(id.begin(), id.end(), '"'), id.end());
        if (!std::regex_match(id, kPlainName)) {
            ReportSkipped(self, "the currency id \"" + id + "\" is no plain name, so no column is read for it");
        } else if (!ColumnType(db, "currency_old", id)) {
            // Selecting a column that does not exist could fail the whole statement or be read as
            // a text constant, so such a currency is left out of the list before the SELECT is
            // built.
            ReportSkipped(self, "the old currency table has no column \"" + id + "\"");
        } else {
            ids.push_back(id);
        }
    }
    // With no usable currency the SELECT would have an empty column list, which is not valid SQL.
    if (!ids.empty()) {
        std::string columns;
        for (const auto& id : ids) columns += (columns.empty() ? "" : ", ") + Quoted(id);
        // Result column i belongs to ids[i], as the column list was built from ids in that order.
        // Should the old table hold several rows, a later row replaces the values of an earlier
        // one.
        Run(db, "SELECT " + columns + " FROM \"currency_old\";", {}, [&](const Ledgerwick::DataReader& row) {
            for (size_t i = 0; i < ids.size(); ++i) {
                // An empty value or one that is no whole number gets no row in the new table,
                // while a stored 0 does get one.
                const auto value = row.IsNull(static_cast<int>(i)) ? std::nullopt : ParseInt64(row.GetInvariantText(static_cast<int>(i)));
                if (!value) continue;
                Run(db, "INSERT OR REPLACE INTO \"currency\" (\"id\", \"value\") VALUES (?, ?);", {Text(ids[i]), Integer(*value)});
            }
        });
    }
    // The experience goes through its own branch, apart from the registered currencies, and lands
    // in the new table under ExperienceRowId. That is the row LevelBalancing reads to work out the
    // player's level.
    if (!ColumnType(db, "currency_old", DatabaseUserSave::ExperienceRowId)) {
        ReportSkipped(self, "the old currency table has no \"experience\" column");
    } else {
        // Stays empty when the old table has no row at all, which is then reported in the same way
        // as a text that is no whole number. With several rows the last one read counts.
        std::optional<std::string> last;
        Run(db, "SELECT \"experience\" FROM \"currency_old\";", {}, [&last](const Ledgerwick::DataReader& row) { last = row.GetInvariantText(0); });
        const auto experience = last ? ParseInt64(*last) : std::nullopt;
        if (experience) {
            Run(db, "INSERT OR REPLACE INTO \"currency\" (\"id\", \"value\") VALUES (?, ?);", {Text(DatabaseUserSave::ExperienceRowId), Integer(*experience)});
        } else {
            ReportSkipped(self, "the old experience \"" + last.value_or("") + "\" is no whole number");
        }
    }
    // The old table goes only after both the currencies and the experience were copied, as the
    // values left out above are lost with it.
    Run(db, "DROP TABLE \"currency_old\";");
}

// The old single "inventory" split into the buildable and the blueprint inventories.
void InventorySystemUpdate(DatabaseUserSave& save) {
    Database& db = save.Database();
    const Upgrade self = Upgrade::InventorySystemUpdate;
    // Both tables are made sure of before the test for the old inventory, so a save without one
    // still ends up with the two new tables, only empty.
    CreateSchemaTableUnlessPresent(db, NameOf(self), "buildable_inventory");
    CreateSchemaTableUnlessPresent(db, NameOf(self), "blueprint_inventory");
    if (!TableExists(db, "inventory")) return;  // no old inventory: nothing to move
    struct Item {
        std::string id, type, available;
        int64_t stack = 0;
    };
    // The old rows are gathered first and written afterwards, so no insert runs while the SELECT
    // is still being read. An empty stack counts as 0.
    std::vector<Item> items;
    Run(db, "SELECT \"id\", \"type\", \"stack\", \"available\" FROM \"inventory\";", {}, [&items](const Ledgerwick::DataReader& row) {
        items.push_back({row.GetInvariantText(0), row.GetInvariantText(1), row.GetInvariantText(3), row.IsNull(2) ? 0 : row.GetInt64(2)});
    });
    for (const Item& item : items) {
        if (EqualsIgnoringCase(item.type, "Buildable")) {
            Run(db, "INSERT OR REPLACE INTO \"buildable_inventory\" (\"id\", \"count\") VALUES (?, ?);", {Text(item.id), Integer(item.stack)});
        } else if (EqualsIgnoringCase(item.type, "Blueprint")) {
            // The old flag may be stored as a word in any case or as the digit 1; anything else,
            // an empty text included, makes the blueprint not activated.
            const bool available = EqualsIgnoringCase(item.available, "true") || item.available == "1";
            Run(db, "INSERT OR REPLACE INTO \"blueprint_inventory\" (\"id\", \"activated\") VALUES (?, ?);",
                {Text(item.id), Text(available ? "True" : "False")});
        } else {
            ReportSkipped(self, "the inventory item \"" + item.id + "\" has the unknown type \"" + item.type + "\"");
        }
    }
    if (!items.empty()) {
        // The hook may be unset and is then passed over. It runs after the inserts so that a
        // reload can find the moved items, and not at all when the old inventory had none.
        if (const auto& reload = UpgradeScripts::GameHooks().reloadInventories) reload(save);
    }
}

void MigrateSeatPackages(Database& db) {
    // An old package id together with the id and the skin that replace it.
    struct Kind {
        const char* oldId;
        const char* newId;
        const char* skin;
    };
    // Six separate packages become two, told apart by their skin: "seat_package_05" turns into
    // "seat_package_long" with the skin "skin_seat_package_long_vintage". The first entry keeps
    // its id and only gains a skin.
    static const Kind kKinds[] = {
        {"seat_package", "seat_package", "skin_seat_package_blue"},
        {"seat_package_02", "seat_package", "skin_seat_package_black"},
        {"seat_package_03", "seat_package", "skin_seat_package_fashion"},
        {"seat_package_04", "seat_package_long", "skin_seat_package_long_black"},
        {"seat_package_05", "seat_package_long", "skin_seat_package_long_vintage"},
        {"seat_package_06", "seat_package_long", "skin_seat_package_long_purple"},
    };
    // Every row read before any is changed, so that a row renamed to "seat_package" is not taken again.
    std::vector<std::pair<std::string, std::string>> rows;
    Run(db, "SELECT \"buildable_uid\", \"prefab_id\" FROM \"seat_package\";", {},
        [&rows](const Ledgerwick::DataReader& row) { rows.emplace_back(row.GetInvariantText(0), row.GetInvariantText(1)); });
    for (const auto& [uid, prefab] : rows) {
        for (const Kind& kind : kKinds) {
            // The comparison uses the id read at the start, not the one just written, and the old
            // ids are all different, so a row is changed at most once. Other ids in this table,
            // such as "fountain6x6", match no entry and stay as they are.
            if (prefab != kind.oldId) continue;
            Run(db, "UPDATE \"seat_package\" SET \"prefab_id\" = ?, \"skin_id\" = ? WHERE \"buildable_uid\" = ?;",
                {Text(kind.newId), Text(kind.skin), Text(uid)});
        }
    }
}

// A buildable as the upgrade migrations need it: uid, activation game date (0 when empty) and the
// ramp type, which stays empty unless it was asked for.
struct Placed {
    std::string uid;
    int64_t activation = 0;
    std::string rampType;
};

// The rows come in rowid order, which fixes the one that callers get from front() when they need a
// single buildable. Without includeStashed the stashed ones are left out.
std::vector<Placed> ReadPlaced(Database& db, const std::string& table, bool includeStashed, bool withRampType = false) {
    std::vector<Placed> out;
    Run(db,
        "SELECT \"buildable_uid\", \"activation_game_date\"" + std::string(withRampType ? ", \"ramp_type\"" : "") + " FROM " + Quoted(table) +
            (includeStashed ? std::string() : std::string(" WHERE ") + kNotStashed) + " ORDER BY rowid;",
        {}, [&out, withRampType](const Ledgerwick::DataReader& row) {
            out.push_back({row.GetInvariantText(0), row.IsNull(1) ? 0 : row.GetInt64(1), withRampType ? row.GetInvariantText(2) : ""});
        });
    return out;
}

// The upgrade is dated with the activation of its buildable. This is a plain INSERT that does not
// look for an earlier row; a caller that may meet one asks HasUpgrade first.
void AddEquipmentUpgrade(Database& db, const std::string& upgradeId, int64_t level, const Placed& placed) {
    Run(db, "INSERT INTO \"equipment_upgrade\" (\"buildable_uid\", \"upgrade_id\", \"timestamp\", \"level\") VALUES (?, ?, ?, ?);",
        {Text(placed.uid), Text(upgradeId), Integer(placed.activation), Integer(level)});
}

bool HasUpgrade(Database& db, const std::string& uid, const std::string& upgradeId) {
    return !ReadTexts(db, "SELECT \"upgrade_id\" FROM \"equipment_upgrade\" WHERE \"buildable_uid\" = ? AND \"upgrade_id\" = ?;",
                      {Text(uid), Text(upgradeId)})
                .empty();
}

// Gives the first runway in place its asphalt row at level 0; further runways get none. The test
// for an empty list must stay before front(), which is undefined on an empty vector.
void RunwayAsphalt(Database& db) {
    const auto runways = ReadPlaced(db, DatabaseUserSave::RunwayTable, false);
    if (runways.empty()) {
        ReportSkipped(Upgrade::RunwayAsphalt, "the save has no runway in place, so it gets no asphalt row");
        return;
    }
    AddEquipmentUpgrade(db, UpgradeScripts::RunwayAsphaltUpgradeId, 0, runways.front());
}

// The ramp's wear-resistance upgrade by its haul type; none for the others.
const char* RampWearUpgrade(const std::string& rampType) {
    // The type may be stored as its name or as its number in text form, so "ShortHaul",
    // "shorthaul" and "0" all lead to the same upgrade.
    if (EqualsIgnoringCase(rampType, "ShortHaul") || rampType == "0") return UpgradeScripts::RampSHWearResistanceUpgradeId;
    if (EqualsIgnoringCase(rampType, "MediumHaul") || rampType == "1") return UpgradeScripts::RampMHWearResistanceUpgradeId;
    return nullptr;
}

// onlyMissing: only the buildables without their row yet; gaIncludeStashed: general-aviation
// ramps stashed included; rampsToo: the ramps are looked at.
void AddWearResistance(Database& db, Upgrade self, bool runwayAndTaxiway, bool rampsToo, bool gaIncludeStashed, bool onlyMissing) {
    if (runwayAndTaxiway) {
        // Only the first runway and the first taxiway in place get a row, at level 1. onlyMissing
        // is not looked at in this branch; the one migration that enters it passes false.
        for (const auto& [table, upgradeId] : {std::pair{DatabaseUserSave::RunwayTable, UpgradeScripts::RunwayWearResistanceUpgradeId},
                                               std::pair{DatabaseUserSave::TaxiwayTable, UpgradeScripts::TaxiwayWearResistanceUpgradeId}}) {
            const auto placed = ReadPlaced(db, table, false);
            if (placed.empty()) ReportSkipped(self, std::string("the save has no ") + table + " in place, so it gets no wear-resistance row");
            else AddEquipmentUpgrade(db, upgradeId, 1, placed.front());
        }
    }
    // Candidates from both ramp tables are collected first, each with the upgrade it should have,
    // so that the filter below treats them alike.
    std::vector<std::pair<Placed, const char*>> rows;
    if (rampsToo) {
        // These ramps are read with the stashed ones included, whatever gaIncludeStashed says, and
        // with their type, which decides the upgrade. A ramp of another type is left out without a
        // report.
        for (const Placed& ramp : ReadPlaced(db, DatabaseUserSave::RampTable, true, true)) {
            if (const char* upgradeId = RampWearUpgrade(ramp.rampType)) rows.emplace_back(ramp, upgradeId);
        }
    }
    for (const Placed& ramp : ReadPlaced(db, DatabaseUserSave::GeneralAviationRampTable, gaIncludeStashed)) {
        rows.emplace_back(ramp, UpgradeScripts::RampGAWearResistanceUpgradeId);
    }
    std::vector<std::pair<Placed, const char*>> kept;
    for (const auto& row : rows) {
        // The check looks for the exact pair of buildable and upgrade: a ramp that has only other
        // upgrades still gets its wear-resistance row.
        if (!onlyMissing || !HasUpgrade(db, row.first.uid, row.second)) kept.push_back(row);
    }
    for (const auto& [placed, upgradeId] : kept) AddEquipmentUpgrade(db, upgradeId, 1, placed);
}

void StairTrucks(DatabaseUserSave& save) {
    Database& db = save.Database();
    const Upgrade self = Upgrade::StairTrucks;
    const auto depots = ReadPlaced(db, DatabaseUserSave::VehicleDepotTable, false);
    // The truck needs a depot to belong to, so a save with no depot in place gets none. The
    // contracts below are handled either way.
    if (!depots.empty()) {
        // The vehicle has a fixed id, so a look-up by that id shows whether the save already holds
        // it and a second one is not added.
        if (!ReadTexts(db, "SELECT \"vehicle_id\" FROM \"vehicle\" WHERE \"vehicle_id\" = ?;", {Text("free_stair_truck")}).empty()) {
            LogSkipped(NameOf(self), "the vehicle \"free_stair_truck\"");
        } else {
            // The truck starts with two agents and no assigned equipment, belongs to the first
            // depot in place and is dated with the save's game date.
            Run(db,
                "INSERT INTO \"vehicle\" (\"vehicle_id\", \"vehicle_type\", \"creation_time\", \"associated_vehicle_depot\", "
                "\"assigned_service_equipment\", \"assigned_agents\") VALUES (?, ?, ?, ?, NULL, ?);",
                {Text("free_stair_truck"), Text("StairTruck"), Integer(save.GameSavedDate()), Text(depots.front().uid), Integer(2)});
        }
    }
    // What a contract row gives to the prerequisite: its id, the airline whose parameters apply
    // and the aircraft model that decides whether a stair truck is needed.
    struct Contract {
        std::string id, airline, model;
    };
    std::vector<Contract> contracts;
    Run(db, std::string("SELECT \"contract_id\", \"airline_id\", ") + Quoted(kContractModelColumn) + " FROM \"contract\";", {},
        [&contracts](const Ledgerwick::DataReader& row) {
            contracts.push_back({row.GetInvariantText(0), row.GetInvariantText(1), row.GetInvariantText(2)});
        });
    for (const Contract& contract : contracts) {
        const AircraftModel* model = GameData::GetAircraft(contract.model);
        if (!model) {
            ReportSkipped(self, "the contract " + contract.id + " names the unknown aircraft model \"" + contract.model + "\"");
            continue;
        }
        if (!model->NeedsStairTruck()) continue;
        const Airline* airline = GameData::GetAirline(contract.airline);
        const AirlineContractPrerequisiteParameters* parameters = nullptr;
        if (airline) {
            // The airline's parameter list is searched for the stair-truck prerequisite. Entries
            // without a prerequisite are passed over, and if several match, the last one counts.
            for (const auto& candidate : airline->AirlineContractPrerequisiteParameters()) {
                if (candidate.GetContractPrerequisite() && candidate.GetContractPrerequisite()->Id() == UpgradeScripts::StairTruckPrerequisiteId) {
                    parameters = &candidate;
                }
            }
        }
        // Tells two cases apart: an airline whose row has an empty relationship counts as 0, while
        // an airline without a row leaves this unset and its contract is reported and skipped.
        std::optional<int64_t> relationship;
        Run(db, "SELECT \"relationship\" FROM \"player_airline\" WHERE \"airline_id\" = ?;", {Text(contract.airline)},
            [&relationship](const Ledgerwick::DataReader& row) { relationship = row.IsNull(0) ? 0 : row.GetInt64(0); });
        if (!parameters || !relationship) {
            ReportSkipped(self, "the contract " + contract.id + " gets no stair-truck prerequisite: its airline \"" + contract.airline + "\" has " +
                                    (!parameters ? "no \"own_stair_trucks\" parameters" : "no player row"));
            continue;
        }
        // The value required depends on the player's relationship with the airline. GetVariable is
        // given a 32-bit number, so the stored 64-bit one is held within that range first:
        // 3000000000 becomes 2147483647 instead of wrapping round to a negative number.
        Run(db, "INSERT INTO \"contract_prerequisite\" (\"contract_id\", \"prerequisite_id\", \"prerequisite_value\") VALUES (?, ?, ?);",
            {Text(contract.id), Text(UpgradeScripts::StairTruckPrerequisiteId),
             Integer(parameters->GetVariable(static_cast<int32_t>(std::clamp<int64_t>(*relationship, INT32_MIN, INT32_MAX))))});
    }
}

void LevelBalancing(DatabaseUserSave& save) {
    Database& db = save.Database();
    const Upgrade self = Upgrade::LevelBalancing;
    // An existing table means the progress was already set up, and working it out again from the
    // currency row could overwrite it.
    if (TableExists(db, "player_progress")) {
        LogSkipped(NameOf(self), "the table \"player_progress\"");
        return;
    }
    db.ExecuteWrite(SaveSchema::Table("player_progress"));
    // Stays 0 when the save has no experience row, so the player then starts the new table with no
    // experience.
    int64_t experience = 0;
    Run(db, "SELECT \"value\" FROM \"currency\" WHERE \"id\" = ? LIMIT 1;", {Text(DatabaseUserSave::ExperienceRowId)},
        [&experience](const Ledgerwick::DataReader& row) { experience = row.IsNull(0) ? 0 : row.GetInt64(0); });
    // The older balancing's thresholds, else those in force; with neither (no such resource, no
    // settings handed to the level manager) the level stays the new player's and the ratio 0. The
    // experience is carried over whole.
    int64_t level = PlayerLevelSource::kNewPlayerLevel;
    double ratio = 0;
    const PlayerLevelSettings* settings = UpgradeScripts::GetOldSettings();
    if (!settings) settings = PlayerLevelManager::Settings();
    if (settings) {
        // The level found is passed on to the ratio, so both figures come from the same experience
        // and the same thresholds. Mixing the two settings here would give a ratio that does not
        // fit the level.
        const int32_t reached = PlayerLevelManager::GetLevelFromXP(experience, *settings);
        level = reached;
        ratio = PlayerLevelManager::GetLevelProgressRatio(reached, experience, *settings);
    }
    // The table is new at this point, and the fixed rowid 1 makes this its single progress row.
    Run(db, "INSERT INTO \"player_progress\" (\"rowid\", \"current_xp\", \"current_lvl\", \"current_lvl_progress_ratio\") VALUES (1, ?, ?, ?);",
        {Integer(experience), Integer(level), Real(ratio)});
}

// The text after the last underscore of a collected reward's id, as a rank; none when it is no number.
std::optional<int32_t> RankOfRewardId(const std::string& rewardId) {
    // Only the last underscore counts: "pass_reward_12" gives 12, while "pass_reward_12b",
    // "pass_reward_" and an id without any underscore give none.
    const size_t underscore = rewardId.rfind('_');
    if (underscore == std::string::npos) return std::nullopt;
    const char* first = rewardId.data() + underscore + 1;
    const char* last = rewardId.data() + rewardId.size();
    int32_t rank = 0;
    const auto [end, error] = std::from_chars(first, last, rank);
    // As in ParseInt64, the end is compared so that a number followed by other characters is
    // refused. A number too large for 32 bits is refused through the error code.
    if (error != std::errc() || end != last || first == last) return std::nullopt;
    return rank;
}

void PlaneHangarForceCollectAirlinePassLiveries(Database& db) {
    const Upgrade self = Upgrade::PlaneHangarForceCollectAirlinePassLiveries;
    // Filled across all passes and written with one statement at the end. For each pass the
    // collected ranks are read from the save and matched with the rewards of the configuration;
    // each collected aircraft reward adds its livery.
    std::vector<AircraftItemSave> items;
    for (const AirlinePassConfig* pass : GameData::AllAirlinePasses()) {
        if (!pass) continue;
        std::vector<int32_t> collectedRanks;
        Run(db, "SELECT \"reward_id\" FROM \"airline_pass_reward\" WHERE \"airline_pass_id\" = ?;", {Text(pass->Id())},
            [&collectedRanks](const Ledgerwick::DataReader& row) {
                if (row.IsNull(0)) return;
                // An id that yields no rank is passed over silently, so its reward counts as not
                // collected in the search below.
                if (const std::optional<int32_t> rank = RankOfRewardId(std::string(row.GetText(0)))) collectedRanks.push_back(*rank);
            });
        for (const AirlinePassReward& reward : pass->Rewards()) {
            if (reward.rewardType != RewardType::AircraftModel) continue;
            if (std::find(collectedRanks.begin(), collectedRanks.end(), reward.Rank()) == collectedRanks.end()) continue;
            // The livery is dereferenced just below, so a reward without one is reported and left
            // out while the others still go in.
            if (!reward._livery) {
                ReportSkipped(self, "the aircraft reward of rank " + std::to_string(reward.Rank()) + " of " + pass->Id() + " names no livery");
                continue;
            }
            items.push_back(SaveItem(*AircraftItem::FromSource(*reward._livery)));
        }
    }
    // With no livery to add, no INSERT is built, as one without rows would have nothing to write.
    if (items.empty()) return;
    // An aircraft item the player already holds is replaced instead of stopping the migration as a
    // duplicate.
    db.ExecuteWrite(Ledgerwick::InsertInto(DatabaseTableNames::AircraftInventory).OrReplace().Entities(items));
}

void SavesCleaning(DatabaseUserSave& save) {
    Database& db = save.Database();
    const std::string& name = NameOf(Upgrade::SavesCleaning);
    // Covers the changes of layout and the totals. An error is printed and thrown on, so the
    // migration does not go on to the airline figures with a column or table missing.
    try {
        if (ColumnType(db, DatabaseUserSave::DateTable, "financial_operations_archiving_month")) {
            LogSkipped(name, "the column \"financial_operations_archiving_month\" of \"date\"");
        } else {
            Run(db, "ALTER TABLE \"date\" ADD COLUMN \"financial_operations_archiving_month\" INTEGER;");
            // A column added to an existing table is empty in the rows already there, so the
            // starting month 0 is written into them.
            Run(db, "UPDATE \"date\" SET \"financial_operations_archiving_month\" = ?;", {Integer(0)});
        }
        if (TableExists(db, DatabaseUserSave::TotalsTable)) {
            LogSkipped(name, "the table \"totals\"");
        } else {
            // The table is created and filled in the same branch, so an existing one keeps its
            // counts and the flights are not counted a second time.
            Run(db, "CREATE TABLE \"totals\" (\"flights_commercial\" INTEGER NOT NULL, \"flights_general_aviation\" INTEGER NOT NULL);");
            int64_t commercial = 0;
            int64_t generalAviation = 0;
            // A flight counts once it has really ended: an end time of 0 or an empty one fails the
            // comparison. The kind of flight is read from the start of its id, here and in the
            // next count.
            Run(db, "SELECT COUNT(*) FROM flight WHERE flight_id LIKE 'ramp_%' AND real_end_time > 0;", {},
                [&commercial](const Ledgerwick::DataReader& row) { commercial = row.GetInt64(0); });
            Run(db, "SELECT COUNT(*) FROM flight WHERE flight_id LIKE 'general_aviation_%' AND real_end_time > 0;", {},
                [&generalAviation](const Ledgerwick::DataReader& row) { generalAviation = row.GetInt64(0); });
            Run(db, "INSERT INTO \"totals\" (\"flights_commercial\", \"flights_general_aviation\") VALUES (?, ?);",
                {Integer(commercial), Integer(generalAviation)});
        }
        // The column has to exist before the airlines are read below, since that SELECT names it.
        // In rows that were already there it is empty and is read as 0.
        AddColumnUnlessPresent(db, name, DatabaseUserSave::PlayerAirlineTable, "total_flights", "INTEGER");
    } catch (const std::exception& error) {
        std::cout << error.what() << std::endl;
        throw;
    }
    // Running figures of one airline: they start from what its row holds and grow with each
    // finished flight that counts.
    struct AirlineFigures {
        int64_t flights = 0;
        int64_t pax = 0;
        double satisfaction = 0;
    };
    // Airlines, contracts and performances are loaded into maps first, so the pass over the
    // flights needs no query of its own for each flight. The results are written back after that
    // pass.
    std::map<std::string, AirlineFigures> airlines;
    Run(db, "SELECT \"airline_id\", \"total_flights\", \"total_pax\", \"average_pax_satisfaction\" FROM \"player_airline\";", {},
        [&airlines](const Ledgerwick::DataReader& row) {
            airlines[row.GetInvariantText(0)] = {row.IsNull(1) ? 0 : row.GetInt64(1), row.IsNull(2) ? 0 : row.GetInt64(2),
                                                 row.IsNull(3) ? 0.0 : row.GetDouble(3)};
        });
    std::map<std::string, std::pair<std::string, std::string>> contracts;  // id: airline, model
    Run(db, std::string("SELECT \"contract_id\", \"airline_id\", ") + Quoted(kContractModelColumn) + " FROM \"contract\";", {},
        [&contracts](const Ledgerwick::DataReader& row) { contracts[row.GetInvariantText(0)] = {row.GetInvariantText(1), row.GetInvariantText(2)}; });
    std::map<std::string, double> satisfactionByFlight;
    Run(db, "SELECT \"flight_id\", \"pax_satisfaction_total\" FROM \"flight_performance\";", {},
        [&satisfactionByFlight](const Ledgerwick::DataReader& row) {
            satisfactionByFlight[row.GetInvariantText(0)] = row.IsNull(1) ? 0.0 : row.GetDouble(1);
        });
    // An end time that is empty or 0 marks a flight that has not finished, and it is left out.
    Run(db, "SELECT \"flight_id\", \"contract_id\" FROM \"flight\" WHERE \"real_end_time\" IS NOT NULL AND \"real_end_time\" != 0 ORDER BY rowid;",
        {}, [&](const Ledgerwick::DataReader& row) {
            const auto performance = satisfactionByFlight.find(row.GetInvariantText(0));
            const auto contract = contracts.find(row.GetInvariantText(1));
            // A flight counts only with a performance row, a known contract and a satisfaction
            // above 0. Otherwise it adds neither to the flights nor to the passengers, so a
            // missing figure, read as 0, does not pull the average down.
            if (performance == satisfactionByFlight.end() || contract == contracts.end() || performance->second <= 0) return;
            const auto airline = airlines.find(contract->second.first);
            if (airline == airlines.end()) return;
            const AircraftModel* model = GameData::GetAircraft(contract->second.second);
            if (!model) {
                ReportSkipped(Upgrade::SavesCleaning, "the flight " + row.GetInvariantText(0) + " names the unknown aircraft model \"" +
                                                          contract->second.second + "\"");
                return;
            }
            AirlineFigures& figures = airline->second;
            ++figures.flights;
            // A flight weighs in with twice the model's Pax(), so a model with 150 adds 300.
            const int64_t pax = 2 * static_cast<int64_t>(model->Pax());
            const int64_t total = figures.pax + pax;
            // The average is weighted by passengers. With 300 so far at 0.6 and a flight of 300 at
            // 0.8 it becomes (180 + 240) / 600 = 0.7. The test keeps a total of 0 from being
            // divided by.
            if (total > 0) figures.satisfaction = (figures.satisfaction * static_cast<double>(figures.pax) + performance->second * static_cast<double>(pax)) /
                                                  static_cast<double>(total);
            // The passenger count is raised only after the average, which needs the old count as
            // its weight.
            figures.pax = total;
        });
    // Airlines without a counted flight are written back too, which turns their empty figures into
    // 0.
    for (const auto& [airlineId, figures] : airlines) {
        Run(db, "UPDATE \"player_airline\" SET \"total_flights\" = ?, \"total_pax\" = ?, \"average_pax_satisfaction\" = ? WHERE \"airline_id\" = ?;",
            {Integer(figures.flights), Integer(figures.pax), Real(figures.satisfaction), Text(airlineId)});
    }
}

}  // namespace

// Runs the one migration asked for and returns true, also when it found nothing to change or
// skipped some items. False means that the upgrade is not one of those handled here. Errors that a
// migration does not catch reach the caller.
bool RunDataMigration(DatabaseUserSave& save, Upgrade upgrade) {
    Database& db = save.Database();
    switch (upgrade) {
        case Upgrade::BuildableIds: BuildableIds(db); return true;
        case Upgrade::TobrinsMistake:
            // The two patterns differ in their fixed letters "sh" and "mh", so no row is taken by
            // both and the order of the two calls does not matter.
            SetUpgradeIdWhereUidLike(db, UpgradeScripts::RampSHAsphaltUpgradeId, "ramp_sh%");
            SetUpgradeIdWhereUidLike(db, UpgradeScripts::RampMHAsphaltUpgradeId, "ramp_mh%");
            return true;
        case Upgrade::TobrinsMistake2:
            SetUpgradeIdWhereUidLike(db, UpgradeScripts::FastTravelFastFoodSpeedUpgradeId, "fast_travel_fast_food_stand%");
            return true;
        case Upgrade::FixDefaultBuildableIndexes: FixDefaultBuildableIndexes(db); return true;
        case Upgrade::FixBuildablesOutsideGrid: FixBuildablesOutsideGrid(db); return true;
        case Upgrade::ProsperityAndOdysseiaAirlinePasses:
            // The experience is keyed by the airline's id and the rewards by the pass's id, which
            // is why the two calls use different names for the same airline.
            SetAirlinePassExperience(db, "prosperity_lines", 1500);
            SetAirlinePassExperience(db, "air_odysseia", 600);
            DeleteAirlinePassRewards(db, {"airline_pass_air_odysseia", "airline_pass_prosperity_lines"});
            return true;
        case Upgrade::ResetAirlinePassesGluckOutbackFastTravelJurassicPax:
            DeleteAirlinePassRewards(db, {"airline_pass_jurassic_pax", "airline_pass_outback", "airline_pass_gluck", "airline_pass_fast_travel"});
            return true;
        case Upgrade::WorldwideAirlinePass:
            SetAirlinePassExperience(db, "world_wide", 300);
            DeleteAirlinePassRewards(db, {"airline_pass_world_wilde"});
            return true;
        case Upgrade::CollectPreviousContracts: CollectPreviousContracts(db); return true;
        case Upgrade::MigrateCurrencyTable: MigrateCurrencyTable(db); return true;
        case Upgrade::InventorySystemUpdate: InventorySystemUpdate(save); return true;
        case Upgrade::StairTrucks: StairTrucks(save); return true;
        case Upgrade::MigrateSeatPackages: MigrateSeatPackages(db); return true;
        case Upgrade::RunwayAsphalt: RunwayAsphalt(db); return true;
        case Upgrade::LevelBalancing: LevelBalancing(save); return true;
        case Upgrade::PlaneHangarForceCollectAirlinePassLiveries: PlaneHangarForceCollectAirlinePassLiveries(db); return true;
        // The flags are runwayAndTaxiway, rampsToo, gaIncludeStashed and onlyMissing, in that
        // order. The first migration covers all kinds and checks for no existing rows. The two
        // after it add only what is missing: one for the ramps and the general-aviation ramps in
        // place, the other for the general-aviation ramps alone, stashed ones included.
        case Upgrade::AddWearResistanceUpgrade: AddWearResistance(db, upgrade, true, true, false, false); return true;
        case Upgrade::FixWearResistanceUpgrade: AddWearResistance(db, upgrade, false, true, false, true); return true;
        case Upgrade::FixWearResistanceUpgradeBis: AddWearResistance(db, upgrade, false, false, true, true); return true;
        case Upgrade::SavesCleaning: SavesCleaning(save); return true;
        // Tells the caller that nothing was done here. A new data migration needs its own case
        // above, or it ends up in this branch.
        default: return false;
    }
}

}  // namespace airport::migrations

// The migrations that rewrite the content of an old save: identifiers the content changed, old
// representations turned into new ones, rows a new feature expects, progress reset, repairs. An
// item a migration cannot compute is reported and skipped; the rest of the save still migrates.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "save/DatabaseUserSave.h"
#include "save/ledgerwick/Database.h"
#include "save/migrations/MigrationSql.h"
#include "save/migrations/MigrationSteps.h"

namespace airport::migrations {
namespace {

using Upgrade = UpgradeScripts::Upgrade;
using Ledgerwick::Database;

const std::string& NameOf(Upgrade upgrade) { return UpgradeScripts::Name(upgrade); }

// Only logs and does not throw, so the calling loop can go on with its next item.
void ReportSkipped(Upgrade upgrade, const std::string& what) {
    engine::Debug::LogWarning("[UpgradeScripts] " + NameOf(upgrade) + ": " + what + "; skipped");
}

// Written when the rest of the migrations arrive: a stand-in that refuses instead of claiming work.
[[noreturn]] void NotBuilt(Upgrade upgrade) {
    throw std::logic_error("The migration " + NameOf(upgrade) + " is not built in this build yet");
}

void BuildableIds(Database& db) {
    struct Replacement {
        const char* table;
        const char* column;
        const char* oldValue;
        const char* newValue;
    };
    // Rows are applied from top to bottom. No new value in this list is the old value of another
    // row; keep it so when adding one, or a later row could rewrite an earlier result.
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

// Overwrites the upgrade id of every matching row, whatever it held before. In LIKE the percent
// sign matches any rest, an underscore matches any single character, and ASCII case is ignored by
// default, so choose patterns with that in mind.
void SetUpgradeIdWhereUidLike(Database& db, const std::string& upgradeId, const std::string& uidPattern) {
    Run(db, "UPDATE \"equipment_upgrade\" SET \"upgrade_id\" = ? WHERE \"buildable_uid\" LIKE ?;", {Text(upgradeId), Text(uidPattern)});
}

// The smallest index from 1 up that the list lacks (at most its length plus 1).
int64_t SmallestMissingIndex(const std::vector<int64_t>& indexes) {
    // For 1, 2, 4 the result is 3, for 1, 2, 3 it is 4, and for an empty list 1. Order, duplicates
    // and values below 1 do not matter. A list of n entries cannot hold all of 1 to n + 1, so the
    // search may stop there without another test.
    int64_t candidate = 1;
    while (candidate <= static_cast<int64_t>(indexes.size()) && std::find(indexes.begin(), indexes.end(), candidate) != indexes.end()) {
        ++candidate;
    }
    return candidate;
}

// A buildable not stashed: its flag empty, "False" or "false" (as the buildable reads count it).
constexpr const char* kNotStashed = "(\"stashed\" IS NULL OR \"stashed\" = '' OR \"stashed\" = 'False' OR \"stashed\" = 'false')";

void FixDefaultBuildableIndexes(Database& db) {
    // For these kinds the new index is worked out from the indexes in use. The names go into the
    // SQL text through Quoted, because a table name cannot be bound as a parameter.
    const std::vector<std::string> kinds{"ramp", "checkin_desk", "boarding_desk", "security_gate", "police_control"};
    std::vector<std::vector<int64_t>> indexes;
    for (const auto& table : kinds) {
        std::vector<int64_t> list;
        // Only buildables that are not stashed hold an index, so the number of a stashed one may
        // be given out again. A NULL index is read as 0, which the search from 1 ignores.
        Run(db, "SELECT \"equipment_index\" FROM " + Quoted(table) + " WHERE " + kNotStashed + ";", {},
            [&list](const Ledgerwick::DataReader& row) { list.push_back(row.IsNull(0) ? 0 : row.GetInt64(0)); });
        indexes.push_back(std::move(list));
    }
    for (size_t i = 0; i < kinds.size(); ++i) {
        // Only rows at -1 change; with ramp indexes -1, 1 and 2 the first becomes 3. The new index
        // is at least 1, so a second run finds nothing left to change.
        Run(db, "UPDATE " + Quoted(kinds[i]) + " SET \"equipment_index\" = ? WHERE \"equipment_index\" = ?;",
            {Integer(SmallestMissingIndex(indexes[i])), Integer(-1)});
    }
    // Runways and taxiways get the fixed index 1 without a look at the indexes of their other
    // rows.
    for (const char* table : {"runway", "taxiway"}) {
        Run(db, "UPDATE " + Quoted(table) + " SET \"equipment_index\" = ? WHERE \"equipment_index\" = ?;", {Integer(1), Integer(-1)});
    }
}

// The kind's shops outside [low, high] on x that are not stashed go to the buildable inventory.
void StashBuildable(Database& db, const std::string& kind, double low, double high) {
    // The count and the update share this condition and its three values, so they pick the same
    // rows. A NULL position satisfies neither comparison, so such a shop stays where it is.
    const std::string where =
        " WHERE \"prefab_id\" = ? AND (\"position_x\" < ? OR \"position_x\" > ?) AND (\"stashed\" = 'False' OR \"stashed\" = 'false' OR "
        "\"stashed\" IS NULL)";
    const std::vector<BoundValue> values{Text(kind), Real(low), Real(high)};
    int64_t count = 0;
    // Counted before the update, because afterwards the rows are flagged as stashed and the
    // condition would no longer find them.
    Run(db, "SELECT COUNT(*) FROM \"shop\"" + where + ";", values, [&count](const Ledgerwick::DataReader& row) { count = row.GetInt64(0); });
    // Values bind by position: the new flag stands in the SET part, ahead of the three
    // placeholders of the condition.
    std::vector<BoundValue> update{Text("True")};
    update.insert(update.end(), values.begin(), values.end());
    Run(db, "UPDATE \"shop\" SET \"stashed\" = ?" + where + ";", update);
    // Stays empty when the inventory has no row for this kind; that case and a NULL count both
    // start from 0 below.
    std::optional<int64_t> held;
    Run(db, "SELECT \"count\" FROM \"buildable_inventory\" WHERE \"id\" = ?;", {Text(kind)},
        [&held](const Ledgerwick::DataReader& row) { held = row.IsNull(0) ? 0 : row.GetInt64(0); });
    // With nothing moved the inventory is left alone, so no row with a count of 0 is created.
    if (count == 0) return;
    // The moved shops are added to those already held: 2 held and 3 moved give 5. REPLACE acts
    // through a unique key and rewrites the whole row, so a further column would have to be listed
    // here to keep its value.
    Run(db, "INSERT OR REPLACE INTO \"buildable_inventory\" (\"id\", \"count\") VALUES (?, ?);", {Text(kind), Integer(held.value_or(0) + count)});
}

void FixBuildablesOutsideGrid(Database& db) {
    struct Range {
        const char* kind;
        double low;
        double high;
    };
    // Each kind has its own range, and the bounds themselves are still inside: a shop_08_5min at
    // 73 or 295 stays, and one at 72.9 is stashed.
    for (const Range& range : {Range{"shop_08_5min", 73, 295}, Range{"shop_01_my_coffee", 68, 300}, Range{"shop_04_paris_brest", 68, 300},
                               Range{"shop_09_super_duty_free", 86, 282}, Range{"shop_05_my_precious", 73, 295}}) {
        StashBuildable(db, range.kind, range.low, range.high);
    }
}

// Sets the experience to a fixed amount and does not add to it: with 1500 as the target, rows at
// 20 and at 9000 both end at 1500. Rows at 0 or NULL fail the condition and keep their value, so
// an airline without progress gains none.
void SetAirlinePassExperience(Database& db, const std::string& airlineId, int64_t experience) {
    Run(db, "UPDATE \"player_airline\" SET \"airline_pass_experience\" = ? WHERE \"airline_id\" = ? AND \"airline_pass_experience\" > 0;",
        {Integer(experience), Text(airlineId)});
}

// Removes whole reward rows, one statement per pass; a pass without rows is no error.
void DeleteAirlinePassRewards(Database& db, const std::vector<std::string>& passIds) {
    for (const auto& pass : passIds) Run(db, "DELETE FROM \"airline_pass_reward\" WHERE \"airline_pass_id\" = ?;", {Text(pass)});
}

void CollectPreviousContracts(Database& db) {
    // Accepts both spellings of the completed flag but writes the collected flag as "True".
    // Contracts with any other completion status are left as they are.
    Run(db,
        "UPDATE \"player_contract\" SET \"reward_collected\" = ? WHERE (\"completed\" = 'true' OR \"completed\" = 'True') AND "
        "\"completion_status\" IN ('Poor', 'VeryPoor');",
        {Text("True")});
    for (const std::string& id : ReadTexts(db, "SELECT \"contract_id\" FROM \"player_contract\" WHERE \"state\" = ?;", {Text("Breakdown")})) {
        // MAX over no rows still returns one row, holding NULL. The optional stays empty then,
        // which tells a contract without flights from one with a real start time.
        std::optional<int64_t> last;
        Run(db, "SELECT MAX(\"start_datetime\") FROM \"flight\" WHERE \"contract_id\" = ?;", {Text(id)},
            [&last](const Ledgerwick::DataReader& row) {
                if (!row.IsNull(0)) last = row.GetInt64(0);
            });
        if (!last) {
            ReportSkipped(Upgrade::CollectPreviousContracts, "the broken contract " + id + " has no flight, so it keeps its end date");
            continue;
        }
        // The end becomes the start of the latest flight: flights starting at 100 and 250 give
        // 250.
        Run(db, "UPDATE \"player_contract\" SET \"end_datetime\" = ? WHERE \"contract_id\" = ?;", {Integer(*last), Text(id)});
    }
}

}  // namespace

// Returns true once the step has run, and false, with the save untouched, for an upgrade that is
// not handled here. A step that is listed but not built throws, so it cannot pass for either
// result.
bool RunDataMigration(DatabaseUserSave& save, Upgrade upgrade) {
    Database& db = save.Database();
    switch (upgrade) {
        case Upgrade::BuildableIds: BuildableIds(db); return true;
        case Upgrade::TobrinsMistake:
            // The two patterns differ in their prefix, so neither call overwrites the rows set by
            // the other.
            SetUpgradeIdWhereUidLike(db, UpgradeScripts::RampSHAsphaltUpgradeId, "ramp_sh%");
            SetUpgradeIdWhereUidLike(db, UpgradeScripts::RampMHAsphaltUpgradeId, "ramp_mh%");
            return true;
        case Upgrade::TobrinsMistake2:
            SetUpgradeIdWhereUidLike(db, UpgradeScripts::FastTravelFastFoodSpeedUpgradeId, "fast_travel_fast_food_stand%");
            return true;
        case Upgrade::FixDefaultBuildableIndexes: FixDefaultBuildableIndexes(db); return true;
        case Upgrade::FixBuildablesOutsideGrid: FixBuildablesOutsideGrid(db); return true;
        case Upgrade::ProsperityAndOdysseiaAirlinePasses:
            // The experience is set and the reward rows of the same two airlines are deleted in
            // one step, so that neither is left over from the old state.
            SetAirlinePassExperience(db, "prosperity_lines", 1500);
            SetAirlinePassExperience(db, "air_odysseia", 600);
            DeleteAirlinePassRewards(db, {"airline_pass_air_odysseia", "airline_pass_prosperity_lines"});
            return true;
        case Upgrade::ResetAirlinePassesGluckOutbackFastTravelJurassicPax:
            // Only reward rows go in this step; the experience of these airlines is not changed.
            DeleteAirlinePassRewards(db, {"airline_pass_jurassic_pax", "airline_pass_outback", "airline_pass_gluck", "airline_pass_fast_travel"});
            return true;
        case Upgrade::WorldwideAirlinePass:
            SetAirlinePassExperience(db, "world_wide", 300);
            DeleteAirlinePassRewards(db, {"airline_pass_world_wilde"});
            return true;
        case Upgrade::CollectPreviousContracts: CollectPreviousContracts(db); return true;
        case Upgrade::MigrateCurrencyTable:
        case Upgrade::InventorySystemUpdate:
        case Upgrade::StairTrucks:
        case Upgrade::MigrateSeatPackages:
        case Upgrade::RunwayAsphalt:
        case Upgrade::LevelBalancing:
        case Upgrade::PlaneHangarForceCollectAirlinePassLiveries:
        case Upgrade::AddWearResistanceUpgrade:
        case Upgrade::FixWearResistanceUpgrade:
        case Upgrade::FixWearResistanceUpgradeBis:
        // All the cases above share this call. It never returns, so control cannot run on into the
        // default. When one of these migrations is written, move its case out of this group and
        // let it return true.
        case Upgrade::SavesCleaning: NotBuilt(upgrade);
        default: return false;
    }
}

}  // namespace airport::migrations

// DatabaseUserSave's single-column writes of placed buildables and the flushes of the stocks the
// simulation marks dirty (declared in DatabaseUserSave.h).
#include <string>
#include <vector>

#include "game/save/usersave/DatabaseTableNames.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/SaveFlushSources.h"
#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/Update.h"
#include "game/save/rows/BuildableKindRows.h"

namespace airport {
namespace {

using Ledgerwick::TypeAffinity;

// The uid is compared as text. It is the row selector for the writes here, so an UPDATE whose uid
// matches no row changes nothing.
Ledgerwick::Where ByUid(const std::string& uid) { return Ledgerwick::Where::Compare("buildable_uid", "=", uid, TypeAffinity::Text); }

// An absent text and an empty one both give the default-constructed Value, so the row does not
// tell the two cases apart; a text such as "R1" is passed on as it is.
Ledgerwick::Value OptionalText(const std::optional<std::string>& text) {
    if (!text || text->empty()) return Ledgerwick::Value();
    return Ledgerwick::Value(*text);
}

// One write per dirty object, in list order; an object is clean only once its own write landed,
// so a failed write is tried again by the next flush.
void Flush(DatabaseUserSave& save, const std::function<std::vector<DirtySaveValue>()>& source, const char* table, const char* column,
           TypeAffinity type) {
    // A hook that was not installed is an empty std::function, and calling one throws
    // std::bad_function_call; such a flush ends here without writing.
    if (!source) return;
    const std::vector<DirtySaveValue> dirty = source();
    for (const DirtySaveValue& object : dirty) {
        // A failed write does not stop the loop. With three dirty objects where the second write
        // fails, the first and third are marked clean and the second stays dirty.
        const bool written = save.TriggerUpdateRequest(Ledgerwick::Update(table).Set(column, object.value, type).Where(ByUid(object.uid)));
        // setClean may be empty as well, in which case the value is written and no mark is
        // cleared.
        if (written && object.setClean) object.setClean();
    }
}

}  // namespace

// The table is the caller's choice here, unlike in the other writes, which name a fixed one. A
// table name cannot be bound as an SQL parameter, so it has to pass CheckTableName before it goes
// into the statement; a refused name returns false and nothing is run.
bool DatabaseUserSave::UpdateTruckCount(const std::string& tableName, const std::string& uid, int32_t assignedTruckCount) {
    if (!CheckTableName(tableName)) return false;
    return RunRequest(Ledgerwick::Update(tableName).Set("assigned_truck_count", assignedTruckCount, TypeAffinity::Integer).Where(ByUid(uid)),
                      WriteForm::StartedDirectly);
}

bool DatabaseUserSave::UpdateMaintenanceAgentCount(const std::string& depotUid, int32_t maintenanceAgentsAssigned) {
    return RunRequest(Ledgerwick::Update(VehicleDepotTable)
                          .Set("maintenance_agents_assigned", maintenanceAgentsAssigned, TypeAffinity::Integer)
                          .Where(ByUid(depotUid)),
                      WriteForm::StartedDirectly);
}

// Writes the position, the rotation and the ramp as two updates of the same row, selected by the
// desk's UID. Both statements are locals handed over by address, so they must live until RunChain
// returns.
bool DatabaseUserSave::MoveBoardingDesk(const BoardingDeskRow& desk) {
    const engine::Vector3 position = desk.GetPosition();
    Ledgerwick::Update move(BoardingDeskTable);
    move.Set("position_x", position.x, TypeAffinity::Real)
        .Set("position_y", position.y, TypeAffinity::Real)
        .Set("position_z", position.z, TypeAffinity::Real)
        .Set("rotation_x", desk.RotationX(), TypeAffinity::Real)
        .Set("rotation_y", desk.RotationY(), TypeAffinity::Real)
        .Set("rotation_z", desk.RotationZ(), TypeAffinity::Real)
        .Where(ByUid(desk.UID()));
    Ledgerwick::Update ramp(BoardingDeskTable);
    // A desk without a ramp still gets this update, which overwrites a ramp_uid left from its
    // earlier place.
    ramp.Set("ramp_uid", OptionalText(desk.Ramp()), TypeAffinity::Text).Where(ByUid(desk.UID()));
    // The desk's place and its ramp land together.
    return RunChain({&move, &ramp}, WriteForm::Standard);
}

bool DatabaseUserSave::UpdateBoardingDeskAttachedRamp(const std::string& deskUid, const std::optional<std::string>& rampUid) {
    return RunRequest(Ledgerwick::Update(BoardingDeskTable).Set("ramp_uid", OptionalText(rampUid), TypeAffinity::Text).Where(ByUid(deskUid)),
                      WriteForm::StartedDirectly);
}

// Takes the current figures from the row, so the caller updates the shop's row before calling
// this.
bool DatabaseUserSave::UpdateShop(const ShopRow& shop) {
    return UpdateShopEarnings(shop.UID(), shop.RentEarnings(), shop.TotalCashEarned(), shop.DailyCustomers(), shop.UncollectedEarnings());
}

bool DatabaseUserSave::UpdateShopEarnings(const std::string& shopUid, int64_t rentEarnings, int64_t totalCashEarned, int64_t dailyCustomers,
                                          int64_t uncollectedEarnings) {
    // The four figures go out in one UPDATE, so the stored row does not mix new earnings with an
    // old customer count. They are totals that replace the stored ones, not amounts to add.
    return TriggerUpdateRequest(Ledgerwick::Update(ShopTable)
                                    .Set("rent_earnings", rentEarnings, TypeAffinity::Integer)
                                    .Set("cash_earned", totalCashEarned, TypeAffinity::Integer)
                                    .Set("daily_customers", dailyCustomers, TypeAffinity::Integer)
                                    .Set("uncollected_ingame_sales", uncollectedEarnings, TypeAffinity::Integer)
                                    .Where(ByUid(shopUid)));
}

// Writes the rent alone; the other earnings columns keep their stored values.
bool DatabaseUserSave::UpdateShopRent(const ShopRow& shop) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(ShopTable).Set("rent_earnings", shop.RentEarnings(), TypeAffinity::Integer).Where(ByUid(shop.UID())));
}

bool DatabaseUserSave::UpdateShopDailyCustomers(const ShopRow& shop) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(ShopTable).Set("daily_customers", shop.DailyCustomers(), TypeAffinity::Integer).Where(ByUid(shop.UID())));
}

// Writes the same column as UpdateFuelForTaggedDepots but does not touch the depot's dirty mark,
// so a depot still marked dirty is written again by the next flush.
bool DatabaseUserSave::UpdateFuelForDepot(const std::string& depotUid, float currentFuel) {
    return TriggerUpdateRequest(Ledgerwick::Update(FuelDepotTable).Set("current_fuel", currentFuel, TypeAffinity::Real).Where(ByUid(depotUid)));
}

bool DatabaseUserSave::UpdateCurrentMeals(const std::string& buildingUid, float currentMeals) {
    return TriggerUpdateRequest(
        Ledgerwick::Update(CateringBuildingTable).Set("currrent_meals", currentMeals, TypeAffinity::Real).Where(ByUid(buildingUid)));
}

// The hook is looked up on each call, so one installed later takes effect from the next flush on.
// The table and column named here must fit the kind of object the hook lists, since Flush passes
// them on unchecked.
void DatabaseUserSave::UpdateFuelForTaggedDepots() {
    Flush(*this, SaveFlushSources::Hooks().dirtyFuelDepots, FuelDepotTable, "current_fuel", TypeAffinity::Real);
}

void DatabaseUserSave::UpdateMealsForCateringBuildingsNeeded() {
    Flush(*this, SaveFlushSources::Hooks().dirtyCateringBuildings, CateringBuildingTable, "currrent_meals", TypeAffinity::Real);
}

// Flushes one of the four columns that UpdateShopEarnings writes; rent, total cash and daily
// customers are not covered by this flush.
void DatabaseUserSave::UpdateUncollectedEarningsForTaggedShops() {
    Flush(*this, SaveFlushSources::Hooks().dirtyShops, ShopTable, "uncollected_ingame_sales", TypeAffinity::Integer);
}

}  // namespace airport

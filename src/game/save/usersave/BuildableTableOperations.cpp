// DatabaseUserSave's operations on the tables of placed buildables, one instantiation per row type.
#include <string>
#include <vector>

#include "game/data/tinkerholt/TypeNames.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/DatabaseUserSaveEquipment.h"
#include "game/save/usersave/ResolvedRowRead.h"
#include "game/data/ledgerwick/Expression.h"
#include "game/data/ledgerwick/Select.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/save/rows/EquipmentExpansionRow.h"

namespace airport {
namespace {

// A stashed buildable stays in the player's inventory; its row is kept, marked.
constexpr Ledgerwick::Sql kNotStashed = "stashed IS NULL OR stashed = 'False' OR stashed = 'false'";

}  // namespace

// Rows come from the table named after TRow's short name, so the row type alone picks the table.
// With includeStashed false, a row whose stashed column is NULL or 'False' is returned and one
// holding 'True' is left out.
template <class TRow>
std::vector<TRow> DatabaseUserSave::FetchBuildables(bool includeStashed) {
    const std::string& table = BuildableTableName(Tinkerholt::TypeNames::ShortName<TRow>());
    auto select = Ledgerwick::Select::Of<TRow>().From(table);
    // The filter needs its IS NULL branch because in SQL a comparison with NULL is not true;
    // without it, rows with no stashed value would vanish from the result.
    if (!includeStashed) select.Where(Ledgerwick::Where(kNotStashed));
    return save_detail::ReadResolvedRows<TRow>(*database_, select, &DatabaseUserSave::ReportUnreadableRow);
}

template <class TRow>
std::vector<TRow> DatabaseUserSave::FetchEquipments(bool includeStashed) {
    // The start-up load reads both lists once for all tables.
    const UidIndex& index = EquipmentLists(false);
    std::vector<TRow> rows = FetchBuildables<TRow>(includeStashed);
    // Attachment runs on whatever FetchBuildables returned, so stashed rows that were asked for
    // get their upgrades and expansions too.
    AttachByUid(rows, *upgrades_, *expansions_, index);
    return rows;
}

// The template bodies live in this .cpp, so a row type that is not listed below compiles in
// callers but fails to link.
#define AIRPORT_BUILDABLE_ROW(Row) template std::vector<Row> DatabaseUserSave::FetchBuildables<Row>(bool);
// This already contains the buildable instantiation; list an equipment type once, under this macro
// alone.
#define AIRPORT_EQUIPMENT_ROW(Row) \
    AIRPORT_BUILDABLE_ROW(Row)     \
    template std::vector<Row> DatabaseUserSave::FetchEquipments<Row>(bool);

// These first two types get FetchBuildables but no FetchEquipments.
AIRPORT_BUILDABLE_ROW(DecorationRow)
AIRPORT_BUILDABLE_ROW(SeatPackageRow)
AIRPORT_EQUIPMENT_ROW(AdministrativeBuildingRow)
AIRPORT_EQUIPMENT_ROW(ATCRow)
AIRPORT_EQUIPMENT_ROW(CheckInDeskRow)
AIRPORT_EQUIPMENT_ROW(GeneralAviationRampRow)
AIRPORT_EQUIPMENT_ROW(PAXServiceRow)
AIRPORT_EQUIPMENT_ROW(PlaneHangarRow)
AIRPORT_EQUIPMENT_ROW(PoliceControlRow)
AIRPORT_EQUIPMENT_ROW(RunwayRow)
AIRPORT_EQUIPMENT_ROW(SecurityGateRow)
AIRPORT_EQUIPMENT_ROW(TaxiwayRow)
AIRPORT_EQUIPMENT_ROW(WorksiteRow)
AIRPORT_EQUIPMENT_ROW(BoardingDeskRow)
AIRPORT_EQUIPMENT_ROW(CateringBuildingRow)
AIRPORT_EQUIPMENT_ROW(FuelDepotRow)
AIRPORT_EQUIPMENT_ROW(FuelStationRow)
AIRPORT_EQUIPMENT_ROW(InspectionBuildingRow)
AIRPORT_EQUIPMENT_ROW(RampRow)
AIRPORT_EQUIPMENT_ROW(ShopRow)
AIRPORT_EQUIPMENT_ROW(VehicleDepotRow)
#undef AIRPORT_EQUIPMENT_ROW
#undef AIRPORT_BUILDABLE_ROW

}  // namespace airport

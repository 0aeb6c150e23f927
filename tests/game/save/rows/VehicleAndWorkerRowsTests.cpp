// The rows of ground vehicles, construction workers and bought upgrades: built from their values,
// written through the write path, read back typed and equal in every column.
#include <gtest/gtest.h>

#include "engine/ScriptableObject.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/save/rows/TemporaryWorkerRow.h"
#include "game/save/rows/UpgradeRow.h"
#include "game/save/rows/VehicleRow.h"
#include "game/save/rows/WorkersRow.h"
#include "game/save/rows/support/RowRoundTrip.h"

namespace airport {
namespace {

// Checks the rows of vehicles, workers and upgrades, mostly by writing one through RoundTrip and
// reading its typed getters. Plain SQL takes over where a row object cannot express the case, such
// as a missing or unknown vehicle kind, or where the save already holds the row. Kinds are enum
// values in the code and names in the table, so the tests check that conversion as well.
class VehicleAndWorkerRows : public testing::SavedRows {};

TEST_F(VehicleAndWorkerRows, VehiclesRoundTripWithAndWithoutAnAssignment) {
    const VehicleRow fuelTruck("depot_1_FuelTruck_1", VehicleType::FuelTruck, 1'709'000'000, "depot_1", 2, "fuel_station_1");
    const VehicleRow back = RoundTrip(DatabaseUserSave::VehicleTable, fuelTruck);
    EXPECT_EQ(back.VehicleId(), "depot_1_FuelTruck_1");
    EXPECT_EQ(back.VehicleType(), VehicleType::FuelTruck);
    EXPECT_EQ(back.CreationTime(), 1'709'000'000);
    EXPECT_EQ(back.AssociatedVehicleDepot(), "depot_1");
    EXPECT_EQ(back.AssignedServiceEquipment(), "fuel_station_1");
    EXPECT_EQ(back.AssignedAgents(), 2);

    // A pushback truck is no service vehicle: nothing is saved as its assignment.
    save->Database().ExecuteWrite("DELETE FROM vehicle;");
    // The assignment argument is left out, which reads back as an empty optional and is stored as
    // NULL, not as an empty string.
    VehicleRow pushback("depot_1_PushBackTruck_2", VehicleType::PushBackTruck, 1'709'000'100, "depot_1", 0);
    EXPECT_FALSE(RoundTrip(DatabaseUserSave::VehicleTable, pushback).AssignedServiceEquipment().has_value());
    // IS NULL yields 1 when the column is null, so the joined text ends in 1. A stored assignment
    // would make it end in 0.
    EXPECT_EQ(QueryOne("SELECT vehicle_type || (assigned_service_equipment IS NULL) FROM vehicle;"), "PushBackTruck1");
    pushback.SetVehicleType(VehicleType::StairTruck);
    EXPECT_EQ(pushback.VehicleType(), VehicleType::StairTruck);
}

TEST_F(VehicleAndWorkerRows, AVehicleWithoutAKindReadsAsNoneAndAnUnknownKindIsSkipped) {
    // The first row leaves the kind out, the second names one that does not exist, and the third
    // is written in lower case, which still matches CateringTruck.
    save->Database().ExecuteWrite(
        "INSERT INTO vehicle (vehicle_id, associated_vehicle_depot) VALUES ('v1', 'depot_1');"
        "INSERT INTO vehicle (vehicle_id, vehicle_type, associated_vehicle_depot) VALUES ('v2', 'Hovercraft', 'depot_1');"
        "INSERT INTO vehicle (vehicle_id, vehicle_type, associated_vehicle_depot) VALUES ('v3', 'cateringtruck', 'depot_1');");
    const size_t before = ReportCount();
    const auto back = Read<VehicleRow>(DatabaseUserSave::VehicleTable);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].VehicleType(), VehicleType::None);
    EXPECT_EQ(back[1].VehicleType(), VehicleType::CateringTruck);
    // Only the unknown kind is reported. A missing kind is a valid row and reads as None.
    EXPECT_EQ(ReportCount(), before + 1);
}

TEST_F(VehicleAndWorkerRows, WorkersAndTemporaryWorkersRoundTrip) {
    // An UPDATE changes only rows that exist, so this relies on a new save already holding its
    // single workers row.
    save->Database().ExecuteWrite("UPDATE workers SET additional_interior_worker_count = 2, additional_exterior_worker_count = 5;");
    const auto workers = Read<WorkersRow>(DatabaseUserSave::WorkersTable);
    ASSERT_EQ(workers.size(), 1u);
    EXPECT_EQ(workers[0].AdditionalInteriorWorkerCount(), 2);
    EXPECT_EQ(workers[0].AdditionalExteriorWorkerCount(), 5);

    const auto back = RoundTrip(DatabaseUserSave::TemporaryWorkersTable, TemporaryWorkerRow(WorkerType::Exterior, 1'710'000'000));
    // The worker type goes in as an enum value but is read back as its name.
    EXPECT_EQ(back.TemporaryWorkerType(), "Exterior");
    EXPECT_EQ(back.ExpirationDate(), 1'710'000'000);
}

TEST_F(VehicleAndWorkerRows, UpgradeLevelsRoundTrip) {
    auto fuelTruckLevel = engine::ScriptableObject::CreateInstance<UpgradeInfo>();
    // The upgrade row takes its id from the first of these texts, so they have to be set before
    // the row is built.
    fuelTruckLevel->SetTexts("fuel_truck_level", "Title", "Description", "UpgradeText");
    const UpgradeRow global = RoundTrip(DatabaseUserSave::GlobalUpgradeTable, UpgradeRow(*fuelTruckLevel, 2, 1'709'100'000));
    EXPECT_EQ(global.UpgradeId(), "fuel_truck_level");
    EXPECT_EQ(global.Level(), 2);
    EXPECT_EQ(global.Timestamp(), 1'709'100'000);

    // This row names the equipment as well as the upgrade, so a level belongs to one placed
    // equipment and not to the whole airport.
    const EquipmentUpgradeRow equipment =
        RoundTrip(DatabaseUserSave::EquipmentUpgradeTable, EquipmentUpgradeRow("checkin_speed", "checkin_1", 1, 1'709'200'000));
    EXPECT_EQ(equipment.BuildableUid(), "checkin_1");
    EXPECT_EQ(equipment.UpgradeId(), "checkin_speed");
    EXPECT_EQ(equipment.Level(), 1);
}

}  // namespace
}  // namespace airport

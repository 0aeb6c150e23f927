// The rows of placed buildables: every kind built from its placed object, written to its table
// through the write path, read back typed and equal in every column; the placement conventions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "base/TimeSpan.h"
#include "base/TimeZoneInfo.h"
#include "engine/Quaternion.h"
#include "game/data/core/Utils.h"
#include "game/data/ledgerwick/Select.h"
#include "game/data/ledgerwick/Update.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/save/rows/support/FakeEquipment.h"
#include "game/save/rows/support/RowRoundTrip.h"

namespace airport {
namespace {

using testing::FakeEquipment;

// Gives the tests an open save and one fake placed object whose position and rotation are known.
// Tests change the fake first and build the row afterwards, since a row copies the values when it
// is constructed.
class BuildableRows : public testing::SavedRows {
protected:
    void SetUp() override {
        SavedRows::SetUp();
        // These coordinates have exact binary forms, so the stored position can be compared for
        // equality without a tolerance.
        equipment.object->transform()->SetPosition({12.5f, 0.25f, -40.125f});
        equipment.object->transform()->SetLocalEulerAngles({0, 90, 0});
    }
    // Finds the table by the name of the row type, sends the row through it and returns the typed
    // row that was read back, for further checks on the fields of that kind.
    template <class Row>
    Row RoundTripKind(const std::string& rowType, const Row& row) {
        return RoundTrip(save->BuildableTableName(rowType), row);
    }
    FakeEquipment equipment;
};

// A derived row lists its own fields first and its bases' after, nearest base first, as the
// column lists of its selects show; the values stored under each column stay the same.
TEST(DerivedRowColumns, OwnFieldsComeBeforeTheBasesFields) {
    const std::string catering = Ledgerwick::Texts::ToQuery(Ledgerwick::Select::Of<CateringBuildingRow>().From("catering_building"));
    // Searching backwards from position 0 matches at the very start or not at all, so this is a
    // prefix test. The column name "currrent_meals" is pinned with its three r's, because saves
    // are read by that name.
    EXPECT_EQ(catering.rfind("SELECT \"currrent_meals\",\"assigned_truck_count\",\"wear_percentage\",", 0), 0u) << catering;
    const size_t equipment = catering.find("\"equipment_index\"");
    const size_t buildable = catering.find("\"buildable_uid\"");
    const size_t placed = catering.find("\"position_x\"");
    // One column stands for each base: equipment first, then buildable, then placed object, from
    // the nearest base outwards.
    EXPECT_LT(equipment, buildable) << catering;
    EXPECT_LT(buildable, placed) << catering;
    // rotation_z directly before FROM shows that the outermost base closes the column list.
    EXPECT_NE(catering.find("\"rotation_z\"\nFROM"), std::string::npos) << catering;
    // contract_id is the row's own field; the other three come from the shared objective base. The
    // mission row below ends with the same three.
    EXPECT_EQ(Ledgerwick::Texts::ToQuery(Ledgerwick::Select::Of<ContractObjectiveRow>().From("player_contract_objective")),
              "SELECT \"contract_id\",\"objective_id\",\"progress\",\"completed\"\nFROM player_contract_objective");
    EXPECT_EQ(Ledgerwick::Texts::ToQuery(Ledgerwick::Select::Of<MissionRow>().From("active_mission")),
              "SELECT \"reward_collected\",\"start_datetime\",\"objective_id\",\"progress\",\"completed\"\nFROM active_mission");
}

TEST_F(BuildableRows, EveryKindRoundTripsThroughItsTable) {
    FakeEquipment ramp;
    // Needs a uid of its own so that the boarding desk's ramp reference cannot be confused with
    // the desk's own id.
    ramp.uid = "ramp_1";
    EngineShop* shopTwin = nullptr;
    // The lambda runs at once and hands the twin over to the fake, keeping a raw pointer on the
    // side. shopTwin is therefore usable only while shop is alive.
    FakeEquipment shop([&] {
        auto twin = std::make_unique<EngineShop>();
        shopTwin = twin.get();
        return twin;
    }());
    // Too large for 32 bits, so a narrowed column or field would show. The negative uncollected
    // earnings below check that the sign survives as well.
    shopTwin->TotalCashEarned.SetValue(9'000'000'000'123);
    shopTwin->TotalRentEarned.SetValue(4'200);
    shopTwin->DailyCustomers.SetValue(77);
    shopTwin->UncollectedEarnings.SetValue(-15);
    // Each check is stored as a function and runs later, inside a trace with its row type, so a
    // failure names the kind it belongs to.
    const std::vector<std::pair<std::string, std::function<void()>>> kinds = {
        {"AdministrativeBuildingRow", [&] { RoundTripKind("AdministrativeBuildingRow", AdministrativeBuildingRow(equipment)); }},
        {"ATCRow", [&] { RoundTripKind("ATCRow", ATCRow(equipment)); }},
        {"CheckInDeskRow", [&] { RoundTripKind("CheckInDeskRow", CheckInDeskRow(equipment)); }},
        {"GeneralAviationRampRow", [&] { RoundTripKind("GeneralAviationRampRow", GeneralAviationRampRow(equipment)); }},
        {"PAXServiceRow", [&] { RoundTripKind("PAXServiceRow", PAXServiceRow(equipment)); }},
        {"PlaneHangarRow", [&] { RoundTripKind("PlaneHangarRow", PlaneHangarRow(equipment)); }},
        {"PoliceControlRow", [&] { RoundTripKind("PoliceControlRow", PoliceControlRow(equipment)); }},
        {"RunwayRow", [&] { RoundTripKind("RunwayRow", RunwayRow(equipment)); }},
        {"SecurityGateRow", [&] { RoundTripKind("SecurityGateRow", SecurityGateRow(equipment)); }},
        {"TaxiwayRow", [&] { RoundTripKind("TaxiwayRow", TaxiwayRow(equipment)); }},
        {"WorksiteRow", [&] { RoundTripKind("WorksiteRow", WorksiteRow(equipment)); }},
        {"DecorationRow", [&] { RoundTripKind("DecorationRow", DecorationRow(equipment)); }},
        {"SeatPackageRow", [&] { RoundTripKind("SeatPackageRow", SeatPackageRow(equipment)); }},
        {"BoardingDeskRow", [&] { EXPECT_EQ(RoundTripKind("BoardingDeskRow", BoardingDeskRow(equipment, &ramp)).Ramp(), "ramp_1"); }},
        {"CateringBuildingRow",
         [&] {
             // The constructor takes the truck count before the meals, while the columns are
             // listed the other way round. Different values make a mix-up visible.
             const auto back = RoundTripKind("CateringBuildingRow", CateringBuildingRow(equipment, 2, 145.75f));
             EXPECT_EQ(back.CurrentMeals(), 145.75f);
             EXPECT_EQ(back.AssignedTruckCount(), 2);
         }},
        {"FuelDepotRow", [&] { EXPECT_EQ(RoundTripKind("FuelDepotRow", FuelDepotRow(equipment, 1000.1f)).CurrentFuel(), 1000.1f); }},
        {"FuelStationRow", [&] { EXPECT_EQ(RoundTripKind("FuelStationRow", FuelStationRow(equipment, 4)).AssignedTruckCount(), 4); }},
        {"InspectionBuildingRow", [&] { EXPECT_EQ(RoundTripKind("InspectionBuildingRow", InspectionBuildingRow(equipment, 1)).AssignedTruckCount(), 1); }},
        {"RampRow", [&] { EXPECT_EQ(RoundTripKind("RampRow", RampRow(equipment, HaulType::LongHaul)).RampType(), HaulType::LongHaul); }},
        {"ShopRow",
         [&] {
             // The shop's row is made by its twin, not by a constructor call here, because the
             // earnings and customer counts live in the twin.
             const auto back = RoundTripKind("ShopRow", shopTwin->SaveRow(shop));
             EXPECT_EQ(back.TotalCashEarned(), 9'000'000'000'123);
             EXPECT_EQ(back.RentEarnings(), 4'200);
             EXPECT_EQ(back.DailyCustomers(), 77);
             EXPECT_EQ(back.UncollectedEarnings(), -15);
         }},
        {"VehicleDepotRow",
         [&] {
             const auto back = RoundTripKind("VehicleDepotRow", VehicleDepotRow(equipment, 6, 3));
             EXPECT_EQ(back.ParkingSlotsUnlocked(), 6);
             EXPECT_EQ(back.MaintenanceAgentsAssigned(), 3);
         }},
    };
    // Forces a new buildable table to get an entry in this list. It compares numbers only, so a
    // wrong row type has to be caught by the round trip itself.
    ASSERT_EQ(kinds.size(), save->BuildableTables().size());
    for (const auto& [rowType, check] : kinds) {
        SCOPED_TRACE(rowType);
        check();
    }
    // Looks at the stored text itself, past the typed reader, to show that the meals keep their
    // fraction in the table.
    EXPECT_EQ(QueryOne("SELECT currrent_meals FROM catering_building;"), "145.75");
}

TEST_F(BuildableRows, TheBuildableAndEquipmentColumnsComeFromTheObjectAndItsTwin) {
    // The closed state belongs to the twin and must be set before the row is built, because the
    // row does not follow later changes.
    equipment.twin->Closed().SetValue(true);
    equipment.twin->SetClosedToggleDate(1'709'300'000);
    const CheckInDeskRow back = RoundTripKind("CheckInDeskRow", CheckInDeskRow(equipment));
    EXPECT_EQ(back.UID(), equipment.uid);
    EXPECT_EQ(back.TemplateId(), "checkin");
    EXPECT_EQ(back.SkinId(), "checkin_blue");
    EXPECT_EQ(back.ConstructionIrlStartTime(), 1'709'287'200);
    // Construction takes 330 seconds (530 - 200 in the last three digits), and the activation date
    // equals its end.
    EXPECT_EQ(back.ConstructionIrlEndTime(), 1'709'287'530);
    EXPECT_EQ(back.ActivationDate(), 1'709'287'530);
    EXPECT_EQ(back.BuilderStatus(), BuilderStatus::Active);
    EXPECT_FALSE(back.IsDefaultBuildable());
    EXPECT_TRUE(back.IsStashed());
    EXPECT_EQ(back.GetPosition(), engine::Vector3(12.5f, 0.25f, -40.125f));
    // The angle gets a small tolerance, while the position above must match exactly.
    EXPECT_NEAR(back.RotationY(), 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(back.WearPercentage(), 0.3725f);
    EXPECT_EQ(back.WearResistance(), 12);
    EXPECT_TRUE(back.Closed());
    EXPECT_EQ(back.ClosedToggleDate(), 1'709'300'000);
    EXPECT_EQ(back.PerformanceRating(), "B");
    EXPECT_EQ(back.Index(), 3);
    // Enums are stored by member name and booleans as the texts True and False, not as numbers.
    EXPECT_EQ(QueryOne("SELECT builder_status || ' ' || stashed || ' ' || closed FROM checkin_desk;"), "Active True True");
    EXPECT_EQ(back.ToString(), " - Unique ID: " + equipment.uid +
                                   " | BuilderStatus: Active | ConstructionStartTime: 1709287200 | ConstructionEndTime: 1709287530"
                                   " | ActivationDate: 1709287530");
}

TEST_F(BuildableRows, WhatAnObjectDoesNotHaveIsSavedAsNothing) {
    equipment.skinId.clear();
    // This switch decides whether wear is read at all: with it off, both the percentage and the
    // resistance are saved as 0, whatever the object holds.
    equipment.canWearOut = false;
    equipment.wearPercentage = 0.9f;  // not read: the equipment cannot wear out
    equipment.hasRating = false;
    const BoardingDeskRow made(equipment, nullptr);
    // The skin is a plain text and so is empty in memory, while the rating and the ramp are
    // optional values without content.
    EXPECT_EQ(made.SkinId(), "") << "no skin: the empty text";
    EXPECT_EQ(made.WearPercentage(), 0.0f);
    EXPECT_EQ(made.WearResistance(), 0);
    EXPECT_FALSE(made.PerformanceRating().has_value());
    EXPECT_FALSE(made.Ramp().has_value());
    RoundTripKind("BoardingDeskRow", made);
    // Each IS NULL test yields 1 or 0, so "111" means that all three columns are NULL. The empty
    // skin text is thus stored as NULL too.
    EXPECT_EQ(QueryOne("SELECT (skin_id IS NULL) || (performance_ranking IS NULL) || (ramp_uid IS NULL) FROM boarding_desk;"), "111");
}

TEST_F(BuildableRows, AnUnsetConstructionDateSavesAs1980AtLocalMidnight) {
    // An offset of two hours separates local midnight from UTC midnight, so using the wrong one
    // would show.
    TimeZoneInfo::SetLocalUtcOffset(TimeSpan(2, 0, 0));
    equipment.constructionStart = DateTime();  // the unset date
    // A real date, but before 1980: it is raised to the same floor as the unset one.
    equipment.constructionEnd = DateTime(1975, 6, 1, 0, 0, 0, DateTimeKind::Utc);
    const RunwayRow back = RoundTripKind("RunwayRow", RunwayRow(equipment));
    // 315,532,800 is 1 January 1980, 00:00 UTC. Local midnight at UTC+2 comes two hours earlier:
    // 315,532,800 - 7,200 = 315,525,600.
    constexpr int64_t kLocalMidnight1980 = 315'532'800 - 2 * 3600;
    EXPECT_EQ(back.ConstructionIrlStartTime(), kLocalMidnight1980);
    EXPECT_EQ(back.ConstructionIrlEndTime(), kLocalMidnight1980);
}

TEST_F(BuildableRows, GetRotationComposesTheStoredAnglesInTheEngineOrder) {
    // Uses the fixture's rotation of 90 degrees about the vertical axis, where the order of the
    // axes cannot matter yet.
    const TaxiwayRow quarterTurn(equipment);
    EXPECT_EQ(quarterTurn.GetRotation(), engine::Quaternion::AngleAxis(90, engine::Vector3::up()));
    // Three different non-zero angles, because with them a swapped axis or a changed order gives
    // another rotation.
    equipment.object->transform()->SetLocalEulerAngles({30, 45, 60});
    const TaxiwayRow back = RoundTripKind("TaxiwayRow", TaxiwayRow(equipment));
    EXPECT_EQ(back.GetRotation(), engine::Quaternion::Euler(30, 45, 60));
    // Read from right to left: the turn about forward is applied first, then the one about right,
    // and the one about up last.
    EXPECT_EQ(back.GetRotation(), engine::Quaternion::AngleAxis(45, engine::Vector3::up()) *
                                      engine::Quaternion::AngleAxis(30, engine::Vector3::right()) *
                                      engine::Quaternion::AngleAxis(60, engine::Vector3::forward()));
}

TEST_F(BuildableRows, UpgradeTimesAreTakenPerUpgradeInListOrder) {
    CheckInDeskRow row(equipment);
    EXPECT_TRUE(row.GetUpgradeTimesOfType("speed").empty());
    // An upgrade of another type sits between the two speed entries, so the result must be
    // filtered by type: 500 and 700 stay, 600 is left out. The level plays no part in the choice.
    row.Upgrades = {EquipmentUpgradeRow("speed", equipment.uid, 1, 500), EquipmentUpgradeRow("aoe", equipment.uid, 1, 600),
                    EquipmentUpgradeRow("speed", equipment.uid, 2, 700)};
    EXPECT_EQ(row.GetUpgradeTimesOfType("speed"), (std::vector<int64_t>{500, 700}));
    EXPECT_TRUE(row.GetUpgradeTimesOfType("capacity").empty());
}

TEST_F(BuildableRows, AStoredTextThatNamesNoMemberSkipsItsRowWithAReport) {
    // Each row copies the uid when it is built, so the one fake can serve for three ramps if its
    // uid is changed between the writes.
    Write(save->BuildableTableName("RampRow"), std::vector<RampRow>{RampRow(equipment, HaulType::ShortHaul)});
    equipment.uid = "ramp_2";
    Write(save->BuildableTableName("RampRow"), std::vector<RampRow>{RampRow(equipment, HaulType::MediumHaul)});
    equipment.uid = "ramp_3";
    Write(save->BuildableTableName("RampRow"), std::vector<RampRow>{RampRow(equipment, HaulType::LongHaul)});
    // The typed row cannot hold a name outside the enum, so the bad texts are put in with plain
    // SQL, one in each of two enum columns.
    save->Database().ExecuteWrite("UPDATE ramp SET ramp_type = 'SuperSonic' WHERE buildable_uid = 'ramp_2';");
    save->Database().ExecuteWrite("UPDATE ramp SET builder_status = 'Exploded' WHERE buildable_uid = 'ramp_3';");
    // Taken after the setup, so that the difference checked below comes from the read alone.
    const size_t before = ReportCount();
    const auto back = Read<RampRow>("ramp");
    // One unreadable column drops its whole row, but the read carries on and returns the good one,
    // with one report per skipped row.
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].RampType(), HaulType::ShortHaul);
    EXPECT_EQ(ReportCount(), before + 2);
    // A case-insensitive name is a member.
    save->Database().ExecuteWrite("UPDATE ramp SET ramp_type = 'longhaul', builder_status = 'active';");
    const auto lower = Read<RampRow>("ramp");
    // All three ramps are back once their texts name members again: skipping a row on reading did
    // not remove it from the table.
    ASSERT_EQ(lower.size(), 3u);
    EXPECT_EQ(lower[0].RampType(), HaulType::LongHaul);
    EXPECT_EQ(lower[0].BuilderStatus(), BuilderStatus::Active);
}

}  // namespace
}  // namespace airport

/*
 * Checks the behaviour shared by equipment through TestEquipment, and one runway rule through
 * EngineRunway: wear, optional settings, daily costs, waiting-time ratings, use, speed, hauls and
 * identity. Most tests run over a table of cases, where a struct holds the input with the expected
 * result and its name becomes the test's suffix. An info object carries the configuration and is
 * given as a raw pointer, so it has to outlive the equipment. TestEquipment records the saves it
 * is asked for, which lets the wear tests check the stored value and the saving separately.
 * Upgrades must be initialized before purchase rows are restored into them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "game/data/config/HaulTypeCompatibilityInfo.h"
#include "game/data/config/SpeedInfo.h"
#include "game/data/core/FinancialOperationCategory.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/EngineRunway.h"
#include "game/simulation/equipment/EngineEquipment.h"
#include "game/simulation/equipment/support/EquipmentTestSupport.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport {
namespace {

using engine::LogCapture;
using engine::LogType;
using testing::MakeEquipmentInfo;
using testing::MakeWearType;
using testing::TestEquipment;
using Shared = EngineEquipmentShared;

// A wearing, repairable equipment whose "heavy" events add `percent` % each.
struct Wearing {
    // The percentage is in whole percent while the wear is a fraction, so the default 10 adds 0.1
    // per event. The 4 is the maximum wear resistance, read back later through
    // GetMaxWearResistance.
    explicit Wearing(float percent = 10.0f, bool repairable = true) {
        heavy = MakeWearType("heavy");
        info = MakeEquipmentInfo("Runway");
        info->SetWear(true, repairable, 4, {WearByType{heavy.get(), percent}});
        equipment = std::make_unique<TestEquipment>(info.get());
    }
    // The list repeats one pointer, so the events are equal and only their number matters. The
    // Wearing object keeps ownership of the type and must outlive the list.
    std::vector<WearType*> Events(int count) const { return std::vector<WearType*>(static_cast<size_t>(count), heavy.get()); }

    // The equipment is declared last and so destroyed first, before the info and the wear type
    // that it reaches through raw pointers.
    std::unique_ptr<testing::NamedWearType> heavy;
    std::unique_ptr<EquipmentInfo> info;
    std::unique_ptr<TestEquipment> equipment;
};

// The two save lists hold the values expected from the recorded saves, in order; an empty list
// means that no save of that sort was made.
struct ResistanceCase {
    const char* name;
    int32_t resistance;
    int events;
    int32_t resistanceAfter;
    float wearAfter;
    size_t eventsLeft;  // in the caller's list
    std::vector<float> wearSaves;
    std::vector<int32_t> resistanceSaves;
};

class WearResistance : public ::testing::TestWithParam<ResistanceCase> {};

// IncreaseWearIfNeeded takes the list by reference and removes the events that the resistance
// absorbs, so the caller sees what got through. In these cases one save is made per call: the wear
// when an event gets through, otherwise the remaining resistance.
TEST_P(WearResistance, AbsorbsOneEventPerPointAndSavesWhatChanged) {
    const ResistanceCase& c = GetParam();
    Wearing wearing;
    TestEquipment& equipment = *wearing.equipment;
    // Passing false sets the value without saving it, which keeps the recorded lists empty until
    // the call under test.
    equipment.SetWearResistance(c.resistance, false);
    std::vector<WearType*> events = wearing.Events(c.events);
    equipment.IncreaseWearIfNeeded(events, true);
    EXPECT_EQ(equipment.CurrentWearResistance(), c.resistanceAfter);
    EXPECT_FLOAT_EQ(equipment.WearPercentage().Value(), c.wearAfter);
    EXPECT_EQ(events.size(), c.eventsLeft);
    EXPECT_EQ(equipment.savedWear, c.wearSaves);
    EXPECT_EQ(equipment.savedResistance, c.resistanceSaves);
}

// With 3 points and 5 events, three events are absorbed and removed, the resistance falls to 0,
// and the two left add 2 x 10 % = 0.2. A resistance of -1 absorbs nothing and stays at -1 instead
// of counting further down. Without an event the unchanged resistance of 2 is still saved.
INSTANTIATE_TEST_SUITE_P(Cases, WearResistance,
                         ::testing::Values(ResistanceCase{"ThreeOfFiveAbsorbed", 3, 5, 0, 0.2f, 2, {0.2f}, {}},
                                           ResistanceCase{"TwoOfTwoAbsorbed", 3, 2, 1, 0.0f, 0, {}, {1}},
                                           ResistanceCase{"NoResistance", 0, 2, 0, 0.2f, 2, {0.2f}, {}},
                                           ResistanceCase{"ResistanceNeverSet", -1, 1, -1, 0.1f, 1, {0.1f}, {}},
                                           ResistanceCase{"NoEvent", 2, 0, 2, 0.0f, 0, {}, {2}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Units differ between the fields: percent is in whole percent, while the start wear, the
// reduction and the resulting wear are fractions where 1 is the whole.
struct IncreaseCase {
    const char* name;
    float startWear;
    float percent;
    float reduction;
    bool repairable;
    float wearAfter;
};

class WearIncrease : public ::testing::TestWithParam<IncreaseCase> {};

// The added wear is the percentage, at most 100, times one minus the reduction, which is itself
// held between 0 and 1. The sum with the starting wear is then capped at 1.
TEST_P(WearIncrease, IsTheConfiguredPercentClampedAndReducedThenTheWearIsClamped) {
    const IncreaseCase& c = GetParam();
    Wearing wearing(c.percent, c.repairable);
    TestEquipment& equipment = *wearing.equipment;
    // With the resistance at 0 the single event reaches the wear; a positive resistance would
    // absorb it and hide the calculation.
    equipment.SetWearResistance(0, false);
    equipment.SetWearPercentage(c.startWear, false);
    equipment.reduction = c.reduction;
    std::vector<WearType*> events = wearing.Events(1);
    equipment.IncreaseWearIfNeeded(events, false);
    EXPECT_FLOAT_EQ(equipment.WearPercentage().Value(), c.wearAfter);
    EXPECT_TRUE(equipment.savedWear.empty()) << "no instant save asked";
}

// In the first case 150 % counts as 100 %, a reduction of 0.25 leaves 0.75, and 0.5 + 0.75 is
// capped at 1. In the halved case 0.5 x 0.5 = 0.25 is added to 0.2, giving 0.45. A reduction of 3
// counts as 1, so the wear never drops below where it started.
INSTANTIATE_TEST_SUITE_P(Cases, WearIncrease,
                         ::testing::Values(IncreaseCase{"AboveAHundredPercentCountsAsAHundred", 0.5f, 150.0f, 0.25f, true, 1.0f},
                                           IncreaseCase{"Plain", 0.2f, 50.0f, 0.0f, true, 0.7f},
                                           IncreaseCase{"HalvedByTheReduction", 0.2f, 50.0f, 0.5f, true, 0.45f},
                                           IncreaseCase{"NotRepairableWearsNothing", 0.2f, 50.0f, 0.0f, false, 0.2f},
                                           IncreaseCase{"NaNReductionTakesNothingOff", 0.2f, 50.0f, std::nanf(""), true, 0.7f},
                                           IncreaseCase{"ReductionAboveOneTakesAllOff", 0.2f, 50.0f, 3.0f, true, 0.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EngineEquipmentWear, AWearTypeNotConfiguredAddsNothing) {
    Wearing wearing;
    auto light = MakeWearType("light");
    auto sameId = MakeWearType("heavy");  // another asset of the same id counts as the same type
    wearing.equipment->SetWearResistance(0, false);
    // Of the three entries only the last adds its 10 %: the unknown type and the null pointer are
    // passed over without stopping the loop, and the match is made by id rather than by address.
    std::vector<WearType*> events{light.get(), nullptr, sameId.get()};
    wearing.equipment->IncreaseWearIfNeeded(events, false);
    EXPECT_FLOAT_EQ(wearing.equipment->WearPercentage().Value(), 0.1f);
}

// An empty optional means that no alert is written, which differs from an alert with an empty
// text.
struct AlertCase {
    const char* name;
    float wear;
    std::optional<std::string> text;
};

class WearAlert : public ::testing::TestWithParam<AlertCase> {};

TEST_P(WearAlert, IsWrittenAboveHalfAndCriticalAboveSevenTenths) {
    EXPECT_EQ(Shared::WearAlertText("Runway", GetParam().wear), GetParam().text);
}

// Both limits are exclusive: 0.5 gives no text and 0.7 is still notable. NaN is above neither
// limit, so it gives no text either. The fraction is shown as a whole percentage.
INSTANTIATE_TEST_SUITE_P(
    Cases, WearAlert,
    ::testing::Values(AlertCase{"HalfExactlyNone", 0.5f, std::nullopt}, AlertCase{"NaNNone", std::nanf(""), std::nullopt},
                      AlertCase{"JustAboveHalfNotable", 0.51f, "Runway has a <color=#FFEB04FF>notable</color> wear level (51%)"},
                      AlertCase{"SevenTenthsNotable", 0.7f, "Runway has a <color=#FFEB04FF>notable</color> wear level (70%)"},
                      AlertCase{"AboveSevenTenthsCritical", 0.71f, "Runway has a <color=#FF0000FF>critical</color> wear level (71%)"},
                      AlertCase{"FullCritical", 1.0f, "Runway has a <color=#FF0000FF>critical</color> wear level (100%)"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SetWearCase {
    const char* name;
    float value;
    float stored;
};

class SetWear : public ::testing::TestWithParam<SetWearCase> {};

TEST_P(SetWear, StoresTheValueClampedAndSavesOnRequest) {
    Wearing wearing;
    TestEquipment& equipment = *wearing.equipment;
    // Starting from 0.3, a value that no other case stores, shows that a refused NaN leaves the
    // old wear in place instead of resetting it to 0 or 1.
    equipment.SetWearPercentage(0.3f, false);
    // The capture starts after the setup call, so the messages it holds come from the value under
    // test.
    LogCapture log;
    equipment.SetWearPercentage(GetParam().value, true);
    EXPECT_FLOAT_EQ(equipment.WearPercentage().Value(), GetParam().stored);
    // NaN has no place in the range and cannot be clamped, so it takes its own path: the old value
    // stays, an error is logged, and nothing is saved even though a save was requested.
    if (std::isnan(GetParam().value)) {
        EXPECT_TRUE(equipment.savedWear.empty()) << "a refused value is not saved";
        EXPECT_FALSE(log.Messages(LogType::Error).empty());
    } else {
        EXPECT_EQ(equipment.savedWear, std::vector<float>{GetParam().stored});
    }
}

// Infinity is clamped like other values that are too large and stores 1; only NaN is refused. With
// NaN the stored value stays at the 0.3 set beforehand.
INSTANTIATE_TEST_SUITE_P(Cases, SetWear,
                         ::testing::Values(SetWearCase{"NegativeStoresZero", -0.2f, 0.0f}, SetWearCase{"AboveOneStoresOne", 1.7f, 1.0f},
                                           SetWearCase{"WithinKept", 0.4f, 0.4f}, SetWearCase{"InfinityStoresOne", INFINITY, 1.0f},
                                           SetWearCase{"NaNRefused", std::nanf(""), 0.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Reading or setting wear on such equipment is a caller's mistake and throws, whereas wear events
// may reach any equipment and are ignored. The event list keeps its one entry, since nothing was
// absorbed.
TEST(EngineEquipmentWear, EquipmentThatCannotWearOutRefusesWearAndIgnoresWearEvents) {
    auto info = MakeEquipmentInfo("Desk");
    TestEquipment equipment(info.get());
    auto heavy = MakeWearType("heavy");
    std::vector<WearType*> events{heavy.get()};
    equipment.IncreaseWearIfNeeded(events, true);
    EXPECT_EQ(events.size(), 1u);
    // The exception is caught by hand because its text is compared as well; FAIL is reached only
    // when nothing was thrown.
    try {
        (void)equipment.WearPercentage();
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), Shared::WearOutError);
    }
    EXPECT_THROW(equipment.SetWearPercentage(0.5f, true), std::logic_error);
    EXPECT_THROW((void)equipment.CurrentWearResistance(), std::logic_error);
    EXPECT_THROW(equipment.SetWearResistance(2, true), std::logic_error);
    EXPECT_THROW((void)equipment.GetMaxWearResistance(), std::logic_error);
    EXPECT_TRUE(equipment.savedWear.empty());
    EXPECT_TRUE(equipment.savedResistance.empty());

    // Equipment without an info answers that it cannot wear out, so the question can be asked
    // before a configuration is set.
    TestEquipment unconfigured;
    EXPECT_FALSE(unconfigured.CanWearOut());
}

TEST(EngineEquipmentWear, WithoutASaveHookAWearingEquipmentLogsThatItsSaveIsMissing) {
    Wearing wearing;
    EXPECT_EQ(wearing.equipment->GetMaxWearResistance(), 4);
    // Two empty hooks leave nothing to carry out a save. Each save request then logs its own error
    // and returns, without throwing.
    wearing.equipment->SetWearSaveHooks({}, {});
    LogCapture log;
    wearing.equipment->SaveCurrentWear();
    wearing.equipment->SaveCurrentWearResistance();
    EXPECT_TRUE(log.Contains(LogType::Error, Shared::SaveWearError));
    EXPECT_TRUE(log.Contains(LogType::Error, Shared::SaveWearResistanceError));

    auto info = MakeEquipmentInfo("Desk");
    TestEquipment desk(info.get());
    desk.SetWearSaveHooks({}, {});
    // Clearing drops the two errors logged for the wearing equipment, so the last check speaks for
    // the desk alone. Equipment that cannot wear out has nothing to save, and a missing hook is no
    // error for it.
    log.Clear();
    desk.SaveCurrentWear();
    desk.SaveCurrentWearResistance();
    EXPECT_TRUE(log.Messages(LogType::Error).empty());
}

// Both steps are plain function pointers, which the lambdas in the table convert to because they
// capture nothing. The same use function runs before and after the setting is allowed.
struct SettingCase {
    const char* name;
    void (*allow)(EquipmentInfo&);
    void (*use)(TestEquipment&);
    const char* error;
};

class OptionalSetting : public ::testing::TestWithParam<SettingCase> {};

// The first use must throw at its setter with the setting's own message. After the info is changed
// in place the same equipment accepts the use, so the permission is read from the info at each
// call and not remembered from construction.
TEST_P(OptionalSetting, IsRefusedWithItsMessageUnlessTheConfigurationAllowsIt) {
    auto info = MakeEquipmentInfo("Desk");
    TestEquipment equipment(info.get());
    try {
        GetParam().use(equipment);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), GetParam().error);
    }
    GetParam().allow(*info);
    EXPECT_NO_THROW(GetParam().use(equipment));
}

// The four flags stand for rate percentage, peak time, closing and flight performance, in that
// order. Each case turns on only its own flag, so a member that checked another flag would still
// be refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionalSetting,
    ::testing::Values(
        SettingCase{"RatePercentage", [](EquipmentInfo& i) { i.SetOptionalSettings(true, false, false, false); },
                    [](TestEquipment& e) {
                        e.SetRatePercentage(0.5f);
                        EXPECT_EQ(e.RatePercentage(), 0.5f);
                    },
                    Shared::RatePercentageError},
        SettingCase{"PeakTime", [](EquipmentInfo& i) { i.SetOptionalSettings(false, true, false, false); },
                    [](TestEquipment& e) {
                        e.SetPeakTime(7);
                        EXPECT_EQ(e.PeakTime(), 7);
                    },
                    Shared::PeakTimeError},
        SettingCase{"Opened", [](EquipmentInfo& i) { i.SetOptionalSettings(false, false, true, false); },
                    [](TestEquipment& e) {
                        // This line runs in both passes, before the setter. It passes the second
                        // time only if the refused SetOpened left the equipment open.
                        EXPECT_TRUE(e.Opened()) << "readable whatever the configuration";
                        e.SetOpened(false);
                        EXPECT_FALSE(e.Opened());
                    },
                    Shared::CloseError},
        SettingCase{"FlightPerformance", [](EquipmentInfo& i) { i.SetOptionalSettings(false, false, false, true); },
                    [](TestEquipment& e) {
                        e.SetFlightPerformance(3);
                        EXPECT_EQ(e.FlightPerformance(), 3);
                    },
                    Shared::FlightPerformanceError}),
    [](const auto& info) { return std::string(info.param.name); });

// The ramp haul matters only for the Ramp kind; the other cases fill it with GeneralAviation,
// which has no effect on their id.
struct LedgerCase {
    const char* name;
    EngineBuildableKind kind;
    HaulType rampHaul;
    FinancialOperationId id;
};

class DailyCostId : public ::testing::TestWithParam<LedgerCase> {};

TEST_P(DailyCostId, IsTheKindsLedgerId) {
    // A null info is enough here, since the ledger id depends on the kind, and for a ramp on its
    // haul, but not on the configuration.
    TestEquipment equipment(nullptr, GetParam().kind);
    equipment.rampHaul = GetParam().rampHaul;
    EXPECT_EQ(equipment.GetDailyCostId(), GetParam().id);
}

// Kinds and ids are not one to one. Ramp splits into three ids by haul, GeneralAviationRamp is a
// kind of its own with its own id, and the fuel depot and the fuel station share one.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyCostId,
    ::testing::Values(
        LedgerCase{"CheckInDesk", EngineBuildableKind::CheckInDesk, HaulType::GeneralAviation, FinancialOperationId::CheckInDeskCosts},
        LedgerCase{"SecurityGate", EngineBuildableKind::SecurityGate, HaulType::GeneralAviation, FinancialOperationId::SecurityGateCosts},
        LedgerCase{"PoliceControl", EngineBuildableKind::PoliceControl, HaulType::GeneralAviation,
                   FinancialOperationId::PoliceControlCosts},
        LedgerCase{"BoardingDesk", EngineBuildableKind::BoardingDesk, HaulType::GeneralAviation, FinancialOperationId::BoardingDeskCosts},
        LedgerCase{"ShortHaulRamp", EngineBuildableKind::Ramp, HaulType::ShortHaul, FinancialOperationId::ShortHaulRampCosts},
        LedgerCase{"MediumHaulRamp", EngineBuildableKind::Ramp, HaulType::MediumHaul, FinancialOperationId::MediumHaulRampCosts},
        LedgerCase{"LongHaulRamp", EngineBuildableKind::Ramp, HaulType::LongHaul, FinancialOperationId::LongHaulRampCosts},
        LedgerCase{"GeneralAviationRamp", EngineBuildableKind::GeneralAviationRamp, HaulType::GeneralAviation,
                   FinancialOperationId::GeneralAviationRampCosts},
        LedgerCase{"Runway", EngineBuildableKind::Runway, HaulType::GeneralAviation, FinancialOperationId::RunwayCosts},
        LedgerCase{"Taxiway", EngineBuildableKind::Taxiway, HaulType::GeneralAviation, FinancialOperationId::TaxiwayCosts},
        LedgerCase{"Shop", EngineBuildableKind::Shop, HaulType::GeneralAviation, FinancialOperationId::ShopCosts},
        LedgerCase{"FuelDepot", EngineBuildableKind::FuelDepot, HaulType::GeneralAviation, FinancialOperationId::FuelServiceExpenses},
        LedgerCase{"FuelStation", EngineBuildableKind::FuelStation, HaulType::GeneralAviation, FinancialOperationId::FuelServiceExpenses},
        LedgerCase{"Catering", EngineBuildableKind::CateringBuilding, HaulType::GeneralAviation,
                   FinancialOperationId::CateringServiceExpenses},
        LedgerCase{"Inspection", EngineBuildableKind::InspectionBuilding, HaulType::GeneralAviation,
                   FinancialOperationId::InspectionServiceExpenses},
        LedgerCase{"ATC", EngineBuildableKind::ATC, HaulType::GeneralAviation, FinancialOperationId::ATCCosts},
        LedgerCase{"Administrative", EngineBuildableKind::AdministrativeBuilding, HaulType::GeneralAviation,
                   FinancialOperationId::AdministrativeBuildingExpenses},
        LedgerCase{"VehicleDepot", EngineBuildableKind::VehicleDepot, HaulType::GeneralAviation, FinancialOperationId::VehicleDepotCosts},
        LedgerCase{"PlaneHangar", EngineBuildableKind::PlaneHangar, HaulType::GeneralAviation,
                   FinancialOperationId::PlaneHangarExpenses}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineEquipmentCosts, AKindWithoutLedgerIdAndARampOfAnotherHaulAreOutOfRange) {
    for (EngineBuildableKind kind : {EngineBuildableKind::Worksite, EngineBuildableKind::PAXService, EngineBuildableKind::SeatPackage}) {
        TestEquipment equipment(nullptr, kind, "worksite_7");
        try {
            (void)equipment.GetDailyCostId();
            FAIL();
        } catch (const std::out_of_range& error) {
            // The message must contain the UID, because the kind alone would not tell which
            // equipment was refused.
            EXPECT_NE(std::string(error.what()).find("worksite_7"), std::string::npos) << error.what();
        }
    }
    // The three ramp ids cover short, medium and long haul. A Ramp set to GeneralAviation falls
    // outside them and throws, instead of borrowing the id of the GeneralAviationRamp kind.
    TestEquipment ramp(nullptr, EngineBuildableKind::Ramp);
    ramp.rampHaul = HaulType::GeneralAviation;
    EXPECT_THROW((void)ramp.GetDailyCostId(), std::out_of_range);
}

// Initialization brings in the base speed level with its daily cost of 15, so the total goes from
// 200 to 215. The second level costs 25 a day but is not bought, and so is not counted.
TEST(EngineEquipmentCosts, TheDailyEntryIsTheBaseCostPlusTheBoughtSpeedLevels) {
    testing::Money money;
    auto speed = testing::MakeInfo<SpeedInfo>("desk_speed", {testing::Priced(SpeedUpgradeLevel(10.0f, 1), money.dollar.get(), 0, 15),
                                                             testing::Priced(SpeedUpgradeLevel(20.0f, 1), money.dollar.get(), 100, 25)});
    auto info = MakeEquipmentInfo("Desk");
    info->SetBaseDailyCost(200);
    info->SetSpeedInfo(speed.get());
    TestEquipment desk(info.get(), EngineBuildableKind::SecurityGate);
    EXPECT_EQ(desk.DailyCost(), 200) << "no upgrade before they are initialized";
    desk.InitializeUpgrades([](int32_t) {});
    EXPECT_EQ(desk.DailyCost(), 215);
    // The repair cost is 0 here, which makes the total equal to the daily cost.
    EXPECT_EQ(desk.RepairDailyCost(), 0);
    EXPECT_EQ(desk.TotalDailyCost(), 215);

    const std::vector<FinancialOperation> entries = desk.DailyCostFinancialOperations(86399);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Id(), FinancialOperationId::SecurityGateCosts);
    EXPECT_EQ(entries[0].Currency(), money.dollar.get());
    EXPECT_EQ(entries[0].Value(), 215);
    EXPECT_EQ(entries[0].Category(), FinancialOperationCategory::BuildableDailyCost);
    // The time passed in is stamped on the entry unchanged. The caller chooses the date of the
    // payment, not the equipment.
    EXPECT_EQ(entries[0].Date(), 86399);
    EXPECT_FALSE(entries[0].Notify());
}

// GetDailyCostId throws for a Worksite, yet the daily run must not let that exception out, or one
// bad equipment would keep the others from being paid. The worksite's 30 is left out and only the
// desk's 20 is taken, so the balance goes from 100 to 80.
TEST(EngineEquipmentCosts, DailyProcessingReportsACostWithoutLedgerIdAndGoesOn) {
    auto costly = MakeEquipmentInfo("Worksite");
    costly->SetBaseDailyCost(30);
    auto desk = MakeEquipmentInfo("Desk");
    desk->SetBaseDailyCost(20);
    TestEquipment worksite(costly.get(), EngineBuildableKind::Worksite, "worksite_1");
    TestEquipment checkIn(desk.get(), EngineBuildableKind::CheckInDesk, "desk_1");
    SimulationEngine::AddNewEngineBuildable(&worksite);
    SimulationEngine::AddNewEngineBuildable(&checkIn);
    testing::Money money(100);
    std::vector<FinancialOperationRow> paid;
    // The callback writes into a local vector by reference. It has to be cleared before the test
    // returns, because CurrencyManager would otherwise keep a callback to a destroyed vector.
    CurrencyManager::SetOnOperationRecorded([&paid](const FinancialOperation& operation) { paid.emplace_back(operation); });
    LogCapture log;
    EXPECT_NO_THROW(SimulationEngine::PayEquipmentsDailyCostsAndGetRentEarnings(86399, false));
    CurrencyManager::SetOnOperationRecorded(nullptr);
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0]._operationId, "CheckInDeskCosts");
    // The recorded row carries the cost with a minus sign, while the entries that
    // DailyCostFinancialOperations returns state it as a positive amount.
    EXPECT_EQ(paid[0]._value, -20);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 80) << "the cost left the balance with its row";
    bool reported = false;
    // Only a part of the message is looked for, so the rest of its wording can change as long as
    // the UID and the reason stay together.
    for (const std::string& message : log.Messages(LogType::Error))
        reported = reported || message.find("worksite_1 has no ledger id") != std::string::npos;
    EXPECT_TRUE(reported);
}

// Thresholds per subsidiary and the rankings by score.
BuildableWaitingTimesRankingInfo Rating() {
    BuildableWaitingTimesRankingInfo rating;
    // Interval ends are inclusive and leave no gap between whole scores from 0 to 100, so a
    // rounded average finds a ranking. C covers only 61 and 62, which lets the rounding cases tell
    // 62 from 64 by their ranking. In each pair of thresholds the first ends the content range and
    // the second begins the discontent one.
    rating.Set({{0, 20, Ranking::APlus}, {21, 40, Ranking::A}, {41, 60, Ranking::B}, {61, 62, Ranking::C}, {63, 100, Ranking::D}},
               /*international*/ {100, 200}, /*domestic*/ {30, 60}, /*lowcost*/ {10, 20});
    return rating;
}

struct ScoreCase {
    const char* name;
    std::vector<std::pair<float, Subsidiary>> waits;
    float average;
    Ranking ranking;
};

class WaitingScore : public ::testing::TestWithParam<ScoreCase> {};

// The same lists are checked twice: the static function gives the average score, and
// GetPerformance turns that score into a ranking through the intervals.
TEST_P(WaitingScore, AveragesTheScoresOfEachSubsidiarysTableIntoARanking) {
    auto info = MakeEquipmentInfo("Desk");
    info->SetRatingSystem(true, Rating());
    TestEquipment desk(info.get());
    for (const auto& [wait, subsidiary] : GetParam().waits) desk.AddWaitingTime(wait, subsidiary);
    // Exact comparison of floats works here because the average is rounded to a whole number.
    EXPECT_EQ(Shared::AverageWaitingScore(desk.LowCostWaitingTimes(), desk.DomesticWaitingTimes(), desk.InternationalWaitingTimes(),
                                          info->RatingSystem()),
              GetParam().average);
    EXPECT_EQ(desk.GetPerformance(), GetParam().ranking);
}

std::vector<std::pair<float, Subsidiary>> Repeat(int count, float wait, Subsidiary subsidiary = Subsidiary::LowCost) {
    return std::vector<std::pair<float, Subsidiary>>(static_cast<size_t>(count), {wait, subsidiary});
}
std::vector<std::pair<float, Subsidiary>> Join(std::vector<std::vector<std::pair<float, Subsidiary>>> parts) {
    std::vector<std::pair<float, Subsidiary>> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A content passenger scores 0, a middling one 50 and a discontent one 100. Two waits of 25 s, one
// of 15 s and one of 1 s give 250 / 4 = 62.5, rounded to the even 62; 63, 1 and 36 of the same
// waits give 6350 / 100 = 63.5, rounded to the even 64. Without waits the average is 0, with no
// division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, WaitingScore,
    ::testing::Values(ScoreCase{"NoWaitingTime", {}, 0.0f, Ranking::APlus},
                      ScoreCase{"ThreeContentOneDiscontent", Join({Repeat(3, 5.0f), Repeat(1, 25.0f)}), 25.0f, Ranking::A},
                      ScoreCase{"OnEachThresholdHalf", {{10.0f, Subsidiary::LowCost}, {20.0f, Subsidiary::LowCost}}, 50.0f, Ranking::B},
                      ScoreCase{"HalfGoesDownToEven", Join({Repeat(2, 25.0f), Repeat(1, 15.0f), Repeat(1, 1.0f)}), 62.0f, Ranking::C},
                      ScoreCase{"HalfGoesUpToEven", Join({Repeat(63, 25.0f), Repeat(1, 15.0f), Repeat(36, 1.0f)}), 64.0f, Ranking::D},
                      // 50 s is content for an international, middling for a domestic and
                      // discontent for a low-cost passenger (any other value counts as low cost).
                      ScoreCase{"EachSubsidiaryItsTable",
                                {{50.0f, Subsidiary::International}, {50.0f, Subsidiary::Domestic}, {50.0f, static_cast<Subsidiary>(7)}},
                                50.0f, Ranking::B}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EngineEquipmentWaitingTimes, ZeroOrNegativeTimesAreRefusedAndClearingEmptiesTheLists) {
    auto info = MakeEquipmentInfo("Desk");
    info->SetRatingSystem(true, Rating());
    TestEquipment desk(info.get());
    LogCapture log;
    // Each of the five values is refused with one error. NaN fails the test for a positive time
    // just as zero does, and negative zero counts as zero.
    for (float wait : {-0.01f, -3.0f, std::nanf(""), 0.0f, -0.0f}) desk.AddWaitingTime(wait, Subsidiary::Domestic);
    EXPECT_TRUE(desk.DomesticWaitingTimes().empty());
    EXPECT_EQ(log.Messages(LogType::Error), std::vector<std::string>(5, Shared::NegativeWaitingTimeError));
    desk.AddWaitingTime(0.01f, Subsidiary::Domestic);
    EXPECT_EQ(desk.DomesticWaitingTimes(), std::vector<float>{0.01f});
    EXPECT_EQ(log.Messages(LogType::Error).size(), 5u);
    // Emptying the lists first removes the 0.01 recorded above, so the 3 counted after the reset
    // are exactly one wait per subsidiary.
    desk.ClearWaitingTimes();
    desk.AddWaitingTime(1.0f, Subsidiary::LowCost);
    desk.AddWaitingTime(1.0f, Subsidiary::Domestic);
    desk.AddWaitingTime(1.0f, Subsidiary::International);
    desk.Reset();
    EXPECT_EQ(desk.LowCostWaitingTimes().size() + desk.DomesticWaitingTimes().size() + desk.InternationalWaitingTimes().size(), 3u)
        << "waiting times survive a reset";
    desk.ClearWaitingTimes();
    EXPECT_TRUE(desk.LowCostWaitingTimes().empty() && desk.DomesticWaitingTimes().empty() && desk.InternationalWaitingTimes().empty());
}

TEST(EngineEquipmentWaitingTimes, AScoreOutsideEveryIntervalIsOutOfRange) {
    auto info = MakeEquipmentInfo("Desk");
    BuildableWaitingTimesRankingInfo rating;
    // The only interval ends at 40. A low-cost wait of 100 s is past the upper threshold of 20 and
    // scores 100, which no interval holds, so GetPerformance throws instead of picking the nearest
    // ranking.
    rating.Set({{0, 40, Ranking::A}}, {10, 20}, {10, 20}, {10, 20});
    info->SetRatingSystem(true, rating);
    TestEquipment desk(info.get());
    desk.AddWaitingTime(100.0f, Subsidiary::LowCost);
    EXPECT_THROW((void)desk.GetPerformance(), std::out_of_range);
}

// The waiting time is dropped, so the lists stay empty. Asking for the performance is answered
// with the best ranking but logs an error, so callers get a usable value without an exception.
TEST(EngineEquipmentWaitingTimes, WithoutARatingSystemNothingIsRecordedAndThePerformanceIsAPlus) {
    auto info = MakeEquipmentInfo("Entry");
    TestEquipment entry(info.get());
    entry.AddWaitingTime(500.0f, Subsidiary::LowCost);
    EXPECT_TRUE(entry.LowCostWaitingTimes().empty());
    LogCapture log;
    EXPECT_EQ(entry.GetPerformance(), Ranking::APlus);
    EXPECT_TRUE(log.Contains(LogType::Error, Shared::NoRatingSystemError));
}

TEST(EngineEquipmentUse, FreeingRecordsTheTimeAndResetClearsItButKeepsTheWear) {
    Wearing wearing;
    TestEquipment& equipment = *wearing.equipment;
    std::vector<bool> used;
    // Subscribing delivers the current value at once, which is the first false in the expected
    // sequence. After it come true, false from NotUsedAnymore, true again, and false from Reset.
    auto subscription = equipment.IsCurrentlyUsed().Subscribe([&used](const bool& value) { used.push_back(value); });
    equipment.SetIsCurrentlyUsed(true);
    equipment.NotUsedAnymore(5000);
    EXPECT_EQ(equipment.GetLastFreedTime(), 5000);
    equipment.SetLastFreedTime(7000);
    EXPECT_EQ(equipment.GetLastFreedTime(), 7000);
    equipment.SetWearPercentage(0.4f, false);
    equipment.SetWearResistance(2, false);
    equipment.SetIsCurrentlyUsed(true);
    // Reset clears the state of use: the freed time returns to 0 and the equipment is no longer in
    // use. Wear and its resistance describe the equipment's condition and are kept.
    equipment.Reset();
    EXPECT_EQ(equipment.GetLastFreedTime(), 0);
    EXPECT_FALSE(equipment.IsCurrentlyUsed().Value());
    EXPECT_FLOAT_EQ(equipment.WearPercentage().Value(), 0.4f);
    EXPECT_EQ(equipment.CurrentWearResistance(), 2);
    EXPECT_EQ(used, (std::vector<bool>{false, true, false, true, false}));
    subscription.Dispose();
}

struct EquipmentSpeedCase {
    const char* name;
    int64_t time;
    float speed;
};

class PassengerSpeed : public ::testing::TestWithParam<EquipmentSpeedCase> {};

// The speed is looked up from the time passed in, not from the number of levels bought, so a time
// in the past gives the speed that applied then. The rows are sorted out by upgrade id and put in
// time order first.
TEST_P(PassengerSpeed, IsTheLevelInEffectAtTheGameTimeOfTheSavedPurchases) {
    testing::Money money;
    auto speed = testing::MakeInfo<SpeedInfo>("desk_speed", {testing::Priced(SpeedUpgradeLevel(6.0f, 1), money.dollar.get(), 0),
                                                             testing::Priced(SpeedUpgradeLevel(12.0f, 1), money.dollar.get(), 50),
                                                             testing::Priced(SpeedUpgradeLevel(18.0f, 2), money.dollar.get(), 90)});
    auto info = MakeEquipmentInfo("Desk");
    info->SetSpeedInfo(speed.get());
    TestEquipment desk(info.get(), EngineBuildableKind::CheckInDesk, "desk_9");
    desk.InitializeUpgrades([](int32_t) {});
    // Saved out of order, with another upgrade's row among them.
    desk.RestoreUpgrades({EquipmentUpgradeRow("desk_speed", "desk_9", 3, 3000), EquipmentUpgradeRow("other", "desk_9", 1, 10),
                          EquipmentUpgradeRow("desk_speed", "desk_9", 1, 1000), EquipmentUpgradeRow("desk_speed", "desk_9", 2, 2000)});
    EXPECT_EQ(desk.PAXSpeed(GetParam().time), GetParam().speed);
}

// Purchases are at 1000, 2000 and 3000. A purchase counts from its own moment: 1999 still gives 6
// and 2000 gives 12. Before the first purchase there is no earlier level to fall back on, so the
// base speed of 6 applies at 999 too.
INSTANTIATE_TEST_SUITE_P(Cases, PassengerSpeed,
                         ::testing::Values(EquipmentSpeedCase{"BeforeTheFirstPurchaseLevelZero", 999, 6.0f}, EquipmentSpeedCase{"AtTheFirst", 1000, 6.0f},
                                           EquipmentSpeedCase{"JustBeforeTheSecond", 1999, 6.0f}, EquipmentSpeedCase{"AtTheSecond", 2000, 12.0f},
                                           EquipmentSpeedCase{"LongAfterTheThird", 900000, 18.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EngineEquipmentSpeedUpgrade, WithoutASpeedConfigurationTheSpeedIsTheDefaultOne) {
    auto info = MakeEquipmentInfo("Entry");
    TestEquipment entry(info.get());
    entry.InitializeUpgrades([](int32_t) {});
    // No speed info means no upgrade object, so callers of this getter must expect null. PAXSpeed
    // covers that case itself with the default speed, and the upgrades cost nothing.
    EXPECT_EQ(entry.EngineEquipmentPAXSpeed(), nullptr);
    EXPECT_EQ(entry.PAXSpeed(100), SpeedUpgradeLevel::kDefaultSpeedInMin);
    EXPECT_EQ(entry.UpgradeDailyCosts(), 0);
}

TEST(EngineEquipmentHauls, AreTheConfiguredOnesAndNoneWithoutConfiguration) {
    auto info = MakeEquipmentInfo("CheckIn");
    info->SetAuthorizedHauls({HaulType::ShortHaul, HaulType::LongHaul});
    TestEquipment desk(info.get());
    EXPECT_EQ(desk.AuthorizedHauls(), (std::vector<HaulType>{HaulType::ShortHaul, HaulType::LongHaul}));
    TestEquipment unconfigured;
    EXPECT_TRUE(unconfigured.AuthorizedHauls().empty());
}

struct MediumHaulCase {
    const char* name;
    std::vector<EquipmentUpgradeRow> saved;
    bool mediumHaul;
};

class RunwayMediumHaul : public ::testing::TestWithParam<MediumHaulCase> {};

// The index is the number of purchase times, the base level being the first.
TEST_P(RunwayMediumHaul, NeedsAHaulTypeUpgradeIndexAboveOne) {
    testing::Money money;
    using Level = HaulTypeCompatibilityUpgradeLevel;
    auto haulTypes = testing::MakeInfo<HaulTypeCompatibilityInfo>(
        "runway_hauls", {testing::Priced(Level({HaulType::ShortHaul}), money.dollar.get(), 0),
                         testing::Priced(Level({HaulType::ShortHaul, HaulType::MediumHaul}), money.dollar.get(), 10),
                         testing::Priced(Level({HaulType::ShortHaul, HaulType::MediumHaul, HaulType::LongHaul}), money.dollar.get(), 20)});
    auto info = engine::ScriptableObject::CreateInstance<EngineRunwayInfo>();
    // The two other upgrades are left null, and the runway must still initialize and restore with
    // only the haul types present.
    info->SetUpgrades(haulTypes.get(), nullptr, nullptr);
    EngineRunway runway;
    runway.SetInfo(info.get());
    runway.SetUID("runway_1");
    runway.InitializeUpgrades([](int32_t) {});
    // For a new runway the restore is skipped altogether, so this case checks the state that
    // initialization alone leaves behind.
    if (!GetParam().saved.empty()) runway.RestoreUpgrades(GetParam().saved);
    EXPECT_EQ(runway.HasMediumHaulUpgrade(), GetParam().mediumHaul);
}

// The first row records the base level, so one row is not yet an upgrade. Two rows give an index
// of 2, above one, and medium haul is available; a third row keeps it available.
INSTANTIATE_TEST_SUITE_P(Cases, RunwayMediumHaul,
                         ::testing::Values(MediumHaulCase{"NewRunway", {}, false},
                                           MediumHaulCase{"SavedBaseLevelOnly", {EquipmentUpgradeRow("runway_hauls", "runway_1", 1, 10)}, false},
                                           MediumHaulCase{"OneLevelBought",
                                                          {EquipmentUpgradeRow("runway_hauls", "runway_1", 1, 10),
                                                           EquipmentUpgradeRow("runway_hauls", "runway_1", 2, 20)},
                                                          true},
                                           MediumHaulCase{"TwoLevelsBought",
                                                          {EquipmentUpgradeRow("runway_hauls", "runway_1", 1, 10),
                                                           EquipmentUpgradeRow("runway_hauls", "runway_1", 2, 20),
                                                           EquipmentUpgradeRow("runway_hauls", "runway_1", 3, 30)},
                                                          true}),
                         [](const auto& info) { return std::string(info.param.name); });

// No info is set on this runway. Initialization leaves the haul type upgrade null, and
// HasMediumHaulUpgrade answers false instead of reaching through it.
TEST(EngineEquipmentHauls, ARunwayWithoutHaulTypeConfigurationHasNoMediumHaulUpgrade) {
    EngineRunway runway;
    runway.InitializeUpgrades([](int32_t) {});
    EXPECT_EQ(runway.HaulTypeCompatibility(), nullptr);
    EXPECT_FALSE(runway.HasMediumHaulUpgrade());
}

TEST(EngineEquipmentIdentity, TheTwinIsItsOwnEngineObjectAndCarriesTheHygieneSettings) {
    auto info = MakeEquipmentInfo("Bin");
    // Value, width and depth are three different numbers, so swapping two of them on the way to
    // the interface would show in the checks below.
    info->SetHygiene(true, true, 5, 3, 2);
    TestEquipment bin(info.get(), EngineBuildableKind::PAXService, "bin_1");
    IEngineBuildable& buildable = bin;
    // The address is compared through the interface reference, because the engine object is the
    // equipment itself seen as an IEngineBuildable and not a separate object.
    EXPECT_EQ(bin.GetEngineObject(), &buildable);
    EXPECT_EQ(buildable.UID(), "bin_1");
    EXPECT_TRUE(buildable.HygieneUnderneath());
    EXPECT_TRUE(buildable.HygieneEffect());
    EXPECT_EQ(buildable.HygieneValue(), 5);
    EXPECT_EQ(buildable.HygieneAoeWidth(), 3);
    EXPECT_EQ(buildable.HygieneAoeDepth(), 2);
    EXPECT_FALSE(buildable.Closed().Value());
    // The info comes back as the same pointer that was given. The equipment refers to it without a
    // copy, so later changes to the info are visible through the equipment.
    EXPECT_EQ(bin.EquipmentInfo(), info.get());
    EXPECT_EQ(bin.EntryPoint(), nullptr);
}

}  // namespace
}  // namespace airport

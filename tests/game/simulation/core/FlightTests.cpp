// Passenger and general-aviation flights: ids, planned stage times, origin and destination,
// payments, save rows, boarding state, their place in their contract and moving a planned flight.
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/data/config/GeneralAviationInfo.h"
#include "game/data/config/PAXAircraftType.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/rows/PlayerContractRow.h"

namespace airport {
namespace {

using nlohmann::json;
using testing::CurrentPack;

// Builds flights straight from a contract or an aircraft model and checks what they derive from
// it: id, stage times, payments and save row. A flight holds its contract by pointer, so the tests
// keep the contract in a local that outlives it. Restoring goes through a FlightRow that carries
// just the contract's id, so the contract must be registered first. Later fixtures add a content
// pack with a fixed parking time, a real save file for counting a contract's flights, and an
// engine with an action queue.
class FlightTest : public ::testing::Test {
protected:
    ContractInfo Contract(const std::string& id, int32_t totalFlights = 3, double perPax = 2.5) {
        return ContractInfo(id, pack_.Model("aircraft_model_narrowbody_180"), "Blue Air", 700, perPax, totalFlights);
    }
    CurrentPack pack_;
};

TEST_F(FlightTest, PassengerFlightIdIsRampContractAndPlannedTimeUnlessGiven) {
    ContractInfo contract = Contract("C7");
    PAXFlight generated("", "R1", &contract, 86400, 0, 0);
    EXPECT_EQ(generated.FlightId(), "R1_C7_86400");
    // An id made of blanks counts as not given, just like an empty one, so it is generated too.
    PAXFlight blank("   ", "R1", &contract, 86400, 0, 0);
    EXPECT_EQ(blank.FlightId(), "R1_C7_86400");
    PAXFlight given("F-1", "R1", &contract, 86400, 0, 0);
    EXPECT_EQ(given.FlightId(), "F-1");
}

TEST_F(FlightTest, PassengerScheduleFollowsTheAircraftTypeDurations) {
    ContractInfo contract = Contract("C1");
    const int64_t start = 1'000'000;
    PAXFlight flight("", "R1", &contract, start, 0, 0);
    const PAXAircraftType& t = *flight.AircraftType();
    EXPECT_EQ(flight.TheoreticalTaxiwayInStartTime(), start + t.LandingDuration());
    // From here each stage is checked against the start of the one before plus that stage's
    // duration. A wrong or skipped duration therefore fails at its own stage, and not just at the
    // end of the chain.
    EXPECT_EQ(flight.TheoreticalDisembarkationStartTime(), flight.TheoreticalTaxiwayInStartTime() + t.TaxiwayInDuration());
    EXPECT_EQ(flight.TheoreticalInspectionStartTime(), flight.TheoreticalDisembarkationStartTime() + t.DisembarkationDuration());
    EXPECT_EQ(flight.TheoreticalWaitingStartTime(), flight.TheoreticalInspectionStartTime() + t.InspectionDuration());
    EXPECT_EQ(flight.TheoreticalBoardingTime(), flight.TheoreticalWaitingStartTime() + t.WaitDuration());
    EXPECT_EQ(flight.TheoreticalTaxiwayOutStartTime(), flight.TheoreticalBoardingTime() + t.BoardingDuration());
    EXPECT_EQ(flight.TheoreticalTakeOffStartTime(), flight.TheoreticalTaxiwayOutStartTime() + t.TaxiwayOutDuration());
    EXPECT_EQ(flight.TheoreticalTakeOffEndTime() - flight.TheoreticalTakeOffStartTime(), t.TakeOffDuration());
    // The planned start is the start of the landing, not the moment at the ramp.
    EXPECT_EQ(flight.TheoreticalLandingStartTime(), start);
    EXPECT_EQ(flight.GetHaulType(), HaulType::MediumHaul);
    // No real end time was given, so the flight counts as not flown, whatever its planned times
    // say.
    EXPECT_FALSE(flight.IsFlown());
    // Origin and destination come from the medium-haul table and differ.
    EXPECT_FALSE(flight.From().empty());
    EXPECT_NE(flight.From(), flight.To());
}

TEST_F(FlightTest, PassengerPaymentsRoundHalvesToEvenAndCutTowardZero) {
    ContractInfo contract = Contract("C2", 3, 2.5);
    PAXFlight flight("", "R1", &contract, 5000, 0, 0);
    // Three passengers at 2.5 make 7.5, a half, on which the two payment methods part ways.
    for (int i = 0; i < 3; ++i) flight.IncreaseBoardedPassengerCount();
    EXPECT_EQ(flight.GetTakeOffPayment(), 700);
    EXPECT_EQ(flight.GetPaxChargesPayment(), 8);  // 7.5 -> 8
    engine::LogCapture logs;
    // The sum cuts the passenger part, 700 + 7, so it is one less than the two payments asked for
    // separately, 700 + 8. The log line shows the same cut amount.
    EXPECT_EQ(flight.GetFlightPayment(), 707);  // 7.5 cut to 7
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "Getting payment for one take-off ($700) and 3 passengers ($7)"));
    ContractInfo odd = Contract("C3", 3, 3.5);
    PAXFlight other("", "R1", &odd, 5000, 0, 0);
    other.IncreaseBoardedPassengerCount();
    EXPECT_EQ(other.GetPaxChargesPayment(), 4);  // 3.5 -> 4
}

TEST_F(FlightTest, BoardingStateResetsAndADuplicatePassengerIsRefused) {
    ContractInfo contract = Contract("C4");
    PAXFlight flight("", "R1", &contract, 5000, 0, 0);
    // Any distinct address will do, as the list is checked by pointer and the passenger itself is
    // not read.
    auto* passenger = reinterpret_cast<EnginePassenger*>(&contract);  // identity only
    flight.AddBoardingPassenger(passenger);
    engine::LogCapture logs;
    flight.AddBoardingPassenger(passenger);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, PAXFlight::kAlreadyBoardingError));
    EXPECT_EQ(flight.BoardingPassengers().size(), 1u);
    flight.IncreaseBoardedPassengerCount();
    // Noted before the reset, which has to clear the boarding state and yet leave the schedule as
    // it was.
    const int64_t takeOff = flight.TheoreticalTakeOffEndTime();
    flight.Reset();
    EXPECT_TRUE(flight.BoardingPassengers().empty());
    EXPECT_EQ(flight.BoardedPassengersCount().Value(), 0);
    EXPECT_EQ(flight.TheoreticalTakeOffEndTime(), takeOff);
}

TEST_F(FlightTest, SaveRowCarriesTheFlightAndAPassengerFlightRebuildsFromIt) {
    ContractInfo contract = Contract("C5");
    // The row stores "C5" and not the pointer, so without this the rebuilt flight could not find
    // its contract.
    ContractManager::Register(&contract);
    PAXFlight flight("", "R2", &contract, 7200, 7300, 0);
    flight.SetIsCancelled(true);
    // A quarter has an exact float value, so nothing is lost on the way through the row.
    flight.SetRunwayWear(0.25f);
    const FlightRow row = flight.CreateFlightSave();
    EXPECT_EQ(row._flightId, "R2_C5_7200");
    EXPECT_EQ(row._rampId, "R2");
    EXPECT_EQ(row._contractId, "C5");
    EXPECT_EQ(row._startTime, 7200);
    EXPECT_EQ(row._realStartTime, 7300);
    EXPECT_TRUE(row._isCancelled);
    EXPECT_EQ(row._from, flight.From());
    EXPECT_FLOAT_EQ(row._runwayWear, 0.25f);

    PAXFlight rebuilt(row);
    EXPECT_EQ(rebuilt.FlightId(), row._flightId);
    EXPECT_EQ(rebuilt.GetContractInfo(), &contract);
    // The row carries the start and not the later stage times; these are worked out again from the
    // contract's aircraft type.
    EXPECT_EQ(rebuilt.TheoreticalTakeOffEndTime(), flight.TheoreticalTakeOffEndTime());
    // The rest of what the row holds comes back with it.
    EXPECT_TRUE(rebuilt.IsCancelled());
    EXPECT_EQ(rebuilt.From(), flight.From());
    EXPECT_EQ(rebuilt.To(), flight.To());
    EXPECT_FLOAT_EQ(rebuilt.RunwayWear(), 0.25f);
}

// A flight counts as flown in the save only with its take-off's charge: one whose end time is set
// but whose charge is not booked (the replay's take-off under way, a charge rolled back) is saved
// unflown, so that the next start takes its take-off up again rather than passing it over unpaid.
TEST_F(FlightTest, TheSaveRowCarriesTheTakeOffEndOnlyWithItsCharge) {
    ContractInfo contract = Contract("C6");
    // The 9000 is the real end time. The flight holds it from the start, but the row shows 0 until
    // the charge is marked, and then 9000.
    PAXFlight flight("", "R2", &contract, 7200, 7300, 9000);
    EXPECT_EQ(flight.CreateFlightSave()._realEndTime, 0);
    EXPECT_FALSE(flight.CreateFlightSave()._takeOffCharged);
    flight.SetTakeOffCharged(true);
    EXPECT_EQ(flight.CreateFlightSave()._realEndTime, 9000);
    EXPECT_TRUE(flight.CreateFlightSave()._takeOffCharged);
}

TEST_F(FlightTest, ARowWhoseContractIsUnknownIsReportedAndGivesNoScheduleNorPayments) {
    FlightRow row;
    row._flightId = "R9_gone_100";
    row._contractId = "gone";
    row._startTime = 100;
    // The list of reports is shared, so the test compares with the count before instead of
    // expecting exactly one.
    const size_t before = platform::CrashReporter::Reports().size();
    PAXFlight orphan(row);
    EXPECT_EQ(platform::CrashReporter::Reports().size(), before + 1);
    EXPECT_EQ(orphan.GetContractInfo(), nullptr);
    // With no contract there is no aircraft type to take durations from, so the schedule stays at
    // 0. The payments and the place in the contract must cope with the null contract as well.
    EXPECT_EQ(orphan.TheoreticalTakeOffEndTime(), 0);
    EXPECT_EQ(orphan.GetTakeOffPayment(), 0);
    EXPECT_FALSE(orphan.IsLastFlightInContract());
    EXPECT_EQ(orphan.GetFlightNumberInContract(), 0);
}

class GeneralAviationFlightTest : public ::testing::Test {
protected:
    // A model whose stay is exactly `minutes` (min = max) and a parking fee.
    GeneralAviationAircraftModel* FixedModel(int minutes, int fee) {
        pack_.Write("aircraft_models/general_aviation/fixed.json",
                    {{"$type", "GeneralAviationAircraftModel"}, {"id", "fixed"}, {"name", "Fixed"},
                     {"aircraftType", "aircraft_type_general_aviation"}, {"liveries", json::array()},
                     {"parkingMinDuration", minutes}, {"parkingMaxDuration", minutes}});
        pack_.Edit("aircraft_models/settings/general_aviation_info.json", [fee](json& j) { j["parkingFee"] = fee; });
        current_ = std::make_unique<CurrentPack>(pack_.Root());
        return dynamic_cast<GeneralAviationAircraftModel*>(current_->pack->Find("fixed"));
    }
    testing::TestPack pack_;
    // Comes after pack_ so that it is destroyed first, before the folder it was loaded from.
    std::unique_ptr<CurrentPack> current_;
};

// One row of the parking table: the stay in minutes as written in the file, the fee for an hour,
// and the payment expected.
struct ParkingCase {
    int minutes;
    int fee;
    int32_t expected;
};
class GeneralAviationParking : public GeneralAviationFlightTest, public ::testing::WithParamInterface<ParkingCase> {};

TEST_P(GeneralAviationParking, PaymentIsHoursTimesFeeRoundedHalfToEven) {
    const ParkingCase c = GetParam();
    GeneralAviationAircraftModel* model = FixedModel(c.minutes, c.fee);
    GeneralAviationFlight flight("", "general_ramp_1", 0, model, 1000, 0, 0);
    // The file gives minutes, the flight answers in seconds: 90 becomes 5400.
    EXPECT_EQ(flight.ParkingDuration(), c.minutes * 60);
    EXPECT_EQ(flight.GetGeneralAviationParkingPayment(), c.expected);
}
// 1.5 hours at 10 make 15 exactly. 0.75 hours at 5 make 3.75, rounded to 4. Half an hour at 5
// makes 2.5, which goes to the even 2 and not up to 3.
INSTANTIATE_TEST_SUITE_P(Cases, GeneralAviationParking,
                         ::testing::Values(ParkingCase{90, 10, 15}, ParkingCase{45, 5, 4}, ParkingCase{30, 5, 2}));

TEST_F(GeneralAviationFlightTest, TheSameIdDrawsTheSameStayAndCitiesAndTheScheduleAddsTheStay) {
    CurrentPack pack;
    GeneralAviationAircraftModel* model = pack.GaModel();
    GeneralAviationFlight first("general_ramp_1_x_1", "general_ramp_1", 0, model, 50'000, 0, 0);
    // Puts the shared generator into another state between the two flights. The second still
    // matches the first, so the draws must follow from the flight's id and not from what was drawn
    // before.
    engine::Random::InitState(1234);  // whatever happened in between
    GeneralAviationFlight second("general_ramp_1_x_1", "general_ramp_1", 1, model, 50'000, 0, 0);
    EXPECT_EQ(first.ParkingDuration(), second.ParkingDuration());
    EXPECT_EQ(first.From(), second.From());
    EXPECT_EQ(first.To(), second.To());
    EXPECT_NE(first.From(), first.To());
    EXPECT_GE(first.ParkingDuration(), model->ParkingMinDuration());
    // The longest stay is exclusive: a draw reaches the minimum but stays below the maximum.
    EXPECT_LT(first.ParkingDuration(), model->ParkingMaxDuration());

    const GenericAircraftType& type = *model->AircraftType();
    // A general-aviation flight goes from the taxiway straight to inspection, with no disembarking
    // in between.
    EXPECT_EQ(first.TheoreticalInspectionStartTime(), 50'000 + type.LandingDuration() + type.TaxiwayInDuration());
    EXPECT_EQ(first.TheoreticalTaxiwayOutStartTime(), first.TheoreticalInspectionStartTime() + first.ParkingDuration());
    EXPECT_EQ(first.TheoreticalTakeOffEndTime() - first.TheoreticalTakeOffStartTime(), type.TakeOffDuration());
    // The type's total covers the fixed stages, and the drawn stay comes on top.
    EXPECT_EQ(first.TheoreticalTakeOffEndTime(), 50'000 + type.TotalStayDuration() + first.ParkingDuration());

    GeneralAviationFlight generated("", "general_ramp_1", 2, model, 60'000, 0, 0);
    EXPECT_EQ(generated.FlightId(), "general_ramp_1_" + model->Name() + "_60000");
    // There is no contract behind such a flight, so the model's name takes its place, in the
    // generated id too.
    EXPECT_EQ(generated.GetContractId(), model->Name());
    EXPECT_EQ(generated.ContractorName(), "BaseTranslation/GeneralAviation");
    EXPECT_EQ(generated.GetTakeOffPayment(), 150);
    const int64_t before = generated.TheoreticalTakeOffEndTime();
    generated.Reset();
    // Reset must not draw another stay, or the planned end would move.
    EXPECT_EQ(generated.TheoreticalTakeOffEndTime(), before);
}

TEST_F(GeneralAviationFlightTest, RestoredFromARowKeepsCitiesAndWear) {
    CurrentPack pack;
    FlightRow row;
    row._flightId = "general_ramp_2_x_9";
    row._startTime = 9000;
    row._realStartTime = 9100;
    row._realEndTime = 12000;
    // Cities given in the row win over the ones that would be drawn from the id.
    row._from = "Heliport";
    row._to = "Aeroclub";
    row._rampWear = 0.5f;
    row._isCancelled = true;
    GeneralAviationFlight flight("general_ramp_2", 4, pack.GaModel(), row);
    EXPECT_EQ(flight.FlightId(), row._flightId);
    EXPECT_EQ(flight.From(), "Heliport");
    EXPECT_EQ(flight.To(), "Aeroclub");
    EXPECT_FLOAT_EQ(flight.RampWear(), 0.5f);
    EXPECT_TRUE(flight.IsFlown());
    // The row's cancelled mark is not taken over here, unlike for a passenger flight. The end time
    // is, and it alone makes the flight count as flown, as the row sets no charge.
    EXPECT_FALSE(flight.IsCancelled());
    EXPECT_EQ(flight.Index(), 4);
}

// The contract's saved flights, in a real save file.
class FlightInContractTest : public FlightTest {
protected:
    // Opens a database in the test's own folder and hands it over to the manager, where the
    // flights look for the rows of their contract.
    void SetUp() override {
        auto save = std::make_unique<DatabaseUserSave>(folder_ / "UserSave.db");
        save->Initialize(NewSaveValues{});
        UserSaveManager::SetUserSave(std::move(save));
    }
    // Runs before the members are destroyed, so the save is let go while its folder still exists.
    void TearDown() override { UserSaveManager::SetUserSave(nullptr); }
    // Writes the row by SQL, without a flight object, so a test can choose id, contract and start
    // freely.
    void Save(const std::string& flightId, const std::string& contractId, int64_t start) {
        UserSaveManager::UserSave()->Database().ExecuteWrite("INSERT INTO flight (flight_id, contract_id, ramp_uid, start_datetime) VALUES ('" +
                                                             flightId + "', '" + contractId + "', 'R1', " + std::to_string(start) + ")");
    }
    engine::testing::TempFolder folder_;
};

TEST_F(FlightInContractTest, TheLastFlightIsTheLatestPlannedOnceAllAreSaved) {
    // The contract is for three flights, so nothing can be its last until three of them are saved.
    ContractInfo contract = Contract("C7", 3);
    PAXFlight early("R1_C7_900", "R1", &contract, 900, 0, 0);
    PAXFlight late("R1_C7_1000", "R1", &contract, 1000, 0, 0);
    Save("R1_C7_900", "C7", 900);
    Save("R1_C7_1000", "C7", 1000);
    // It has the same contract id and lies between the other two, so counting it would make the
    // later flight number 3 and the contract complete.
    Save("general_ramp_C7_950", "C7", 950);  // a general-aviation row never counts
    EXPECT_FALSE(late.IsLastFlightInContract());  // 2 of 3 saved
    EXPECT_EQ(late.GetFlightNumberInContract(), 2);
    EXPECT_EQ(early.GetFlightNumberInContract(), 1);

    // The third flight is saved last but planned first. Now 3 of 3 are there, and the order by
    // start is 100, 900, 1000, which moves the later flight from number 2 to 3.
    Save("R1_C7_100", "C7", 100);
    // "R1_C7_900" is the greatest id text, but the latest planned start is 1000.
    EXPECT_TRUE(late.IsLastFlightInContract());
    EXPECT_FALSE(early.IsLastFlightInContract());
    EXPECT_EQ(late.GetFlightNumberInContract(), 3);

    // Once the contract is cancelled, its latest flight no longer counts as its last.
    PlayerContractData::CancelledContracts().Add("C7", std::make_shared<PlayerContractRow>());
    EXPECT_FALSE(late.IsLastFlightInContract());

    // A flight without a row in the save has no place in the order and gets 0, although it is
    // planned after the others.
    PAXFlight unsaved("R1_C7_5000", "R1", &contract, 5000, 0, 0);
    EXPECT_EQ(unsaved.GetFlightNumberInContract(), 0);
}

TEST_F(FlightTest, MovingAPlannedFlightMovesOnlyItsLandingActionOrSchedulesOne) {
    testing::EngineRig rig;
    const int64_t t0 = testing::Utc(2025, 6, 2, 8);
    rig.Date().Init(t0);
    ContractInfo contract = Contract("C8");
    PAXFlight flight("", "R1", &contract, t0 + 5'000, 0, 0);
    // Has the same contract and start but another ramp, hence another id. Its landing must stay
    // put, which shows that the move goes by flight id.
    PAXFlight other("", "R2", &contract, t0 + 5'000, 0, 0);
    GameEngineActionsManager& actions = rig.engine->ActionsManager();
    actions.AddStartPassengersArrivalAction(flight);
    actions.AddTriggerLandingAction(flight);
    actions.AddTriggerLandingAction(other);
    flight.UpdateStartTime(t0 + 8'000);
    // Still three actions, so the landing was moved and not added a second time.
    ASSERT_EQ(actions.Actions().size(), 3u);
    EXPECT_EQ(actions.FindLandingAction(flight.FlightId())->TimeToExecute, t0 + 8'000);
    EXPECT_EQ(actions.FindLandingAction(other.FlightId())->TimeToExecute, t0 + 5'000);
    EXPECT_EQ(actions.Actions()[0]->Type, ActionType::TriggerPassengerArrival);
    EXPECT_EQ(actions.Actions()[0]->TimeToExecute, t0 + 5'000 - 300);  // the arrival stays
    // The later stages follow the new start, so the schedule was worked out again and not just the
    // action's time.
    EXPECT_EQ(flight.TheoreticalTaxiwayInStartTime(), t0 + 8'000 + flight.AircraftType()->LandingDuration());

    PAXFlight unscheduled("", "R3", &contract, t0 + 6'000, 0, 0);
    // No landing was queued for this flight, so there is nothing to move, and the call has to add
    // an action at the new time.
    unscheduled.ChangeTheoreticalLandingStartTime(t0 + 9'000);
    ASSERT_NE(actions.FindLandingAction(unscheduled.FlightId()), nullptr);
    EXPECT_EQ(actions.FindLandingAction(unscheduled.FlightId())->TimeToExecute, t0 + 9'000);
}

}  // namespace
}  // namespace airport

// The contract objective kinds: what each measures of an ended and of a stored flight, how its
// run-time objective follows the bus or the stored flights, and its texts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/ContractObjectiveKinds.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/save/objectives/ContractObjective.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/support/OpenSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationResult.h"
#include "game/simulation/objectives/ContractObjectiveKinds.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PAXSatisfaction.h"
#include "game/simulation/passengers/support/EnginePassengerTestAccess.h"
#include "game/simulation/support/FixtureTerminal.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"

namespace airport::contract_objective_kinds_tests {

using platform::Messenger;

// Tests contract objectives on two levels: the definition, which measures one flight or one stored
// performance row, and the run-time objective, which gathers progress for a whole contract. Most
// tests build a definition, sign contract A with a copy of it that carries the goal, then send
// messages or publish rows and compare the progress with a value worked out by hand. Messages and
// rows of a second contract are mixed in to show that they change nothing. The objectives listen
// on global channels, so the contract id in a message, or the contract of its flight, decides who
// reacts.
template <class D>
std::unique_ptr<D> Definition(const std::string& id, nlohmann::json fields = nlohmann::json::object()) {
    auto definition = engine::ScriptableObject::CreateInstance<D>();
    fields["id"] = id;
    definition->FromJson(fields);
    return definition;
}

// The caller owns the model and has to keep it alive, since the contracts here are given its bare
// pointer. The seat count also goes into the id, so models of different sizes have different ids.
std::unique_ptr<AircraftModel> Model(int32_t seats) {
    auto model = engine::ScriptableObject::CreateInstance<AircraftModel>();
    model->FromJson({{"id", "model_" + std::to_string(seats)}, {"pax", seats}, {"liveries", nlohmann::json::array()}});
    return model;
}

// A flight that was completed and has no delay, wear or passenger figures until the test sets
// them. The id joins contract and number, as in "A_1", so rows of one contract need different
// numbers to stay apart.
FlightPerformanceRow Stored(const std::string& contractId, int32_t number) {
    FlightPerformanceRow row;
    row._flightId = contractId + "_" + std::to_string(number);
    row._contractId = contractId;
    row._flightNumber = number;
    row._completionStatus = "Perfect";
    return row;
}

// A loaded save, the kinds installed, and contract A: a Charter of 10 flights of a 100-seat
// aircraft, registered and signed with the definitions the test gives it.
class ContractObjectiveKinds : public testing::OpenSave {
protected:
    // The base opens the save first. Registering a_ here lets the tests sign it straight away.
    void SetUp() override {
        OpenSave::SetUp();
        InstallContractObjectiveKinds();
        ContractManager::Register(&a_);
    }
    // The contract's copy of the definition with the goal, signed: its run-time objective.
    ContractObjective& Sign(const ContractObjectiveData& definition, float goal) {
        // The definition is copied, so the goal belongs to the contract and the test's own
        // definition is left as it was. The copy is added before signing, because signing creates
        // the run-time objectives from the contract's list; the last one in the record therefore
        // belongs to the copy just added. record_ keeps the record, and with it the returned
        // reference, alive for the test.
        a_.GetObjectives().push_back(ContractInfo::CreateObjective(definition, goal));
        EXPECT_TRUE(PlayerContractData::AddSignedContract(a_));
        record_ = PlayerContractData::GetContractRowById("A");
        return *record_->Objectives.back();
    }
    // Valid only once the contract has an objective, normally after Sign, as back() on an empty
    // list is undefined.
    const ContractObjectiveData& Copy() const { return *a_.GetObjectives().back(); }
    // The performance and its flight's row (the averages read the contract's flights).
    void Store(const FlightPerformanceRow& row) {
        Sql("INSERT INTO flight (flight_id, contract_id) VALUES ('" + row.FlightId() + "', '" + row.ContractId() + "');");
        ASSERT_TRUE(save->AddFlightPerformance(std::make_shared<FlightPerformanceRow>(row)));
    }

    // Must stay declared before a_: members are initialised in the order of declaration, and a_
    // reads this pointer in its initialiser.
    std::unique_ptr<AircraftModel> model_ = Model(100);
    ContractInfo a_{"A", model_.get(), "Blue Air", 700, 2.5, 10};
    std::shared_ptr<PlayerContractRow> record_;
};

TEST_F(ContractObjectiveKinds, DurationsMeasureLateFlightsAndFollowTheMeanOfEveryFlight) {
    auto landing = Definition<LandingDelayObjectiveData>("landing");
    ContractObjective& objective = Sign(*landing, 10.0f);
    const ContractObjectiveData& goal10 = Copy();

    // Times are in seconds and the result is in minutes: landing 180 s early gives -3. An early
    // flight gets a completion of 1, not more.
    PAXFlight early("F1", "ramp", &a_, 1000, 1000 - 180, 0);
    EXPECT_FLOAT_EQ(goal10.GetRawCompletionValue(early), -3.0f);
    EXPECT_FLOAT_EQ(goal10.GetCompletionForFlight(early), 1.0f);
    // 1200 s late is 20 minutes, and 10 / 20 gives 0.5.
    PAXFlight late("F2", "ramp", &a_, 1000, 1000 + 1200, 0);
    EXPECT_FLOAT_EQ(goal10.GetCompletionForFlight(late), 0.5f);
    FlightPerformanceRow row = Stored("A", 1);
    EXPECT_FLOAT_EQ(goal10.GetCompletionForFlight(row), 1.0f);  // on time
    row._arrivalDelay = 1200;
    EXPECT_FLOAT_EQ(goal10.GetCompletionForFlight(row), 0.5f);

    Messenger::Broadcast<std::string, int64_t>(BroadcastEvents::LandingDelayUpdated, "A", 1200);
    EXPECT_FLOAT_EQ(objective.Progress().Value(), 0.5f);
    Messenger::Broadcast<std::string, int64_t>(BroadcastEvents::LandingDelayUpdated, "A", 0);
    EXPECT_FLOAT_EQ(objective.Progress().Value(), 1.0f);  // mean 10 minutes
    // Together with the next message the delays are 1200, 0, 2400 and 0, which is 3600 s over four
    // flights, or 15 minutes. If the early flight counted as -2400 the mean would be 5 minutes and
    // would hide the late ones.
    Messenger::Broadcast<std::string, int64_t>(BroadcastEvents::LandingDelayUpdated, "A", 2400);
    Messenger::Broadcast<std::string, int64_t>(BroadcastEvents::LandingDelayUpdated, "A", -2400);  // counts as 0
    EXPECT_FLOAT_EQ(objective.Progress().Value(), 10.0f / 15.0f);  // mean 15 minutes over four
    Messenger::Broadcast<std::string, int64_t>(BroadcastEvents::LandingDelayUpdated, "B", 99999);  // another contract
    // The delays are kept in seconds with the early one already raised to 0, and contract B's
    // 99999 was never added.
    EXPECT_EQ(dynamic_cast<LandingDelayObjective&>(objective).Values(), (std::vector<float>{1200, 0, 2400, 0}));
}

TEST_F(ContractObjectiveKinds, ARestoredTakeOffDelayAveragesTheStoredFlightsWithLaterOnes) {
    auto takeOff = Definition<TakeOffDelayObjectiveData>("take_off");
    // Signing puts contract A and its objective into the save; the objective under test is the
    // second one, created below.
    ContractObjective& signedOne = Sign(*takeOff, 1.0f);
    (void)signedOne;
    for (int64_t delay : {0, 60, 120}) {
        // The delay doubles as the flight number, which gives the three rows the separate ids A_0,
        // A_60 and A_120.
        FlightPerformanceRow row = Stored("A", static_cast<int32_t>(delay));
        row._departureDelay = delay;
        Store(row);
    }
    // The flights are stored before this point, because the restored objective takes its earlier
    // delays from them; the objective's row holds just a progress figure and no delays.
    std::shared_ptr<ContractObjective> restored = Copy().CreateRuntimeObject(a_);
    restored->Restore(ContractObjectiveRow("take_off", 0.3f, false, "A"));
    auto& duration = dynamic_cast<TakeOffDelayObjective&>(*restored);
    EXPECT_EQ(duration.Values(), (std::vector<float>{0, 60, 120}));
    EXPECT_FLOAT_EQ(restored->Progress().Value(), 0.3f);  // the row's, until the next flight
    Messenger::Broadcast<std::string, int64_t>(BroadcastEvents::TakeOffDelayUpdated, "A", 240);
    // (0 + 60 + 120 + 240) / 4 is 105 s, or 1.75 minutes, against a goal of 1. Had the stored
    // flights been left out, the mean would be 4 minutes and the progress 0.25.
    EXPECT_FLOAT_EQ(restored->Progress().Value(), 1.0f / 1.75f);  // mean 105 s
    // The test made this objective itself, outside the contract's record, so it also takes its
    // listeners off before the object goes away.
    restored->UnregisterListeners();
}

TEST_F(ContractObjectiveKinds, RatesAddOneShareOfThePotentialPassengersAndReadStoredDesks) {
    testing::FixtureTerminal terminal;
    auto boarding = Definition<BoardingRateObjectiveData>("boarding");
    ContractObjective& objective = Sign(*boarding, 0.5f);
    // 10 flights of 100 seats give 1000 potential passengers, so one boarding adds 1 / 1000 to the
    // progress.
    ASSERT_EQ(dynamic_cast<BoardingRateObjective&>(objective).Total(), 1000);

    PAXFlight flight("F1", "ramp", &a_, 1000, 1000, 0);
    ContractInfo b{"B", model_.get(), "Blue Air", 700, 2.5, 10};
    PAXFlight other("F2", "ramp", &b, 1000, 1000, 0);
    EnginePassenger pax(terminal.Info(), &flight, 0, true, engine::Vector3(0, 0, 0), 0, 1);
    EnginePassenger stranger(terminal.Info(), &other, 0, true, engine::Vector3(0, 0, 0), 1, 2);
    for (int i = 0; i < 250; ++i) Messenger::Broadcast<EnginePassenger*>(BroadcastEvents::PAXBoarded, &pax);
    // This passenger's flight belongs to contract B, so the sum stays at 250 boardings.
    Messenger::Broadcast<EnginePassenger*>(BroadcastEvents::PAXBoarded, &stranger);
    EXPECT_NEAR(objective.Progress().Value(), 0.25f, 1e-5f);  // 250 additions of a thousandth
    // The progress of 0.25 is half of the goal of 0.5.
    EXPECT_NEAR(objective.GetCompletion(), 0.5f, 1e-5f);
    // Puts an exact 0.25 in place of the sum of 250 rounded additions, so the text and colour
    // below rest on exactly 0.25 / 0.5 and not on a value slightly beside it.
    objective.SetProgress(0.25f);
    const std::string contractText = Copy().GetFormattedCompletionForContract(*record_, 1, terminal.GetAirline(), 0);
    EXPECT_EQ(contractText, ContractObjectiveData::GetCompletionColorCode(0.5f, 1, terminal.GetAirline(), 0) + "50 %</color>");

    FlightPerformanceRow row = Stored("A", 1);
    // The row's rate is the desked passengers over the debarked ones, here 73 / 100, so a flight
    // with no debarked passengers needs the separate answer of 0 checked below.
    row._debarkedPAX = 100;
    row._boardingDeskedPAX = 73;
    EXPECT_FLOAT_EQ(Copy().GetCompletionForFlight(row), 1.0f);  // 0.73 / 0.5, capped
    row._debarkedPAX = 0;
    EXPECT_FLOAT_EQ(Copy().GetCompletionForFlight(row), 0.0f);  // no division
    // A flight's text takes the colour of its completion's whole part.
    row._debarkedPAX = 100;
    // 30 / 100 against 0.5 is 0.6: the text says 60 %, but the whole part of 0.6 is 0, so the
    // colour is that of 0.
    row._boardingDeskedPAX = 30;
    EXPECT_EQ(Copy().GetFormattedCompletionForFlight(row, 1, terminal.GetAirline(), 0),
              ContractObjectiveData::GetCompletionColorCode(0.0f, 1, terminal.GetAirline(), 0) + "60 %</color>");
}

TEST_F(ContractObjectiveKinds, FlightCompletionCountsTakeOffsAndNamesCancelledFlightsYes) {
    testing::FixtureTerminal terminal;
    auto completion = Definition<FlightCompletionObjectiveData>("completion");
    ContractObjective& objective = Sign(*completion, 0.8f);
    testing::FakeFlight flown(1000, false, 2000);
    flown.contract_ = "A";
    testing::FakeFlight another(1000, false, 2000);
    another.contract_ = "B";
    // The same flight is sent twice and counts twice, as the objective does not remember which
    // flights it has seen. Two take-offs out of 10 flights give 0.2, and 0.2 / 0.8 is 0.25. The
    // casts give the list one element type, the one the message is sent with.
    for (IFlight* flight : {static_cast<IFlight*>(&flown), static_cast<IFlight*>(&another), static_cast<IFlight*>(&flown)})
        Messenger::Broadcast<IFlight*>(BroadcastEvents::FlightTookOff, flight);
    EXPECT_FLOAT_EQ(objective.Progress().Value(), 0.2f);
    EXPECT_FLOAT_EQ(objective.GetCompletion(), 0.25f);

    // A flight that took off measures 1, and 1 / 0.8 is 1.25, so the definition itself does not
    // cap the result.
    PAXFlight tookOff("F1", "ramp", &a_, 1000, 1000, 5000);
    EXPECT_FLOAT_EQ(Copy().GetCompletionForFlight(tookOff), 1.25f);  // clamped when stored
    const std::string colourOne = ContractObjectiveData::GetCompletionColorCode(1.0f, 1, terminal.GetAirline(), 0);
    const std::string colourZero = ContractObjectiveData::GetCompletionColorCode(0.0f, 1, terminal.GetAirline(), 0);
    FlightPerformanceRow done = Stored("A", 1);
    EXPECT_EQ(Copy().GetFormattedCompletionForFlight(done, 1, terminal.GetAirline(), 0), colourOne + " " + platform::Localization::Translate(FlightCompletionObjectiveData::NoKey) + "</color>");
    // Built with ids and a number alone, without the "Perfect" status that Stored sets, this row
    // counts as a flight that was not completed. The text answers whether the flight was
    // cancelled, so completion 0 goes with "yes" and completion 1 with "no".
    FlightPerformanceRow cancelled("A_2", "A", 2);
    EXPECT_FLOAT_EQ(Copy().GetCompletionForFlight(cancelled), 0.0f);
    EXPECT_EQ(Copy().GetFormattedCompletionForFlight(cancelled, 1, terminal.GetAirline(), 0), colourZero + " " + platform::Localization::Translate(FlightCompletionObjectiveData::YesKey) + "</color>");
}

TEST_F(ContractObjectiveKinds, WearTakesTheConditionLeftAgainstAPercentGoal) {
    testing::FixtureTerminal terminal;
    auto wear = Definition<WearObjectiveData>("wear");
    ContractObjective& objective = Sign(*wear, 80.0f);
    // The message carries the wear, and the progress is what is left: 1 - 0.25 = 0.75. The goal is
    // in percent, so the completion is 75 / 80 = 0.9375.
    Messenger::Broadcast<std::string, float>(BroadcastEvents::ContractWearChanged, "A", 0.25f);
    Messenger::Broadcast<std::string, float>(BroadcastEvents::ContractWearChanged, "B", 0.9f);
    EXPECT_FLOAT_EQ(objective.Progress().Value(), 0.75f);
    EXPECT_FLOAT_EQ(objective.GetCompletion(), 0.9375f);

    FlightPerformanceRow row = Stored("A", 1);
    // Equal wear of 0.3 on all three parts leaves 0.7, and 70 / 80 is 0.875. The text and its
    // colour use the 0.7 that is left, not that completion.
    row.SetWearValues(0.3f, 0.3f, 0.3f);
    EXPECT_FLOAT_EQ(Copy().GetCompletionForFlight(row), 0.875f);
    EXPECT_EQ(Copy().GetFormattedCompletionForFlight(row, 1, terminal.GetAirline(), 0),
              ContractObjectiveData::GetCompletionColorCode(0.7f, 1, terminal.GetAirline(), 0) + "70 %</color>");
    // The fixture places no runway, taxiway nor the flight's ramp: nothing to read, wear 0.
    PAXFlight flight("F1", "no_such_ramp", &a_, 1000, 1000, 2000);
    EXPECT_FLOAT_EQ(Copy().GetRawCompletionValue(flight), 0.0f);
}

// ---- Passenger kinds ----

TEST_F(ContractObjectiveKinds, PassengerCountsDivideByTheGoalOrItsShareOfTheSeats) {
    auto model = Model(120);
    a_.SetAircraftModel(model.get());
    // With this flag the goal is a share of the seats: 0.5 of 120 makes 60 passengers the target.
    // Without it, as in the next definition, the goal is the number of passengers itself.
    auto share = Definition<PaxCountOverSatisfactionObjectiveData>("share", {{"variableIsPercentageOfPax", true}, {"targetScore", 0.5}});
    auto count = Definition<PaxCountOverSatisfactionObjectiveData>("count", {{"targetScore", 0.5}});
    a_.GetObjectives().push_back(ContractInfo::CreateObjective(*share, 0.5f));
    a_.GetObjectives().push_back(ContractInfo::CreateObjective(*count, 40.0f));
    const ContractObjectiveData& byShare = *a_.GetObjectives()[0];
    const ContractObjectiveData& byCount = *a_.GetObjectives()[1];
    struct Case {
        const ContractObjectiveData* definition;
        float counted;
        float completion;
    };
    // Counting 90 against 60 gives 1.5, so going over the goal is not capped here.
    for (const Case& c : std::vector<Case>{{&byShare, 60, 1.0f}, {&byShare, 30, 0.5f}, {&byShare, 90, 1.5f}, {&byCount, 40, 1.0f}, {&byCount, 10, 0.25f}}) {
        SCOPED_TRACE(c.definition->Id() + " " + std::to_string(c.counted));
        FlightPerformanceRow row = Stored("A", 1);
        // The stored completion is 0 in every case, so the expected results can come only from the
        // count stored beside it.
        row.UpdateObjectiveCompletion(c.definition->Id(), 0.0f, c.counted);
        EXPECT_FLOAT_EQ(c.definition->GetCompletionForFlight(row), c.completion);
    }
    EXPECT_FLOAT_EQ(byShare.GetCompletionForFlight(Stored("A", 2)), 0.0f);  // no entry
}

TEST_F(ContractObjectiveKinds, PassengersCountOnlyWithARecordOfTheAreaAndAveragesReadEachPassenger) {
    testing::FixtureTerminal terminal;
    auto density = Definition<PaxCountPerAreaDensityObjectiveData>("density", {{"area", "Security"}, {"targetSatisfaction", 0.5}});
    a_.SetAirline(&terminal.GetAirline());  // its passengers' satisfaction settings
    PAXFlight flight("F1", "ramp", &a_, 1000, 1000, 0);
    std::vector<std::unique_ptr<EnginePassenger>> pax;  // each departing one joins the flight's boarding list
    for (int i = 0; i < 3; ++i)
        pax.push_back(std::make_unique<EnginePassenger>(terminal.Info(), &flight, 0, true, engine::Vector3(0, 0, 0), i, 10 + i));
    ASSERT_EQ(flight.BoardingPassengers().size(), 3u);
    pax[0]->Satisfaction()->SetDensitySatisfaction(Area::Security, 3, 0.8f);
    // Of the three passengers one counts: the first has 0.8 in Security, this one has 0.2 against
    // a target of 0.5, and the third has no record for Security at all.
    pax[1]->Satisfaction()->SetDensitySatisfaction(Area::Security, 9, 0.2f);  // below the target
    pax[2]->Satisfaction()->SetDensitySatisfaction(Area::CheckIn, 1, 1.0f);   // another area
    EXPECT_FLOAT_EQ(density->GetRawCompletionValue(flight), 1.0f);

    // The density average: 8 around each against a goal of 4; a passenger without a record adds 0.
    auto average = Definition<DensityAveragePerAreaObjectiveData>("crowding", {{"area", "Security"}, {"variable", 4}});
    // The new figures take the place of the 3 and 9 set above: (12 + 12 + 0) / 3 = 8. Fewer people
    // around is better, so the completion is the goal over the average, 4 / 8.
    pax[1]->Satisfaction()->SetDensitySatisfaction(Area::Security, 12, 0.2f);
    pax[0]->Satisfaction()->SetDensitySatisfaction(Area::Security, 12, 0.8f);
    EXPECT_FLOAT_EQ(average->GetRawCompletionValue(flight), 8.0f);
    EXPECT_FLOAT_EQ(average->GetCompletionForFlight(flight), 0.5f);

    // The speed average: 5 minutes against 10 at the boarding desk; one who never left counts the stay.
    auto speed = Definition<SpeedAveragePerAreaObjectiveData>("speed", {{"area", "Boarding"}, {"variable", 5}});
    // A stay from 100 to 700 is 600 s, or 10 minutes, for all three passengers.
    for (auto& p : pax) EnginePassengerTestAccess::SetStay(*p, Area::Boarding, 100, 700);
    EXPECT_FLOAT_EQ(speed->GetRawCompletionValue(flight), 10.0f);
    EXPECT_FLOAT_EQ(speed->GetCompletionForFlight(flight), 0.5f);
    // A leaving time of 0 stands for a passenger who has not left, so the planned time from
    // landing to take-off is used and not the negative 0 - 100.
    EnginePassengerTestAccess::SetStay(*pax[2], Area::Boarding, 100, 0);
    const float stay = static_cast<float>(flight.TheoreticalTakeOffEndTime() - flight.TheoreticalLandingStartTime());
    EXPECT_FLOAT_EQ(speed->GetRawCompletionValue(flight), (600.0f + 600.0f + stay) / 3.0f / 60.0f);

    // A flight without departing passengers: the seats for the density, the stay for the speed.
    PAXFlight empty("F2", "ramp", &a_, 1000, 1000, 0);
    EXPECT_FLOAT_EQ(average->GetRawCompletionValue(empty), 100.0f);
    EXPECT_FLOAT_EQ(speed->GetRawCompletionValue(empty), stay / 60.0f);
    // Empties the flight's list while its passengers still exist; pax, which owns them, is
    // declared later than flight and so is destroyed first.
    flight.ClearBoardingPassengers();
}

TEST_F(ContractObjectiveKinds, FollowersTakeTheAverageStoredCompletionOfLiveRowsOfTheirContract) {
    auto density = Definition<DensityAveragePerAreaObjectiveData>("crowding", {{"area", "CheckIn"}});
    ContractObjective& objective = Sign(*density, 4.0f);
    const std::vector<float> completions{1.0f, 0.5f, 0.0f};
    for (size_t i = 0; i < completions.size(); ++i) {
        auto row = std::make_shared<FlightPerformanceRow>(Stored("A", static_cast<int32_t>(i)));
        row->UpdateObjectiveCompletion("crowding", completions[i], 4.0f);
        // Stored before it is published, because the objective averages the completions found in
        // the save: (1 + 0.5 + 0) / 3 = 0.5.
        Store(*row);
        PlayerContractData::OnNewFlightPerformance().OnNext(row);
    }
    EXPECT_FLOAT_EQ(objective.Progress().Value(), 0.5f);
    // Another contract's row, and a row without this objective's entry, change nothing.
    auto other = std::make_shared<FlightPerformanceRow>(Stored("B", 1));
    other->UpdateObjectiveCompletion("crowding", 1.0f, 1.0f);
    PlayerContractData::OnNewFlightPerformance().OnNext(other);
    // 0.25 is a marker that the stored rows would not give. If one of the next two rows set off a
    // new average, the progress would go back to 0.5 and the last check would fail.
    objective.SetProgress(0.25f);
    PlayerContractData::OnNewFlightPerformance().OnNext(other);
    PlayerContractData::OnNewFlightPerformance().OnNext(std::make_shared<FlightPerformanceRow>(Stored("A", 9)));
    EXPECT_FLOAT_EQ(objective.Progress().Value(), 0.25f);
}

TEST_F(ContractObjectiveKinds, GeneralSatisfactionAddsEachRowOverTheFlightCountOfflineToo) {
    testing::FixtureTerminal terminal;
    a_.SetAirline(&terminal.GetAirline());
    // With 4 flights one row adds a quarter of its completion, which keeps the sums below exact.
    ContractInfo four{"A4", model_.get(), "Blue Air", 700, 2.5, 4, &terminal.GetAirline()};
    ContractManager::Register(&four);
    auto general = Definition<GeneralPAXSSatisfactionObjectiveData>("general");
    four.GetObjectives().push_back(ContractInfo::CreateObjective(*general, 0.5f));
    ASSERT_TRUE(PlayerContractData::AddSignedContract(four));
    ContractObjective& objective = *PlayerContractData::GetContractRowById("A4")->Objectives.back();
    const float points = static_cast<float>(terminal.GetAirline().PaxSatisfaction()->TotalPoints());
    // Both rows take their satisfaction as a part of these points; with a total of 0 they would
    // all be 0 and show nothing.
    ASSERT_GT(points, 0.0f);

    auto first = std::make_shared<FlightPerformanceRow>(Stored("A4", 1));
    first->_averagePaxSatisfactionTotal = points * 0.5f;  // completion 1
    PlayerContractData::OnNewFlightPerformance().OnNext(first);
    // Set after the first row and before the running flag, so the result is there when the second
    // row arrives and the first one's change is not in its queue.
    LightSimulation::SetSimulationResult(std::make_unique<SimulationResult>(0));
    LightSimulation::SimulationIsRunning().SetValue(true);
    auto second = std::make_shared<FlightPerformanceRow>(Stored("A4", 2));
    second->_averagePaxSatisfactionTotal = points * 0.25f;  // completion 0.5, during the replay
    PlayerContractData::OnNewFlightPerformance().OnNext(second);
    LightSimulation::SimulationIsRunning().SetValue(false);
    // 1 / 4 from the first row and 0.5 / 4 from the second make 0.375, so a row counts the same in
    // play and during the replay.
    EXPECT_FLOAT_EQ(objective.Progress().Value(), 0.375f);
    // The replay's change is queued once, not written.
    const auto& queued = LightSimulation::GetSimulationResult()->ContractObjectivesToUpdate.Entries();
    ASSERT_EQ(queued.size(), 1u);
    // The queued entry holds the whole progress reached, not the 0.125 that the second row added.
    EXPECT_FLOAT_EQ(queued[0].second->Progress(), 0.375f);
}

}  // namespace airport::contract_objective_kinds_tests

// The aircraft state machine: the record a new aircraft holds, the aircraft that cannot use the
// airside, the per-frame dispatch by status, the offline chain, reset and release, and the
// popup's timer lines.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/core/Colors.h"
#include "game/data/core/CustomExceptions.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GeneralAviationFlight.h"
#include "game/simulation/aircraft/GeneralAviationEngineAircraft.h"
#include "game/simulation/aircraft/support/AircraftTestSupport.h"

namespace airport {
namespace {

using testing::Airside;
using testing::ProbeAircraft;
using Calls = std::vector<std::string>;

// Looks through the whole list of reports rather than just the last one, and matches part of the
// type name, so a namespace or other text around the name does not matter. The list belongs to
// CrashReporter, not to one aircraft, so a true result does not say which aircraft caused the
// report.
bool ReportedWithoutAirside() {
    for (const auto& report : platform::CrashReporter::Reports())
        if (report.type.find("AircraftWithoutAirsideCustomException") != std::string::npos) return true;
    return false;
}

// The baseline for the other tests: with a runway and a taxiway network present, construction
// alone leaves the status at None, holds nothing back and reports nothing.
TEST(GenericEngineAircraftTest, ANewAircraftHoldsItsFlightModelAirsideAndAnEmptyRecord) {
    Airside airside;
    EngineRunway secondRunway;
    EngineTaxiway secondTaxiway;
    // Registered after the airside has its own pair, so a lookup that took the latest entry would
    // fail the two pointer checks below. Both locals are declared before the aircraft and so
    // outlive it.
    SimulationEngine::AddNewEngineBuildable(&secondRunway);
    SimulationEngine::AddNewEngineBuildable(&secondTaxiway);
    const auto aircraft = airside.MakeProbe({1, 2, 3});

    EXPECT_EQ(aircraft->GetFlight(), airside.flight.get());
    EXPECT_EQ(aircraft->Flight(), airside.flight.get());
    EXPECT_EQ(aircraft->AircraftModel(), airside.flight->AircraftModel());
    EXPECT_EQ(aircraft->EngineRunway(), &airside.runway) << "always the first runway";
    EXPECT_EQ(aircraft->EngineTaxiway(), &airside.taxiway) << "always the first taxiway network";
    EXPECT_EQ(aircraft->EngineRamp(), nullptr);
    EXPECT_EQ(aircraft->FlowInfo(), AircraftConfigData::GetAircraftFlowInfo());
    EXPECT_EQ(aircraft->SpeedInfo(), airside.Speeds());
    EXPECT_EQ(aircraft->Position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::None);
    EXPECT_FALSE(aircraft->IsHeldApproaching());
    EXPECT_EQ(aircraft->RefuelPercentage().Value(), 0.0f);
    EXPECT_FALSE(aircraft->Refueled());
    EXPECT_EQ(aircraft->EndOfParking().Value(), 0);
    EXPECT_TRUE(aircraft->TaxiwayLinks().empty());
    EXPECT_TRUE(aircraft->EngineTruckFailures().empty());
    EXPECT_TRUE(aircraft->PopupStatuses().empty());
    EXPECT_EQ(aircraft->PushbackTruck(), nullptr);
    EXPECT_EQ(aircraft->ClosestAircraftInFront(), nullptr);
    EXPECT_FALSE(ReportedWithoutAirside());
}

// Says which parts of the airside exist for a case: true means present. The two flags go straight
// to the Airside constructor, and the name becomes part of the test's name.
struct MissingAirsideCase {
    const char* name;
    bool runway;
    bool taxiway;
};

class AircraftWithoutAirside : public ::testing::TestWithParam<MissingAirsideCase> {};

// The hold is decided during construction, since the report and the Approaching status are checked
// before any other call. The rest of the test shows that neither the per-frame path nor the
// offline path can move the aircraft out of it.
TEST_P(AircraftWithoutAirside, IsReportedAndStaysApproachingInPlayAndOffline) {
    const MissingAirsideCase& c = GetParam();
    Airside airside(c.runway, c.taxiway);
    const auto aircraft = airside.MakeProbe();
    EXPECT_TRUE(ReportedWithoutAirside());
    EXPECT_TRUE(aircraft->IsHeldApproaching());
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Approaching);

    // The landing is asked for at its due time and then a frame runs 10 later, so the aircraft has
    // both the order and the time to land and still has to stay where it is.
    aircraft->StartLanding(Airside::kLanding);
    aircraft->InGameSimulation(Airside::kLanding + 10);
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Approaching);

    // With this answer the chain would return true for a landing under way, as the offline chain
    // test shows. Getting false therefore proves that the hold is checked before the first step is
    // asked.
    aircraft->answers = {{"Landing", true}};
    // The window runs from 100 before the landing time to 3600 after it, so the landing falls
    // inside it and the refusal cannot come from the dates.
    EXPECT_FALSE(aircraft->LightSimulateFromLandingToParking(Airside::kLanding - 100, Airside::kLanding + 3600));
    EXPECT_FALSE(aircraft->RunLightSimulation(Airside::kLanding - 100, Airside::kLanding + 3600));
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Approaching);
    EXPECT_TRUE(aircraft->calls.empty()) << "no step runs for an aircraft that cannot fly";
    // The flight must stay untouched too: no real landing time is written and it does not count as
    // flown.
    EXPECT_EQ(airside.flight->RealLandingStartTime(), 0);
    EXPECT_FALSE(airside.flight->IsFlown());
}

// The case with both parts present is left to the first test. GoogleTest accepts only letters,
// digits and underscores in these names and needs them to be unique, hence no_runway and not a
// name with a space.
INSTANTIATE_TEST_SUITE_P(Cases, AircraftWithoutAirside,
                         ::testing::Values(MissingAirsideCase{"no_runway", false, true},
                                           MissingAirsideCase{"no_taxiway", true, false},
                                           MissingAirsideCase{"neither", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// This airside is complete, so construction reports nothing and the report can only come from
// HoldApproaching. It shows that an aircraft can also be held after it has been built, with the
// same lasting effect.
TEST(GenericEngineAircraftTest, ARouteWithoutStartLinkHoldsTheAircraftApproaching) {
    Airside airside;
    const auto aircraft = airside.MakeProbe();
    aircraft->HoldApproaching(AircraftWithoutAirsideCustomException::NoStartLinkReason("F1"));
    EXPECT_TRUE(ReportedWithoutAirside());
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Approaching);
    // Stops the test here if the list is empty, because calling back() on an empty vector is
    // undefined behaviour.
    ASSERT_FALSE(platform::CrashReporter::Reports().empty());
    EXPECT_NE(platform::CrashReporter::Reports().back().message.find("The route of flight F1 has no start link"), std::string::npos);
    aircraft->StartLanding(Airside::kLanding);
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Approaching);
}

// Pairs a status with the exact list of step calls that one frame must make; an empty list means
// the frame does nothing.
struct FrameCase {
    AircraftStatus status;
    Calls expected;
};

TEST(GenericEngineAircraftTest, EachFrameRunsTheStepOfTheStatusWithTheCurrentDate) {
    Airside airside;
    const int64_t t = Airside::kLanding + 42;
    // The probe logs a step that receives the date as its name followed by this suffix, so a step
    // given a wrong date fails the comparison. Landing and TakeOff are logged without it.
    const std::string at = "@" + std::to_string(t);
    const std::vector<FrameCase> cases{
        {AircraftStatus::Landing, {"Landing"}},
        {AircraftStatus::LandingOnRunway, {"LandingOnRunway" + at}},
        {AircraftStatus::TaxiwayIn, {"TaxiwayIn" + at}},
        {AircraftStatus::Parking, {"Parking" + at}},
        {AircraftStatus::Pushback, {"Pushback" + at}},
        {AircraftStatus::TaxiwayOut, {"TaxiwayOut" + at}},
        {AircraftStatus::TakingOffOnRunway, {"TakeOffOnRunway" + at}},
        {AircraftStatus::TakingOff, {"TakeOff"}},
        // Waits that other objects end, and the ends of the road: nothing to step.
        {AircraftStatus::None, {}},
        {AircraftStatus::Approaching, {}},
        {AircraftStatus::WaitingForDisembarkation, {}},
        {AircraftStatus::WaitingForBoarding, {}},
        {AircraftStatus::WaitingForPushback, {}},
        {AircraftStatus::Gone, {}},
    };
    for (const FrameCase& c : cases) {
        // A new probe for each row keeps the call log from carrying over, so the comparison also
        // catches a second step run in the same frame.
        const auto aircraft = airside.MakeProbe();
        aircraft->Status().SetValue(c.status);
        aircraft->InGameSimulation(t);
        EXPECT_EQ(aircraft->calls, c.expected) << Tinkerholt::Extensions::EnumNames<AircraftStatus>::Name(c.status);
        // The dispatch itself must not advance the status; only the steps may do that, and the
        // probe's steps leave it alone.
        EXPECT_EQ(aircraft->Status().Value(), c.status);
    }
}

// One run of the offline chain. An answer of true means that step is still under way, and a step
// without an entry counts as over. The expected result is true while the aircraft is still inside
// the chain, and calls lists the steps asked, in order.
struct ChainCase {
    const char* name;
    std::map<std::string, bool> answers;
    bool cancelledByLanding;
    bool approachingAfterLanding;
    bool expected;
    Calls calls;
};

// Each step is asked only if the one before it is over. For example, with only TaxiwayIn answering
// true, Landing is asked and is over, TaxiwayIn is asked and stops the chain with true, and
// Parking is never reached.
TEST(GenericEngineAircraftTest, TheOfflineChainStopsAtTheFirstStepStillUnderWay) {
    Airside airside;
    const std::vector<ChainCase> untilParking{
        {"still landing", {{"Landing", true}}, false, false, true, {"Landing"}},
        {"cancelled at landing", {}, true, false, false, {"Landing"}},
        {"postponed at landing", {}, false, true, false, {"Landing"}},
        {"taxiing in", {{"TaxiwayIn", true}}, false, false, true, {"Landing", "TaxiwayIn"}},
        {"parked", {{"Parking", true}}, false, false, true, {"Landing", "TaxiwayIn", "Parking"}},
        {"parking over", {}, false, false, false, {"Landing", "TaxiwayIn", "Parking"}},
    };
    for (const ChainCase& c : untilParking) {
        // All rows share one flight, and the cancelled row marks it as cancelled. Without this
        // line the rows after it would start with a cancelled flight.
        airside.flight->SetIsCancelled(false);
        const auto aircraft = airside.MakeProbe();
        aircraft->answers = c.answers;
        // Runs inside the landing step and changes the flight or the status there. Landing then
        // answers that it is over, yet the chain must return false without asking TaxiwayIn, so it
        // has to look at both again after the step.
        aircraft->onLanding = [&c](ProbeAircraft& a) {
            if (c.cancelledByLanding) a.CancelFlight();
            if (c.approachingAfterLanding) a.Status().SetValue(AircraftStatus::Approaching);
        };
        EXPECT_EQ(aircraft->LightSimulateFromLandingToParking(0, Airside::kLanding), c.expected) << c.name;
        EXPECT_EQ(aircraft->calls, c.calls) << c.name;
    }
    const std::vector<ChainCase> fromPushback{
        {"pushing back", {{"Pushback", true}}, false, false, true, {"Pushback"}},
        {"taxiing out", {{"TaxiwayOut", true}}, false, false, true, {"Pushback", "TaxiwayOut"}},
        {"taking off", {{"TakeOff", true}}, false, false, true, {"Pushback", "TaxiwayOut", "TakeOff"}},
        {"gone", {}, false, false, false, {"Pushback", "TaxiwayOut", "TakeOff"}},
    };
    // The second half of the chain has no landing step, so the two landing flags are not read
    // here. The flight arrives uncancelled because the last row above cleared it.
    for (const ChainCase& c : fromPushback) {
        const auto aircraft = airside.MakeProbe();
        aircraft->answers = c.answers;
        EXPECT_EQ(aircraft->LightSimulateFromPushbackToTakeOff(0, Airside::kLanding), c.expected) << c.name;
        EXPECT_EQ(aircraft->calls, c.calls) << c.name;
    }
}

// The chain with its own steps (not the probe's).
class UncomputedAircraft : public EngineAircraft {
public:
    using EngineAircraft::EngineAircraft;
    using EngineAircraft::LightSimulateFromLandingToParking;
    using EngineAircraft::LightSimulateFromPushbackToTakeOff;
};

// Uses the real steps to show that the chain also fills in the times: taxiing in starts exactly
// when the landing ends, and the parking ends later than that.
TEST(GenericEngineAircraftTest, EveryOfflineStepOfTheChainAnswers) {
    Airside airside;
    UncomputedAircraft aircraft(*airside.flight, airside.Speeds(), {});
    // Landing, taxiing in and parking are all over long after the landing.
    EXPECT_FALSE(aircraft.LightSimulateFromLandingToParking(0, Airside::kLanding + 100000));
    EXPECT_EQ(aircraft.TaxiwayInStartTime(), aircraft.LandingEndTime());
    EXPECT_GT(aircraft.EndOfParking().Value(), aircraft.LandingEndTime());
    // The pushback is computed: with no truck called yet the aircraft stays parked, boarding.
    EXPECT_TRUE(aircraft.LightSimulateFromPushbackToTakeOff(0, Airside::kLanding));
    EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::Boarding);
}

TEST(GenericEngineAircraftTest, ResetClearsTheRunStateAndEndsTheWaitsButKeepsStatusAndTimes) {
    Airside airside;
    const auto aircraft = airside.MakeProbe();
    int disposed = 0;
    // Each call makes a separate disposable that adds to the same counter, so the total shows how
    // many of the five subscriptions were ended.
    auto counted = [&disposed] { return rx::Disposable::Create([&disposed] { ++disposed; }); };
    aircraft->HoldSubscriptions(counted(), counted(), counted(), counted(), counted());
    TaxiwayLink link;
    aircraft->TaxiwayLinks().push_back(&link);
    aircraft->RefuelPercentage().SetValue(0.5f);
    aircraft->SetOnTaxilane(true);
    int truck = 0;
    // Reset only has to clear a pointer that is not null, so the address of a local int is enough.
    // No truck lives there, so nothing in this test may follow the pointer.
    aircraft->SetPushbackTruck(reinterpret_cast<EnginePushbackTruck*>(&truck));
    aircraft->Status().SetValue(AircraftStatus::Pushback);
    aircraft->SetLandingStartTime(100);
    aircraft->SetPushbackStartTime(900);

    aircraft->Reset();
    EXPECT_EQ(disposed, 5);
    EXPECT_TRUE(aircraft->TaxiwayLinks().empty());
    EXPECT_EQ(aircraft->RefuelPercentage().Value(), 0.0f);
    EXPECT_FALSE(aircraft->OnTaxilane());
    EXPECT_EQ(aircraft->PushbackTruck(), nullptr);
    // Pushback was set before the reset and must survive it, as must both start times. A caller
    // that wants the aircraft back at None has to set that itself.
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Pushback);
    EXPECT_EQ(aircraft->LandingStartTime(), 100);
    EXPECT_EQ(aircraft->PushbackStartTime(), 900);

    // Without any subscription it only clears.
    const auto fresh = airside.MakeProbe();
    fresh->TaxiwayLinks().push_back(&link);
    fresh->Reset();
    EXPECT_TRUE(fresh->TaxiwayLinks().empty());
    EXPECT_EQ(fresh->Status().Value(), AircraftStatus::None);
}

// Reset is never called here: the aircraft dies at the end of the inner block, and destruction
// alone must end all five subscriptions. The counter sits outside the block because the callbacks
// write to it during that destruction.
TEST(GenericEngineAircraftTest, AReleasedAircraftEndsItsSubscriptions) {
    Airside airside;
    int disposed = 0;
    {
        const auto aircraft = airside.MakeProbe();
        auto counted = [&disposed] { return rx::Disposable::Create([&disposed] { ++disposed; }); };
        aircraft->HoldSubscriptions(counted(), counted(), counted(), counted(), counted());
    }
    EXPECT_EQ(disposed, 5);
}

TEST(GenericEngineAircraftTest, CancellingInspectionEndAndVehicleFailures) {
    Airside airside;
    const auto aircraft = airside.MakeProbe();
    // The cancellation is stored on the flight, not just on the aircraft, so whoever holds the
    // flight sees it.
    aircraft->CancelFlight();
    EXPECT_TRUE(airside.flight->IsCancelled());

    aircraft->TagVehicleFailure({"fuel", "Menus/PopupInfos/Aircraft/Status/NoTruck"});
    aircraft->TagVehicleFailure({"catering", "Menus/PopupInfos/Aircraft/Status/NoEquipment"});
    // Guards the index below. Failures are kept in the order they were tagged, so catering is the
    // second entry.
    ASSERT_EQ(aircraft->EngineTruckFailures().size(), 2u);
    EXPECT_EQ(aircraft->EngineTruckFailures()[1].TruckType, "catering");

    const int64_t duration = aircraft->InspectionDuration();
    ASSERT_GT(duration, 0);
    aircraft->SetInspectionStartTime(1000);
    // Uses the same moment as the last check of this test, which gives true; only the status
    // differs between the two.
    EXPECT_FALSE(aircraft->InspectionIsOver(1000 + duration + 1)) << "only while being inspected";
    aircraft->Status().SetValue(AircraftStatus::BeingInspected);
    EXPECT_FALSE(aircraft->InspectionIsOver(1000 + duration)) << "strictly after the duration";
    EXPECT_TRUE(aircraft->InspectionIsOver(1000 + duration + 1));
}

// The expected text key, colour and progress of the parking service line and the pushback line for
// one status. A false colour flag means white.
struct PopupCase {
    AircraftStatus status;
    const char* parkingKey;
    bool parkingGreen;
    float parkingProgress;
    const char* pushbackKey;
    bool pushbackGreen;
    float pushbackProgress;
};

TEST(GenericEngineAircraftTest, ThePopupLinesFollowTheStatus) {
    Airside airside;
    const auto aircraft = airside.MakeProbe();
    aircraft->InitPopupStatuses();
    // The shared lines first; the passenger aircraft adds its passenger lines after them.
    ASSERT_EQ(aircraft->PopupStatuses().size(), 4u);
    EXPECT_EQ(aircraft->PopupStatuses()[0].Type(), AircraftPopupTimerStyleType::ParkingService);
    EXPECT_EQ(aircraft->PopupStatuses()[1].Type(), AircraftPopupTimerStyleType::Pushback);
    // Both pointers are taken once and read again after every status change, so the test relies on
    // the lines staying in place when the status moves on.
    AircraftPopupStatus* parking = aircraft->GetAircraftPopupStatusOfType(AircraftPopupTimerStyleType::ParkingService);
    AircraftPopupStatus* pushback = aircraft->GetAircraftPopupStatusOfType(AircraftPopupTimerStyleType::Pushback);
    ASSERT_NE(parking, nullptr);
    ASSERT_NE(pushback, nullptr);
    // Asking for a type that has no line gives null, so callers have to check the result.
    EXPECT_EQ(aircraft->GetAircraftPopupStatusOfType(AircraftPopupTimerStyleType::Fuel), nullptr);

    const char* pending = "Menus/PopupInfos/Aircraft/Status/Pending";
    const char* performing = "Menus/PopupInfos/Aircraft/Status/Performing";
    const char* completed = "Menus/PopupInfos/Aircraft/Status/Completed";
    using S = AircraftStatus;
    // The probe's own percentages: parking service 0.25, pushback 0.75.
    const std::vector<PopupCase> cases{
        {S::Landing, pending, false, 0.0f, pending, false, 0.0f},
        {S::Parking, pending, false, 0.0f, pending, false, 0.0f},
        {S::WaitingForDisembarkation, performing, false, 0.25f, pending, false, 0.0f},
        {S::Waiting, performing, false, 0.25f, pending, false, 0.0f},
        {S::WaitingForBoarding, completed, true, 1.0f, pending, false, 0.0f},
        {S::Boarding, completed, true, 1.0f, pending, false, 0.0f},
        {S::WaitingForPushback, completed, true, 1.0f, performing, false, 0.75f},
        {S::Pushback, completed, true, 1.0f, performing, false, 0.75f},
        {S::TaxiwayOut, completed, true, 1.0f, performing, true, 0.75f},
        {S::TakingOffOnRunway, completed, true, 1.0f, completed, true, 1.0f},
        {S::Gone, completed, true, 1.0f, completed, true, 1.0f},
    };
    const auto colour = [](bool green) { return green ? Colors::OkGreen : engine::Color(1, 1, 1, 1); };
    for (const PopupCase& c : cases) {
        aircraft->Status().SetValue(c.status);
        const std::string name = Tinkerholt::Extensions::EnumNames<AircraftStatus>::Name(c.status);
        EXPECT_EQ(parking->StatusKey(), c.parkingKey) << name;
        EXPECT_EQ(parking->StatusColor(), colour(c.parkingGreen)) << name;
        // Exact comparison works because 0, 0.25, 0.75 and 1 all have exact float values; a
        // percentage such as 0.1 could need a tolerance.
        EXPECT_EQ(parking->Progress(), c.parkingProgress) << name;
        EXPECT_EQ(pushback->StatusKey(), c.pushbackKey) << name;
        // Colour and text do not change together. At TaxiwayOut the pushback line is already green
        // while its text is still Performing at 0.75; Completed and 1.0 follow at
        // TakingOffOnRunway.
        EXPECT_EQ(pushback->StatusColor(), colour(c.pushbackGreen)) << name;
        EXPECT_EQ(pushback->Progress(), c.pushbackProgress) << name;
    }
}

TEST(GenericEngineAircraftTest, TheGeneratorMakesTheFlightsKindAtTheStartPositionWithTheConfiguredSpeeds) {
    Airside airside;
    // The start position is static state of the generator, so it has to be set before the aircraft
    // is created and is not tied to this test's airside.
    AircraftGenerator::SetAircraftStartPosition({-500, 120, 40});
    const std::unique_ptr<IEngineAircraft> pax = AircraftGenerator::CreateEngineAircraft(*airside.flight);
    // The cast only looks at the concrete type; the unique_ptr keeps ownership, so the raw pointer
    // is valid only as long as pax is.
    auto* passenger = dynamic_cast<EngineAircraft*>(pax.get());
    ASSERT_NE(passenger, nullptr);
    EXPECT_EQ(passenger->Position(), engine::Vector3(-500, 120, 40));
    EXPECT_EQ(passenger->SpeedInfo(), AircraftConfigData::GetAircraftSpeedInfo());
    EXPECT_EQ(passenger->GetHaulType(), airside.flight->GetHaulType());

    // Declared before the aircraft made from it, so the flight is still alive when that aircraft
    // is destroyed.
    GeneralAviationFlight gaFlight("", "general_0", 0, airside.pack.GaModel(), Airside::kLanding, 0, 0);
    const std::unique_ptr<IEngineAircraft> ga = AircraftGenerator::CreateEngineAircraft(gaFlight);
    auto* general = dynamic_cast<GeneralAviationEngineAircraft*>(ga.get());
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->GetHaulType(), HaulType::GeneralAviation);
    EXPECT_EQ(general->GetCurrentDelay(), 0);
    EXPECT_EQ(general->InspectionDuration(), gaFlight.ParkingDuration()) << "the parked stay is its inspection";

    // A flight that is neither of the kinds above yields null instead of a default aircraft, so
    // callers must check before using the result.
    testing::FakeFlight unknown(Airside::kLanding);
    EXPECT_EQ(AircraftGenerator::CreateEngineAircraft(unknown), nullptr);
}

}  // namespace
}  // namespace airport

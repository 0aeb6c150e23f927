// The take-off of an aircraft: the roll-time formula, the wait for air traffic clearance, the roll
// and climb frame by frame to the end of the stay (bus message, analytics, history, wear, removal
// from the world), and the offline form that times and places the aircraft in closed form.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/EngineLoop.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/HaulTypeExtensions.h"
#include "game/data/core/Utils.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/EngineRunwayInfo.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/aircraft/support/AircraftTestSupport.h"
#include "game/simulation/equipment/EngineATC.h"
#include "game/simulation/support/GameClockTestSupport.h"

namespace airport {
namespace {

using testing::Airside;
using testing::EngineRig;
using Aircraft = GenericEngineAircraft<PAXFlight, AircraftModel>;

// A passenger aircraft whose runway positions and take-off authorization a test sets, as the
// landing and the taxiing out would.
class TakeOffAircraft : public EngineAircraft {
public:
    using EngineAircraft::EngineAircraft;
    using EngineAircraft::LightSimulateTakeOffProcess;
    using EngineAircraft::TakeOffHistoryDescription;

    std::optional<HaulType> haulType;
    HaulType GetHaulType() const override { return haulType ? *haulType : EngineAircraft::GetHaulType(); }

    void SetRunway(engine::Vector3 start, engine::Vector3 end) {
        _runwayStartPosition = start;
        _runwayEndPosition = end;
    }
    void SetTakeOffAuthorizedTime(int64_t time) { _takeOffAuthorizedTime = time; }
    float StoredRunwayDistance() const { return _runwayDistance; }
};

// ---- the roll-time formula ----

struct DurationCase {
    const char* name;
    engine::AnimationCurve curve;
    float maxSpeed;
    float distance;
    int steps;
    int64_t expected;
};

class TakeOffDurationFormula : public ::testing::TestWithParam<DurationCase> {};

TEST_P(TakeOffDurationFormula, SumsThePieceTimesInSinglePrecisionAndRoundsHalvesToEven) {
    const DurationCase& c = GetParam();
    EXPECT_EQ(Aircraft::TakeOffDurationInSeconds(c.curve, c.maxSpeed, c.distance, c.steps), c.expected) << c.name;
}

const engine::AnimationCurve kFull = engine::AnimationCurve::Constant(0, 1, 1);
const engine::AnimationCurve kHalf = engine::AnimationCurve::Constant(0, 1, 0.5f);
// 0.5 at the start to 1.5 at the end: piece i of 2 has the mean (0.5 + 1.0) / 2 or (1.0 + 1.5) / 2.
const engine::AnimationCurve kRising = engine::AnimationCurve::Linear(0, 0.5f, 1, 1.5f);

INSTANTIATE_TEST_SUITE_P(
    Cases, TakeOffDurationFormula,
    ::testing::Values(
        DurationCase{"constant curve: distance / speed", kFull, 10, 1800, 18, 180},
        DurationCase{"half the speed factor doubles it", kHalf, 10, 1800, 18, 360},
        DurationCase{"2.5 rounds to the even 2", kFull, 4, 10, 2, 2},
        DurationCase{"3.5 rounds to the even 4", kFull, 4, 14, 1, 4},
        DurationCase{"0.5 rounds to the even 0", kFull, 4, 2, 1, 0},
        // 60 / 2 = 30 per piece; 30 / (0.75 × 10) + 30 / (1.25 × 10) = 4 + 2.4 = 6.4.
        DurationCase{"a rising curve takes the mean at both ends of each piece", kRising, 10, 60, 2, 6},
        // 3 pieces of 15, curve 0.5, 0.8333, 1.1667, 1.5 at their ends: 15 / 6.667 + 15 / 10 + 15 / 13.333
        // = 2.25 + 1.5 + 1.125 = 4.875.
        DurationCase{"three pieces of a rising curve", kRising, 10, 45, 3, 5},
        DurationCase{"no pieces give 0", kFull, 10, 1800, 0, 0},
        DurationCase{"a negative piece count gives 0", kFull, 10, 1800, -3, 0}));

TEST(TakeOffDurationFormulaLimits, AZeroSpeedIsReportedAndTimedZeroRatherThanForever) {
    EXPECT_EQ(Aircraft::TakeOffDurationInSeconds(kFull, 0.0f, 100, 18), 0);
}

// ---- play ----

// The default pack's speeds (take-off 55, landing 60, rotation 40) and flow (a clearance wait of
// 20 s), a runway from (0,0,0) to (0,0,1000) and the departure end at (0,300,3000). The engine runs
// at 60: a frame of 1/60 s is one game second and moves the aircraft by its speed.
struct TakeOffWorld {
    TakeOffWorld() {
        AircraftGenerator::SetAircraftEndPosition(kDepartureEnd);
        rig.Date().Init(kEntry);
        aircraft = std::make_unique<TakeOffAircraft>(*airside.flight, airside.Speeds(), engine::Vector3(-5, 0, 0));
        aircraft->SetRunway(kRunwayStart, kRunwayEnd);
        SimulationEngine::AddAircraft(aircraft.get());
    }
    int64_t Wait() const { return AircraftConfigData::GetAircraftFlowInfo()->WaitForAtcClearanceDuration(); }
    // One frame: the clock moves one game second, then the aircraft's scene object calls it.
    void Frame() {
        engine::EngineLoop::Step(1, 1.0 / 60);
        aircraft->InGameSimulation(GameEngine::GetTime());
    }

    static constexpr int64_t kEntry = 1'748'851'200;  // 2025-06-02 08:00 UTC
    static constexpr engine::Vector3 kRunwayStart{0, 0, 0};
    static constexpr engine::Vector3 kRunwayEnd{0, 0, 1000};
    static constexpr engine::Vector3 kDepartureEnd{0, 300, 3000};
    EngineRig rig{60};
    Airside airside;
    std::unique_ptr<TakeOffAircraft> aircraft;
};

struct ClearanceCase {
    const char* name;
    bool controlTower;
};

class TakeOffClearance : public ::testing::TestWithParam<ClearanceCase> {};

TEST_P(TakeOffClearance, HoldsTheAircraftStillUntilTheClearanceTimeAndRollsFromTheNextFrame) {
    TakeOffWorld world;
    EngineATC tower;
    if (GetParam().controlTower) {
        // A tower and a landing held back change nothing here: their rule acts at the holding position.
        SimulationEngine::AddNewEngineBuildable(&tower);
        SimulationEngine::AircraftWaitingForLanding().push_back("F9");
    }
    TakeOffAircraft& aircraft = *world.aircraft;
    aircraft.SetPosition(TakeOffWorld::kRunwayStart);
    aircraft.StartTakeOffOnRunway(GameEngine::GetTime());

    EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::TakingOffOnRunway);
    EXPECT_EQ(aircraft.TakeOffStartTime(), TakeOffWorld::kEntry);
    EXPECT_EQ(aircraft.AtcClearanceTime(), TakeOffWorld::kEntry + world.Wait());
    EXPECT_TRUE(aircraft.WaitingForAtcClearance());
    EXPECT_FLOAT_EQ(aircraft.StoredRunwayDistance(), 1000.0f);
    ASSERT_GT(world.Wait(), 1);

    for (int64_t t = TakeOffWorld::kEntry + 1; t < aircraft.AtcClearanceTime(); ++t) {
        world.Frame();
        ASSERT_EQ(GameEngine::GetTime(), t);
        ASSERT_TRUE(aircraft.WaitingForAtcClearance()) << "at " << t;
        ASSERT_EQ(aircraft.Position(), TakeOffWorld::kRunwayStart) << "at " << t;
    }
    world.Frame();  // the frame that reaches the clearance time clears the wait, without moving
    EXPECT_EQ(GameEngine::GetTime(), aircraft.AtcClearanceTime());
    EXPECT_FALSE(aircraft.WaitingForAtcClearance());
    EXPECT_EQ(aircraft.Position(), TakeOffWorld::kRunwayStart);

    world.Frame();  // the roll begins: one second at 55 × the curve at its start (0.2)
    EXPECT_FLOAT_EQ(aircraft.Position().z, 55.0f * 0.2f);
    EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::TakingOffOnRunway);
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeOffClearance,
                         ::testing::Values(ClearanceCase{"no control tower", false}, ClearanceCase{"control tower", true}),
                         [](const auto& info) { return std::string(info.param.controlTower ? "WithTower" : "WithoutTower"); });

TEST(TakeOffInPlay, StartFacesTheRunwayEndAsAPureYawAndAveragesTheTaxiwayWearIntoTheFlight) {
    TakeOffWorld world;
    TakeOffAircraft& aircraft = *world.aircraft;
    aircraft.SetPosition({0, -50, 0});  // the runway end is above ahead: the aircraft stays level
    world.airside.flight->SetTaxiwayWear(0.5f);
    aircraft.StartTakeOffOnRunway(TakeOffWorld::kEntry);

    const engine::Vector3 forward = aircraft.Forward();
    EXPECT_NEAR(forward.x, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.y, 0.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 1.0f, 1e-5f);
    // The mean of the stored wear and the taxiway's (a taxiway that does not wear out has none).
    EXPECT_FLOAT_EQ(world.airside.flight->TaxiwayWear(), 0.25f);
}

TEST(TakeOffInPlay, RollsClimbsAndEndsTheStayFrameByFrame) {
    TakeOffWorld world;
    GameInitializationStatus::FirebaseInitialized().Raise();
    TakeOffAircraft& aircraft = *world.aircraft;
    PAXFlight& flight = *world.airside.flight;
    EngineRunway& runway = world.airside.runway;
    runway.TagAsUsed(TakeOffWorld::kEntry, 100);

    std::vector<AircraftStatus> statuses;
    const rx::Disposable watch = aircraft.Status().Subscribe([&](const AircraftStatus& status) { statuses.push_back(status); });
    std::vector<IFlight*> tookOff;
    std::vector<AircraftStatus> statusWhenAnnounced;
    platform::Messenger::AddListener<IFlight*>(BroadcastEvents::FlightTookOff, [&](IFlight* f) {
        tookOff.push_back(f);
        statusWhenAnnounced.push_back(aircraft.Status().Value());
    });

    aircraft.SetPosition(TakeOffWorld::kRunwayStart);
    aircraft.StartTakeOffOnRunway(TakeOffWorld::kEntry);
    int64_t liftOff = 0;
    float lastRollZ = 0.0f;
    for (int frame = 0; frame < 400 && !aircraft.IsGone(); ++frame) {
        const float before = aircraft.Position().z;
        world.Frame();
        if (aircraft.TakingOffOnRunway()) {
            ASSERT_GE(aircraft.Position().z, before) << "the roll goes one way only";
            ASSERT_EQ(aircraft.Position().y, 0.0f) << "on the ground";
            lastRollZ = aircraft.Position().z;
        }
        if (liftOff == 0 && aircraft.TakingOff()) liftOff = GameEngine::GetTime();
    }
    ASSERT_TRUE(aircraft.IsGone());
    EXPECT_EQ(statuses, (std::vector<AircraftStatus>{AircraftStatus::None, AircraftStatus::TakingOffOnRunway,
                                                     AircraftStatus::TakingOff, AircraftStatus::Gone}));
    EXPECT_GT(lastRollZ, 1000.0f - 40.0f - 55.0f) << "the roll lasts until the rotation distance";
    EXPECT_GT(liftOff, TakeOffWorld::kEntry + world.Wait());

    // The times: the frame that came within 1.0 of the departure end.
    EXPECT_EQ(aircraft.EndOfTakeOff(), GameEngine::GetTime());
    EXPECT_EQ(flight.RealTakeOffEndTime(), aircraft.EndOfTakeOff());
    EXPECT_LT(engine::Vector3::Distance(aircraft.Position(), TakeOffWorld::kDepartureEnd), 1.0f);
    EXPECT_FALSE(runway.IsCurrentlyUsed().Value());

    // Announced once, with the flight, before the aircraft is gone.
    ASSERT_EQ(tookOff.size(), 1u);
    EXPECT_EQ(tookOff[0], static_cast<IFlight*>(&flight));
    EXPECT_EQ(statusWhenAnnounced[0], AircraftStatus::TakingOff);

    // The analytics event with the haul type's code (the facade adds the player figures).
    int takeOffEvents = 0;
    for (const auto& event : platform::AnalyticsService::Events()) {
        if (event.name != "flight_takeOff") continue;
        ++takeOffEvents;
        ASSERT_GE(event.parameters.size(), 5u);
        EXPECT_EQ(event.parameters[0], (std::pair<std::string, std::string>{"type", HaulTypeExtensions::GetTypeForAnalytics(flight.GetHaulType())}));
        EXPECT_EQ(event.parameters[1].first, "player_level");
        EXPECT_EQ(event.parameters[3].first, "player_dollars");
        EXPECT_EQ(event.parameters[4].first, "player_hc");
    }
    EXPECT_EQ(takeOffEvents, 1);

    // The debug history record (before the save is loaded it waits to be written).
    std::vector<std::string> tookOffRecords;
    for (const HistoryRecord& record : PlayerHistoryData::RecordsToSaveAfterLoading())
        if (record.RecordId == HistoryRecordId::FlightTookOff) tookOffRecords.push_back(record.Description);
    EXPECT_EQ(tookOffRecords, (std::vector<std::string>{"F1 InGameTakeOffEndOperations", "F1 UpdateRealEndTime"}));

    // Out of the world; further frames change nothing.
    const auto& world_ = SimulationEngine::EngineAircraftList();
    EXPECT_EQ(std::find(world_.begin(), world_.end(), &aircraft), world_.end());
    const int64_t end = aircraft.EndOfTakeOff();
    world.Frame();
    EXPECT_EQ(aircraft.EndOfTakeOff(), end);
    EXPECT_EQ(tookOff.size(), 1u);
}

TEST(TakeOffInPlay, TheEndAveragesTheRunwayWearIntoTheFlightAndWearsTheRunway) {
    TakeOffWorld world;
    EngineRunway& runway = world.airside.runway;
    runway.SetInfo(dynamic_cast<EngineRunwayInfo*>(world.airside.pack.pack->Find("runway_info")));
    runway.SetWearPercentage(0.4f, false);
    runway.SetWearResistance(5, false);
    world.airside.flight->SetRunwayWear(0.2f);
    ASSERT_NE(world.airside.flight->AircraftModel()->GetWearType(), nullptr);

    TakeOffAircraft& aircraft = *world.aircraft;
    aircraft.SetPosition(TakeOffWorld::kRunwayStart);
    aircraft.StartTakeOffOnRunway(TakeOffWorld::kEntry);
    for (int frame = 0; frame < 400 && !aircraft.IsGone(); ++frame) world.Frame();
    ASSERT_TRUE(aircraft.IsGone());

    EXPECT_FLOAT_EQ(world.airside.flight->RunwayWear(), 0.3f);
    EXPECT_EQ(runway.CurrentWearResistance(), 4) << "one wear event of the model's type";
}

TEST(TakeOffInPlay, ARotationDistanceOfZeroStillLiftsOffAtTheRunwayEnd) {
    // The aircraft lands exactly on the runway end; "closer than 0" never holds there.
    TakeOffWorld world;
    auto speeds = testing::MakeConfig<AircraftSpeedInfo>(
        {{"id", "speeds"}, {"landingSpeed", 60}, {"taxiwaySpeed", 8}, {"parkingSpeed", 3}, {"takeOffSpeed", 50},
         {"rotationDistance", 0}, {"landingSpeedCurve", nlohmann::json::array({{{"time", 0}, {"value", 1}}})},
         {"takeOffSpeedCurve", nlohmann::json::array({{{"time", 0}, {"value", 1}}})}});
    TakeOffAircraft aircraft(*world.airside.flight, speeds.get(), TakeOffWorld::kRunwayStart);
    aircraft.SetRunway(TakeOffWorld::kRunwayStart, TakeOffWorld::kRunwayEnd);
    aircraft.StartTakeOffOnRunway(TakeOffWorld::kEntry);
    for (int frame = 0; frame < 200 && !aircraft.IsGone(); ++frame) {
        engine::EngineLoop::Step(1, 1.0 / 60);
        aircraft.InGameSimulation(GameEngine::GetTime());
    }
    EXPECT_TRUE(aircraft.IsGone());
}

TEST(TakeOffInPlay, TheHistoryLineShowsTheTakeOffTimeUncolouredOnceGone) {
    TakeOffWorld world;
    TakeOffAircraft& aircraft = *world.aircraft;
    PAXFlight& flight = *world.airside.flight;
    // Very late: the delay is far above the notable 60 s, but a delay is never notable at Gone.
    flight.SetRealTakeOffEndTime(flight.TheoreticalTakeOffEndTime() + 7200);
    aircraft.Status().SetValue(AircraftStatus::Gone);
    const std::string time = Utils::ToDateTime(flight.RealTakeOffEndTime(), DateTimeKind::Utc).ToString("HH:mm");
    EXPECT_EQ(aircraft.TakeOffHistoryDescription(),
              "The flight F1 (" + flight.AircraftModel()->Name() + ") took off at " + time);
}

TEST(TakeOffInPlay, AnUnknownHaulTypeIsRefusedBeforeTheAnalyticsEventIsSent) {
    TakeOffWorld world;
    GameInitializationStatus::FirebaseInitialized().Raise();
    TakeOffAircraft& aircraft = *world.aircraft;
    aircraft.haulType = static_cast<HaulType>(9);
    aircraft.SetPosition({0, 300, 2999.5f});  // within 1.0 of the departure end
    aircraft.Status().SetValue(AircraftStatus::TakingOff);
    EXPECT_THROW(aircraft.InGameSimulation(TakeOffWorld::kEntry), std::out_of_range);
    for (const auto& event : platform::AnalyticsService::Events()) EXPECT_NE(event.name, "flight_takeOff");
}

// ---- offline ----

// The aircraft was authorized at kEntry; with the pack's wait it is cleared at kEntry + wait. The
// climb of 600 units is timed at the landing speed 60: 10 s.
struct OfflineTakeOff : TakeOffWorld {
    OfflineTakeOff() {
        AircraftGenerator::SetAircraftEndPosition(kOfflineDepartureEnd);
        aircraft->SetTakeOffAuthorizedTime(kEntry);
        roll = Aircraft::TakeOffDurationInSeconds(airside.Speeds()->TakeOffSpeedCurve(), airside.Speeds()->TakeOffSpeed(), 1000, 18);
    }
    int64_t Clearance() const { return kEntry + Wait(); }
    int64_t End() const { return Clearance() + roll + 10; }

    static constexpr engine::Vector3 kOfflineDepartureEnd{0, 0, 1600};
    int64_t roll = 0;
};

TEST(TakeOffOffline, TheDurationIsTheRollFormulaPlusTheClimbTimedAtTheLandingSpeed) {
    OfflineTakeOff t;
    EXPECT_EQ(t.aircraft->TakeOffDuration(), t.roll + 10);
    EXPECT_GT(t.roll, 1000 / 55) << "the roll starts slow";
}

TEST(TakeOffOffline, BeforeTheClearanceTheAircraftWaitsAtTheRunwayStartAndPlayGoesOnFromThere) {
    OfflineTakeOff t;
    TakeOffAircraft& aircraft = *t.aircraft;
    const int64_t now = t.Clearance() - 1;
    EXPECT_TRUE(aircraft.LightSimulateTakeOffProcess(t.kEntry - 100, now));
    EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::TakingOffOnRunway);
    EXPECT_TRUE(aircraft.WaitingForAtcClearance());
    EXPECT_EQ(aircraft.AtcClearanceTime(), t.Clearance());
    EXPECT_EQ(aircraft.Position(), TakeOffWorld::kRunwayStart);
    EXPECT_NEAR(aircraft.Forward().z, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(aircraft.StoredRunwayDistance(), 1000.0f);
    EXPECT_EQ(t.airside.flight->RealTakeOffEndTime(), 0);

    // Handed to play, it is cleared at the same time the offline form would have started its roll.
    t.rig.Date().Init(now);
    t.Frame();
    EXPECT_EQ(GameEngine::GetTime(), t.Clearance());
    EXPECT_FALSE(aircraft.WaitingForAtcClearance());
    for (int frame = 0; frame < 400 && !aircraft.IsGone(); ++frame) t.Frame();
    EXPECT_TRUE(aircraft.IsGone());
}

struct PlacementCase {
    const char* name;
    int64_t afterClearance;  // now − clearance time
    AircraftStatus status;
};

class TakeOffOfflinePlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(TakeOffOfflinePlacement, PlacesTheAircraftAlongRunwayAndClimbAtConstantSpeed) {
    OfflineTakeOff t;
    TakeOffAircraft& aircraft = *t.aircraft;
    const PlacementCase& c = GetParam();
    const int64_t duration = t.roll + 10;
    const int64_t elapsed = c.afterClearance < 0 ? duration : c.afterClearance;  // -1: exactly at the end
    const int64_t now = t.Clearance() + elapsed;

    EXPECT_TRUE(aircraft.LightSimulateTakeOffProcess(t.kEntry - 100, now)) << c.name;
    EXPECT_EQ(aircraft.Status().Value(), c.status) << c.name;
    EXPECT_EQ(aircraft.TakeOffStartTime(), t.Clearance());
    EXPECT_EQ(aircraft.EndOfTakeOff(), t.End());
    // Not flown while under way: saved now and the run stopped, the next start takes it up again.
    EXPECT_EQ(t.airside.flight->RealTakeOffEndTime(), 0) << c.name;
    EXPECT_FALSE(t.airside.flight->IsFlown()) << c.name;
    EXPECT_FALSE(aircraft.WaitingForAtcClearance()) << "the placement sets no wait";
    // The path runway start → end → departure end (1600 units) covered in proportion to the time.
    const float covered = 1600.0f * static_cast<float>(elapsed) / static_cast<float>(duration);
    EXPECT_NEAR(aircraft.Position().z, covered, 1e-2f) << c.name;
    EXPECT_NEAR(aircraft.Forward().z, 1.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeOffOfflinePlacement,
                         ::testing::Values(PlacementCase{"at the clearance: the runway start", 0, AircraftStatus::TakingOffOnRunway},
                                           PlacementCase{"early in the roll", 5, AircraftStatus::TakingOffOnRunway},
                                           PlacementCase{"its end equals now: still taking off, airborne", -1,
                                                         AircraftStatus::TakingOff}));

TEST(TakeOffOffline, AnAircraftPlacedInTheClimbFinishesInPlay) {
    OfflineTakeOff t;
    TakeOffAircraft& aircraft = *t.aircraft;
    const int64_t now = t.End() - 3;
    ASSERT_TRUE(aircraft.LightSimulateTakeOffProcess(t.kEntry - 100, now));
    ASSERT_EQ(aircraft.Status().Value(), AircraftStatus::TakingOff);
    t.rig.Date().Init(now);
    for (int frame = 0; frame < 100 && !aircraft.IsGone(); ++frame) t.Frame();
    EXPECT_TRUE(aircraft.IsGone());
    EXPECT_EQ(t.airside.flight->RealTakeOffEndTime(), aircraft.EndOfTakeOff());
}

struct EndedCase {
    const char* name;
    int64_t saveTimeFromEnd;  // save time − EndOfTakeOff
    bool chargedBefore;       // the flight's charge was booked (by play, or an earlier chunk)
    float expectedRunwayWear;
};

class TakeOffOfflineEnded : public ::testing::TestWithParam<EndedCase> {};

// Whatever the replay reckons of the save time, a take-off whose charge is not booked (play had not
// ended it) ends here, charged once; one whose charge is booked is over.
TEST_P(TakeOffOfflineEnded, IsGoneAndSettlesOnlyATakeOffWhoseChargeIsNotBooked) {
    OfflineTakeOff t;
    const EndedCase& c = GetParam();
    EngineRunway& runway = t.airside.runway;
    runway.SetInfo(dynamic_cast<EngineRunwayInfo*>(t.airside.pack.pack->Find("runway_info")));
    runway.SetWearPercentage(0.4f, false);
    runway.SetWearResistance(5, false);
    t.airside.flight->SetRunwayWear(0.2f);
    t.airside.flight->SetTakeOffCharged(c.chargedBefore);
    TakeOffAircraft& aircraft = *t.aircraft;
    int charges = 0;
    CurrencyManager::SetOnOperationRecorded([&charges](const FinancialOperation& operation) {
        charges += operation.Id() == FinancialOperationId::AircraftCharges;
    });

    EXPECT_FALSE(aircraft.LightSimulateTakeOffProcess(t.End() + c.saveTimeFromEnd, t.End() + 1)) << c.name;
    // Taken up again (a later chunk, a second replay), it is not charged again.
    EXPECT_FALSE(aircraft.LightSimulateTakeOffProcess(t.End() + c.saveTimeFromEnd, t.End() + 1)) << c.name;
    CurrencyManager::SetOnOperationRecorded(nullptr);
    EXPECT_EQ(charges, c.chargedBefore ? 0 : 1) << c.name;
    EXPECT_TRUE(t.airside.flight->TakeOffCharged());
    // What the replay's scoring of the flight goes by: a take-off booked before is scored already.
    EXPECT_EQ(aircraft.OfflineTakeOffBooked(), c.chargedBefore ? Aircraft::OfflineTakeOffBooking::BookedBefore
                                                               : Aircraft::OfflineTakeOffBooking::BookedByReplay)
        << c.name;
    EXPECT_EQ(aircraft.Status().Value(), AircraftStatus::Gone);
    EXPECT_EQ(aircraft.EndOfTakeOff(), t.End());
    EXPECT_EQ(t.airside.flight->RealTakeOffEndTime(), t.End());
    EXPECT_FLOAT_EQ(t.airside.flight->RunwayWear(), c.expectedRunwayWear) << c.name;
    EXPECT_EQ(runway.CurrentWearResistance(), c.expectedRunwayWear == 0.2f ? 5 : 4) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, TakeOffOfflineEnded,
                         ::testing::Values(EndedCase{"ended after the save: charged, wear taken, not saved at once", -1, false, 0.3f},
                                           EndedCase{"ended at the save by the replay's reckoning, unpaid: settled now", 0, false, 0.3f},
                                           EndedCase{"ended before the save by the replay's reckoning, unpaid: settled now", 50, false, 0.3f},
                                           EndedCase{"charged in play: already settled", 50, true, 0.2f},
                                           EndedCase{"charged by an earlier chunk, ending after the save: settled", -1, true, 0.2f}));

}  // namespace
}  // namespace airport

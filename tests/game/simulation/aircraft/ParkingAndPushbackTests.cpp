// Parking, inspection, service requests and pushback of an aircraft: the 270-second roll along the
// ramp's parking curve, the offline warp to the parked position, the strict end of the
// inspection, the vehicle chosen for a service (or the failure tagged), the fuel request that
// waits for fuel, the pushback truck's choice, the pushback that waits for the link behind the
// ramp, an aircraft parked then pushed back by frames with the default truck, and the offline
// pushback with each of the truck's answers.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/services/airlines/PlayerOrderData.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/rows/CurrentFlightStateRow.h"
#include "support/TempFolder.h"
#include "engine/BezierCurve.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/VehicleInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/support/AirfieldTestSupport.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/vehicles/EngineFuelStation.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineFuelTruck.h"
#include "game/simulation/vehicles/IEngineServiceVehicle.h"
#include "game/simulation/vehicles/ServiceFlow.h"

namespace airport {
namespace {

using engine::BezierCurve;
using engine::Quaternion;
using engine::Vector3;
using testing::Airfield;

using testing::L;

// A passenger aircraft whose kind-own steps are set by the test: after parking it boards (and
// asks for its pushback truck); its refuelling test is the test's.
class ParkingAircraft : public EngineAircraft {
public:
    using EngineAircraft::EngineAircraft;
    using EngineAircraft::LightSimulatePushback;

    // Stands in for the kind's own refuelling rule. It is false by default, so a fuel request goes
    // unserved until a test, or the fuel fixture's constructor, sets it.
    bool canRefuel = false;
    // The date of each hand-over from parking, in order. Comparing the whole vector shows both the
    // exact second of the hand-over and that it happened once.
    std::vector<int64_t> stepsAfterParking;

    bool CanRefuel() const override { return canRefuel; }
    // Forwards to LightSimulateParking, so that a test can run the offline parking phase by
    // itself, without replaying the phases around it.
    bool LightSimulateParkingAt(int64_t now) { return LightSimulateParking(now); }

protected:
    // Records the date, leaves the parking status for Boarding, then asks for the pushback truck
    // with that same date. The frame test relies on this chain: reaching the end of parking is
    // what sends the default truck on its way.
    void StartStepAfterParking(int64_t date) override {
        stepsAfterParking.push_back(date);
        _status.SetValue(AircraftStatus::Boarding);
        RequestPushbackTruck(date);
    }
};

// A fuel truck whose agents, availability estimate and business a test sets; it records its
// requests instead of serving them.
struct ServiceVehicle : EngineFuelTruck {
    // A default vehicle is free and staffed, so it is eligible for any request. The busy flag goes
    // through SetServingAircraft, the truck's own state, while `nextTime` matters once no vehicle
    // is free and the estimates are compared.
    explicit ServiceVehicle(bool withAgents = true, bool busy = false, int64_t nextTime = 0) : withAgents(withAgents), nextTime(nextTime) {
        SetServingAircraft(busy);
    }
    int64_t TheoreticalNextTimeItIsAvailable() const override { return nextTime; }
    bool HasRequiredAgents() const override { return withAgents; }
    // The base method is not called, so the truck does not become busy and does not move. Its
    // eligibility stays as the test set it, however many requests arrive.
    void EnqueueAircraft(int64_t now, IEngineAircraft* aircraft) override { enqueued.push_back({now, aircraft}); }
    void StartProcess() override { ++started; }

    bool withAgents;
    int64_t nextTime;
    std::vector<std::pair<int64_t, IEngineAircraft*>> enqueued;
    int started = 0;
};

// A pushback truck whose availability estimate a test sets.
struct Truck : EnginePushbackTruck {
    // Writes the inherited estimate directly, so a test can rank busy trucks by time without
    // giving each one a queue of aircraft to derive it from.
    void SetNextTimeItIsAvailable(int64_t time) { _theoreticalNextTimeItIsAvailable = time; }
};

// One frame of 0.1 s at game speed 10: one game second; the pack's parking speed of 3 rolls a
// curve in 90 frames.
void Frame() { engine::EngineLoop::Step(1, 0.1); }

// Fixture for live and offline parking, inspection and pushback on one ramp. The default truck is
// a member but is registered only by tests that call UseDefaultTruck; the others run without one.
class ParkingTest : public ::testing::Test {
protected:
    ParkingTest() {
        GameEngine::InitGameDate(L);
        // Frame() counts on this speed: 0.1 s of real time times 10 is one game second. With
        // another speed the progress expected per frame in the tests would be wrong.
        GameEngine::SetSpeed(10);
        // The way out: one link behind the ramp.
        TaxiwayLink& out = field.graph.Add("O", {680, 0, 40}, TaxiwayLinkType::Out);
        // Kept so that tests can occupy and free this link by its aircraft count, which is what
        // makes a pushback wait or start.
        behindRamp = &out;
        field.taxiway.SetTaxiwayLinks({field.graph.links[1].get(), field.holding, &out});
        // A yaw other than zero makes the half turn of a parked aircraft visible: 30 - 180 = -150,
        // which YawOf reports as 210.
        field.ramp.SetRotation(Quaternion::Euler(0, 30, 0));
        field.ramp.SetGeometry(kParkingCurve, kPushbackCurve, {690, 0, 80});
        field.ramp.SetServicePoints({670, 0, 100}, {690, 0, 100}, {680, 0, 110}, {676, 0, 104});
        parkingSpot = engine::GameObject::Create("PushbackParking");
        parkingSpot->transform()->SetPosition({680, 0, 0});
        // Made last, once the ramp has its curves and the taxiway its way out. It stands at (640,
        // 0, 80), the first point of the parking curve, so the roll starts without a jump.
        aircraft = std::make_unique<ParkingAircraft>(field.Flight("F1"), AircraftConfigData::GetAircraftSpeedInfo(), Vector3(640, 0, 80));
    }
    // The registered default truck is a raw pointer to a member of this fixture, so it must be
    // cleared before the member dies. The aircraft goes first because it may still refer to that
    // truck. The comparison leaves the registration alone when the test did not make it.
    ~ParkingTest() override {
        aircraft.reset();
        if (SimulationEngine::DefaultPushbackTruck() == &defaultTruck) SimulationEngine::SetDefaultPushbackTruck(nullptr);
    }
    // Registers the fixture's truck as the default one, after giving it a parking place and its
    // vehicle data. Registration comes last, so the simulation does not get to see a half-prepared
    // truck.
    void UseDefaultTruck() {
        defaultTruck.SetIsDefaultPushback(true);
        defaultTruck.Init(parkingSpot->transform(), L);
        defaultTruck.UpdateVehicleInfo(dynamic_cast<PushBackTruckInfo*>(field.pack.pack->Find("pushback_truck_1")));
        SimulationEngine::SetDefaultPushbackTruck(&defaultTruck);
    }
    // Read from the configuration rather than written as 3, so the expected progress follows the
    // pack's value.
    float ParkingSpeed() const { return AircraftConfigData::GetAircraftSpeedInfo()->ParkingSpeed(); }

    // Curves from x = 640 to the parked point (680, 0, 100), turning from the x direction to the z
    // direction. A facing check half way along therefore tests a real turn.
    inline static const BezierCurve kParkingCurve{{640, 0, 80}, {660, 0, 80}, {680, 0, 90}, {680, 0, 100}};
    // Starts where the parking curve ends and runs straight back along z to (680, 0, 40), the
    // position of the link behind the ramp. Motion is towards -z, so the nose must point towards
    // +z.
    inline static const BezierCurve kPushbackCurve{{680, 0, 100}, {680, 0, 80}, {680, 0, 60}, {680, 0, 40}};

    testing::EngineRig rig;
    Airfield field;
    TaxiwayLink* behindRamp = nullptr;
    engine::GameObject* parkingSpot = nullptr;
    Truck defaultTruck;
    std::unique_ptr<ParkingAircraft> aircraft;
};

// Compares each axis within 0.001, since points and directions on a curve are float results that
// need not match bit for bit. `what` names the failed expectation.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Brings the yaw into 0 to 360, so that equal headings compare equal whichever sign the Euler
// angles come with: -150 + 360 = 210, and 210 + 360 = 570, which is again 210.
float YawOf(Quaternion rotation) { return std::fmod(rotation.EulerAngles().y + 360.0f, 360.0f); }

// ---- parking ----

TEST_F(ParkingTest, AnAircraftRollsAlongTheParkingCurveAndItsNextStepStartsExactly270SecondsAfterTheRampEntry) {
    aircraft->StartParking(L);
    EXPECT_TRUE(aircraft->IsParking());
    EXPECT_TRUE(field.ramp.IsCurrentlyUsed().Value());
    // One date serves as both the start of parking and the end of taxiing in, so there is no gap
    // between the two phases.
    EXPECT_EQ(aircraft->ParkingStartTime(), L);
    EXPECT_EQ(aircraft->TaxiwayInEndTime(), L);

    // The frame comes before the simulation call, so after iteration `second` the aircraft has
    // rolled for second + 1 game seconds. The loop stops at 268, which leaves the two boundary
    // dates to be checked separately below.
    for (int64_t second = 0; second < 269; ++second) {
        Frame();
        aircraft->InGameSimulation(L + second);
        // Progress is not capped at 1. With a speed of 3 it is 45 * 3 / 270 = 0.5 at second 44,
        // 1.0 at second 89 and about 2.99 at the last iteration, while the phase itself still
        // lasts its 270 seconds.
        const float progress = static_cast<float>(second + 1) * ParkingSpeed() / 270.0f;
        ASSERT_NEAR(aircraft->ParkingProgress(), progress, 1e-3f) << second;
        if (second == 44) {
            ExpectNear(aircraft->Position(), kParkingCurve.GetPoint(aircraft->ParkingProgress()), "half way along the curve");
            const Vector3 facing = aircraft->Rotation() * Vector3::forward();
            ExpectNear(facing, kParkingCurve.GetDirection(aircraft->ParkingProgress()), "facing along the curve");
        }
    }
    // The duration is inclusive: 269 elapsed seconds are too few and 270 are enough. The end
    // depends on the elapsed time and not on the curve, which was finished long before.
    EXPECT_FALSE(aircraft->ShouldStartStepAfterParking(L + 269));
    EXPECT_TRUE(aircraft->ShouldStartStepAfterParking(L + 270));
    ExpectNear(aircraft->Position(), kParkingCurve.GetPoint(1.0f), "a progress beyond 1 is held at the parked position");

    // No further frame is run here: the date passed in decides whether the next step starts, not
    // the number of frames.
    aircraft->InGameSimulation(L + 269);
    EXPECT_TRUE(aircraft->stepsAfterParking.empty());
    aircraft->InGameSimulation(L + 270);
    EXPECT_EQ(aircraft->stepsAfterParking, std::vector<int64_t>{L + 270});
}

TEST_F(ParkingTest, OfflineAnAircraftCaughtMidParkingIsShownParkedAndOneParkedLongEnoughPublishesItsEnd) {
    struct Case {
        int64_t now;
        bool underWay;
    };
    // The two sides of the 270-second limit, each with a case further away. The last case shows
    // that the end is computed from the start: at L + 5000 the published end is still L + 270.
    for (const Case c : {Case{L + 100, true}, Case{L + 269, true}, Case{L + 270, false}, Case{L + 5000, false}}) {
        auto parked = std::make_unique<ParkingAircraft>(field.Flight("F" + std::to_string(c.now)), AircraftConfigData::GetAircraftSpeedInfo(),
                                                        Vector3(0, 0, 0));
        // All cases share one ramp. Clearing its use first means that the occupied ramp seen below
        // comes from this case and not from the one before.
        field.ramp.SetIsCurrentlyUsed(false);
        // The offline phase takes its start from the end of taxiing in, so this is the one date it
        // needs.
        parked->SetTaxiwayInEndTime(L);
        EXPECT_EQ(parked->LightSimulateParkingAt(c.now), c.underWay) << c.now - L;
        EXPECT_EQ(parked->ParkingStartTime(), L);
        if (c.underWay) {
            EXPECT_TRUE(parked->IsParking());
            // The aircraft was built at the origin, so this equality proves the warp. The offline
            // path uses the ramp's own position, whereas the roll by frames ends at the last point
            // of the parking curve.
            EXPECT_EQ(parked->Position(), field.ramp.Position());
            EXPECT_NEAR(YawOf(parked->Rotation()), 210.0f, 1e-2f) << "the ramp's yaw - 180";
            EXPECT_NEAR(parked->Rotation().EulerAngles().x, 0.0f, 1e-3f);
            EXPECT_NEAR(parked->Rotation().EulerAngles().z, 0.0f, 1e-3f);
            EXPECT_FLOAT_EQ(parked->ParkingProgress(), 1.0f);
            EXPECT_TRUE(field.ramp.IsCurrentlyUsed().Value());
            // Zero means that no end has been published. Publishing it while parking is still
            // under way would let the following step start too early.
            EXPECT_EQ(parked->EndOfParking().Value(), 0);
        } else {
            EXPECT_EQ(parked->EndOfParking().Value(), L + 270);
        }
    }
}

TEST_F(ParkingTest, ARampOnTheTaxilaneTakesTheAircraftOffTheInboundListAtParkingAndOntoTheOutboundListAtPushback) {
    field.ramp.SetSnappedToTaxilane(true);
    auto otherAircraft = field.Aircraft(field.Flight("F2"));
    IEngineAircraft* other = otherAircraft.get();
    // The inbound list is filled by hand because no taxiing in is simulated here. The second
    // aircraft shows that parking removes its own entry and leaves the rest of the list in place.
    field.taxiway.MovingOnTaxilaneInAircraftList() = {other, aircraft.get()};
    aircraft->StartParking(L);
    EXPECT_EQ(field.taxiway.MovingOnTaxilaneInAircraftList(), std::vector<IEngineAircraft*>{other});
    EXPECT_TRUE(field.taxiway.MovingOnTaxilaneOutAircraftList().empty());

    // The outbound list was still empty after parking, so the entry found after this call comes
    // from the pushback.
    aircraft->TryStartPushback(L + 400);
    EXPECT_EQ(field.taxiway.MovingOnTaxilaneOutAircraftList(), std::vector<IEngineAircraft*>{aircraft.get()});
    EXPECT_TRUE(aircraft->OnTaxilane());
}

TEST_F(ParkingTest, ARampOffTheTaxilaneLeavesBothTaxilaneListsAlone) {
    // The aircraft is put on the inbound list even though its ramp is off the taxilane. If parking
    // removed it without looking at the ramp, the entry would be gone.
    field.taxiway.MovingOnTaxilaneInAircraftList() = {aircraft.get()};
    aircraft->StartParking(L);
    aircraft->TryStartPushback(L + 400);
    EXPECT_EQ(field.taxiway.MovingOnTaxilaneInAircraftList(), std::vector<IEngineAircraft*>{aircraft.get()});
    EXPECT_TRUE(field.taxiway.MovingOnTaxilaneOutAircraftList().empty());
    EXPECT_FALSE(aircraft->OnTaxilane());
}

// ---- inspection ----

TEST_F(ParkingTest, TheInspectionIsOverOnlyOneSecondAfterItsDuration) {
    const int64_t duration = aircraft->InspectionDuration();
    // With a duration of zero the probe at ten times the duration would be the start date itself
    // and would prove nothing.
    ASSERT_GT(duration, 0);
    EXPECT_FALSE(aircraft->InspectionIsOver(L + 10 * duration)) << "not inspected yet";
    aircraft->StartInspection(L);
    EXPECT_TRUE(aircraft->IsBeingInspected());
    EXPECT_EQ(aircraft->InspectionStartTime(), L);
    EXPECT_EQ(aircraft->Flight()->RealInspectionStartTime(), L);
    // Live, the elapsed time must exceed the duration: exactly `duration` seconds is still under
    // way, one more is over. The offline phase differs and ends at the duration itself.
    EXPECT_FALSE(aircraft->InspectionIsOver(L + duration));
    EXPECT_TRUE(aircraft->InspectionIsOver(L + duration + 1));
}

TEST_F(ParkingTest, OfflineTheInspectionEndsAtItsDurationAfterTheKindsStart) {
    const int64_t duration = aircraft->InspectionDuration();
    // Two offsets meant to fall inside the inspection, then its exact end and a date past it. At
    // offset == duration the offline phase is already over.
    for (const int64_t offset : {int64_t{10}, duration - 1, duration, duration + 50}) {
        bool ended = false;
        // The first callback sets the kind's start date and the second runs when the inspection is
        // over. As the start is set anew on each call, one aircraft can serve all offsets, and the
        // end stays L + duration whatever `now` is.
        const bool underWay = aircraft->LightSimulateInspection(
            L + offset, [this] { aircraft->SetInspectionStartTime(L); }, [&ended] { ended = true; });
        EXPECT_EQ(aircraft->InspectionEndTime(), L + duration);
        EXPECT_EQ(underWay, offset < duration) << offset;
        EXPECT_EQ(ended, offset >= duration) << offset;
        if (underWay) {
            EXPECT_TRUE(aircraft->IsBeingInspected());
            EXPECT_EQ(aircraft->Position(), field.ramp.Position());
        }
    }
}

// ---- service requests ----

class ServiceRequestTest : public ParkingTest {
protected:
    // Flattens each tagged failure to "type: reason" in the order of tagging, so a test can
    // compare the whole history at once.
    std::vector<std::string> Failures() const {
        std::vector<std::string> failures;
        for (const EngineVehicleFailure& failure : aircraft->EngineTruckFailures())
            failures.push_back(failure.TruckType + ": " + failure.FailureReason);
        return failures;
    }
    // The label "catering" ends up in the failure tag and does not select vehicles: the stations
    // here hold fuel trucks. `canUse` is the answer of the service test that the request puts
    // first.
    void Ask(const std::vector<IEngineServiceEquipment*>& buildings, bool canUse = true) {
        aircraft->AskForService(L, [canUse] { return canUse; }, buildings, "catering", HistoryRecordId::TooFewCateringTrucks, "too few");
    }

    // Two buildings, so that tests can show the search goes on past the first one.
    EngineFuelStation first, second;
};

TEST_F(ServiceRequestTest, WithoutABuildingOrAVehicleWithItsAgentsTheFailureIsTaggedAndARejectedAircraftIsLeftAlone) {
    Ask({});
    EXPECT_EQ(Failures(), std::vector<std::string>{"catering: Menus/PopupInfos/Aircraft/Status/NoEquipment"});

    // A building now exists but its one vehicle lacks agents, so the reason changes from
    // NoEquipment to NoTruck. Failures accumulate on the aircraft, which is why the earlier tag is
    // expected as well.
    ServiceVehicle noAgents(false);
    first.AddVehicle(&noAgents);
    Ask({&first, &second});
    EXPECT_EQ(Failures(), (std::vector<std::string>{"catering: Menus/PopupInfos/Aircraft/Status/NoEquipment",
                                                    "catering: Menus/PopupInfos/Aircraft/Status/NoTruck"}));
    EXPECT_TRUE(noAgents.enqueued.empty());

    ServiceVehicle ready;
    first.AddVehicle(&ready);
    // Rejected once with no building and once with a usable vehicle. Neither tags nor enqueues
    // anything, so the service test takes precedence over both searches.
    Ask({}, false);
    Ask({&first}, false);
    EXPECT_EQ(Failures().size(), 2u) << "the service test rejects the aircraft: nothing is tagged";
    EXPECT_TRUE(ready.enqueued.empty());
}

TEST_F(ServiceRequestTest, TheFirstFreeVehicleWithItsAgentsIsEnqueuedAndStarted) {
    // The first station offers a busy vehicle and a free one without agents, and the second offers
    // two usable ones. The search must pass over both vehicles of the first station and stop at
    // `free1`.
    ServiceVehicle busy(true, true), noAgents(false), free1, free2;
    first.AddVehicle(&busy);
    first.AddVehicle(&noAgents);
    second.AddVehicle(&free1);
    second.AddVehicle(&free2);
    Ask({&first, &second});
    ASSERT_EQ(free1.enqueued.size(), 1u);
    EXPECT_EQ(free1.enqueued[0], (std::pair<int64_t, IEngineAircraft*>{L, aircraft.get()}));
    EXPECT_EQ(free1.started, 1);
    EXPECT_TRUE(busy.enqueued.empty());
    EXPECT_TRUE(noAgents.enqueued.empty());
    EXPECT_TRUE(free2.enqueued.empty());
    EXPECT_TRUE(Failures().empty());
}

TEST_F(ServiceRequestTest, WithNoVehicleFreeTheOneAvailableFirstIsEnqueuedWithoutBeingStarted) {
    // Ranking by time alone would choose the vehicle available at L, but it has no agents. Of the
    // rest, L + 300 beats L + 900, and the tie goes to the vehicle met first.
    ServiceVehicle late(true, true, L + 900), early(true, true, L + 300), alsoEarly(true, true, L + 300), earliestButNoAgents(false, true, L);
    first.AddVehicle(&late);
    first.AddVehicle(&earliestButNoAgents);
    second.AddVehicle(&early);
    second.AddVehicle(&alsoEarly);
    Ask({&first, &second});
    ASSERT_EQ(early.enqueued.size(), 1u) << "the earliest, the first of equals";
    EXPECT_EQ(early.started, 0) << "it serves the aircraft when its queue reaches it";
    EXPECT_TRUE(late.enqueued.empty());
    EXPECT_TRUE(alsoEarly.enqueued.empty());
    EXPECT_TRUE(earliestButNoAgents.enqueued.empty());
    EXPECT_TRUE(Failures().empty());
}

// Adds two empty depots and a station with a single truck, so the length of that truck's
// `enqueued` list is the number of fuel requests made.
class FuelRequestTest : public ServiceRequestTest {
protected:
    FuelRequestTest() {
        for (EngineFuelDepot* depot : {&depotA, &depotB}) SimulationEngine::AddNewEngineBuildable(depot);
        depotA.SetUID("depot_a");
        depotB.SetUID("depot_b");
        first.SetUID("station");
        first.AddVehicle(&truck);
        SimulationEngine::AddNewEngineBuildable(&first);
        aircraft->canRefuel = true;
    }
    // The aircraft is destroyed first, while the depots it may be waiting on still exist. The
    // buildings then leave the static registry, which holds pointers to members of this fixture.
    ~FuelRequestTest() override {
        aircraft.reset();
        for (IEngineBuildable* b : std::vector<IEngineBuildable*>{&depotA, &depotB, &first}) SimulationEngine::RemoveEquipment(b);
    }
    // Due far ahead: only the test delivers it (the live delivery checks real time).
    static std::shared_ptr<FuelOrderRow> Order() { return std::make_shared<FuelOrderRow>(500, 4'000'000'000); }

    EngineFuelDepot depotA, depotB;
    ServiceVehicle truck;
};

TEST_F(FuelRequestTest, WithFuelInADepotTheFuelTruckIsAskedAtOnce) {
    // Fuel in the second depot alone is enough: the check covers all depots and does not stop at
    // an empty first one.
    depotB.SetCurrentFuel(40);
    aircraft->AskForServices(L);
    EXPECT_EQ(aircraft->RefuelProcessStartTime(), L);
    ASSERT_EQ(truck.enqueued.size(), 1u);
    EXPECT_EQ(truck.started, 1);
}

TEST_F(FuelRequestTest, AnAircraftThatIsNotRefuelledIsNotServedEvenWithFuel) {
    aircraft->canRefuel = false;
    depotA.SetCurrentFuel(40);
    aircraft->AskForServices(L);
    EXPECT_TRUE(truck.enqueued.empty());
    EXPECT_TRUE(Failures().empty());
}

TEST_F(FuelRequestTest, WithEmptyDepotsAndAPendingOrderTheRequestIsMadeWhenTheOrderIsDelivered) {
    PlayerOrderData::CurrentFuelOrder().SetValue(Order());
    aircraft->TryToAskForFuel(L);
    // A start time of zero means that the request has not been made. It is set when the truck is
    // asked, not when the aircraft begins to wait.
    EXPECT_EQ(aircraft->RefuelProcessStartTime(), 0) << "no fuel: the request waits";
    EXPECT_TRUE(truck.enqueued.empty());
    EXPECT_TRUE(Failures().empty()) << "waiting is not a failure";

    // The order's value changes here but is still not null. The wait must react to the order's end
    // and not to just any change of it.
    PlayerOrderData::CurrentFuelOrder().SetValue(Order());  // another order, still pending
    EXPECT_TRUE(truck.enqueued.empty());
    // Moves game time past L, so that the checks below can tell a request dated at the delivery
    // from one dated when the aircraft first asked.
    for (int i = 0; i < 5; ++i) Frame();

    PlayerOrderData::CurrentFuelOrder().SetValue(nullptr);  // delivered
    EXPECT_EQ(aircraft->RefuelProcessStartTime(), GameEngine::GetTime());
    EXPECT_GT(aircraft->RefuelProcessStartTime(), L);
    ASSERT_EQ(truck.enqueued.size(), 1u);
    EXPECT_EQ(truck.enqueued[0].first, GameEngine::GetTime());

    // Both triggers are fired again, a filled depot and a finished order. The count staying at 1
    // shows that the first request ended both waits.
    depotA.SetCurrentFuel(500);  // the delivery reaches the depots: no second request
    PlayerOrderData::CurrentFuelOrder().SetValue(Order());
    PlayerOrderData::CurrentFuelOrder().SetValue(nullptr);
    EXPECT_EQ(truck.enqueued.size(), 1u);
}

TEST_F(FuelRequestTest, WithEmptyDepotsTheRequestIsMadeWhenADepotFirstHoldsFuelAndOnlyOnce) {
    PlayerOrderData::CurrentFuelOrder().SetValue(Order());
    aircraft->TryToAskForFuel(L);
    // Setting a depot to zero fuel must not count as a delivery, so the aircraft goes on waiting.
    depotA.SetCurrentFuel(0);
    EXPECT_TRUE(truck.enqueued.empty());
    depotB.SetCurrentFuel(25);
    ASSERT_EQ(truck.enqueued.size(), 1u);
    EXPECT_EQ(aircraft->RefuelProcessStartTime(), GameEngine::GetTime());
    // The request came through the depot, so the wait on the order is the one that could still
    // fire. Ending the order, then filling the other depot, shows that neither makes a second
    // request.
    PlayerOrderData::CurrentFuelOrder().SetValue(nullptr);
    depotA.SetCurrentFuel(30);
    EXPECT_EQ(truck.enqueued.size(), 1u) << "the other wait ended with the first";
}

TEST_F(FuelRequestTest, AResetAircraftNoLongerWaitsForFuel) {
    PlayerOrderData::CurrentFuelOrder().SetValue(Order());
    aircraft->TryToAskForFuel(L);
    // Reset must drop both waits, the one on the depots and the one on the order. Each trigger is
    // fired afterwards, and a leftover wait would enqueue a request for a reset aircraft.
    aircraft->Reset();
    depotA.SetCurrentFuel(10);
    PlayerOrderData::CurrentFuelOrder().SetValue(nullptr);
    EXPECT_TRUE(truck.enqueued.empty());
}

TEST_F(FuelRequestTest, TheManualSaveWritesTheServiceProgressOfTheAircraftOnTheGroundWithWhatItsTrucksCarry) {
    engine::testing::TempFolder folder;
    auto save = std::make_unique<DatabaseUserSave>(folder / "UserSave.db");
    save->Initialize(NewSaveValues());
    // Taken before the move below empties `save`. The object itself stays where it is under the
    // manager, so the reference is valid until the manager lets go of it at the end.
    DatabaseUserSave& userSave = *save;
    UserSaveManager::SetUserSave(std::move(save));
    // A row left from before makes the difference visible: a save that appended would leave two
    // rows, while one that rewrites the table leaves one.
    userSave.Database().ExecuteWrite("INSERT INTO current_flight (flight_id) VALUES ('left_from_an_earlier_save');");
    aircraft->RefuelPercentage().SetValue(0.5f);
    aircraft->SetRefuelProcessStartTime(L + 5);
    aircraft->CateringPercentage().SetValue(0.25f);
    aircraft->SetCateringProcessStartTime(L + 7);
    // Linking the truck to the aircraft is what makes its load count. The fuel saved is half of
    // the need already delivered plus the 30 still in the truck; catering has no truck, so a
    // quarter of its need is the whole amount.
    truck.SetCurrentAircraft(aircraft.get());
    truck.SetCurrentLoad(30.0f);
    SimulationEngine::EngineAircraftList().push_back(aircraft.get());

    UserSaveManager::ManualSave();
    // The list and the truck hold plain pointers to the fixture's aircraft. They are emptied at
    // once, so nothing refers to it after the fixture destroys it.
    SimulationEngine::EngineAircraftList().clear();
    truck.SetCurrentAircraft(nullptr);

    const std::vector<CurrentFlightStateRow> rows = userSave.FetchCurrentFlightsFromSave();
    ASSERT_EQ(rows.size(), 1u) << "the table is rewritten, not added to";
    EXPECT_EQ(rows[0].FlightId(), "F1");
    EXPECT_FLOAT_EQ(rows[0].FuelWithdrawn(), 0.5f * static_cast<float>(aircraft->FuelNeeded()) + 30.0f);
    EXPECT_EQ(rows[0].FuelProcessStartTime(), L + 5);
    EXPECT_FLOAT_EQ(rows[0].MealsWithdrawn(), 0.25f * static_cast<float>(aircraft->CateringNeeded()));
    EXPECT_EQ(rows[0].CateringProcessStartTime(), L + 7);
    // Takes the save away from the manager while the temporary folder still exists, as the folder
    // is destroyed when the test's scope ends.
    UserSaveManager::SetUserSave(nullptr);
}

// ---- pushback ----

TEST_F(ParkingTest, ThePushbackTruckIsTheNearestFreeOneElseTheOneAvailableFirst) {
    // The three vectors are parallel, one entry per truck. `expected` is an index into them, and
    // `free` tells whether the chosen truck can start at once or has to queue the aircraft.
    struct Case {
        const char* name;
        std::vector<float> distances;
        std::vector<bool> busy;
        std::vector<int64_t> nextTimes;
        int expected;
        bool free;
    };
    const std::vector<Case> cases = {
        {"two free at 10 and 5: the one at 5", {10, 5}, {false, false}, {0, 0}, 1, true},
        {"equally near: the first", {5, 5}, {false, false}, {0, 0}, 0, true},
        {"a nearer busy one is passed over", {1, 10}, {true, false}, {0, 0}, 1, true},
        {"none free: the earliest, however far", {5, 900, 10}, {true, true, true}, {L + 300, L + 100, L + 200}, 1, false},
        {"none free, equal times: the first", {5, 9}, {true, true}, {L + 100, L + 100}, 0, false},
    };
    const Vector3 ramp = field.ramp.Position();
    for (const Case& c : cases) {
        // `owned` keeps the trucks alive while `trucks` lends plain pointers to the call, in the
        // same order, so the returned index fits the case's vectors.
        std::vector<std::unique_ptr<Truck>> owned;
        std::vector<EnginePushbackTruck*> trucks;
        for (size_t i = 0; i < c.distances.size(); ++i) {
            owned.push_back(std::make_unique<Truck>());
            // The offset lies along one axis, so the number in the case is the exact distance from
            // the ramp.
            owned.back()->SetPosition(ramp + Vector3(0, 0, c.distances[i]));
            owned.back()->SetServingAircraft(c.busy[i]);
            owned.back()->SetNextTimeItIsAvailable(c.nextTimes[i]);
            trucks.push_back(owned.back().get());
        }
        bool free = false;
        EXPECT_EQ(ParkingAircraft::ChoosePushbackTruck(trucks, ramp, free), c.expected) << c.name;
        EXPECT_EQ(free, c.free) << c.name;
    }
    // Starts as true to show that an empty choice writes false and does not just leave the
    // variable alone. The index -1 means that there is no truck.
    bool free = true;
    EXPECT_EQ(ParkingAircraft::ChoosePushbackTruck({}, ramp, free), -1);
    EXPECT_FALSE(free);
}

TEST_F(ParkingTest, TheDefaultTruckIsAlwaysFoundStartedWhenFreeAndOnlyQueuedWhenBusy) {
    UseDefaultTruck();
    aircraft->RequestPushbackTruck(L);
    EXPECT_EQ(aircraft->PushbackTruck(), &defaultTruck);
    EXPECT_TRUE(defaultTruck.ServingAircraft().Value());
    EXPECT_EQ(defaultTruck.Status().Value(), VehicleStatus::GoingToRamp);
    EXPECT_EQ(defaultTruck.CurrentAircraft().Value(), aircraft.get());

    auto next = std::make_unique<ParkingAircraft>(field.Flight("F2"), AircraftConfigData::GetAircraftSpeedInfo(), Vector3(0, 0, 0));
    // This aircraft did not taxi or park, so it is given its ramp by hand before it asks for a
    // truck to come there.
    next->SetEngineRamp(&field.ramp);
    next->RequestPushbackTruck(L + 5);
    EXPECT_EQ(next->PushbackTruck(), &defaultTruck) << "busy, but the only usable truck";
    EXPECT_EQ(defaultTruck.CurrentAircraft().Value(), aircraft.get()) << "queued behind the first aircraft";
}

TEST_F(ParkingTest, ThePushbackStartsAtOnceWhenTheLinkBehindTheRampIsFree) {
    // Parking first makes the aircraft occupy the ramp, as it would before a real pushback. No
    // truck is requested in this test, and the pushback still starts.
    aircraft->StartParking(L);
    aircraft->TryStartPushback(L + 400);
    EXPECT_TRUE(aircraft->IsPushback());
    EXPECT_EQ(aircraft->PushbackStartTime(), L + 400);
    EXPECT_EQ(testing::Ids(aircraft->TaxiwayLinks()), std::vector<std::string>{"O"});
    // The link is taken when the pushback starts, not when the aircraft reaches it, so another
    // aircraft finds it occupied during the whole manoeuvre.
    EXPECT_EQ(behindRamp->AircraftCount().Value(), 1) << "the aircraft holds its first link out";
}

TEST_F(ParkingTest, ThePushbackWaitsForTheLinkBehindTheRampAndStartsAtTheEndOfTheFrameItIsFreed) {
    // Stands for another aircraft on the link. It makes TryStartPushback wait instead of starting
    // the pushback.
    behindRamp->IncrementAircraftCount();
    aircraft->StartParking(L);
    aircraft->TryStartPushback(L + 400);
    EXPECT_TRUE(aircraft->IsWaitingForPushback());
    Frame();
    EXPECT_TRUE(aircraft->IsWaitingForPushback());

    behindRamp->DecrementAircraftCount();
    EXPECT_TRUE(aircraft->IsWaitingForPushback()) << "not before the end of the frame";
    Frame();
    EXPECT_TRUE(aircraft->IsPushback());
    // The start is the game time at which the wait ended, not the L + 400 of the first attempt, so
    // the pushback gets its full duration.
    EXPECT_EQ(aircraft->PushbackStartTime(), GameEngine::GetTime());
    EXPECT_EQ(behindRamp->AircraftCount().Value(), 1);

    // The count goes from 1 to 0, to 1 and to 0 again, so the link is freed twice more. A wait
    // still in place would restart the pushback and move its start time.
    behindRamp->DecrementAircraftCount();
    behindRamp->IncrementAircraftCount();
    behindRamp->DecrementAircraftCount();
    const int64_t started = aircraft->PushbackStartTime();
    Frame();
    EXPECT_EQ(aircraft->PushbackStartTime(), started) << "the wait fires once";
}

TEST_F(ParkingTest, AResetAircraftNoLongerWaitsForThePushback) {
    behindRamp->IncrementAircraftCount();
    aircraft->StartParking(L);
    aircraft->TryStartPushback(L + 400);
    aircraft->Reset();
    behindRamp->DecrementAircraftCount();
    Frame();
    // Reset ends the wait but leaves the status as it was. A status still at waiting, after the
    // link was freed and a frame has run, shows that nothing started the pushback.
    EXPECT_TRUE(aircraft->IsWaitingForPushback());
}

TEST_F(ParkingTest, AnAircraftParksThenIsPushedBackByFramesWithTheDefaultTruck) {
    UseDefaultTruck();
    aircraft->StartParking(L);
    int64_t date = L;
    // The last call in the loop is dated L + 269 and must still find the aircraft parking. `date`
    // leaves the loop at L + 270, the first date at which the next step may start.
    for (; date < L + 270; ++date) {
        Frame();
        aircraft->InGameSimulation(date);
        ASSERT_TRUE(aircraft->IsParking()) << date - L;
    }
    Frame();
    aircraft->InGameSimulation(date);
    ASSERT_EQ(aircraft->Status().Value(), AircraftStatus::Boarding);
    ASSERT_EQ(aircraft->PushbackTruck(), &defaultTruck);
    ExpectNear(aircraft->Position(), kParkingCurve.GetPoint(1.0f), "parked at the end of the parking curve");

    // The truck drives to the ramp's pushback hook, then the pushback starts.
    for (int frame = 0; frame < 2000 && defaultTruck.Status().Value() == VehicleStatus::GoingToRamp; ++frame) {
        // Truck and aircraft advance together, one game second per frame, and `date` keeps pace.
        // The frame limit turns a truck that does not arrive into a failed status check instead of
        // an endless loop.
        Frame();
        defaultTruck.InGameSimulation();
        aircraft->InGameSimulation(++date);
    }
    ASSERT_EQ(defaultTruck.Status().Value(), VehicleStatus::Waiting);
    const int64_t start = ++date;
    aircraft->TryStartPushback(start);
    ASSERT_TRUE(aircraft->IsPushback());
    EXPECT_EQ(defaultTruck.Status().Value(), VehicleStatus::ActionAtRamp);

    // Includes start + 270: a live pushback is still under way when exactly 270 seconds have
    // passed and ends one second later.
    for (date = start; date <= start + 270; ++date) {
        Frame();
        aircraft->InGameSimulation(date);
        ASSERT_TRUE(aircraft->IsPushback()) << date - start;
        if (date == start + 44) {
            ExpectNear(aircraft->Position(), kPushbackCurve.GetPoint(aircraft->PushbackProgress()), "on the pushback curve");
            const Vector3 facing = aircraft->Rotation() * Vector3::forward();
            // The curve's direction is where the aircraft moves, and it moves backwards, so the
            // expected facing is the negated direction: motion towards -z, nose towards +z.
            ExpectNear(facing, -kPushbackCurve.GetDirection(aircraft->PushbackProgress()), "nose against the motion");
        }
    }
    ExpectNear(aircraft->Position(), kPushbackCurve.GetPoint(1.0f), "pushed back to the end of the pushback curve");
    Frame();
    aircraft->InGameSimulation(start + 271);
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::TaxiwayOut);
    // The live end is the date of the call that noticed it, start + 271. The offline phase instead
    // records start + 270, computed from the duration.
    EXPECT_EQ(aircraft->PushbackEndTime(), start + 271);
    EXPECT_EQ(aircraft->TaxiwayOutStartTime(), start + 271);
    // Ending the pushback releases everything it held at the ramp: the ramp can take another
    // aircraft, and the truck drives back and can accept a new one.
    EXPECT_FALSE(field.ramp.IsCurrentlyUsed().Value());
    EXPECT_EQ(defaultTruck.Status().Value(), VehicleStatus::BackToParkingPosition);
    EXPECT_FALSE(defaultTruck.ServingAircraft().Value());
}

// ---- offline pushback ----

class OfflinePushbackTest : public ParkingTest {
protected:
    OfflinePushbackTest() {
        UseDefaultTruck();
        aircraft->SetPushbackTruck(&defaultTruck);
        // The truck is called by hand, as no boarding is replayed here. The minimum pushback time
        // set next then decides when the pushback may start.
        defaultTruck.LightSimulateCall(L, L, L, aircraft.get());
        defaultTruck.SetMinimumPushbackTime(kStart);
        // No parking is simulated in these tests, so the ramp is marked as used by hand. Otherwise
        // a ramp found free at the end would prove nothing.
        field.ramp.SetIsCurrentlyUsed(true);
    }
    // One hour after the call, late enough that this time, and not the truck's arrival, sets the
    // start of the pushback that the tests expect.
    static constexpr int64_t kStart = L + 3600;
};

TEST_F(OfflinePushbackTest, AQueuedTruckLeavesTheAircraftParkedBoarding) {
    defaultTruck.SetIsQueued(true);
    // `now` is far past the time at which the pushback would be over, yet the aircraft stays
    // parked: being queued outweighs the dates.
    EXPECT_TRUE(aircraft->LightSimulatePushback(L, kStart + 1000));
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Boarding);
    EXPECT_EQ(aircraft->Position(), field.ramp.Position());
    EXPECT_EQ(defaultTruck.PushbackStartTime(), 0) << "the truck is not asked";
}

TEST_F(OfflinePushbackTest, ATruckArrivingAfterNowLeavesTheAircraftParkedBoarding) {
    // One second before the earliest start. The aircraft is warped to the ramp as after parking,
    // and no start date is recorded, so the pushback can still be started later.
    EXPECT_TRUE(aircraft->LightSimulatePushback(L, kStart - 1));
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Boarding);
    EXPECT_EQ(aircraft->Position(), field.ramp.Position());
    EXPECT_NEAR(YawOf(aircraft->Rotation()), 210.0f, 1e-2f);
    EXPECT_EQ(aircraft->PushbackStartTime(), 0);
    EXPECT_TRUE(field.ramp.IsCurrentlyUsed().Value());
}

TEST_F(OfflinePushbackTest, APushbackUnderWayShowsTheAircraftAtTheStartOfThePushbackCurve) {
    // The last second at which the pushback is still under way, the same limit as live. Although
    // the full 270 seconds have passed, the aircraft is shown at the start of the curve and not at
    // its end.
    EXPECT_TRUE(aircraft->LightSimulatePushback(L, kStart + 270));
    EXPECT_EQ(aircraft->Status().Value(), AircraftStatus::Pushback);
    EXPECT_EQ(aircraft->PushbackStartTime(), kStart);
    ExpectNear(aircraft->Position(), kPushbackCurve.GetPoint(0.0f), "at the start of the pushback curve");
    EXPECT_EQ(testing::Ids(aircraft->TaxiwayLinks()), std::vector<std::string>{"O"});
    EXPECT_TRUE(field.ramp.IsCurrentlyUsed().Value());
}

TEST_F(OfflinePushbackTest, AFinishedPushbackFreesTheRampAndHandsOverToTheTaxiingOut) {
    // One second later the phase is over, but the dates below are kStart + 270 and not `now`. The
    // taxiing out is priced from that end, so using `now` would shift the rest of the replay.
    EXPECT_FALSE(aircraft->LightSimulatePushback(L, kStart + 271));
    EXPECT_EQ(aircraft->PushbackStartTime(), kStart);
    EXPECT_EQ(aircraft->PushbackEndTime(), kStart + 270);
    EXPECT_EQ(aircraft->LastLinkEndTime(), kStart + 270);
    EXPECT_EQ(aircraft->TaxiwayOutStartTime(), kStart + 270);
    EXPECT_FALSE(field.ramp.IsCurrentlyUsed().Value());
    // The freed time is the end of the pushback, not the moment of the replay. The offline taxiing
    // in of the next aircraft uses it to work out how long it waits for this ramp.
    EXPECT_EQ(field.ramp.GetLastFreedTime(), kStart + 270);
    EXPECT_EQ(testing::Ids(aircraft->TaxiwayLinks()), std::vector<std::string>{"O"});
}

}  // namespace
}  // namespace airport

/*
 * Counts frame time down and, once the countdown is used up, checks one snapshot of the game in
 * five groups: flights, passengers, equipments, aircraft and pax density. Each check is a lambda
 * handed to UnitTest, which turns a failed Assert into one logged error and a 1; the groups add
 * these up, and RunUnitTests adds up the groups. All output goes through Line, to the sink if one
 * is set and otherwise to the engine log. The countdown, the assertion switch, the run counter and
 * the sink are process-wide and unlocked, so calls belong on one thread.
 */
#include "game/scene/selfcheck/UnitTests.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/Time.h"

namespace airport {
namespace {

// Seconds left until the next run. It starts full, so the first run comes only after a whole
// interval, and it can end a little below zero because whole frame times are taken off.
float g_timer = UnitTests::SecondsBetweenTwoTestings;
// Starts off: until SetAssertionsEnabled(true) is called, a run counts no failure whatever the
// snapshot holds.
bool g_assertions = false;
// Counts completed runs only; a run stopped by an exception does not raise it.
int64_t g_runsEnded = 0;

// A function-local static is built on first use, so a sink can be set even while other globals are
// still being initialized. It stays an empty std::function until SetSink fills it, and setting an
// empty one again brings the engine log back.
UnitTests::Sink& CurrentSink() {
    static UnitTests::Sink sink;
    return sink;
}

void Line(bool error, const std::string& text) {
    if (CurrentSink()) {
        CurrentSink()(error, text);
        return;
    }
    if (error)
        engine::Debug::LogError(text);
    else
        engine::Debug::Log(text);
}

// Paired by index with SelfCheckWorld::counts, so the order and the length of both must change
// together. TestEquipments loops over counts, so an 18th count without an 18th text would read
// past this array. A slot left without an initializer would be a null pointer, which cannot become
// the std::string that UnitTest takes.
constexpr const char* kCountTexts[17] = {
    "Equipments & EngineEquipments count are different",
    "CheckInDesks & EngineCheckInDesks count are different",
    "SecurityGates & EngineSecurityGates count are different",
    "PoliceControls & EnginePoliceControls count are different",
    "BoardingDesks & EngineBoardingDesks count are different",
    "Ramps & EngineRamps count are different",
    "EngineSeatPackages & EngineEngineSeatPackages count are different",
    "WaitingPoints & EngineWaitingPoints count are different",
    "Taxiways & EngineTaxiways count are different",
    "Runways & EngineRunways count are different",
    "Entries & EngineEntries count are different",
    "Shops & EngineShops count are different",
    "Fuel Stations & EngineFuelStations count are different",
    "Catering Buildings & EngineCateringBuildings count are different",
    "AdministrativeBuildings & EngineAdministrativeBuildings count are different",
    "FuelDepots & EngineFuelDepots count are different",
    "PlaneHangar & EnginePlaneHangar count are different",
};

// Largest allowed difference per axis, in the units of the positions; the angle tolerance below is
// in degrees, as AngleGap wraps at 360.
constexpr float kPositionTolerance = 0.01f;
constexpr float kAngleTolerance = 0.5f;

// Compares axis by axis, not by distance: offsets of 0.009 on all three axes pass at a tolerance
// of 0.01, although the points are about 0.016 apart. A NaN coordinate makes its comparison false,
// so it is reported as a mismatch.
bool Near(engine::Vector3 a, engine::Vector3 b, float tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

float AngleGap(float a, float b) {
    float gap = std::fmod(std::fabs(a - b), 360.0f);
    return gap > 180.0f ? 360.0f - gap : gap;
}

// Compares the three euler angles one by one, not the orientation they produce together, so both
// sides must express a rotation with the same angles.
bool SameRotation(engine::Vector3 a, engine::Vector3 b) {
    return AngleGap(a.x, b.x) <= kAngleTolerance && AngleGap(a.y, b.y) <= kAngleTolerance && AngleGap(a.z, b.z) <= kAngleTolerance;
}

}  // namespace

void UnitTests::SetAssertionsEnabled(bool enabled) { g_assertions = enabled; }
bool UnitTests::AssertionsEnabled() { return g_assertions; }
void UnitTests::SetSink(Sink sink) { CurrentSink() = std::move(sink); }
float UnitTests::Timer() { return g_timer; }
void UnitTests::ResetTimer() { g_timer = SecondsBetweenTwoTestings; }
int64_t UnitTests::RunsEnded() { return g_runsEnded; }

// Throws the one exception type that UnitTest counts as a failed check, so it must be called
// inside a lambda given to UnitTest; thrown elsewhere in a group, it would end the run instead.
// The text in what is joined in only on failure.
void UnitTests::Assert(bool condition, const char* what) {
    if (g_assertions && !condition) throw SelfCheckAssertionFailure(std::string("Assertion failed: ") + what);
}

void UnitTests::RunIfNeeded(float deltaTime) {
    // The frame that uses up the countdown still returns; the run comes with the next call. With
    // 0.5 s frames, ten calls bring 5.0 down to 0 and the eleventh runs the checks.
    if (g_timer > 0) {
        g_timer -= deltaTime;
        return;
    }
    RunUnitTests();
}

void UnitTests::RunUnitTests() { RunUnitTests(SelfCheckWorld::FromGame()); }

// Runs the groups in table order over one snapshot, so all of them judge the same moment. Errors
// are logged as they are found; a group's count line follows its own errors and appears only when
// the count is not zero.
void UnitTests::RunUnitTests(const SelfCheckWorld& world) {
    Line(false, "__________Beginning Unit Testing__________");
    // One row per group: name goes into the message of a stopped run, label starts the count line.
    // A new group needs only a static method of this signature and a row here.
    struct Group {
        const char* name;
        int (*run)(const SelfCheckWorld&);
        const char* label;
    };
    static constexpr Group kGroups[] = {
        {"TestFlights", &UnitTests::TestFlights, "Flights Error Count: "},
        {"TestPassengers", &UnitTests::TestPassengers, "Passengers Error Count: "},
        {"TestEquipments", &UnitTests::TestEquipments, "Equipments Error Count: "},
        {"TestAircraft", &UnitTests::TestAircraft, "Aircraft Error Count: "},
        {"TestPaxDensity", &UnitTests::TestPaxDensity, "Pax Density Error Count: "},
    };
    int total = 0;
    for (const Group& group : kGroups) {
        int count = 0;
        // Failed checks never arrive here, since UnitTest has already turned them into counts.
        // What does arrive is another standard exception, thrown while a group was reading the
        // snapshot or building its texts.
        try {
            count = group.run(world);
        } catch (const std::exception& e) {
            // Not a failed check: the run ends here, without its summary, and the countdown stays
            // out so that the next frame runs again. Nothing leaves the frame.
            Line(true, std::string("Unit Testing stopped in ") + group.name + ": " + e.what());
            return;
        }
        if (count != 0) Line(true, group.label + std::to_string(count));
        total += count;
    }
    if (total == 0) Line(false, "Unit Testing ended successfully without any error!");
    Line(false, "__________Ending Unit Testing__________");
    // Restarts from the full interval instead of adding to what is left, so time by which the
    // countdown overshot is not carried over. Only a run that went through all the groups gets
    // this far.
    g_timer = SecondsBetweenTwoTestings;
    ++g_runsEnded;
}

// Runs the lambda at once, so lambdas may capture locals and loop variables by reference. The
// caller builds errorText before the call, so its cost is paid for passing checks too. A failure
// is logged as errorText, a line break, then "Assertion failed: " and the text given to Assert.
int UnitTests::UnitTest(const std::function<void()>& assertion, const std::string& errorText) {
    try {
        assertion();
        return 0;
    } catch (const SelfCheckAssertionFailure& failure) {
        Line(true, errorText + "\n" + failure.what());
        return 1;
    }
}

int UnitTests::TestFlights(const SelfCheckWorld& world) {
    int errors = 0;
    for (const SelfCheckWorld::Flight& flight : world.flights) {
        // Only landings still ahead need a registered action. A start equal to now counts as past:
        // with now at 100, a start of 100 is skipped and one of 101 is checked.
        if (flight.theoreticalLandingStart <= world.now) continue;
        errors += UnitTest([&] { Assert(flight.landingActionRegistered, "the flight's landing action is registered"); },
                           "Flight " + flight.id + " start time is not registered into Game Engine actions");
    }
    return errors;
}

int UnitTests::TestPassengers(const SelfCheckWorld& world) {
    using Passenger = SelfCheckWorld::Passenger;
    using Stage = SelfCheckWorld::Stage;
    // Values of Stage::status, whose order matters because the checks below compare with
    // greater-than. They build on each other: status 2 needs equipment and entry time, status 4
    // also the action start time, and only 6 the exit time as well.
    constexpr int kNone = 0, kGoingToEntryPoint = 1, kGoingToActionPoint = 3, kDone = 6;
    int errors = 0;
    errors += UnitTest([&] { Assert(world.scenePassengers == world.enginePassengers, "same count"); }, "Passengers & EnginePassengers count are different");
    // The rows of one stage: its equipment above None, its entry, action start and exit times.
    auto stage = [&](const Stage& s, const char* equipmentText, const char* entryText, const char* actionText, const char* exitText) {
        if (s.status > kNone) errors += UnitTest([&] { Assert(s.hasEquipment, "has the equipment"); }, equipmentText);
        if (s.status > kGoingToEntryPoint) errors += UnitTest([&] { Assert(s.entryTime != 0, "has the entry time"); }, entryText);
        if (s.status > kGoingToActionPoint) errors += UnitTest([&] { Assert(s.actionStartTime != 0, "has the action start time"); }, actionText);
        if (s.status == kDone) errors += UnitTest([&] { Assert(s.exitTime != 0, "has the exit time"); }, exitText);
    };
    for (const Passenger& p : world.passengers) {
        errors += UnitTest([&] { Assert(p.hasFlight, "has a flight"); }, "Passenger has not flight. Passengers should always have a flight.");
        errors += UnitTest([&] { Assert(p.hasEngineRamp, "has a ramp"); }, "Passenger has no Engine Ramp. Passengers should always have an Engine Ramp.");
        // These two hold for a departing passenger at every stage, even with check-in still at
        // status 0, while the equipment check inside stage starts at status 1.
        if (p.onDeparture) {
            errors += UnitTest([&] { Assert(p.hasEngineEntry, "has an entry"); },
                               "Passenger is On Departure but has no Engine Entry. On Departure passengers should always have an Engine Entry.");
            errors += UnitTest([&] { Assert(p.hasCheckInDesk, "has a check-in desk"); },
                               "Passenger is On Departure but has no Engine Checkin Desk. On Departure passengers should always have an Engine Checkin Desk.");
        }
        stage(p.checkIn, "Passenger is after checkin desk process but has no Engine Checkin Desk",
              "Passenger is at least at checkin desk entry but has no checkin desk entry time",
              "Passenger is at least at checkin desk action process but has no checkin desk action process start time",
              "Passenger is at least at checkin desk exit but has no checkin desk exit time");
        stage(p.security, "Passenger is in security gate process but has no Engine Security Gate",
              "Passenger is at least at security gate entry but has no security gate entry time",
              "Passenger is at least at security gate action process but has no security gate action process start time",
              "Passenger is at least at security gate exit but has no security gate exit time");
        // Written out instead of using stage, because boarding also needs an aircraft and a start
        // time. That start time is required from status 1 on, one step before the desk's entry
        // time, which is required from status 2.
        if (p.boarding.status > kNone) {
            errors += UnitTest([&] { Assert(p.boarding.hasEquipment, "has a boarding desk"); }, "Passenger is in boarding process but has no Engine Boarding Desk");
            errors += UnitTest([&] { Assert(p.boardingHasAircraft, "has an aircraft"); }, "Passenger is boarding but has no Engine Aircraft");
            errors += UnitTest([&] { Assert(p.boardingStartTime != 0, "has a boarding start time"); }, "Passenger is boarding but has no boarding start time");
        }
        if (p.boarding.status > kGoingToEntryPoint)
            errors += UnitTest([&] { Assert(p.boarding.entryTime != 0, "has the boarding desk entry time"); },
                               "Passenger is at least at boarding desk entry but has no boarding desk entry time");
        if (p.boarding.status > kGoingToActionPoint)
            errors += UnitTest([&] { Assert(p.boarding.actionStartTime != 0, "has the boarding action start time"); },
                               "Passenger is at least at boarding desk action process but has no boarding desk action process start time");
        if (p.boarding.status == kDone)
            errors += UnitTest([&] { Assert(p.boarding.exitTime != 0, "has the boarding desk exit time"); },
                               "Passenger is at least at boarding desk exit but has no boarding desk exit time");
        // The ramp exit time is required as soon as police control has begun, so it must be set no
        // later than the move to status 1.
        if (p.police.status > kNone) {
            errors += UnitTest([&] { Assert(p.police.hasEquipment, "has a police control"); }, "Passenger is in police control process but has no Engine Police Control");
            errors += UnitTest([&] { Assert(p.rampExitTime != 0, "has the ramp exit time"); }, "Passenger is at least at ramp exit but has no ramp exit time");
        }
        if (p.police.status > kGoingToEntryPoint)
            errors += UnitTest([&] { Assert(p.police.entryTime != 0, "has the police control entry time"); },
                               "Passenger is at least at police control entry but has no police control entry time");
        if (p.police.status > kGoingToActionPoint)
            errors += UnitTest([&] { Assert(p.police.actionStartTime != 0, "has the police control action start time"); },
                               "Passenger is at least at police control action process but has no police control action process start time");
        if (p.police.status == kDone) {
            errors += UnitTest([&] { Assert(p.police.exitTime != 0, "has the police control exit time"); },
                               "Passenger is at least at police control exit but has no police control exit time");
            // Also covers passengers who are not on departure. A departing one with police control
            // done and no entry fails both this check and the one above, and counts as two errors.
            errors += UnitTest([&] { Assert(p.hasEngineEntry, "has an entry"); }, "Passenger is between police control & exit but has no Engine Entry");
        }
        // The number of free points is for the whole world and is not reduced in this loop: one
        // free point and three shopping passengers without a point give three errors. With no free
        // point, having none is accepted.
        if (p.shopping && world.unoccupiedWaitingPoints > 0)
            errors += UnitTest([&] { Assert(p.hasWaitingPoint, "has a waiting point"); },
                               "Passenger has not waiting points while some waiting points are still unoccupied");
    }
    return errors;
}

int UnitTests::CheckInfrastructuresPositions(const std::vector<SelfCheckWorld::Placed>& placed) {
    int errors = 0;
    for (const SelfCheckWorld::Placed& element : placed) {
        // An element being moved is left out, as its two sides need not agree until the move is
        // over. Elements that are not equipment are not compared at all.
        if (!element.isEquipment || element.beingMoved) continue;
        // Position and rotation are separate checks, so one misplaced element can add two errors.
        errors += UnitTest([&] { Assert(Near(element.position, element.enginePosition, kPositionTolerance), "same position"); },
                           "Infrastructure " + element.name + " does not have the same position as its Engine Equivalent");
        errors += UnitTest([&] { Assert(SameRotation(element.euler, element.engineEuler), "same rotation"); },
                           "Infrastructure " + element.name + " does not have the same rotation as its Engine Equivalent");
    }
    return errors;
}

int UnitTests::TestEquipments(const SelfCheckWorld& world) {
    int errors = 0;
    // The two checks are independent: an inactive equipment that is both in the active list and
    // still processed adds two errors.
    for (const SelfCheckWorld::Inactive& inactive : world.inactiveEquipments) {
        errors += UnitTest([&] { Assert(!inactive.inActiveList, "not in the active list"); },
                           "Inactive equipment " + inactive.name + " is also present in the Active equipments List");
        errors += UnitTest([&] { Assert(!inactive.processedBySimulation, "not processed"); },
                           inactive.name + " is Inactive but it's engine object is being processed by the Simulation");
    }
    // Loops by index because i also picks the text for the pair of counts.
    for (size_t i = 0; i < world.counts.size(); ++i) {
        const SelfCheckWorld::Count& count = world.counts[i];
        errors += UnitTest([&] { Assert(count.scene == count.engine, "same count"); }, kCountTexts[i]);
    }
    // The texts here name the element and not its kind, so the number of kinds need not match the
    // number of count texts.
    for (const auto& kind : world.placed) errors += CheckInfrastructuresPositions(kind);
    // Without a taxiway there is nothing that could hold the links, so they are skipped and not
    // reported one by one.
    if (world.hasTaxiway)
        for (const SelfCheckWorld::TaxiwayLink& link : world.taxiwayLinks)
            errors += UnitTest([&] { Assert(link.contained, "the taxiway holds the link"); },
                               "Taxiway Link does not contain \"" + link.name + "\" link (in " + link.parent + ")");
    return errors;
}

int UnitTests::TestAircraft(const SelfCheckWorld& world) {
    // Values of Aircraft::status. The ranges below rely on their numeric order, so renumbering the
    // statuses would silently shift which checks apply. For a passenger aircraft, status 9 brings
    // the ramp, orientation and empty-cabin checks; status 12 the ramp, orientation and both
    // boarding checks; status 15 the taxiway and too-soon checks.
    constexpr int kTaxiwayIn = 5, kDisembarking = 8, kBeingInspected = 9, kWaitingForBoarding = 11, kBoarding = 12, kTaxiwayOut = 15;
    int errors = 0;
    for (const SelfCheckWorld::Aircraft& a : world.aircraft) {
        const std::string& n = a.name;
        errors += UnitTest([&] { Assert(a.inSimulation, "in the simulation"); }, "Engine Aircraft " + n + " is not in Simulation Engine");
        errors += UnitTest([&] { Assert(a.hasFlight, "has a flight"); }, "Aircraft " + n + " flight is null");
        errors += UnitTest([&] { Assert(a.hasModel, "has a model"); }, "Aircraft " + n + " model is null");
        errors += UnitTest([&] { Assert(a.hasRunway, "has a runway"); }, "Aircraft " + n + " engine runway is null");
        errors += UnitTest([&] { Assert(a.hasEngineRamp, "has an engine ramp"); }, "Aircraft " + n + " engine ramp is null");
        errors += UnitTest([&] { Assert(a.hasRamp, "has a ramp"); }, "Aircraft " + n + " ramp is null");
        if (a.status == kTaxiwayIn || a.status == kTaxiwayOut)
            errors += UnitTest([&] { Assert(a.hasTaxiway, "has a taxiway"); }, "Aircraft " + n + " is Taxiway IN or OUT and its engine taxiway is null");
        if (!a.passengerAircraft) continue;  // general aviation: the checks above only
        // Both ends are included: the aircraft has to stand at its ramp from the start of
        // disembarking until boarding is over.
        if (a.status >= kDisembarking && a.status <= kBoarding) {
            errors += UnitTest([&] { Assert(a.atRampPosition, "at the ramp"); },
                               "Aircraft " + n + " is in " + a.statusName + " status and should be at Engine Ramp position");
            errors += UnitTest([&] { Assert(a.orientedToRamp, "oriented to the ramp"); },
                               "Aircraft " + n + " is in " + a.statusName + " status and is not well orientated compared to its Engine Ramp");
        }
        // Leaves out 8 and 12, the statuses in which passengers get off or on, so a cabin that is
        // partly full is accepted there.
        if (a.status >= kBeingInspected && a.status <= kWaitingForBoarding)
            errors += UnitTest([&] { Assert(a.passengersInside == 0, "empty"); },
                               "Aircraft " + n + " is in " + a.statusName + " status and still have some passengers inside!");
        if (a.status == kBoarding)
            errors += UnitTest([&] { Assert(a.toBoardCountRight, "passengers to board"); }, "Aircraft " + n + " passengers to board count is wrong");
        // Has no upper end, unlike the count check above: boarding too soon is still reported in
        // every later status, on each run.
        if (a.status >= kBoarding)
            errors += UnitTest([&] { Assert(!a.boardedTooSoon, "not boarded too soon"); }, "Aircraft " + n + " boarded too soon!!");
    }
    return errors;
}

// Both verdicts are already in the snapshot and are only reported here, so the totals themselves
// are worked out where the snapshot is made. One record can fail both.
int UnitTests::TestPaxDensity(const SelfCheckWorld& world) {
    int errors = 0;
    for (const SelfCheckWorld::Density& d : world.densities) {
        errors += UnitTest([&] { Assert(d.totalRight, "total right"); }, "Pax Density's Total PAX for flight " + d.flight + " is wrong");
        errors += UnitTest([&] { Assert(d.notAboveTotal, "not above the total"); }, "Pax Density's PAX for flight " + d.flight + " is greater than its Total Pax");
    }
    return errors;
}

// Passes the frame's own time, so the interval follows the engine's clock and not the number of
// frames.
void UnitTestsRunner::Update() { UnitTests::RunIfNeeded(engine::Time::DeltaTime()); }

}  // namespace airport

#pragma once
// The in-game self-check of development builds: every 5 s of play it walks the live simulation
// and its scene objects and checks that both sides agree (every scene object has its twin at the
// same place, passengers and aircraft hold what their stage needs, future flights have their
// landing action, the density records add up). Each failed check writes an error log with its
// fixed text; a run ends with a summary.
//
// This is not test-framework code: `UnitTests` and `UnitTestsRunner` are the game's own
// development aid. No game code runs it: `--self-check` (development builds only) adds the runner,
// which calls RunIfNeeded each frame with the assertions active. With them off every check passes
// and a run writes only its opening, success and closing lines.
//
// The groups read a snapshot of the game (SelfCheckWorld), taken at the start of each run, so that
// the checks themselves are plain functions of what the game holds.
#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"

namespace airport {

// A failed check; anything else thrown inside a group ends the run.
struct SelfCheckAssertionFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct SelfCheckWorld {
    struct Flight {
        std::string id;
        int64_t theoreticalLandingStart = 0;
        bool landingActionRegistered = false;
    };
    // Process stage: status (0 None .. 6 Done) and the step times it has (0: none).
    struct Stage {
        int status = 0;
        bool hasEquipment = true;
        int64_t entryTime = 1, actionStartTime = 1, exitTime = 1;
    };
    struct Passenger {
        bool hasFlight = true, hasEngineRamp = true, onDeparture = false, hasEngineEntry = true, hasCheckInDesk = true;
        Stage checkIn, security, boarding, police;
        bool boardingHasAircraft = true;
        int64_t boardingStartTime = 1, rampExitTime = 1;
        bool shopping = false, hasWaitingPoint = true;
    };
    struct Placed {
        std::string name;
        bool isEquipment = true, beingMoved = false;
        engine::Vector3 position, enginePosition;
        engine::Vector3 euler, engineEuler;
    };
    struct Inactive {
        std::string name;
        bool inActiveList = false, processedBySimulation = false;
    };
    struct Count {
        int scene = 0, engine = 0;
    };
    struct TaxiwayLink {
        std::string name, parent;
        bool contained = true;
    };
    struct Aircraft {
        std::string name;
        bool inSimulation = true, hasFlight = true, hasModel = true, hasRunway = true, hasEngineRamp = true, hasRamp = true;
        int status = 0;  // AircraftStatus
        std::string statusName;
        bool hasTaxiway = true;
        bool passengerAircraft = true;
        bool atRampPosition = true, orientedToRamp = true;
        int passengersInside = 0;
        bool toBoardCountRight = true, boardedTooSoon = false;
    };
    struct Density {
        std::string flight;
        bool totalRight = true, notAboveTotal = true;
    };

    int64_t now = 0;
    std::vector<Flight> flights;
    int scenePassengers = 0, enginePassengers = 0;
    int unoccupiedWaitingPoints = 0;
    std::vector<Passenger> passengers;
    std::vector<Inactive> inactiveEquipments;
    // In the order of the count checks' texts.
    std::array<Count, 17> counts{};
    // By kind, in the order of the position checks.
    std::array<std::vector<Placed>, 16> placed{};
    bool hasTaxiway = false;
    std::vector<TaxiwayLink> taxiwayLinks;
    std::vector<Aircraft> aircraft;
    std::vector<Density> densities;

    // What the live game holds now (the scene's objects, their twins and the simulation's lists).
    static SelfCheckWorld FromGame();
};

class UnitTests {
public:
    static constexpr float SecondsBetweenTwoTestings = 5.0f;

    // Called once a frame with the frame's time: counts down, and runs when the countdown is out.
    static void RunIfNeeded(float deltaTime);
    // One full run over the game as it is now, or over the given snapshot.
    static void RunUnitTests();
    static void RunUnitTests(const SelfCheckWorld& world);
    // The assertion: 0 when it passes, 1 (and the error log of the text and the failure) when it
    // fails with an assertion failure. Anything else goes to the caller.
    static int UnitTest(const std::function<void()>& assertion, const std::string& errorText);

    static int TestFlights(const SelfCheckWorld& world);
    static int TestPassengers(const SelfCheckWorld& world);
    static int TestEquipments(const SelfCheckWorld& world);
    static int TestAircraft(const SelfCheckWorld& world);
    static int TestPaxDensity(const SelfCheckWorld& world);
    static int CheckInfrastructuresPositions(const std::vector<SelfCheckWorld::Placed>& placed);

    // The engine's assertions: off, an assertion does nothing and every check passes.
    static void SetAssertionsEnabled(bool enabled);
    static bool AssertionsEnabled();
    // Where the lines go (default: the engine's log, errors as errors).
    using Sink = std::function<void(bool error, const std::string& line)>;
    static void SetSink(Sink sink);
    static float Timer();
    static void ResetTimer();
    static int64_t RunsEnded();

private:
    static void Assert(bool condition, const char* what);
};

// The scene component that runs the self-check each frame (made by --self-check only).
class UnitTestsRunner : public engine::MonoBehaviour {
protected:
    void Update() override;
};

}  // namespace airport

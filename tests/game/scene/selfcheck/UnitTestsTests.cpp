// The in-game self-check: the lines of a run with the assertions off and on, failed checks counted
// by group, the countdown, an equipment being moved, a general-aviation aircraft, and what a check
// counts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scene/selfcheck/UnitTests.h"

namespace airport {
namespace selfcheck_tests {

// The tests mostly fill a SelfCheckWorld by hand, pass it to UnitTests and compare what comes
// back: the lines written to the sink, or the number of failures a single check group returns. The
// fixture installs the sink and switches the assertions on before each test, and undoes both
// afterwards, because that state is static and would otherwise leak into the next test. Only the
// countdown test lets UnitTests read the game itself.
struct Logged {
    bool error;
    std::string line;
};

class SelfCheck : public ::testing::Test {
protected:
    // Assertions are switched on here because TearDown leaves them off; a test of the silent mode
    // has to switch them off itself. Resetting the timer gives each test the same countdown to
    // start from.
    void SetUp() override {
        UnitTests::SetSink([this](bool error, const std::string& line) { lines.push_back({error, line}); });
        UnitTests::ResetTimer();
        UnitTests::SetAssertionsEnabled(true);
    }
    // The sink's lambda holds the fixture's address, and the fixture is destroyed after this, so
    // the sink must be emptied here. It runs after a failed ASSERT too.
    void TearDown() override {
        UnitTests::SetSink({});
        UnitTests::SetAssertionsEnabled(false);
        UnitTests::ResetTimer();
    }
    // Drops the error flags, so a whole run can be compared with a list of strings at once.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Logged& l : lines) texts.push_back(l.line);
        return texts;
    }
    std::vector<Logged> lines;
};

// A world with exactly three faults, two in the passenger group and one in the aircraft group. All
// fields not set here keep defaults that pass their checks, which the exact counts in the tests
// rely on.
SelfCheckWorld Faulty() {
    SelfCheckWorld world;
    // Equal on both sides, so the comparison of the two counts adds no failure of its own.
    world.scenePassengers = world.enginePassengers = 2;
    SelfCheckWorld::Passenger noFlight;
    noFlight.hasFlight = false;
    SelfCheckWorld::Passenger noEntryTime;
    noEntryTime.checkIn.status = 2;  // GoingToWaitingPoint: past its entry
    // An entry time of 0 counts as none, which is wrong only for a passenger whose status is past
    // the entry.
    noEntryTime.checkIn.entryTime = 0;
    world.passengers = {noFlight, noEntryTime};
    SelfCheckWorld::Aircraft aircraft;
    aircraft.name = "A1";
    aircraft.hasModel = false;
    world.aircraft = {aircraft};
    return world;
}

TEST_F(SelfCheck, WithAssertionsOffARunWritesExactlyItsThreeLines) {
    // The same world gives seven lines with the assertions on. With them off its faults go
    // unnoticed, and even the success line is written.
    UnitTests::SetAssertionsEnabled(false);
    UnitTests::RunUnitTests(Faulty());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"__________Beginning Unit Testing__________",
                                                 "Unit Testing ended successfully without any error!",
                                                 "__________Ending Unit Testing__________"}));
}

TEST_F(SelfCheck, FailedChecksAreLoggedThenCountedByGroupWithoutTheSuccessLine) {
    UnitTests::RunUnitTests(Faulty());
    const std::vector<std::string> texts = Texts();
    // Beginning, two passenger failures and their count, one aircraft failure and its count,
    // ending: 1 + 2 + 1 + 1 + 1 + 1 = 7. It is an ASSERT because the lines below index up to 6.
    ASSERT_EQ(texts.size(), 7u);
    EXPECT_EQ(texts[0], "__________Beginning Unit Testing__________");
    // Matches the start of the line up to and including the newline; the details after it are left
    // open.
    EXPECT_EQ(texts[1].rfind("Passenger has not flight. Passengers should always have a flight.\n", 0), 0u) << texts[1];
    EXPECT_EQ(texts[2].rfind("Passenger is at least at checkin desk entry but has no checkin desk entry time\n", 0), 0u) << texts[2];
    EXPECT_EQ(texts[3], "Passengers Error Count: 2");
    EXPECT_EQ(texts[4].rfind("Aircraft A1 model is null\n", 0), 0u) << texts[4];
    EXPECT_EQ(texts[5], "Aircraft Error Count: 1");
    EXPECT_EQ(texts[6], "__________Ending Unit Testing__________");
    // The failures and the count lines are both logged as errors, the heading is not.
    for (size_t i = 1; i <= 5; ++i) EXPECT_TRUE(lines[i].error) << texts[i];
    EXPECT_FALSE(lines[0].error);
}

TEST_F(SelfCheck, TheGroupsRunInOrderWithTheirTexts) {
    SelfCheckWorld world;
    // Neither flight is registered, but with the time at 100 only F1 at 200 lies ahead; F0 at 50
    // is past and gives no line.
    world.now = 100;
    world.flights = {{"F1", 200, false}, {"F0", 50, false}};  // only the future flight is checked
    // The engine's count keeps its default, which differs from 1, so the comparison fails once.
    world.scenePassengers = 1;
    // An unequal pair; index 6 is the one reported under the seat package text.
    world.counts[6] = {1, 2};
    world.densities = {{"F1", true, false}};
    world.inactiveEquipments = {{"Desk 2", true, false}};
    UnitTests::RunUnitTests(world);
    std::vector<std::string> heads;
    for (const std::string& text : Texts()) heads.push_back(text.substr(0, text.find('\n')));
    // A group without failures writes no count line, which is why the aircraft group does not
    // appear. The equipment group's 2 joins the inactive desk and the unequal pair.
    EXPECT_EQ(heads, (std::vector<std::string>{
                         "__________Beginning Unit Testing__________",
                         "Flight F1 start time is not registered into Game Engine actions",
                         "Flights Error Count: 1",
                         "Passengers & EnginePassengers count are different",
                         "Passengers Error Count: 1",
                         "Inactive equipment Desk 2 is also present in the Active equipments List",
                         "EngineSeatPackages & EngineEngineSeatPackages count are different",
                         "Equipments Error Count: 2",
                         "Pax Density's PAX for flight F1 is greater than its Total Pax",
                         "Pax Density Error Count: 1",
                         "__________Ending Unit Testing__________",
                     }));
}

TEST_F(SelfCheck, AnEquipmentBeingMovedIsLeftOutOfThePositionChecks) {
    // Both the position (5 apart on x) and the rotation (90 degrees about y) differ from the
    // twin's, so a 0 can only mean that the entry was skipped.
    SelfCheckWorld::Placed moved{"Desk", true, true, {0, 0, 0}, {5, 0, 0}, {0, 0, 0}, {0, 90, 0}};
    SelfCheckWorld::Placed placed = moved;
    placed.beingMoved = false;
    SelfCheckWorld::Placed marker = placed;
    // Differs from the placed desk in this flag alone: an entry that is not equipment is left out
    // as well.
    marker.isEquipment = false;
    EXPECT_EQ(UnitTests::CheckInfrastructuresPositions({moved}), 0);
    EXPECT_EQ(UnitTests::CheckInfrastructuresPositions({marker}), 0);
    EXPECT_EQ(UnitTests::CheckInfrastructuresPositions({placed}), 2);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].line.substr(0, lines[0].line.find('\n')), "Infrastructure Desk does not have the same position as its Engine Equivalent");
    EXPECT_EQ(lines[1].line.substr(0, lines[1].line.find('\n')), "Infrastructure Desk does not have the same rotation as its Engine Equivalent");
    // A whole turn is the same rotation.
    placed.enginePosition = placed.position;
    // The angles differ as numbers, 0 against 360, so this passes only if the turns themselves are
    // compared.
    placed.engineEuler = {0, 360, 0};
    EXPECT_EQ(UnitTests::CheckInfrastructuresPositions({placed}), 0);
}

TEST_F(SelfCheck, AGeneralAviationAircraftGetsOnlyTheCommonAndTaxiwayChecks) {
    SelfCheckWorld world;
    SelfCheckWorld::Aircraft small;
    small.name = "GA";
    small.passengerAircraft = false;
    small.status = 12;  // Boarding: a passenger aircraft would get the ramp and boarding checks
    small.statusName = "Boarding";
    // Each flag is set to the value that fails its check, so a result of 0 shows that the checks
    // were not made at all.
    small.atRampPosition = small.orientedToRamp = small.toBoardCountRight = false;
    small.boardedTooSoon = true;
    world.aircraft = {small};
    EXPECT_EQ(UnitTests::TestAircraft(world), 0);
    world.aircraft[0].status = 15;  // TaxiwayOut
    world.aircraft[0].hasTaxiway = false;
    EXPECT_EQ(UnitTests::TestAircraft(world), 1);
    // Copying the entry back restores status 12 and the taxiway, so the 4 failures come from the
    // passenger flag alone.
    world.aircraft[0] = small;
    world.aircraft[0].passengerAircraft = true;
    EXPECT_EQ(UnitTests::TestAircraft(world), 4);  // ramp position, orientation, to board, too soon
}

TEST_F(SelfCheck, TheCountdownRunsEveryFiveSecondsOfFrames) {
    // The counter is static and may already hold runs of earlier tests, so only the difference is
    // compared.
    const int64_t before = UnitTests::RunsEnded();
    // The runs read the game as it is; without one, its lists are empty.
    for (int frame = 0; frame < 60 * 11; ++frame) UnitTests::RunIfNeeded(1.0f / 60.0f);
    EXPECT_EQ(UnitTests::RunsEnded() - before, 2);
    EXPECT_GT(UnitTests::Timer(), 0.0f);
}

TEST_F(SelfCheck, OnlyAnAssertionFailureCountsAsAFailedCheck) {
    // Any other exception passes through to the caller, so an error inside a check is not mistaken
    // for a failed check.
    EXPECT_THROW(UnitTests::UnitTest([] { throw std::logic_error("broken"); }, "x"), std::logic_error);
    EXPECT_EQ(UnitTests::UnitTest([] {}, "x"), 0);
    // Returns 1 and logs the given text, a newline and the failure's message. This is the form the
    // other tests cut at the first newline.
    EXPECT_EQ(UnitTests::UnitTest([] { throw SelfCheckAssertionFailure("no"); }, "Text"), 1);
    EXPECT_EQ(lines.back().line, "Text\nno");
}

}  // namespace selfcheck_tests
}  // namespace airport

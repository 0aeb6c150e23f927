/*
 * Checks the text hash behind the random seeds, the comparer for duplicate keys, the desk
 * saturation coefficient and the passenger flows of departing and arriving flights. Seeds go into
 * the shared engine::Random, so a test reseeds right before a draw and compares the value that
 * follows. The hash is held against a plain reference version kept here. The flow tests build
 * flights on a test pack, get a computer from SimulationUtils and compare its parameters and times
 * with the flow's elements. Arriving passengers also need a PassengerGenerator in the scene and a
 * disembarkation start time set before the flow is asked for.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "game/services/airlines/ContractInfo.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxDensityInfo.h"
#include "platform/crashreport/CrashReporter.h"
#include "game/simulation/core/DuplicateKeyComparer.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/PellumbraUtils.h"
#include "game/simulation/core/SimulationUtils.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/support/FixtureTerminal.h"
#include "game/simulation/support/SimulationTestSupport.h"
#include "game/scene/views/PassengerGenerator.h"

namespace airport {
namespace {

using nlohmann::json;

TEST(SimulationUtilsTest, ReseedingFromTheSameTextGivesTheSameDraws) {
    // With no unit to read, both lanes stay at their start of 5381. The sum is unsigned, so it
    // wraps modulo 2^32 before the cast to a signed value.
    EXPECT_EQ(SimulationUtils::StableHash(""), static_cast<int32_t>(5381u + 5381u * 1566083941u));
    // "ab": lane1 = 5381*33 ^ 'a', lane2 = 5381*33 ^ 'b'.
    EXPECT_EQ(SimulationUtils::StableHash("ab"), static_cast<int32_t>(((5381u * 33u) ^ 'a') + ((5381u * 33u) ^ 'b') * 1566083941u));
    // Swapping the letters swaps the lanes: 177604 and 177607 for "ab", 177607 and 177604 for
    // "ba". The multiplier on the second lane alone keeps the two sums apart.
    EXPECT_NE(SimulationUtils::StableHash("ab"), SimulationUtils::StableHash("ba"));
    SimulationUtils::UpdateRandomSeed("flight", "Speed");
    const float first = engine::Random::value();
    // Moves the generator on, so that the equality below proves the reseed took effect and not
    // that the generator had stood still.
    engine::Random::value();
    SimulationUtils::UpdateRandomSeed("flight", "Speed");
    EXPECT_EQ(engine::Random::value(), first);
}

// The hash as first written: the whole text converted to UTF-16 units (a malformed byte stands for
// itself), then the two lanes over the units up to the first zero unit.
int32_t StableHashOfUtf16Units(const std::string& text) {
    std::vector<uint16_t> units;
    for (size_t i = 0; i < text.size();) {
        // The cast matters where char is signed: a byte from 0x80 up would be negative there and
        // fail the comparisons below.
        const auto b = static_cast<unsigned char>(text[i]);
        uint32_t cp = b;
        size_t len = 1;
        // Lengths are tried from the longest, as a byte from 0xF0 up passes the lower bounds too.
        // A form is taken when enough bytes follow, and those bytes are not checked. So the lone
        // 0xF0 ending "ab\xF0" becomes unit 0xF0, while E2 82 at the end of "trail\xE2\x82" falls
        // to the two-byte form: (2 << 6) | 2 = 0x82.
        if (b >= 0xF0 && i + 3 < text.size()) {
            len = 4;
            // The lead byte gives its low 3 bits and each follower 6. F0 9F 98 80 gives (0x1F <<
            // 12) | (0x18 << 6) = 0x1F600.
            cp = ((b & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) | (text[i + 3] & 0x3Fu);
        } else if (b >= 0xE0 && i + 2 < text.size()) {
            len = 3;
            cp = ((b & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
        } else if (b >= 0xC0 && i + 1 < text.size()) {
            len = 2;
            cp = ((b & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
        }
        if (cp >= 0x10000) {
            // A code point past 16 bits becomes two surrogate units: 0x1F600 - 0x10000 = 0xF600,
            // whose top bits 0x3D give 0xD83D and low bits 0x200 give 0xDE00. It thus feeds both
            // lanes.
            cp -= 0x10000;
            units.push_back(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<uint16_t>(cp));
        }
        i += len;
    }
    uint32_t lane1 = 5381, lane2 = 5381;
    // The lane follows the index of the unit, not of the byte, so the two bytes of an accented
    // letter take one turn. Stopping at the first zero unit makes "ab\0cd" hash as "ab".
    for (size_t j = 0; j < units.size() && units[j] != 0; ++j) (j % 2 == 0 ? lane1 : lane2) = ((j % 2 == 0 ? lane1 : lane2) * 33u) ^ units[j];
    return static_cast<int32_t>(lane1 + lane2 * 1566083941u);
}

TEST(SimulationUtilsTest, SeedHashReadsTextAsUtf16Units) {
    // Texts holding a NUL are built with their length, since a bare literal would end at the NUL
    // and the case would test nothing. The others cover characters of one to four bytes, stray
    // followers and cut-off endings.
    const std::string texts[] = {"BZ12_34_RandomWalk7", "a", "abc", std::string("ab\0cd", 5), std::string("a\0", 2), "caf\xC3\xA9_1",
                                 "x\xE2\x82\xAC", "\xF0\x9F\x98\x80_7", "odd\xF0\x9F\x98\x80", "\x80\xBF", "trail\xE2\x82",
                                 "\xC3", "ab\xF0", std::string(300, 'q') + "_Key"};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        EXPECT_EQ(SimulationUtils::StableHash(text), StableHashOfUtf16Units(text));
    }
    // A NUL or a non-ASCII character at each place of a long plain text, read from either lane.
    for (size_t at = 0; at < 20; ++at) {
        for (const std::string& odd : {std::string(1, '\0'), std::string("\xC3\xA9")}) {
            std::string text = "PlainSeedTextOfTwentyFourB";
            // One byte is replaced by one or two, but in both cases by a single unit, so the units
            // after it keep their lanes. With the NUL at place 5, the hash covers just "Plain".
            text.replace(at, 1, odd);
            SCOPED_TRACE(at);
            EXPECT_EQ(SimulationUtils::StableHash(text), StableHashOfUtf16Units(text));
            // Dropping the first byte moves each later unit to the other lane. When the two-byte
            // character stands at place 0, it also leaves its second byte stray at the front.
            EXPECT_EQ(SimulationUtils::StableHash(text.substr(1)), StableHashOfUtf16Units(text.substr(1)));
        }
    }
    // The reseed hashes "<base>_<key>", however long.
    const std::string longBase(400, 'b');
    SimulationUtils::UpdateRandomSeed(longBase, "Key");
    const float viaReseed = engine::Random::value();
    // Seeding by hand with the reference hash must give the same draw, which ties UpdateRandomSeed
    // to both the joined text and InitState.
    engine::Random::InitState(StableHashOfUtf16Units(longBase + "_Key"));
    EXPECT_EQ(engine::Random::value(), viaReseed);
    SimulationUtils::UpdateRandomSeed("BZ12_3", "Speed");
    const float shortReseed = engine::Random::value();
    engine::Random::InitState(StableHashOfUtf16Units("BZ12_3_Speed"));
    EXPECT_EQ(engine::Random::value(), shortReseed);
}

TEST(SimulationUtilsTest, AReseedFromAKeptPrefixDrawsAsTheWholeText) {
    // Bases of both parities, empty, non-ASCII or with a NUL (whose prefix is not usable), and
    // keys that are empty, non-ASCII, hold a NUL or are long.
    const std::string bases[] = {"", "B", "BZ12_3", "BZ12_34", "caf\xC3\xA9", std::string("a\0b", 3), std::string(300, 'q')};
    const std::string keys[] = {"", "Speed", "RandomWalk", "x\xE2\x82\xAC", std::string("k\0ey", 4), std::string(300, 'k'), "\xC3",
                                "Walk\xC3\xA9", "Walk7\x80", std::string("RandomWalk12\0", 13)};
    for (const std::string& base : bases) {
        // A prefix carries the two lanes and the length reached so far, so a key can be hashed on
        // without reading the base again. The length tells which lane comes next.
        const SeedHashPrefix prefix = SimulationUtils::SeedPrefix(base);
        // Looking for the byte 0xC3 is enough to spot the non-ASCII base of this list. A new base
        // with another lead byte would need this condition widened.
        EXPECT_EQ(prefix.usable, base.find('\0') == std::string::npos && base.find('\xC3') == std::string::npos);
        for (const std::string& key : keys) {
            SCOPED_TRACE(base + "|" + key);
            SimulationUtils::UpdateRandomSeed(base, key);
            const float whole = engine::Random::value();
            // The base is passed beside the prefix because an unusable prefix cannot be continued
            // and the whole text is hashed instead. Unusable bases are therefore not skipped here:
            // their draws must match too.
            SimulationUtils::UpdateRandomSeed(prefix, base, key);
            EXPECT_EQ(engine::Random::value(), whole);
        }
    }
    // A prefix extended by a part hashes as the one of the joined base, from either parity; a part
    // that is not plain ASCII, or an unusable start, gives an unusable prefix.
    const std::string parts[] = {"", "7", "42", "123", "x\xC3", std::string("1\0", 2)};
    for (const std::string& base : bases) {
        for (const std::string& part : parts) {
            SCOPED_TRACE(base + "|" + part);
            const SeedHashPrefix joined = SimulationUtils::SeedPrefix(base + "_" + part);
            const SeedHashPrefix extended = SimulationUtils::ExtendSeedPrefix(SimulationUtils::SeedPrefix(base), part);
            EXPECT_EQ(extended.usable, joined.usable);
            // The lanes and length of an unusable prefix carry no promise, so just the flag is
            // compared for those.
            if (!joined.usable) continue;
            EXPECT_EQ(extended.lane1, joined.lane1);
            EXPECT_EQ(extended.lane2, joined.lane2);
            EXPECT_EQ(extended.length, joined.length);
        }
    }
    // A prefix not made yet hashes the whole text.
    SimulationUtils::UpdateRandomSeed("BZ12_3", "Speed");
    const float whole = engine::Random::value();
    SimulationUtils::UpdateRandomSeed(SeedHashPrefix{}, "BZ12_3", "Speed");
    EXPECT_EQ(engine::Random::value(), whole);
}

TEST(SimulationUtilsTest, DuplicateKeyComparerNeverCallsKeysEqual) {
    const DuplicateKeyComparer<int64_t> comparer;
    // Equal keys give 1 whichever comes first, so the result does not flip with the arguments.
    // Which side the stored key is passed on decides where a duplicate lands.
    EXPECT_EQ(comparer.Compare(5, 5), 1);
    EXPECT_EQ(comparer.Compare(4, 5), -1);
    EXPECT_EQ(comparer.Compare(5, 4), 1);
}

TEST(SimulationUtilsTest, ASortedListWithTheComparerPutsANewEqualKeyFirst) {
    // A sorted list's insertion: bisection comparing the stored key with the new one.
    const DuplicateKeyComparer<int64_t> comparer;
    std::vector<std::pair<int64_t, char>> list;
    auto insert = [&](int64_t key, char value) {
        size_t lo = 0, hi = list.size();
        while (lo < hi) {
            const size_t mid = (lo + hi) / 2;
            // The stored key goes first, so an equal one gives 1, hi moves down to it and the new
            // entry lands ahead of its equals. Inserting 10 into {10, 20}: mid 1 gives hi = 1, mid
            // 0 compares 10 with 10 and gives hi = 0, so 'c' goes in at index 0.
            if (comparer.Compare(list[mid].first, key) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(lo), {key, value});
    };
    insert(10, 'a');
    insert(20, 'b');
    insert(10, 'c');
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(std::string({list[0].second, list[1].second, list[2].second}), "cab");
}

// One row of the table below: the arguments of GetSaturationCoeff in their order, then the
// expected result.
struct SaturationCase {
    int server;
    double processTimeSec;
    int passengersIn;
    int64_t periodSec;
    double expected;
};

TEST(SimulationUtilsTest, SaturationIsArrivalRateTimesProcessTimePerDesk) {
    // The third row works out as 100 / 1800 x 90 / 1 = 5.0: the coefficient is not capped at 1,
    // the point where arrivals match what the desks can serve.
    const SaturationCase cases[] = {
        {2, 60, 120, 3600, 1.0},      // 1/30 per second x 60 s over 2 desks
        {4, 30, 240, 3600, 0.5},
        {1, 90, 100, 1800, 5.0},
        {2, 60, 120, 0, 0.0},          // empty period: no arrival rate
        {0, 60, 0, 3600, 0.0},         // no desks and nobody arriving
    };
    for (const SaturationCase& c : cases)
        EXPECT_DOUBLE_EQ(Pellumbra::Utils::GetSaturationCoeff(c.server, c.processTimeSec, c.passengersIn, c.periodSec), c.expected)
            << c.server << " " << c.passengersIn << " " << c.periodSec;
    // Without desks the number of arrivals decides: somebody waiting gives infinity, nobody gives
    // the 0.0 of the last row above, not the NaN of 0 / 0.
    EXPECT_TRUE(std::isinf(Pellumbra::Utils::GetSaturationCoeff(0, 60, 10, 3600)));  // no desks: saturated
}

class SimulationUtilsFlowTest : public ::testing::Test {
protected:
    // PAXFlight is given the address of the contract, so a test keeps the returned value in a
    // local declared before the flight.
    ContractInfo Contract(const std::string& model) { return ContractInfo("C1", pack_.Model(model), "Blue Air", 700, 2.5, 3); }
    testing::CurrentPack pack_;
};

TEST_F(SimulationUtilsFlowTest, DepartureComputerTakesTheAircraftTypesDensityAndStay) {
    ContractInfo contract = Contract("aircraft_model_narrowbody_180");
    PAXFlight flight("", "R1", &contract, 100'000, 0, 0);
    const PAXAircraftType& type = *flight.AircraftType();
    const PaxDensityInfo& density = *type.GetPaxDensityInfo();
    const auto computer = SimulationUtils::GetPassengerFlowComputerOnDeparture(flight);
    EXPECT_EQ(computer.Flight.LandingTime, 100'000);
    EXPECT_EQ(computer.Flight.Pax(), 180);
    EXPECT_EQ(computer.Flight.ParkingDurationSec, type.TotalStayDuration());
    EXPECT_EQ(computer.Flight.BoardingDurationSec, type.BoardingDuration());
    EXPECT_EQ(computer.Flight.Type, Pellumbra::FlightType::MediumHaul);
    EXPECT_EQ(computer.Flight.FlightNumber, 0);
    EXPECT_EQ(computer.GetParameters().EarlyPassengersPrc, density.EarlyPassengersPrc());
    EXPECT_EQ(computer.GetParameters().LatePeriodPrc, density.LatePeriodPrc());
    EXPECT_EQ(computer.GetParameters().StartToArriveBeforeLandingSec, density.StartToArriveBeforeLandingInSec());
    EXPECT_EQ(computer.SpawnStartTime(), 100'000 - density.StartToArriveBeforeLandingInSec());

    // The window runs one second past the spawn end, so a passenger due at that very second is
    // counted even where the end is exclusive.
    const auto flow = SimulationUtils::GetPassengerFlowOnDeparture(flight, computer.SpawnStartTime(), computer.SpawnEndTime() + 1);
    ASSERT_EQ(flow.N(), 180);
    for (int i = 0; i < flow.N(); ++i) EXPECT_EQ(flow.Get(i).Value.Id, computer.Flight.Id() + "_" + std::to_string(i) + "_True");
}

TEST_F(SimulationUtilsFlowTest, ArrivalComputerTakesTheModelsDisembarkationDurations) {
    ContractInfo contract = Contract("aircraft_model_narrowbody_180");
    PAXFlight flight("", "R1", &contract, 100'000, 0, 0);
    const auto computer = SimulationUtils::GetPassengerFlowComputerOnArrival(flight);
    EXPECT_EQ(computer.GetParameters().MinDisembarkationDuration, flight.AircraftModel()->MinDisembarkationDuration());
    EXPECT_EQ(computer.GetParameters().MaxDisembarkationDuration, flight.AircraftModel()->MaxDisembarkationDuration());
    EXPECT_EQ(computer.RandomSeedBaseString(), computer.Flight.Id());
    EXPECT_EQ(computer.GetArrivalSpawnTimes(5000).size(), 180u);
}

TEST_F(SimulationUtilsFlowTest, AFlightWithoutAircraftGetsTheDefaultsAndAReport) {
    PAXFlight orphan("F", "R1", nullptr, 1000, 0, 0);
    // Reports are counted from here, as earlier ones may still be listed. The check below asks for
    // at least one more for each of the two computers.
    const size_t before = platform::CrashReporter::Reports().size();
    const auto departure = SimulationUtils::GetPassengerFlowComputerOnDeparture(orphan);
    const auto arrival = SimulationUtils::GetPassengerFlowComputerOnArrival(orphan);
    EXPECT_GE(platform::CrashReporter::Reports().size(), before + 2);
    EXPECT_EQ(departure.GetParameters().EarlyPassengersPrc, 0.2f);
    EXPECT_EQ(arrival.GetParameters().MaxDisembarkationDuration, 5.0f);
    EXPECT_EQ(departure.GetPassengerDepartureFlow(0, 100'000).N(), 0);  // no seats
    EXPECT_TRUE(arrival.GetArrivalSpawnTimes(1000).empty());
}

struct RefusedDensity {
    const char* field;
    json value;
    const char* reason;
};

TEST(SimulationUtilsArrivalTest, ArrivingPassengersAreMadeAtTheArrivalComputersTimesOnePerSeat) {
    for (const int32_t seats : {0, 1, 72}) {
        SCOPED_TRACE(seats);
        // The seat count is edited into the pack while the terminal is being built, so the flight
        // made later already sees it. Zero seats must give an empty flow.
        testing::FixtureTerminal terminal([seats](testing::TestPack& pack) {
            pack.Edit("aircraft_models/aircraft_model_regional_72.json", [seats](json& j) { j["pax"] = seats; });
        });
        PassengerGenerator* generator = PassengerGenerator::CreateInScene(&terminal.Info());
        PAXFlight& flight = terminal.NewFlight("F1");
        EngineAircraft aircraft(flight, nullptr, engine::Vector3(5, 0, 5));
        const int64_t start = testing::FixtureTerminal::Start() + 7200;
        aircraft.SetDisembarkationStartTime(start);
        // Read before the flow is made: the first passenger takes this very id and the following
        // ones count up from it.
        const int32_t firstId = PassengerGenerator::NextUniquePassengerId();

        const Pellumbra::EnginePassengerFlow flow = SimulationUtils::GetPassengerFlowOnArrival(flight, aircraft);
        // A second computer, built apart from the flow, must give the same times, so the draws
        // depend on the flight and the start and not on earlier draws.
        const std::vector<int64_t> times = SimulationUtils::GetPassengerFlowComputerOnArrival(flight).GetArrivalSpawnTimes(start);
        ASSERT_EQ(flow.N(), seats);
        ASSERT_EQ(times.size(), static_cast<size_t>(seats));
        const auto parameters = SimulationUtils::GetPassengerFlowComputerOnArrival(flight).GetParameters();
        int64_t previous = start;
        for (int i = 0; i < flow.N(); ++i) {
            const auto& element = flow.Get(i);
            const EnginePassenger& passenger = *element.Value;
            EXPECT_EQ(element.Time, times[static_cast<size_t>(i)]);
            EXPECT_EQ(passenger.SpawnTime(), element.Time);
            // The durations bound the gap to the passenger before, not the offset from the start;
            // for the first passenger the gap is taken from the start itself.
            EXPECT_GE(element.Time - previous, static_cast<int64_t>(parameters.MinDisembarkationDuration));
            EXPECT_LE(element.Time - previous, static_cast<int64_t>(parameters.MaxDisembarkationDuration));
            previous = element.Time;
            EXPECT_EQ(passenger.PassengerIndex(), i);
            EXPECT_EQ(passenger.UniqueId(), firstId + i);
            EXPECT_FALSE(passenger.OnDeparture().Value());
            EXPECT_EQ(passenger.Flight(), &flight);
            // The aircraft stands at (5, 0, 5), yet a passenger made ahead of time is not placed
            // there yet.
            EXPECT_EQ(passenger.Position(), engine::Vector3(0, 0, 0));
        }
        // Not in the world until they leave the aircraft.
        EXPECT_TRUE(SimulationEngine::EnginePassengers().empty());
        // Every model flight has number 0, so another flight of the model leaves at the same intervals.
        PAXFlight& other = terminal.NewFlight("F2");
        EngineAircraft otherAircraft(other, nullptr, engine::Vector3());
        otherAircraft.SetDisembarkationStartTime(start + 100);
        const Pellumbra::EnginePassengerFlow otherFlow = SimulationUtils::GetPassengerFlowOnArrival(other, otherAircraft);
        ASSERT_EQ(otherFlow.N(), flow.N());
        for (int i = 0; i < flow.N(); ++i) EXPECT_EQ(otherFlow.Get(i).Time, flow.Get(i).Time + 100);
        // Each seat count makes its own generator, so this one is destroyed before the next round.
        engine::Object::DestroyImmediate(generator->gameObject());
    }
}

TEST(SimulationUtilsArrivalTest, WithoutAPassengerGeneratorNoArrivingPassengerIsMade) {
    testing::FixtureTerminal terminal;
    PAXFlight& flight = terminal.NewFlight("F1");
    EngineAircraft aircraft(flight, nullptr, engine::Vector3());
    const size_t before = platform::CrashReporter::Reports().size();
    // A missing generator is reported once and gives an empty flow; it does not throw.
    EXPECT_EQ(SimulationUtils::GetPassengerFlowOnArrival(flight, aircraft).N(), 0);
    EXPECT_EQ(platform::CrashReporter::Reports().size(), before + 1);
}

TEST(SimulationUtilsPackTest, DensityValuesThatWouldBreakTheFlowAreRefusedAtLoad) {
    // A share of 0.9 is within range by itself. It is refused because, added to the early share
    // already in the file, it passes 1, so the check covers the pair and not just the field.
    const RefusedDensity cases[] = {
        {"earlyPeriodPrc", 1.5, ""},
        {"latePeriodPrc", 0.9, "early and late periods exceed 1"},
        {"latePassengersPrc", 0.85, "early and late passengers exceed 1"},
        {"spawnDurationRelativeToFlightParkingTime", -0.5, ""},
        {"startToArriveBeforeLandingInSec", -1, ""},
    };
    for (const RefusedDensity& c : cases) {
        SCOPED_TRACE(c.field);
        testing::TestPack pack;
        // A fresh pack with one edited field per case leaves the other values as they were, so a
        // refusal can be traced to that field.
        pack.Edit("aircraft_models/pax_density/pax_density_default.json", [&](json& j) { j[c.field] = c.value; });
        pack.ExpectRefused(c.field, c.reason);
    }
}

}  // namespace
}  // namespace airport

// The time skip from the command line: bad spans refused, and a game day skipped from a new game
// with a fixed seed, whose events (written by the replay and its batch save) and state dump are
// the same in every run and are those of the golden replayed day.
//
// The golden log changes whenever the replay does; write it again with AIRPORT_REWRITE_GOLDEN=1
// and read the diff before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/BusierSave.h"
#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string FirstDifferentLine(const std::string& a, const std::string& b) {
    std::istringstream left(a), right(b);
    std::string l, r;
    for (int line = 1;; ++line) {
        const bool hasLeft = static_cast<bool>(std::getline(left, l));
        const bool hasRight = static_cast<bool>(std::getline(right, r));
        if (!hasLeft && !hasRight) return {};
        if (hasLeft != hasRight || l != r)
            return "line " + std::to_string(line) + ": " + (hasLeft ? l : "(end)") + " | " + (hasRight ? r : "(end)");
    }
}

fs::path GoldenReplayedDay() { return fs::path(SourceContentDir()).parent_path() / "tests/apps/golden/event_log_replayed_day.txt"; }

TEST(AirportSkipTime, BadSpansAreRefusedBeforeStartUp) {
    for (const std::string value : {"0", "-5", "nan", "1e300", "abc"}) {
        engine::testing::TempFolder dir;
        const auto run = RunAirport({"--data-dir", dir / "data", "--skip-time", value}, 20.0);
        EXPECT_EQ(run.exitCode, 2) << value << "\n" << run.err;
        EXPECT_NE(run.err.find("--skip-time"), std::string::npos) << value;
        EXPECT_FALSE(fs::exists(dir / "data/UserSave.db")) << value;
    }
}

struct SkippedDay {
    std::string events;
    std::string dump;
};

SkippedDay SkipOneDay() {
    engine::testing::TempFolder dir;
    const std::string events = dir / "events.txt";
    const std::string dump = dir / "dump.txt";
    const auto run = RunAirport(
        {"--data-dir", dir / "data", "--skip-time", "86400", "--seed", "1", "--event-log", events, "--state-dump", dump}, 600.0);
    EXPECT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    return {ReadText(events), ReadText(dump)};
}

TEST(AirportSkipTime, AReplayedDayIsTheSameInEveryRunAndIsTheGoldenOne) {
    const SkippedDay first = SkipOneDay();
    const SkippedDay second = SkipOneDay();
    EXPECT_EQ(FirstDifferentLine(first.events, second.events), "") << "two replays from the same seed differ";
    EXPECT_EQ(FirstDifferentLine(first.dump, second.dump), "") << "two replays from the same seed leave different states";
    EXPECT_NE(first.dump.find("flight "), std::string::npos) << first.dump.substr(0, 2000);
    EXPECT_NE(first.dump.find("money AircraftCharges"), std::string::npos) << "replayed flights took off and paid\n"
                                                                          << first.dump.substr(0, 4000);
    // The replayed arrivals left the terminal, each told once.
    std::istringstream lines(first.events);
    std::set<std::string> arrivals;
    int arrivalLines = 0;
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(" arrived passenger ");
        if (at == std::string::npos) continue;
        ++arrivalLines;
        arrivals.insert(line.substr(at));
    }
    EXPECT_GT(arrivalLines, 0) << first.events.substr(0, 4000);
    EXPECT_EQ(static_cast<size_t>(arrivalLines), arrivals.size()) << "an arrival told twice";
    const char* rewrite = std::getenv("AIRPORT_REWRITE_GOLDEN");
    if (rewrite && std::string(rewrite) == "1") {
        std::ofstream(GoldenReplayedDay()) << first.events;
        GTEST_SKIP() << "golden log written to " << GoldenReplayedDay();
    }
    ASSERT_TRUE(fs::exists(GoldenReplayedDay())) << "no golden log: run with AIRPORT_REWRITE_GOLDEN=1 to write it";
    EXPECT_EQ(FirstDifferentLine(first.events, ReadText(GoldenReplayedDay())), "")
        << "this run | the golden log " << GoldenReplayedDay() << "; if the change is intended, rewrite it with AIRPORT_REWRITE_GOLDEN=1";
}

// A state dump read back: the stop's game time, each flight's fields by name, the trucks' statuses
// by kind and the money lines.
struct Dump {
    long time = 0;
    std::map<std::string, std::map<std::string, std::string>> flights;
    std::map<std::string, std::vector<int>> truckStatuses;
    std::map<std::string, long> money;
    long shopsUncollected = 0;  // play keeps shop takings for the player to collect
};

Dump ReadDump(const std::string& text) {
    Dump dump;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::string kind;
        words >> kind;
        if (kind == "time") {
            words >> dump.time;
        } else if (kind == "flight") {
            std::string id, key, value;
            words >> id;
            auto& fields = dump.flights[id];
            while (words >> key) {
                if (key == "position") {
                    std::string y, z;
                    words >> value >> y >> z;
                    value += " " + y + " " + z;
                } else {
                    words >> value;
                }
                fields[key] = value;
            }
        } else if (kind == "stair_truck" || kind == "pushback_truck") {
            std::string key;
            int status = -1;
            words >> key >> status;
            dump.truckStatuses[kind].push_back(status);
        } else if (kind == "shop") {
            std::string uid, key;
            long value = 0;
            words >> uid >> key >> value;
            if (key == "uncollected") dump.shopsUncollected += value;
        } else if (kind == "money") {
            std::string id, currency;
            long value = 0;
            words >> id >> currency >> value;
            dump.money[id + " " + currency] = value;
        }
    }
    return dump;
}

long Field(const std::map<std::string, std::string>& fields, const std::string& key) {
    const auto found = fields.find(key);
    return found == fields.end() ? -1 : std::strtol(found->second.c_str(), nullptr, 10);
}

// The stage of a stay an aircraft status belongs to (the waits for a truck count with the step
// they wait for): not landed yet (still approaching), landing, taxi in, parking, disembarking,
// inspection, waiting, boarding, pushback, taxi out, take-off, gone.
int Stage(long status) {
    static const std::map<long, int> stages = {{1, -1}, {2, -1}, {3, 0},  {4, 0},  {5, 1},  {6, 2},  {7, 3},
                                               {8, 3},  {9, 4},  {10, 5}, {11, 6}, {12, 6}, {13, 7}, {14, 7},
                                               {15, 8}, {16, 9}, {17, 9}, {18, 9}, {19, 10}};
    const auto found = stages.find(status);
    return found == stages.end() ? -1 : found->second;
}

float Distance(const std::string& a, const std::string& b) {
    float ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
    std::istringstream(a) >> ax >> ay >> az;
    std::istringstream(b) >> bx >> by >> bz;
    return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by) + (az - bz) * (az - bz));
}

// The starting airport with more traffic than its drawn contract flies: a new game from one seed,
// its signed contract given a flight every 90 minutes on its ramp (a stay takes about 75, so each
// flight has the airside to itself: no traffic delay), its general-aviation ramp closed. The saved
// real date lies ahead of the clock, so every start from this save catches up the same fixed span.
//
// Both runs use the default pack with its game speeds capped at the normal one (60: one game second
// a frame). At the debug tools' top speed (1200) a frame is 20 game seconds, and the steps play
// takes at most once a frame stretch: the aircraft lets one passenger off a frame (a 72-seat
// aircraft disembarked in 24 minutes instead of 4 and boarded 20 minutes late), each desk ends its
// walk and its service on a frame (a 19-second cycle took 40). The replay has no frames.
struct AgreementSave {
    engine::testing::TempFolder folder;
    std::string dataDir = folder / "data";
    std::string content = folder / "content";
    std::string error;

    AgreementSave() {
        fs::copy(SourceContentDir(), content, fs::copy_options::recursive);
        CapGameSpeedsAtNormal(content);
        // Without the tutorial: a first session this short leaves its mandatory funnels undone, and
        // the start-up then replays no absence.
        SwitchTutorialOff(dataDir);
        const auto run = RunAirport({"--data-dir", dataDir, "--content", content, "--run-for", "0.1", "--seed", "1"}, 120.0);
        if (run.exitCode != 0) {
            error = "the new game failed: " + run.err.substr(0, 2000);
            return;
        }
        error = AddContractFlights(dataDir + "/UserSave.db", "agreement_", 18);
    }
};

const AgreementSave& SharedAgreementSave() {
    static const AgreementSave save;
    return save;
}

// The replay of an absence against the same span played: from the save above, the span skipped in
// one run and played unthrottled in the other, the state dumps compared.
//
// A live mover ends its frame on its target, so play reaches each step up to one frame (a game
// second at the normal speed) later per movement leg or step change: about 25 of them in a stay here
// (4 for the landing, about 8 taxi links in, the parking, the disembarking, inspection and
// boarding starts, the pushback, about 8 links out and the take-off). The offline landing is
// padded by 5% of its duration. No flight meets another on the taxiway, so no traffic delay adds.
//
// Compared: the flights that landed and left, each step time within that tolerance, each status
// the same or (when a step boundary lies within the tolerance of the stop) the next or previous
// stage, a parked aircraft on its ramp at its place, a taxiing one within a few links of the other,
// the same trucks in both, the take-off charges and service revenues of what left in both, and the
// passengers: boarded counts, their charges and the shops' takings (see below for their bounds).
struct AgreementCase {
    const char* name;
    const char* seconds;
};

class AirportReplayAgreement : public ::testing::TestWithParam<AgreementCase> {};

TEST_P(AirportReplayAgreement, TheReplayedSpanEndsAsThePlayedOne) {
    const AgreementCase& c = GetParam();
    const AgreementSave& fixture = SharedAgreementSave();
    ASSERT_EQ(fixture.error, "");
    std::map<std::string, Dump> dumps;
    for (const std::string mode : {"--skip-time", "--fast-for"}) {
        engine::testing::TempFolder dir;
        fs::copy(fixture.dataDir, dir / "data", fs::copy_options::recursive);
        const std::string dump = dir / "dump.txt";
        const auto run = RunAirport(
            {"--data-dir", dir / "data", "--content", fixture.content, mode, c.seconds, "--seed", "1", "--state-dump", dump}, 900.0);
        ASSERT_EQ(run.exitCode, 0) << mode << "\n" << run.err.substr(0, 4000);
        dumps[mode] = ReadDump(ReadText(dump));
    }
    const Dump& replayed = dumps["--skip-time"];
    const Dump& played = dumps["--fast-for"];
    ASSERT_FALSE(played.flights.empty());
    constexpr long kFrame = 1;
    ASSERT_LE(std::labs(replayed.time - played.time), kFrame) << "both runs stop at the same game time";
    constexpr long kLegs = 25;
    const auto tolerance = [&](const std::map<std::string, std::string>& offline) {
        const long landing = Field(offline, "landing"), landingEnd = Field(offline, "landing_end");
        const long padding = landing > 0 && landingEnd > landing ? (landingEnd - landing) / 20 : 0;
        return kFrame * kLegs + padding;
    };
    int leftInBoth = 0, leftOffline = 0, leftLive = 0;
    for (const auto& [id, live] : played.flights) {
        const auto found = replayed.flights.find(id);
        ASSERT_NE(found, replayed.flights.end()) << id;
        const auto& offline = found->second;
        const long limit = tolerance(offline);
        EXPECT_EQ(Field(offline, "cancelled"), Field(live, "cancelled")) << id;
        const long liveLanding = Field(live, "landing"), offlineLanding = Field(offline, "landing");
        EXPECT_EQ(liveLanding == 0, offlineLanding == 0) << id << ": landed in one run only";
        const long liveEnd = Field(live, "take_off_end"), offlineEnd = Field(offline, "take_off_end");
        leftOffline += offlineEnd > 0;
        leftLive += liveEnd > 0;
        if (liveEnd > 0 && offlineEnd > 0) ++leftInBoth;
        // A flight that left in one run only is about to leave in the other.
        if ((liveEnd > 0) != (offlineEnd > 0)) {
            EXPECT_LE(replayed.time - std::max(liveEnd, offlineEnd), limit) << id;
        }
        for (const char* key : {"landing", "take_off_end", "disembarkation", "landing_end", "taxi_in_end", "parking_end",
                                "inspection_end", "pushback", "taxi_out_start", "taxi_out_end"}) {
            const long a = Field(offline, key), b = Field(live, key);
            if (a > 0 && b > 0) {
                EXPECT_LE(std::labs(a - b), limit) << id << " " << key << ": offline " << a << ", played " << b;
            }
        }
        // Still on the airport in either run: the same stage, or the next or previous one across a
        // step boundary that lies within the tolerance of the stop.
        const long offlineStatus = Field(offline, "status"), liveStatus = Field(live, "status");
        if (offlineStatus < 0 && liveStatus < 0) continue;
        // Off the airport: gone once it left, else not landed yet.
        const auto stageOf = [](long status, long takeOffEnd) { return status >= 0 ? Stage(status) : takeOffEnd > 0 ? Stage(19) : -1; };
        const int offlineStage = stageOf(offlineStatus, offlineEnd);
        const int liveStage = stageOf(liveStatus, liveEnd);
        EXPECT_LE(std::abs(offlineStage - liveStage), 1) << id << ": status offline " << offlineStatus << ", played " << liveStatus;
        if (offlineStage != liveStage) {
            long boundary = 0;  // the latest step change either run made
            for (const char* key : {"landing_end", "taxi_in_end", "parking_end", "inspection_end", "pushback", "taxi_out_start",
                                    "taxi_out_end", "take_off_end", "disembarkation", "boarding_start", "boarding_end"})
                boundary = std::max({boundary, Field(offline, key), Field(live, key)});
            EXPECT_LE(std::labs(replayed.time - boundary), limit) << id << ": the stages differ away from a step boundary";
        } else if (offlineStatus >= 6 && offlineStatus <= 13) {
            EXPECT_EQ(offline.at("ramp"), live.at("ramp")) << id;
            EXPECT_LE(Distance(offline.at("position"), live.at("position")), 5.0f) << id << ": parked at " << offline.at("position")
                                                                                   << " offline, " << live.at("position") << " played";
        } else if (offlineStatus == 5 || offlineStatus == 15) {
            EXPECT_LE(std::labs(Field(offline, "step") - Field(live, "step")), 3) << id << ": taxiing links apart";
        }
    }
    EXPECT_GT(leftInBoth, 0) << "flights left in both runs";
    // The same trucks in both runs, in registry order, each in the same status, or one step of its
    // round apart when an aircraft on the airport changes step within the tolerance of the stop. A
    // truck is called on a step: the pushback truck at the first frame past the aircraft's request
    // time in a status after disembarking. An aircraft handed over before its boarding was booked
    // none offline (the replay books it with the boarding), so play calls it at the first frame
    // after the hand-over, while the played aircraft, a little later, calls it at the first frame
    // after its disembarking: at the depot in one run, setting off in the other.
    ASSERT_EQ(replayed.truckStatuses.size(), played.truckStatuses.size());
    bool stepNearStop = false;
    for (const auto& [id, live] : played.flights) {
        const auto& offline = replayed.flights.at(id);
        if (Field(offline, "status") < 0 && Field(live, "status") < 0) continue;
        for (const auto* fields : {&offline, &live})
            for (const char* key : {"landing_end", "taxi_in_end", "parking_end", "inspection_end", "pushback", "taxi_out_start",
                                    "taxi_out_end", "disembarkation", "boarding_start", "boarding_end"}) {
                const long at = Field(*fields, key);
                stepNearStop = stepNearStop || (at > 0 && std::labs(replayed.time - at) <= tolerance(offline));
            }
    }
    // The round: at the depot, going to the ramp, waiting there, at work, driving back.
    const auto stepsApart = [](int a, int b) {
        static const std::map<int, int> round = {{0, 0}, {3, 1}, {4, 2}, {5, 3}, {6, 4}};
        const auto x = round.find(a), y = round.find(b);
        if (x == round.end() || y == round.end()) return a == b ? 0 : 5;
        const int apart = std::abs(x->second - y->second);
        return std::min(apart, 5 - apart);
    };
    for (const auto& [kind, statuses] : played.truckStatuses) {
        const std::vector<int>& offline = replayed.truckStatuses.at(kind);
        ASSERT_EQ(offline.size(), statuses.size()) << kind;
        for (size_t i = 0; i < statuses.size(); ++i) {
            EXPECT_LE(stepsApart(offline[i], statuses[i]), stepNearStop ? 1 : 0)
                << kind << " " << i << ": status offline " << offline[i] << ", played " << statuses[i];
        }
    }
    // Each flight that left paid its take-off once, in both runs; the services earned the same
    // when the same flights left.
    const auto money = [](const Dump& dump, const std::string& key) {
        const auto found = dump.money.find(key);
        return found == dump.money.end() ? 0L : found->second;
    };
    if (leftLive > 0 && leftOffline > 0) {
        const long perFlight = money(played, "AircraftCharges dollar") / leftLive;
        EXPECT_GT(perFlight, 0);
        EXPECT_EQ(money(replayed, "AircraftCharges dollar"), perFlight * leftOffline);
    }
    if (leftLive == leftOffline) {
        for (const char* key : {"FuelServiceRevenues dollar", "CateringServiceRevenues dollar"}) EXPECT_EQ(money(replayed, key), money(played, key)) << key;
    }

    // Passengers. The replay walks straight lines and serves one passenger at a time at each desk
    // position, play walks the navigation mesh: of a flight's kSeats, the boarded counts of one
    // finished in both runs agree within 2%, of one boarding at the stop within a wave.
    constexpr int kSeats = 72;  // the contract's Regional 72
    constexpr int kWaves = 2;   // its short-haul type's boarding waves
    const long finishedTolerance = static_cast<long>(std::ceil(kSeats * 0.02));
    // Charges are booked once per flight, for its boarded passengers, when it pushes back (play) or
    // ends boarding (replay): each run's charges are the payment per passenger times the boarded
    // passengers of the flights that have paid, the same payment in both.
    const auto paid = [](const std::map<std::string, std::string>& fields) {
        const long status = Field(fields, "status");
        return Field(fields, "take_off_end") > 0 || (status >= 13 && status <= 18);
    };
    long paidBoardedReplayed = 0, paidBoardedPlayed = 0;
    bool boardingAtTheStop = false;
    for (const auto& [id, live] : played.flights) {
        const auto& offline = replayed.flights.at(id);
        const long a = Field(offline, "boarded"), b = Field(live, "boarded");
        EXPECT_GE(a, 0) << id;
        EXPECT_LE(a, kSeats) << id;
        if (paid(offline)) paidBoardedReplayed += a;
        if (paid(live)) paidBoardedPlayed += b;
        boardingAtTheStop = boardingAtTheStop || Field(offline, "status") == 12 || Field(live, "status") == 12;
        const bool finishedInBoth = Field(offline, "take_off_end") > 0 && Field(live, "take_off_end") > 0;
        const bool onTheAirportInBoth = Field(offline, "status") > 0 && Field(live, "status") > 0;
        if (finishedInBoth) {
            EXPECT_LE(std::labs(a - b), finishedTolerance) << id << ": boarded offline " << a << ", played " << b;
        } else if (onTheAirportInBoth) {
            EXPECT_LE(std::labs(a - b), kSeats / kWaves) << id << ": boarded offline " << a << ", played " << b;
        }
    }
    // A flight may be between ending its boarding and pushing back at the stop, paid in one run only.
    if (!boardingAtTheStop && paidBoardedPlayed > 0) {
        const long charges = money(played, "PaxCharges dollar");
        ASSERT_EQ(charges % paidBoardedPlayed, 0) << "a whole payment per passenger";
        EXPECT_EQ(money(replayed, "PaxCharges dollar"), charges / paidBoardedPlayed * paidBoardedReplayed);
    }
    // The shops' takings, booked by the replay and kept for collection in play, within 10%: the
    // replay does not walk between shops.
    const long shopsReplayed = money(replayed, "ShopSales dollar") + replayed.shopsUncollected;
    const long shopsPlayed = money(played, "ShopSales dollar") + played.shopsUncollected;
    EXPECT_LE(std::labs(shopsReplayed - shopsPlayed), shopsPlayed / 10) << "replayed " << shopsReplayed << ", played " << shopsPlayed;
}

INSTANTIATE_TEST_SUITE_P(Absences, AirportReplayAgreement,
                         ::testing::Values(AgreementCase{"three_hours", "10800"}, AgreementCase{"nine_hours", "32400"},
                                           AgreementCase{"a_day", "86400"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport::testing

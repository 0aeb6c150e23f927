// The service trucks of the starting airport in both roads: a flight whose contract asks for fuel,
// catering and inspection is served by each truck, in play and in the replay of the same span, and
// each service earns the same, at about the same time.
//
// The drawn starting contract asks for no service at all from seed 1 (at relationship 0 an airline
// asks for fuel three times in ten, for catering from 50 and for inspection from 150), so the pack is
// copied with every service asked for from relationship 0 and always drawn. Its game speeds stop at
// the normal one (60: one game second a frame): at the top speed a frame is 20 game seconds and the
// aircraft lets one passenger off a frame, so its disembarkation ends after the inspection's abort
// time and the inspection car earns nothing in play.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/BusierSave.h"
#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace service_revenue_agreement {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

void WriteJson(const fs::path& path, const nlohmann::json& json) { std::ofstream(path) << json.dump(2); }

// A copy of the default pack whose airlines ask for every service of every contract.
void MakeServicedPack(const fs::path& content) {
    fs::copy(SourceContentDir(), content, fs::copy_options::recursive);
    const fs::path config = content / "config";
    nlohmann::json generation = ReadJson(config / "ContractGenerationConfig.json");
    generation["baseServiceChance"] = 1.0;
    WriteJson(config / "ContractGenerationConfig.json", generation);
    for (const auto& entry : fs::directory_iterator(config / "airlines")) {
        if (entry.path().extension() != ".json") continue;
        nlohmann::json airline = ReadJson(entry.path());
        if (!airline.contains("airlineServiceUnlockValues")) continue;
        for (auto& unlock : airline["airlineServiceUnlockValues"]) unlock["minRelationship"] = 0;
        WriteJson(entry.path(), airline);
    }
    CapGameSpeedsAtNormal(content.string());
}

// A new game from that pack and seed 1, its signed contract given two more flights 90 minutes apart
// on its ramp (so one truck of each kind serves three aircraft in turn), its general-aviation ramp
// closed. The saved real date lies ahead of the clock, so each start catches up the same span.
struct ServicedSave {
    engine::testing::TempFolder folder;
    std::string content = folder / "content";
    std::string dataDir = folder / "data";
    std::string services;
    std::string error;

    ServicedSave() {
        MakeServicedPack(content);
        const auto run = RunAirport({"--data-dir", dataDir, "--content", content, "--run-for", "0.1", "--seed", "1"}, 120.0);
        if (run.exitCode != 0) {
            error = "the new game failed: " + run.err.substr(0, 2000);
            return;
        }
        const std::string save = dataDir + "/UserSave.db";
        const std::string contract = ReadSql(save, "SELECT contract_id FROM flight ORDER BY start_datetime LIMIT 1;");
        services = ReadSql(save, "SELECT group_concat(service_id, ',') FROM (SELECT service_id FROM contract_service WHERE contract_id = '" +
                                     contract + "' ORDER BY service_id);");
        error = AddContractFlights(save, "serviced_", 2);
    }
};

const ServicedSave& SharedServicedSave() {
    static const ServicedSave save;
    return save;
}

struct Earning {
    long seconds;  // game time of day
    long dollars;
};

struct ServicedRun {
    std::map<std::string, std::vector<Earning>> earnings;  // by financial operation
    long fullyServedFlights = 0;
    long scoredFlights = 0;
};

// "2025-06-02 06:13:00 earned 432 dollar CateringServiceRevenues Default"
ServicedRun RunServiced(const ServicedSave& fixture, const std::string& mode, const std::string& seconds) {
    engine::testing::TempFolder dir;
    fs::copy(fixture.dataDir, dir / "data", fs::copy_options::recursive);
    const std::string events = dir / "events.txt";
    const auto run =
        RunAirport({"--data-dir", dir / "data", "--content", fixture.content, mode, seconds, "--seed", "1", "--event-log", events}, 600.0);
    EXPECT_EQ(run.exitCode, 0) << mode << "\n" << run.err.substr(0, 3000);
    ServicedRun result;
    static const std::regex kEarned(R"(^\d{4}-\d\d-\d\d (\d\d):(\d\d):(\d\d) earned (\d+) dollar (\w+ServiceRevenues) .*$)");
    std::ifstream in(events);
    for (std::string line; std::getline(in, line);) {
        std::smatch match;
        if (!std::regex_match(line, match, kEarned)) continue;
        const long time = std::stol(match[1]) * 3600 + std::stol(match[2]) * 60 + std::stol(match[3]);
        result.earnings[match[5]].push_back({time, std::stol(match[4])});
    }
    const std::string save = dir / "data/UserSave.db";
    result.scoredFlights = std::strtol(ReadSql(save, "SELECT COUNT(*) FROM flight_performance;").c_str(), nullptr, 10);
    result.fullyServedFlights = std::strtol(
        ReadSql(save, "SELECT COUNT(*) FROM flight_performance WHERE delivered_fuel = aircraft_fuel_capacity AND "
                      "delivered_catering = aircraft_catering_capacity AND fuel_percentage = 1 AND catering_percentage = 1 AND "
                      "inspection_percentage = 1 AND delivered_inspection > 0;")
            .c_str(),
        nullptr, 10);
    return result;
}

TEST(ServiceRevenueAgreement, EachTruckServesEveryFlightInPlayAndInTheReplayForTheSameEarnings) {
    const ServicedSave& fixture = SharedServicedSave();
    ASSERT_EQ(fixture.error, "");
    ASSERT_EQ(fixture.services, "catering,fuel,inspection") << "the copied pack did not ask for every service";
    // Six game hours: the three flights land at 06:05, 07:35 and 09:05 and have left by 10:00.
    const ServicedRun played = RunServiced(fixture, "--fast-for", "21600");
    const ServicedRun replayed = RunServiced(fixture, "--skip-time", "21600");
    constexpr long kFlights = 3;
    EXPECT_EQ(played.scoredFlights, kFlights);
    EXPECT_EQ(replayed.scoredFlights, kFlights);
    EXPECT_EQ(played.fullyServedFlights, kFlights) << "flights played with every service delivered in full";
    EXPECT_EQ(replayed.fullyServedFlights, kFlights) << "flights replayed with every service delivered in full";
    // A service ends in play up to a frame per movement leg later than in the replay (a game second
    // each here), and the replay's landing is padded: a couple of minutes at most.
    constexpr long kToleranceSeconds = 120;
    for (const std::string kind : {"FuelServiceRevenues", "CateringServiceRevenues", "InspectionServiceRevenues"}) {
        const auto live = played.earnings.find(kind);
        const auto offline = replayed.earnings.find(kind);
        ASSERT_NE(live, played.earnings.end()) << kind << " never earned in play";
        ASSERT_NE(offline, replayed.earnings.end()) << kind << " never earned in the replay";
        ASSERT_EQ(live->second.size(), static_cast<size_t>(kFlights)) << kind << " in play";
        ASSERT_EQ(offline->second.size(), static_cast<size_t>(kFlights)) << kind << " in the replay";
        for (size_t i = 0; i < live->second.size(); ++i) {
            EXPECT_GT(live->second[i].dollars, 0) << kind << " flight " << i;
            EXPECT_EQ(offline->second[i].dollars, live->second[i].dollars) << kind << " flight " << i;
            EXPECT_LE(std::labs(offline->second[i].seconds - live->second[i].seconds), kToleranceSeconds) << kind << " flight " << i;
        }
    }
}

}  // namespace service_revenue_agreement
}  // namespace airport::testing

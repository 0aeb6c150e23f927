// The headless queuing simulator: --queuing-simulator writes the results of the pack's assets (or
// of a folder given with --queuing-assets) and exits 0, or exits 1 naming the error.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempFolder;

const fs::path kPack = fs::path(AIRPORT_SOURCE_CONTENT_DIR) / "config" / "queuing_simulator";

TEST(QueuingSimulatorApp, WritesThePacksRunTheSameTwice) {
    TempFolder dir;
    const auto first = RunAirport({"--queuing-simulator", dir / "a.json"});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto second = RunAirport({"--queuing-simulator", dir / "b.json"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::string text = TempFolder::Read(dir / "a.json");
    EXPECT_EQ(text, TempFolder::Read(dir / "b.json"));
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json["parameters"]["durationSec"], 900);
    EXPECT_EQ(json["departuresByFlight"].size(), 3u);
    EXPECT_EQ(json["arrivalsByFlight"].size(), 3u);
    EXPECT_TRUE(json["general"].contains("maxPassengers"));
    EXPECT_FALSE(fs::exists(dir / "data")) << "no data folder, save or scene";
}

TEST(QueuingSimulatorApp, RunsAFolderOfAssetsAndRefusesABrokenOneNamingTheError) {
    TempFolder dir;
    fs::copy(kPack, dir / "assets");
    TempFolder::Write(dir / "assets/SimulationParametersDataHolder.json",
                      R"({"$type": "SimulationParametersDataHolder", "value": {"durationSec": 86400}})");
    const auto day = RunAirport({"--queuing-simulator", dir / "day.json", "--queuing-assets", dir / "assets"});
    ASSERT_EQ(day.exitCode, 0) << day.err;
    const nlohmann::json json = nlohmann::json::parse(TempFolder::Read(dir / "day.json"));
    EXPECT_EQ(json["general"]["departurePaxOut"], 72 + 180 + 300);
    EXPECT_EQ(json["general"]["departurePaxInAirport"], 0);

    struct Case {
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {R"({"$type": "SimulationParametersDataHolder", "value": {"deltaTimeSec": 0}})", "at least 1 second"},
        {R"({"$type": "SimulationParametersDataHolder", "value": {"saveResultsStepSec": 0}})", "must not be 0"},
        {R"({"$type": "SimulationParametersDataHolder", "value": {"durationSec": "long"}})", "value.durationSec"},
    };
    for (const Case& c : cases) {
        TempFolder::Write(dir / "assets/SimulationParametersDataHolder.json", c.text);
        const auto run = RunAirport({"--queuing-simulator", dir / "bad.json", "--queuing-assets", dir / "assets"});
        EXPECT_EQ(run.exitCode, 1) << c.text;
        EXPECT_NE(run.err.find("--queuing-simulator"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(dir / "bad.json"));
    }
    const auto missing = RunAirport({"--queuing-simulator", dir / "bad.json", "--queuing-assets", dir / "nowhere"});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("AirportParametersDataHolder.json"), std::string::npos) << missing.err;
}


// The design scene as a designer reaches it: --open-screen opens it over the game, a tap on Run
// runs the data folder's copy of the assets (made from the pack's) and shows the results panel.
TEST(QueuingSimulatorApp, TheDesignSceneRunsAndShowsTheGeneralResults) {
    DummyVideoDriver driver;
    TempFolder dir;
    const std::string script = dir / "run.txt";
    TempFolder::Write(script, "30 click ui:QueuingRunButton\n");
    const std::string shot = dir / "results.png";
    const auto run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "60", "--run-for", "10", "--seed", "1", "--data-dir",
                                 dir / "data", "--open-screen", "queuing-simulator", "--input-script", script},
                                120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("Run simulation"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[QueuingSimulator] Run done: 2 snapshots"), std::string::npos) << run.err;
    // Saved to the data folder's copy, never to the pack.
    EXPECT_TRUE(fs::exists(dir / "data/queuing_simulator/AirportParametersDataHolder.json"));
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(image.width, 1280);
    // The general panel's ground at its corners (16, 48 to 632, 218) and its value texts.
    const PngImage::Pixel panel{23, 28, 38, 255};
    EXPECT_TRUE(PixelNear(image.At(20, 52), panel, 10));
    EXPECT_TRUE(PixelNear(image.At(628, 214), panel, 10));
    int light = 0;
    for (int y = 76; y < 210; ++y)
        for (int x = 246; x < 620; ++x) {
            const PngImage::Pixel p = image.At(x, y);
            light += p.r > 170 && p.g > 170 && p.b > 170 ? 1 : 0;
        }
    EXPECT_GT(light, 300) << "the general results' values";
    // The period rows' check-in cell of the end snapshot: the area's green over the panel.
    const PngImage::Pixel cell = image.At(890 + 60, 146);
    EXPECT_GT(cell.g, cell.r + 10) << int(cell.r) << "," << int(cell.g) << "," << int(cell.b);
}

}  // namespace
}  // namespace airport::testing

// The aircraft-flow forecast through the executable: --forecast-dump writes the game day's
// forecast (and fails the run when it cannot), and the time-spread window opens from the command
// line, the HUD's button and its key, over the airport, with a row unfolded by a tap.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace time_spread_window_tests {

using engine::testing::TempFolder;

// The window's layout in the 1280 by 720 window (UITimeSpread's constants): the panel from
// (20, 96); the first row 44 high from y 176, its first ramp's sub-row below it from y 220, 28
// high; the footer's content from (30, 596), 56 high.
constexpr int kPanelLeft = 20, kPanelTop = 96;
constexpr int kRowTop = kPanelTop + 80, kRampTop = kRowTop + 44, kFooterTop = kPanelTop + 560 - 64 + 4;

TEST(ForecastDump, AnHourOfPlayWritesTheDaysForecastOfTheSave) {
    TempFolder folder;
    const std::string dump = folder / "forecast.json";
    const std::string state = folder / "state.txt";
    const AirportRun run = RunAirport({"--fast-for", "3600", "--seed", "1", "--data-dir", folder / "data", "--forecast-dump", dump,
                                       "--state-dump", state},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    const nlohmann::json forecast = nlohmann::json::parse(Read(dump));
    const auto& stamps = forecast.at("timeStamps");
    ASSERT_EQ(stamps.size(), 86400u / 600 + 1);
    const int64_t dayStart = forecast.at("dayStart").get<int64_t>();
    EXPECT_EQ(dayStart % 86400, 0);
    for (size_t i = 0; i < stamps.size(); ++i) EXPECT_EQ(stamps[i].get<int64_t>(), dayStart + static_cast<int64_t>(i) * 600);
    // One list per runway and taxiway of the starting airport, one record per time stamp.
    ASSERT_EQ(forecast.at("saturation").size(), 2u);
    bool runway = false, taxiway = false;
    for (const auto& [uid, list] : forecast.at("saturation").items()) {
        runway = runway || uid.rfind("runway_", 0) == 0;
        taxiway = taxiway || uid.rfind("taxiway_", 0) == 0;
        EXPECT_EQ(list.size(), stamps.size());
        EXPECT_TRUE(forecast.at("totalSaturation").contains(uid));
    }
    EXPECT_TRUE(runway && taxiway);
    // The save's planned flight of the day is forecast.
    ASSERT_FALSE(forecast.at("aircraft").empty());
    const nlohmann::json& first = forecast.at("aircraft")[0];
    EXPECT_NE(Read(state).find("flight " + first.at("flightId").get<std::string>() + " "), std::string::npos);
    EXPECT_LE(first.at("landingStartTime").get<int64_t>(), first.at("takeOffEndTime").get<int64_t>());
    EXPECT_TRUE(forecast.at("saturation").contains(first.at("runwayUid").get<std::string>()));
    EXPECT_TRUE(forecast.contains("generalAviation"));
    EXPECT_TRUE(forecast.contains("elapsedMs"));
}

TEST(ForecastDump, AFileItCannotWriteFailsTheRun) {
    TempFolder folder;
    const AirportRun run = RunAirport({"--fast-for", "600", "--data-dir", folder / "data", "--forecast-dump", folder / "missing/f.json"}, 120.0);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("--forecast-dump"), std::string::npos);
}

TEST(TimeSpreadWindow, OpensOverTheAirportWithARowUnfoldedAndFromItsButtonAndKey) {
    DummyVideoDriver driver;
    TempFolder folder;
    {
        // The command line's window, the first row (the runway) unfolded by its fold button.
        const std::string shot = folder / "unfolded.png";
        const std::string script = Write(folder, "fold.txt", "20 click ui:_foldButton\n");
        const AirportRun run = RunAirport({"--window", "--fast-for", "3600", "--seed", "1", "--data-dir", folder / "a", "--open-screen",
                                           "time-spread", "--input-script", script, "--screenshot", shot, "--screenshot-frame", "60"},
                                          120.0);
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
        std::string error;
        const PngImage image = ReadPng(shot, error);
        ASSERT_EQ(error, "");
        // The first row's ground, its ramp's sub-row under it, a flight's cell on that sub-row's axis
        // and the footer naming the unfolded row.
        EXPECT_GT(CountNear(image, {36, 43, 59, 255}, kPanelLeft + 40, kRowTop + 4, 260, 36, 6), 260 * 36 / 2);
        EXPECT_GT(CountNear(image, {28, 33, 46, 255}, kPanelLeft + 40, kRampTop + 2, 260, 24, 6), 260 * 24 / 2);
        EXPECT_GT(CountNear(image, {61, 102, 158, 255}, kPanelLeft + 330, kRampTop, 880, 28, 12), 10);
        EXPECT_GT(CountNear(image, {46, 56, 77, 255}, kPanelLeft + 20, kFooterTop + 4, 280, 48, 6), 280 * 48 / 2);
    }
    // The homepage's bar, and the HUD's button with it, shows once the start-up is over.
    // The screen under test, not the tutorial: the first session's welcome page takes the early taps.
    SwitchTutorialOff(folder / "b");
    for (const std::string opener : {"150 click ui:OpenTimeSpreadButton\n", "150 key K\n"}) {
        const std::string shot = folder / "opened.png";
        const std::string script = Write(folder, "open.txt", opener);
        const AirportRun run = RunAirport({"--window", "--run-for", "20", "--seed", "1", "--data-dir", folder / "b", "--input-script", script,
                                           "--screenshot", shot, "--screenshot-frame", "180"},
                                          120.0);
        ASSERT_EQ(run.exitCode, 0) << opener << run.err.substr(0, 4000);
        std::string error;
        const PngImage image = ReadPng(shot, error);
        ASSERT_EQ(error, "");
        EXPECT_GT(CountNear(image, {36, 43, 59, 255}, kPanelLeft + 40, kRowTop + 4, 260, 36, 6), 260 * 36 / 2) << opener;
    }
}

}  // namespace time_spread_window_tests
}  // namespace airport::testing

// The airport maintenance window in the window: the N key opens it over the homepage (its panel,
// header strip and rows read by their pixels), and repair all over the runway's sub-filter pays for
// the runway alone and reports it. Input is scripted on SDL's screenless "dummy" driver, after a
// headless day has worn the airfield.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace maintenance_window_app_tests {

using engine::testing::TempFolder;

// The layout (MaintenanceScreensUi, WindowHeaderUi) in a 1280 by 720 window.
constexpr int kWidth = 1280;
constexpr int kPanelLeft = 20, kPanelTop = 96;
constexpr int kRowsLeft = kPanelLeft + 20, kRowsTop = kPanelTop + 140;
constexpr int kRowHeight = 56, kRowStep = 62;
const PngImage::Pixel kPanel{26, 31, 43};      // stand_in::kPanel
const PngImage::Pixel kRow{41, 48, 69};        // the rows' ground
const PngImage::Pixel kHeaderStrip{15, 20, 31};  // the header's strip
const PngImage::Pixel kSelected{242, 191, 51};   // the selected tab

std::string Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
    return path;
}

// A day played headless, then the airfield worn in its save (a day of traffic wears nothing yet).
void PlayADay(const std::string& data) {
    const AirportRun day = RunAirport({"--fast-for", "86400", "--seed", "1", "--data-dir", data}, 240.0);
    ASSERT_EQ(day.exitCode, 0) << day.err;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((std::filesystem::path(data) / "UserSave.db").c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, "UPDATE runway SET wear_percentage = 0.5; UPDATE taxiway SET wear_percentage = 0.4; "
                                    "UPDATE ramp SET wear_percentage = 0.3;",
                                nullptr, nullptr, &message);
    const std::string error = message ? message : "";
    sqlite3_free(message);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << error;
}

TEST(AirportMaintenanceWindow, TheNKeyOpensTheAirportListDrawnByItsPixels) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string data = folder / "data";
    PlayADay(data);
    const std::string shot = folder / "airport.png";
    const std::string script = Write(folder / "script.txt", "5 key N\n");
    const AirportRun run = RunAirport({"--window", "--data-dir", data, "--input-script", script, "--screenshot", shot, "--screenshot-frame", "40", "--fast-for", "7200"}, 180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(image.width, kWidth);
    // The panel's ground beside the rows, the first rows' ground, the header strip, the selected tab.
    EXPECT_GT(CountNear(image, kPanel, kPanelLeft + 1040, kPanelTop + 200, 100, 200, 10), 100 * 200 / 2);
    for (int row = 0; row < 4; ++row)
        EXPECT_GT(CountNear(image, kRow, kRowsLeft + 6, kRowsTop + kRowStep * row + 4, 200, 8, 10), 200 * 8 / 2) << row;
    // The header's strip in its margin, left of its two buttons.
    EXPECT_GT(CountNear(image, kHeaderStrip, 2, 48, 12, 36, 10), 12 * 36 / 2);
    EXPECT_GT(CountNear(image, kSelected, kPanelLeft + 20 + 4, kPanelTop + 50, 160, 6, 16), 160 * 6 / 2);
}

TEST(AirportMaintenanceWindow, RepairAllOverTheRunwayFilterPaysForTheRunwayAndSaysSo) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string data = folder / "data";
    PlayADay(data);
    const std::string script = Write(folder / "script.txt",
                                     "5 key N\n"
                                     "30 click ui:FilterRunways\n"
                                     "40 click ui:_repairAllButton\n"
                                     "50 click ui:_acceptButton\n");
    const AirportRun run = RunAirport({"--window", "--data-dir", data, "--input-script", script, "--fast-for", "7200"}, 180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string log = run.out + run.err;
    std::smatch match;
    ASSERT_TRUE(std::regex_search(log, match, std::regex(R"(\[UIAirport\] Repair all: paid (\d+) for (\d+) equipment)"))) << log;
    EXPECT_GT(std::stoi(match[1]), 0);
    EXPECT_EQ(match[2], "1");
}

TEST(AirportMaintenanceWindow, EscapeLeavesTheListForTheHomepage) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "left.png";
    const std::string script = Write(folder / "script.txt", "5 key N\n20 key escape\n");
    const AirportRun run = RunAirport({"--window", "--data-dir", folder / "data", "--input-script", script, "--screenshot", shot, "--screenshot-frame", "40",
                                       "--fast-for", "7200"},
                                      180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    EXPECT_LT(CountNear(image, kRow, kRowsLeft + 6, kRowsTop + 4, 200, 8, 10), 200 * 8 / 10);
    EXPECT_LT(CountNear(image, kPanel, kPanelLeft + 1040, kPanelTop + 200, 100, 200, 10), 100 * 200 / 10);
    EXPECT_LT(CountNear(image, kHeaderStrip, 2, 48, 12, 36, 10), 12 * 36 / 10) << "the header goes with the window";
}

}  // namespace maintenance_window_app_tests
}  // namespace airport::testing

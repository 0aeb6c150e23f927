// The plane hangar in the game: a save with a placed plane hangar (short haul bought), the hangar
// opened by name and by key H, the chosen model drawn in the livery chosen on its stand, the
// filter row, and the way back to the airport.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace plane_hangar_window_tests {

using engine::testing::TempFolder;

// Orange, as the horizon livery's material: red well above blue.
int CountOrange(const PngImage& image, int left, int top, int width, int height) {
    int n = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const PngImage::Pixel p = image.At(x, y);
            n += p.r > 120 && p.r > p.b + 70 && p.g > p.b + 20 ? 1 : 0;
        }
    return n;
}

// A first run makes the save; then a plane hangar is put on the apron, active, with its first
// (short-haul) level bought, as a placement would leave it.
void SaveWithAPlaneHangar(TempFolder& folder, const std::string& data) {
    const AirportRun first = RunAirport({"--fast-for", "60", "--seed", "1", "--data-dir", data}, 120.0);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((std::string(data) + "/UserSave.db").c_str(), &db), SQLITE_OK);
    const char* sql =
        "INSERT INTO plane_hangar (buildable_uid, prefab_id, skin_id, position_x, position_y, position_z, rotation_x, rotation_y, "
        "rotation_z, construction_irl_start_time, construction_irl_end_time, activation_game_date, default_buildable, builder_status, "
        "stashed, stashed_date, equipment_index, wear_percentage, wear_resistance, closed, closed_date, performance_ranking) "
        "SELECT 'plane_hangar_test', 'plane_hangar', 'plane_hangar_skin_default', 570, 0, 340, 0, 0, 0, construction_irl_start_time, "
        "construction_irl_end_time, activation_game_date, 'False', builder_status, stashed, stashed_date, 0, wear_percentage, "
        "wear_resistance, closed, closed_date, performance_ranking FROM police_control LIMIT 1;"
        "INSERT INTO equipment_upgrade (buildable_uid, upgrade_id, timestamp, level) "
        "SELECT 'plane_hangar_test', 'plane_hangar_haul_type', activation_game_date, 1 FROM police_control LIMIT 1;";
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    (void)folder;
}

TEST(PlaneHangarWindow, TheHangarShowsTheChosenModelInItsLiveryAndTheFilters) {
    DummyVideoDriver video;
    TempFolder folder;
    const std::string data = folder / "data";
    SaveWithAPlaneHangar(folder, data);
    // The hangar by name, then the horizon livery of the short-haul model chosen on its tab.
    {
        std::ofstream script(folder / "livery.txt");
        script << "60 click ui:Livery_livery_regional_72_horizon\n";
    }
    const AirportRun run = RunAirport({"--window", "--open-screen", "hangar", "--input-script", folder / "livery.txt", "--screenshot",
                                       folder / "hangar.png", "--screenshot-frame", "120", "--fast-for", "3600", "--seed", "1",
                                       "--data-dir", data, "--event-log", folder / "events.log"},
                                      180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("plane_hangar_opened"), std::string::npos) << run.err;
    std::string error;
    const PngImage shot = ReadPng(folder / "hangar.png", error);
    ASSERT_EQ(error, "");
    // The model on the stand in the middle of the window, in the livery's orange.
    EXPECT_GT(CountOrange(shot, 440, 200, 400, 300), 400);
    // The filter row at the top left: short haul unlocked in the buttons' blue.
    EXPECT_GT(CountNear(shot, {51, 82, 128, 255}, 20, 100, 170, 36, 20), 170 * 36 / 3);
    // Medium haul, neither bought nor servable at the start, is not.
    EXPECT_LT(CountNear(shot, {51, 82, 128, 255}, 206, 100, 170, 36, 20), 170 * 36 / 10);
    // The airport's top bar (its dark strip under the balance) is not drawn over the hangar.
    EXPECT_LT(CountNear(shot, {30, 35, 44, 255}, 12, 2, 220, 36, 14), 220 * 36 / 10);
    // The livery tab is marked active: its underline in the selected yellow.
    EXPECT_GT(CountNear(shot, {255, 228, 0, 255}, 284, 520, 130, 3, 30), 130);
    // Each livery of the list shows its miniature: the aircraft's glyph in its airline's colour (the
    // horizon livery's blue in its item, the second of the row).
    EXPECT_GT(CountNear(shot, {38, 115, 217, 255}, 408, 576, 110, 38, 30), 30) << "the horizon livery's miniature";
    // The model's wings reach well out to both sides of its fuselage in the livery's orange.
    EXPECT_GT(CountOrange(shot, 470, 340, 80, 80), 400) << "the left wing";
    EXPECT_GT(CountOrange(shot, 730, 340, 80, 80), 400) << "the right wing";
}

TEST(PlaneHangarWindow, KeyHOpensItOnceAndTheBackButtonBringsTheAirportBack) {
    DummyVideoDriver video;
    TempFolder folder;
    const std::string data = folder / "data";
    SaveWithAPlaneHangar(folder, data);
    {
        std::ofstream script(folder / "keys.txt");
        script << "40 key H\n41 key H\n60 key H\n100 click ui:BackToAirport\n";
    }
    const AirportRun run = RunAirport({"--window", "--input-script", folder / "keys.txt", "--screenshot", folder / "back.png",
                                       "--screenshot-frame", "140", "--fast-for", "3600", "--seed", "1", "--data-dir", data},
                                      180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    size_t opened = 0;
    for (size_t at = run.err.find("plane_hangar_opened"); at != std::string::npos; at = run.err.find("plane_hangar_opened", at + 1)) ++opened;
    EXPECT_EQ(opened, 1u) << run.err;
    EXPECT_NE(run.err.find("[PlaneHangar] Closed: the airport is back"), std::string::npos) << run.err;
}

// The HUD's hangar button sits below the windows it opens beside: the builder's panel, opened over
// the airfield, covers it rather than the other way round.
TEST(PlaneHangarWindow, TheBuilderCoversTheHudsHangarButton) {
    DummyVideoDriver video;
    TempFolder folder;
    const std::string data = folder / "data";
    {
        std::ofstream script(folder / "builder.txt");
        script << "200 key B\n";
    }
    const AirportRun run = RunAirport({"--window", "--input-script", folder / "builder.txt", "--screenshot", folder / "builder.png",
                                       "--screenshot-frame", "260", "--seed", "1", "--data-dir", data},
                                      180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage shot = ReadPng(folder / "builder.png", error);
    ASSERT_EQ(error, "");
    // The builder's panel is open along the bottom: its tab row's dark strip.
    EXPECT_GT(CountNear(shot, {14, 15, 15, 255}, 780, 425, 160, 30, 10), 160 * 30 / 2);
    // Where the hangar button is drawn on the homepage (its blue, 120 by 40 at 20, 530), the
    // builder's first card and panel show, not the button.
    EXPECT_LT(CountNear(shot, {51, 82, 128, 255}, 24, 534, 112, 32, 12), 112 * 32 / 10);
}

// With a full-screen window open (the daily missions, which leave the button's corner uncovered)
// the hangar opens neither by its button nor by H, and the button is not drawn.
TEST(PlaneHangarWindow, AnOpenWindowKeepsTheHangarClosed) {
    DummyVideoDriver video;
    TempFolder folder;
    const std::string data = folder / "data";
    {
        std::ofstream script(folder / "window.txt");
        script << "170 click ui:DailyButton\n200 click 80,550\n230 key H\n";
    }
    // The screen under test, not the tutorial: the first session's welcome page takes the early taps.
    SwitchTutorialOff(data);
    const AirportRun run = RunAirport({"--window", "--input-script", folder / "window.txt", "--screenshot", folder / "window.png",
                                       "--screenshot-frame", "300", "--seed", "1", "--data-dir", data},
                                      180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("plane_hangar_opened"), std::string::npos) << run.err;
    std::string error;
    const PngImage shot = ReadPng(folder / "window.png", error);
    ASSERT_EQ(error, "");
    EXPECT_LT(CountNear(shot, {51, 82, 128, 255}, 24, 534, 112, 32, 12), 112 * 32 / 10);
}

}  // namespace plane_hangar_window_tests
}  // namespace airport::testing

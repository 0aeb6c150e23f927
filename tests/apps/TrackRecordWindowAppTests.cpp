// The track record as a player reaches it: the management list's button (L unfolds the list)
// opens the window, a tap on the first contract shows its flights. Headless, the same taps log the
// contract's rows and mark the contract details used in the save; in the window (SDL's dummy
// driver) the shot shows the airline toggle, the contract and its rows by their colours.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace track_record_window_app_tests {

using engine::testing::TempFolder;

const char* const kScript =
    "150 key L\n"
    "180 click ui:OpenTrackRecordButton\n"
    "200 click ui:TrackRecordContract_0\n";

// The saved flag of a used feature ("<no row>" without one).
std::string FeatureUsed(const std::string& data, const std::string& feature) {
    sqlite3* db = nullptr;
    std::string value = "<no row>";
    if (sqlite3_open_v2((std::filesystem::path(data) / "UserSave.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT has_been_used FROM used_feature WHERE feature_id = ?", -1, &statement, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, feature.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

TEST(TrackRecordWindowApp, HeadlessTheManagementListsButtonAndAContractsTapShowItsFlightsAndMarkTheDetailsUsed) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string script = Write(folder, "track-record.txt", kScript);
    // The track record, not the tutorial: the first session's welcome page takes the early taps.
    SwitchTutorialOff(data);
    const AirportRun run = RunAirport({"--fast-for", "7200", "--seed", "1", "--data-dir", data, "--input-script", script}, 180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("--input-script:"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[TrackRecord] Showing 1 contracts (all airlines)"), std::string::npos) << run.err;
    // The first signed contract's two flights: the first flown, the second planned.
    EXPECT_NE(run.err.find(": 2 rows (1 flown or cancelled, 0 in progress, 1 planned, 0 to plan)"), std::string::npos) << run.err;
    EXPECT_EQ(FeatureUsed(data, "track_record_contract_details"), "True");
}

TEST(TrackRecordWindowApp, TheWindowShowsTheSelectedAirlineTheContractAndItsRows) {
    DummyVideoDriver driver;
    TempFolder folder;
    const WindowShot shot = ShootWindow(folder, "track-record", {.frame = 230, .inputScript = kScript, .tutorialOff = true});
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err;
    ASSERT_EQ(shot.error, "");
    const PngImage& image = shot.image;
    ASSERT_EQ(image.width, 1280);
    // The panel (1160 wide from (60, 96)): its ground near its bottom corners.
    constexpr int kLeft = 60, kTop = 96;
    const PngImage::Pixel panel{26, 31, 43, 255};
    EXPECT_TRUE(PixelNear(image.At(kLeft + 6, kTop + 550), panel, 14));
    EXPECT_TRUE(PixelNear(image.At(kLeft + 1150, kTop + 550), panel, 14));
    // The all-airlines toggle selected (20 in, 44 down), the airline's below it not.
    const PngImage::Pixel selected{64, 115, 191, 255}, toggle{51, 61, 82, 255};
    EXPECT_GT(CountNear(image, selected, kLeft + 24, kTop + 48, 190, 28, 10), 190 * 28 / 2) << "all airlines";
    EXPECT_GT(CountNear(image, toggle, kLeft + 24, kTop + 48 + 42, 190, 28, 10), 190 * 28 / 2) << "the airline's";
    // The tapped contract's entry (240 in) in its selected colour.
    EXPECT_GT(CountNear(image, PngImage::Pixel{56, 77, 115, 255}, kLeft + 244, kTop + 48, 330, 36, 10), 330 * 36 / 2) << "the contract";
    // The details (600 in): the all filter selected, the flown flight's row then the planned one's.
    EXPECT_GT(CountNear(image, selected, kLeft + 604, kTop + 48, 120, 28, 10), 120 * 28 / 2) << "the all filter";
    EXPECT_GT(CountNear(image, PngImage::Pixel{36, 43, 59, 255}, kLeft + 604, kTop + 126, 530, 24, 8), 530 * 24 / 2) << "the flown flight";
    EXPECT_GT(CountNear(image, PngImage::Pixel{31, 33, 41, 255}, kLeft + 604, kTop + 156, 530, 24, 6), 530 * 24 / 2) << "the planned flight";
    // Nothing under them: the third row's place shows the panel.
    EXPECT_GT(CountNear(image, panel, kLeft + 604, kTop + 186, 530, 24, 8), 530 * 24 * 9 / 10);
}

// The tutorial's airline filter in a copy of the pack: one naming a partner airline is played (the
// pack loads), one naming an airline the pack lacks refuses the pack, naming its file and field.
TEST(TrackRecordWindowApp, ThePackTakesTheTutorialsAirlineFilterAndRefusesOneNamingNoAirline) {
    TempFolder folder;
    const std::filesystem::path content = std::filesystem::path(folder.Path()) / "content";
    std::filesystem::copy(SourceContentDir(), content, std::filesystem::copy_options::recursive);
    const std::filesystem::path step = content / "config" / "tutorial" / "action_track_record_filter.json";
    const auto run = [&](const std::string& json, const std::string& data) {
        std::ofstream(step) << json;
        return RunAirport({"--content", content.string(), "--data-dir", folder / data, "--run-for", "0.1"}, 30.0);
    };
    const AirportRun played = run(R"({"$type": "FTUESetTrackRecordAirlineFilter", "id": "action_track_record_filter", "airline": "airline_swiftjet"})",
                                  "played");
    EXPECT_EQ(played.exitCode, 0) << played.err;
    EXPECT_EQ(played.err.find("does not play"), std::string::npos) << played.err;
    const AirportRun refused =
        run(R"({"$type": "FTUESetTrackRecordAirlineFilter", "id": "action_track_record_filter", "airline": "airline_nowhere"})", "refused");
    EXPECT_EQ(refused.exitCode, 1) << refused.err;
    EXPECT_NE(refused.err.find("action_track_record_filter.json"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("unknown reference 'airline_nowhere'"), std::string::npos) << refused.err;
}

}  // namespace track_record_window_app_tests
}  // namespace airport::testing

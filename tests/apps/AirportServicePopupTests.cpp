// The catering building's popup as a player reaches it headless: opened as its selection bar's
// information button does (--test-input's open-popup), its truck counter's text field tapped and
// typed into by --input-script ("type"); the truck released is in the save and reported. A
// "type" with no focused field stops the run with the reason. In the window (SDL's dummy driver)
// the popup's truck counter is drawn with its minus active and its plus inactive (one truck, all
// of the kind assigned).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace service_popup_app_tests {

using engine::testing::TempFolder;

// The first column of the first row, or "(none)".
std::string Scalar(const std::string& database, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value = "(none)";
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            const unsigned char* text = sqlite3_column_text(statement, 0);
            value = text ? reinterpret_cast<const char*>(text) : "NULL";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

TEST(AirportServicePopup, TheCateringCountersFieldTypedIntoByScriptReleasesTheTruckAndSavesIt) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string script = Write(folder, "type.txt",
                                     "# the counter's field, then the player's keystrokes\n"
                                     "20 click ui:_valueInputField\n"
                                     "24 type 0\n");
    const AirportRun run = RunAirport({"--run-for", "1.5", "--seed", "1", "--data-dir", data, "--test-input", "10:open-popup:catering_building:General",
                                       "--input-script", script},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Analytics] catering_truck_assigned  - (catering_truck_amount, 0)"), std::string::npos) << run.err;
    const std::string save = (std::filesystem::path(data) / "UserSave.db").string();
    EXPECT_EQ(Scalar(save, "SELECT assigned_truck_count FROM catering_building;"), "0");
    EXPECT_EQ(Scalar(save, "SELECT COUNT(*) FROM vehicle WHERE vehicle_type IN ('CateringTruck', '2') AND assigned_service_equipment IS NOT NULL;"), "0");
}

TEST(AirportServicePopup, TheCateringCounterIsDrawnWithItsButtonsStyles) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "catering.png";
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "70", "--fast-for", "3600", "--seed", "1",
                                       "--data-dir", folder / "data", "--test-input", "60:open-popup:catering_building:General"},
                                      120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    // The panel (760 by 520) centred in 1280 by 720; its pages from 196 down; the section's row 4.
    const int left = (1280 - 760) / 2 + 16, top = (720 - 520) / 2 + 196 + 8 + 4 * 30;
    auto count = [&image](PngImage::Pixel colour, int x0, int y0, int width, int height) {
        int n = 0;
        for (int y = y0; y < y0 + height; ++y)
            for (int x = x0; x < x0 + width; ++x) {
                const PngImage::Pixel p = image.At(x, y);
                n += std::abs(p.r - colour.r) <= 10 && std::abs(p.g - colour.g) <= 10 && std::abs(p.b - colour.b) <= 10 ? 1 : 0;
            }
        return n;
    };
    const PngImage::Pixel active{51, 82, 128, 255}, inactive{89, 92, 102, 255}, field{13, 15, 23, 255};
    EXPECT_GT(count(active, left, top, 36, 28), 36 * 28 / 2) << "the minus: one truck to take back";
    EXPECT_GT(count(inactive, left + 164, top, 36, 28), 36 * 28 / 2) << "the plus: no free truck";
    EXPECT_GT(count(field, left + 44, top, 112, 28), 112 * 28 / 3) << "the value's field";
}

TEST(AirportServicePopup, TypingWithNoFocusedFieldStopsTheRunWithTheReason) {
    TempFolder folder;
    const std::string script = Write(folder, "type.txt", "5 type 12\n");
    const AirportRun run = RunAirport({"--run-for", "1", "--data-dir", folder / "data", "--input-script", script}, 60.0);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("line 1 (frame 5): no text field has the focus"), std::string::npos) << run.err;
}

}  // namespace service_popup_app_tests
}  // namespace airport::testing

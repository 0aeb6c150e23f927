// The catering building's popup as a player reaches it headless: opened as its selection bar's
// information button does (--test-input's open-popup), its truck counter's text field tapped and
// typed into by --input-script ("type"); the truck released is in the save and reported. A
// "type" with no focused field stops the run with the reason.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace service_popup_app_tests {

using engine::testing::TempFolder;

std::string Write(const TempFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = folder / name;
    std::ofstream(path) << text;
    return path;
}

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

TEST(AirportServicePopup, TypingWithNoFocusedFieldStopsTheRunWithTheReason) {
    TempFolder folder;
    const std::string script = Write(folder, "type.txt", "5 type 12\n");
    const AirportRun run = RunAirport({"--run-for", "1", "--data-dir", folder / "data", "--input-script", script}, 60.0);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("line 1 (frame 5): no text field has the focus"), std::string::npos) << run.err;
}

}  // namespace service_popup_app_tests
}  // namespace airport::testing

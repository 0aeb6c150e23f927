// The vehicle depot's popup as a player reaches it: opened on its catalogue as the selection bar's
// information button does (--test-input's open-popup), a vehicle and a parking slot bought by
// clicks of --input-script; both purchases are in the save. In the window (SDL's dummy driver) the
// catalogue is drawn with its first entry selected (the yellow contour) among its cells.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace vehicle_depot_app_tests {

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

TEST(AirportVehicleDepotPopup, AVehicleAndASlotBoughtByClicksAreSaved) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string save = (std::filesystem::path(data) / "UserSave.db").string();
    // The starting airport as a first run leaves it.
    AirportRun run = RunAirport({"--run-for", "0.5", "--seed", "1", "--data-dir", data}, 120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const int vehicles = std::stoi(Scalar(save, "SELECT COUNT(*) FROM vehicle;"));
    const int slots = std::stoi(Scalar(save, "SELECT parking_slots_unlocked FROM vehicle_depot;"));

    const std::string script = folder / "buy.txt";
    std::ofstream(script) << "# a slot more, then the first entry of the catalogue\n"
                             "20 click ui:addParkingSlotButton\n"
                             "26 click ui:buyTruckButton\n";
    run = RunAirport({"--run-for", "1.5", "--seed", "1", "--data-dir", data, "--test-input", "10:open-popup:vehicle_depot:Details", "--input-script",
                      script},
                     120.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Analytics] vehicle_purchased"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("[Analytics] parking_slot_purchased"), std::string::npos) << run.err;
    EXPECT_EQ(Scalar(save, "SELECT COUNT(*) FROM vehicle;"), std::to_string(vehicles + 1));
    EXPECT_EQ(Scalar(save, "SELECT parking_slots_unlocked FROM vehicle_depot;"), std::to_string(slots + 1));
    EXPECT_EQ(Scalar(save, "SELECT COUNT(*) FROM financial_operation WHERE operation_id IN ('VehiclePurchase', 'VehicleDepotSlotPurchase');"), "2");
}

TEST(AirportVehicleDepotPopup, TheCatalogueIsDrawnWithItsFirstEntrySelected) {
    DummyVideoDriver driver;
    TempFolder folder;
    const WindowShot shot = ShootWindow(folder, "catalogue", {.frame = 70, .fastFor = 3600, .testInputs = {"60:open-popup:vehicle_depot:Details"}});
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err;
    ASSERT_EQ(shot.error, "");
    const PngImage& image = shot.image;
    // The panel (760 by 520) centred in 1280 by 720; its pages from 196 down; the cells' row at 4.
    const int left = (1280 - 760) / 2 + 16, top = (720 - 520) / 2 + 196 + 4;
    const PngImage::Pixel selected{254, 224, 3, 255}, cell{36, 41, 56, 255};
    const int contour = CountNear(image, selected, left, top, 728, 8, 12);
    EXPECT_GT(contour, 140 * 4 / 2) << "the first cell's contour";
    EXPECT_LT(contour, 2 * 140 * 4) << "one cell selected";
    EXPECT_GT(CountNear(image, cell, left, top, 728, 120, 10), 3 * 140 * 100) << "the catalogue's cells";
}

}  // namespace vehicle_depot_app_tests
}  // namespace airport::testing

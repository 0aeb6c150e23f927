// The selection panel as a player reaches it, through --input-script: a click on the shop in the
// terminal opens its panel, "Stash" stashes it (its row stashed, the buildable inventory holding
// one shop), the builder's Stash filter of its category lists it and placing it again keeps its
// uid. In the window (SDL's dummy driver) the panel shows over the terminal, the HUD's contract
// button gone with the bar, and "Skins" on the check-in desk's panel opens the skin popup with the
// selected tile's yellow frame.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace selection_panel_app_tests {

using engine::testing::TempFolder;

std::vector<std::vector<std::string>> Rows(const std::string& database, const std::string& sql) {
    std::vector<std::vector<std::string>> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::vector<std::string> row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const unsigned char* text = sqlite3_column_text(statement, i);
                row.push_back(text ? reinterpret_cast<const char*>(text) : "");
            }
            rows.push_back(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

// The terminal view once the camera's opening move is over, then two clicks on the shop: the
// first collects its takings, the second selects it.
const char* kSelectShop =
    "150 key V\n"
    "300 click world:-60,560\n"
    "304 click world:-60,560\n";

TEST(AirportSelectionPanel, ClickingTheShopThenStashStashesItAndPlacingItAgainKeepsItsUid) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string database = (std::filesystem::path(data) / "UserSave.db").string();
    // First run: the click and "Stash" only.
    const std::string stash = Write(folder, "stash.txt", std::string(kSelectShop) + "330 click ui:Stash\n");
    SwitchTutorialOff(data);
    const AirportRun run = RunAirport({"--fast-for", "86400", "--seed", "1", "--data-dir", data, "--input-script", stash}, 240.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto shops = Rows(database, "SELECT buildable_uid, stashed FROM shop;");
    ASSERT_EQ(shops.size(), 1u);
    const std::string uid = shops[0][0];
    EXPECT_EQ(shops[0][1], "True") << "the shop's row is stashed";
    const auto held = Rows(database, "SELECT * FROM buildable_inventory;");
    std::string inventory;
    for (const auto& row : held)
        for (const std::string& cell : row) inventory += cell + " ";
    EXPECT_NE(inventory.find("shop"), std::string::npos) << inventory;

    // Second run: the builder, the shop's category, its Stash filter, the shop's card; the held
    // shop goes back to its spot and is confirmed.
    const std::string place = Write(folder, "place.txt",
                                    "150 key V\n"
                                    "230 key B\n"
                                    "290 click ui:DutyFree\n"
                                    "310 click ui:FilterStash\n"
                                    "330 click ui:shop\n"
                                    "380 drag held world:-60,560 200\n"
                                    "640 click ui:Confirm\n");
    const AirportRun again = RunAirport({"--fast-for", "86400", "--seed", "1", "--data-dir", data, "--input-script", place}, 240.0);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const auto placed = Rows(database, "SELECT buildable_uid, stashed FROM shop;");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0][0], uid) << "placed again under its uid";
    EXPECT_NE(placed[0][1], "True");
}

int CountNear(const PngImage& image, int r, int g, int b, int tolerance) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const PngImage::Pixel p = image.At(x, y);
            n += std::abs(p.r - r) <= tolerance && std::abs(p.g - g) <= tolerance && std::abs(p.b - b) <= tolerance ? 1 : 0;
        }
    return n;
}

// The pixels of a rectangle that differ from the same place in `before` by more than a tenth in
// some channel: the panel is slightly translucent, so its own colour follows the ground under it
// (whitened by the snow season).
int CountChanged(const PngImage& before, const PngImage& after, int left, int top, int width, int height) {
    int n = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) {
            const PngImage::Pixel a = before.At(x, y), b = after.At(x, y);
            n += std::abs(a.r - b.r) > 25 || std::abs(a.g - b.g) > 25 || std::abs(a.b - b.b) > 25 ? 1 : 0;
        }
    return n;
}

PngImage Shot(const TempFolder& folder, const std::string& name, const std::string& script, int frame) {
    const std::string shot = folder / (name + ".png");
    // Without the tutorial, whose mandatory funnels hold the daily-rewards popup back over the clicks.
    SwitchTutorialOff(folder / name);
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", std::to_string(frame), "--fast-for", "86400",
                                       "--seed", "1", "--data-dir", folder / name, "--input-script", Write(folder, name + ".txt", script)},
                                      240.0);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    PngImage image = ReadPng(shot, error);
    EXPECT_EQ(error, "");
    return image;
}

TEST(AirportSelectionPanelWindow, ThePanelShowsOverTheTerminalAndTheSkinPopupFramesTheSelectedTileInYellow) {
    DummyVideoDriver driver;
    TempFolder folder;
    // The panel: a dark 640 x 132 band along the lower edge's middle after the click, not before.
    const PngImage before = Shot(folder, "before", "150 key V\n", 330);
    const PngImage panel = Shot(folder, "panel", kSelectShop, 330);
    EXPECT_GE(CountChanged(before, panel, 320, 572, 640, 132), 400 * 80);
    // The contract button, right of the panel's spot on the homepage, slides away with the bar
    // (the airline button beside it too) rather than standing over the panel's edge.
    auto buttonPixels = [](const PngImage& image) {
        int n = 0;
        for (int y = 590; y < 642; ++y)
            for (int x = 962; x < 1104; ++x) {
                const PngImage::Pixel p = image.At(x, y);
                n += std::abs(p.r - 51) <= 12 && std::abs(p.g - 82) <= 12 && std::abs(p.b - 128) <= 12 ? 1 : 0;
            }
        return n;
    };
    EXPECT_GT(buttonPixels(before), 142 * 52 / 2) << "the contract button on the homepage";
    EXPECT_EQ(buttonPixels(panel), 0) << "the contract button while the panel shows";

    // The check-in desk's panel, "Skins": the tiles, the default one framed in the highlight yellow.
    const PngImage skins = Shot(folder, "skins", "150 key V\n300 click world:50,650\n330 click ui:Skins\n", 360);
    EXPECT_GE(CountNear(skins, 255, 228, 0, 12), 150 * 2 * 4) << "the selected tile's frame";
}

}  // namespace selection_panel_app_tests
}  // namespace airport::testing

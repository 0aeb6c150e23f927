// Placing a check-in desk as a player does, through --input-script: the terminal view (V), the
// builder (B), the desk's card, a drag of the desk to free floor and the menu's "Confirm". The new
// desk's row stands where it was dragged, under construction for 60 s, its price is in the ledger,
// the state dump lists its construction and a second run restores it. In the window (SDL's dummy
// driver) the footprint shows red over the existing desk and green on free floor, and the builder's
// window shows its cards. A script that cannot be read is refused before start-up.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace placement_app_tests {

using engine::testing::TempFolder;

// The view switch once the camera's opening move is over, the builder, the desk's card once the
// window's opening slide is over, then a drag of the held desk to the target.
std::string PlaceScript(const std::string& target, bool confirm) {
    std::string script =
        "# the terminal, the builder, the check-in desk\n"
        "150 key V\n"
        "230 key B\n"
        "280 click ui:checkin_desk\n"
        "300 drag held " + target + " 400\n";
    if (confirm) script += "720 click ui:Confirm\n";
    return script;
}

int64_t NowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

struct DeskRow {
    std::string uid;
    double x = 0, z = 0;
    std::string status;
    int64_t start = 0, end = 0;
};

std::vector<DeskRow> NewDeskRows(const std::string& database) {
    std::vector<DeskRow> rows;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt* statement = nullptr;
    const char* sql =
        "SELECT buildable_uid, position_x, position_z, builder_status, construction_irl_start_time, construction_irl_end_time "
        "FROM checkin_desk WHERE default_buildable != 'True';";
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            DeskRow row;
            row.uid = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            row.x = sqlite3_column_double(statement, 1);
            row.z = sqlite3_column_double(statement, 2);
            row.status = reinterpret_cast<const char*>(sqlite3_column_text(statement, 3));
            row.start = sqlite3_column_int64(statement, 4);
            row.end = sqlite3_column_int64(statement, 5);
            rows.push_back(row);
        }
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return rows;
}

TEST(AirportPlacement, ACheckInDeskDraggedToFreeFloorAndConfirmedIsBoughtAndBuilt) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string script = Write(folder, "place.txt", PlaceScript("world:20,680", true));
    // Without the tutorial, whose mandatory funnels and the daily rewards after them come during the drag.
    SwitchTutorialOff(data);
    const int64_t before = NowSeconds();
    const AirportRun run = RunAirport({"--fast-for", "86400", "--seed", "1", "--data-dir", data, "--input-script", script, "--state-dump",
                                       folder / "dump.txt"},
                                      240.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("[Builder] Builder screen opened"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Place checkin_desk on the Grid."), std::string::npos) << run.err;

    const std::vector<DeskRow> rows = NewDeskRows((std::filesystem::path(data) / "UserSave.db").string());
    ASSERT_EQ(rows.size(), 1u);
    // Where the drag left it: from its spawn point (50, 615) at the finger's point (20, 680), in the
    // check-in hall, under construction (the finger resting over the desk's own menu does not stop it).
    EXPECT_NEAR(rows[0].x, 20, 1.5);
    EXPECT_NEAR(rows[0].z, 680, 1.5);
    EXPECT_EQ(rows[0].status, "BeingConstructed");

    const std::string dump = Read(folder / "dump.txt");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(dump, m, std::regex("construction (\\S+) checkin_desk ([0-9]+)\n"))) << dump;
    EXPECT_EQ(m[1].str(), rows[0].uid);
    const int64_t end = std::stoll(m[2].str());
    EXPECT_GE(end, before + 60);
    EXPECT_LE(end, NowSeconds() + 60);
    EXPECT_NE(dump.find("money BuildablePurchase dollar -2000\n"), std::string::npos) << dump;

    // A second run restores the desk and its construction from the save.
    const AirportRun again = RunAirport({"--fast-for", "60", "--data-dir", data, "--state-dump", folder / "dump2.txt"}, 120.0);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    const std::string restored = Read(folder / "dump2.txt");
    EXPECT_NE(restored.find("construction " + rows[0].uid + " checkin_desk " + m[2].str() + "\n"), std::string::npos) << restored;
}

TEST(AirportPlacement, ABadInputScriptIsRefusedBeforeStartUp) {
    TempFolder folder;
    for (const char* bad : {"x key V", "0 key V", "5 key ?", "5 press", "5 press 1", "5 drag 1,1 2,2", "5 drag 1,1 2,2 0", "5 tap 1,1",
                            "5 click world:1", "5 click ui:", "5 click held:1"}) {
        const std::string script = Write(folder, "bad.txt", std::string(bad) + "\n");
        const AirportRun run = RunAirport({"--input-script", script, "--data-dir", folder / "data"}, 30.0);
        EXPECT_EQ(run.exitCode, 2) << bad << "\n" << run.err;
        EXPECT_NE(run.err.find("--input-script"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "data" / "UserSave.db")) << bad;
    }
    // A point naming nothing when its frame comes stops the run, logged.
    const std::string script = Write(folder, "nothing.txt", "5 click ui:NoSuchButton\n");
    const AirportRun run = RunAirport({"--fast-for", "3600", "--input-script", script, "--data-dir", folder / "data2"}, 60.0);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("no active UI object is named \"NoSuchButton\""), std::string::npos) << run.err;
}

bool Near(PngImage::Pixel a, int r, int g, int b, int tolerance) {
    return std::abs(a.r - r) <= tolerance && std::abs(a.g - g) <= tolerance && std::abs(a.b - b) <= tolerance;
}

int Count(const PngImage& image, int r, int g, int b, int tolerance) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += Near(image.At(x, y), r, g, b, tolerance) ? 1 : 0;
    return n;
}

// Below the HUD's two top bars (the second one's dollar icon is green too), and beside the HUD's
// shop button at the bottom right (its cart is green too).
constexpr int kBelowTopBars = 90;
constexpr int kShopButtonLeft = 1114, kShopButtonTop = 580, kShopButtonBottom = 650;

int CountFootprintGreen(const PngImage& image) {
    int n = 0;
    for (int y = kBelowTopBars; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (x >= kShopButtonLeft && y >= kShopButtonTop && y < kShopButtonBottom) continue;
            const PngImage::Pixel p = image.At(x, y);
            n += p.g - p.r > 50 && p.g - p.b > 50 && p.r > 70 && p.r < 160 ? 1 : 0;
        }
    return n;
}

PngImage Shot(const TempFolder& folder, const std::string& name, const std::string& script, int frame) {
    const std::string shot = folder / (name + ".png");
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

TEST(AirportPlacementWindow, TheFootprintIsRedOverTheExistingDeskAndGreenOnFreeFloor) {
    DummyVideoDriver driver;
    TempFolder folder;
    // Red opaque (255, 12, 12) over the desk the airport starts with; none of it on free floor.
    const PngImage over = Shot(folder, "over", PlaceScript("world:50,651", false), 710);
    const PngImage free = Shot(folder, "free", PlaceScript("world:20,680", false), 710);
    ASSERT_GT(over.width, 0);
    ASSERT_GT(free.width, 0);
    EXPECT_GE(Count(over, 255, 12, 12, 6), 40);
    EXPECT_EQ(Count(free, 255, 12, 12, 6), 0);
    // Green (0.172, 0.768, 0.117) at half alpha over the desk's grey and the floor: a green cast with
    // red well above the menu's confirm button's (51, 153, 76).
    EXPECT_GE(CountFootprintGreen(free), 40);
    EXPECT_LT(CountFootprintGreen(over), 10);
}

TEST(AirportPlacementWindow, TheBuilderKeyOpensTheBuilderWindowWithItsCards) {
    DummyVideoDriver driver;
    TempFolder folder;
    const PngImage closed = Shot(folder, "closed", "150 key V\n", 260);
    const PngImage open = Shot(folder, "open", "150 key V\n230 key B\n", 290);
    // The cards' colour (0.16, 0.22, 0.32) over the window's dark panel, bottom left.
    const int cards = Count(open, 41, 56, 81, 10);
    EXPECT_GE(cards, 180 * 100);
    EXPECT_LT(Count(closed, 41, 56, 81, 10), 1000);
}

// A card's name too long for its card is drawn smaller to fit it: the first airfield card's
// "General aviation ramp" no longer runs over the gap into the next card's name.
TEST(AirportPlacementWindow, ALongCardNameStaysOnItsCard) {
    DummyVideoDriver driver;
    TempFolder folder;
    const PngImage open = Shot(folder, "airfield", "200 key B\n", 260);
    ASSERT_GT(open.width, 0);
    // The cards are there (bottom left), then no light text pixel right of the name's box (20 to
    // 180) across the card's edge (190) and the gap to where the next card's name begins (210).
    EXPECT_GE(Count(open, 41, 56, 81, 10), 180 * 100);
    int light = 0;
    for (int y = 566; y < 579; ++y)
        for (int x = 181; x < 207; ++x) {
            const PngImage::Pixel p = open.At(x, y);
            light += std::min({p.r, p.g, p.b}) > 150 ? 1 : 0;
        }
    EXPECT_EQ(light, 0);
}

}  // namespace placement_app_tests
}  // namespace airport::testing

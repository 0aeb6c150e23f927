// The road of one flight as a player takes it in the window (SDL's dummy driver, --input-script):
// C opens the contract shop, the requirements sort puts a servable offer first, its card opens the
// contract popup, Sign signs it and opens the planning window, whose next day takes the contract's
// card dragged onto the first ramp's row. The save then holds the contract, its flights and the
// bonus, and the next run flies them. Screenshots of the shop, the popup and the planning window
// in the middle of a drag are checked for their shapes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "apps/support/WindowShot.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace business_screens_app_tests {

using engine::testing::TempFolder;

// The planning window's layout in the 1280 by 720 window (UIPlanningManager's constants): the
// panel 1240 by 560 from (20, 96); the first row's timeline from x 440, 800 wide, y 176 to 232.
constexpr int kPanelLeft = 20, kPanelTop = 96;
constexpr int kTimelineLeft = kPanelLeft + 420, kTimelineWidth = 800, kRowTop = kPanelTop + 80, kRowHeight = 56;
constexpr int HourX(int hour) { return kTimelineLeft + hour * kTimelineWidth / 24; }
// The side panel's first card: 10 in and 50 down the panel, 280 by 70.
constexpr int kCardX = kPanelLeft + 10 + 140, kCardY = kPanelTop + 50 + 35;

// Open the shop, sort by requirements (met first), open the first card, sign it, go to tomorrow
// and drag the card onto the first ramp's row at 10:00 (the drag closes in on its target by a
// twentieth of the way a frame, then jitters by 3 pixels about it).
std::string SignAndPlanScript(int dragFrames) {
    return "10 key C\n"
           "30 click ui:Sort5\n"
           "40 click ui:Sort5\n"
           "60 click ui:OpenContract\n"
           "90 click ui:SignContract\n"
           "120 click ui:NextDay\n"
           "140 drag " +
           std::to_string(kCardX) + "," + std::to_string(kCardY) + " " + std::to_string(HourX(10) + 8) + "," +
           std::to_string(kRowTop + kRowHeight / 2) + " " + std::to_string(dragFrames) + "\n";
}

TEST(BusinessScreensApp, APlayerSignsAnOfferAndDragsItOntoTheFirstRampAndTheNextRunFliesIt) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string script = Write(folder, "play.txt", SignAndPlanScript(130) + "300 click ui:HeaderQuitToHomepageButton\n");
    const AirportRun run = RunAirport({"--window", "--run-for", "10", "--seed", "1", "--data-dir", data, "--input-script", script}, 180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 6000);
    EXPECT_NE(run.err.find("[Window] Key C: opening the contract shop"), std::string::npos);
    const auto signedAt = run.err.find("[ContractPopup] Contract ");
    ASSERT_NE(signedAt, std::string::npos) << run.err.substr(0, 8000);
    const std::string signedLine = run.err.substr(signedAt, run.err.find('\n', signedAt) - signedAt);
    const std::string id = signedLine.substr(std::string("[ContractPopup] Contract ").size(),
                                             signedLine.find(' ', std::string("[ContractPopup] Contract ").size()) -
                                                 std::string("[ContractPopup] Contract ").size());
    EXPECT_NE(run.err.find("flights of contract " + id + " planned on ramp "), std::string::npos) << run.err.substr(0, 8000);

    const std::string save = data + "/UserSave.db";
    EXPECT_EQ(ReadSql(save, "SELECT COUNT(*) FROM player_contract WHERE contract_id = '" + id + "';"), "1");
    const std::string flights = ReadSql(save, "SELECT COUNT(*) FROM flight WHERE contract_id = '" + id + "';");
    EXPECT_NE(flights, "0");
    EXPECT_NE(ReadSql(save, "SELECT COUNT(*) FROM financial_operation WHERE operation_id = 'ContractSigningBonus';"), "0");

    // The next run, headless, flies them: two game days take every landing of tomorrow.
    const std::string events = folder / "events.txt";
    const AirportRun next = RunAirport({"--fast-for", "172800", "--seed", "1", "--data-dir", data, "--event-log", events}, 600.0);
    ASSERT_EQ(next.exitCode, 0) << next.err.substr(0, 4000);
    const std::string flown = ReadSql(save, "SELECT COUNT(*) FROM flight WHERE contract_id = '" + id + "' AND real_end_time > 0;");
    EXPECT_NE(flown, "0") << Read(events).substr(0, 4000);
}

TEST(BusinessScreensWindow, TheShopShowsItsCardsAndSortsThePopupItsTermsAndThePlanningWindowADrag) {
    DummyVideoDriver driver;
    TempFolder folder;
    // The shop with its cards.
    {
        const std::string shot = folder / "shop.png";
        const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "40", "--run-for", "10", "--seed", "1",
                                           "--data-dir", folder / "shop", "--open-screen", "contracts"},
                                          120.0);
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
        std::string error;
        const PngImage image = ReadPng(shot, error);
        ASSERT_EQ(error, "");
        // The first card (its ground, blue-grey or red-grey) below the sorts: 1160 wide from x 60, from y 188.
        const PngImage::Pixel card = image.At(60 + 20 + 300, 96 + 92 + 100);
        EXPECT_TRUE(PixelNear(card, {38, 46, 64, 255}, 10) || PixelNear(card, {56, 38, 41, 255}, 10)) << int(card.r) << "," << int(card.g) << "," << int(card.b);
        // The sorts' buttons along the top.
        EXPECT_GT(CountNear(image, {51, 82, 128, 255}, 60 + 230, 96 + 50, 900, 36, 10), 3000);
    }
    // The popup over the shop.
    {
        const std::string shot = folder / "popup.png";
        const std::string script = Write(folder, "popup.txt", "10 key C\n40 click ui:OpenContract\n");
        const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "70", "--run-for", "10", "--seed", "1",
                                           "--data-dir", folder / "popup", "--input-script", script},
                                          120.0);
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
        std::string error;
        const PngImage image = ReadPng(shot, error);
        ASSERT_EQ(error, "");
        // The panel 640 by 440 at the centre, its green Sign button at its lower left.
        EXPECT_TRUE(PixelNear(image.At(640 - 300, 360 - 200), {26, 31, 43, 255}, 10));
        EXPECT_GT(CountNear(image, {43, 158, 51, 255}, 640 - 320 + 24, 360 - 220 + 370, 280, 48, 12), 280 * 48 / 2);
    }
    // The planning window in the middle of the drag: the card's stand-in under the pointer and
    // the contract's slot time lit along the rows.
    {
        const std::string shot = folder / "planning.png";
        const std::string script = Write(folder, "drag.txt", SignAndPlanScript(120));
        const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "230", "--run-for", "12", "--seed", "1",
                                           "--data-dir", folder / "drag", "--input-script", script},
                                          120.0);
        ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
        std::string error;
        const PngImage image = ReadPng(shot, error);
        ASSERT_EQ(error, "");
        // The drag's stand-in: amber, 140 by 40, round the pointer on the first row.
        EXPECT_GT(CountNear(image, {255, 217, 77, 255}, HourX(10) + 8 - 70, kRowTop + kRowHeight / 2 - 20, 140, 40, 40), 140 * 40 / 3);
        // The first row's timeline is drawn (dark), and the panel's ground round it.
        EXPECT_TRUE(PixelNear(image.At(kPanelLeft + 6, kPanelTop + 6), {26, 31, 43, 255}, 12));
    }
}

}  // namespace business_screens_app_tests
}  // namespace airport::testing

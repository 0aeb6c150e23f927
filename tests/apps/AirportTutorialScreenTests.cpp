// The pack's view-switch funnel played through the game's own input: a tap on the view switch
// starts it, two taps on the dialog panel end its dialog, a tap on the lit hygiene button completes
// it; a run without input never starts it. In the window, the dialog with its character over the
// airport, then the darkened screen with the lit button and its arrow. The missions funnel: the
// mission screen (M) opened at level 2 starts it, its dialog tapped through pays its reward once,
// and a resume from its checkpoint does not pay it again; in the window, its first page over the
// mission window.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "apps/support/ScopedEnvironment.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace tutorial_screen_tests {

using engine::testing::TempFolder;

std::string Write(const TempFolder& folder, const std::string& name, const std::string& text) {
    const std::string path = folder / name;
    std::ofstream(path) << text;
    return path;
}

bool Logged(const AirportRun& run, const std::string& line) { return run.err.find(line) != std::string::npos || run.out.find(line) != std::string::npos; }

// After the mandatory funnels, the first launch and the tutorial's end (done by about frame 360).
constexpr const char* kTaps =
    "450 click ui:SwitchViewButton\n"
    "570 click ui:FTUEDialogPanel\n"
    "620 click ui:FTUEDialogPanel\n";

TEST(AirportTutorialScreens, TheViewSwitchFunnelPlaysOnTapsAndIsRecorded) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string script = Write(folder, "taps.txt", std::string(kTaps) + "750 click ui:HygieneModeButton\n");
    const AirportRun run = RunAirport({"--data-dir", data, "--fast-for", "21600", "--seed", "1", "--input-script", script}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Triggered funnel_view_switch")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Block completed block_view_switch_dialog")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Block completed block_view_switch_hygiene")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] funnel_view_switch is completed")) << run.err;
    EXPECT_EQ(ReadSql(data + "/UserSave.db", "SELECT funnel_id FROM funnel WHERE funnel_id = 'funnel_view_switch';"), "funnel_view_switch");
}

TEST(AirportTutorialScreens, TheDialogWaitsForItsTapsAndARunWithoutInputNeverStartsTheFunnel) {
    TempFolder folder;
    // The view switched, the dialog left untapped: the funnel waits in its first block.
    const std::string waiting = Write(folder, "switch.txt", "450 click ui:SwitchViewButton\n");
    AirportRun run = RunAirport({"--data-dir", folder / "a", "--fast-for", "21600", "--seed", "1", "--input-script", waiting}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Triggered funnel_view_switch")) << run.err;
    EXPECT_FALSE(Logged(run, "[Funnel] Block completed block_view_switch_dialog")) << run.err;

    run = RunAirport({"--data-dir", folder / "b", "--fast-for", "14400", "--seed", "1"}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(Logged(run, "funnel_view_switch")) << run.err;
    EXPECT_EQ(ReadSql(folder / "b/UserSave.db", "SELECT count(*) FROM funnel WHERE funnel_id = 'funnel_view_switch';"), "0");
}

TEST(AirportTutorialScreens, TheDialogShowsItsCharacterOverTheAirport) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "dialog.png";
    const std::string script = Write(folder, "switch.txt", "450 click ui:SwitchViewButton\n");
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "570", "--run-for", "60", "--seed", "1",
                                       "--data-dir", folder / "data", "--input-script", script},
                                      180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    // The text panel (from x 180, 150 high above the bar), the character's lit backdrop at the
    // left, the name in the name colour; the sky above still the game's.
    const PngImage::Pixel panel{24, 29, 44, 255}, backdrop{255, 255, 255, 255}, name{255, 212, 0, 255}, sky{190, 206, 196, 255};
    EXPECT_GT(CountNear(image, panel, 480, 560, 300, 40, 12), 300 * 40 / 2) << "the dialog's panel";
    EXPECT_GT(CountNear(image, backdrop, 40, 560, 100, 50, 10), 100 * 50 / 2) << "the character's backdrop";
    EXPECT_GT(CountNear(image, name, 215, 488, 80, 26, 40), 20) << "the character's name";
    EXPECT_TRUE(PixelNear(image.At(640, 70), sky, 12));
}

// In the window without the test's automatic confirmation: the start-up queue holds the
// daily-rewards popup after the mandatory funnels, and it waits for the player; once its tracks are
// confirmed the queue is empty, and a tap on the view switch starts the funnel.
TEST(AirportTutorialScreens, InTheWindowTheViewSwitchStartsItsFunnelOnceTheDailyRewardsAreConfirmed) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "started.png";
    const std::string script = Write(folder, "confirm.txt",
                                     "450 click ui:_confirmButton\n460 click ui:_confirmButton\n470 click ui:_confirmButton\n"
                                     "600 click ui:SwitchViewButton\n");
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "760", "--run-for", "60", "--seed", "1",
                                       "--data-dir", folder / "data", "--device-time", "2026-03-15T09:00:00", "--input-script", script},
                                      180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const size_t empty = run.err.find("[EventLauncher] No Next Notification : empty list");
    const size_t triggered = run.err.find("[Funnel] Triggered funnel_view_switch");
    ASSERT_NE(empty, std::string::npos) << run.err;
    ASSERT_NE(triggered, std::string::npos) << run.err;
    EXPECT_LT(empty, triggered);
    EXPECT_TRUE(Logged(run, "[Funnel] Executing block 0 for funnel funnel_view_switch")) << run.err;
}

TEST(AirportTutorialScreens, TheHighlightDarkensTheScreenAroundTheHygieneButtonWithItsArrow) {
    DummyVideoDriver driver;
    TempFolder folder;
    const std::string shot = folder / "hint.png";
    const std::string script = Write(folder, "taps.txt", kTaps);
    const AirportRun run = RunAirport({"--window", "--screenshot", shot, "--screenshot-frame", "730", "--run-for", "60", "--seed", "1",
                                       "--data-dir", folder / "data", "--input-script", script},
                                      180.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage image = ReadPng(shot, error);
    ASSERT_EQ(error, "");
    // The sky darkened; the button (176 in, 8 up, 160 by 48) lit in its own colour; the arrow above
    // the button in the hint's yellow, the contour around it in that yellow as it pulses.
    const PngImage::Pixel darkSky{56, 61, 58, 255}, button{51, 82, 128, 255}, yellow{255, 219, 0, 255};
    EXPECT_TRUE(PixelNear(image.At(640, 70), darkSky, 12));
    EXPECT_GT(CountNear(image, button, 200, 690, 120, 16, 10), 120 * 16 / 2) << "the lit button";
    EXPECT_GT(CountNear(image, yellow, 230, 615, 50, 30, 40), 40) << "the arrow";
    const PngImage::Pixel pulsing{200, 170, 30, 255};
    EXPECT_GT(CountNear(image, pulsing, 160, 648, 190, 8, 75), 190 * 2) << "the contour's top";
}

int Count(const std::string& text, const std::string& line) {
    int n = 0;
    for (size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + line.size())) ++n;
    return n;
}

TEST(AirportTutorialScreens, TheMissionsFunnelStartsOnTheMissionScreenPaysItsRewardOnceAndResumesWithoutPayingAgain) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string save = data + "/UserSave.db";
    // A first session plays the first-launch funnel and ends at level 2 (the first signing's level).
    AirportRun run = RunAirport({"--data-dir", data, "--fast-for", "14400", "--seed", "1"}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_EQ(ReadSql(save, "SELECT current_lvl FROM player_progress;"), "2");
    EXPECT_FALSE(Logged(run, "funnel_missions")) << "the missions funnel waits for the mission screen";

    // M opens the mission screen: the funnel starts; its dialog's taps end it and the reward is paid.
    const std::string script = Write(folder, "missions.txt",
                                     "300 key m\n"
                                     "420 click ui:FTUEDialogPanel\n"
                                     "470 click ui:FTUEDialogPanel\n"
                                     "520 click ui:FTUEDialogPanel\n");
    run = RunAirport({"--data-dir", data, "--fast-for", "14400", "--seed", "1", "--input-script", script}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Triggered funnel_missions")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Block completed block_missions_dialog")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] funnel_missions is completed")) << run.err;
    const std::string rewards = "SELECT COUNT(*) || ' ' || IFNULL(SUM(value), 0) FROM financial_operation WHERE operation_id = 'FunnelReward';";
    EXPECT_EQ(ReadSql(save, rewards), "1 500");
    EXPECT_EQ(ReadSql(save, "SELECT completed FROM funnel WHERE funnel_id = 'funnel_missions';"), "True");

    // Its row gone and the checkpoint at the block after the reward: the restart resumes there,
    // passes the reward's block without paying it and completes the funnel again.
    RunSql(save, "DELETE FROM funnel WHERE funnel_id = 'funnel_missions';");
    nlohmann::json prefs = nlohmann::json::parse(TempFolder::Read(data + "/prefs.json"));
    prefs["entries"].push_back({{"key", "CurrentFunnel"}, {"type", "string"}, {"value", "funnel_missions"}});
    prefs["entries"].push_back({{"key", "CurrentBlock"}, {"type", "string"}, {"value", "block_missions_checkpoint"}});
    std::ofstream(data + "/prefs.json") << prefs.dump(1);
    run = RunAirport({"--data-dir", data, "--fast-for", "14400", "--seed", "1"}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "Going to checkpoint")) << run.err;
    EXPECT_EQ(Count(run.err + run.out, "[Funnel] Triggered funnel_missions"), 1) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] funnel_missions is completed")) << run.err;
    EXPECT_EQ(ReadSql(save, rewards), "1 500") << "the resume pays no second reward";
    EXPECT_EQ(ReadSql(save, "SELECT completed FROM funnel WHERE funnel_id = 'funnel_missions';"), "True");
}

// A fresh game played 14400 seconds headless, then opened in the window with `key` pressed at
// frame 300: the window's run (the headless one when that failed) and its shot at frame 420.
struct DialogShot {
    AirportRun run;
    PngImage image;
    std::string error;
};
DialogShot ShootAfterKey(const TempFolder& folder, const std::string& name, const std::string& key) {
    const std::string data = folder / "data";
    DialogShot shot;
    shot.run = RunAirport({"--data-dir", data, "--fast-for", "14400", "--seed", "1"}, 300.0);
    if (shot.run.exitCode != 0) return shot;
    const std::string png = folder / (name + ".png");
    const std::string script = Write(folder, name + ".txt", "300 key " + key + "\n");
    shot.run = RunAirport({"--window", "--screenshot", png, "--screenshot-frame", "420", "--run-for", "60", "--seed", "1", "--data-dir", data,
                           "--input-script", script},
                          180.0);
    if (shot.run.exitCode == 0) shot.image = ReadPng(png, shot.error);
    return shot;
}

TEST(AirportTutorialScreens, TheMissionsDialogShowsOverTheMissionWindow) {
    DummyVideoDriver driver;
    TempFolder folder;
    const DialogShot shot = ShootAfterKey(folder, "missions", "m");
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err;
    EXPECT_TRUE(Logged(shot.run, "[Funnel] Triggered funnel_missions")) << shot.run.err;
    ASSERT_EQ(shot.error, "");
    const PngImage& image = shot.image;
    // The mission window (900 by 560 from (190, 140)) open above its titles, the dialog's panel
    // across its lower half (text panel from x 180, y 480) with the character's name in the name
    // colour and the page's text in white, the character's lit backdrop at the left.
    const PngImage::Pixel window{23, 28, 41, 255}, name{255, 212, 0, 255}, text{255, 255, 255, 255};
    EXPECT_GT(CountNear(image, window, 200, 145, 400, 20, 12), 400 * 20 / 2) << "the mission window";
    EXPECT_GT(CountNear(image, name, 220, 490, 50, 24, 40), 20) << "the character's name";
    EXPECT_GT(CountNear(image, text, 220, 525, 620, 25, 40), 300) << "the page's text";
    EXPECT_GT(CountNear(image, text, 40, 560, 100, 50, 10), 100 * 50 / 2) << "the character's backdrop";
}

// The classic funnels as a player meets them: the hygiene funnel right after the view-switch
// funnel's tap on the hygiene button (inside the terminal); at level 2, the builder (B), the
// contract shop (C) and the maintenance list's button each start their own, whose dialog the taps
// end; a run without input starts none of them.
TEST(AirportTutorialScreens, TheClassicFunnelsStartOnTheScreensAndButtonsTheyExplain) {
    TempFolder folder;
    const std::string data = folder / "data";
    const std::string save = data + "/UserSave.db";
    const std::string hygiene = Write(folder, "hygiene.txt", std::string(kTaps) + "750 click ui:HygieneModeButton\n"
                                                                                 "900 click ui:FTUEDialogPanel\n950 click ui:FTUEDialogPanel\n");
    AirportRun run = RunAirport({"--data-dir", data, "--fast-for", "24000", "--seed", "1", "--input-script", hygiene}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] funnel_view_switch is completed")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] Triggered funnel_hygiene")) << run.err;
    EXPECT_TRUE(Logged(run, "[Funnel] funnel_hygiene is completed")) << run.err;
    ASSERT_EQ(ReadSql(save, "SELECT current_lvl FROM player_progress;"), "2");

    run = RunAirport({"--data-dir", data, "--fast-for", "14400", "--seed", "1"}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* funnel : {"funnel_builder", "funnel_contract_shop", "funnel_maintenance"})
        EXPECT_FALSE(Logged(run, std::string("[Funnel] Triggered ") + funnel)) << funnel << " without input";

    const std::string screens = Write(folder, "screens.txt",
                                      "300 key b\n420 click ui:FTUEDialogPanel\n470 click ui:FTUEDialogPanel\n520 key escape\n"
                                      "600 key c\n720 click ui:FTUEDialogPanel\n770 click ui:FTUEDialogPanel\n820 click ui:FTUEDialogPanel\n"
                                      "870 key escape\n950 key l\n1000 click ui:OpenMaintenanceButton\n"
                                      "1120 click ui:FTUEDialogPanel\n1170 click ui:FTUEDialogPanel\n");
    run = RunAirport({"--data-dir", data, "--fast-for", "30000", "--seed", "1", "--input-script", screens}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const char* funnel : {"funnel_builder", "funnel_contract_shop", "funnel_maintenance"}) {
        EXPECT_TRUE(Logged(run, std::string("[Funnel] ") + funnel + " is completed")) << funnel << "\n" << run.err;
        EXPECT_EQ(ReadSql(save, std::string("SELECT completed FROM funnel WHERE funnel_id = '") + funnel + "';"), "True") << funnel;
    }
}

TEST(AirportTutorialScreens, TheContractShopDialogShowsOverTheContractShop) {
    DummyVideoDriver driver;
    TempFolder folder;
    const DialogShot shot = ShootAfterKey(folder, "contracts", "c");
    ASSERT_EQ(shot.run.exitCode, 0) << shot.run.err;
    EXPECT_TRUE(Logged(shot.run, "[Funnel] Triggered funnel_contract_shop")) << shot.run.err;
    ASSERT_EQ(shot.error, "");
    const PngImage& image = shot.image;
    // The dialog's text panel (from x 180, y 480) with the character's name in the name colour and
    // the page's text in white, the character's lit backdrop at the left.
    const PngImage::Pixel panel{24, 29, 44, 255}, name{255, 212, 0, 255}, text{255, 255, 255, 255};
    EXPECT_GT(CountNear(image, panel, 480, 600, 300, 40, 12), 300 * 40 / 2) << "the dialog's panel";
    EXPECT_GT(CountNear(image, name, 215, 488, 80, 26, 40), 20) << "the character's name";
    EXPECT_GT(CountNear(image, text, 220, 525, 620, 25, 40), 300) << "the page's text";
    EXPECT_GT(CountNear(image, text, 40, 560, 100, 50, 10), 100 * 50 / 2) << "the character's backdrop";
    // The overlay draws above every screen: the dialog's lowest rows (to y 630) cover the refresh
    // panel's "Refresh now" and "Watch an ad" buttons (from x 280 and 520), which show just below.
    const PngImage::Pixel button{51, 82, 128, 255};
    for (const int x : {290, 530}) {
        EXPECT_GT(CountNear(image, panel, x, 618, 200, 12, 12), 200 * 12 * 9 / 10) << "the dialog's bottom over the button at x " << x;
        EXPECT_GT(CountNear(image, button, x, 634, 120, 10, 10), 120 * 10 / 2) << "the button at x " << x << " below the dialog";
    }
}

}  // namespace tutorial_screen_tests
}  // namespace airport::testing

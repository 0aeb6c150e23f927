// The progression screens in the window (SDL's screenless "dummy" driver): the start-up's level
// paid without the popup, the mission screen opened from the command line with the first
// mission's collect button, and clicks on that button collecting the mission once; the level-up
// popup that collection opens near a level's threshold, and the rating popup after it at level 5;
// the daily cards' layout and the finance activity's column titles. The runs that open the mission
// screen by its key have the tutorial switched off.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "apps/support/ReadPng.h"
#include "apps/support/RunAirport.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace progression_window_tests {

using engine::testing::TempFolder;

class DummyVideo {
public:
    DummyVideo() {
        if (const char* old = std::getenv("SDL_VIDEODRIVER")) old_ = old;
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    }
    ~DummyVideo() {
        if (old_)
            ::setenv("SDL_VIDEODRIVER", old_->c_str(), 1);
        else
            ::unsetenv("SDL_VIDEODRIVER");
    }

private:
    std::optional<std::string> old_;
};

// LevelUpPopupUi and MissionScreensUi in a 1280 by 720 window.
constexpr int kPopupLeft = (1280 - 720) / 2, kPopupTop = (720 - 440) / 2;
constexpr int kPopupButtonLeft = kPopupLeft + (720 - 220) / 2, kPopupButtonTop = kPopupTop + 360;
const PngImage::Pixel kPopupButton{242, 173, 31, 255};
// The mission window: 900 by 604, centred across, below the window header (from y 96).
constexpr int kWindowLeft = (1280 - 900) / 2, kWindowTop = 96;
// The first item of the main panel: the panel at (20, 20), its list 50 below.
constexpr int kItemLeft = kWindowLeft + 20, kItemTop = kWindowTop + 20 + 50;
constexpr int kCollectLeft = kItemLeft + 420 - 120 - 10, kCollectTop = kItemTop + 209 - 10 - 40;
const PngImage::Pixel kWindowPanel{23, 28, 41, 255};
const PngImage::Pixel kCollectButton{43, 158, 51, 255};

bool Near(PngImage::Pixel a, PngImage::Pixel b, int tolerance = 12) { return PixelNear(a, b, tolerance); }
int CountNear(const PngImage& image, PngImage::Pixel colour, int left, int top, int width, int height) {
    return testing::CountNear(image, colour, left, top, width, height, 12);
}
int Lines(const std::string& path, const std::string& text) {
    std::ifstream file(path);
    std::string line;
    int n = 0;
    while (std::getline(file, line)) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

AirportRun RunGame(TempFolder& folder, const std::string& name, std::vector<std::string> extra, int frame) {
    std::vector<std::string> args{"--window", "--screenshot", folder / (name + ".png"), "--screenshot-frame", std::to_string(frame),
                                  "--fast-for", "3600", "--seed", "1", "--data-dir", folder / name, "--event-log", folder / (name + ".log")};
    args.insert(args.end(), extra.begin(), extra.end());
    return RunAirport(args, 180.0);
}

// The save's experience set by hand between two runs (the save is closed then), with the level
// and the progress ratio it means: a row whose level and ratio do not match its experience is
// taken as thresholds changed since the save, and the level and ratio win.
bool SetExperience(const std::string& database, int64_t experience, int level, double ratio) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    const std::string sql = "UPDATE player_progress SET current_xp = " + std::to_string(experience) + ", current_lvl = " + std::to_string(level) +
                            ", current_lvl_progress_ratio = " + std::to_string(ratio) + ";";
    ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK && sqlite3_changes(db) == 1;
    sqlite3_close(db);
    return ok;
}

// AppRatingUi's panel and its confirm button.
constexpr int kRatingLeft = (1280 - 520) / 2, kRatingTop = (720 - 260) / 2;
constexpr int kRatingConfirmLeft = kRatingLeft + 520 - 180 - 40, kRatingConfirmTop = kRatingTop + 180;
const PngImage::Pixel kRatingPanel{31, 38, 61, 255};
const PngImage::Pixel kPopupPanel{41, 33, 82, 255};

// A first window run leaves the first mission completed and not collected; the save then gets
// `experience`; the second run opens the missions (M) and collects it (+40), then `more`.
AirportRun CollectNear(TempFolder& folder, const std::string& name, int64_t experience, int level, double ratio, const std::string& more,
                       int frame) {
    const std::string data = folder / name;
    // No funnel runs: at level 2 the mission screen (M) starts the missions funnel, whose dialog
    // would take the clicks, and during a funnel no level-up popup shows.
    SwitchTutorialOff(data);
    AirportRun run = RunAirport({"--window", "--fast-for", "3600", "--seed", "1", "--data-dir", data}, 180.0);
    if (run.exitCode != 0) return run;
    EXPECT_TRUE(SetExperience(data + "/UserSave.db", experience, level, ratio));
    const std::string at = std::to_string(kCollectLeft + 60) + "," + std::to_string(kCollectTop + 20);
    {
        std::ofstream script(folder / (name + ".txt"));
        script << "10 key m\n30 click " << at << "\n" << more;
    }
    return RunAirport({"--window", "--screenshot", folder / (name + ".png"), "--screenshot-frame", std::to_string(frame), "--fast-for", "7200",
                       "--seed", "1", "--data-dir", data, "--event-log", folder / (name + ".log"), "--input-script", folder / (name + ".txt")},
                      180.0);
}

TEST(AirportProgressionWindow, TheMissionScreenShowsTheCollectButtonAndACollectionIsMadeOnce) {
    DummyVideo video;
    TempFolder folder;
    // The first contract's level comes with the start-up's signing, granted without the popup; and
    // with a window nothing collects the first mission for the player.
    AirportRun run = RunGame(folder, "start", {}, 40);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage start = ReadPng(folder / "start.png", error);
    ASSERT_EQ(error, "");
    EXPECT_LT(CountNear(start, kPopupButton, kPopupButtonLeft, kPopupButtonTop, 220, 56), 220 * 56 / 10);
    EXPECT_EQ(Lines(folder / "start.log", "collected mission"), 0);
    EXPECT_EQ(Lines(folder / "start.log", "LevelReward"), 1);

    // The mission screen opened by name: the completed first mission waits with its button.
    run = RunGame(folder, "missions", {"--open-screen", "missions"}, 40);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const PngImage missions = ReadPng(folder / "missions.png", error);
    ASSERT_EQ(error, "");
    EXPECT_GT(CountNear(missions, kWindowPanel, kWindowLeft, kWindowTop + 540, 900, 16), 900 * 16 / 2);
    EXPECT_GT(CountNear(missions, kCollectButton, kCollectLeft, kCollectTop, 120, 40), 120 * 40 / 3);

    // M opens it too; two clicks on the collect button collect the mission once.
    const std::string at = std::to_string(kCollectLeft + 60) + "," + std::to_string(kCollectTop + 20);
    {
        std::ofstream script(folder / "collect.txt");
        script << "10 key m\n30 click " << at << "\n40 click " << at << "\n";
    }
    SwitchTutorialOff(folder / "collect");
    run = RunGame(folder, "collect", {"--input-script", folder / "collect.txt"}, 60);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(folder / "collect.log", "collected mission"), 1);
}

TEST(AirportProgressionWindow, ACollectionOverALevelsThresholdOpensTheLevelUpPopup) {
    DummyVideo video;
    TempFolder folder;
    // 145 + 40 crosses level 3's 150.
    const AirportRun run = CollectNear(folder, "levelup", 145, 2, 0.95, "", 70);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Lines(folder / "levelup.log", "collected mission"), 1);
    std::string error;
    const PngImage shot = ReadPng(folder / "levelup.png", error);
    ASSERT_EQ(error, "");
    EXPECT_GT(CountNear(shot, kPopupButton, kPopupButtonLeft, kPopupButtonTop, 220, 56), 220 * 56 / 2);
    EXPECT_GT(CountNear(shot, kPopupPanel, kPopupLeft, kPopupTop, 720, 20), 720 * 20 / 2);
}

TEST(AirportProgressionWindow, AtLevelFiveTheRatingPopupFollowsTheLevelUpPopup) {
    DummyVideo video;
    TempFolder folder;
    // 495 + 40 reaches level 5; the level-up popup's button closes it, then the rating shows.
    const std::string button = std::to_string(kPopupButtonLeft + 110) + "," + std::to_string(kPopupButtonTop + 28);
    const AirportRun run = CollectNear(folder, "rating", 495, 4, 0.975, "70 click " + button + "\n", 110);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage shot = ReadPng(folder / "rating.png", error);
    ASSERT_EQ(error, "");
    EXPECT_LT(CountNear(shot, kPopupButton, kPopupButtonLeft, kPopupButtonTop, 220, 56), 220 * 56 / 10);
    EXPECT_GT(CountNear(shot, kRatingPanel, kRatingLeft, kRatingTop, 520, 16), 520 * 16 / 2);
    EXPECT_GT(CountNear(shot, kCollectButton, kRatingConfirmLeft, kRatingConfirmTop, 180, 48), 180 * 48 / 3);
}

TEST(AirportProgressionWindow, TheFinanceOverviewDrawsItsRows) {
    DummyVideo video;
    TempFolder folder;
    const AirportRun run = RunGame(folder, "finance", {"--open-screen", "finance"}, 40);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The sprites its rows ask for (the services' icons, the no-icon one) are in the pack.
    EXPECT_EQ((run.out + run.err).find("Tried to load"), std::string::npos) << run.err;
    std::string error;
    const PngImage shot = ReadPng(folder / "finance.png", error);
    ASSERT_EQ(error, "");
    // FinanceScreensUi: the panel of 1000 by 604 centred across below the window header (from y
    // 96), its rows from (20, 100) down, 30 apart; the first rows' labels stand on the row colour,
    // a row with none under them.
    constexpr int kRowsLeft = (1280 - 1000) / 2 + 20, kRowsTop = 96 + 100;
    const PngImage::Pixel kRow{41, 48, 69, 255};
    for (int row = 0; row < 3; ++row)
        EXPECT_GT(CountNear(shot, kRow, kRowsLeft + 20, kRowsTop + 30 * row + 2, 260, 24), 260 * 24 / 2) << row;
}

// The daily window's first card (the panel below its header, from (210, 306)): the rewards' box
// ends above the progress bar and left of the Go button, with the card's own colour between them.
TEST(AirportProgressionWindow, TheDailyCardsDrawTheirRewardsClearOfTheProgressBarAndButton) {
    DummyVideo video;
    TempFolder folder;
    const AirportRun run = RunGame(folder, "daily", {"--open-screen", "daily"}, 40);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage shot = ReadPng(folder / "daily.png", error);
    ASSERT_EQ(error, "");
    constexpr int kCardLeft = 210, kCardTop = 306;
    const PngImage::Pixel kCard{41, 48, 69, 255};
    const PngImage::Pixel kBorder{83, 89, 106, 255};  // white at 20 % over the card
    // The box: its border's left edge down its height.
    EXPECT_EQ(CountNear(shot, kBorder, kCardLeft + 82, kCardTop + 58, 2, 54), 2 * 54) << "the rewards' box";
    // The rows between the box and the bar, and the column between the box and the button.
    EXPECT_EQ(CountNear(shot, kCard, kCardLeft + 12, kCardTop + 114, 168, 8), 168 * 8) << "above the progress bar";
    EXPECT_EQ(CountNear(shot, kCard, kCardLeft + 282, kCardTop + 90, 8, 24), 8 * 24) << "left of the button";
    // The bar whole: one colour along it (the mission not started), the box's nowhere on it.
    const PngImage::Pixel bar = shot.At(kCardLeft + 12, kCardTop + 128);
    EXPECT_FALSE(Near(bar, kCard, 4));
    EXPECT_EQ(CountNear(shot, bar, kCardLeft + 12, kCardTop + 124, 166, 10), 166 * 10) << "the progress bar";
}

// The finance activity window titles its four value columns above the table (light text in each
// column's band) and its average column lies whole inside the table: the benefit row's average
// cell ends before the table's edge, the row's own colour beyond it.
TEST(AirportProgressionWindow, TheFinanceActivityTitlesItsColumnsAndItsAverageFitsTheTable) {
    DummyVideo video;
    TempFolder folder;
    const AirportRun run = RunGame(folder, "activity", {"--open-screen", "finance-activity"}, 40);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::string error;
    const PngImage shot = ReadPng(folder / "activity.png", error);
    ASSERT_EQ(error, "");
    // The panel from (140, 96); the label 300 wide from x 20, then columns of 150.
    constexpr int kColumnsLeft = 140 + 20 + 300, kTitlesTop = 96 + 64, kBenefitTop = 96 + 100;
    auto light = [&](int left, int width) {
        int n = 0;
        for (int y = kTitlesTop; y < kTitlesTop + 30; ++y)
            for (int x = left; x < left + width; ++x) {
                const PngImage::Pixel p = shot.At(x, y);
                n += p.r > 150 && p.g > 150 && p.b > 150 ? 1 : 0;
            }
        return n;
    };
    for (int c = 0; c < 4; ++c) EXPECT_GT(light(kColumnsLeft + 150 * c + 4, 140), 30) << "the title of column " << c;
    EXPECT_EQ(light(kColumnsLeft + 600, 1120 - kColumnsLeft - 600), 0) << "no fifth title";
    const PngImage::Pixel kPositive{51, 153, 77, 255};
    const PngImage::Pixel kRow{41, 48, 69, 255};
    // The average's cell right of its figure, up to its end.
    EXPECT_EQ(CountNear(shot, kPositive, kColumnsLeft + 450 + 84, kBenefitTop + 6, 60, 16), 60 * 16) << "the average's cell";
    EXPECT_EQ(CountNear(shot, kRow, kColumnsLeft + 600 + 2, kBenefitTop + 6, 1120 - kColumnsLeft - 600 - 4, 16),
              (1120 - kColumnsLeft - 600 - 4) * 16)
        << "the row beyond the last column";
}

TEST(AirportProgressionWindow, AnUnknownScreenNameIsRefusedWithTheNames) {
    TempFolder folder;
    const AirportRun run = RunAirport({"--window", "--open-screen", "nowhere", "--data-dir", folder / "data"}, 30.0);
    EXPECT_EQ(run.exitCode, 2) << run.err;
    EXPECT_NE(run.err.find("missions, daily, events, finance, finance-activity"), std::string::npos) << run.err;
}

}  // namespace progression_window_tests
}  // namespace airport::testing

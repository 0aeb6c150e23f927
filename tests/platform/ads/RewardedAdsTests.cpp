// The ad SDK's local stand-in: its loads answer on a later frame, a show of a loaded unit plays
// nothing (logged) and reports displayed, the reward when the answer is "Completed", and hidden; it
// takes its answer and delay from "Ads.json" only when the whole file reads; anything else is
// reported and the defaults stay.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/RewardedAds.h"
#include "support/TempFolder.h"

namespace airport::platform {
namespace {

// What the SDK told its listener, one line per event.
class Events final : public AdSdkListener {
public:
    // In the order the calls arrive, so a test can compare the whole sequence and not just its
    // content.
    std::vector<std::string> lines;
    void OnSdkInitialized(const AdSdkConfiguration&) override { lines.push_back("initialized"); }
    void OnAdLoaded(AdKind, const std::string& unitId) override { lines.push_back("loaded " + unitId); }
    void OnAdLoadFailed(AdKind, const std::string& unitId, const AdSdkError& error) override {
        lines.push_back("load failed " + unitId + " " + std::to_string(error.code));
    }
    void OnAdDisplayFailed(AdKind, const std::string& unitId, const AdSdkError&) override { lines.push_back("display failed " + unitId); }
    void OnAdDisplayed(AdKind, const std::string& unitId) override { lines.push_back("displayed " + unitId); }
    void OnAdClicked(AdKind, const std::string& unitId) override { lines.push_back("clicked " + unitId); }
    void OnAdHidden(AdKind, const std::string& unitId) override { lines.push_back("hidden " + unitId); }
    void OnAdReceivedReward(AdKind, const std::string& unitId, const AdSdkReward&) override { lines.push_back("reward " + unitId); }
};

// Gives each test an empty data folder of its own, so no "Ads.json" is there until Write makes
// one, and listens to the shared SDK.
class RewardedAdsStandIn : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        AdSdk::Current().SetListener(&events);
    }
    // The SDK outlives the fixture and was given the address of its `events`, so the listener must
    // be taken off before the fixture is destroyed.
    void TearDown() override { AdSdk::Current().SetListener(nullptr); }
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next call reads it. An existing file is replaced.
    void Write(const std::string& text) { std::ofstream(folder.Path() / RewardedAds::kFileName) << text; }

    engine::testing::TempFolder folder;
    Events events;
};

TEST_F(RewardedAdsStandIn, ALoadAnswersOnALaterFrameAndAShowPlaysNothingButReportsTheWholeAd) {
    AdSdk& sdk = AdSdk::Current();
    // In place before the first Show, so that the line logged by the successful show below is
    // captured.
    engine::LogCapture log;
    // Asked before the Load on purpose: the unit is not loaded yet, so the show must fail even
    // though a load follows in the same frame.
    sdk.Show(AdKind::Rewarded, "unit_a");
    sdk.Load(AdKind::Rewarded, "unit_a");
    EXPECT_TRUE(events.lines.empty()) << "never at once";
    // Twenty frames of 0.02 s make 0.4 s, enough for the default delay, as this test writes no
    // file.
    engine::EngineLoop::Step(20, 0.02);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"display failed unit_a", "loaded unit_a"})) << "a unit not loaded does not show";
    EXPECT_TRUE(sdk.IsReady(AdKind::Rewarded, "unit_a"));
    events.lines.clear();
    sdk.Show(AdKind::Rewarded, "unit_a");
    EXPECT_FALSE(sdk.IsReady(AdKind::Rewarded, "unit_a")) << "a show uses the loaded ad";
    engine::EngineLoop::Step(3);
    // The reward comes before the ad is hidden, so a listener already knows the outcome when the
    // ad closes.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"displayed unit_a", "reward unit_a", "hidden unit_a"}));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Ads] No ad network on this device: no rewarded ad was shown for unit_a; the stand-in answers Completed"));
}

TEST_F(RewardedAdsStandIn, TheFileSetsTheAnswerAndDelayOnlyWhenItReadsWhole) {
    // `answer`, `delay` and `loadErrorCode` are what must be read from the file; `reported` says
    // whether a warning must be logged.
    struct Case {
        const char* name;
        std::optional<std::string> file;
        AdAnswer answer;
        double delay;
        bool reported;
        // Empty means that loads succeed. The default lets the rows without a load error leave it
        // out.
        std::optional<int> loadErrorCode = std::nullopt;
    };
    // One bad field discards the whole file: with "Failed" and a delay of -1, the answer stays
    // Completed. Answers are case-sensitive, so "skipped" is unknown. A negative loadErrorCode is
    // valid, and it wins over noFill when both are given. The last row is well-formed JSON and is
    // refused for its size alone, a little over 70 KiB.
    const Case cases[] = {
        {"no file", std::nullopt, AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, false},
        {"skipped", R"({"answer": "Skipped", "delaySeconds": 0.5})", AdAnswer::Skipped, 0.5, false},
        {"failed, default delay", R"({"answer": "Failed"})", AdAnswer::Failed, RewardedAds::kDefaultDelaySeconds, false},
        {"not JSON", "answer=Skipped", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, true},
        {"an array", "[1, 2]", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, true},
        {"an unknown answer", R"({"answer": "skipped"})", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, true},
        {"a negative delay", R"({"answer": "Failed", "delaySeconds": -1})", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, true},
        {"an endless delay", R"({"delaySeconds": 1e308})", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, true},
        {"a text delay", R"({"delaySeconds": "1"})", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, true},
        {"no network", R"({"loadErrorCode": -1009})", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, false, -1009},
        {"no fill", R"({"noFill": true})", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, false, RewardedAds::kNoFillErrorCode},
        {"a code beats no fill", R"({"noFill": true, "loadErrorCode": -1000})", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, false, -1000},
        {"fill", R"({"noFill": false})", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, false},
        {"a fractional code", R"({"loadErrorCode": 1.5})", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, true},
        {"a text no fill", R"({"noFill": "yes"})", AdAnswer::Completed, RewardedAds::kDefaultDelaySeconds, true},
        {"too large", "{\"answer\": \"Failed\", \"pad\": \"" + std::string(70 * 1024, 'x') + "\"}", AdAnswer::Completed,
         RewardedAds::kDefaultDelaySeconds, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes away the previous case's file, so that a case without one really has none.
        // Removing a file that is not there is no error.
        std::filesystem::remove(folder.Path() / RewardedAds::kFileName);
        if (c.file) Write(*c.file);
        // A new capture for each case, so a warning from an earlier file cannot count for this
        // one.
        engine::LogCapture log;
        const RewardedAds::StandIn standIn = RewardedAds::LoadStandIn();
        EXPECT_EQ(standIn.answer, c.answer);
        EXPECT_DOUBLE_EQ(standIn.delaySeconds, c.delay);
        EXPECT_EQ(standIn.loadErrorCode, c.loadErrorCode);
        EXPECT_EQ(!log.Messages(engine::LogType::Warning).empty(), c.reported);
    }
}

TEST_F(RewardedAdsStandIn, ALoadErrorFailsTheLoadWithItsCodeWhateverTheAnswerAndASkipClosesBeforeTheReward) {
    AdSdk& sdk = AdSdk::Current();
    // The answer is Completed and the delay 0, so only the error code can make the load fail.
    Write(R"({"answer": "Completed", "delaySeconds": 0, "loadErrorCode": -1009})");
    sdk.Load(AdKind::Rewarded, "unit_b");
    engine::EngineLoop::Step(3);
    EXPECT_EQ(events.lines, (std::vector<std::string>{"load failed unit_b -1009"}));
    EXPECT_FALSE(sdk.IsReady(AdKind::Rewarded, "unit_b"));
    EXPECT_STREQ(RewardedAds::ErrorCodeName(-1009), "NO_NETWORK");
    EXPECT_STREQ(RewardedAds::ErrorCodeName(RewardedAds::kNoFillErrorCode), "NO_FILL");

    events.lines.clear();
    // The new file takes effect in the same run, with no restart: the unit that has just failed to
    // load now loads.
    Write(R"({"answer": "Skipped", "delaySeconds": 0})");
    sdk.Load(AdKind::Rewarded, "unit_b");
    engine::EngineLoop::Step(3);
    sdk.Show(AdKind::Rewarded, "unit_b");
    engine::EngineLoop::Step(3);
    // The ad is displayed and hidden as usual; only the reward line between the two is missing.
    EXPECT_EQ(events.lines, (std::vector<std::string>{"loaded unit_b", "displayed unit_b", "hidden unit_b"}));
}

}  // namespace
}  // namespace airport::platform

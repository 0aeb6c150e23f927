// The rewarded-ad stand-in: it answers on a later frame (completed by default, logging that no ad
// was shown), one request at a time, and takes its answer and delay from "Ads.json" only when the
// whole file reads; anything else is reported and the defaults stay.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "platform/ads/RewardedAds.h"
#include "support/TempFolder.h"

namespace airport::platform {
namespace {

class RewardedAdsStandIn : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::SetPersistentDataPath(folder.Path().string()); }
    void Write(const std::string& text) { std::ofstream(folder.Path() / RewardedAds::kFileName) << text; }

    engine::testing::TempFolder folder;
};

TEST_F(RewardedAdsStandIn, AnswersCompletedOnALaterFrameAndRefusesASecondRequestMeanwhile) {
    std::vector<AdAnswer> answers;
    engine::LogCapture log;
    RewardedAds::Request(AdOrigin::ContractShopRefresh, [&answers](AdAnswer answer) { answers.push_back(answer); });
    EXPECT_TRUE(RewardedAds::IsShowing());
    EXPECT_TRUE(answers.empty()) << "never at once";
    RewardedAds::Request(AdOrigin::SkipTime, [&answers](AdAnswer answer) { answers.push_back(answer); });
    engine::EngineLoop::Step(20, 0.02);
    EXPECT_EQ(answers, (std::vector<AdAnswer>{AdAnswer::Failed, AdAnswer::Completed})) << "the second fails on the next frame";
    EXPECT_FALSE(RewardedAds::IsShowing());
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Ads] No ad network on this device: no ad was shown for origin 4; the stand-in answers Completed"));
}

TEST_F(RewardedAdsStandIn, TheFileSetsTheAnswerAndDelayOnlyWhenItReadsWhole) {
    struct Case {
        const char* name;
        std::optional<std::string> file;
        AdAnswer answer;
        double delay;
        bool reported;
        std::optional<int> loadErrorCode = std::nullopt;
    };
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
        std::filesystem::remove(folder.Path() / RewardedAds::kFileName);
        if (c.file) Write(*c.file);
        engine::LogCapture log;
        const RewardedAds::StandIn standIn = RewardedAds::LoadStandIn();
        EXPECT_EQ(standIn.answer, c.answer);
        EXPECT_DOUBLE_EQ(standIn.delaySeconds, c.delay);
        EXPECT_EQ(standIn.loadErrorCode, c.loadErrorCode);
        EXPECT_EQ(!log.Messages(engine::LogType::Warning).empty(), c.reported);
    }
}

TEST_F(RewardedAdsStandIn, ALoadErrorFailsTheRequestWithItsCodeWhateverTheAnswer) {
    Write(R"({"answer": "Completed", "delaySeconds": 0, "loadErrorCode": -1009})");
    std::vector<AdResult> results;
    RewardedAds::Request(AdOrigin::SkipTime, [&results](const AdResult& result) { results.push_back(result); });
    engine::EngineLoop::Step(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].answer, AdAnswer::Failed);
    EXPECT_EQ(results[0].errorCode, -1009);
    EXPECT_STREQ(RewardedAds::ErrorCodeName(results[0].errorCode), "NO_NETWORK");
    EXPECT_STREQ(RewardedAds::ErrorCodeName(RewardedAds::kNoFillErrorCode), "NO_FILL");
}

}  // namespace
}  // namespace airport::platform

// Rewarded ads and attribution in the running game: an ad skip on the homepage panel watched to the
// end counts one ad skip and logs its ad events, a load failing for want of network changes nothing,
// a new game reaching level 3 sends its attribution event without ever logging the application
// token, and a purchase pending at start sends its attribution event with the revenue.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/support/RunAirport.h"
#include "game/save/support/SaveFiles.h"
#include "support/TempFolder.h"

namespace airport::testing {
namespace ads_and_attribution_tests {
namespace {

using engine::testing::TempFolder;

std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string Everything(const AirportRun& run, const std::string& data) { return run.out + run.err + Read(data + "/airport.log"); }

// A free skip, then the ad skip.
AirportRun SkipWithAd(const TempFolder& folder, const std::string& data, const std::string& adsJson) {
    // Without the tutorial: the panel refuses skips while its mandatory funnels play.
    SwitchTutorialOff(data);
    if (!adsJson.empty()) std::ofstream(data + "/Ads.json") << adsJson;
    const std::string script = folder / "skip.txt";
    std::ofstream(script) << "200 click ui:_openCloseSkipTimeButton\n260 click ui:_skipButtonFree\n500 click ui:_skipButtonAd\n";
    return RunAirport({"--data-dir", data, "--run-for", "14", "--seed", "1", "--input-script", script}, 180.0);
}

TEST(AirportAds, AnAdSkipWatchedToTheEndCountsOneAndLogsItsEvents) {
    TempFolder folder;
    const std::string data = folder / "data";
    const AirportRun run = SkipWithAd(folder, data, "");
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    EXPECT_EQ(ReadSql(data + "/UserSave.db", "SELECT counter || ' ' || counter_ad FROM skip_time;"), "1 1");
    const std::string log = Everything(run, data);
    const size_t displayed = log.find("[Analytics] ad_displayed  - (ad_origin, SkipTime)");
    const size_t watched = log.find("[Analytics] ad_watched  - (ad_origin, SkipTime) | (reward_granted, True)");
    EXPECT_NE(displayed, std::string::npos) << log.substr(0, 4000);
    EXPECT_NE(watched, std::string::npos);
    EXPECT_LT(displayed, watched);
}

TEST(AirportAds, WithoutNetworkTheAdSkipChangesNothing) {
    TempFolder folder;
    const std::string data = folder / "data";
    const AirportRun run = SkipWithAd(folder, data, R"({"loadErrorCode": -1009})");
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    EXPECT_EQ(ReadSql(data + "/UserSave.db", "SELECT counter || ' ' || counter_ad FROM skip_time;"), "1 0");
    const std::string log = Everything(run, data);
    EXPECT_EQ(log.find("ad_watched"), std::string::npos);
    EXPECT_EQ(log.find("ShowAdUnknownErrorException"), std::string::npos) << "a network failure is not reported";
}

TEST(AirportAttribution, LevelThreeAndAPendingPurchaseAreSentAndTheTokenNeverLogged) {
    TempFolder folder;
    const std::string data = folder / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data + "/Store.json") << R"({"prices": {"hc_small": "1.99 EUR"}, "pending": [{"productId": "hc_small", "transactionId": "T-100"}]})";
    const AirportRun run = RunAirport({"--data-dir", data, "--fast-for", "86400", "--seed", "1"}, 300.0);
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 4000);
    const std::string log = Everything(run, data);
    EXPECT_NE(log.find("[Adjust event] tracked t4xzre (level=3)"), std::string::npos) << log.substr(0, 4000);
    EXPECT_NE(log.find("[Adjust event] tracked w8lnfz (pack_id=hc_small) revenue 1.99 EUR"), std::string::npos);
    EXPECT_EQ(log.find("qm7rtx2wpe5d"), std::string::npos);
}

}  // namespace
}  // namespace ads_and_attribution_tests
}  // namespace airport::testing

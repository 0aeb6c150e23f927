// The rewarded-ad button's flow: its analytics events in order, the reward before the close, the
// early close, the network failures shown as a time-out only, other failures reported with the
// network's details, and a request before the ad settings are read (not eligible).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AdConfig.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/SkipTimeWithAdButton.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "platform/ads/RewardedAds.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/localization/Localization.h"
#include "support/AdTime.h"

namespace airport {
namespace {

// Sets up one ad button per test and plays a chosen ad outcome through it. VeilmarkAdManager is
// left without its settings until a test calls Init, which is what makes the not-eligible case
// possible.
class RewardedAdButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameInitializationStatus::FirebaseInitialized().Raise();
        // Holds just the two texts the tests compare with, so a popup showing one of them must
        // have looked up the right key.
        platform::Localization::LoadFromJson("English", R"({"GenericFeedback": {"Ad": {"Timeout": "The ad took too long", "NotEligibleError": "No ad for you now"}}})");
        platform::Localization::SetLanguage("English");
        Pelkin::AdsManager::Initialize();
        object_ = engine::GameObject::Create("AdButton");
        object_->AddComponent<engine::ui::Button>();
        button_ = object_->AddComponent<SkipTimeWithAdButton>();
        // The callback writes into the fixture, so TearDown has to dispose it before the fixture
        // goes.
        seen_ = button_->RewardedAdSeen().Subscribe([this](const rx::Unit&) { events_.push_back("reward"); });
    }
    void TearDown() override {
        seen_.Dispose();
        platform::RewardedAds::SetStandIn(std::nullopt);
    }
    // A click and its ad played out: the ad events and the reward, in order.
    std::vector<std::string> Play(platform::RewardedAds::StandIn standIn) {
        // Set before the press, since the request starts with the click. The events are cleared as
        // well, so the result covers this click only.
        platform::RewardedAds::SetStandIn(standIn);
        events_.clear();
        seenEvents_ = platform::AnalyticsService::Events().size();
        EXPECT_TRUE(button_->Button()->Button()->Press());
        EXPECT_FALSE(button_->Button()->Button()->interactable) << "not clickable while the ad runs";
        engine::testing::StepAdTime();
        // Holds for each outcome the tests play, failures and refusals included: a button left
        // locked would be dead for the rest of the screen's life.
        EXPECT_TRUE(button_->Button()->Button()->interactable);
        return events_;
    }
    // Passes the address of the fixture's own config, which lives as long as the test.
    void Init() { VeilmarkAdManager::Init(&config_); }

    engine::GameObject* object_ = nullptr;
    SkipTimeWithAdButton* button_ = nullptr;
    rx::Disposable seen_;
    std::vector<std::string> events_;
    std::size_t seenEvents_ = 0;
    AdConfig config_;
};

// Turns the events logged from index `from` onwards into lines such as "ad_watched
// ad_origin=SkipTime reward_granted=True". Other parameters are left out, so adding one to an
// event does not break these tests. Take the index before the action under test.
std::vector<std::string> AdEventsSince(std::size_t from) {
    std::vector<std::string> names;
    const auto& events = platform::AnalyticsService::Events();
    for (std::size_t i = from; i < events.size(); ++i) {
        std::string line = events[i].name;
        for (const auto& [name, value] : events[i].parameters)
            if (name == "ad_origin" || name == "reward_granted") line += " " + name + "=" + value;
        names.push_back(line);
    }
    return names;
}

TEST_F(RewardedAdButtonTest, AFullWatchAnEarlyCloseAndTheirEventOrder) {
    Init();
    // The reward comes before the close's "ad_watched", which says it was granted.
    std::vector<std::string> order;
    // A second subscriber beside the fixture's. It notes how many events had been logged when the
    // reward arrived, which fixes the reward's place in the analytics order.
    auto d = button_->RewardedAdSeen().Subscribe([&order](const rx::Unit&) {
        order.push_back("reward after " + std::to_string(platform::AnalyticsService::Events().size()));
    });
    const std::size_t before = platform::AnalyticsService::Events().size();
    EXPECT_EQ(Play({platform::AdAnswer::Completed, 0.0}), std::vector<std::string>{"reward"});
    EXPECT_EQ(AdEventsSince(before), (std::vector<std::string>{"ad_button_clicked ad_origin=SkipTime", "ad_displayed ad_origin=SkipTime",
                                                               "ad_watched ad_origin=SkipTime reward_granted=True"}));
    // Two events, the click and the display, precede the reward. Had "ad_watched" been logged
    // first, the number would be before + 3.
    EXPECT_EQ(order, std::vector<std::string>{"reward after " + std::to_string(before + 2)});
    EXPECT_TRUE(button_->RewardGranted());
    EXPECT_FALSE(VeilmarkAdManager::AdPlaying().Value());

    const std::size_t early = platform::AnalyticsService::Events().size();
    EXPECT_TRUE(Play({platform::AdAnswer::Skipped, 0.0}).empty());
    // Closing early still logs "ad_watched" as the last event, and only its flag tells the two
    // endings apart. RewardGranted also has to fall back from the earlier true.
    EXPECT_EQ(AdEventsSince(early).back(), "ad_watched ad_origin=SkipTime reward_granted=False");
    EXPECT_FALSE(button_->RewardGranted());
    // The callback refers to the local `order`, while the button belongs to the fixture and
    // outlives it.
    d.Dispose();
}

TEST_F(RewardedAdButtonTest, NetworkFailuresShowTheTimeoutOthersAreReportedWithDetails) {
    Init();
    struct Case {
        int code;
        bool timeout;
    };
    // The three negative codes take the time-out path, and the no-fill code stands for the
    // remaining failures.
    for (const Case c : {Case{-1009, true}, Case{-1001, true}, Case{-1000, true}, Case{platform::RewardedAds::kNoFillErrorCode, false}}) {
        SCOPED_TRACE(c.code);
        const std::size_t reports = platform::CrashReporter::Reports().size();
        platform::RewardedAds::StandIn standIn{platform::AdAnswer::Completed, 0.0};
        // The load error takes precedence over the Completed answer: the ad never gets to play, so
        // there is no reward.
        standIn.loadErrorCode = c.code;
        EXPECT_TRUE(Play(standIn).empty()) << "no reward";
        ASSERT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
        if (c.timeout) {
            EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "The ad took too long");
            // The time-out path must add no crash report, so the count stays where it was before
            // the click.
            EXPECT_EQ(platform::CrashReporter::Reports().size(), reports);
        } else {
            EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "Ad from the AdUnit rewarded_skiptime couldnt be load.");
            ASSERT_EQ(platform::CrashReporter::Reports().size(), reports + 1);
            const std::string& message = platform::CrashReporter::Reports().back().message;
            EXPECT_NE(message.find(" - details: NO_FILL - "), std::string::npos) << message;
        }
        // Closed in each pass, otherwise the next case could find this popup and pass without
        // showing its own.
        UIManager::CloseGenericFeedbackPopup();
    }
}

TEST_F(RewardedAdButtonTest, BeforeTheAdSettingsARequestIsNotEligibleAndShowsNoOverlay) {
    std::vector<bool> overlay;
    // A shared hook that captures a local vector, so it is set back to null at the end of the
    // test.
    VeilmarkAdManager::LoadingOverlay() = [&overlay](bool shown) { overlay.push_back(shown); };
    const std::size_t before = platform::AnalyticsService::Events().size();
    EXPECT_TRUE(Play({platform::AdAnswer::Completed, 0.0}).empty());
    // Not even a call with false is allowed: the request is turned down before the overlay comes
    // into play.
    EXPECT_TRUE(overlay.empty());
    EXPECT_FALSE(VeilmarkAdManager::AdPlaying().Value());
    // The click is logged although no ad can follow, and the refusal takes the place of the
    // displayed and watched events.
    EXPECT_EQ(AdEventsSince(before), (std::vector<std::string>{"ad_button_clicked ad_origin=SkipTime", "not_eligible_for_ads ad_origin=SkipTime"}));
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "No ad for you now");
    UIManager::CloseGenericFeedbackPopup();
    VeilmarkAdManager::LoadingOverlay() = nullptr;
}

}  // namespace
}  // namespace airport

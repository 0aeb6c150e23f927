// The daily-rewards popup headless, over a real save on a manual clock: the automatic walk through
// the tracks with the tabs' states, the opening by hand, the December calendar's gifts (today's,
// a past day's after an ad, a future day's feedback, one gift popup at a time), the reward numbers,
// the consecutive arrows and the animations' durations and eases as the tween player recorded them.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "base/TimeZoneInfo.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AdConfig.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/Utils.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/rows/ChristmasCalendarRewardRow.h"
#include "game/save/support/TempFolder.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/dailyrewards/CalendarRewards.h"
#include "game/screens/dailyrewards/ChristmasCalendar.h"
#include "game/screens/dailyrewards/DailyRewardsPopup.h"
#include "game/services/liveops/DailyRewardsManager.h"
#include "game/services/shop/AdsManager.h"
#include "platform/ads/RewardedAds.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Tweening.h"
#include "support/AdTime.h"

namespace airport {
namespace daily_rewards_popup_tests {

using nlohmann::json;
using States = CalendarItemStates;

// Runs the rewards manager, the popup and a save together against a small configuration built in
// code, in which a reward's experience amount tells which track and day it came from. The fixture
// replaces the experience grant with a recorder, so a test reads what was given, and in what
// order, from granted_. A test first writes any earlier progress into the save, then calls
// StartOn, which fixes the clock, starts the manager and creates the scene object, and only then
// reaches the popup's parts. Confirms and taps act at once on the shown state, while destroyed
// popups and gift grants are checked after the engine loop has been stepped.
json Xp(int amount, const char* tier = "Normal") {
    return {{"rewardType", "Experience"}, {"tier", tier}, {"experienceReward", {{"amount", amount}}}};
}
// Amounts run upwards from first, and the entries at index 1, 4, 7 and so on are Gold. Track(1200,
// 14) therefore gives day 8 (index 7) a Gold 1207 and day 10 (index 9) a Normal 1209, numbers the
// December tests rely on.
json Track(int first, int count) {
    json list = json::array();
    for (int i = 0; i < count; ++i) list.push_back(Xp(first + i, i % 3 == 1 ? "Gold" : "Normal"));
    return list;
}
std::string T(const char* key) { return platform::Localization::Translate(key); }

// Owns the configurations whose plain pointers it hands to the static managers, so these objects
// have to live as long as a test uses those managers.
class DailyRewardsPopupTest : public ::testing::Test {
protected:
    // The data path is set before the save is opened, and the save is open before a test body
    // runs, so a test can store earlier progress before StartOn. The zero local offset keeps local
    // dates equal to the UTC dates the tests name.
    void SetUp() override {
        TimeZoneInfo::SetLocalUtcOffset(TimeSpan::Zero);
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        json config = {{"id", "daily"}, {"minimumRealLifeHoursInterval", 20}, {"welcomeRewards", Track(1, 3)}, {"streakRewards", Track(10, 5)}};
        const char* months[] = {"january", "february", "march", "april", "may", "june", "july", "august", "september", "october", "november"};
        // The hundreds digits give the month: January starts at 100, March at 300, November at
        // 1100, so a recorded amount of 300 can only be March's first reward.
        for (int m = 0; m < 11; ++m) config[std::string(months[m]) + "Rewards"] = Track(100 * (m + 1), 4);
        // December: 14 gifts, the setup mapping them in order to days 1..14.
        config["decemberRewards"] = Track(1200, 14);
        // The setup holds zero-based indexes into the December rewards: entry 7 is index 7, which
        // makes day 8 give 1207.
        json setup = json::array();
        for (int d = 0; d < 14; ++d) setup.push_back(d);
        config["christmasCalendarSetups"] = json::array({json{{"rewards", setup}}});
        info_ = std::make_unique<DailyRewardsInfo>();
        info_->FromJson(config);
        DailyRewardsManager::SetConfig(info_.get());
        // Grants end in this list instead of changing the player's experience, which lets the
        // tests compare exact amounts and their order.
        RewardGrants::Hooks().grantExperience = [this](int64_t amount) { granted_.push_back(amount); };
        UserSaveManager::OpenUserSave();
        // The ad settings read, as at start-up: before them no ad is eligible.
        VeilmarkAdManager::Init(&adConfig_);
    }
    void TearDown() override { platform::RewardedAds::SetStandIn(std::nullopt); }

    // The daily rewards started on that UTC date, the popup's scene made, and (automatic) the grant.
    void StartOn(int year, int month, int day, bool grant = true) {
        // The clock is fixed before Init so that the manager starts on the wanted date. Ten in the
        // morning UTC also decides the distance to a reward time stored in the save.
        engine::Clock::SetManual(DateTime(year, month, day, 10, 0, 0, DateTimeKind::Utc));
        DailyRewardsManager::Init();
        activator_ = DailyRewardsScreensUi::CreateInScene(nullptr, false);
        if (grant) {
            // A fatal assertion in a helper ends only the helper. The test body goes on, which is
            // why tests still check Popup() before relying on it.
            ASSERT_TRUE(DailyRewardsManager::DisplayRewardIfNeeded());
        }
    }
    // Null before StartOn and whenever no popup is open, so it doubles as the check that the popup
    // was opened or destroyed.
    DailyRewardsPopup* Popup() const { return activator_ ? activator_->Popup() : nullptr; }
    // Dereferences Popup() without a check: call it only while the popup is open, and not after
    // the step that destroys it.
    const DailyRewardsPopup::Parts& P() const { return Popup()->GetParts(); }
    // Searches by day number rather than by position, so the tests do not depend on the order of
    // the items. The result is null for an unknown day or an item of another class.
    ChristmasCalendarReward* Gift(int day) const {
        for (CalendarReward* item : P().calendarChristmas->RewardItems)
            if (item->Day() == day) return dynamic_cast<ChristmasCalendarReward*>(item);
        return nullptr;
    }
    static void Tap(ChristmasCalendarReward* gift) { gift->Gift().tapButton->Press(); }
    // Looks the activator up by its object name at every call, so the result follows the popup's
    // opening and closing. Null means either no activator or no open gift popup.
    ChristmasCalendarRewardPopup* GiftPopup() const {
        auto* activator = engine::GameObject::Find("ChristmasCalendarRewardPopupActivator");
        auto* component = activator ? activator->GetComponent<ChristmasCalendarRewardPopupActivator>() : nullptr;
        return component ? component->Popup() : nullptr;
    }
    // A day without a row in the save counts as not opened.
    bool OpenedInSave(int day) {
        for (const ChristmasCalendarRewardRow& row : UserSaveManager::UserSave()->FetchChristmasCalendarRewardsFromSave())
            if (row.Day() == day) return row.Opened();
        return false;
    }

    // Declared first and so destroyed last: members go in reverse order, and the folder outlives
    // the other members.
    testing::TempFolder folder_;
    std::unique_ptr<DailyRewardsInfo> info_;
    AdConfig adConfig_;
    // Amounts in the order they were granted, those of the automatic opening included.
    std::vector<int64_t> granted_;
    DailyRewardsPopupActivator* activator_ = nullptr;
};

TEST_F(DailyRewardsPopupTest, AnAutomaticOpeningOutsideDecemberTakesThreeConfirmsWithTheTabsOfEachStep) {
    StartOn(2026, 3, 15);
    ASSERT_NE(Popup(), nullptr) << "the grant opened the popup";
    EXPECT_FALSE(Popup()->ManuallyOpened());
    EXPECT_FALSE(P().stateSetterChristmas->gameObject()->ActiveSelf()) << "no December tab in March";
    EXPECT_TRUE(P().stateSetterMonthly->gameObject()->ActiveSelf());
    struct Step {
        CalendarRewardsParent* shown;
        States welcome, monthly, consecutive;
    };
    // One row per confirm: the panel shown, then the welcome, monthly and consecutive tab states
    // expected before that confirm. A tab goes from Locked to Selected to Collected as the walk
    // passes it.
    const Step steps[] = {
        {P().welcomeCalendar, States::Selected, States::Locked, States::Locked},
        {P().monthlyCalendar, States::Collected, States::Selected, States::Locked},
        {P().consecutiveCalendar, States::Collected, States::Collected, States::Selected},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(Popup()->CurrentCalendar(), step.shown);
        EXPECT_EQ(P().stateSetterWelcome->State(), step.welcome);
        EXPECT_EQ(P().stateSetterMonthly->State(), step.monthly);
        EXPECT_EQ(P().stateSetterConsecutive->State(), step.consecutive);
        EXPECT_TRUE(Popup()->ConfirmShown());
        EXPECT_EQ(Popup()->ConfirmText(), T("Menus/DailyRewardsPopup/Collect"));
        // Confirming comes last in the loop because it moves the popup on to the panel of the next
        // row; after the third row it ends the opening.
        Popup()->ConfirmRewardCollection();
    }
    EXPECT_FALSE(DailyRewardsManager::Started().Value().first) << "the third confirm ends the opening";
    // The popup's destruction is seen only after a frame, so the check for null needs this step.
    engine::EngineLoop::Step(1);
    EXPECT_EQ(Popup(), nullptr) << "the popup is destroyed with its element out of the stack";
    EXPECT_EQ(granted_, (std::vector<int64_t>{1, 300, 10})) << "welcome 1, March's first and the streak's first, nothing from the popup";
}

TEST_F(DailyRewardsPopupTest, TheItemsMarkTheDaysGivenWithTodayCurrentUnlessOpenedByHand) {
    UserSaveManager::UserSave()->SetWelcomeRewardsObtained(1);
    // 14 March 9:00 to 15 March 10:00 is 25 hours, beyond the configured minimum of 20, so today's
    // reward is due, and yesterday's date lets the streak go from 1 to 2.
    UserSaveManager::UserSave()->SetLastRewardTime(Utils::ToLong(DateTime(2026, 3, 14, 9, 0, 0, DateTimeKind::Utc)));
    UserSaveManager::UserSave()->SetCurrentStreak(1);
    UserSaveManager::UserSave()->SetMonthlyRewardsObtained(1);
    StartOn(2026, 3, 15);
    const auto& welcome = P().welcomeCalendar->RewardItems;
    ASSERT_EQ(welcome.size(), 3u);
    EXPECT_FALSE(welcome[0]->IsCurrentReward);
    EXPECT_EQ(welcome[0]->GetParts().canvasGroupCollected->alpha, 1) << "day 1 past";
    // One welcome reward was stored and the opening grants the second, so index 1 is today's and
    // index 0 lies behind it.
    EXPECT_TRUE(welcome[1]->IsCurrentReward) << "day 2 given today";
    EXPECT_EQ(welcome[2]->GetParts().canvasGroupCollected->alpha, 0) << "day 3 to come";
    // Five arrows for the five streak rewards. With the streak at 2, index 0 is past, index 1 is
    // current and index 4 is still to come.
    const auto& arrows = P().consecutiveCalendar->_consecutiveArrows;
    ASSERT_EQ(arrows.size(), 5u);
    EXPECT_EQ(arrows[0]->GetParts().backgroundBorder->color.r, DailyRewardsConsecutiveArrow::_colorPast.r);
    EXPECT_EQ(arrows[1]->GetParts().backgroundBorder->color.g, DailyRewardsConsecutiveArrow::_colorCurrent.g);
    EXPECT_FALSE(arrows[4]->GetParts().background->gameObject()->ActiveSelf()) << "a day to come shows its border only";
    EXPECT_EQ(arrows[4]->GetParts().backgroundBorder->color.b, DailyRewardsConsecutiveArrow::_colorFuture.b);
    EXPECT_EQ(arrows[1]->GetParts().dayText->text(), "2");
}

TEST_F(DailyRewardsPopupTest, AnOpeningByHandShowsOkEverywhereLetsEveryTabSwitchAndClosesOnTheFirstConfirm) {
    // With grant false the manager is started but gives nothing, which leaves Open() as the only
    // thing that shows the popup.
    StartOn(2026, 3, 15, false);
    DailyRewardsScreensUi::Open();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_TRUE(Popup()->ManuallyOpened());
    EXPECT_EQ(P().stateSetterWelcome->State(), States::SelectedAndCollected);
    EXPECT_EQ(P().stateSetterMonthly->State(), States::Collected);
    EXPECT_EQ(Popup()->ConfirmText(), T("BaseTranslation/Ok"));
    P().stateSetterConsecutive->GetParts().button->Press();
    EXPECT_EQ(Popup()->CurrentCalendar(), P().consecutiveCalendar);
    EXPECT_EQ(P().stateSetterConsecutive->State(), States::SelectedAndCollected);
    EXPECT_EQ(P().stateSetterWelcome->State(), States::Collected);
    EXPECT_EQ(Popup()->ConfirmText(), T("BaseTranslation/Ok"));
    // A switch of panels plays tweens, so an unchanged history length shows that pressing the
    // selected tab started no switch.
    const size_t tweens = platform::Tweening::History().size();
    P().stateSetterConsecutive->GetParts().button->Press();
    EXPECT_EQ(platform::Tweening::History().size(), tweens) << "the tab of the panel shown does nothing";
    // A single confirm is enough here, where the automatic opening needs one per track.
    Popup()->ConfirmRewardCollection();
    EXPECT_FALSE(DailyRewardsManager::Started().Value().first);
    EXPECT_TRUE(granted_.empty()) << "the opening by hand grants nothing";
    EXPECT_EQ(UserSaveManager::UserSave()->WelcomeRewardsObtained(), 0);
}

TEST_F(DailyRewardsPopupTest, OnTheTenthOfDecemberTheGiftsFollowTheirDaysAndTodaysOpensTheWayOn) {
    StartOn(2026, 12, 10);
    EXPECT_FALSE(P().stateSetterMonthly->gameObject()->ActiveSelf());
    ASSERT_TRUE(P().stateSetterChristmas->gameObject()->ActiveSelf());
    EXPECT_EQ(P().stateSetterChristmas->State(), States::Locked) << "gifts still to open";
    // Leaves the welcome panel. In December the next panel is the Christmas calendar, in the place
    // the monthly one has in other months.
    Popup()->ConfirmRewardCollection();
    ASSERT_EQ(Popup()->CurrentCalendar(), P().calendarChristmas);
    EXPECT_EQ(Popup()->ConfirmText(), T("Menus/DailyRewardsPopup/Next"));
    EXPECT_FALSE(Popup()->ConfirmShown()) << "hidden until today's gift is opened";
    EXPECT_FALSE(ChristmasCalendarReward::TodayGiftOpened().Value());

    ChristmasCalendarReward* day8 = Gift(8);
    ChristmasCalendarReward* day10 = Gift(10);
    ChristmasCalendarReward* day12 = Gift(12);
    ASSERT_TRUE(day8 && day10 && day12);
    EXPECT_EQ(day8->BackgroundAddress(), ChristmasCalendarReward::BackgroundRedUrl);
    EXPECT_TRUE(day8->Gift().giftPast->ActiveSelf());
    EXPECT_EQ(Gift(8)->GiftAddress(), ChristmasCalendarReward::GiftFrontGoldUrl) << "day 8 is a Gold gift: its front layer";
    EXPECT_EQ(day10->BackgroundAddress(), ChristmasCalendarReward::BackgroundGreenUrl);
    EXPECT_TRUE(day10->IsCurrentReward);
    EXPECT_TRUE(day10->GetParts().currentRewardParticles->ActiveSelf());
    EXPECT_EQ(day12->BackgroundAddress(), ChristmasCalendarReward::BackgroundGreenUrl);
    EXPECT_TRUE(day12->Gift().giftClosed->ActiveSelf());

    Tap(day12);
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, T(ChristmasCalendarReward::kNotAvailableKey));
    EXPECT_EQ(GiftPopup(), nullptr) << "a future day opens nothing";

    Tap(day10);
    ASSERT_NE(GiftPopup(), nullptr);
    // No frame is stepped between the two taps, so day 8 is tapped while day 10's gift popup is
    // still open. The shared day staying at 10 shows that the second tap did not overwrite it.
    Tap(day8);
    EXPECT_EQ(DailyRewardData::Shared().Day, 10) << "a second tap while the gift popup is open is ignored";
    // The gift is granted and saved while the gift popup runs, so frames must pass before the
    // checks below.
    engine::EngineLoop::Step(2);
    EXPECT_EQ(granted_.back(), 1209) << "day 10's gift granted";
    EXPECT_TRUE(OpenedInSave(10));
    EXPECT_TRUE(ChristmasCalendarReward::TodayGiftOpened().Value());
    EXPECT_TRUE(day10->Opened());
    EXPECT_TRUE(Popup()->ConfirmShown());
    // Selected and not SelectedAndCollected: today's gift is open, but earlier days such as day 8
    // are not.
    EXPECT_EQ(P().stateSetterChristmas->State(), States::Selected) << "past days still openable with ads";

    GiftPopup()->GetParts().button->Press();
    engine::EngineLoop::Step(2);
    EXPECT_EQ(GiftPopup(), nullptr);
    // Taps are accepted again only once the gift popup has gone; otherwise the remaining gifts
    // could not be opened.
    EXPECT_TRUE(ChristmasCalendarReward::TapAvailable());
    Popup()->ConfirmRewardCollection();
    EXPECT_EQ(Popup()->CurrentCalendar(), P().consecutiveCalendar);
    Popup()->ConfirmRewardCollection();
    EXPECT_FALSE(DailyRewardsManager::Started().Value().first);
}

TEST_F(DailyRewardsPopupTest, APastGiftOpensOnlyAfterAnAdWatchedToItsReward) {
    Pelkin::AdsManager::Initialize();
    StartOn(2026, 12, 10);
    Popup()->ConfirmRewardCollection();
    // Taken after the automatic opening, so that its grants are not counted as the gift's.
    const size_t before = granted_.size();
    Tap(Gift(8));
    engine::EngineLoop::Step(2);
    ChristmasCalendarRewardPopup* popup = GiftPopup();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->GetParts().adButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(popup->GetParts().button->gameObject()->ActiveSelf()) << "no continue before the ad";

    platform::RewardedAds::SetStandIn(platform::RewardedAds::StandIn{platform::AdAnswer::Skipped, 0.0});
    popup->GetParts().adButton->OnClick();
    // The ad's answer arrives only after ad time has passed, so the result is checked after this
    // step and not right after the click.
    engine::testing::StepAdTime();
    EXPECT_EQ(granted_.size(), before) << "a skipped ad grants nothing";
    EXPECT_FALSE(OpenedInSave(8));

    platform::RewardedAds::SetStandIn(platform::RewardedAds::StandIn{platform::AdAnswer::Completed, 0.0});
    // The same popup takes a second try: a skipped ad leaves its button usable.
    popup->GetParts().adButton->OnClick();
    engine::testing::StepAdTime();
    ASSERT_EQ(granted_.size(), before + 1);
    EXPECT_EQ(granted_.back(), 1207);
    EXPECT_TRUE(OpenedInSave(8));
    EXPECT_TRUE(Gift(8)->Opened());
    EXPECT_FALSE(Gift(10)->Opened()) << "today's gift is still to open";
}

TEST_F(DailyRewardsPopupTest, TheHeadlessPlayerConfirmsEveryTrackAndLeavesTheGiftsToThePlayer) {
    StartOn(2026, 12, 10);
    const size_t granted = granted_.size();
    // Today's gift is still closed, a state in which the confirm button is hidden from a player,
    // yet this walk gets to the end and leaves the gift unopened.
    EXPECT_TRUE(DailyRewardsPlay::ConfirmForPlayer(*Popup()));
    EXPECT_FALSE(DailyRewardsManager::Started().Value().first);
    EXPECT_EQ(granted_.size(), granted) << "no gift opened for the player";
    EXPECT_FALSE(OpenedInSave(10));
}

TEST(DailyRewardsNumbers, RewardNumbersCutToThousandsAndMillions) {
    // The division drops the remainder and never rounds up: 1999 gives 1K, and 999999 gives 999K
    // rather than 1M. Negative amounts are written in full, whatever their size.
    const std::pair<int64_t, const char*> cases[] = {{999, "999"},     {1000, "1K"},       {1500, "1K"},  {999999, "999K"},
                                                     {1000000, "1M"}, {2500000, "2M"},    {1999, "1K"},  {-5000, "-5000"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(ToRewardNumber(amount), text) << amount;
}

TEST(DailyRewardsTabs, AStateOutsideTheFourIsAnArgumentErrorNamingIt) {
    auto* tab = engine::GameObject::Create("Tab")->AddComponent<CalendarItemStateSetter>(CalendarItemStateSetter::Parts{});
    try {
        tab->SetState(static_cast<CalendarItemStates>(7));
        // Reached only if SetState accepts the value. The expected error carries the name of the
        // argument, not the value 7.
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_EQ(std::string(error.what()), "calendarState");
    }
}

TEST_F(DailyRewardsPopupTest, TheAnimationsTakeTheirDurationsAndEases) {
    StartOn(2026, 3, 15);
    // Matches on kind and duration, and on the ease only when one is given. It searches the whole
    // recorded history, so neither the order nor the animated object matters. The tolerance
    // absorbs float rounding of values such as 0.3.
    auto find = [](platform::TweenKind kind, float duration, std::optional<platform::Ease> ease = std::nullopt) {
        for (const auto& tween : platform::Tweening::History())
            if (tween->Kind() == kind && std::abs(tween->Duration() - duration) < 1e-4f && (!ease || tween->GetEase() == *ease)) return true;
        return false;
    };
    EXPECT_TRUE(find(platform::TweenKind::Fade, 0.3f)) << "open: the fade to 0.8 over 0.3";
    EXPECT_TRUE(find(platform::TweenKind::Scale, 0.3f, platform::Ease::OutBack)) << "open: the content to 1 over 0.3, OutBack";
    // The first confirm switches from the welcome panel to the monthly one, which records the
    // slide and fade tweens looked for next.
    Popup()->ConfirmRewardCollection();
    EXPECT_TRUE(find(platform::TweenKind::AnchorPos, 0.2f)) << "switch: the panels slide over 0.2";
    EXPECT_TRUE(find(platform::TweenKind::Value, 0.15f)) << "switch: the panels fade over 0.15";
    bool slidOut = false;
    for (const auto& tween : platform::Tweening::History())
        if (tween->Kind() == platform::TweenKind::AnchorPos && tween->EndValue().x == -230) slidOut = true;
    EXPECT_TRUE(slidOut) << "the shown panel leaves to x = -230";
    auto* popupAnimations = P().animations;
    // Called on the animations directly, so the closing tweens are recorded without walking
    // through the remaining confirms.
    popupAnimations->Close();
    EXPECT_TRUE(find(platform::TweenKind::Scale, 0.2f, platform::Ease::InBack)) << "close: the content to 0.9 over 0.2, InBack";
}

}  // namespace daily_rewards_popup_tests
}  // namespace airport

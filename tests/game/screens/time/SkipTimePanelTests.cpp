// The skip-time panel's rules: the allowances of a period and their layout (free first, then the ad
// and the rising paid price), the refusals, the paid skip's payment, the period's start and reset,
// and the countdown's forms.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/GameEngineInfo.h"
#include "game/data/core/SpriteAtlas.h"
#include "game/data/tinkerholt/Times.h"
#include "game/save/support/OpenSave.h"
#include "game/screens/time/UISkipTime.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/support/TestPack.h"

namespace airport {
namespace skip_time_tests {

// These tests drive a real skip-time panel against a test configuration, a save and a hard
// currency balance. Each click goes through OnClickSkipTimeButton, which counts the skip in the
// save, starts the period and takes the price. The remaining allowances are worked out again from
// configuration and save, so Now() can rebuild the expected layout at any moment without asking
// the panel. The configuration override has to be in place before the panel is created, and the
// panel has to be in its Opened state before a click is accepted.
class RunningFunnel : public FunnelManager {
public:
    // Writes the inherited flag directly, so a test can pretend a funnel is running without
    // building one.
    void Set(bool running) { aFunnelIsInProgress_.SetValue(running); }
};

class SkipTimePanel : public testing::OpenSave {
protected:
    void SetUp() override {
        OpenSave::SetUp();
        // Two free, three ad and two paid skips. The paid price starts at 20 and rises by 10 for
        // each paid skip, so the two cost 20 and 30. The period lasts 86400 seconds, which is 24
        // hours.
        config_.FromJson(nlohmann::json{{"id", "engine"}, {"gameSpeed", 60}, {"gameDataToKeepInZarvoDays", 30},
                                        {"skipTimeDurationInSeconds", 3600},
                                        {"skipTimeFree", 2},
                                        {"skipTimeAd", 3},
                                        {"skipTimePaid", 2},
                                        {"skipTimeInitialPrice", 20},
                                        {"skipTimePriceIncrement", 10},
                                        {"skipTimeResetDurationInSeconds", 86400}});
        // The override is a static pointer to a member of this fixture, so TearDown has to clear
        // it before the fixture is destroyed.
        UISkipTime::ConfigOverride() = &config_;
        ContentPack::SetCurrent(ContentPack::Load(testing::DefaultContentRoot().string()));
        // The currency list comes from the content pack, so the pack has to be made current first.
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        // Enough for both paid skips: 100 - 20 - 30 leaves 50.
        CurrencyManager::SetAmount(CurrencyType::HardCurrency, 100);
        panel_ = engine::GameObject::Create("SkipTime")->AddComponent<UISkipTime>();
        panel_->ChangeState(SkipTimePanelState::Opened);
    }
    void TearDown() override { UISkipTime::ConfigOverride() = nullptr; }
    SkipTimeLayout Now() const {
        const auto [paid, price] = UISkipTime::RemainingPaidSkipsWithPrice();
        const int64_t reset = save->SkipTimeResetDate();
        // A reset date of 0 means that no period has started, and the remaining time is then
        // passed as 0 instead of a large negative number. The last argument says that the panel is
        // open.
        return UISkipTime::Layout(UISkipTime::RemainingFreeSkips(), UISkipTime::RemainingAdSkips(), paid, price,
                                  reset ? reset - Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() : 0, true);
    }
    static std::string Hc(int price) { return std::to_string(price) + SpriteAtlas::GetHardCurrencySpriteTag(); }

    GameEngineInfo config_;
    CurrencySettings currencies_;
    UISkipTime* panel_ = nullptr;
};

TEST_F(SkipTimePanel, TwoFreeThenAdsAndARisingPaidPriceUntilTheCountdown) {
    EXPECT_TRUE(Now().freeShown);
    EXPECT_EQ(Now().freeBadge, "2");
    EXPECT_FALSE(Now().adShown || Now().paidShown);
    ASSERT_TRUE(panel_->OnClickSkipTimeButton(SkipTimeType::Free));
    const int64_t reset = save->SkipTimeResetDate();
    EXPECT_EQ(reset, Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() + 86400) << "the period starts at the first skip";
    ASSERT_TRUE(panel_->OnClickSkipTimeButton(SkipTimeType::Free));
    EXPECT_EQ(save->SkipTimeResetDate(), reset) << "a later skip does not extend the period";
    // The allowance is two, so the third click is refused and the counter stays at 2.
    EXPECT_FALSE(panel_->OnClickSkipTimeButton(SkipTimeType::Free));
    EXPECT_EQ(save->SkipTimeCounterFree(), 2);

    SkipTimeLayout l = Now();
    EXPECT_FALSE(l.freeShown);
    // The ad and paid buttons take the place of the free one only once the free skips are used up.
    EXPECT_TRUE(l.adShown && l.adEnabled);
    EXPECT_EQ(l.adCount, 3);
    EXPECT_EQ(l.paidText, Hc(20));
    EXPECT_EQ(l.paidBadge, "2");

    ASSERT_TRUE(panel_->OnClickSkipTimeButton(SkipTimeType::Paid));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 80);
    l = Now();
    // One paid skip is used, so the next costs 20 + 1 * 10 = 30.
    EXPECT_EQ(l.paidText, Hc(30));
    EXPECT_EQ(l.paidBadge, "1");
    ASSERT_TRUE(panel_->OnClickSkipTimeButton(SkipTimeType::Paid));
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 50);
    l = Now();
    // With both paid skips used the button keeps its place but shows the time to the reset,
    // smaller and faded, instead of a price.
    EXPECT_FALSE(l.paidEnabled || l.paidBadgeShown);
    EXPECT_EQ(l.paidText, "24h00m");
    EXPECT_EQ(l.paidFontSize, 25);
    EXPECT_FLOAT_EQ(l.paidAlpha, 0.3f);
    EXPECT_TRUE(l.adEnabled) << "the ads are still there";

    // Everything used: only the free button, disabled, with the countdown.
    panel_->OnAdWatched();
    // A watched ad is reported through OnAdWatched and not through a click; three calls use up the
    // allowance of three.
    panel_->OnAdWatched();
    panel_->OnAdWatched();
    l = Now();
    EXPECT_TRUE(l.freeShown);
    EXPECT_FALSE(l.freeEnabled || l.freeBadgeShown || l.adShown || l.paidShown);
    EXPECT_EQ(l.freeText, "24h00m");

    // The period runs out: everything comes back at the next check.
    save->UpdateSkipTimeResetTime(Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp());
    // A reset date equal to the current time already counts as reached. The check clears the three
    // counters and sets the date back to 0, so the next skip starts a new period.
    panel_->UpdateTimer();
    EXPECT_EQ(save->SkipTimeCounterFree() + save->SkipTimeCounterAd() + save->SkipTimeCounterPaid(), 0);
    EXPECT_EQ(save->SkipTimeResetDate(), 0);
}

TEST_F(SkipTimePanel, SkipsAreRefusedWhileAFunnelRunsWhileThePanelFoldsAndWithoutAllowance) {
    // Nothing hands this manager to the panel, which has to find the running funnel by itself.
    auto* funnels = engine::GameObject::Create("Funnels")->AddComponent<RunningFunnel>();
    funnels->Set(true);
    EXPECT_FALSE(panel_->OnClickSkipTimeButton(SkipTimeType::Free));
    funnels->Set(false);
    // The funnel is stopped first, so the panel's state is the only reason left for the refusal.
    panel_->ChangeState(SkipTimePanelState::Opening);
    EXPECT_FALSE(panel_->OnClickSkipTimeButton(SkipTimeType::Free));
    panel_->ChangeState(SkipTimePanelState::Opened);
    EXPECT_EQ(save->SkipTimeCounterFree(), 0);
    EXPECT_EQ(save->SkipTimeResetDate(), 0) << "no period starts";

    // Allowances lowered below the saved counters give nothing.
    save->UpdateSkipTimeCounterFree(5);
    // 2 - 5 gives -3: the remainder is not raised to zero, so code that uses it must test for more
    // than zero, not for a difference from zero.
    EXPECT_LT(UISkipTime::RemainingFreeSkips(), 0);
    EXPECT_FALSE(panel_->OnClickSkipTimeButton(SkipTimeType::Free));
    EXPECT_EQ(save->SkipTimeCounterFree(), 5);

    // A paid skip without the hard currency changes nothing.
    CurrencyManager::SetAmount(CurrencyType::HardCurrency, 10);
    // The first paid skip costs 20 and only 10 is held. The refusal must leave both the counter
    // and the balance as they were.
    EXPECT_FALSE(panel_->OnClickSkipTimeButton(SkipTimeType::Paid));
    EXPECT_EQ(save->SkipTimeCounterPaid(), 0);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 10);

    // Closed, the buttons are laid out but none is usable.
    const SkipTimeLayout closed = UISkipTime::Layout(2, 3, 2, 20, 0, false);
    EXPECT_TRUE(closed.freeShown);
    EXPECT_FALSE(closed.freeEnabled || closed.adEnabled || closed.paidEnabled);
}

TEST(SkipTimeCountdown, HoursAndMinutesAboveAnHourMinutesAndSecondsBelow) {
    // 90061 is 25 * 3600 + 61, so hours run past 24 instead of turning into days. Exactly 3600
    // still uses the minutes form, and the hours form begins at 3601. A negative time reads as
    // zero.
    const std::pair<int64_t, const char*> cases[] = {
        {90061, "25h01m"}, {3601, "01h00m"}, {3600, "60m00s"}, {59, "00m59s"}, {0, "00m00s"}, {-5, "00m00s"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(UISkipTime::CountdownText(seconds), text) << seconds;
}

}  // namespace skip_time_tests
}  // namespace airport

// The contract shop's refresh panel in a headless scene: which parts show in each state, the
// cooldown's text, the paid speed-up (unaffordable and paid), the rewarded ad (its count, an ad
// that does not complete, none left), the sorts reset by a refresh and the refresh held back by a
// tutorial funnel; and the ad allowance's count kept in the preferences.
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AdData.h"
#include "game/data/config/AdConfig.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/ContractSettings.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/data/core/VeilmarkPlayerPrefs.h"
#include "game/data/tinkerholt/Times.h"
#include "game/scene/host/ContractPlay.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/contracts/UIContractShop.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/shop/AdsManager.h"
#include "game/services/shop/VeilmarkAdManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "platform/ads/RewardedAds.h"
#include "platform/localization/Localization.h"
#include "support/TempFolder.h"
#include "support/AdTime.h"

namespace airport {
namespace contract_shop_refresh_tests {
namespace {

// Unix time in whole seconds. The clock is started from it, so expected times can be written as
// sums such as kNow + 3600.
constexpr int64_t kNow = 1'750'000'000;

// Opens the manager's inherited in-progress value to the tests, so one can start and end a funnel
// with a plain assignment and no tutorial content.
class TestFunnels : public FunnelManager {
public:
    void SetInProgress(bool inProgress) { aFunnelIsInProgress_.SetValue(inProgress); }
};

class RefreshPanel : public ::testing::Test {
protected:
    // The order matters. The storage folder and the clock are set before anything that could read
    // them, and the content pack is made current before Player, ContractPlay and the ad settings,
    // which are all built from ContentPack::Current(). The shop is created last, on top of the
    // running UI.
    void SetUp() override {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        // A tick is 100 nanoseconds, so a second is 10,000,000 ticks. 1,750,000,000 s becomes
        // 17,500,000,000,000,000 ticks, which still fits in 64 bits.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kNow * 10'000'000LL);
        ContentPack::SetCurrent(ContentPack::Load(testing::DefaultContentRoot().string()));
        platform::Localization::SetLanguage("English");
        Player::CreateInScene(Player::SettingsFrom(*ContentPack::Current()));
        ContractPlay::Connect(*ContentPack::Current());
        Pelkin::AdsManager::Initialize();
        // The ad settings read, as at start-up: before them no ad is eligible.
        VeilmarkAdManager::Init(ContentPack::Current()->Get<AdConfig>());
        GameInitializationStatus::TagGameAsReady();
        ui = RunningGameUi::CreateInScene();
        shop = UIContractShop::CreateInScene(nullptr);
        engine::EngineLoop::Step(2);
    }
    void TearDown() override { platform::RewardedAds::SetStandIn(std::nullopt); }

    // A cooldown of `seconds` still to run.
    static void CoolDown(int64_t seconds) {
        // Both halves of the state are written: the date that the remaining time is counted to,
        // and the flag that says whether a refresh is due. Setting the date alone would leave a
        // flag that an earlier line had made true.
        ContractGeneration::SetNextContractsGenDate(engine::Clock::UtcNow().AddSeconds(static_cast<double>(seconds)));
        ContractGeneration::CanGenerate().SetValue(false);
    }
    // Looks the object up by name. One that is not found counts as not shown, and so does an
    // active object below an inactive parent.
    static bool Shown(const char* name) {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->ActiveInHierarchy();
    }
    // The currency is taken from the refresh price itself, so the tests follow the pack if the
    // price moves to another currency. Null without contract settings, hence the assertion before
    // it is used.
    Currency* HardCurrency() {
        const ContractSettings* settings = ContractManager::Settings();
        return settings ? CurrencyManager::GetCurrency(settings->RefreshPrice().Currency()) : nullptr;
    }
    UIContractShopRefreshPanel* Panel() { return shop->Panel(); }
    // Steps two frames after the request, so callers check the panel once it has had time to
    // settle. State that the opening itself should see, such as a cooldown or a funnel, has to be
    // set before this call.
    void Open() {
        UIManager::OpenContractScreen(false);
        engine::EngineLoop::Step(2);
    }

    // A member, so that the folder lasts through the test body and TearDown.
    engine::testing::TempFolder folder;
    RunningGameUi* ui = nullptr;
    UIContractShop* shop = nullptr;
};

TEST_F(RefreshPanel, ShowsTheRefreshWhileOneIsDueAndTheCooldownsPartsOtherwise) {
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(Shown("RefreshPanel")) << "hidden until the shop opens";
    ContractGeneration::CanGenerate().SetValue(true);
    Open();
    EXPECT_TRUE(shop->IsVisible());
    EXPECT_TRUE(Shown("Refresh"));
    EXPECT_FALSE(Shown("SpeedUp"));
    EXPECT_FALSE(Shown("WatchAd"));
    EXPECT_FALSE(Shown("CooldownTimer"));

    // A wait of more than a day shows the hours below 24.
    CoolDown(25 * 3600 + 61);
    // 25 * 3600 + 61 is 90,061 s, or 1 day 1 h 1 min 1 s. The odd second is slack: if this
    // one-second frame counts, 90,060 s remain and the text still begins with 1h 1m, whereas a
    // start from 90,060 s could drop to 0 minutes. That is why only the beginning of the text is
    // compared.
    engine::EngineLoop::Step(1, 1.0);
    EXPECT_FALSE(Shown("Refresh"));
    EXPECT_TRUE(Shown("SpeedUp"));
    EXPECT_TRUE(Shown("WatchAd"));
    EXPECT_TRUE(Shown("CooldownTimer"));
    // 25 h 1 min 1 s (or a second less once the tick's second has passed) shows its hours component.
    EXPECT_EQ(Panel()->GetParts().cooldownTimer->Text()->text().rfind("1h 1m ", 0), 0u) << Panel()->GetParts().cooldownTimer->Text()->text();

    shop->Hide();
    engine::EngineLoop::Step(2);
    EXPECT_FALSE(Shown("RefreshPanel")) << "the shop's close hides the panel";
}

TEST_F(RefreshPanel, TheSpeedUpPaysTheRefreshPriceOnlyWhenAffordableAndOnlyEndsTheCooldown) {
    Currency* hard = HardCurrency();
    ASSERT_NE(hard, nullptr);
    const int64_t price = ContractManager::Settings()->RefreshPrice().Value();
    ASSERT_GT(price, 0);
    CoolDown(3600);
    Open();
    int refreshes = 0;
    // The lambda holds a reference to a local, while OnRefresh belongs to a static source, so the
    // subscription has to be disposed before the test returns. Use EXPECT from here on: a failing
    // ASSERT would return early and skip the Dispose.
    auto counting = ContractGeneration::OnRefresh().Subscribe([&refreshes](const rx::Unit&) { ++refreshes; });

    // One below the price is the closest unaffordable balance. The refused click must leave both
    // the balance and the cooldown as they were.
    hard->SetValue(price - 1);
    EXPECT_FALSE(Panel()->GetParts().speedUpButton->OnClick());
    EXPECT_EQ(hard->Value(), price - 1);
    EXPECT_FALSE(ContractGeneration::CanGenerate().Value());

    // The surplus of 5 shows that exactly the price is taken: price + 5 - price leaves 5.
    hard->SetValue(price + 5);
    EXPECT_TRUE(Panel()->GetParts().speedUpButton->OnClick());
    EXPECT_EQ(hard->Value(), 5);
    EXPECT_TRUE(ContractGeneration::CanGenerate().Value());
    EXPECT_EQ(refreshes, 0) << "no offers are drawn by paying";
    // The flag changes within the click, but the visible parts are checked after a frame.
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(Shown("Refresh"));
    EXPECT_FALSE(Shown("SpeedUp"));
    counting.Dispose();
}

TEST_F(RefreshPanel, ARefreshResetsTheSixSortsAndStartsTheCooldown) {
    ContractGeneration::CanGenerate().SetValue(true);
    Open();
    // Each sort is first moved away from None. Without that, the check for None below would pass
    // even if the refresh reset nothing.
    ContractShopSortGroupHolder* sorts = shop->Sorts();
    for (int sort = 0; sort < ContractShopSortGroupHolder::kSortCount; ++sort)
        sorts->SetDirection(static_cast<ContractShopSortGroupHolder::Sort>(sort), SortDirection::Descending);
    ASSERT_TRUE(engine::GameObject::Find("Refresh")->GetComponent<engine::ui::Button>()->Press());
    engine::EngineLoop::Step(1);
    for (int sort = 0; sort < ContractShopSortGroupHolder::kSortCount; ++sort)
        EXPECT_EQ(sorts->Direction(static_cast<ContractShopSortGroupHolder::Sort>(sort)), SortDirection::None) << sort;
    // The press used up the refresh that was due, so the panel is back to its cooldown parts.
    EXPECT_FALSE(ContractGeneration::CanGenerate().Value());
    EXPECT_TRUE(Shown("SpeedUp"));
}

TEST_F(RefreshPanel, TheAdCountsAsItStartsRewardsOnlyACompletedAdAndIsOffWithNoneLeft) {
    CoolDown(3600);
    Open();
    UIContractShopRefreshWatchAdButton* button = Panel()->GetParts().watchAdButton;
    Ad* ad = button->GetAd();
    ASSERT_NE(ad, nullptr) << "the pack's contract-shop refresh ad";
    const int32_t max = ad->MaxCount();
    // Two plays are needed below, one skipped and one completed, and each has to be accepted by
    // the button.
    ASSERT_GE(max, 2);
    EXPECT_EQ(ad->RemainingCount(), max);
    // On the ad button: when the slot's count is whole again.
    engine::testing::StepAdTime(1.0);
    engine::GameObject* cooldown = engine::GameObject::Find("AdRefreshCooldown");
    ASSERT_NE(cooldown, nullptr);
    // The expected text is built from the ad's own next refresh time and the current timestamp, so
    // it holds for whatever cooldown the pack gives the ad.
    EXPECT_EQ(cooldown->GetComponent<engine::ui::Text>()->text(),
              Utils::ToSmartTimeDisplay(
                  TimeSpan::FromSeconds(static_cast<double>(ad->NextRefreshTime() - Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp())), true));

    // Skipped: the watch is counted, the cooldown stays.
    platform::RewardedAds::SetStandIn(platform::RewardedAds::StandIn{platform::AdAnswer::Skipped, 0.05});
    EXPECT_TRUE(button->OnClick());
    // Checked before any ad time is stepped, which shows that the count drops at the click and
    // does not wait for the ad's answer.
    EXPECT_EQ(ad->RemainingCount(), max - 1);
    // The watch count lives under the refresh-time key, as the game has always stored it.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(VeilmarkPlayerPrefs::GetAdRefreshTimePrefKey(AdOrigin::ContractShopRefresh)), 1);
    engine::testing::StepAdTime();
    EXPECT_FALSE(button->RewardGranted());
    EXPECT_FALSE(ContractGeneration::CanGenerate().Value());

    // Completed: the reward ends the cooldown.
    platform::RewardedAds::SetStandIn(platform::RewardedAds::StandIn{platform::AdAnswer::Completed, 0.05});
    int seen = 0;
    auto seeing = button->RewardedAdSeen().Subscribe([&seen](const rx::Unit&) { ++seen; });
    engine::LogCapture log;
    EXPECT_TRUE(button->OnClick());
    // Between the click and the stepped ad time the ad is still running, so the playing flag is up
    // while the reward is not yet given.
    EXPECT_TRUE(VeilmarkAdManager::AdPlaying().Value());
    EXPECT_FALSE(ContractGeneration::CanGenerate().Value()) << "the reward comes on a later frame";
    engine::testing::StepAdTime();
    EXPECT_TRUE(log.Contains(engine::LogType::Log,
                             "[Ads] No ad network on this device: no rewarded ad was shown for rewarded_contractshoprefresh; the stand-in answers Completed"));
    EXPECT_FALSE(VeilmarkAdManager::AdPlaying().Value());
    EXPECT_TRUE(button->RewardGranted());
    EXPECT_EQ(seen, 1);
    EXPECT_TRUE(ContractGeneration::CanGenerate().Value());
    seeing.Dispose();

    // None left: the count is hidden, the button off, a click plays nothing.
    while (ad->CanPlay()) VeilmarkAdManager::Watch(AdOrigin::ContractShopRefresh);
    // The completed ad ended the cooldown, and the ad button is hidden while a refresh is due. A
    // new cooldown brings it back, so the hidden count below is down to the used-up plays and not
    // to a hidden button.
    CoolDown(3600);
    engine::EngineLoop::Step(1, 1.0);
    EXPECT_FALSE(Shown("AdCount"));
    EXPECT_FALSE(button->Button()->Button()->interactable);
    EXPECT_FALSE(button->OnClick());
    EXPECT_FALSE(VeilmarkAdManager::AdPlaying().Value());
}

TEST_F(RefreshPanel, AFunnelRunningAtTheShopsOpeningRefreshesOnceAtTheEndOfTheFrameItEnds) {
    auto* funnels = engine::GameObject::Create("Funnels")->AddComponent<TestFunnels>();
    // The funnel has to be running before the shop opens, since the opening is what leaves the
    // refresh waiting for its end.
    funnels->SetInProgress(true);
    ContractGeneration::CanGenerate().SetValue(true);
    int refreshes = 0;
    auto counting = ContractGeneration::OnRefresh().Subscribe([&refreshes](const rx::Unit&) { ++refreshes; });
    Open();
    EXPECT_EQ(refreshes, 0);
    funnels->SetInProgress(false);
    EXPECT_EQ(refreshes, 0) << "at the end of the frame";
    engine::EngineLoop::Step(1);
    EXPECT_EQ(refreshes, 1);
    // A second funnel starts and ends with the shop still open. The waiting refresh was spent on
    // the first one, so the total stays at 1.
    funnels->SetInProgress(true);
    funnels->SetInProgress(false);
    engine::EngineLoop::Step(2);
    EXPECT_EQ(refreshes, 1) << "once";
    counting.Dispose();
}

TEST_F(RefreshPanel, AnAdAllowanceIsWholeAgainOnceItsCooldownHasPassed) {
    AdData data;
    // Two plays and a cooldown of 60 minutes, as the refresh time of kNow + 3600 below shows.
    data.Set(2, 60);
    Ad& ad = VeilmarkAdManager::Register(data, AdOrigin::SkipTime);
    EXPECT_EQ(&VeilmarkAdManager::Register(data, AdOrigin::SkipTime), &ad) << "one per origin";
    VeilmarkAdManager::Watch(AdOrigin::SkipTime);
    VeilmarkAdManager::Watch(AdOrigin::SkipTime);
    // One watch more than the allowance of 2, to show that the remaining count stops at zero.
    VeilmarkAdManager::Watch(AdOrigin::SkipTime);
    EXPECT_EQ(ad.RemainingCount(), 0) << "not below zero";
    EXPECT_EQ(ad.RefreshTime(), kNow + 3600);
    // Both sides of the limit: at kNow + 3599 the ad is still closed, and at exactly kNow + 3600
    // the allowance is whole again, so the refresh time itself already counts as passed.
    engine::Clock::Advance(TimeSpan::FromSeconds(3599));
    EXPECT_FALSE(ad.CanPlay());
    engine::Clock::Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(ad.RemainingCount(), 2);
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(VeilmarkPlayerPrefs::GetAdRefreshTimePrefKey(AdOrigin::SkipTime), -1), 0);
    // The counterpart of the watch count: the refresh time is stored as a decimal string under the
    // played-count key. It keeps its old value after the allowance is whole again, here
    // 1750003600. Swapping the two keys to match their names would misread preferences already
    // saved.
    EXPECT_EQ(engine::PlayerPrefs::GetString(VeilmarkPlayerPrefs::GetAdPlayedCountPrefKey(AdOrigin::SkipTime), ""), std::to_string(kNow + 3600));
}

}  // namespace
}  // namespace contract_shop_refresh_tests
}  // namespace airport

// The mission windows, their badges and the live-event countdown over a real mission manager on a
// clock set by hand: panels and items, the daily header's gauge and gift, the badge groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/MissionSettings.h"
#include "game/data/config/RewardCollections.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/Colors.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/support/OpenSave.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/NotificationBadges.h"
#include "game/screens/kit/ScrollList.h"
#include "game/screens/missions/LiveEventBanners.h"
#include "game/screens/missions/MissionBadges.h"
#include "game/screens/missions/MissionScreens.h"
#include "game/screens/progression/RewardDisplays.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/missions/Mission.h"
#include "game/services/progression/missions/MissionTestKind.h"
#include "game/services/tutorial/FunnelManager.h"
#include "platform/localization/Localization.h"

namespace airport::testing {
namespace mission_screens {
namespace {

const DateTime kStart(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);

// Owns the currency, the mission settings and the definitions, while the managers and pool items
// get plain pointers to them. These members therefore have to outlive whatever a test does with
// missions or screens.
class MissionScreens : public OpenSave {
protected:
    // The order matters: the save opens first, the clock is fixed before any mission is created,
    // and the dollar exists before the currency manager is initialized with it. No missions are
    // drawn here, so a test can still change the pools.
    void SetUp() override {
        OpenSave::SetUp();
        engine::Clock::SetManual(kStart);
        InstallCountedKind();
        dollar_->Set("dollar", CurrencyType::Dollar, 0);
        currencies_->Set({dollar_.get()}, {});
        CurrencyManager::Initialize(currencies_.get());
        settings_->SetDailyMissionDuration(24);
        // The last argument limits how many missions run at the same time. With 2, the definitions
        // A, B and C give A and B, and C waits until one of them is collected. Secondary missions
        // get one place and daily missions three.
        settings_->MainMissions().Set(PoolOrder::Ordered, true, false, 2);
        settings_->SecondaryMissions().Set(PoolOrder::Ordered, true, false, 1);
        settings_->DailyMissions().Set(PoolOrder::Ordered, false, false, 3);
        auto& generator = settings_->MutableDailyRewardConfig();
        // An experience amount of zero is deliberate input: the daily gift has to show it as "x0"
        // instead of leaving the line out.
        generator.MutableExperienceRewardGenerator().Amount() = IntRandomizer{0, 0, 0};
        generator.MutableCurrencyRewardGenerators().push_back(std::make_unique<CurrencyRewardGenerator>());
        generator.MutableCurrencyRewardGenerators().back()->Set(dollar_.get(), LongRandomizer{700, 700, 0});
        // Settings() hands back the manager's own pointer by reference, so this assignment
        // redirects the manager to the current fixture's object. It has to be repeated for every
        // test because settings_ is new each time.
        MissionManager::Settings() = settings_.get();
    }
    // Creates a definition that pays dollars and puts it into the pool of its type. An Event
    // definition would match none of the three conditions: it would be stored but never drawn. The
    // returned pointer lets a test add further rewards before OnNewGame.
    CountedMissionData* Add(const std::string& id, float goal, MissionType type, int64_t dollars = 100) {
        auto data = Definition(id, goal, type);
        data->Rewards().AddCurrency(std::make_shared<CurrencyReward>(dollars, dollar_.get()));
        auto item = std::make_shared<MissionPoolItem>(data.get());
        if (type == MissionType::Main) settings_->MainMissions().AddItem(item);
        if (type == MissionType::Secondary) settings_->SecondaryMissions().AddItem(item);
        if (type == MissionType::Daily) settings_->DailyMissions().AddItem(item);
        // Moving the unique_ptr leaves the definition at the same address, so the plain pointer
        // already given to the pool item stays valid, also when the vector grows later.
        definitions_.push_back(std::move(data));
        return definitions_.back().get();
    }
    // Gives mission ids in display order, not the visible titles. An item without a mission
    // becomes "(empty)", which tells a panel showing its placeholder apart from a panel with no
    // items at all.
    static std::vector<std::string> Titles(const UIMissionPanel& panel) {
        std::vector<std::string> ids;
        for (const UIMission* item : panel.ShownItems()) ids.push_back(item->GetMission() ? item->GetMission()->Id() : "(empty)");
        return ids;
    }
    void CreateScreens() {
        engine::GameObject* ui = engine::GameObject::Create("UI");
        MissionScreensUi::CreateInScene(ui->transform());
    }
    int64_t Dollars() { return CurrencyManager::GetAmount(CurrencyType::Dollar); }

    std::unique_ptr<CurrencyInfo> dollar_ = engine::ScriptableObject::CreateInstance<CurrencyInfo>();
    std::unique_ptr<CurrencySettings> currencies_ = engine::ScriptableObject::CreateInstance<CurrencySettings>();
    std::unique_ptr<MissionSettings> settings_ = engine::ScriptableObject::CreateInstance<MissionSettings>();
    std::vector<std::unique_ptr<CountedMissionData>> definitions_;
};

TEST_F(MissionScreens, AnEmptyPanelShowsOneEmptyItemAndItemsFollowTheirMissionsState) {
    CreateScreens();
    UIMissionPanel* secondary = MissionScreensUi::MissionScreen()->SecondaryPanel();
    // No game has been started yet, so there are no secondary missions to list, and the panel must
    // fall back to a single placeholder item.
    secondary->Refresh();
    ASSERT_EQ(Titles(*secondary), std::vector<std::string>{"(empty)"});
    const UIMission::Parts& empty = secondary->ShownItems()[0]->GetParts();
    // Comparing with the translated key, not with a literal, keeps the check independent of the
    // language in use.
    EXPECT_EQ(empty.title->text(), platform::Localization::Translate(UIMission::kNoMissionKey));
    EXPECT_FALSE(empty.progressContainer->ActiveSelf());
    EXPECT_FALSE(empty.arrowButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(empty.collectRewardButton->gameObject()->ActiveSelf());
    EXPECT_TRUE(empty.noMissionContainer->ActiveSelf());
    // The whole reward area, its border too, is hidden.
    EXPECT_FALSE(empty.rewardContainerBorder->gameObject()->ActiveInHierarchy());

    Add("A", 2, MissionType::Main);
    Add("B", 5, MissionType::Main);
    Add("C", 5, MissionType::Main);
    MissionManager::OnNewGame();
    UIMissionPanel* main = MissionScreensUi::MissionScreen()->MainPanel();
    main->Refresh();
    ASSERT_EQ(Titles(*main), (std::vector<std::string>{"A", "B"}));
    // One event moves both missions by 2: A reaches its goal of 2, while B stands at 2 of 5. That
    // gives one ready and one unfinished item in the same panel.
    Events().OnNext(2);  // A completes
    main->Refresh();
    // Completion alone must not remove a mission. A keeps its place until its reward is collected,
    // and C is not listed yet.
    ASSERT_EQ(Titles(*main), (std::vector<std::string>{"A", "B"}));
    UIMission* ready = main->ShownItems()[0];
    UIMission* going = main->ShownItems()[1];
    // State table: the ready one shows the collect button, the other the arrow.
    EXPECT_TRUE(ready->GetParts().collectRewardButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(ready->GetParts().arrowButton->gameObject()->ActiveSelf());
    EXPECT_EQ(ready->GetParts().progressSlider->color, Colors::OkGreen);
    EXPECT_EQ(ready->GetParts().rewardContainerBorder->color, Colors::HighlightYellow);
    EXPECT_TRUE(ready->GetParts().rewardContainerBorder->gameObject()->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(ready->GetParts().progressSlider->fillAmount, 1.0f);
    EXPECT_TRUE(going->GetParts().arrowButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(going->GetParts().collectRewardButton->gameObject()->ActiveSelf());
    EXPECT_EQ(going->GetParts().progressText->text(), "2/5");
    EXPECT_EQ(going->GetParts().progressText->color, Colors::BlueText);
    // Heights by table.
    EXPECT_FLOAT_EQ(ready->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta.y, 209.0f);
    EXPECT_FLOAT_EQ(UIMission::HeightOf(MissionType::Daily), 150.0f);
    ASSERT_EQ(ready->Rewards().size(), 1u);
    EXPECT_EQ(ready->Rewards()[0]->GetWidgets().description->text(), "x100 <sprite=0 tint=1>");

    // Collecting grants once; the collected main mission leaves and its replacement is listed.
    ready->GetParts().collectRewardButton->Press();
    // No Refresh is called between the press and these checks, so the button's own handler has to
    // pay the reward and also rebuild the panel.
    EXPECT_EQ(Dollars(), 100);
    EXPECT_EQ(Titles(*main), (std::vector<std::string>{"B", "C"}));
    // Calls the handler directly on the same item object, as a late second click would. The
    // balance must stay at 100: A is already paid, and neither B nor C has reached its goal of 5.
    ready->OnCollectReward();
    EXPECT_EQ(Dollars(), 100);

}

TEST_F(MissionScreens, ThreeMainMissionsScrollInTheirPanelDownToTheLastOne) {
    // The window lies below the header: three main missions are taller than their panel.
    settings_->MainMissions().Set(PoolOrder::Ordered, true, false, 3);
    Add("A", 2, MissionType::Main);
    Add("B", 5, MissionType::Main);
    Add("C", 5, MissionType::Main);
    MissionManager::OnNewGame();
    CreateScreens();
    UIMissionPanel* main = MissionScreensUi::MissionScreen()->MainPanel();
    main->Refresh();
    ASSERT_EQ(Titles(*main), (std::vector<std::string>{"A", "B", "C"}));
    // The viewport is looked up by name, so renaming that object in the screen's builder breaks
    // this test.
    engine::Transform* viewport = main->transform()->Find("Viewport");
    ASSERT_NE(viewport, nullptr);
    auto* list = viewport->gameObject()->GetComponent<ScrollList>();
    ASSERT_NE(list, nullptr);
    // This test runs no engine step, so the list is laid out by hand before its sizes and offset
    // are read.
    list->Relayout();
    const float shown = viewport->gameObject()->GetComponent<engine::ui::RectTransform>()->sizeDelta.y;
    // Three items have two gaps between them, with none counted above the first or below the last.
    const float items = 3 * UIMission::HeightOf(MissionType::Main) + 2 * MissionScreensUi::kItemGap;
    EXPECT_FLOAT_EQ(shown, MissionScreensUi::kPanelHeight - 20 - 10 - MissionScreensUi::kListTop);
    // Guards the scroll check below: if all the items fitted, there would be no distance to scroll
    // and the expected offset would make no sense.
    ASSERT_LT(shown, items);
    EXPECT_FLOAT_EQ(list->Offset(), 0.0f);
    // The distance is far larger than the content, so the resulting offset shows the clamp at
    // items - shown and not the requested amount.
    list->ScrollBy(10000);
    EXPECT_FLOAT_EQ(list->Offset(), items - shown) << "the last mission's bottom at the panel's, no further";
}

// In the main item and in the shorter daily one, the two rewards sit inside their box, and the box
// clears the progress row and the button below and beside it, ready or not.
TEST_F(MissionScreens, AnItemsRewardBoxClearsItsProgressRowAndButtonInEitherHeight) {
    for (const MissionType type : {MissionType::Main, MissionType::Daily}) {
        // Goal 1 against goal 5 means that the single event of 1 sent below finishes one mission
        // of each type and leaves the other running, so both button states are measured in both
        // heights.
        CountedMissionData* done = Add(type == MissionType::Main ? "main_done" : "daily_done", 1, type);
        CountedMissionData* going = Add(type == MissionType::Main ? "main_going" : "daily_going", 5, type);
        // Add has already given a dollar reward. The experience makes it two, the count that the
        // box has to hold side by side.
        done->Rewards().SetExperience(std::make_shared<ExperienceReward>(40));
        going->Rewards().SetExperience(std::make_shared<ExperienceReward>(40));
    }
    MissionManager::OnNewGame();
    Events().OnNext(1);
    CreateScreens();
    MissionScreensUi::MissionScreen()->Display(false);
    // Runs one engine step after the screen is displayed and before any screen rectangle is read.
    engine::EngineLoop::Step();
    for (UIMissionPanel* panel : {MissionScreensUi::MissionScreen()->MainPanel(), MissionScreensUi::DailyScreen()->Panel()}) {
        panel->Refresh();
        // Both panels show two items for different reasons: the main pool is limited to two, while
        // the daily pool has room for three but holds two definitions.
        ASSERT_EQ(panel->ShownItems().size(), 2u);
        for (UIMission* item : panel->ShownItems()) {
            SCOPED_TRACE(item->GetMission()->Id());
            const UIMission::Parts& parts = item->GetParts();
            // Takes any component and measures the object it sits on, so items, rewards, texts and
            // buttons are all compared in the same screen coordinates.
            auto rect = [](const engine::Component* c) { return c->gameObject()->GetComponent<engine::ui::RectTransform>()->ScreenRect(); };
            const engine::ui::Rect box = rect(parts.rewardContainerBorder);
            const engine::ui::Rect whole = rect(item);
            ASSERT_EQ(item->Rewards().size(), 2u);
            for (const RewardUI* reward : item->Rewards()) {
                const engine::ui::Rect shown = rect(reward);
                EXPECT_TRUE(shown.x >= box.x && shown.xMax() <= box.xMax() && shown.y >= box.y && shown.yMax() <= box.yMax()) << "a reward outside its box";
            }
            EXPECT_TRUE(box.y >= whole.y && box.yMax() <= whole.yMax()) << "the box inside its item";
            EXPECT_FALSE(box.Overlaps(rect(parts.progressSlider))) << "the progress bar";
            EXPECT_FALSE(box.Overlaps(rect(parts.progressText))) << "the progress figure";
            // Both buttons are tested on every item, although an item shows one of them at a time.
            // The hidden one's place has to stay clear too, because it appears when the mission's
            // state changes.
            EXPECT_FALSE(box.Overlaps(rect(parts.collectRewardButton))) << "the collect button";
            EXPECT_FALSE(box.Overlaps(rect(parts.arrowButton))) << "the go button";
        }
    }
}

TEST(MissionPanelSorting, TheEventPanelListsReadyThenInProgressThenCollected) {
    // There is no fixture here, so the counted mission kind has to be installed before runtime
    // missions are created from the definitions.
    InstallCountedKind();
    std::vector<std::unique_ptr<CountedMissionData>> data;
    for (const char* id : {"A", "B", "C", "D"}) data.push_back(Definition(id, 1, MissionType::Event));
    std::vector<std::shared_ptr<Mission>> missions;
    for (const auto& d : data) missions.push_back(d->CreateRuntimeObject());
    missions[0]->SetProgress(1);
    missions[0]->IsCollected().SetValue(true);  // A collected
    missions[1]->SetProgress(1);                // B ready
    // C and D in progress: by id.
    std::vector<std::shared_ptr<Mission>> shuffled{missions[3], missions[0], missions[2], missions[1]};
    std::vector<std::string> ids;
    // The input order is D, A, C, B. B comes first as ready, C and D follow by id although D was
    // given earlier, and the collected A goes last.
    for (const auto& m : UIMissionPanel::Sorted(MissionType::Event, shuffled)) ids.push_back(m->Id());
    EXPECT_EQ(ids, (std::vector<std::string>{"B", "C", "D", "A"}));
}

TEST_F(MissionScreens, TheDailyGaugeAndGiftFollowTheCollectedMissions) {
    CountedMissionData* one = Add("one", 1, MissionType::Daily, 10);
    Add("two", 3, MissionType::Daily, 10);
    Add("three", 3, MissionType::Daily, 10);
    (void)one;
    MissionManager::OnNewGame();
    CreateScreens();
    UIDailyMissionScreen* screen = MissionScreensUi::DailyScreen();
    screen->Display(false);
    engine::EngineLoop::Step();
    UIDailyMissionHeader* header = screen->Header();
    UIDailyMissionHeaderGauge* gauge = header->GetParts().progressGauge;
    UIDailyMissionHeaderRewards* gift = header->GetParts().rewards;
    ASSERT_EQ(gauge->Steps().size(), 3u);
    EXPECT_FLOAT_EQ(gauge->GetParts().gaugeFill->fillAmount, 0.0f);

    // One collected of three: the first step done, the others numbered 2 and 3.
    Events().OnNext(1);
    // Collected through the manager instead of the item's button, hence the explicit header
    // Refresh that follows.
    MissionManager::CollectMission(*MissionManager::CurrentDailyMissions().Get(0));
    header->Refresh();
    EXPECT_FLOAT_EQ(gauge->GetParts().gaugeFill->fillAmount, 1.0f / 3.0f);
    EXPECT_TRUE(gauge->Steps()[0]->GetParts().icon->gameObject()->ActiveSelf());
    EXPECT_FALSE(gauge->Steps()[0]->GetParts().index->gameObject()->ActiveSelf());
    EXPECT_EQ(gauge->Steps()[1]->GetParts().index->text(), "2");
    EXPECT_EQ(gauge->Steps()[2]->GetParts().index->text(), "3");
    EXPECT_FALSE(gauge->Steps()[1]->GetParts().icon->gameObject()->ActiveSelf());
    EXPECT_EQ(gift->GetParts().giftIcon->sprite, gift->GetParts().giftClosedSprite);
    EXPECT_FALSE(gift->GetParts().collectButton->gameObject()->ActiveSelf());
    // The steps: x = start + i × (width / n + 1).
    EXPECT_FLOAT_EQ(gauge->Steps()[0]->transform()->LocalPosition().x, 460.0f / 3.0f + 1.0f);
    // The gift shows experience 0 too, then the dollars.
    ASSERT_EQ(gift->Rewards().size(), 1u + MissionManager::DailyRewards()->Currencies().size());
    EXPECT_EQ(gift->Rewards()[0]->GetWidgets().description->text(), "x0 <sprite=12 tint=1>");

    // Every daily mission collected: the gift opens, its button shows; collecting it once.
    Events().OnNext(3);
    // Collected daily missions keep their place in the table, so indexes 1 and 2 still mean "two"
    // and "three" after index 0 was collected. Both are complete: 1 from the first event plus 3
    // from the second passes their goal of 3.
    MissionManager::CollectMission(*MissionManager::CurrentDailyMissions().Get(1));
    MissionManager::CollectMission(*MissionManager::CurrentDailyMissions().Get(2));
    header->Refresh();
    EXPECT_EQ(gift->GetParts().giftIcon->sprite, gift->GetParts().giftOpenedSprite);
    ASSERT_TRUE(gift->GetParts().collectButton->gameObject()->ActiveSelf());
    EXPECT_EQ(gauge->GetParts().gaugeFill->color, Colors::OkGreen);
    gift->GetParts().collectButton->Press();
    // The press has to update gift, gauge and timers by itself, since the header is not refreshed
    // again. The gauge and the expiry time give way to the time until the next missions.
    EXPECT_TRUE(MissionManager::DailyRewards()->IsCollected().Value());
    EXPECT_FALSE(gift->GetParts().collectButton->gameObject()->ActiveSelf());
    EXPECT_FALSE(gauge->gameObject()->ActiveSelf());
    EXPECT_FALSE(header->GetParts().timeUntilExpire->gameObject()->ActiveSelf());
    EXPECT_TRUE(header->GetParts().timeUntilNextObject->ActiveSelf());
    EXPECT_FLOAT_EQ(gift->GetParts().rewardCollected->alpha, 1.0f);
    EXPECT_FLOAT_EQ(gift->GetParts().rewardContent->alpha, 0.0f);
    // A collected daily mission stays with its mark.
    screen->Panel()->Refresh();
    const auto shown = screen->Panel()->ShownItems();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0]->GetParts().collectedState->ActiveSelf());
}

TEST_F(MissionScreens, WithoutDailyMissionsTheGiftCountsAsAllDoneAndTheTimeReadsInstantAtTheEnd) {
    // Nothing was added, so the daily table is empty and "all collected" holds with zero missions.
    // The gift therefore shows its opened sprite.
    MissionManager::OnNewGame();
    CreateScreens();
    UIDailyMissionHeader* header = MissionScreensUi::DailyScreen()->Header();
    // The daily screen is never displayed in this test, so the header is initialized by hand
    // before its first Refresh.
    header->Initialize();
    header->Refresh();
    EXPECT_EQ(header->GetParts().rewards->GetParts().giftIcon->sprite, header->GetParts().rewards->GetParts().giftOpenedSprite);
    // Missions last 24 hours, so this leaves half a second. With less than one whole second
    // remaining, the text is a word and not a zero count.
    engine::Clock::SetManual(MissionManager::LastDailyMissionRefreshTime().AddHours(24).AddMilliseconds(-500));
    EXPECT_EQ(UIDailyMissionHeader::RemainingTimeText(), "Instant");
}

// ---- badges ----

class MissionBadges : public MissionScreens {
protected:
    // The manager goes before the tree it fills.
    void TearDown() override {
        // manager_ stays null in a test that never calls Start, such as the tab holder's.
        // Otherwise it is destroyed at once, before the base teardown, because it was given the
        // address of tree_.
        if (manager_) engine::Object::DestroyImmediate(manager_->gameObject());
        MissionScreens::TearDown();
    }
    // Called after missions have already progressed, so the manager must count what is waiting at
    // its creation as well as later changes. The game is tagged ready before the manager is added.
    MissionNotificationBadgeManager* Start() {
        GameInitializationStatus::TagGameAsReady();
        manager_ = engine::GameObject::Create("Badges")->AddComponent<MissionNotificationBadgeManager>(&tree_);
        return manager_;
    }
    Pipwhistle::NotificationBadgeTreeElement tree_;
    MissionNotificationBadgeManager* manager_ = nullptr;
};

TEST_F(MissionBadges, GroupsCountTheMissionsWaitingForCollection) {
    Add("M1", 1, MissionType::Main);
    Add("M2", 1, MissionType::Main);
    Add("S1", 2, MissionType::Secondary);
    Add("D1", 5, MissionType::Daily);
    Add("D2", 1, MissionType::Daily);
    MissionManager::OnNewGame();
    Events().OnNext(1);  // M1, M2 and D2 complete
    Start();
    EXPECT_EQ(tree_.CurrentCount("Main"), 2);
    EXPECT_EQ(tree_.CurrentCount("Daily"), 1);
    // Get returns an optional, so 0 here means that the leaf exists with nothing to collect. A
    // missing leaf would have no value and fail this check.
    EXPECT_EQ(tree_.Tree().Get("Daily/D1"), 0);
    EXPECT_EQ(tree_.CurrentCount("Event"), 0);
    // A completed secondary mission counts under Main.
    Events().OnNext(1);
    EXPECT_EQ(tree_.Tree().Get("Main/S1"), 1);
    EXPECT_EQ(tree_.CurrentCount("Main"), 3);

    // A collected daily mission keeps its 0 leaf; a collected main mission's leaf goes.
    MissionManager::CollectMission(*MissionManager::CurrentDailyMissions().Get(1));
    EXPECT_EQ(tree_.Tree().Get("Daily/D2"), 0);
    MissionManager::CollectMission(*MissionManager::CurrentMainMissions().Get(0));
    EXPECT_FALSE(tree_.Tree().Get("Main/M1").has_value());
    // With M1 gone, M2 and the secondary S1 are left, which makes 2.
    EXPECT_EQ(tree_.CurrentCount("Main"), 2);

    // Emptying the secondary table leaves the main missions' leaves.
    MissionManager::CompleteCurrentMissions(MissionType::Secondary);
    // Main and secondary missions share the "Main" group, so clearing one type must not wipe the
    // whole group.
    EXPECT_EQ(tree_.Tree().Get("Main/M2"), 1);
}

TEST_F(MissionBadges, TheTabHolderGivesItsGroupOnceTheGameIsReady) {
    // The holder is created before the game is ready, so it has to publish its path later, when
    // the status changes, and not just read the status once on creation.
    auto* holder = engine::GameObject::Create("Tab")->AddComponent<NotificationBadgeMissionTabPathHolder>(MissionType::Event);
    EXPECT_FALSE(holder->Path().Value().has_value());
    GameInitializationStatus::TagGameAsReady();
    EXPECT_EQ(holder->Path().Value(), std::optional<std::string>("Event"));
}

// ---- live events ----

TEST(LiveEventCountdown, TheTextShowsTheRemainingTimeBehindTheClockSprite) {
    using platform::Localization;
    // The unit names come from the same translations as the tested text, so the expected strings
    // hold in any language.
    const std::string d = Localization::Translate("Time/Days"), h = Localization::Translate("Time/Hours"),
                      m = Localization::Translate("Time/Minutes"), s = Localization::Translate("Time/Seconds");
    // With a day or more left, the text stops at minutes and pads hours and minutes to two digits:
    // 93780 seconds give 1 day, 02 hours, 03 minutes. Below a minute, the seconds stand alone.
    struct Case {
        TimeSpan remaining;
        std::string expected;
    };
    const Case cases[] = {
        {TimeSpan::FromSeconds(86400 + 2 * 3600 + 3 * 60), "<sprite=22>1" + d + " 02" + h + " 03" + m},
        {TimeSpan::FromSeconds(59), "<sprite=22>59" + s},
        {TimeSpan::FromSeconds(-30), "<sprite=22>00" + s},  // the end passed: zero
    };
    for (const Case& c : cases) EXPECT_EQ(LiveEventTimer::CountdownText(c.remaining), c.expected) << c.expected;
}

// Exposes the base class's protected in-progress flag, so a test can switch a funnel on and off
// without running one.
class SettableFunnelManager : public FunnelManager {
public:
    void Set(bool running) { aFunnelIsInProgress_.SetValue(running); }
};

TEST(LiveEventBanner, WithoutAnEndDateTheCountdownHidesAndAClickDuringAFunnelDoesNothing) {
    engine::GameObject* timerObject = engine::GameObject::Create("Timer");
    auto* text = timerObject->AddComponent<engine::ui::Text>();
    auto* timer = timerObject->AddComponent<LiveEventTimer>(text);
    // An event without an end date has nothing to count down to, so the timer switches off the
    // very object it sits on.
    timer->Refresh(LiveEvent(nullptr, std::nullopt));
    EXPECT_FALSE(timerObject->ActiveSelf());

    auto* funnels = engine::GameObject::Create("Funnels")->AddComponent<SettableFunnelManager>();
    auto* live = engine::GameObject::Create("LiveEvents")->AddComponent<LiveEventManager>();
    auto event = std::make_shared<LiveEvent>(nullptr, engine::Clock::UtcNow().AddDays(2));
    event->SetAirlineIds({"no_such_airline"});
    live->SetMainEvent(event);
    // The banner is handed neither manager, so both must exist before it is clicked.
    auto* redirection = engine::GameObject::Create("Banner")->AddComponent<LiveEventHomepageBannerRedirection>();
    funnels->Set(true);
    redirection->OnPointerClick();
    // A click during a funnel is dropped before it is counted, so the counter tells a blocked
    // click apart from one that was accepted but found no airline, as happens below.
    EXPECT_EQ(redirection->Clicks(), 0);
    funnels->Set(false);
    // An airline the game data does not know opens nothing.
    int opened = 0;
    // Takes a copy of the shared opener, because the replacement captures the local variable
    // opened by reference. The original has to be put back before the test ends, or later clicks
    // would call a lambda whose variable is gone.
    const auto profileOpener = LiveEventHomepageBannerRedirection::AirlineProfileOpener();
    LiveEventHomepageBannerRedirection::AirlineProfileOpener() = [&opened](Airline*) { ++opened; };
    redirection->OnPointerClick();
    EXPECT_EQ(redirection->Clicks(), 1);
    EXPECT_EQ(opened, 0);
    LiveEventHomepageBannerRedirection::AirlineProfileOpener() = profileOpener;
}

// The banner and the event screen's pass button open a known airline's profile on its pass tab
// through the UI manager.
TEST(LiveEventBanner, AKnownAirlineOpensItsProfileOnTheAirlinePassTab) {
    // The airline id used below must be known to the loaded game data. Otherwise the click would
    // open nothing, as with the unknown airline in the previous test.
    ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
    auto* live = engine::GameObject::Create("LiveEvents")->AddComponent<LiveEventManager>();
    auto event = std::make_shared<LiveEvent>(nullptr, engine::Clock::UtcNow().AddDays(2));
    event->SetAirlineIds({"airline_swiftjet"});
    live->SetMainEvent(event);
    auto* redirection = engine::GameObject::Create("Banner")->AddComponent<LiveEventHomepageBannerRedirection>();
    redirection->OnPointerClick();
    const auto& request = UIManager::PendingAirlineProfileRequest();
    // Asserted, not merely expected, because the next lines read through the optional.
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->airlineId, "airline_swiftjet");
    EXPECT_EQ(request->tab, UIManager::AirlineProfileTab::AirlinePass);
}

}  // namespace
}  // namespace mission_screens
}  // namespace airport::testing

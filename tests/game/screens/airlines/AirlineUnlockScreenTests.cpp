// The airline-unlock screen in a headless scene over the default pack's three airlines: the list's
// order and filters, the toggles' states (no airline of a haul, a funnel running), the last
// favourite removed, a locked cell unlocked and rebuilt unlocked, the relationship arrow, the
// showcase's items, both badges, and what opening and closing the screen store.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Livery.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/Colors.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameDataLists.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/airlines/UIAirlineUnlockList.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "platform/localization/Localization.h"
#include "platform/tweening/Tween.h"
#include "support/TempFolder.h"

namespace airport {
namespace airline_unlock_screen_tests {
namespace {

// Seconds since the Unix epoch. The clock is fixed at this moment, so the time left of a live
// event doesn't depend on when or how fast the tests run.
constexpr int64_t kNow = 1'750'000'000;
// Also the expected order of an unfiltered list, because the records are created by walking it.
const std::vector<std::string> kAll{"airline_horizon", "airline_swiftjet", "airline_oceania"};

// Deriving gives access to the manager's progress flag, so a test can begin a funnel without
// playing one.
class TestFunnels : public FunnelManager {
public:
    void SetInProgress(bool inProgress) { aFunnelIsInProgress_.SetValue(inProgress); }
};

// Sets up the unlock screen with a fixed clock, a temporary data folder and one record for each
// airline of the pack. Tests change the records through Row, open the screen with Open, and then
// read either the adapter's rows through Shown or the active cells through Cells. With this pack
// horizon starts unlocked and the other two locked, which the cell counts and the live-event cases
// rely on. Ordering and showcase contents are also asked for directly, without opening the screen.
class AirlineUnlockScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // Done before anything else, so that what the test stores goes to its own temporary
        // folder.
        engine::Application::SetPersistentDataPath(folder.Path().string());
        // A tick is 100 nanoseconds, so a second has 10,000,000 of them: the seconds of kNow are
        // scaled by that and added to the tick value of the Unix epoch.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kNow * 10'000'000LL);
        ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        platform::Localization::SetLanguage("English");
        Player::CreateInScene(Player::SettingsFrom(*ContentPack::Current()));
        // The lists must name the airlines before the screen is opened: an id taken out of the
        // second one disappears from the screen, as the filter test shows.
        GameDataLists::Farmable().Items() = kAll;
        GameDataLists::Unlockable().Items() = kAll;
        for (const std::string& id : kAll) {
            auto row = std::make_shared<PlayerAirlineRow>(*GameData::GetAirline(id));
            PlayerAirlinesData::Airlines().push_back(row);
        }
        GameInitializationStatus::TagGameAsReady();
        ui = RunningGameUi::CreateInScene();
        list = UIAirlineUnlockList::CreateInScene(nullptr);
        engine::EngineLoop::Step(2);
    }
    void TearDown() override {
        // The lists are static and would carry their ids into the next test.
        GameDataLists::Farmable().Clear();
        GameDataLists::Unlockable().Clear();
    }

    // Gives the live record, which the screen observes, and throws for an id without one so that a
    // mistyped id is reported by name.
    static PlayerAirlineRow& Row(const std::string& id) {
        for (const auto& row : PlayerAirlinesData::Airlines())
            if (row->AirlineId() == id) return *row;
        throw std::runtime_error("no record " + id);
    }
    static std::vector<std::string> Ids(const std::vector<AirlineRowPtr>& rows) {
        std::vector<std::string> ids;
        for (const auto& row : rows) ids.push_back(row->AirlineId());
        return ids;
    }
    // Reads the adapter and not the cells, so the result is the filtered and ordered list whether
    // or not a row has a cell at the moment.
    std::vector<std::string> Shown() {
        std::vector<std::string> ids;
        auto& items = list->GetParts().adapter->Items();
        for (int i = 0; i < items.Count(); ++i) ids.push_back(items.Get(i)->AirlineId());
        return ids;
    }
    void Open() {
        UIManager::OpenAirlineUnlockScreen(false);
        // Several frames, because the tests look for finished cells right after opening.
        engine::EngineLoop::Step(6);
    }
    // A negative number of seconds makes an event that is already over. The manager is created at
    // the first need, so a test that runs no event has none.
    static void RunEvent(std::vector<std::string> ids, int64_t secondsLeft) {
        auto* manager = LiveEventManager::Instance();
        if (!manager) manager = engine::GameObject::Create("LiveEventManager")->AddComponent<LiveEventManager>();
        auto event = std::make_shared<LiveEvent>(nullptr, engine::Clock::UtcNow() + TimeSpan::FromSeconds(static_cast<double>(secondsLeft)));
        event->SetAirlineIds(std::move(ids));
        manager->AddSecondaryEvent(event);
    }
    template <class T>
    std::vector<T*> Cells() {
        // Cells on inactive objects are left out, so the counts cover what the screen really
        // shows.
        std::vector<T*> cells;
        for (T* cell : engine::Object::FindObjectsOfType<T>())
            if (cell->gameObject()->ActiveInHierarchy()) cells.push_back(cell);
        return cells;
    }

    engine::testing::TempFolder folder;
    RunningGameUi* ui = nullptr;
    UIAirlineUnlockList* list = nullptr;
};

TEST_F(AirlineUnlockScreen, TheListPutsLiveEventAirlinesFirstThenFavouritesInTheRecordsOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> favourites;
        std::vector<std::string> eventAirlines;
        int64_t eventSecondsLeft;
        std::vector<std::string> expected;
    };
    // The favourites of the second case are named oceania first, yet swiftjet is expected first:
    // among favourites the records' order decides, not the order of marking. Without an event
    // locked oceania is listed as usual; it drops out when its event has ended.
    const Case cases[] = {
        {"records' order", {}, {}, 0, kAll},
        {"favourites first", {"airline_oceania", "airline_swiftjet"}, {}, 0, {"airline_swiftjet", "airline_oceania", "airline_horizon"}},
        {"a live event before the favourites", {"airline_swiftjet"}, {"airline_oceania"}, 3600,
         {"airline_oceania", "airline_swiftjet", "airline_horizon"}},
        // A locked airline of an event that has ended is not listed.
        {"an ended event", {}, {"airline_oceania"}, -10, {"airline_horizon", "airline_swiftjet"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The records are shared by all cases, so the favourites of the case before are cleared
        // first.
        for (const std::string& id : kAll) Row(id)._favoriteAirline.SetValue(false);
        for (const std::string& id : c.favourites) Row(id)._favoriteAirline.SetValue(true);
        if (!c.eventAirlines.empty()) RunEvent(c.eventAirlines, c.eventSecondsLeft);
        EXPECT_EQ(Ids(UIAirlineUnlockList::CreateViewList()), c.expected);
        // Destroyed at once because no frame runs between the cases; a manager left alive would
        // bring its event into the next one.
        if (auto* manager = LiveEventManager::Instance()) engine::Object::DestroyImmediate(manager->gameObject());
    }
}

TEST_F(AirlineUnlockScreen, TheFiltersShowTheirAirlinesAndAHaulWithNoneIsDisabled) {
    Open();
    ASSERT_TRUE(list->IsVisible());
    EXPECT_EQ(Shown(), kAll) << "opens on all";
    const UIAirlineUnlockList::Parts& parts = list->GetParts();
    // The hauls overlap: horizon appears under two filters, swiftjet under one and oceania under
    // two, so a filter that kept a single haul for each airline would fail. "All" comes last to
    // show that the filtered rows return.
    struct Case {
        engine::ui::Toggle* toggle;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {parts.shToggle, {"airline_horizon", "airline_swiftjet"}},
        {parts.mhToggle, {"airline_horizon", "airline_oceania"}},
        {parts.lhToggle, {"airline_oceania"}},
        {parts.allToggle, kAll},
    };
    for (const Case& c : cases) {
        // Switching the toggle on filters the list immediately, so the rows can be read without a
        // frame.
        c.toggle->SetIsOn(true);
        EXPECT_EQ(Shown(), c.shown) << c.toggle->gameObject()->Name();
    }
    EXPECT_FALSE(parts.favoriteToggle->gameObject()->ActiveSelf()) << "no favourite";

    // Without a long-haul airline listed, the long-haul filter is off.
    list->Hide();
    engine::EngineLoop::Step(2);
    // Changed while the screen is closed. Oceania, the one long-haul airline, is no longer listed,
    // and the next opening decides anew which filters are offered.
    GameDataLists::Unlockable().Items() = {"airline_horizon", "airline_swiftjet"};
    Open();
    EXPECT_FALSE(parts.lhToggle->gameObject()->ActiveSelf());
    EXPECT_TRUE(parts.shToggle->gameObject()->ActiveSelf());
}

TEST_F(AirlineUnlockScreen, RemovingTheLastFavouriteUnderTheFavouritesFilterSwitchesToAll) {
    // Marked before the opening, since the favourites filter is shown only when there is a
    // favourite.
    Row("airline_swiftjet").SetFavorite(true);
    Open();
    const UIAirlineUnlockList::Parts& parts = list->GetParts();
    ASSERT_TRUE(parts.favoriteToggle->gameObject()->ActiveSelf());
    parts.favoriteToggle->SetIsOn(true);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"airline_swiftjet"}));
    // The change is made on the record while the screen is open. The filter would now be empty, so
    // the screen moves to "all" by itself and hides the toggle, without a frame in between.
    Row("airline_swiftjet").SetFavorite(false);
    EXPECT_TRUE(parts.allToggle->isOn());
    EXPECT_EQ(Shown(), kAll);
    EXPECT_FALSE(parts.favoriteToggle->gameObject()->ActiveSelf());
}

TEST_F(AirlineUnlockScreen, DuringAFunnelNoFilterCanBeUsedAndOnlyThenAnAirlineCanBePutFirst) {
    // Created before the screen opens, with no funnel running yet, so the first attempt below
    // meets a manager that reports none.
    auto* funnels = engine::GameObject::Create("Funnels")->AddComponent<TestFunnels>();
    Open();
    list->PutAirlineFirst("airline_oceania");
    EXPECT_EQ(Shown(), kAll) << "outside a funnel it does nothing";
    funnels->SetInProgress(true);
    const UIAirlineUnlockList::Parts& parts = list->GetParts();
    // All five filters are covered, the hidden favourites toggle included, because the lock
    // concerns the toggle's use and not its visibility.
    for (engine::ui::Toggle* toggle : {parts.favoriteToggle, parts.allToggle, parts.shToggle, parts.mhToggle, parts.lhToggle})
        EXPECT_FALSE(toggle->interactable) << toggle->gameObject()->Name();
    list->PutAirlineFirst("airline_oceania");
    // The airline named moves to the front and the other two keep their order behind it.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"airline_oceania", "airline_horizon", "airline_swiftjet"}));
}

TEST_F(AirlineUnlockScreen, ALockedCellUnlocksThroughItsPanelAndIsRebuiltUnlocked) {
    Open();
    // Two of three airlines start locked. The count drops to one at the end of the test, when
    // swiftjet has moved to the other kind of cell.
    ASSERT_EQ(Cells<UIAirlineUnlockItemLocked>().size(), 2u);
    UIAirlineUnlockItemLocked* cell = nullptr;
    for (UIAirlineUnlockItemLocked* locked : Cells<UIAirlineUnlockItemLocked>())
        if (locked->Row()->AirlineId() == "airline_swiftjet") cell = locked;
    ASSERT_NE(cell, nullptr);
    PlayerAirlineRow& swift = Row("airline_swiftjet");
    // Called by hand, so the test doesn't have to meet the airline's own conditions for unlocking;
    // it enables the button that opens the panel.
    cell->OnIsUnlockableChanged(true);
    EXPECT_TRUE(cell->_openUnlockPanelButton->interactable);

    // The currency comes from the airline's configuration, so the balance set below is the one
    // that Unlock checks.
    Currency* dollars = CurrencyManager::GetCurrency(swift.Airline()->UnlockCurrency());
    ASSERT_NE(dollars, nullptr);
    const int64_t price = swift.Airline()->UnlockPrice();
    cell->OpenUnlockPanel();
    EXPECT_TRUE(cell->IsUnlockPanelOpen());
    ASSERT_NE(cell->OpenSequence(), nullptr);
    // The length of the opening animation is read from the sequence, without playing it.
    EXPECT_FLOAT_EQ(cell->OpenSequence()->Duration(), 0.5f);

    // One unit short of the price: the attempt must fail and leave both the panel open and the
    // record locked, so the player can try again.
    dollars->SetValue(price - 1);
    EXPECT_FALSE(cell->Unlock()) << "not enough money";
    EXPECT_TRUE(cell->IsUnlockPanelOpen());
    EXPECT_FALSE(swift.IsUnlocked());

    // Exactly the price is enough, and the balance of 0 afterwards shows that the full price was
    // taken once.
    dollars->SetValue(price);
    EXPECT_TRUE(cell->Unlock());
    EXPECT_TRUE(swift.IsUnlocked());
    EXPECT_EQ(dollars->Value(), 0);
    // The cell is replaced by one of another type, not changed in place, so some frames pass and
    // the cells are then searched again instead of using the old pointer.
    engine::EngineLoop::Step(3);
    bool rebuilt = false;
    // An active cell may have no record, hence the null test before the id is read.
    for (UIAirlineUnlockItemUnlocked* unlocked : Cells<UIAirlineUnlockItemUnlocked>())
        if (unlocked->Row() && unlocked->Row()->AirlineId() == "airline_swiftjet") {
            rebuilt = true;
            EXPECT_EQ(unlocked->_relationship->text(), std::to_string(swift.Relationship()));
            EXPECT_EQ(unlocked->_rank->text(), "Rank 0");
        }
    EXPECT_TRUE(rebuilt);
    EXPECT_EQ(Cells<UIAirlineUnlockItemLocked>().size(), 1u);
}

TEST_F(AirlineUnlockScreen, TheArrowShowsTheRelationshipsMoveSinceTheScreenWasLastClosed) {
    Open();
    std::vector<UIAirlineUnlockItemUnlocked*> cells = Cells<UIAirlineUnlockItemUnlocked>();
    ASSERT_EQ(cells.size(), 1u);
    UIAirlineUnlockItemUnlocked* cell = cells[0];
    // Set with the cell already on screen; the cases below then compare this 40 with different
    // remembered values.
    Row("airline_horizon").SetRelationship(40);
    struct Case {
        int32_t stored;
        bool shown;
        engine::Color color;
        float zTurn;
    };
    // The current value is 40. Remembered 40 means no move and no arrow; 30 means a rise of 10,
    // positive colour and arrow upright; 55 means a fall of 15, negative colour and the arrow
    // turned by 180 degrees.
    const Case cases[] = {{40, false, {}, 0}, {30, true, Colors::PositiveValue, 0}, {55, true, Colors::NegativeValue, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        cell->CheckForNotifications(c.stored);
        EXPECT_EQ(cell->_relationshipArrow->gameObject()->ActiveSelf(), c.shown);
        // The colour and the angle of a hidden arrow carry no meaning, so they aren't compared.
        if (!c.shown) continue;
        EXPECT_EQ(cell->_relationshipArrow->color, c.color);
        // Half a turn may be reported as 180 or as -180 degrees, so the sign is dropped before
        // comparing.
        EXPECT_NEAR(std::abs(cell->_relationshipArrow->transform()->LocalRotation().EulerAngles().z), c.zTurn, 0.01f);
    }
    // A missing preference counts as 0; closing stores every relationship.
    EXPECT_EQ(Row("airline_horizon").LastRelationshipSeenInUI(), 0);
    list->Hide();
    engine::EngineLoop::Step(2);
    // The fallback of -1 tells a stored 0 from a preference that was never written, which matters
    // for oceania, whose relationship is 0.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AirlineRelationship_airline_horizon", -1), 40);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("AirlineRelationship_airline_oceania", -1), 0);
    // Closing also empties the adapter, so the next opening begins with a fresh list.
    EXPECT_EQ(list->GetParts().adapter->Items().Count(), 0);
}

TEST_F(AirlineUnlockScreen, OpeningMarksTheFeatureUsed) {
    // The rows are made from these ids, so the id must be there before CreateFeatureRows and the
    // row before the screen opens.
    GameData::AllFeatureIds() = {"unlock_airline_window"};
    PlayerData::CreateFeatureRows();
    Open();
    EXPECT_TRUE(PlayerData::GetFeatureRow("unlock_airline_window")->HasBeenUsed().Value());
}

TEST_F(AirlineUnlockScreen, TheShowcaseShowsEachBuildableOnceAndAnAircraftModelAtEachRank) {
    Airline* horizon = GameData::GetAirline("airline_horizon");
    BuildableConfiguration* desk = GameData::GetBuildableTemplate("checkin_desk");
    ASSERT_NE(desk, nullptr);
    Livery* livery = nullptr;
    // Any livery with a model will do here, whoever its airline is, because the showcase uses the
    // model.
    for (Livery* candidate : ContentPack::Current()->All<Livery>())
        if (candidate->GetAircraftModel() && !livery) livery = candidate;
    ASSERT_NE(livery, nullptr);
    const auto reward = [](int32_t rank, RewardType type, BuildableConfiguration* buildable, Livery* withLivery) {
        AirlinePassReward made;
        made._rank = rank;
        made.rewardType = type;
        made._buildable = buildable;
        made._livery = withLivery;
        return made;
    };
    AirlinePassConfig pass;
    // Out of rank order in the pack: shown in rank order.
    pass.Set(horizon, {reward(3, RewardType::Buildable, desk, nullptr), reward(1, RewardType::Buildable, desk, nullptr),
                       reward(2, RewardType::AircraftModel, nullptr, livery), reward(4, RewardType::AircraftModel, nullptr, livery),
                       reward(5, RewardType::Blueprint, nullptr, nullptr)});
    GameData::AllAirlinePasses() = {&pass};
    const std::string category = Tinkerholt::Extensions::EnumNames<BuildableCategory>::Name(desk->Category());
    const std::string model = livery->GetAircraftModel()->Id();
    // Sorted by rank the rewards are desk, model, desk, model, blueprint. The desk is kept at rank
    // 1 and dropped at rank 3, the model stays at both 2 and 4, and the blueprint, which has
    // neither buildable nor livery, adds nothing.
    EXPECT_EQ(UIBuildableShowcasePopup::ItemsOf(*horizon),
              (std::vector<ShowcaseItem>{{desk->Id(), category}, {model, "Aircraft"}, {model, "Aircraft"}}));
    EXPECT_TRUE(UIBuildableShowcasePopup::ItemsOf(*GameData::GetAirline("airline_oceania")).empty()) << "no pass";

    Open();
    // The popup is reached through its static instance, which is asked for once the screen has
    // been opened.
    UIBuildableShowcasePopup* popup = UIBuildableShowcasePopup::Instance();
    ASSERT_NE(popup, nullptr);
    popup->SetAirline(Row("airline_horizon"));
    EXPECT_TRUE(popup->IsOpen());
    // The pass is a local and this fixture's TearDown doesn't clear the passes, so its address is
    // taken out here.
    GameData::AllAirlinePasses().clear();
}

TEST_F(AirlineUnlockScreen, TheBadgesCountWaitingPassRanksAndAnUnlockableLockedAirline) {
    NotificationBadgeTreeElement pass;
    NotificationBadgeTreeElement unlock;
    // The component gets the addresses of both badge elements and fills them when it's created;
    // the counts are read below without a frame.
    engine::GameObject::Create("Badges")->AddComponent<AirlineNotificationManager>(&pass, &unlock);
    PlayerAirlineRow& swift = Row("airline_swiftjet");
    // Compared with the counting function because whether swiftjet can be unlocked depends on its
    // own conditions; what is checked is that the badge carries that count.
    EXPECT_EQ(unlock.CurrentCount("airline_swiftjet"), AirlineNotificationManager::UnlockBadgeCount(swift));
    EXPECT_EQ(unlock.CurrentCount("airline_horizon"), 0) << "unlocked";

    // The default pack's pass: ranks at 100, 300 and 600 experience.
    Row("airline_horizon")._passExperience.SetValue(600);
    // Reaching a threshold exactly counts: 600 covers the ranks at 100, 300 and 600, and none has
    // been collected, so three are waiting. The badge follows the change of experience without a
    // frame.
    EXPECT_EQ(pass.CurrentCount("airline_horizon"), 3);
    EXPECT_EQ(AirlineNotificationManager::UnlockBadgeCount(Row("airline_horizon")), 0);
}

}  // namespace
}  // namespace airline_unlock_screen_tests
}  // namespace airport

// The partner airlines and the airline profile over the default pack's three airlines, with a new
// save: the list's items and their switch (written to the record), the openers reaching the
// profile on their tab, each tab's rows from the record and the save, the pass ranks' states and
// their collection (stored once, an aircraft model drawing its offers), and the finished contracts'
// entries with their collect button.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePassConfig.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/ContractGeneration.h"
#include "game/data/config/Livery.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameDataLists.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/support/OpenSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/airlines/AirlinePassRankItem.h"
#include "game/screens/rewards/RewardPopups.h"
#include "game/screens/airlines/UIAirlineList.h"
#include "game/screens/airlines/UIAirlineProfile.h"
#include "game/screens/airlines/UIAirlineUnlockList.h"
#include "game/screens/buildables/BuildablePopupElements.h"
#include "game/screens/contracts/CollectContractRewardButton.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/kit/PressWidgets.h"
#include "game/screens/kit/UIAirlineItem.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/services/airlines/Player.h"
#include "game/services/airlines/PlayerAirlineRow.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/liveops/AirlinePassDataRetriever.h"
#include "platform/localization/Localization.h"
#include "game/screens/support/EnglishTexts.h"

namespace airport {
namespace airline_profile_tests {
namespace {

using Tab = UIAirlineProfile::Tab;
// The order matters: the records are created in it, and the expected partner list is built by
// walking it.
const std::vector<std::string> kAll{"airline_horizon", "airline_swiftjet", "airline_oceania"};

// A pass with an id of its own (the pack gives ids).
struct NamedPass : AirlinePassConfig {
    // The id shows up again in the save, where a collected rank is stored under the pass id with
    // the rank appended, such as "pass_horizon_RANK_2".
    explicit NamedPass(std::string id) { _id = std::move(id); }
};

// Puts both airline screens over an open save, with one record for each airline of the pack. A
// test prepares the state through Row and Sign, opens a screen through UIManager, steps the engine
// loop and then reads the shown texts, or presses buttons and looks at the record and the save.
// The records, lists, passes and offer draw are reached through static accessors, so what a test
// puts there outlives its own locals, and TearDown clears the id lists, the passes and the draw.
class AirlineScreens : public testing::OpenSave {
protected:
    void SetUp() override {
        // The base comes first here and last in TearDown, so the fixture's own setting up and
        // clearing happen between the two.
        OpenSave::SetUp();
        // A fatal failure here leaves SetUp, and GoogleTest then skips the test's body, so no test
        // runs without a pack.
        ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
        testing::LoadEnglishTexts();
        platform::Localization::SetLanguage("English");
        // The player's settings are read from the current pack, so the pack has to be loaded by
        // now.
        Player::CreateInScene(Player::SettingsFrom(*ContentPack::Current()));
        GameDataLists::Farmable().Items() = kAll;
        GameDataLists::Unlockable().Items() = kAll;
        // A record is built from the airline's configuration, which is dereferenced without a
        // check: each id must exist in the loaded pack.
        for (const std::string& id : kAll) PlayerAirlinesData::Airlines().push_back(std::make_shared<PlayerAirlineRow>(*GameData::GetAirline(id)));
        GameInitializationStatus::TagGameAsReady();
        ui = RunningGameUi::CreateInScene();
        list = UIAirlineList::CreateInScene(ui->transform());
        profile = UIAirlineProfile::CreateInScene(ui->transform());
        engine::EngineLoop::Step(2);
    }
    void TearDown() override {
        // One test installs a draw that refers to a vector on its own stack. Without this reset
        // the function would stay installed after that vector is gone.
        ContractGeneration::SetOfferDraw(nullptr);
        // The rank test puts the address of a local pass into this list, so the list must not
        // reach the next test as it is.
        GameData::AllAirlinePasses().clear();
        GameDataLists::Farmable().Clear();
        GameDataLists::Unlockable().Clear();
        OpenSave::TearDown();
    }
    // Returns the live record, so a change made through it is what the screens read. An unknown id
    // throws, which fails the test with the id in the message.
    static PlayerAirlineRow& Row(const std::string& id) {
        for (const auto& row : PlayerAirlinesData::Airlines())
            if (row->AirlineId() == id) return *row;
        throw std::runtime_error("no record " + id);
    }
    static std::string Text(const engine::ui::Text* text) { return text ? text->text() : "<none>"; }
    // A signed contract of the airline, with its signing payment.
    std::shared_ptr<PlayerContractRow> Sign(const std::string& id, const std::string& airline, int64_t signingPayment) {
        auto contract = std::make_unique<ContractInfo>(id, nullptr, airline, 500, 2.0, 5, GameData::GetAirline(airline));
        // The payment is set before the contract is handed over for signing, so it's part of what
        // the signing gets; the revenue tab's figures depend on it.
        contract->SetPaymentAtContractSigning(signingPayment);
        // Registration gets a plain pointer, and the fixture keeps the object. Moving the
        // unique_ptr into the vector below doesn't move the contract itself, so the registered
        // address stays right.
        ContractManager::Register(contract.get());
        // An EXPECT, since GoogleTest's ASSERT macros return without a value and can't be used in
        // a function that returns one.
        EXPECT_TRUE(PlayerContractData::AddSignedContract(*contract));
        contracts.push_back(std::move(contract));
        return PlayerContractData::GetContractRowById(id);
    }

    RunningGameUi* ui = nullptr;
    UIAirlineList* list = nullptr;
    UIAirlineProfile* profile = nullptr;
    // Owns the signed contracts until the fixture is destroyed, which is after TearDown, so the
    // registered pointers hold for the whole test.
    std::vector<std::unique_ptr<ContractInfo>> contracts;
};

TEST_F(AirlineScreens, TheListShowsThePartnersAndTheirSwitchWritesTheRecordAndTheProfileButtonOpensTheProfile) {
    Row("airline_swiftjet").isUnlocked.SetValue(true);
    Row("airline_swiftjet").SetActive(true);
    // The counters are written straight into the record, so no contract has to be played through
    // to get 4 contracts, 3 kept and 1 failed.
    Row("airline_swiftjet")._contractCount = 4;
    Row("airline_swiftjet")._successfulContractCount = 3;
    Row("airline_swiftjet")._failedContractCount = 1;
    const std::vector<std::shared_ptr<PlayerAirlineRow>> partners = UIAirlineList::Partners();
    std::vector<std::string> ids;
    for (const auto& row : partners) ids.push_back(row->AirlineId());
    // Built from the records' own state instead of a fixed list, because the pack may have
    // unlocked an airline from the start.
    std::vector<std::string> expected;
    for (const std::string& id : kAll)
        if (Row(id).IsUnlocked()) expected.push_back(id);
    EXPECT_EQ(ids, expected) << "the unlocked records, in the records' order";

    UIManager::OpenAirlinePartnershipScreen(true);
    engine::EngineLoop::Step(2);
    ASSERT_TRUE(list->IsVisible());
    ASSERT_EQ(list->Items().size(), expected.size());
    // The search has no bound: it relies on swiftjet having been unlocked above and on the size
    // check just before.
    size_t swift = 0;
    while (list->Items()[swift]->Record()->AirlineId() != "airline_swiftjet") ++swift;
    UIAirlineItem* item = list->Items()[swift];
    EXPECT_EQ(Text(item->GetParts()._name), GameData::GetAirline("airline_swiftjet")->BaseName());
    EXPECT_EQ(Text(item->GetParts()._contracts), UIAirlineItem::ContractsText(Row("airline_swiftjet")));
    // The line above compares the text with the function that makes it; this one checks on its own
    // that the count of 4 really appears in it.
    EXPECT_NE(Text(item->GetParts()._contracts).find('4'), std::string::npos);

    // The switch: off, then on again, each written to the record.
    ASSERT_TRUE(Row("airline_swiftjet").IsActive());
    // Items and switches run in parallel, so the same index gives the switch of the same airline.
    // Its button sits on the switch's own object.
    engine::ui::Button* toggle = list->Switches()[swift]->gameObject()->GetComponent<engine::ui::Button>();
    toggle->onClick.Invoke();
    EXPECT_FALSE(Row("airline_swiftjet").IsActive());
    // Read without a frame in between: the item follows the record within the click itself.
    EXPECT_FALSE(item->IsActivated());
    toggle->onClick.Invoke();
    EXPECT_TRUE(Row("airline_swiftjet").IsActive());

    item->GetParts()._profileButton->onClick.Invoke();
    engine::EngineLoop::Step(2);
    EXPECT_TRUE(profile->IsVisible());
    EXPECT_EQ(profile->AirlineId(), "airline_swiftjet");
    EXPECT_EQ(profile->CurrentTab(), Tab::General);
}

TEST_F(AirlineScreens, TheOpenersReachTheProfileOnTheirTabAndAnUnknownOrMissingAirlineOpensNothing) {
    // Neither an empty id nor an unknown one may open the profile. Both are tried before the first
    // valid opening, so the hidden profile can't be left over from something else.
    UIManager::OpenAirlineProfile("", UIManager::AirlineProfileTab::Pax);
    UIManager::OpenAirlineProfile("airline_nowhere", UIManager::AirlineProfileTab::Pax);
    engine::EngineLoop::Step(2);
    EXPECT_FALSE(profile->IsVisible());

    UIManager::OpenAirlineProfile("airline_horizon", UIManager::AirlineProfileTab::AirlinePass);
    engine::EngineLoop::Step(2);
    ASSERT_TRUE(profile->IsVisible());
    EXPECT_EQ(profile->CurrentTab(), Tab::AirlinePass);
    // Panels are indexed by tab: 2 belongs to the airline pass and, further down, 4 to the
    // revenue. Checking another panel as well shows that the former content is switched off.
    EXPECT_TRUE(profile->GetParts()._tabPanels[2]->ActiveSelf());
    EXPECT_FALSE(profile->GetParts()._tabPanels[0]->ActiveSelf());

    // Another airline while it shows: its figures at once.
    UIManager::OpenAirlineProfile("airline_oceania", false, UIManager::AirlineProfileTab::Relationship);
    // The profile isn't hidden in between, so this covers a change of airline on an open screen,
    // with a single frame to take it over.
    engine::EngineLoop::Step(1);
    EXPECT_EQ(profile->AirlineId(), "airline_oceania");
    EXPECT_EQ(Text(profile->GetParts()._name), GameData::GetAirline("airline_oceania")->BaseName());
    EXPECT_EQ(profile->CurrentTab(), Tab::Relationship);
    // The tabs' buttons change the tab.
    profile->GetParts()._tabButtons[4]->onClick.Invoke();
    // The tab changes within the click; no frame is needed before reading it.
    EXPECT_EQ(profile->CurrentTab(), Tab::Revenue);
    EXPECT_TRUE(profile->GetParts()._tabPanels[4]->ActiveSelf());
}

TEST_F(AirlineScreens, EachTabShowsWhatTheRecordAndTheSaveHold) {
    PlayerAirlineRow& horizon = Row("airline_horizon");
    horizon.isUnlocked.SetValue(true);
    horizon.SetRelationship(120);
    // Written after SetRelationship, so 180 stands whatever that call does with the all-time high.
    // The two differ so that a mix-up of the rows would show.
    horizon._relationshipAllTimeHigh = 180;
    horizon._contractCount = 3;
    horizon._successfulContractCount = 2;
    horizon._failedContractCount = 1;
    horizon.SetActive(false);
    horizon._passExperience.SetValue(250);
    // Two contracts for the airline shown and one for another: 1200 + 800 = 2000 is the expected
    // bonus, and the 5000 of swiftjet has to stay out.
    Sign("H-1", "airline_horizon", 1200);
    Sign("H-2", "airline_horizon", 800);
    Sign("S-1", "airline_swiftjet", 5000);

    UIManager::OpenAirlineProfile("airline_horizon", false, UIManager::AirlineProfileTab::General);
    engine::EngineLoop::Step(2);
    const std::vector<std::string> general = profile->RowValues(Tab::General);
    // The size is asserted first because the rows are then read by index.
    ASSERT_EQ(general.size(), 7u);
    EXPECT_EQ(general[0], platform::Localization::Translate("Menus/AirlineProfile/General/Inactive"));
    EXPECT_EQ(general[1], "120");
    EXPECT_EQ(general[2], "3");
    EXPECT_EQ(general[3], "2");
    EXPECT_EQ(general[4], "1");
    // Comes from the signed contracts and not from the record's counter, which was set to 3 above,
    // so the two sources can be told apart.
    EXPECT_EQ(general[5], "2") << "the two signed horizon contracts still running";

    profile->SelectTab(Tab::Pax);
    // SelectTab fills the rows at once, so the values of each tab are read here without stepping a
    // frame.
    const std::vector<std::string> pax = profile->RowValues(Tab::Pax);
    EXPECT_EQ(pax[1], "0");
    EXPECT_EQ(pax[2], "-") << "no flight: no average";

    profile->SelectTab(Tab::Relationship);
    const std::vector<std::string> relationship = profile->RowValues(Tab::Relationship);
    EXPECT_EQ(relationship[0], "120");
    EXPECT_EQ(relationship[1], "180");
    // rfind with position 0 asks whether the text begins with "150"; the rest of the row's text is
    // left open.
    EXPECT_EQ(relationship[2].rfind("150", 0), 0u) << relationship[2] << ": the next threshold above 120";

    profile->SelectTab(Tab::Revenue);
    // Computed from the airline's id without the screen, so the figures are checked apart from
    // their display. No flight has earned anything, so the total equals the bonuses.
    const AirlineRevenue revenue = AirlineRevenue::Of("airline_horizon");
    EXPECT_EQ(revenue.contracts, 2);
    EXPECT_EQ(revenue.signingBonuses, 2000) << "the other airline's bonus is not counted";
    EXPECT_EQ(revenue.Total(), 2000);
    EXPECT_EQ(profile->RowValues(Tab::Revenue)[0], "2");

    profile->SelectTab(Tab::AirlinePass);
    EXPECT_EQ(profile->RowValues(Tab::AirlinePass)[0], "250");
    EXPECT_EQ(profile->PassItems().size(), 10u) << "the default pack's pass of ten ranks";
    // The note for an airline without a pass stays hidden because ranks were found.
    EXPECT_FALSE(profile->GetParts()._passEmpty->gameObject()->ActiveSelf());
}

TEST_F(AirlineScreens, APassRankReachedIsCollectedOnceStoredAndAnAircraftModelDrawsItsOffers) {
    Airline* horizon = GameData::GetAirline("airline_horizon");
    Row("airline_horizon").isUnlocked.SetValue(true);
    BuildableConfiguration* desk = GameData::GetBuildableTemplate("checkin_desk");
    Livery* livery = nullptr;
    // Takes the first livery that has a model and belongs to horizon; the test on the pointer
    // keeps later matches from replacing it.
    for (Livery* candidate : ContentPack::Current()->All<Livery>())
        if (!livery && candidate->GetAircraftModel() && candidate->GetAirline() == horizon) livery = candidate;
    ASSERT_NE(desk, nullptr);
    ASSERT_NE(livery, nullptr);
    // Fills the fields a reward needs for its type: a buildable for one, a livery for an aircraft
    // model, with null for the other.
    auto reward = [](int32_t rank, RewardType type, BuildableConfiguration* buildable, Livery* withLivery) {
        AirlinePassReward made;
        made._rank = rank;
        made.rewardType = type;
        made._buildable = buildable;
        made._livery = withLivery;
        return made;
    };
    NamedPass pass("pass_horizon");
    // Each rank takes 100 more experience, so the ranks are reached at 100, 200 and 300. The 200
    // set below is exactly enough for rank 2 and leaves rank 3 out.
    pass.Set(horizon, 3, {100, 100, 100},
             {reward(1, RewardType::Buildable, desk, nullptr), reward(2, RewardType::AircraftModel, nullptr, livery),
              reward(3, RewardType::Buildable, desk, nullptr)});
    // The list holds the address of a local, and it has to be filled before the profile opens,
    // since the rank items are made from it.
    GameData::AllAirlinePasses() = {&pass};
    Row("airline_horizon")._passExperience.SetValue(200);  // rank 2
    // Two offers an aircraft unlock, drawn as the generation would, for the model asked.
    ContractGeneration::AddToContractsToGenerateOnAircraftUnlocked("airline_profile_tests", 2);
    std::vector<std::string> drawnFor;
    ContractGeneration::SetOfferDraw([&drawnFor](Airline& airline, AircraftModel* model) {
        drawnFor.push_back(airline.Id() + " " + (model ? model->Id() : std::string("-")));
        // The request is noted first, so the size is already 1 at the first draw: the offers get
        // the ids "offer_1" and "offer_2" and don't collide.
        return std::make_shared<ContractInfo>("offer_" + std::to_string(drawnFor.size()), model, airline.BaseName(), 100, 2.0, 3, &airline);
    });

    UIManager::OpenAirlineProfile("airline_horizon", UIManager::AirlineProfileTab::AirlinePass);
    engine::EngineLoop::Step(2);
    ASSERT_EQ(profile->PassItems().size(), 3u);
    using S = AirlinePassRankItemStatus;
    EXPECT_EQ(profile->PassItems()[0]->Data().Status, S::ReadyToCollect);
    EXPECT_EQ(profile->PassItems()[1]->Data().Status, S::ReadyToCollect);
    EXPECT_EQ(profile->PassItems()[2]->Data().Status, S::AirlineUnlocked) << "rank 3 not reached";
    // Collecting is refused by the item itself, not merely by hiding its button.
    EXPECT_FALSE(profile->PassItems()[2]->CollectReward());

    // Taken before the collection, so the check further down measures the increase and doesn't
    // depend on offers that were there already.
    const size_t offersBefore = ContractManager::GeneratedContracts().Count();
    // The popup has to exist before the collection, which opens it.
    UIAirlinePassRewardPopup* popup = UIAirlinePassRewardPopup::CreateInScene(nullptr, false);
    AirlinePassRankItem* aircraft = profile->PassItems()[1];
    EXPECT_TRUE(aircraft->CollectReward());
    // Called again straight away, with no frame and with the popup not yet dismissed: the refusal
    // doesn't wait for either.
    EXPECT_FALSE(aircraft->CollectReward()) << "a second tap collects nothing";
    engine::EngineLoop::Step(2);
    ASSERT_TRUE(popup->IsInStack()) << "the collection opens the reward popup";
    EXPECT_EQ(popup->GetParts().rewardText->text(), livery->GetAircraftModel()->Name());
    EXPECT_EQ(popup->ShownAirline(), horizon);
    EXPECT_EQ(popup->Base().title->text(), "Rank 2 reward");
    // The popup is dismissed and two frames run before the item's state, the offers and the save
    // are looked at.
    popup->Base().button->onClick.Invoke();
    engine::EngineLoop::Step(2);
    EXPECT_EQ(aircraft->Data().Status, S::Collected);
    EXPECT_EQ(ContractManager::GeneratedContracts().Count(), offersBefore + 2) << "the model's new offers";
    const std::string asked = "airline_horizon " + livery->GetAircraftModel()->Id();
    // Two draws for the same airline and model: the number comes from the 2 registered above, the
    // model from the livery of the reward.
    EXPECT_EQ(drawnFor, (std::vector<std::string>{asked, asked}));
    // CollectReward was called twice on this rank and once on rank 3, yet a single row is stored.
    EXPECT_EQ(One("SELECT count(*) FROM airline_pass_reward;"), "1");
    EXPECT_EQ(One("SELECT reward_id || ' ' || reward_type FROM airline_pass_reward;"), "pass_horizon_RANK_2 AircraftModel");

    // Shown again: the stored rank is collected, the other still waits.
    profile->SelectTab(Tab::General);
    // Leaving the tab and coming back shows the ranks anew, so the items are fetched again from
    // PassItems() and the earlier pointer is no longer used.
    profile->SelectTab(Tab::AirlinePass);
    ASSERT_EQ(profile->PassItems().size(), 3u);
    EXPECT_EQ(profile->PassItems()[0]->Data().Status, S::ReadyToCollect);
    EXPECT_EQ(profile->PassItems()[1]->Data().Status, S::Collected);
    EXPECT_FALSE(profile->PassItems()[1]->GetParts()._collectButton->gameObject()->ActiveSelf());
    // Ranks collected out of the ranks of the pass; rank 1 is reached but still waiting, so it
    // doesn't count.
    EXPECT_EQ(profile->RowValues(Tab::AirlinePass)[2], "1 / 3");
    EXPECT_EQ(AirlineNotificationManager::PassBadgeCount(Row("airline_horizon")), 1) << "two ranks reached, one collected";

    // A locked airline's ranks are locked.
    Row("airline_horizon").isUnlocked.SetValue(false);
    // Asks for the items' data directly, without the screen. The lock outranks everything else:
    // even rank 2, already collected, reads as locked.
    for (const AirlinePassRankItemData& data : AirlinePassRankItems(Row("airline_horizon"))) EXPECT_EQ(data.Status, S::AirlineLocked);
}

TEST_F(AirlineScreens, AFinishedContractShowsItsEntryWhoseCollectButtonCollectsItsRewardOnce) {
    Row("airline_horizon").isUnlocked.SetValue(true);
    // The row returned is the one the save data keeps, so finishing it here and collecting through
    // the screen act on the same object.
    std::shared_ptr<PlayerContractRow> done = Sign("H-9", "airline_horizon", 100);
    done->SetCompletionStatus(ContractStatus::Good);
    done->SetState(ContractState::Succeeded);
    // The grade and the state are set before the contract is filed as completed; the assertion
    // below makes sure that a reward is really waiting before the screen is opened.
    PlayerContractData::AddCompletedContract(done, false);
    ASSERT_TRUE(done->CanCollectReward());

    UIManager::OpenAirlineProfile("airline_horizon", UIManager::AirlineProfileTab::Relationship);
    engine::EngineLoop::Step(2);
    ASSERT_EQ(profile->ContractEntries().size(), 1u);
    UITrackRecordContractCompleted* entry = profile->ContractEntries()[0];
    // Compares pointers: the entry refers to this very row, which is why the click further down
    // can be checked on both sides.
    EXPECT_EQ(entry->Contract(), done);
    EXPECT_TRUE(entry->CanCollect());
    EXPECT_NE(Text(entry->GetParts()._grade).find(platform::Localization::Translate("ContractStatus/Good")), std::string::npos);
    ASSERT_TRUE(entry->GetParts()._collectButton->ActiveSelf());
    entry->GetParts()._collectButton->GetComponent<engine::ui::Button>()->onClick.Invoke();
    // No frame runs after the click: the row, the entry and the two parts of the view have all
    // changed by the time it returns.
    EXPECT_FALSE(done->CanCollectReward());
    EXPECT_FALSE(entry->CanCollect());
    EXPECT_FALSE(entry->GetParts()._collectButton->ActiveSelf());
    EXPECT_TRUE(entry->GetParts()._collected->ActiveSelf());
}

}  // namespace
}  // namespace airline_profile_tests
}  // namespace airport

// Operated equipment: its number among its kind, wear and repair, daily costs, closing and
// reopening with the hourly rating, unstashing, and its columns saved and restored through its row.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/scene/buildables/core/EquipmentShared.h"
#include "game/scene/buildables/core/support/TestTower.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/BroadcastEvents.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/simulation/core/GameEngine.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

using testing::OtherTower;
using testing::TestTower;
using testing::TowerScene;

// One numbering case: the numbers in use, in whatever order, and the number a new equipment should
// get.
struct Numbering {
    std::vector<int32_t> taken;
    int32_t expected;
};

// Numbers start at 1 and the smallest free one is taken, so {1, 2, 4} gives 3 and {2, 3} gives 1.
// The other cases fix the details: the order of the input does not matter, duplicates count once,
// a full row continues at its end, and values below 1 are ignored, so {-1, 0, 1} gives 2.
TEST(EquipmentNumbering, TheNewNumberFillsTheFirstGap) {
    const std::vector<Numbering> cases = {
        {{}, 1}, {{1, 2, 4}, 3}, {{4, 2, 1}, 3}, {{2, 3}, 1}, {{1, 2, 3}, 4}, {{1, 1, 2}, 3}, {{-1, 0, 1}, 2},
    };
    for (const Numbering& c : cases) {
        // Adds the input numbers to a failure message, since the loop would otherwise not tell
        // which case failed.
        SCOPED_TRACE(::testing::PrintToString(c.taken));
        EXPECT_EQ(EquipmentShared::FirstFreeIndex(c.taken), c.expected);
    }
}

struct Repair {
    bool canBeRepaired;
    // Wear is a fraction, from 0 for new to 1 for fully worn, whereas the cost is given for one
    // percent.
    float wear;
    int32_t costPerPercent;
    int32_t expected;
};

// The cost is the wear in percent times the price of a percent: 0.25 is 25 percent, and 25 * 4 =
// 100. Half a percent still counts as full condition and costs nothing. In the last case the
// expected amount is the largest int32_t, which is not a multiple of 100, so it is a limit and not
// the plain product of 100 percent and the price.
TEST(EquipmentRepairCost, FollowsTheWearAboveTheThreshold) {
    const std::vector<Repair> cases = {
        {true, 0.25f, 4, 100},
        {true, 0.005f, 4, 0},    // condition 100 %: free
        {true, 0.0f, 4, 0},
        {true, 0.02f, 50, 100},  // condition 98 %
        {true, 0.5f, 7, 350},
        {true, 1.0f, 7, 700},
        {false, 0.5f, 7, 0},
        // A whole repair at the largest cost the content pack allows stays a 32-bit amount.
        {true, 1.0f, EquipmentInfo::kMaxRepairCostPerWearPercent, std::numeric_limits<int32_t>::max()},
    };
    for (const Repair& c : cases) {
        SCOPED_TRACE(::testing::Message() << "wear " << c.wear << ", " << c.costPerPercent << " a percent");
        EquipmentInfo info;
        info.SetWear(true, c.canBeRepaired, 3, {});
        info.SetRepair(c.costPerPercent);
        EXPECT_EQ(EquipmentShared::RepairCost(&info, c.wear), c.expected);
    }
    // Missing settings give a cost of 0 and are not an error.
    EXPECT_EQ(EquipmentShared::RepairCost(nullptr, 0.5f), 0);
}

class EquipmentCore : public TowerScene {};

TEST_F(EquipmentCore, NumbersCountTheActiveOfTheKindAndTheInactiveOfExactlyTheSameClass) {
    for (int32_t index : {1, 2, 4}) {
        TestTower* tower = Spawn();
        tower->SetIndex(index);
        // The towers are put in the active list directly, without registration, so that the
        // numbers in use are exactly 1, 2 and 4.
        TestTower::Active().push_back(tower);
    }
    // A tower gets its number while being spawned. This one joins neither list, so its 3 is still
    // free for the steps below.
    EXPECT_EQ(Spawn()->Index(), 3);

    GameEngineBuildableManager* manager = GameEngine::Instance()->BuildableManager();
    TestTower* site = Spawn();
    site->SetIndex(3);
    manager->AddInactiveBuildable(site);
    OtherTower* other = Spawn<OtherTower>();
    other->SetIndex(5);
    manager->AddInactiveBuildable(other);
    // 3 is reserved by the construction site of the same class; 5 by a derived class is not.
    EXPECT_EQ(Spawn()->Index(), 5);
}

// SetIndex takes positive numbers only. Zero or a negative value asks for a number if there is
// none yet, so a tower that already has one keeps it: 1 stays after 0, and 7 stays after -3.
TEST_F(EquipmentCore, SetIndexKeepsANumberAndNumbersOnlyAnUnnumberedEquipment) {
    TestTower* tower = Spawn();
    ASSERT_EQ(tower->Index(), 1);
    tower->SetIndex(0);
    EXPECT_EQ(tower->Index(), 1);
    tower->SetIndex(7);
    EXPECT_EQ(tower->Index(), 7);
    tower->SetIndex(-3);
    EXPECT_EQ(tower->Index(), 7);
}

TEST_F(EquipmentCore, ARepairIsPaidEvenBeyondTheBalanceAndMakesTheTwinNewInTheSave) {
    testing::Money money(50);
    TestTower* tower = Placed();
    // With true as second argument the new value is also written to the save, which the column
    // check below confirms before the repair starts.
    tower->SetWearPercentage(0.5f, true);
    tower->SetWearResistance(0, true);
    ASSERT_EQ(Column("wear_percentage", *tower), "0.5");
    std::vector<const EquipmentInfo*> repaired;
    platform::Messenger::AddListener<const EquipmentInfo*>(BroadcastEvents::EquipmentRepaired,
                                                           [&](const EquipmentInfo* info) { repaired.push_back(info); });

    EXPECT_EQ(tower->RepairCost(), 200);
    EXPECT_TRUE(tower->RepairEquipment());
    // Half worn at 4 a percent costs 50 * 4 = 200. The balance of 50 does not stop the repair and
    // ends at 50 - 200 = -150.
    EXPECT_EQ(money.Dollars(), -150);
    EXPECT_EQ(tower->WearPercentage(), 0.0f);
    // A repair also refills the wear resistance, from 0 to the maximum of 6, and the two column
    // checks show that both resets reach the save.
    EXPECT_EQ(tower->WearResistance(), 6);
    EXPECT_EQ(Column("wear_percentage", *tower), "0");
    EXPECT_EQ(Column("wear_resistance", *tower), "6");
    // The message carries the settings of the repaired kind, and it must arrive exactly once.
    EXPECT_EQ(repaired, std::vector<const EquipmentInfo*>{settings.get()});
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, platform::Localization::Translate(EquipmentShared::BuildableIsRepairedKey));
}

TEST_F(EquipmentCore, ARepairWithoutWearIsRefusedAndAnAlmostNewOneIsFree) {
    testing::Money money(500);
    TestTower* tower = Placed();
    int repairs = 0;
    platform::Messenger::AddListener<const EquipmentInfo*>(BroadcastEvents::EquipmentRepaired, [&](const EquipmentInfo*) { ++repairs; });
    // A newly placed tower has no wear, so the repair is refused: nothing is paid and no message
    // is sent.
    EXPECT_FALSE(tower->RepairEquipment());
    EXPECT_EQ(repairs, 0);
    EXPECT_EQ(money.Dollars(), 500);

    tower->SetWearPercentage(0.005f, false);
    tower->SetWearResistance(1, false);
    // A cost of 0 does not mean there is nothing to repair. The wear of 0.005 is below a full
    // percent and therefore free, but the repair still resets wear and resistance and sends its
    // message.
    EXPECT_EQ(tower->RepairCost(), 0);
    EXPECT_TRUE(tower->RepairEquipment());
    EXPECT_EQ(money.Dollars(), 500);
    EXPECT_EQ(tower->WearPercentage(), 0.0f);
    EXPECT_EQ(tower->WearResistance(), 6);
    EXPECT_EQ(repairs, 1);
}

TEST_F(EquipmentCore, RegistrationGivesAMissingWearResistanceItsMaximumAndTheDailyCostIsTheTwins) {
    TestTower* tower = Placed();
    EXPECT_EQ(tower->WearResistance(), 6);
    // The maximum given at registration is written to the save as well, so a later load finds a
    // real value.
    EXPECT_EQ(Column("wear_resistance", *tower), "6");
    EXPECT_EQ(tower->DailyCost(), 250);
    EXPECT_EQ(tower->RepairDailyCost(), 0);
}

TEST_F(EquipmentCore, TheLastOpenTowerOfAKindThatMustKeepOneCannotClose) {
    // Has to be set before the first tower is placed, as the flag belongs to the configuration the
    // towers are set up with.
    entry = testing::MakeConfig<BuildableConfiguration>(testing::TowerEntry({{"cantCloseLast", true}}));
    TestTower* first = Placed();
    EXPECT_FALSE(first->ToggleClose(true, 1000));
    // The refusal must come before any change to the twin, otherwise the tower would be closed in
    // the simulation although the player was told it cannot be.
    EXPECT_FALSE(first->Twin().Closed().Value());
    ASSERT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, platform::Localization::Translate(EquipmentShared::LastEquipmentErrorCloseKey));
    UIManager::CloseGenericFeedbackPopup();

    // A second open tower is enough to let the first one close.
    Placed();
    EXPECT_TRUE(first->ToggleClose(true, 1000));
    EXPECT_TRUE(first->Twin().Closed().Value());
    // The two columns are joined in the query so that one comparison checks both. The date is the
    // 1000 passed to ToggleClose, not the current game time.
    EXPECT_EQ(Column("closed || ' ' || closed_date", *first), "True 1000");
    EXPECT_FALSE(UIManager::GenericFeedbackPopupIsVisible());
}

// ratingSaves counts the saved ratings and is the main evidence here. It must stand still while
// the tower is closed and go up by exactly one for an hour after reopening.
TEST_F(EquipmentCore, ClosingStopsTheHourlyRatingAndReopeningResumesItOnce) {
    TestTower* tower = Placed();  // rated once at registration
    EXPECT_EQ(tower->ratingSaves, 1);
    tower->Twin().AddWaitingTime(30, Subsidiary::Domestic);  // a score of 100: D
    AdvanceMinutes(29);                                      // 09:00
    EXPECT_EQ(tower->ratingSaves, 2);
    EXPECT_EQ(tower->GetPerformanceRating(), Ranking::D);
    EXPECT_EQ(Column("performance_ranking", *tower), "D");

    EXPECT_TRUE(tower->ToggleClose(true, GameEngine::GetTime()));
    // Waiting time is added while closed too, so there would be something to rate if the hourly
    // listener were still active.
    tower->Twin().AddWaitingTime(30, Subsidiary::Domestic);
    AdvanceMinutes(120);  // two hours closed: no rating
    EXPECT_EQ(tower->ratingSaves, 2);
    EXPECT_EQ(tower->GetPerformanceRating(), Ranking::D);

    // Reopened twice: one listener, one rating at the next hour.
    EXPECT_TRUE(tower->ToggleClose(false, GameEngine::GetTime()));
    EXPECT_TRUE(tower->ToggleClose(false, GameEngine::GetTime()));
    // Without the old waiting times the next rating is APlus. A result that differs from the
    // earlier D proves that it was computed anew.
    tower->Twin().ClearWaitingTimes();
    AdvanceMinutes(60);
    // A second listener left behind by the repeated reopening would bring the count to 4.
    EXPECT_EQ(tower->ratingSaves, 3);
    EXPECT_EQ(tower->GetPerformanceRating(), Ranking::APlus);
    EXPECT_EQ(Column("performance_ranking", *tower), "APlus");
}

TEST_F(EquipmentCore, ATowerRestoredClosedKeepsRatingEveryHour) {
    TestTower* tower = Spawn();
    tower->Initialize();
    // The closed value is set directly, as loading would do, and not through ToggleClose. The
    // hourly listener is therefore not removed, and registration adds it although the tower is
    // closed.
    tower->Twin().Closed().SetValue(true);
    tower->InitializeFromSave(BuilderStatus::Active);
    tower->AddToGameEngine();
    EXPECT_EQ(tower->ratingSaves, 1);
    AdvanceMinutes(29);
    // The 29 minutes lead to the next full hour, and the closed tower is rated there, unlike one
    // that is closed during play.
    EXPECT_EQ(tower->ratingSaves, 2);
    // Reopening it adds no second listener.
    EXPECT_TRUE(tower->ToggleClose(false, GameEngine::GetTime()));
    AdvanceMinutes(60);
    EXPECT_EQ(tower->ratingSaves, 3);
}

TEST_F(EquipmentCore, UnstashingReopensTheEquipmentAndSavesTheDate) {
    TestTower* tower = Placed();
    ASSERT_TRUE(tower->ToggleClose(true, 100));
    tower->Stash();
    ASSERT_EQ(Column("stashed", *tower), "True");
    tower->Unstash();
    EXPECT_FALSE(tower->Twin().Closed().Value());
    // Unstashing stamps the current game time, replacing the 100 from the earlier closing. The
    // twin and the saved columns must agree on it.
    EXPECT_EQ(tower->Twin().ClosedToggleDate(), GameEngine::GetTime());
    EXPECT_EQ(Column("closed || ' ' || closed_date", *tower), "False " + std::to_string(GameEngine::GetTime()));
}

TEST_F(EquipmentCore, ATowerIsSavedAndRestoredThroughItsEquipmentRow) {
    TestTower* tower = Placed({-12.5f, 0, 44});
    // The values set here differ from those of a new tower, so a column that is not restored is
    // noticed. 0.375 and -12.5 have exact binary forms, which allows comparing them with plain
    // equality.
    tower->SetIndex(3);
    tower->SetWearPercentage(0.375f, true);
    tower->SetWearResistance(2, true);
    tower->SetPerformanceRating(Ranking::C);
    ASSERT_TRUE(tower->ToggleClose(true, 123456));
    tower->ActivateInSave();

    const std::vector<ATCRow> rows = save->ReadRows<ATCRow>(Ledgerwick::Select::Of<ATCRow>().From("atc"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Index(), 3);
    EXPECT_EQ(rows[0].PerformanceRating(), "C");

    // The restored tower is spawned at the saved place. The position check at the end therefore
    // shows that the twin follows the scene object, not that the row moves it.
    TestTower* restored = Spawn({-12.5f, 0, 44});
    restored->InitializeFromSave(rows[0].BuilderStatus());
    restored->RestoreInfoFromSave(rows[0]);
    EXPECT_EQ(restored->UID(), tower->UID());
    // The uid has to arrive at the tower and at its twin, since the restored tower was spawned
    // with neither.
    EXPECT_EQ(restored->Twin().UID(), tower->UID());
    EXPECT_EQ(restored->CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(restored->Index(), 3);
    EXPECT_TRUE(restored->Twin().Closed().Value());
    EXPECT_EQ(restored->Twin().ClosedToggleDate(), 123456);
    EXPECT_EQ(restored->WearPercentage(), 0.375f);
    EXPECT_EQ(restored->WearResistance(), 2);
    EXPECT_EQ(restored->GetPerformanceRating(), Ranking::C);
    EXPECT_EQ(restored->Twin().Position(), engine::Vector3(-12.5f, 0, 44));
}

TEST_F(EquipmentCore, ActivationWritesTheExpansionsAndAStashedTowerComesBackWithItsUpgradesAndExpansions) {
    TestTower* tower = Placed();
    // Expansions are passed along with the activation, while upgrades are saved by a call of their
    // own. Both are tied to the tower by its uid.
    ASSERT_TRUE(save->ActivateEquipment("atc", ATCRow(*tower), {EquipmentExpansionRow("tower_wing", tower->UID(), 777)}));
    ASSERT_TRUE(save->AddEquipmentUpgrades({EquipmentUpgradeRow("tower_speed", tower->UID(), 1, 555)}));
    EXPECT_EQ(Column("builder_status || ' ' || equipment_index", *tower), "Active 1");
    tower->Stash();

    // Must stay alive while row is used, because row points into one of the objects held by this
    // list.
    const auto stashed = tower->GetStashedBuildablesOfSameType();
    ASSERT_EQ(stashed.size(), 1u);
    // The list holds a general row type, so the cast is needed to reach the expansions and
    // upgrades. A row of another type would give null, which the assertion stops before it is
    // used.
    const auto* row = dynamic_cast<const ATCRow*>(stashed[0].get());
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->Expansions.size(), 1u);
    EXPECT_EQ(row->Expansions[0].ExpansionId(), "tower_wing");
    EXPECT_EQ(row->Expansions[0].UnlockDate(), 777);
    ASSERT_EQ(row->Upgrades.size(), 1u);
    EXPECT_EQ(row->Upgrades[0].Timestamp(), 555);
}

TEST_F(EquipmentCore, ASavedRatingIsReadIgnoringCaseAndAMissingOrUnknownOneIsA) {
    TestTower* tower = Placed();
    tower->ActivateInSave();
    // Overwrites the rating in the save, reads the row back and restores a fresh tower from it, so
    // the cases do not influence one another. A null pointer becomes an empty database value. The
    // update names no uid, which is enough here because at(0) reads the single saved tower.
    const auto restoreWith = [&](const char* rating) {
        save->TriggerUpdateRequest(Ledgerwick::Update("atc").Set("performance_ranking", rating ? Ledgerwick::Value(rating) : Ledgerwick::Value(),
                                                                  Ledgerwick::TypeAffinity::Text));
        const auto rows = save->ReadRows<ATCRow>(Ledgerwick::Select::Of<ATCRow>().From("atc"));
        TestTower* restored = Spawn();
        restored->RestoreInfoFromSave(rows.at(0));
        return restored->GetPerformanceRating();
    };
    EXPECT_EQ(restoreWith("aplus"), Ranking::APlus);
    EXPECT_EQ(restoreWith(nullptr), Ranking::A);
    // Counted after the missing rating has been handled, so the difference of one below belongs to
    // the unknown "Z" alone.
    const size_t reports = platform::CrashReporter::Reports().size();
    EXPECT_EQ(restoreWith("Z"), Ranking::A);
    EXPECT_EQ(platform::CrashReporter::Reports().size(), reports + 1);
}

TEST_F(EquipmentCore, RatingOperationsWithoutARatingSystemLogAndChangeNothing) {
    // Settings with nothing but an id have no rating system. The variable owns them and must live
    // as long as the tower uses the pointer.
    const auto plain = testing::MakeConfig<EquipmentInfo>({{"id", "plain"}});
    TestTower* tower = Spawn({0, 0, 0}, 0, plain.get());
    // The capture has to exist before the first rating call, otherwise its error would be missed.
    engine::LogCapture log;
    tower->SetPerformanceRating(Ranking::F);
    // A is the fallback for reading. The F from the line before was refused with an error and not
    // stored.
    EXPECT_EQ(tower->GetPerformanceRating(), Ranking::A);
    tower->UpdateRating();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, EquipmentShared::SetRatingError));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, EquipmentShared::GetRatingError));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, EquipmentShared::UpdateRatingError));
    tower->AddToGameEngine();
    // Registration still works without a rating system, but adds no hourly listener, so the errors
    // are not repeated each hour.
    EXPECT_FALSE(tower->RatingListenerRegistered());
    EXPECT_FALSE(tower->RepairEquipment());
}

}  // namespace
}  // namespace airport

namespace airport {
namespace {

// A rated kind that writes nothing beyond its rating leaves the hourly save to the base.
class RatingOnlyTower : public TestTower {
public:
    // Calls the base version by name, which skips whatever TestTower does in its own override.
    void SavePerformanceUpdate() override { Equipment<EngineATC>::SavePerformanceUpdate(); }
};

// The tower goes through its steps one by one here, as the test needs its own class. The hourly
// rating must then be written by the base alone, into the table of the tower, without logging the
// error for a missing save.
TEST_F(EquipmentCore, ARatedKindWithoutItsOwnHourlySaveWritesItsRatingInItsTable) {
    engine::LogCapture log;
    GameInitializationStatus::SaveFileLoaded().Raise();
    RatingOnlyTower* tower = Spawn<RatingOnlyTower>();
    tower->Initialize();
    // The row has to exist before the hourly rating, because the rating is written into a column
    // of that row.
    tower->AddToSave();
    tower->AddToGameEngine();
    tower->Activate();
    tower->Twin().AddWaitingTime(30, Subsidiary::Domestic);  // a score of 100: D
    // Reaches the next full hour, where the listener added at registration computes the D and
    // saves it.
    AdvanceMinutes(29);
    EXPECT_EQ(tower->GetPerformanceRating(), Ranking::D);
    EXPECT_EQ(Column("performance_ranking", *tower), "D");
    EXPECT_FALSE(log.Contains(engine::LogType::Error, EquipmentShared::SavePerformanceUpdateError));
}

}  // namespace
}  // namespace airport

// The worksite: what keeps it from being cleared, the clearing through the construction queue, the
// linked worksites that follow their parent, and the deliverers shown and logged.
#include "game/scene/buildables/management/Worksite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/terminal/Decoration.h"
#include "game/scene/builder/BuilderEngine.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/EngineWorksiteInfo.h"
#include "platform/analytics/AnalyticsService.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace placed_worksite_tests {

using airport::testing::Rows;

// An interior construction that takes a given number of inside workers.
class Crew : public Decoration {
public:
    // Answers from the field at each call, so `workers` has to be set before the crew joins the
    // construction queue.
    int32_t WorkersNeeded() const override { return workers; }
    int32_t workers = 0;
};

// Sets up a funded player at level 5 and makes worksites whose cost, currency, timer, deliverers
// and parent are chosen by the test. Results are read from the registry, the currency balances,
// the UI state and the analytics events.
class PlacedWorksite : public airport::testing::StartingAirfield {
protected:
    void SetUp() override {
        StartingAirfield::SetUp();
        GameInitializationStatus::SaveFileLoaded().Raise();
        GameInitializationStatus::FirebaseInitialized().Raise();  // analytics events are sent
        // The settings are filled from the pack before the manager receives their address. They
        // are a member, so they last as long as the test uses the currencies.
        currencies_.Set(ContentPack::Current()->All<CurrencyInfo>(), {});
        CurrencyManager::Initialize(&currencies_);
        // Round balances that every cost check below subtracts from: 100,000 dollars and 100 of
        // the hard currency.
        CurrencyManager::SetAmount(CurrencyType::Dollar, 100'000);
        CurrencyManager::SetAmount(CurrencyType::HardCurrency, 100);
        // High enough for the worksites made here to be unlockable; the last test lowers it to see
        // the refusal.
        PlayerLevelManager::CurrentLevel().SetValue(5);
    }
    // Places a worksite and then replaces its info with one made for the test. The link to a
    // parent goes through the parent's info and not through the parent worksite, so the parent has
    // to be made first.
    Worksite& NewWorksite(engine::Vector3 at, int32_t cost = 5000, CurrencyType currency = CurrencyType::Dollar, int32_t timer = 1800,
                          int32_t deliverers = 1, const EngineWorksiteInfo* parent = nullptr) {
        Worksite& worksite = Place<Worksite>("worksite", at);
        // Each info has its own heap allocation, so its address survives growth of the vector.
        // Worksites and the infos of linked worksites keep using that address.
        infos_.push_back(std::make_unique<EngineWorksiteInfo>());
        // The cast bridges a parent info that arrives as const and a setter that takes a non-const
        // pointer.
        infos_.back()->SetWorksite(1, currency, cost, timer, deliverers, const_cast<EngineWorksiteInfo*>(parent));
        worksite.Twin().SetInfo(infos_.back().get());
        return worksite;
    }
    // Compares addresses and never looks inside the worksite, so it can also be asked about one
    // that has just been removed.
    bool Standing(const Worksite* worksite) {
        const auto& list = Registry().Worksites();
        return std::find(list.begin(), list.end(), worksite) != list.end();
    }
    // Searches from the newest event backwards. The result is null when no removal was logged, and
    // otherwise points into the service's own list, so it is read before more events are recorded.
    const platform::AnalyticsServiceEvent* LastRemovedEvent() const {
        const auto& events = platform::AnalyticsService::Events();
        const auto found = std::find_if(events.rbegin(), events.rend(), [](const auto& e) { return e.name == Worksite::WorksiteRemovedEvent; });
        return found == events.rend() ? nullptr : &*found;
    }
    // A missing parameter gives a readable text, so the comparison fails with a clear message and
    // the test goes on.
    std::string Parameter(const platform::AnalyticsServiceEvent& event, const std::string& name) const {
        for (const auto& [key, value] : event.parameters)
            if (key == name) return value;
        return "(none)";
    }

    CurrencySettings currencies_;
    std::vector<std::unique_ptr<EngineWorksiteInfo>> infos_;
};

TEST_F(PlacedWorksite, ALinkedWorksiteIsNeverClearedAloneButFollowsItsParentToTheEnd) {
    Worksite& parent = NewWorksite(engine::Vector3(-280, 0, 345), 5000, CurrencyType::Dollar, 600);
    // The child costs nothing and runs for 7200 seconds against the parent's 600. One clock step
    // can therefore end the parent's timer and leave the child's running.
    Worksite& child = NewWorksite(engine::Vector3(-220, 0, 345), 0, CurrencyType::Dollar, 7200, 1, parent.Twin().WorksiteInfo());
    const UnlockableState linked = child.GetUnlockableState();
    EXPECT_FALSE(linked.unlockable);
    EXPECT_EQ(linked.reason, WorksiteUnavailableReason::IsExteriorWorksite);
    child.TryRemove();
    EXPECT_EQ(child.CurrentBuilderStatus(), BuilderStatus::Active) << "refused silently";
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 100'000);
    child.Select();
    EXPECT_EQ(UIManager::CurrentBuildableSelectionPopup(), &child) << "it can still be selected";

    ASSERT_EQ(parent.LinkedWorksites(), (std::vector<Worksite*>{&child}));
    // One call charges the parent's 5000 and starts both worksites; the child adds nothing to the
    // bill.
    parent.TryRemove();
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 100'000 - 5000);
    EXPECT_EQ(parent.CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(child.CurrentBuilderStatus(), BuilderStatus::BeingConstructed) << "cleared with its parent";
    EXPECT_TRUE(BuilderEngine::IsInConstruction(&parent)) << "the removal joins the construction queue";

    // The parent's timer ends first; finishing it finishes the child whose timer runs on.
    engine::Clock::SetManualTicks(engine::Clock::UtcNow().Ticks() + 601 * 10'000'000LL);
    // The clock now stands 601 seconds later, one past the parent's 600 and far short of the
    // child's 7200. The check is handed a whole timer interval in this single call.
    BuilderEngine::CheckBuildingTimers(BuilderEngine::kTimerInterval);
    ASSERT_EQ(parent.CurrentBuilderStatus(), BuilderStatus::ReadyToActivate);
    EXPECT_EQ(child.CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    // The ids are copied now because the next step removes both worksites, and the query still
    // needs them afterwards.
    const std::string uids = "('" + parent.UID() + "', '" + child.UID() + "')";
    // Selecting a worksite that is ready to activate completes its removal, whereas selecting the
    // active child earlier just opened its popup.
    parent.Select();
    EXPECT_FALSE(Standing(&parent));
    EXPECT_FALSE(Standing(&child));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM worksite WHERE buildable_uid IN " + uids + ";"), (Rows{{"0"}})) << "their rows deleted";
    const platform::AnalyticsServiceEvent* removed = LastRemovedEvent();
    ASSERT_NE(removed, nullptr);
    // The timer ran out by itself, so the event reports no speed-up.
    EXPECT_EQ(Parameter(*removed, Worksite::SpeedupDoneParam), "False");
}

TEST_F(PlacedWorksite, SixInsideWorkersAgainstEightNeededShowNoneAndLogMinusTwo) {
    Worksite& worksite = NewWorksite(engine::Vector3(-280, 0, 345));
    // The call takes a difference, so this brings the total to exactly six whatever the airport
    // started with.
    BuilderEngine::AddInsideWorkers(6 - BuilderEngine::TotalInsideWorkers());
    engine::GameObject* object = engine::GameObject::Create("crew");
    Crew* crew = object->AddComponent<Crew>();
    crew->SetConfiguration(GameData::GetBuildableTemplate("seat_package"));  // an interior kind
    crew->workers = 8;
    // Joining the queue is what takes up the crew's eight workers: 6 - 8 = -2 available.
    BuilderEngine::AddBuildableInConstruction(crew, true);
    ASSERT_EQ(Worksite::AvailableDeliverers(), -2);
    worksite.Select();
    EXPECT_EQ(UIManager::DeliverersCount(), 0) << "never negative on screen";
    worksite.UnselectBuildable();
    // Unselecting empties the optional, which is different from the zero shown while the worksite
    // was selected.
    EXPECT_FALSE(UIManager::DeliverersCount().has_value());
    // Logs directly without removing anything, with the speed-up flag set. The event keeps the raw
    // -2 that the screen showed as 0.
    worksite.LogWorksiteRemoved(true);
    const platform::AnalyticsServiceEvent* removed = LastRemovedEvent();
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(Parameter(*removed, Worksite::PlayerDeliverersAmountParam), "6");
    EXPECT_EQ(Parameter(*removed, Worksite::PlayerDeliverersAvailableParam), "-2");
    EXPECT_EQ(Parameter(*removed, Worksite::SpeedupDoneParam), "True");
    EXPECT_EQ(Parameter(*removed, Worksite::WorksiteIdParam), "worksite");
    // The builder engine is static, so the crew has to leave its queue before the test ends.
    BuilderEngine::Forget(crew);
}

TEST_F(PlacedWorksite, PremiumClearingSkipsTheWorkerTest) {
    // Ten deliverers against the outside workers: the capacity test refuses a dollar clearing.
    Worksite& byDollars = NewWorksite(engine::Vector3(-280, 0, 345), 500, CurrencyType::Dollar, 1800, 10);
    // The refusal changes neither the status nor the balance, though 500 dollars would be
    // affordable.
    byDollars.TryRemove();
    EXPECT_EQ(byDollars.CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 100'000);
    // Again ten deliverers, this time paid with the hard currency. The clearing starts and takes
    // 100 - 5 = 95.
    Worksite& byPremium = NewWorksite(engine::Vector3(-220, 0, 345), 5, CurrencyType::HardCurrency, 1800, 10);
    byPremium.TryRemove();
    EXPECT_EQ(byPremium.CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 95);
}

TEST_F(PlacedWorksite, WithoutRemovalTimeItIsGoneAtOnceWithItsLinkedOnesAndLogsNothing) {
    Worksite& parent = NewWorksite(engine::Vector3(-280, 0, 345), 100, CurrencyType::Dollar, 0);
    Worksite& child = NewWorksite(engine::Vector3(-220, 0, 345), 0, CurrencyType::Dollar, 0, 1, parent.Twin().WorksiteInfo());
    // Counts removal events so that the test can compare before and after; events already in the
    // service's list then do not matter.
    auto removedEvents = [] {
        const auto& events = platform::AnalyticsService::Events();
        return std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == Worksite::WorksiteRemovedEvent; });
    };
    const auto before = removedEvents();
    // With a timer of 0 for both, this call alone takes parent and child out of the registry. No
    // timer check and no selection is needed, unlike in the timed case.
    parent.TryRemove();
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::Dollar), 100'000 - 100);
    EXPECT_FALSE(Standing(&parent));
    EXPECT_FALSE(Standing(&child));
    EXPECT_EQ(removedEvents(), before);
    ASSERT_TRUE(UIManager::GenericFeedbackPopupIsVisible());
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "GenericFeedback/BuildableIsActivated/Worksite");
}

TEST_F(PlacedWorksite, ALevelBelowTheUnlockLevelKeepsItStanding) {
    Worksite& worksite = NewWorksite(engine::Vector3(-280, 0, 345));
    // Just the level changes between the two checks, and the same worksite gives both answers, so
    // the state is worked out when it is asked for.
    PlayerLevelManager::CurrentLevel().SetValue(0);
    EXPECT_EQ(worksite.GetUnlockableState().reason, WorksiteUnavailableReason::LevelTooLow);
    PlayerLevelManager::CurrentLevel().SetValue(5);
    EXPECT_TRUE(worksite.GetUnlockableState().unlockable);
}

}  // namespace placed_worksite_tests
}  // namespace airport

// The construction of a bought buildable over real time: placed, built (saved), ready (saved),
// activated on the player's tap; restored from its row; finished early with hard currency or
// with rewarded ads.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scene/buildables/core/support/BuildableTestSupport.h"
#include "engine/Clock.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/services/liveops/LocalNotificationScheduler.h"
#include "game/services/notifications/MobileNotificationsManager.h"
#include "game/services/notifications/NotificationFakes.h"
#include "platform/analytics/AnalyticsService.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "game/scene/hud/WorldElements.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

using testing::BuildableRig;
using testing::TestKind;
using Rows = std::vector<std::vector<std::string>>;

// The save keeps real times as whole Unix seconds in text, so expected row values are built from
// this number.
int64_t UnixSeconds(DateTime utc) { return Utils::DateTimeToTimestamp(utc); }

// Counts the event-bus messages about buildables.
struct Messages {
    // The listeners capture this, so the object must stay at its address once built; the fixture
    // holds it as a member for that reason.
    Messages() {
        platform::Messenger::AddListener<Buildable*>(BroadcastEvents::BuildableConstructed, [this](Buildable* b) { constructed.push_back(b); });
        platform::Messenger::AddListener<Buildable*>(BroadcastEvents::BuildableActivated, [this](Buildable* b) { activated.push_back(b); });
    }
    // Pointers are kept in order of arrival, duplicates included, so a message sent twice fails a
    // comparison with a one-element list.
    std::vector<Buildable*> constructed;
    std::vector<Buildable*> activated;
};

std::vector<platform::AnalyticsServiceEvent> EventsNamed(const std::string& name) {
    std::vector<platform::AnalyticsServiceEvent> found;
    for (const auto& event : platform::AnalyticsService::Events())
        if (event.name == name) found.push_back(event);
    return found;
}

// A parameter that was not sent comes back as a visible marker, so it cannot be confused with one
// sent empty.
std::string Parameter(const platform::AnalyticsServiceEvent& event, const std::string& key) {
    for (const auto& [name, value] : event.parameters)
        if (name == key) return value;
    return "<missing>";
}

class Construction : public ::testing::Test {
protected:
    // The save and the world element templates are in place before the game is tagged ready, so
    // whatever reacts to that tag finds them.
    void SetUp() override {
        GameInitializationStatus::FirebaseInitialized().Raise();
        rig.OpenSave();
        WorldElementTemplates::CreateInScene(0);
        GameInitializationStatus::TagGameAsReady();
    }
    // One tick of the builder engine's half-second timer.
    void Tick() { BuilderEngine::CheckBuildingTimers(BuilderEngine::kTimerInterval); }

    // Members are built in declaration order, so the rig exists before the message listeners are
    // added and outlives them at the end.
    BuildableRig rig;
    Messages messages;
};

TEST_F(Construction, RunsFromPlacementToActivationOnTheRealClockAndSavesEachStep) {
    // Read before placing, with the clock moved only by the rig. The default desk takes 60
    // seconds, so its saved end must be this time plus 60.
    const DateTime start = engine::Clock::UtcNow();
    // The flag tells how the construction was finished: false after the player's tap, true after a
    // speed-up.
    std::vector<std::pair<Buildable*, bool>> validations;
    TestKind* desk = rig.Place();
    Tinkerholt::AddTo(desk->OnValidate.Subscribe([&](std::pair<Buildable*, bool> v) { validations.push_back(v); }), desk);

    // Under construction: saved with both real times, queued with the builder, registered inactive.
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(rig.Row(desk->UID(), "builder_status, construction_irl_start_time, construction_irl_end_time"),
              (Rows{{"BeingConstructed", std::to_string(UnixSeconds(start)), std::to_string(UnixSeconds(start) + 60)}}));
    EXPECT_EQ(BuilderEngine::InteriorBuildablesInConstruction(), (std::vector<Buildable*>{desk}));
    // A site is known to the manager from the start, but only in the inactive set; activation
    // moves it to the other one.
    EXPECT_TRUE(GameEngine::Instance()->BuildableManager()->InactiveBuildables().Contains(desk));
    EXPECT_FALSE(GameEngine::Instance()->BuildableManager()->Buildables().Contains(desk));
    // A construction of a minute is under the quarter of an hour that earns a notification.
    EXPECT_FALSE(LocalNotificationScheduler::ScheduledConstructionFinished(desk->UID()).has_value());
    EXPECT_TRUE(UIElementsDisplayer::MicroInfoBuilderShown(desk));
    const auto built = EventsNamed(Buildable::ElementBuiltEvent);
    ASSERT_EQ(built.size(), 1u);
    EXPECT_EQ(Parameter(built[0], Buildable::ElementNameParam), "test_desk");
    EXPECT_EQ(Parameter(built[0], Buildable::ElementAmountParam), "0");  // a timed construction is not active yet
    EXPECT_EQ(Parameter(built[0], Buildable::ActiveParam), "active");

    // Half-way on the real clock; the game clock does not matter.
    rig.AdvanceRealTime(30);
    Tick();
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    const auto element = UIElementsDisplayer::ConstructionElementShown(desk);
    ASSERT_TRUE(element.has_value());
    // 30 of 60 seconds have passed, which gives a fill of 0.5.
    EXPECT_FLOAT_EQ(element->fill, 0.5f);
    EXPECT_FALSE(element->timerText.empty());

    // The end passes: ready and saved, out of the builder's queue, not active.
    rig.AdvanceRealTime(30);
    Tick();
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::ReadyToActivate);
    EXPECT_EQ(rig.Row(desk->UID(), "builder_status"), (Rows{{"ReadyToActivate"}}));
    // The ready status is checked after one pass, the emptied queue after a second, so this test
    // does not demand both from the same pass.
    Tick();
    EXPECT_TRUE(BuilderEngine::InteriorBuildablesInConstruction().empty());
    EXPECT_TRUE(messages.activated.empty());
    // Being ready earns nothing yet; experience comes with the activation.
    EXPECT_EQ(PlayerLevelManager::Experience().Value(), 0);

    // The player's tap activates it once: registered active, experience granted once.
    desk->Select();
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::Active);
    // The activation date is in game time, unlike the construction times, which are real time. The
    // two must not be compared with each other.
    EXPECT_EQ(desk->ActivationDate(), GameEngine::GetTime());
    EXPECT_EQ(rig.Row(desk->UID(), "builder_status, activation_game_date, default_buildable"),
              (Rows{{"Active", std::to_string(GameEngine::GetTime()), "False"}}));
    EXPECT_EQ(messages.constructed, (std::vector<Buildable*>{desk}));
    EXPECT_EQ(messages.activated, (std::vector<Buildable*>{desk}));
    EXPECT_EQ(validations, (std::vector<std::pair<Buildable*, bool>>{{desk, false}}));
    // The desk grants 10, and the second tap below must leave the total there.
    EXPECT_EQ(PlayerLevelManager::Experience().Value(), 10);
    EXPECT_TRUE(GameEngine::Instance()->BuildableManager()->Buildables().Contains(desk));
    EXPECT_FALSE(GameEngine::Instance()->BuildableManager()->InactiveBuildables().Contains(desk));
    EXPECT_TRUE(UIManager::GenericFeedbackPopupIsVisible());

    desk->Select();  // an active buildable opens its popup; nothing is validated again
    EXPECT_EQ(UIManager::CurrentBuildableSelectionPopup(), desk);
    EXPECT_EQ(PlayerLevelManager::Experience().Value(), 10);
    EXPECT_EQ(messages.activated.size(), 1u);
}

TEST_F(Construction, TappingASiteUnderConstructionOpensTheSpeedUpPopupAndTheEndClosesIt) {
    TestKind* desk = rig.Place();
    desk->Select();
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(UIManager::CurrentBuildableSpeedUpPopup(), desk);
    // One second past the 60 of the construction. The tick makes the desk ready, and the popup has
    // nothing more to offer.
    rig.AdvanceRealTime(61);
    Tick();
    EXPECT_FALSE(UIManager::BuildableSpeedUpPopupIsVisible());
}

TEST_F(Construction, WithoutConstructionTimeActivatesAtOnceAndCountsItself) {
    // With zero seconds there is no waiting and no tap: placing alone has to reach Active, grant
    // the experience and leave the builder's queue empty.
    auto instant = rig.Configuration({{"constructionTime", 0}});
    TestKind* desk = rig.Place(instant.get());
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(PlayerLevelManager::Experience().Value(), 10);
    EXPECT_TRUE(BuilderEngine::InteriorBuildablesInConstruction().empty());
    const auto built = EventsNamed(Buildable::ElementBuiltEvent);
    ASSERT_EQ(built.size(), 1u);
    // The desk is already active when the event is sent, so it counts itself; a timed construction
    // reports 0 at the same point.
    EXPECT_EQ(Parameter(built[0], Buildable::ElementAmountParam), "1");
    EXPECT_TRUE(UIElementsDisplayer::MicroInfoBuilderShown(desk));
    EXPECT_EQ(rig.Row(desk->UID(), "builder_status"), (Rows{{"Active"}}));
}

TEST_F(Construction, ADefaultBuildableGrantsNoExperienceWhenValidated) {
    TestKind* desk = rig.Spawn();
    // Set before the desk is added to the save, so that the row carries the flag. The steps are
    // spelled out here because the flag has to go in between spawning and initialising.
    desk->SetAsDefaultBuildable(true);
    desk->Initialize();
    desk->AddToSave();
    desk->AddInactiveToGameEngine();
    desk->StartConstruction();
    rig.AdvanceRealTime(60);
    Tick();
    desk->Select();
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::Active);
    // The same path with a bought desk gives 10.
    EXPECT_EQ(PlayerLevelManager::Experience().Value(), 0);
    EXPECT_EQ(rig.Row(desk->UID(), "default_buildable"), (Rows{{"True"}}));
}

// Restoring from the row as the buildable manager does at load.
TestKind* Restore(BuildableRig& rig, const std::string& uid) {
    const std::vector<DecorationRow> rows = UserSaveManager::UserSave()->ReadRows<DecorationRow>(
        Ledgerwick::Select::Of<DecorationRow>().From(TestKind::kTable).Where(
            Ledgerwick::Where::Compare("buildable_uid", "=", uid, Ledgerwick::TypeAffinity::Text)));
    // An EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a
    // value. The null returned for an empty result is what callers assert on.
    EXPECT_EQ(rows.size(), 1u);
    if (rows.empty()) return nullptr;
    TestKind* restored = rig.Spawn(nullptr, "Restored");
    // The saved status is only the starting point: restoring the times can turn BeingConstructed
    // into ReadyToActivate. Which registry the buildable joins is therefore decided after both
    // calls.
    restored->InitializeFromSave(rows[0].BuilderStatus());
    restored->RestoreInfoFromSave(rows[0]);
    if (restored->IsActive())
        restored->AddToGameEngine();
    else
        restored->AddInactiveToGameEngine();
    return restored;
}

TEST_F(Construction, ASavedConstructionWhoseEndPassedLoadsReadyAndWaitsForTheTap) {
    TestKind* desk = rig.Place();
    const std::string uid = desk->UID();
    engine::Object::DestroyImmediate(desk->gameObject());
    BuilderEngine::CheckBuildingTimers(0.0f);

    rig.AdvanceRealTime(3600);  // the game was closed meanwhile
    TestKind* restored = Restore(rig, uid);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->UID(), uid);
    // No tick has run since the restore, so the restore itself must compare the saved end with the
    // clock. The row below shows that it also saves the new status.
    EXPECT_EQ(restored->CurrentBuilderStatus(), BuilderStatus::ReadyToActivate);
    EXPECT_EQ(rig.Row(uid, "builder_status"), (Rows{{"ReadyToActivate"}}));
    // Time that passed while the game was closed makes the desk ready but does not activate it, so
    // the reward still waits for the tap.
    EXPECT_EQ(PlayerLevelManager::Experience().Value(), 0);
    EXPECT_EQ(restored->Skin(), rig.skin.get());

    restored->Select();
    EXPECT_EQ(restored->CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(PlayerLevelManager::Experience().Value(), 10);
}

TEST_F(Construction, ARestoreAppliesTheSavedSkinWithoutWritingTheSave) {
    TestKind* desk = rig.Place();
    const std::string uid = desk->UID();
    engine::Object::DestroyImmediate(desk->gameObject());
    // A skin the catalogue no longer has: the default one shows, the row keeps what it held
    // until the visual refresh writes it after loading.
    UserSaveManager::UserSave()->Database().ExecuteWrite("UPDATE decoration SET skin_id = 'retired_skin' WHERE buildable_uid = '" +
                                                         uid + "';");
    TestKind* restored = Restore(rig, uid);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Skin(), rig.viewInfo->DefaultSkin());
    // Had the restore saved the skin it shows, the row would now hold the default skin's id.
    EXPECT_EQ(rig.Row(uid, "skin_id"), (Rows{{"retired_skin"}}));
}

TEST_F(Construction, ASavedConstructionStillRunningResumesWithTheSameEnd) {
    TestKind* desk = rig.Place();
    const std::string uid = desk->UID();
    // Noted before the desk is destroyed, as the restored one must end at the very same moment.
    const DateTime end = desk->ConstructionIrlEndTime();
    engine::Object::DestroyImmediate(desk->gameObject());

    rig.AdvanceRealTime(20);
    TestKind* restored = Restore(rig, uid);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(restored->ConstructionIrlEndTime(), end);
    EXPECT_EQ(BuilderEngine::InteriorBuildablesInConstruction(), (std::vector<Buildable*>{restored}));
    // 20 seconds passed before the restore and 40 after it, together the full 60. A construction
    // that started over at the restore would still have 20 seconds to go here.
    rig.AdvanceRealTime(40);
    Tick();
    EXPECT_EQ(restored->CurrentBuilderStatus(), BuilderStatus::ReadyToActivate);
}

TEST_F(Construction, ASpeedUpPaysTheCostFinishesAtOnceAndSavesTheEnd) {
    auto longDesk = rig.Configuration({{"constructionTime", 7200}});
    TestKind* desk = rig.Place(longDesk.get());
    std::vector<std::pair<Buildable*, bool>> validations;
    Tinkerholt::AddTo(desk->OnValidate.Subscribe([&](std::pair<Buildable*, bool> v) { validations.push_back(v); }), desk);
    // Half of the 7200 seconds, so the price is worked out for the 3600 that remain and not for
    // the whole construction.
    rig.AdvanceRealTime(3600);
    Tick();
    // Read before the speed-up, because the price follows the remaining time, and none remains
    // afterwards.
    const int32_t cost = desk->GetSpeedUpCost();
    EXPECT_EQ(cost, Utils::GetSpeedUpCost(3600.0));
    EXPECT_EQ(cost, 10);

    EXPECT_TRUE(desk->TrySpeedUp());
    // The save opens with 100 hard currency, so a price of 10 leaves 90.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 100 - cost);
    // A speed-up goes straight to Active; the tap that a normal end waits for is not needed.
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(validations, (std::vector<std::pair<Buildable*, bool>>{{desk, true}}));
    EXPECT_FALSE(LocalNotificationScheduler::ScheduledConstructionFinished(desk->UID()).has_value());
    // The stored end is replaced by the current time. Keeping the old one would leave an active
    // desk with an end 3600 seconds ahead.
    EXPECT_EQ(rig.Row(desk->UID(), "construction_irl_end_time, builder_status"),
              (Rows{{std::to_string(UnixSeconds(engine::Clock::UtcNow())), "Active"}}));
    // Spending is booked as a negative value, here -10, in the gem currency.
    EXPECT_EQ(UserSaveManager::UserSave()->Database().ReadStrings(
                  "SELECT operation_id, currency_id, value FROM financial_operation WHERE operation_id = 'SpeedUp';"),
              (Rows{{"SpeedUp", "gem", std::to_string(-cost)}}));
    EXPECT_FALSE(desk->TrySpeedUp());  // nothing left to finish
}

TEST_F(Construction, ASpeedUpThePlayerCannotAffordChangesNothing) {
    auto weekLong = rig.Configuration({{"constructionTime", 200000}});
    TestKind* desk = rig.Place(weekLong.get());
    // The test means something only if the price is above the 100 the player owns, so it stops
    // here when that does not hold.
    ASSERT_GT(desk->GetSpeedUpCost(), 100);
    EXPECT_FALSE(desk->TrySpeedUp());
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 100);
}

// Deriving gives access to the base class's progress flag, so a running funnel can be had without
// playing one.
class FunnelRunning : public FunnelManager {
public:
    void Begin() { aFunnelIsInProgress_.SetValue(true); }
};

TEST_F(Construction, ASpeedUpDuringATutorialFunnelIsFree) {
    auto* funnels = engine::GameObject::Create("Funnels")->AddComponent<FunnelRunning>();
    TestKind* desk = rig.Place();
    // Begun after placing, so the price must be worked out at the moment it is asked for and not
    // fixed when construction starts.
    funnels->Begin();
    EXPECT_EQ(desk->GetSpeedUpCost(), 0);
    EXPECT_TRUE(desk->TrySpeedUp());
    // The desk still had its full 60 seconds to go, yet nothing is taken from the 100.
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 100);
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::Active);
}

TEST_F(Construction, AnAdWorthLessThanTheRestMovesTheEndEarlierAndTheNotificationWithIt) {
    // The notification is queued with the manager (over a recording platform: nothing reaches a device).
    MobileNotificationsManager::SetPlatformFactory([] { return std::make_unique<testing::FakePlatform>(std::make_shared<testing::FakePlatformLog>()); });
    // Created after the platform factory is set, so that the manager works with the recording
    // platform.
    engine::GameObject::Create("Notifications")->AddComponent<MobileNotificationsManager>()->Initialize({});
    // 1800 seconds is above the quarter of an hour (900 seconds) a construction needs to earn a
    // notification; the default 60 would give none to move.
    auto longDesk = rig.Configuration({{"constructionTime", 1800}});
    TestKind* desk = rig.Place(longDesk.get());
    const DateTime end = desk->ConstructionIrlEndTime();
    Tick();
    // 240 of 1800 seconds leaves 1560, so the end moves but the construction goes on.
    desk->RemoveTimeFromSpeedUp(240);
    EXPECT_EQ(desk->ConstructionIrlEndTime(), end.AddSeconds(-240));
    EXPECT_EQ(rig.Row(desk->UID(), "construction_irl_end_time"), (Rows{{std::to_string(UnixSeconds(end) - 240)}}));
    const auto notification = LocalNotificationScheduler::ScheduledConstructionFinished(desk->UID());
    ASSERT_TRUE(notification.has_value());
    EXPECT_EQ(notification->nameKey, "Buildables/test_desk/Name");
    // The end is kept in UTC while the notification fires in local time, so the expected value has
    // to be converted.
    EXPECT_EQ(notification->fireTime, end.AddSeconds(-240).ToLocalTime());
    const auto gauge = UIElementsDisplayer::LastAdGaugeAnimation();
    ASSERT_TRUE(gauge.has_value());
    EXPECT_FLOAT_EQ(gauge->fromFill, 0.0f);
    // No real time has passed, so the gauge runs from 0 to the ad's share alone: 240 / 1800, about
    // 0.13.
    EXPECT_FLOAT_EQ(gauge->toFill, 240.0f / 1800.0f);
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
}

TEST_F(Construction, AnAdWorthMoreThanTheRestFinishesForFreeThroughTrySpeedUp) {
    TestKind* desk = rig.Place();
    // Leaves 40 of the 60 seconds, far less than the 300 the ad is worth.
    rig.AdvanceRealTime(20);
    Tick();
    desk->RemoveTimeFromSpeedUp(300);
    // With the rest used up the price is 0, and the finish then takes the same route as a paid
    // one.
    EXPECT_EQ(desk->GetSpeedUpCost(), 0);
    EXPECT_TRUE(desk->TrySpeedUp());
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::Active);
    EXPECT_EQ(CurrencyManager::GetAmount(CurrencyType::HardCurrency), 100);
    // A free finish is still booked as a SpeedUp operation, with the value 0.
    EXPECT_EQ(UserSaveManager::UserSave()->Database().ReadStrings("SELECT value FROM financial_operation WHERE operation_id = 'SpeedUp';"),
              (Rows{{"0"}}));
}

}  // namespace
}  // namespace airport

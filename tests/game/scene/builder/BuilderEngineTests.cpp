// The construction queue's workers: the totals of each side, the test before a placement with
// its analytics and feedback, temporary workers and their expiry, and the timer check's rhythm.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/scene/buildables/core/support/BuildableTestSupport.h"
#include "game/scene/builder/BuilderConfig.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/data/config/tutorial/TutorialWatchKinds.h"
#include "game/scene/host/TutorialKindsPlay.h"
#include "engine/Application.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/DefaultBuildables.h"
#include "platform/analytics/AnalyticsService.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/TemporaryWorkerRow.h"
#include "game/save/rows/WorkersRow.h"
#include "game/save/support/TempFolder.h"

namespace airport {
namespace builder_engine_tests {

using testing::BuildableRig;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// Gives each test 5 interior and 2 exterior starting workers; the totals expected below all build
// on these two numbers. BuilderEngine keeps its state in statics, so the tests talk to it directly
// and hold no instance.
class Workers : public ::testing::Test {
protected:
    Workers() {
        // The builder info refers to this object by the name "defaults", which the last argument
        // of ReadAsset maps to its pointer. It therefore has to exist before the info is read.
        defaults = engine::ScriptableObject::CreateInstance<DefaultBuildables>();
        info = testing::ReadAsset<BuilderConfigInfo>({{"id", "builder"},
                                                       {"startingWorkersInterior", 5},
                                                       {"startingWorkersExterior", 2},
                                                       {"hoveredDelayBeforeInfrastructureEdit", 0.4},
                                                       {"infrastructureMoveTowardsFingerSpeed", 12},
                                                       {"tweenInfrastructureSelectionAfterHold", {0, 0.5, 0}},
                                                       {"tweenDurationInfrastructureSelectionAfterHold", 0.2},
                                                       {"tweenInfrastructureSpawn", {1.1, 1.1, 1.1}},
                                                       {"tweenDurationInfrastructureSpawn", 0.3},
                                                       {"defaultBuildables", "defaults"}},
                                                      {{"defaults", defaults.get()}});
        BuilderConfig::InitializeWithConfig(*info);
        GameInitializationStatus::FirebaseInitialized().Raise();
    }
    // The hooks are static and the tests fill them with lambdas that capture locals by reference.
    // Left in place, they would write to dead variables when a later test adds or removes workers.
    ~Workers() override { BuilderEngine::Saving() = {}; }
    // A placed interior kind under construction needing `workers`.
    Buildable* Constructing(int32_t workers) {
        configurations.push_back(rig.Configuration({{"workersNeeded", workers}}));
        return rig.Place(configurations.back().get());
    }
    // Spawned but not placed, so it takes no workers and can be handed to the check as a building
    // about to be put down.
    Buildable* Candidate(int32_t workers) {
        configurations.push_back(rig.Configuration({{"workersNeeded", workers}}));
        return rig.Spawn(configurations.back().get());
    }
    // Searches from the newest event back, because the same event may have been sent earlier with
    // other values. With no such event the list is empty, and Param then yields "" so that the
    // expectation fails plainly.
    static Parameters LastEvent(const std::string& name) {
        for (auto it = platform::AnalyticsService::Events().rbegin(); it != platform::AnalyticsService::Events().rend(); ++it)
            if (it->name == name) return it->parameters;
        return {};
    }
    // Parameter values are strings, numbers included, which is why the tests compare against "2"
    // or "5".
    static std::string Param(const Parameters& parameters, const std::string& key) {
        for (const auto& [k, v] : parameters)
            if (k == key) return v;
        return "";
    }

    // Members are destroyed in reverse order: the info goes before the defaults it points to, and
    // the rig goes last.
    BuildableRig rig;
    std::unique_ptr<DefaultBuildables> defaults;
    std::unique_ptr<BuilderConfigInfo> info;
    // Buildables keep raw pointers to these configurations. Because the vector holds unique_ptrs,
    // its growth moves the owners and not the configurations, and the pointers handed out earlier
    // stay valid.
    std::vector<std::unique_ptr<BuildableConfiguration>> configurations;
};

// The cases differ by the number needed against 5 workers with 3 in use. A need of 2 fits the 2
// left; 3 fits the side but not what is free; 6 is beyond the side altogether. The last two give
// different feedback and different events.
TEST_F(Workers, AConstructionNeedsFreeWorkersOfItsSide) {
    EXPECT_EQ(BuilderConfig::InfrastructureMoveTowardsFingerSpeed(), 12.0f);
    Constructing(3);
    EXPECT_EQ(BuilderEngine::WorkersInUse(true), 3);
    EXPECT_EQ(BuilderEngine::TotalInsideWorkers(), 5);
    std::vector<bool> sufficient;
    // The check publishes each answer here as well as returning it, so its three calls up to the
    // comparison below leave three entries.
    auto subscription = BuilderEngine::SufficientWorkers().Subscribe([&](bool enough) { sufficient.push_back(enough); });
    // The check reserves nothing. The next call still finds 3 in use, not 5, since this candidate
    // was never placed.
    EXPECT_TRUE(BuilderEngine::CanAddBuildableInConstruction(*Candidate(2)));
    // All busy: 3 of 5 in use, 2 available.
    EXPECT_FALSE(BuilderEngine::CanAddBuildableInConstruction(*Candidate(3)));
    EXPECT_EQ(BuilderEngine::LastFeedback().textKey, "GenericFeedback/AllBusy/Delivers");
    // Workers in use over the side's total, whereas the event's workers_available is the
    // difference, 5 - 3 = 2.
    EXPECT_EQ(BuilderEngine::LastFeedback().variables, "3/5");
    EXPECT_EQ(Param(LastEvent(BuilderEngine::BuilderElementWorkersNotAvailableEvent), "workers_available"), "2");
    // More than the side has at all.
    EXPECT_FALSE(BuilderEngine::CanAddBuildableInConstruction(*Candidate(6)));
    EXPECT_EQ(BuilderEngine::LastFeedback().textKey, "GenericFeedback/NotEnoughWorker/Deliverers");
    EXPECT_EQ(Param(LastEvent(BuilderEngine::BuilderElementNotEnoughWorkersEvent), "workers_amount"), "5");
    EXPECT_EQ(sufficient, (std::vector<bool>{true, false, false}));
    // Permanent workers count at once, and are saved through the hook.
    int32_t saved = -1;
    BuilderEngine::Saving().setInsideWorkers = [&](int32_t count) { saved = count; };
    // The total rises to 6, so 6 - 3 = 3 are free and a need of 3, refused above, now passes.
    BuilderEngine::AddInsideWorkers(1);
    EXPECT_EQ(saved, 1);
    EXPECT_TRUE(BuilderEngine::CanAddBuildableInConstruction(*Candidate(3)));
}

// Joining the queue does not run the worker check. Whoever places a building must ask
// CanAddBuildableInConstruction first, and the count in use may exceed the total, here 4 + 4 = 8
// against 5.
TEST_F(Workers, EveryConstructionJoinsTheQueueEvenWhenItsSideIsShort) {
    Constructing(4);
    Buildable* second = Constructing(4);  // 8 in use of 5
    EXPECT_TRUE(BuilderEngine::IsInConstruction(second));
    EXPECT_EQ(BuilderEngine::WorkersInUse(true), 8);
}

TEST_F(Workers, TemporaryWorkersCountUntilTheyExpireTogether) {
    // Temporary workers count once the game is ready, so the flag is set before any are added.
    GameInitializationStatus::TagGameAsReady();
    std::vector<Worker> written;
    std::vector<int64_t> removed;
    // The two hooks differ in shape: additions arrive as one batch, removals one worker at a time.
    BuilderEngine::Saving().addTemporaryWorkers = [&](const std::vector<Worker>& workers) { written = workers; };
    BuilderEngine::Saving().removeTemporaryWorker = [&](const Worker& worker) { removed.push_back(worker.ExpirationDate); };
    // The duration is in seconds. It becomes an expiration date shared by the whole batch, which
    // is why the three workers later leave in the same check.
    BuilderEngine::AddTemporaryWorkers(WorkerType::TemporaryInterior, 3, 3600);
    const Parameters added = LastEvent(BuilderEngine::TemporaryDelivererAddEvent);
    EXPECT_EQ(Param(added, "deliverers_amount"), "5");  // before the new ones count
    EXPECT_EQ(Param(added, "add_number"), "3");
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[0].ExpirationDate, written[2].ExpirationDate);
    EXPECT_EQ(BuilderEngine::TemporaryWorkersInside(), 3);
    EXPECT_EQ(BuilderEngine::TotalInsideWorkers(), 8);
    // AdditionalInterior is not a temporary type, so the call throws and the count of 3 checked
    // below stays as it was.
    EXPECT_THROW(BuilderEngine::AddTemporaryWorkers(WorkerType::AdditionalInterior, 1, 60), std::out_of_range);
    // One second short of the 3600, so the check must keep all three. The 2 seconds added after it
    // make 3601 and pass the date. Moving the clock alone changes nothing: a worker goes when
    // CheckBuildingTimers runs.
    rig.AdvanceRealTime(3599);
    BuilderEngine::CheckBuildingTimers(1.0f);
    EXPECT_EQ(BuilderEngine::TemporaryWorkersInside(), 3);
    rig.AdvanceRealTime(2);
    BuilderEngine::CheckBuildingTimers(1.0f);
    EXPECT_EQ(BuilderEngine::TemporaryWorkersInside(), 0);
    // The hook was called for each of the three, so every saved row gets its own removal.
    EXPECT_EQ(removed.size(), 3u);
}

TEST_F(Workers, TheCountsAndTemporaryWorkersGoToTheSaveAndComeBack) {
    testing::TempFolder folder;
    // The data path is set before the save is opened, so that the database lands in the temporary
    // folder.
    engine::Application::SetPersistentDataPath(folder.Path().string());
    GameInitializationStatus::SaveFileLoaded().Raise();
    DatabaseUserSave& save = UserSaveManager::OpenUserSave();
    // The writers must be installed before the workers are added: the additions reach the save
    // through these hooks and are not collected afterwards.
    BuilderEngine::InstallSaveWriters();
    BuilderEngine::AddInsideWorkers(2);
    BuilderEngine::AddOutsideWorkers(1);
    BuilderEngine::AddTemporaryWorkers(WorkerType::TemporaryExterior, 2, 3600);
    const std::optional<WorkersRow> row = save.FetchWorkersFromSave();
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->AdditionalInteriorWorkerCount(), 2);
    EXPECT_EQ(row->AdditionalExteriorWorkerCount(), 1);
    EXPECT_EQ(save.FetchTemporaryWorkersFromSave().size(), 2u);

    // Zeroes the additional counts in memory, so the 2 and 1 read back can come from nowhere but
    // the save.
    BuilderEngine::Restore(0, 0);
    BuilderEngine::RestoreFromSave(save);
    EXPECT_EQ(BuilderEngine::AdditionalWorkersInside(), 2);
    EXPECT_EQ(BuilderEngine::AdditionalWorkersOutside(), 1);
    // The current save is a global, dropped here while the folder under it is still in scope.
    // `save` must not be used after this line.
    UserSaveManager::SetUserSave(nullptr);
}

TEST_F(Workers, SavedTemporaryWorkersComeBackAndCountOnlyOnceTheGameIsReady) {
    testing::TempFolder folder;
    engine::Application::SetPersistentDataPath(folder.Path().string());
    GameInitializationStatus::SaveFileLoaded().Raise();
    DatabaseUserSave& save = UserSaveManager::OpenUserSave();
    BuilderEngine::InstallSaveWriters();
    const int64_t now = Utils::ToLong(engine::Clock::UtcNow());
    // Two interior workers with an hour left and one exterior worker who ran out a minute ago: the
    // restore has to keep the first two and drop the third.
    ASSERT_TRUE(save.AddTemporaryWorkers({TemporaryWorkerRow(WorkerType::TemporaryInterior, now + 3600),
                                          TemporaryWorkerRow(WorkerType::TemporaryInterior, now + 3600),
                                          TemporaryWorkerRow(WorkerType::TemporaryExterior, now - 60)}));
    // The game is not ready yet, so the rows have no effect so far: the list is empty and the
    // total remains the 5 starting workers.
    BuilderEngine::RestoreFromSave(save);
    EXPECT_TRUE(BuilderEngine::TemporaryWorkers().empty());
    EXPECT_EQ(BuilderEngine::TemporaryWorkersInside(), 0);
    EXPECT_EQ(BuilderEngine::TotalInsideWorkers(), 5);
    rig.AdvanceRealTime(3);
    BuilderEngine::CheckBuildingTimers(1.0f);  // no expiry before the game is ready
    // Even the worker who has already expired keeps its row, since the timer check leaves
    // temporary workers alone at this stage.
    EXPECT_EQ(save.FetchTemporaryWorkersFromSave().size(), 3u);

    // Becoming ready is what finishes the restore: 5 + 2 = 7 inside, none outside, and the saved
    // rows go from three to two.
    GameInitializationStatus::TagGameAsReady();
    EXPECT_EQ(BuilderEngine::TemporaryWorkersInside(), 2);
    EXPECT_EQ(BuilderEngine::TotalInsideWorkers(), 7);
    EXPECT_EQ(BuilderEngine::TemporaryWorkersOutside(), 0);
    EXPECT_EQ(save.FetchTemporaryWorkersFromSave().size(), 2u) << "the expired worker's row is dropped";
    // Another buildable manager readies the queue again: the workers are not restored twice.
    BuilderEngine::Initialize();
    // A second restore of the same rows would have made this 4.
    EXPECT_EQ(BuilderEngine::TemporaryWorkersInside(), 2);
    UserSaveManager::SetUserSave(nullptr);
}

TEST_F(Workers, RestoringDropsExpiredAndUnknownWorkers) {
    // With the game ready beforehand, the restore below takes effect at once and does not wait.
    GameInitializationStatus::TagGameAsReady();
    std::vector<int64_t> removed;
    BuilderEngine::Saving().removeTemporaryWorker = [&](const Worker& worker) { removed.push_back(worker.ExpirationDate); };
    const int64_t now = Utils::ToLong(engine::Clock::UtcNow());
    // One valid worker, one expired and one of an unknown type. The expired one is reported to the
    // removal hook; the unknown type is skipped without a call, as `removed` holds a single date.
    BuilderEngine::RestoreTemporaryWorkers({{"TemporaryExterior", now + 60}, {"TemporaryExterior", now - 60}, {"Plumber", now + 60}});
    EXPECT_EQ(BuilderEngine::TemporaryWorkersOutside(), 1);
    EXPECT_EQ(removed, std::vector<int64_t>{now - 60});
    BuilderEngine::Restore(4, 1);
    // Two starting, one additional from Restore and one temporary. Restore sets the additional
    // counts and leaves the temporary worker from above in place.
    EXPECT_EQ(BuilderEngine::TotalOutsideWorkers(), 2 + 1 + 1);
}

TEST_F(Workers, FrameTimesAreGatheredIntoHalfSecondChecks) {
    Buildable* desk = Constructing(1);
    // The clock is moved past the construction's end at once, yet the status does not change by
    // itself; it waits for a check to run.
    rig.AdvanceRealTime(61);
    // 0.3 s is under the half second, so this call just adds to the gathered time and judges no
    // construction.
    BuilderEngine::CheckBuildingTimers(0.3f);
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::BeingConstructed);
    BuilderEngine::CheckBuildingTimers(0.3f);  // 0.6 s: one check
    EXPECT_EQ(desk->CurrentBuilderStatus(), BuilderStatus::ReadyToActivate);
}

// The tutorial's worker-available triggers: a construction leaving its side's list signals when a
// worker of that side is then free.
TEST_F(Workers, AConstructionLeavingTheQueueSignalsAFreeWorkerOfItsSide) {
    TutorialKindsPlay::Install();
    Buildable* first = Constructing(3);
    // 3 + 2 takes all five inside workers, so none is free until a construction leaves the list.
    Buildable* second = Constructing(2);
    ASSERT_EQ(BuilderEngine::WorkersInUse(true), 5) << "every inside worker taken";
    InteriorWorkerAvailableTrigger inside;
    ExteriorWorkerAvailableTrigger outside;
    int insideSignals = 0, outsideSignals = 0;
    // Subscribing sends nothing by itself, and the five busy workers are not reported either.
    rx::Disposable a = inside.CreateTriggerEvent().Subscribe([&](const rx::Unit&) { ++insideSignals; });
    rx::Disposable b = outside.CreateTriggerEvent().Subscribe([&](const rx::Unit&) { ++outsideSignals; });
    EXPECT_EQ(insideSignals, 0) << "only a removal is judged";
    BuilderEngine::RemoveBuildableInConstruction(second);
    EXPECT_EQ(insideSignals, 0) << "queued until the next check";
    // Exactly half a second is enough for a check. It handles the queued removal, finds 5 - 3 = 2
    // workers free and signals the interior side.
    BuilderEngine::CheckBuildingTimers(0.5f);
    EXPECT_EQ(insideSignals, 1);
    EXPECT_EQ(outsideSignals, 0) << "another side";
    // Forget takes effect at once: the second signal arrives without another timer check, unlike
    // the removal above.
    BuilderEngine::Forget(first);
    EXPECT_EQ(insideSignals, 2);
    // The handlers write to the local counters, so both subscriptions are ended before the test
    // returns.
    a.Dispose();
    b.Dispose();
}

}  // namespace builder_engine_tests
}  // namespace airport

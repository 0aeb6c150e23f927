// The periodic save of the catering meal stocks: its period (fixed at game-ready from the speed of
// that moment), its start and stop with the buildings' dirty flags, the replay holding its writes
// back, and the save on quit.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/CronConfig.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/data/ledgerwick/Database.h"
#include "game/simulation/core/CateringMealsCron.h"
#include "game/simulation/core/CronManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using testing::EngineRig;
using testing::MakeConfig;

// Runs the periodic meal save against a real database in a temporary folder, on time stepped in
// quarter seconds. The building's dirty flag links the parts: a stock change raises it, the job
// then starts its timer, and the save at the end of the period clears it. The rig counts each
// clearing as one write. A test builds the rig, tags the game as ready, changes the stock and
// steps time; the job does not start before game-ready.
struct CronRig {
    engine::testing::TempFolder folder;
    EngineRig rig;
    std::unique_ptr<CronConfig> config;
    EngineCateringBuilding building;
    engine::GameObject* object = nullptr;
    int writes = 0;

    explicit CronRig(int64_t intervalGameSeconds = 3600, bool saveOnPause = true, bool withBuilding = true) : rig(60) {
        config = MakeConfig<CronConfig>({{"id", "cron"},
                                         {"cateringMealsSaveIntervalInGameSeconds", intervalGameSeconds},
                                         {"saveCateringMealsOnPause", saveOnPause}});
        auto save = std::make_unique<DatabaseUserSave>(folder / "UserSave.db");
        save->Initialize(NewSaveValues());
        // The row must exist under the same UID the building gets below, because SavedMeals()
        // reads the stock back by that key.
        save->Database().ExecuteWrite(
            "INSERT INTO catering_building (buildable_uid, prefab_id, stashed, currrent_meals) VALUES ('catering_1', 'catering', 'False', 0)");
        UserSaveManager::SetUserSave(std::move(save));
        GameInitializationStatus::SaveFileLoaded().Raise();
        building.SetUID("catering_1");
        if (withBuilding) SimulationEngine::AddNewEngineBuildable(&building);
        building.IsDirtyProperty().Subscribe([this](const bool& dirty) {
            if (!dirty) ++writes;
        });
        // Starts the count at zero even if subscribing or registering has already reported a clean
        // flag.
        writes = 0;
        object = engine::GameObject::Create("Cron");
        // Kept inactive while the component is added, so the manager has its config before it is
        // activated.
        object->SetActive(false);
        object->AddComponent<CronManager>()->SetConfig(config.get());
        object->SetActive(true);
    }
    // The order matters: the cron object goes first, while the building and the save it works with
    // still exist. The building is a member of the rig, so it must leave the simulation's list
    // before it is destroyed.
    ~CronRig() {
        engine::Object::DestroyImmediate(object);
        SimulationEngine::RemoveEquipment(&building);
        UserSaveManager::SetUserSave(nullptr);
    }

    CateringMealsCron& Job() { return CronManager::Instance()->CateringMealsJob(); }
    // A change of stock: 10 meals, one taken (without a capacity upgrade the stock then empties).
    void Change() {
        building.SetCurrentMeals(10);
        building.RemoveFromCapacity(1);
    }
    double SavedMeals() {
        double meals = -1;
        UserSaveManager::UserSave()->Database().ExecuteRead(
            "SELECT currrent_meals FROM catering_building WHERE buildable_uid = 'catering_1'",
            [&](const Ledgerwick::DataReader& reader) { meals = reader.GetDouble(0); });
        return meals;
    }
    // Frames of a quarter second (the engine caps a frame's delta time).
    static void Seconds(double seconds) { engine::EngineLoop::Step(static_cast<int>(seconds * 4), 0.25); }
};

// The interval is in game seconds, the expected period in real seconds: the interval divided by
// the speed at game-ready.
struct PeriodCase {
    const char* name;
    int64_t intervalGameSeconds;
    int speedAtReady;
    int speedAfter;
    double expectedPeriod;
};

class CateringMealsCronPeriod : public ::testing::TestWithParam<PeriodCase> {};

TEST_P(CateringMealsCronPeriod, AChangeIsWrittenOnePeriodLaterAndTheSpeedAtGameReadyFixesThePeriod) {
    const PeriodCase c = GetParam();
    CronRig cron(c.intervalGameSeconds);
    // Must come before the game is tagged as ready, since the period is computed at that moment:
    // 3600 game seconds at speed 120 give 30 real seconds.
    GameEngine::UpdateGameSpeed(c.speedAtReady);
    GameInitializationStatus::TagGameAsReady();
    EXPECT_FLOAT_EQ(cron.Job().IntervalTimer(), static_cast<float>(c.expectedPeriod));
    // In the case that goes from 60 to 600, a period computed again would be 6 seconds; the test
    // expects the write at 60 all the same.
    GameEngine::UpdateGameSpeed(c.speedAfter);
    EXPECT_FALSE(cron.Job().IsRunning()) << "nothing is dirty yet";

    cron.Change();
    EXPECT_TRUE(cron.Job().IsRunning());
    // Stops one frame short of the period, so the next quarter second is the frame that writes.
    CronRig::Seconds(c.expectedPeriod - 0.25);
    EXPECT_EQ(cron.writes, 0);
    EXPECT_TRUE(cron.building.IsDirty());
    CronRig::Seconds(0.25);
    EXPECT_EQ(cron.writes, 1);
    EXPECT_FALSE(cron.building.IsDirty());
    EXPECT_EQ(cron.SavedMeals(), 0.0);
    EXPECT_FALSE(cron.Job().IsRunning()) << "clean buildings stop the timer";
    // Two further periods without a change add no write, as the timer was stopped with the last
    // dirty building.
    CronRig::Seconds(c.expectedPeriod * 2);
    EXPECT_EQ(cron.writes, 1);
}

// The last case is the edge: a speed of 0 cannot divide the interval, so 60 is used and 3600 / 60
// gives 60 seconds.
INSTANTIATE_TEST_SUITE_P(Cases, CateringMealsCronPeriod,
                         ::testing::Values(PeriodCase{"AnHourAtSixty", 3600, 60, 60, 60.0},
                                           PeriodCase{"TenMinutesAtSixty", 600, 60, 60, 10.0},
                                           PeriodCase{"AnHourAtHundredTwenty", 3600, 120, 120, 30.0},
                                           PeriodCase{"ALaterSpeedChangeKeepsThePeriod", 3600, 60, 600, 60.0},
                                           PeriodCase{"SpeedZeroMeansTheDefaultSpeed", 3600, 0, 60, 60.0}),
                         [](const ::testing::TestParamInfo<PeriodCase>& info) { return std::string(info.param.name); });

// The second change comes at 10 seconds and does not restart the timer: 10 + 49.75 is 59.75 with
// no write yet, and the frame that reaches 60 saves both changes at once.
TEST(CateringMealsCron, TwoChangesTenSecondsApartAreOneWriteOnePeriodAfterTheFirst) {
    CronRig cron;
    GameInitializationStatus::TagGameAsReady();
    cron.Change();
    CronRig::Seconds(10);
    cron.building.SetCurrentMeals(7);
    cron.building.RemoveFromCapacity(1);
    CronRig::Seconds(49.75);
    EXPECT_EQ(cron.writes, 0);
    CronRig::Seconds(0.25);
    EXPECT_EQ(cron.writes, 1);
    EXPECT_EQ(cron.SavedMeals(), 0.0);
    // The next change starts a new period.
    cron.building.SetCurrentMeals(5);
    cron.building.RemoveFromCapacity(1);
    CronRig::Seconds(60);
    EXPECT_EQ(cron.writes, 2);
}

// The tick at 60 seconds falls into the replay. It must leave the flag dirty and the timer
// running, otherwise the change would never be saved; the tick at 120 then writes it.
TEST(CateringMealsCron, WhileTheReplayRunsATickWritesNothingAndTheNextOneDoes) {
    CronRig cron;
    GameInitializationStatus::TagGameAsReady();
    cron.Change();
    LightSimulation::SimulationIsRunning().SetValue(true);
    CronRig::Seconds(60);
    EXPECT_EQ(cron.writes, 0);
    EXPECT_TRUE(cron.building.IsDirty());
    EXPECT_TRUE(cron.Job().IsRunning());
    LightSimulation::SimulationIsRunning().SetValue(false);
    CronRig::Seconds(60);
    EXPECT_EQ(cron.writes, 1);
}

// The building exists but is not registered with the simulation, so the job does not watch its
// flag and the change stays unsaved after two periods.
TEST(CateringMealsCron, WithoutACateringBuildingTheJobNeverStarts) {
    CronRig cron(3600, true, false);
    GameInitializationStatus::TagGameAsReady();
    cron.Change();
    EXPECT_FALSE(cron.Job().IsRunning());
    CronRig::Seconds(120);
    EXPECT_TRUE(cron.building.IsDirty());
}

TEST(CateringMealsCron, ABuildingAddedLaterIsWatchedFromThen) {
    CronRig cron(3600, true, false);
    GameInitializationStatus::TagGameAsReady();
    SimulationEngine::AddNewEngineBuildable(&cron.building);
    // The test reports the new building to the job itself. From then on a change starts the timer
    // as it does for a building present at game-ready.
    cron.Job().OnCateringAdded(&cron.building);
    cron.Change();
    EXPECT_TRUE(cron.Job().IsRunning());
    CronRig::Seconds(60);
    EXPECT_EQ(cron.writes, 1);
}

class CateringMealsCronOnPause : public ::testing::TestWithParam<bool> {};

// Only 10 of the 60 seconds have passed, so no tick can have written: a write counted here comes
// from the manual save. With the setting off, the stock stays dirty for the next tick.
TEST_P(CateringMealsCronOnPause, TheManualSaveWritesAChangedStockOnlyWhenSetToSaveOnPause) {
    const bool saveOnPause = GetParam();
    CronRig cron(3600, saveOnPause);
    GameInitializationStatus::TagGameAsReady();
    cron.Change();
    CronRig::Seconds(10);
    UserSaveManager::ManualSave();
    EXPECT_EQ(cron.writes, saveOnPause ? 1 : 0);
    EXPECT_EQ(cron.building.IsDirty(), !saveOnPause);
}

INSTANTIATE_TEST_SUITE_P(Cases, CateringMealsCronOnPause, ::testing::Bool());

// The change is made before game-ready and two full periods pass without a write. The flag stays
// raised meanwhile, so the job has to look at the current flags when it starts, not just at later
// changes.
TEST(CateringMealsCron, TheJobWaitsForTheGameToBeReady) {
    CronRig cron;
    cron.Change();
    EXPECT_FALSE(cron.Job().IsRunning());
    CronRig::Seconds(120);
    EXPECT_EQ(cron.writes, 0);
    GameInitializationStatus::TagGameAsReady();
    EXPECT_TRUE(cron.Job().IsRunning()) << "a building dirty before game-ready starts the timer at once";
}

}  // namespace
}  // namespace airport

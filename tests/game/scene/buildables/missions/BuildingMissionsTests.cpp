// The building and owning mission kinds over the default airport of the pack: what each starts
// from (retroactive or always), what it counts, removals counted down, the operational ramps and
// the worksites.
#include "game/scene/buildables/missions/BuildingMissions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/services/progression/missions/Mission.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/scene/buildables/management/Worksite.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/scene/host/GameEngineScene.h"
#include "platform/messenger/Messenger.h"
#include "support/TempFolder.h"

namespace airport {
namespace building_missions {
namespace {

// Unix seconds. The clock and the game date are both set from it, so they agree at the start of
// each test.
constexpr int64_t kStart = 1'750'000'000;

// Loads the default pack, opens a new save in a temporary folder and fills the airport with its
// default buildables. A test then creates a mission from a definition, lets it listen, and drives
// it either by changing the registry or by broadcasting the events itself.
class BuildingMissionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to precede the opening of the save, which would otherwise be placed in whatever
        // folder was set before.
        engine::Application::SetPersistentDataPath(folder_.Path().string());
        // Clock ticks are 100 nanoseconds, hence the factor of ten million per second.
        engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
        // The current pack has to be in place before the two LoadConfiguration calls below, which
        // read from it.
        ContentPack::SetCurrent(ContentPack::Load(testing::DefaultContentRoot().string()));
        GameData::LoadConfiguration(*ContentPack::Current());
        QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
        engine_ = GameEngineScene::Create();
        GameEngine::InitGameDate(kStart);
        // A failed assertion here ends the set-up and googletest skips the test body, so no test
        // runs without an open save.
        ASSERT_TRUE(UserSaveManager::OpenOrCreateAtStartup().ok);
        Registry().AddDefaultBuildablesToGame();
        // Comes after the default buildables, so they are in the registry when the save counts as
        // loaded.
        GameInitializationStatus::SaveFileLoaded().Raise();
        InstallBuildingMissionKinds();
    }
    GameEngineBuildableManager& Registry() { return *engine_->BuildableManager(); }
    // Adds an already active buildable and registers it with the engines. It does not broadcast
    // construction or activation; a test does that through the two helpers below when the mission
    // listens for them.
    Buildable* Place(const std::string& id, engine::Vector3 position) {
        BuildableConfiguration* configuration = GameData::GetBuildableTemplate(id);
        EXPECT_NE(configuration, nullptr) << id;
        Buildable* buildable = Registry().AddBuildableToGame(*configuration, position, engine::Quaternion::identity(), BuilderStatus::Active);
        buildable->Initialize();
        GameEngineBuildableManager::AddBuildableToEngines(buildable);
        return buildable;
    }
    // Just announces the construction, so a test can repeat it for one buildable and see whether
    // the mission counts it again.
    static void Constructed(Buildable* buildable) { platform::Messenger::Broadcast<Buildable*>(BroadcastEvents::BuildableConstructed, buildable); }
    static void Activated(Buildable* buildable) { platform::Messenger::Broadcast<Buildable*>(BroadcastEvents::BuildableActivated, buildable); }
    // Makes a definition with the id that the restored rows in these tests use. The goal is the
    // progress at which the mission completes.
    template <class T>
    std::unique_ptr<T> Data(float goal, bool retroactive = false) {
        auto data = engine::ScriptableObject::CreateInstance<T>();
        data->SetId("mission_under_test");
        data->SetVariable(goal);
        data->SetRetroactive(retroactive);
        return data;
    }
    // The same definition limited to one buildable, looked up by its template id.
    template <class T>
    std::unique_ptr<T> Accepting(const std::string& id, float goal, bool retroactive = false) {
        auto data = Data<T>(goal, retroactive);
        data->SetAcceptedBuildables({GameData::GetBuildableTemplate(id)});
        return data;
    }
    // Creates the mission and then registers its listeners, so events sent before this call do not
    // reach it. Callers keep the definition in a variable for as long as they use the mission.
    static std::shared_ptr<Mission> Started(const MissionData& data) {
        auto mission = data.CreateRuntimeObject();
        mission->RegisterListeners();
        return mission;
    }

    // A new folder for each test, since googletest builds a new fixture each time; no save carries
    // over.
    engine::testing::TempFolder folder_;
    GameEngine* engine_ = nullptr;
};

TEST_F(BuildingMissionsTest, BuildingCountsConstructionsAndRetroactivelyWhatThePlayerBuilt) {
    Buildable* second = Place("checkin_desk", {4, 0, 0});
    Place("checkin_desk", {8, 0, 0});
    auto retroactive = Accepting<BuildElementMissionData>("checkin_desk", 10, true);
    auto plain = Accepting<BuildElementMissionData>("checkin_desk", 10);
    EXPECT_FLOAT_EQ(retroactive->GetStartingProgress(), 2.0f);  // three desks, one of the defaults
    auto mission = Started(*plain);
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 0.0f);
    Constructed(second);
    // A shop is not an accepted buildable, so the count stays at the one desk.
    Constructed(Registry().Shops().Get(0));
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 1.0f);

    // A sold default desk lowers the retroactive value, below 0 when nothing else stands.
    Registry().RemoveBuildable(Registry().CheckInDesks().Get(0));
    // Index 0 again each time, because the list closes up after a removal. With no desk left the
    // value is 0 standing minus 1 default = -1.
    Registry().RemoveBuildable(Registry().CheckInDesks().Get(0));
    Registry().RemoveBuildable(Registry().CheckInDesks().Get(0));
    EXPECT_FLOAT_EQ(retroactive->GetStartingProgress(), -1.0f);
}

TEST_F(BuildingMissionsTest, CategoriesOfNoneNeverProgressButOwnKindsCountThem) {
    // Retroactive and with a goal of 1, so a single counted desk would show at once in the
    // progress.
    auto category = Data<BuildElementCategoryMissionData>(1, true);
    category->SetCategory(BuildableCategory::None);
    auto mission = Started(*category);
    Buildable* desk = Place("checkin_desk", {4, 0, 0});
    Constructed(desk);
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 0.0f);
    auto service = Data<BuildElementSubCategoryMissionData>(5);
    service->SetSubCategory(BuildableSubCategory::CheckIn);
    auto counted = Started(*service);
    // The same desk is announced again. The mission for the CheckIn sub-category counts it, which
    // shows that the event itself was not the obstacle before.
    Constructed(desk);
    EXPECT_FLOAT_EQ(counted->Progress().Value(), 1.0f);

    auto ownNone = Data<OwnElementCategoryMissionData>(100);
    ownNone->SetCategory(BuildableCategory::None);
    int none = 0;
    // Each comparison adds 0 or 1. The expected number is taken from the registry, so it follows
    // the pack's default airport.
    for (Buildable* buildable : Registry().Buildables()) none += buildable->Configuration()->Category() == BuildableCategory::None;
    EXPECT_FLOAT_EQ(ownNone->GetStartingProgress(), static_cast<float>(none));
}

TEST_F(BuildingMissionsTest, OwnKindsStartFromTheAirportAndAreCompleteAtOnceWhenItMeetsTheGoal) {
    auto own = Accepting<OwnElementMissionData>("checkin_desk", 1);  // not retroactive
    auto mission = Started(*own);
    // The default airport has one desk, which already meets the goal of 1 without any event.
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 1.0f);
    EXPECT_TRUE(mission->IsCompleted().Value());
    // The goal is 3: one default desk at the start plus the two activations below.
    auto two = Accepting<OwnElementMissionData>("checkin_desk", 3);
    auto counting = Started(*two);
    Buildable* desk = Place("checkin_desk", {4, 0, 0});
    Activated(desk);
    Activated(desk);  // every activation counts (a stash and a placement again)
    EXPECT_TRUE(counting->IsCompleted().Value());
}

TEST_F(BuildingMissionsTest, PlacingCountsUpAndRemovingCountsDownBelowZero) {
    auto place = Accepting<PlaceBuildableMissionData>("checkin_desk", 5);
    auto mission = Started(*place);
    // Placing alone moves this kind; no construction or activation is broadcast. The placement
    // gives 1 and the two removals give 1 - 1 - 1 = -1.
    Buildable* desk = Place("checkin_desk", {4, 0, 0});
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 1.0f);
    Registry().RemoveBuildable(desk);
    // A desk that stood before the mission started still counts down when it is removed.
    Registry().RemoveBuildable(Registry().CheckInDesks().Get(0));
    EXPECT_FLOAT_EQ(mission->Progress().Value(), -1.0f);
}

TEST_F(BuildingMissionsTest, ARampCountsOnceForTheFirstDeskConstructedForItAfterTheStart) {
    auto definition = Data<BuildOperationalRampMissionData>(5, true);
    definition->SetHaulType(HaulType::ShortHaul);
    auto mission = Started(*definition);
    // The base type does not show the pending list, hence the cast. `mission` stays the owner.
    auto& ramps = static_cast<BuildOperationalRampMission&>(*mission);
    Ramp* defaultRamp = Registry().Ramps().Get(0);
    auto* desk = dynamic_cast<BoardingDesk*>(Place("boarding_desk_simple", {2, 0, 0}));
    ASSERT_NE(desk, nullptr);
    // The link is made before the announcement, because the mission has to find the ramp through
    // the desk.
    desk->LinkToNewRamp(defaultRamp);
    Constructed(desk);  // a ramp built before the start is not pending
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 0.0f);

    auto* ramp = dynamic_cast<Ramp*>(Place("ramp_short_haul", {60, 0, 60}));
    ASSERT_NE(ramp, nullptr);
    Constructed(ramp);
    EXPECT_EQ(ramps.PendingRamps(), std::vector<std::string>{ramp->UID()});
    // The same desk now serves the new ramp, so what differs from the first attempt is that this
    // ramp is pending.
    desk->LinkToNewRamp(ramp);
    Constructed(desk);
    // The first announcement took the ramp off the pending list, so this one finds nothing to
    // count and the progress stays at 1.
    Constructed(desk);
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 1.0f);
    EXPECT_TRUE(ramps.PendingRamps().empty());

    // A restore of a retroactive mission makes the haul type's placed ramps pending again.
    auto restored = Mission::FromRow(*definition, MissionRow("mission_under_test", 1, false, false, kStart));
    // The new ramp is pending again although it was counted above; the default ramp is not in the
    // list.
    EXPECT_EQ(static_cast<BuildOperationalRampMission&>(*restored).PendingRamps(), std::vector<std::string>{ramp->UID()});
}

TEST_F(BuildingMissionsTest, ANewGameClearsNoWorksiteYetAndEachRemovalCounts) {
    auto definition = Data<RemoveWorksiteMissionData>(2, true);
    // All the default worksites are still standing, so a retroactive start finds nothing removed.
    EXPECT_FLOAT_EQ(definition->GetStartingProgress(), 0.0f);
    auto mission = Started(*definition);
    // Guards the Get(0) below against a pack without worksites.
    ASSERT_GT(Registry().Worksites().Count(), 0);
    Registry().RemoveBuildable(Registry().Worksites().Get(0));
    EXPECT_FLOAT_EQ(mission->Progress().Value(), 1.0f);
    // The definition works out its value at each call, so it has moved from 0 to 1 along with the
    // mission.
    EXPECT_FLOAT_EQ(definition->GetStartingProgress(), 1.0f);
}

}  // namespace
}  // namespace building_missions
}  // namespace airport

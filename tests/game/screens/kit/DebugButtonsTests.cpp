// The debug interface's stash button: every placed buildable of its category stashed and taken
// off the game, walking a copy of the list that stashing shortens; the others stay.
#include <gtest/gtest.h>

#include <string>

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/screens/kit/DebugButtons.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"
#include "game/scene/host/GameEngineScene.h"
#include "support/TempFolder.h"

namespace airport {
namespace debug_buttons_tests {

// Game start in seconds since the Unix epoch, used both for the engine's clock and for the game's
// date so that the two agree.
constexpr int64_t kStart = 1'750'000'000;

TEST(StashAllButton, StashesEveryBuildableOfItsCategoryFromACopyOfTheList) {
    engine::testing::TempFolder folder;
    engine::Application::SetPersistentDataPath(folder.Path().string());
    // Ticks are ten millionths of a second, hence the factor; the product, 1.75e16, fits in 64
    // bits.
    engine::Clock::SetManualTicks(engine::Clock::kUnixEpochTicks + kStart * 10'000'000LL);
    // The pack has to be current before the two LoadConfiguration calls, which read it through
    // Current().
    ContentPack::SetCurrent(ContentPack::Load(airport::testing::DefaultContentRoot().string()));
    GameData::LoadConfiguration(*ContentPack::Current());
    QueueEstimateSettings::LoadConfiguration(*ContentPack::Current());
    GameEngine* engine = GameEngineScene::Create();
    GameEngine::InitGameDate(kStart);
    const auto save = UserSaveManager::OpenOrCreateAtStartup();
    ASSERT_TRUE(save.ok) << save.error;
    GameInitializationStatus::SaveFileLoaded().Raise();
    GameEngineBuildableManager* manager = engine->BuildableManager();
    // Places one buildable ready for play: created from its template, dated, initialized, handed
    // to the engines and only then added to the save.
    auto place = [manager](const std::string& id, engine::Vector3 at) {
        BuildableConfiguration* configuration = GameData::GetBuildableTemplate(id);
        EXPECT_NE(configuration, nullptr) << id;
        Buildable* buildable = manager->AddBuildableToGame(*configuration, at, engine::Quaternion::identity(), BuilderStatus::Active);
        buildable->SetActivationDate(GameEngine::GetTime());
        buildable->Initialize();
        GameEngineBuildableManager::AddBuildableToEngines(buildable);
        buildable->AddToSave();
        return buildable;
    };
    // Three plants placed one after another, at x 0, 10 and 20. Neighbours in the list are the
    // hard case: a forward walk by index over the live list would remove the first, find the third
    // at index 1 and leave the second behind.
    for (int i = 0; i < 3; ++i) place("decoration_plant", {10.0f * static_cast<float>(i), 0, 600});
    Buildable* catering = place("catering_building", {400, 0, 400});
    // Counted after the placing, so it takes in whatever the game already held besides these four.
    // The later check for three fewer therefore also says that the plants were the only
    // decorations.
    const int before = manager->Buildables().Count();
    ASSERT_GE(before, 4);

    engine::GameObject* object = engine::GameObject::Create("StashAll");
    auto* button = object->AddComponent<engine::ui::Button>();
    // The button component goes on the object first, and the category given here selects what a
    // press stashes.
    object->AddComponent<StashAllButton>(BuildableCategory::Decoration);
    ASSERT_TRUE(button->Press());
    int decorations = 0;
    for (Buildable* buildable : manager->Buildables())
        if (buildable->Configuration()->Category() == BuildableCategory::Decoration) ++decorations;
    // Counted over the manager's own list after the press, so a plant that was stashed but still
    // listed would show up here too.
    EXPECT_EQ(decorations, 0) << "none skipped while the list shrank";
    EXPECT_EQ(manager->Buildables().Count(), before - 3);
    // The catering building is looked up by its pointer, which shows that this very object stayed
    // and not just that the total is right.
    EXPECT_GE(manager->Buildables().IndexOf(catering), 0) << "another category stays";
    // Thirty frames of a sixtieth of a second, half a second in all.
    engine::EngineLoop::Step(30, 1.0 / 60.0);  // the dismantled objects go after their delay
}

}  // namespace debug_buttons_tests
}  // namespace airport

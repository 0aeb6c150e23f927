// An object kept hidden until the game is ready.
#include <gtest/gtest.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/startup/SetActiveOnGameReady.h"

namespace airport {
namespace set_active_on_game_ready_tests {

// Checks that a component hides its object until the ready flag is raised, with a count of Update
// calls as proof that a hidden object gets no frames, and that an object made after the flag stays
// shown.
struct Frames : engine::MonoBehaviour {
    int count = 0;
    void Update() override { ++count; }
};

TEST(SetActiveOnGameReady, TheObjectIsHiddenUntilTheGameIsReady) {
    engine::GameObject* object = engine::GameObject::Create("ShownWhenReady");
    auto* frames = object->AddComponent<Frames>();
    object->AddComponent<SetActiveOnGameReady>();
    EXPECT_FALSE(object->ActiveSelf());
    engine::EngineLoop::Step(2);
    EXPECT_EQ(frames->count, 0);
    GameInitializationStatus::TagGameAsReady();
    EXPECT_TRUE(object->ActiveSelf());
    engine::EngineLoop::Step(2);
    // The count is 2 and not 4: the two frames stepped while the object was hidden added nothing.
    EXPECT_EQ(frames->count, 2);
}

TEST(SetActiveOnGameReady, MadeOnceTheGameIsReadyItsObjectStaysShown) {
    GameInitializationStatus::TagGameAsReady();
    engine::GameObject* object = engine::GameObject::Create("Late");
    object->AddComponent<SetActiveOnGameReady>();
    EXPECT_TRUE(object->ActiveSelf());
}

}  // namespace set_active_on_game_ready_tests
}  // namespace airport

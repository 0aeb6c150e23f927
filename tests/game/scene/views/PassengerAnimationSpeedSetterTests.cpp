// The passengers' animation speed follows the game speed through "_EngineSpeed" on their shared
// material, for as long as the setter's object lives.
#include "game/scene/views/PassengerAnimationSpeedSetter.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {
namespace passenger_animation_speed_tests {

TEST(PassengerAnimationSpeedSetter, WritesEachGameSpeedUntilItsObjectIsDestroyed) {
    engine::Material material("Passengers");
    engine::GameObject* object = engine::GameObject::Create("PassengerAnimationSpeedSetter");
    object->AddComponent<PassengerAnimationSpeedSetter>(&material);
    EXPECT_EQ(PassengerAnimationSpeedSetter::GameEngineSpeed(), engine::Shader::PropertyToID("_EngineSpeed"));
    for (const int speed : {3, 1, 10}) {
        GameEngine::UpdateGameSpeed(speed);
        EXPECT_FLOAT_EQ(material.GetFloat("_EngineSpeed"), static_cast<float>(speed));
    }
    engine::Object::DestroyImmediate(object);
    GameEngine::UpdateGameSpeed(5);
    EXPECT_FLOAT_EQ(material.GetFloat("_EngineSpeed"), 10.0f) << "the registration ended with its object";
}

}  // namespace passenger_animation_speed_tests
}  // namespace airport

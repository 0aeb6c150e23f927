// The snow on screen: the global "_SnowAmount" and the season flag from the day, and the snowfall
// that shows only in the exterior view and is never touched out of season.
#include <gtest/gtest.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Shader.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/SnowManager.h"

namespace airport {
namespace {

struct SnowScene {
    explicit SnowScene(CalendarDay today) {
        auto* manager = engine::GameObject::Create("SnowManager")->AddComponent<SnowManager>();
        manager->Configure(&info);
        manager->SetupSnowAmount(today);
        engine::GameObject* object = engine::GameObject::Create("RandomSnowfalls");
        particles = engine::ParticleSystem::AddTo(*object);
        particles->emission.rateOverTimeMultiplier = 0.25f;  // a value the component would never set
        snowfall = object->AddComponent<RandomSnowfalls>();
        snowfall->Configure(&info);
    }
    SnowInfo info;  // 1 December, 15 January, 28 February
    engine::ParticleSystem* particles = nullptr;
    RandomSnowfalls* snowfall = nullptr;
};

TEST(Snowfall, InSeasonTheGroundIsWhitenedAndTheSnowfallFollowsTheView) {
    UIManager::IsExteriorView().SetValue(true);
    SnowScene scene({2026, 12, 10});
    EXPECT_TRUE(SnowManager::Instance()->SnowingEnable());
    EXPECT_FLOAT_EQ(engine::Shader::GetGlobalFloat(SnowManager::Snow), 0.2f);
    GameInitializationStatus::TagGameAsReady();
    engine::EngineLoop::Step(2);  // the first switch comes at once
    EXPECT_TRUE(scene.particles->Renderer()->Enabled());
    EXPECT_EQ(scene.particles->emission.rateOverTimeMultiplier, scene.snowfall->Snowing() ? 1.0f : 0.0f);
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_FALSE(scene.particles->Renderer()->Enabled());
    EXPECT_EQ(scene.particles->emission.rateOverTimeMultiplier, 0.0f);
    EXPECT_EQ(scene.snowfall->RandomDelay() >= 30.0f, true);  // after the first call
}

TEST(Snowfall, OutOfSeasonNothingIsTouched) {
    UIManager::IsExteriorView().SetValue(true);
    SnowScene scene({2027, 3, 1});
    EXPECT_FALSE(SnowManager::Instance()->SnowingEnable());
    EXPECT_EQ(engine::Shader::GetGlobalFloat(SnowManager::Snow), 0.0f);
    GameInitializationStatus::TagGameAsReady();
    engine::EngineLoop::Step(3);
    UIManager::IsExteriorView().SetValue(false);
    EXPECT_EQ(scene.particles->emission.rateOverTimeMultiplier, 0.25f);
    EXPECT_TRUE(scene.particles->Renderer()->Enabled());
}

}  // namespace
}  // namespace airport

// Day and night: the states of the day at the game seconds the controller follows, the emission
// switch written once a transition, the sun's colours, and the night lights' switch.
#include <gtest/gtest.h>

#include <cmath>

#include "base/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Transform.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/SunConfig.h"
#include <nlohmann/json.hpp>
#include "game/data/core/BroadcastEvents.h"
#include "game/scene/views/ambience/DayNightController.h"
#include "platform/messenger/Messenger.h"

namespace airport {
namespace day_night_tests {

float Emission() { return engine::Shader::GetGlobalFloat("_Emission"); }

DateTime At(int h, int m, int s) { return DateTime(2025, 6, 2, h, m, s, DateTimeKind::Utc); }

TEST(DayNightController, TheStatesOfTheDayFollowTheClockAndWriteTheEmissionOnceATransition) {
    engine::GameObject* object = engine::GameObject::Create("DayNight");
    auto* controller = object->AddComponent<DayNightController>();  // no sun config: sunrise 0.25, sunset 0.75
    struct Case {
        int h, m, s;
        StateOfTheDay state;
        bool night;
    };
    const Case cases[] = {
        {6, 0, 0, StateOfTheDay::EAM, true},  {6, 0, 10, StateOfTheDay::AM, false}, {12, 0, 0, StateOfTheDay::AM, false},
        {12, 0, 10, StateOfTheDay::AN, false}, {18, 0, 0, StateOfTheDay::AN, false}, {18, 0, 10, StateOfTheDay::PM, true},
    };
    for (const Case& c : cases) {
        controller->UpdateTimeOfDay(At(c.h, c.m, c.s));
        EXPECT_EQ(controller->State(), c.state) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_EQ(controller->IsNight(), c.night) << c.h << ":" << c.m << ":" << c.s;
        EXPECT_EQ(Emission(), c.night ? 1.0f : 0.0f);
    }
    // Within one state nothing is written again.
    engine::Shader::SetGlobalFloat("_Emission", 0.5f);
    controller->UpdateTimeOfDay(At(18, 0, 20));
    EXPECT_EQ(Emission(), 0.5f);
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(Emission(), 0.0f);  // the controller's end
}

TEST(DayNightController, TheSunAndAmbientColoursAreTheGradientsAtTheTimeOfDay) {
    SunConfig config;
    const nlohmann::json fields = nlohmann::json::parse(R"({"id": "sun", "sunColor": {"colorKeys": [{"color": [0, 0, 0.5, 1], "time": 0}, {"color": [1, 1, 1, 1], "time": 0.5}], "alphaKeys": [{"alpha": 1, "time": 0}]},
        "equatorColor": {"colorKeys": [{"color": [0.2, 0.2, 0.2, 1], "time": 0}, {"color": [0.6, 0.6, 0.6, 1], "time": 0.5}], "alphaKeys": [{"alpha": 1, "time": 0}]},
        "sunriseAndSunset": [0.25, 0.75]})");
    ConfigReader reader(fields, "SunConfig.json", nullptr);
    config.Read(reader);
    engine::GameObject* object = engine::GameObject::Create("DayNight");
    object->SetActive(false);
    auto* controller = object->AddComponent<DayNightController>();
    auto* sun = object->AddComponent<engine::Light>();
    controller->_sun = sun;
    controller->_sunConfig = &config;
    object->SetActive(true);
    controller->UpdateTimeOfDay(At(6, 0, 0));
    EXPECT_NEAR(sun->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(sun->color.b, 0.75f, 1e-3f);
    EXPECT_NEAR(engine::RenderSettings::AmbientEquatorColor().r, 0.4f, 1e-3f);
    // The light turns with the hour: at 9:00 (a quarter of the way from sunrise to sunset) it
    // shines from the south-east, down and towards the north-west.
    controller->UpdateTimeOfDay(At(9, 0, 0));
    const engine::Vector3 morning = sun->transform()->Forward();
    EXPECT_LT(morning.x, -0.2f);
    EXPECT_LT(morning.y, -0.3f);
    EXPECT_GT(morning.z, 0.2f);
    controller->UpdateTimeOfDay(At(15, 0, 0));
    EXPECT_GT(sun->transform()->Forward().x, 0.2f) << "from the south-west in the afternoon";
    engine::Object::DestroyImmediate(object);
}

// The sun's path: east at its rise, highest in the south halfway to its set, west at its set; the
// moon's lower arc over the night, never under the horizon.
TEST(DayNightController, TheSunRisesInTheEastStandsHighestAtNoonInTheSouthAndSetsInTheWest) {
    struct Case {
        float fraction;
        float x, y, z;  // the direction expected, to 0.05
    };
    const float noon = std::sin(60.0f * 3.14159265f / 180.0f), least = std::sin(8.0f * 3.14159265f / 180.0f);
    const Case cases[] = {
        {0.2501f, 0.99f, least, 0.0f},
        {0.5f, 0.0f, noon, -0.5f},
        {0.7499f, -0.99f, least, 0.0f},
        {0.0f, 0.0f, std::sin(35.0f * 3.14159265f / 180.0f), -0.82f},  // midnight's moon
    };
    for (const Case& c : cases) {
        const engine::Vector3 d = DayNightController::SunDirection(c.fraction, 0.25f, 0.75f);
        EXPECT_NEAR(d.Magnitude(), 1.0f, 1e-4f) << c.fraction;
        EXPECT_NEAR(d.x, c.x, 0.05f) << c.fraction;
        EXPECT_NEAR(d.y, c.y, 0.05f) << c.fraction;
        EXPECT_NEAR(d.z, c.z, 0.05f) << c.fraction;
    }
}

TEST(NightLightingController, TheLightsFollowTheirMessageWhileEnabledAndGoOutWhenDisabled) {
    engine::GameObject* object = engine::GameObject::Create("NightLights");
    object->SetActive(false);
    auto* controller = object->AddComponent<NightLightingController>();
    engine::GameObject* lamp = engine::GameObject::Create("Lamp");
    auto* renderer = lamp->AddComponent<engine::MeshRenderer>();
    engine::Material* material = renderer->AddMaterial("NightLight");
    engine::GameObject* sign = engine::GameObject::Create("Sign");
    controller->_nightLights = {renderer};
    controller->_nightObjects = {sign};
    object->SetActive(true);
    platform::Messenger::Broadcast(BroadcastEvents::Event_SceneLight, true);
    EXPECT_TRUE(material->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(material->GetFloat("_EMISSION"), 1.0f);
    EXPECT_TRUE(sign->ActiveSelf());
    platform::Messenger::Broadcast(BroadcastEvents::Event_SceneLight, false);
    EXPECT_FALSE(material->IsKeywordEnabled("_EMISSION"));
    EXPECT_FALSE(sign->ActiveSelf());
    platform::Messenger::Broadcast(BroadcastEvents::Event_SceneLight, true);
    controller->SetEnabled(false);  // off, whatever the last message said
    EXPECT_FALSE(material->IsKeywordEnabled("_EMISSION"));
    EXPECT_EQ(material->GetFloat("_EMISSION"), 0.0f);
    EXPECT_FALSE(sign->ActiveSelf());
    platform::Messenger::Broadcast(BroadcastEvents::Event_SceneLight, true);  // disabled: no effect
    EXPECT_FALSE(sign->ActiveSelf());
    engine::Object::DestroyImmediate(object);
    engine::Object::DestroyImmediate(lamp);
    engine::Object::DestroyImmediate(sign);
}

}  // namespace day_night_tests
}  // namespace airport

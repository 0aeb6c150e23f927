// The engine's reset of its aircraft list: it always ends, a removal whose scene object leaves the
// list later is no fault, and a removal that takes other aircraft along is reported.
#include <gtest/gtest.h>

#include <string>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/support/GameClockTestSupport.h"
#include "game/scene/views/aircraft/Aircraft.h"

namespace airport {
namespace {

using testing::EngineRig;

// Its scene object goes at the end of the frame, as a deferred destroy does.
class DeferredAircraft : public Aircraft {
public:
    void RemoveFromSimulation() override { engine::Object::Destroy(gameObject()); }
};

// Takes another aircraft with it.
class GreedyAircraft : public Aircraft {
public:
    Aircraft* other = nullptr;
    void RemoveFromSimulation() override {
        if (other) engine::Object::DestroyImmediate(other->gameObject());
        engine::Object::DestroyImmediate(gameObject());
    }
};

std::vector<std::string> Problems(const engine::LogCapture& log) {
    std::vector<std::string> problems = log.Messages(engine::LogType::Error);
    for (const auto& line : log.Messages(engine::LogType::Exception)) problems.push_back(line);
    return problems;
}

TEST(GameEngineReset, ResetAircraftListEndsAndTakesOutAircraftWhoseObjectsLeaveLater) {
    EngineRig rig;
    for (int i = 0; i < 3; ++i) engine::GameObject::Create("Aircraft")->AddComponent<DeferredAircraft>();
    ASSERT_EQ(rig.engine->AircraftList().Count(), 3);
    engine::LogCapture log;
    rig.engine->ResetAircraftList();
    EXPECT_EQ(rig.engine->AircraftList().Count(), 0);
    EXPECT_TRUE(Problems(log).empty()) << Problems(log)[0];
    engine::EngineLoop::Step(1, 0.1);  // the objects go now and leave nothing behind
    EXPECT_EQ(rig.engine->AircraftList().Count(), 0);
}

TEST(GameEngineReset, ARemovalThatTakesAnotherAircraftAlongIsReported) {
    EngineRig rig;
    auto* first = engine::GameObject::Create("Aircraft")->AddComponent<Aircraft>();
    auto* greedy = engine::GameObject::Create("Aircraft")->AddComponent<GreedyAircraft>();
    greedy->other = first;
    engine::LogCapture log;
    rig.engine->ResetAircraftList();
    EXPECT_EQ(rig.engine->AircraftList().Count(), 0);
    const auto problems = Problems(log);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("Multiple aircrafts removed from AircraftList, expected 1, aircrafts, actually 0"), std::string::npos)
        << problems[0];
}

}  // namespace
}  // namespace airport

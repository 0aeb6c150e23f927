#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "game/data/core/ColorLog.h"
#include "game/data/profiler/StopwatchManager.h"
#include "game/scene/host/DevelopmentAids.h"

namespace airport {
namespace {

struct FrameCounter : engine::MonoBehaviour {
    static inline int frames = 0;
    void Update() override { ++frames; }
};

struct CountingScript : DevelopmentOnlyScript {
    static inline int frames = 0;
    void Update() override { ++frames; }
};

TEST(DevelopmentAids, ADevelopmentOnlyObjectIsGoneBeforeAnyFrameWork) {
    FrameCounter::frames = 0;
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* object = engine::GameObject::Create("DevOnly");
        engine::Ref<engine::GameObject> ref(object);
        object->SetActive(false);
        object->AddComponent<FrameCounter>();
        object->AddComponent<DevelopmentOnlyObject>();
        object->SetActive(true);
        EXPECT_FALSE(ref) << "destroyed at once";
    }
    engine::EngineLoop::Step(3, 0.1);
    EXPECT_EQ(FrameCounter::frames, 0);
}

TEST(DevelopmentAids, ADevelopmentOnlyScriptRemovesItselfAndKeepsItsObject) {
    CountingScript::frames = 0;
    engine::GameObject* object = engine::GameObject::Create("Scripts");
    engine::Ref<engine::GameObject> ref(object);
    object->AddComponent<CountingScript>();
    object->AddComponent<DebugGASpaceStart>();
    engine::EngineLoop::Step(3, 0.1);
    EXPECT_TRUE(ref);
    EXPECT_EQ(object->GetComponent<CountingScript>(), nullptr);
    EXPECT_EQ(object->GetComponent<DebugGASpaceStart>(), nullptr);
    EXPECT_EQ(CountingScript::frames, 0);
}

TEST(DevelopmentAids, TheHooksWriteNothingAndTheColouredLogsTheirTag) {
    engine::LogCapture logs;
    StopwatchManager::StartWatch("load");
    EXPECT_FALSE(StopwatchManager::HasWatch("load"));
    StopwatchManager::StopCurrentWatchAndStartWatch("next");
    StopwatchManager::StopWatch("load");
    StopwatchManager::ShowWatchReport();
    StopwatchManager::ShowWatchReport("load");
    DebugPathComputing::AddDebugLog("paths");
    SlackUtils::SendToDebug("message", true);
    SlackUtils::SendToHlvTesting("message");
    EXPECT_TRUE(logs.Entries().empty());
    ColorLog::LogBlue("blue");
    ColorLog::LogRed("");
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "<color=#0000FF>blue</color>"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "<color=#CC2222></color>"));
}

}  // namespace
}  // namespace airport

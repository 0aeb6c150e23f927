/*
 * Checks that development-only objects and scripts remove themselves before they do any frame
 * work, that the debug hooks stay silent, and that a debug popup runs one action and closes. The
 * removal tests activate or create components, step the engine and read static Update counters.
 * Those counters are shared by all instances, so each test sets its own to zero first. The popup
 * test drives a real screen stack through the button's click event.
 */
#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "game/data/core/ColorLog.h"
#include "game/data/profiler/StopwatchManager.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/host/DevelopmentAids.h"

namespace airport {
namespace {

struct FrameCounter : engine::MonoBehaviour {
    // Static, so that the count can still be read after the object carrying the component is
    // destroyed.
    static inline int frames = 0;
    void Update() override { ++frames; }
};

struct CountingScript : DevelopmentOnlyScript {
    static inline int frames = 0;
    void Update() override { ++frames; }
};

TEST(DevelopmentAids, ADevelopmentOnlyObjectIsGoneBeforeAnyFrameWork) {
    FrameCounter::frames = 0;
    // The second round shows that the removal works for each new object, not just for the first.
    for (int i = 0; i < 2; ++i) {
        engine::GameObject* object = engine::GameObject::Create("DevOnly");
        // The raw pointer dangles once the object is destroyed; the Ref can still be tested and
        // then reads false.
        engine::Ref<engine::GameObject> ref(object);
        // Both components are added while the object is inactive, so the activation below is what
        // sets off the removal. The Ref is checked before any Step, which proves that it does not
        // wait for a frame.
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
    // A second development-only script on the same object: each must take away itself alone,
    // leaving the object alive.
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
    // Checked before the ColorLog calls, which do add entries to the same capture.
    EXPECT_TRUE(logs.Entries().empty());
    ColorLog::LogBlue("blue");
    // An empty message still writes its pair of tags.
    ColorLog::LogRed("");
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "<color=#0000FF>blue</color>"));
    EXPECT_TRUE(logs.Contains(engine::LogType::Log, "<color=#CC2222></color>"));
}

TEST(DevelopmentAids, APopupShownTwiceKeepsOnlyTheSecondActionAndAlwaysCloses) {
    Orvelle::ScreenStack stack;
    Orvelle::ScreenElement element(&stack);
    auto* root = engine::GameObject::Create("PopupDebug");
    auto* title = engine::GameObject::Create("Title", root->transform())->AddComponent<engine::ui::Text>();
    auto* text = engine::GameObject::Create("Text", root->transform())->AddComponent<engine::ui::Text>();
    auto* button = engine::GameObject::Create("Ok", root->transform())->AddComponent<engine::ui::Button>();
    auto* popup = root->AddComponent<PopupDebug>();
    popup->Configure(title, text, button, &element);
    std::vector<int> ran;
    popup->Show("First", "one", [&] { ran.push_back(1); });
    // Shown again without a press in between, so this action must replace the first. If the
    // actions piled up, the single click below would give {1, 2} instead of {2}.
    popup->Show("Second", "two", [&] { ran.push_back(2); });
    EXPECT_EQ(title->text(), "Second");
    EXPECT_EQ(text->text(), "two");
    EXPECT_TRUE(element.IsInStack().Value());
    button->onClick.Invoke();
    EXPECT_EQ(ran, std::vector<int>{2});
    EXPECT_FALSE(element.IsInStack().Value());
    // Without an action the click has nothing to run, yet it must still take the popup off the
    // stack.
    popup->Show("Third", "no action", nullptr);
    EXPECT_TRUE(element.IsInStack().Value());
    button->onClick.Invoke();
    EXPECT_FALSE(element.IsInStack().Value());
}

}  // namespace
}  // namespace airport

/*
 * Checks how components attached to engine objects react to changes in the engine, in a timer or
 * in a property. The toggle and button subclasses count the callbacks their bases deliver, and the
 * timer is driven by stepping the engine loop with fixed frame lengths. The label takes its text
 * from a reactive property at once, while the screen displayer waits for its element's visibility,
 * which needs a step of the loop.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/BaseButton.h"
#include "game/data/orvelle/ComponentWithReactiveProperty.h"
#include "game/data/orvelle/ObservableTimer.h"
#include "game/data/orvelle/ScreenDisplayer.h"
#include "game/data/orvelle/ScreenElement.h"
#include "rx/ReactiveProperty.h"

namespace airport::Orvelle {
namespace orvelle_components_tests {

class CountingToggle : public BaseToggle {
public:
    int changes = 0;

protected:
    void OnValueChanged(bool) override { ++changes; }
};

class CountingButton : public BaseButton {
public:
    int clicks = 0;

protected:
    void OnClick() override { ++clicks; }
};

TEST(OrvelleBases, SetOnWithoutNotifyRunsNoListenerAndTriggerRunsThem) {
    auto* go = engine::GameObject::Create("Toggle");
    auto* engineToggle = go->AddComponent<engine::ui::Toggle>();
    auto* toggle = go->AddComponent<CountingToggle>();
    toggle->SetOn(true, false);
    EXPECT_TRUE(engineToggle->isOn());
    EXPECT_EQ(toggle->changes, 0);
    // Trigger runs the listener although the value stays the same, so two calls add two.
    toggle->Trigger();
    toggle->Trigger();
    EXPECT_EQ(toggle->changes, 2);
    toggle->SetOn(false);
    toggle->SetOn(false);  // no change: no listener
    // Two runs from Trigger plus one from the real change to false make 3.
    EXPECT_EQ(toggle->changes, 3);

    auto* buttonObject = engine::GameObject::Create("Button");
    auto* engineButton = buttonObject->AddComponent<engine::ui::Button>();
    auto* button = buttonObject->AddComponent<CountingButton>();
    engineButton->Press();
    EXPECT_EQ(button->clicks, 1);
    engine::Object::DestroyImmediate(button);
    // Destroying only the component leaves the engine button alive, so the component has to take
    // its listener off that button when it goes.
    EXPECT_EQ(engineButton->onClick.ListenerCount(), 0);
}

TEST(OrvelleTimer, CumulativeTimeEndsWithExactlyTheDurationWhenTheLastFrameOvershoots) {
    ObservableTimer timer;
    std::vector<float> seen;
    bool completed = false;
    auto sub = timer.CumulativeTimeObservable(1.0f, 0.0f).Subscribe([&](const float& t) { seen.push_back(t); }, [&] { completed = true; });
    // Three frames of 0.3 reach about 0.9, just short of the duration of 1.
    engine::EngineLoop::Step(3, 0.3);
    EXPECT_FALSE(completed);
    timer.Pause();
    engine::EngineLoop::Step(2, 0.3);
    // The two paused frames emit nothing and add no time.
    EXPECT_EQ(seen.size(), 3u);
    timer.Resume();
    engine::EngineLoop::Step(2, 0.3);
    ASSERT_TRUE(completed);
    EXPECT_EQ(seen.back(), 1.0f);
    // The first frame after resuming would reach about 1.2 and is cut to exactly 1, which
    // completes the timer. The second frame adds nothing, hence three values plus one.
    EXPECT_EQ(seen.size(), 4u);
}

class ValueText : public Text2DDisplayWithReactiveProperty<int> {
public:
    // The property is taken by value, yet the test's later SetValue reaches the label, so copies
    // of a ReactiveProperty share one state.
    explicit ValueText(rx::ReactiveProperty<int> source) : source_(std::move(source)) {}

protected:
    rx::Observable<int> PropertyToObserve() override { return source_; }
    std::string FormatValue(const int& value) override { return std::to_string(value) + " pax"; }

private:
    rx::ReactiveProperty<int> source_;
};

TEST(OrvelleComponents, TextDisplayFollowsItsPropertyAndScreenDisplayerItsElement) {
    rx::ReactiveProperty<int> count{3};
    auto* go = engine::GameObject::Create("Label");
    auto* label = go->AddComponent<engine::ui::Text>();
    go->AddComponent<ValueText>(count);
    // The text is there right after AddComponent, with no step of the loop in between.
    EXPECT_EQ(label->text(), "3 pax");
    count.SetValue(5);
    EXPECT_EQ(label->text(), "5 pax");

    ScreenStack stack;
    ScreenElement element(&stack);
    auto* panel = engine::GameObject::Create("Panel");
    auto* canvas = panel->AddComponent<engine::ui::Canvas>();
    auto* group = panel->AddComponent<engine::ui::CanvasGroup>();
    panel->AddComponent<ScreenDisplayer>(&element, canvas, group);
    EXPECT_FALSE(canvas->Enabled());
    EXPECT_FLOAT_EQ(group->alpha, 0.0f);
    element.Open(ScreenLayer::Popup);
    // Opening alone does not enable the canvas here. The element's visibility is published at the
    // end of a frame, so one step must pass first.
    engine::EngineLoop::Step();
    EXPECT_TRUE(canvas->Enabled());
    EXPECT_TRUE(group->blocksRaycasts);
}

}  // namespace orvelle_components_tests
}  // namespace airport::Orvelle

// The controls' sounds: a button's own event at each click, a boolean button's success and
// failure, a toggle's on and off (its initial value silent).
#include <gtest/gtest.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Selectable.h"
#include "game/screens/audio/ControlEmitters.h"
#include "game/screens/kit/PressWidgets.h"

namespace airport {
namespace control_emitter_tests {

const EventReference kClick = EventReference::FromWords(4, 0, 0, 1);
const EventReference kYes = EventReference::FromWords(4, 0, 0, 2);
const EventReference kNo = EventReference::FromWords(4, 0, 0, 3);

TEST(ControlEmitters, ButtonsAndBooleanButtonsPlayTheirEvents) {
    engine::GameObject* object = engine::GameObject::Create("Button");
    auto* button = object->AddComponent<engine::ui::Button>();
    auto* emitter = object->AddComponent<ButtonEventEmitter>();
    emitter->eventReference = kClick;
    engine::EngineLoop::Step();  // the emitter's start
    button->onClick.Invoke();
    button->onClick.Invoke();
    EXPECT_EQ(emitter->Played(), (std::vector<EventReference>{kClick, kClick}));

    engine::GameObject* boolean = engine::GameObject::Create("BooleanButton");
    boolean->AddComponent<engine::ui::Button>();
    auto* booleanButton = boolean->AddComponent<BooleanButton>();
    auto* own = boolean->AddComponent<StudioEventEmitter>();
    auto* sounds = boolean->AddComponent<BooleanButtonEventEmitter>();
    sounds->_successEvent = kYes;
    sounds->_failureEvent = kNo;
    bool result = false;
    booleanButton->SetCallback([&result] { return result; });
    booleanButton->Button()->onClick.Invoke();
    result = true;
    booleanButton->Button()->onClick.Invoke();
    EXPECT_EQ(own->Played(), (std::vector<EventReference>{kNo, kYes}));
    engine::Object::DestroyImmediate(object);
    engine::Object::DestroyImmediate(boolean);
}

TEST(ControlEmitters, AToggleSoundsItsChangesNotItsInitialValue) {
    for (const auto mode : {ToggleEventEmitter::TriggerEvent::OnValueChanged, ToggleEventEmitter::TriggerEvent::OnClick}) {
        engine::GameObject* object = engine::GameObject::Create("Toggle");
        auto* toggle = object->AddComponent<engine::ui::Toggle>();
        toggle->SetIsOnWithoutNotify(true);
        auto* emitter = object->AddComponent<StudioEventEmitter>();
        auto* sounds = object->AddComponent<ToggleEventEmitter>();
        sounds->_triggerEvent = mode;
        sounds->_toggleOnEvent = kYes;
        sounds->_toggleOffEvent = kNo;
        engine::EngineLoop::Step();
        EXPECT_TRUE(emitter->Played().empty());
        // The player's taps (a tap flips the value, and is a click).
        toggle->Press();
        toggle->Press();
        EXPECT_EQ(emitter->Played(), (std::vector<EventReference>{kNo, kYes}));
        engine::Object::DestroyImmediate(object);
    }
}

// In OnClick mode every tap sounds, with the value it left: a toggle kept on by its group (the
// tab bar's) sounds its click each time, though its value does not change.
TEST(ControlEmitters, AToggleInClickModeSoundsEveryTapWithItsValueThen) {
    engine::GameObject* groupObject = engine::GameObject::Create("Tabs");
    auto* group = groupObject->AddComponent<engine::ui::ToggleGroup>();
    engine::GameObject* object = engine::GameObject::Create("Toggle");
    auto* toggle = object->AddComponent<engine::ui::Toggle>();
    toggle->SetIsOnWithoutNotify(true);
    toggle->SetGroup(group);
    auto* emitter = object->AddComponent<StudioEventEmitter>();
    auto* sounds = object->AddComponent<ToggleEventEmitter>();
    sounds->_triggerEvent = ToggleEventEmitter::TriggerEvent::OnClick;
    sounds->_toggleOnEvent = kYes;
    sounds->_toggleOffEvent = kNo;
    engine::EngineLoop::Step();
    toggle->Press();
    toggle->Press();
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(emitter->Played(), (std::vector<EventReference>{kYes, kYes}));
    // Free to switch off: the tap's value is the one it left.
    group->allowSwitchOff = true;
    toggle->Press();
    EXPECT_EQ(emitter->Played(), (std::vector<EventReference>{kYes, kYes, kNo}));
    // A change made by code is no click.
    toggle->SetIsOn(true);
    EXPECT_EQ(emitter->Played().size(), 3u);
    engine::Object::DestroyImmediate(object);
    engine::Object::DestroyImmediate(groupObject);
}

}  // namespace control_emitter_tests
}  // namespace airport

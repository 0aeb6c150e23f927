// Data-asset game events and list variables: the order of a raise, duplicates, registration
// during a raise, disabled listeners, and the list's one reset on SetValues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "game/screens/kit/GameEvent.h"
#include "game/screens/kit/ReactiveListVariable.h"

namespace airport {
namespace {

struct ScreenConfigStandIn {
    std::string name;
};
// The event passes itself as the first template argument, so that listeners can be typed by event
// and payload together.
class ScreenEventStandIn : public TypedGameEvent<ScreenEventStandIn, ScreenConfigStandIn> {};

TEST(GameEvents, RaiseCallsListenersLastFirstThenActionsLastFirst) {
    auto owned = engine::ScriptableObject::CreateInstance<GameEvent>();
    GameEvent* event = owned.get();
    std::vector<std::string> calls;
    auto* first = engine::GameObject::Create("First")->AddComponent<GameEventListener>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<GameEventListener>();
    first->SetResponse([&calls] { calls.push_back("listener 1"); });
    second->SetResponse([&calls] { calls.push_back("listener 2"); });
    // The listeners are registered by hand, without SetEvent, which fixes their order for the
    // check below.
    event->RegisterListener(first);
    event->RegisterListener(second);
    const GameEvent::Response a = GameEvent::MakeResponse([&calls] { calls.push_back("action a"); });
    // Declared empty first so that the callback can capture it by reference and unregister itself
    // by that handle.
    GameEvent::Response b;
    b = GameEvent::MakeResponse([&calls, event, &b] {
        calls.push_back("action b");
        // The actions are a, a, b. Going from the last to the first, b's removal at index 2 leaves
        // the two a's at 1 and 0, still ahead of the walk.
        event->UnregisterListener(b);  // unregistering itself does not make the raise skip a
    });
    event->RegisterListener(a);
    event->RegisterListener(a);  // twice: called twice
    event->RegisterListener(b);
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"listener 2", "listener 1", "action b", "action a", "action a"}));

    calls.clear();
    // One call takes off one registration: a was registered twice, so the next raise still calls
    // it once.
    event->UnregisterListener(a);
    event->UnregisterListener(first);
    event->Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"listener 2", "action a"}));

    engine::ScriptableObject::CreateInstance<GameEvent>()->Raise();  // nothing registered: nothing happens
}

TEST(GameEvents, AListenerComponentRegistersWhileEnabledAndTheTypedOneCarriesItsPayload) {
    auto owned = engine::ScriptableObject::CreateInstance<ScreenEventStandIn>();
    ScreenEventStandIn* event = owned.get();
    std::vector<std::string> shown;
    engine::GameObject* object = engine::GameObject::Create("Listener");
    // Inactive before the component is added, so that its event and response are set by the time
    // it is first enabled.
    object->SetActive(false);
    auto* listener = object->AddComponent<TypedGameEventListener<ScreenEventStandIn, ScreenConfigStandIn>>();
    listener->SetEvent(event);
    listener->SetResponse([&shown](const ScreenConfigStandIn& config) { shown.push_back(config.name); });
    event->Raise({"planning"});
    EXPECT_TRUE(shown.empty()) << "a disabled listener is not called";
    object->SetActive(true);
    event->Raise({"shop"});
    object->SetActive(false);
    event->Raise({"settings"});
    // Of the three raises only the middle one reached it: enabling registered the listener and
    // disabling took it off again. The payload raised while it was inactive is not delivered
    // later.
    EXPECT_EQ(shown, (std::vector<std::string>{"shop"}));
}

TEST(ReactiveListVariables, SetValuesGivesOneResetThenOneAdditionPerValue) {
    auto list = engine::ScriptableObject::CreateInstance<ReactiveListVariable<int>>();
    // Filled before anyone subscribes, so 1 and 2 do not appear among the recorded additions, and
    // the list has something to replace.
    list->AddRange(std::vector<int>{1, 2});
    int resets = 0;
    std::vector<int> added;
    auto r = list->Items().ObserveReset().Subscribe([&resets](const rx::Unit&) { ++resets; });
    auto a = list->Items().ObserveAdd().Subscribe([&added](const auto& e) { added.push_back(e.Value); });
    // Replacing two values with three gives one reset, then additions 7, 8 and 9 in order, with no
    // separate notice for the old values checked here.
    list->SetValues(std::vector<int>{7, 8, 9});
    EXPECT_EQ(resets, 1);
    EXPECT_EQ(added, (std::vector<int>{7, 8, 9}));
    // An empty set of values still gives its reset, the second, and adds nothing: the recorded
    // additions would otherwise be the only sign of a change.
    list->SetValues(std::vector<int>{});
    EXPECT_EQ(resets, 2);
    EXPECT_EQ(list->Count(), 0);
    r.Dispose();
    a.Dispose();
}

}  // namespace
}  // namespace airport

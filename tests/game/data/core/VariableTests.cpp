// Shared variable assets: every write notifies, listeners run last-registered first and may leave
// during the call, enabling the asset sets its initial value; list assets and actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/core/ListVariable.h"
#include "game/data/core/ScriptableAction.h"
#include "game/data/core/Variable.h"

namespace airport {
namespace {

// Drives integer, boolean and float variables, a string list and two actions through their calls
// and records the effects in local vectors or a counter. A listener is a handle made by
// MakeListener, and the same handle is passed to register and to unregister it, so a test keeps
// the handle of a listener it wants to remove. The order of the recorded calls is part of what is
// checked.
TEST(Variable, EveryWriteNotifiesTheLastRegisteredListenerFirst) {
    auto variable = engine::ScriptableObject::CreateInstance<IntVariable>();
    std::vector<std::string> calls;
    auto a = IntVariable::MakeListener([&](const int& v) { calls.push_back("A" + std::to_string(v)); });
    auto b = IntVariable::MakeListener([&](const int& v) { calls.push_back("B" + std::to_string(v)); });
    variable->RegisterListener(a);
    variable->RegisterListener(b);
    variable->SetValue(3);
    variable->SetValue(3);  // unchanged: notified all the same
    EXPECT_EQ(calls, (std::vector<std::string>{"B3", "A3", "B3", "A3"}));

    calls.clear();
    variable->UnregisterListener(b);
    // A single call reaches A twice here, so a listener must cope with being told the same value
    // again.
    variable->SetValueAndForceNotify(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"A4", "A4"}));
}

TEST(Variable, AListenerMayLeaveDuringTheCallAndOneRegisteredTwiceNeedsTwoRemovals) {
    auto variable = engine::ScriptableObject::CreateInstance<BoolVariable>();
    std::vector<std::string> calls;
    BoolVariable::Listener a = BoolVariable::MakeListener([&](const bool&) { calls.push_back("A"); });
    // Declared before it is assigned because its own lambda captures it by reference and needs the
    // handle to take itself out.
    BoolVariable::Listener b;
    b = BoolVariable::MakeListener([&](const bool&) {
        calls.push_back("B");
        variable->UnregisterListener(b);  // itself
        variable->UnregisterListener(a);  // one registered before it
    });
    variable->RegisterListener(a);
    variable->RegisterListener(a);
    variable->RegisterListener(b);
    // The registrations are A, A, B and the walk starts at the end. B runs, removes itself and one
    // A, and the A that is left still gets its call.
    variable->SetValue(true);
    // B left, and took one of A's two registrations with it.
    EXPECT_EQ(calls, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(variable->ListenerCount(), 1);
    variable->UnregisterListener(a);
    EXPECT_EQ(variable->ListenerCount(), 0);
    b.reset();
}

// Opens OnEnable to the test, which can then enable the variable after the JSON is read and a
// listener is in place.
class EnabledFloat : public FloatVariable {
public:
    void Enable() { OnEnable(); }
};

TEST(Variable, EnablingSetsTheInitialValueAndWritingTheInitialValueLeavesTheValue) {
    auto variable = engine::ScriptableObject::CreateInstance<EnabledFloat>();
    variable->FromJson(nlohmann::json{{"initialValue", 2.5}});
    EXPECT_FLOAT_EQ(variable->InitialValue(), 2.5f);
    std::vector<float> seen;
    variable->RegisterListener(FloatVariable::MakeListener([&](const float& v) { seen.push_back(v); }));
    // Enabling writes the initial value like any other write, so the listener hears 2.5 once.
    variable->Enable();
    EXPECT_EQ(seen, (std::vector<float>{2.5f}));
    // The current value stays 2.5 and no listener is told, which is why seen still holds one
    // entry.
    variable->SetInitialValue(7.0f);
    EXPECT_FLOAT_EQ(variable->Value(), 2.5f);
    EXPECT_EQ(seen.size(), 1u);
}

TEST(ListVariable, TheDesignersListChangedInPlace) {
    auto list = engine::ScriptableObject::CreateInstance<StringListVariable>();
    list->FromJson(nlohmann::json{{"items", {"a", "b", "a"}}});
    EXPECT_TRUE(list->Remove("a"));  // the first equal item
    EXPECT_EQ(list->Items(), (std::vector<std::string>{"b", "a"}));
    EXPECT_FALSE(list->Remove("z"));
    list->Add("c");
    EXPECT_TRUE(list->Contains("c"));
    // Three items were loaded, one was removed and one added, which leaves b, a and c.
    EXPECT_EQ(list->Count(), 3);
    list->Clear();
    EXPECT_EQ(list->Count(), 0);
}

// Counts runs of the plain Execute. Overriding that one hides the inherited form with a parameter,
// so without the using line the call Execute(5) below would not compile.
class CountingAction : public ScriptableActionT<int> {
public:
    using ScriptableActionT<int>::Execute;
    void Execute() override { ++runs; }
    int runs = 0;
};

TEST(ScriptableAction, TheParameterFormRunsThePlainOneUnlessReplaced) {
    auto base = engine::ScriptableObject::CreateInstance<ScriptableAction>();
    base->Execute();  // does nothing
    auto action = engine::ScriptableObject::CreateInstance<CountingAction>();
    action->Execute(5);
    action->Execute();
    // Execute(5) is not overridden here, so it ends in the plain form and the 5 is dropped. With
    // the direct call that makes two runs.
    EXPECT_EQ(action->runs, 2);
}

}  // namespace
}  // namespace airport

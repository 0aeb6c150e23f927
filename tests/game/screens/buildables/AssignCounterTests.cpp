// The numeric stepper of the buildable popups on its own: bounds and styles of its buttons, the
// refused step down, the values typed into its text field (focused by a tap, typed by the
// keyboard), and the hold-button variant.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/buildables/AssignCounter.h"
#include "game/screens/buildables/ServicePopupsUi.h"
#include "game/screens/kit/PressWidgets.h"

namespace airport {
namespace assign_counter_tests {

// Drives the numeric stepper through its real widgets: each test gets a fresh canvas with one
// counter on it, sets the range with Initialize(minimum, maximum, value, step), then presses
// buttons, types into the field or queues pointer events. What comes out is read back from
// CurrentValue(), the shown texts and the interactable flags. A frame must run between building a
// counter and using it, because the wiring happens on the counter's first frame. Keyboard focus is
// shared by all input fields, so it is the one piece of state that a test has to give back.
class Counter : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = engine::GameObject::Create("CounterCanvas");
        auto* rect = root_->AddComponent<engine::ui::RectTransform>();
        rect->sizeDelta = {800, 600};
        root_->AddComponent<engine::ui::Canvas>();
        counter_ = ServicePopupsUi::MakeCounter("_trucksAssignCount", root_->transform(), 10, 10, true);
        engine::EngineLoop::Step();  // the counter wires its field and buttons on its first frame
    }
    void TearDown() override {
        // Focus is held statically by InputField, not by the counter, so it is dropped while the
        // field still exists and cannot reach the next test.
        engine::ui::InputField::ClearFocus();
        engine::Object::DestroyImmediate(root_);
    }
    float Value() const { return counter_->CurrentValue().Value(); }
    void Plus() { counter_->_plus->Press(); }
    void Minus() { counter_->_minus->Press(); }
    engine::ui::InputField* Field() const { return counter_->_valueInputField; }

    engine::GameObject* root_ = nullptr;
    AssignCounter* counter_ = nullptr;
};

TEST_F(Counter, ButtonsStopAtTheBoundsAndTakeTheirStyleWhileTheValueIsShownWithSeparators) {
    // Green for active and red for inactive, so a single colour channel is enough to tell below
    // which style a button took.
    counter_->_activeButtonStyle.buttonColor = {0, 1, 0, 1};
    counter_->_inactiveButtonStyle.buttonColor = {1, 0, 0, 1};
    counter_->Initialize(0, 2, 0, 1);
    EXPECT_FALSE(counter_->_minus->interactable);
    EXPECT_TRUE(counter_->_plus->interactable);
    // Three presses over a range of two steps: 0 to 1, 1 to 2, and a third that must change
    // nothing.
    for (int i = 0; i < 3; ++i) Plus();
    EXPECT_EQ(Value(), 2.0f) << "the plus stops at the maximum";
    EXPECT_FALSE(counter_->_plus->interactable);
    EXPECT_EQ(counter_->_plus->gameObject()->GetComponent<engine::ui::Image>()->color.r, 1.0f) << "inactive style";
    EXPECT_EQ(counter_->_minus->gameObject()->GetComponent<engine::ui::Image>()->color.g, 1.0f) << "active style";
    Minus();
    EXPECT_EQ(Value(), 1.0f);

    // No clamping when set up or set; a bound of 0 .. 0 locks both buttons.
    counter_->Initialize(0, 0, 3, 1);
    EXPECT_EQ(Value(), 3.0f);
    // The value now sits on both bounds at once, so each button is at its own limit.
    counter_->Initialize(0, 0, 0, 1);
    EXPECT_FALSE(counter_->_plus->interactable);
    EXPECT_FALSE(counter_->_minus->interactable);
    // The step is 100 here: 1234 becomes 1334. The separator belongs to the shown text only, the
    // value stays a plain number.
    counter_->Initialize(0, 5000, 1234, 100);
    EXPECT_EQ(counter_->_valueText->text(), "1,234");
    Plus();
    EXPECT_EQ(Value(), 1334.0f);
}

// The value goes 2, refused and still 2, up to 3, then down to 2 once the callback agrees. The
// refusal count must stay at 1 through the last two steps.
TEST_F(Counter, ARefusedStepDownCallsItsActionAndKeepsTheValue) {
    bool allowed = false;
    int refusals = 0;
    // Captured by reference, so flipping the flag later changes the answer without setting the
    // callback again.
    counter_->SetCanDecreaseCallback([&allowed] { return allowed; });
    counter_->SetUnassignFailedCallback([&refusals] { ++refusals; });
    counter_->Initialize(0, 3, 2, 1);
    Minus();
    EXPECT_EQ(Value(), 2.0f);
    EXPECT_EQ(refusals, 1);
    Plus();
    EXPECT_EQ(Value(), 3.0f) << "the step up asks nobody";
    allowed = true;
    Minus();
    EXPECT_EQ(Value(), 2.0f);
    EXPECT_EQ(refusals, 1);
}

// Each typed text is read as a whole: blanks around it are dropped, a whole number is held within
// 0 and the maximum, and the result is written back to the field. So "7" gives 5 and the field
// shows "5". A text that is no whole number, such as "2.5", leaves both the value 3 and the text
// alone.
TEST_F(Counter, TypedTextsAreReadAsWholeNumbersClampedAtZeroAndTheMaximum) {
    struct Case {
        const char* typed;
        float value;
        // Kept apart from the value because the two can differ: the empty text counts as 0 but the
        // field stays empty.
        const char* fieldAfter;
    };
    // Start of each case: value 3 of 1 .. 5 (the lower bound of typing is 0, not the minimum).
    const std::vector<Case> cases = {
        {"", 0, ""},
        {"4", 4, "4"},
        {" 2 ", 2, "2"},
        {"7", 5, "5"},
        {"-5", 0, "0"},
        {"0", 0, "0"},
        {"abc", 3, "abc"},
        {"2.5", 3, "2.5"},
        {"1,000", 3, "1,000"},
        {"99999999999999999999999", 5, "5"},
        {"-99999999999999999999999", 0, "0"},
        {"+", 3, "+"},
    };
    // As the player types: the field has the focus (the display leaves its text alone meanwhile).
    ASSERT_TRUE(Field()->Press());
    for (const Case& c : cases) {
        // Back to 3 in every round, so no case can pass on the value left by the one before.
        counter_->Initialize(1, 5, 3, 1);
        // No case types this text, so even the empty one is a real change of the field. Setting it
        // without notifying keeps the counter from reading it.
        Field()->SetTextWithoutNotify("#");
        int changes = 0;
        // Added after the placeholder and removed before the round ends: it counts this one
        // SetText, and its reference to the loop's local is never used later.
        const int id = Field()->onValueChanged.AddListener([&changes](const std::string&) { ++changes; });
        Field()->SetText(c.typed);
        Field()->onValueChanged.RemoveListener(id);
        EXPECT_EQ(Value(), c.value) << '"' << c.typed << '"';
        EXPECT_EQ(Field()->text(), c.fieldAfter) << '"' << c.typed << '"';
        EXPECT_LE(changes, 1) << "written back without a new change: \"" << c.typed << '"';
    }
}

TEST_F(Counter, ATapFocusesTheFieldAndTheKeyboardTypesIntoItACharacterAChange) {
    counter_->Initialize(0, 500, 0, 1);
    EXPECT_FALSE(engine::ui::InputField::TypeIntoFocused("1")) << "nothing has the focus";
    const engine::Vector2 at = Field()->gameObject()->GetComponent<engine::ui::RectTransform>()->ScreenRect().center();
    // Queued pointer events are handled by the next frame, so the press and the release get a
    // frame each.
    engine::ui::Input::QueuePointerDown(at);
    engine::EngineLoop::Step();
    engine::ui::Input::QueuePointerUp(at);
    engine::EngineLoop::Step();
    ASSERT_TRUE(Field()->IsFocused());

    std::vector<std::string> seen;
    const int id = Field()->onValueChanged.AddListener([&seen](const std::string& text) { seen.push_back(text); });
    // The maximum of 500 is above 1, 12 and 120, so no keystroke is clamped and rewritten halfway
    // through the number.
    ASSERT_TRUE(engine::ui::InputField::ReplaceFocusedText("120"));
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "12", "120"})) << "the whole text replaced, then a keystroke a character";
    EXPECT_EQ(Value(), 120.0f);
    EXPECT_EQ(counter_->_valueText->text(), "120");
    ASSERT_TRUE(engine::ui::InputField::BackspaceFocused());
    EXPECT_EQ(Value(), 12.0f);
    ASSERT_TRUE(engine::ui::InputField::TypeIntoFocused("x"));
    EXPECT_EQ(Value(), 12.0f) << "a letter changes nothing";
    Field()->onValueChanged.RemoveListener(id);

    // A field that is not interactable (a counter not editable) takes no focus; a tap elsewhere
    // ends the typing.
    Field()->interactable = false;
    // The focus is gone as soon as the flag is cleared, with no frame in between.
    EXPECT_EQ(engine::ui::InputField::Focused(), nullptr);
    EXPECT_FALSE(Field()->Press());
    Field()->interactable = true;
    ASSERT_TRUE(Field()->Press());
    // A point on the 800 by 600 canvas but off the field. The press alone ends the focus; the
    // release follows so that no pointer stays down after the test.
    engine::ui::Input::QueuePointerDown({700, 500});
    engine::EngineLoop::Step();
    EXPECT_FALSE(Field()->IsFocused());
    engine::ui::Input::QueuePointerUp({700, 500});
    engine::EngineLoop::Step();
}

TEST_F(Counter, TheHoldVariantStepsByTheButtonsIncrementsAndJumpsToTheEnds) {
    // The last argument asks for the hold variant. It hangs under the same root, so TearDown
    // destroys it along with the plain counter.
    auto* hold = dynamic_cast<FuelAssignCounter*>(ServicePopupsUi::MakeCounter("_fuelOrderAssign", root_->transform(), 10, 60, true, true));
    ASSERT_NE(hold, nullptr);
    engine::EngineLoop::Step();
    ASSERT_NE(hold->IncrementalAdd(), nullptr);
    ASSERT_NE(hold->IncrementalRemove(), nullptr);
    hold->Initialize(0, 1000, 100, 1);
    EXPECT_EQ(hold->IncrementalAdd()->Max(), 1000.0f);
    EXPECT_EQ(hold->IncrementalRemove()->Max(), 1000.0f);
    // 100 + 50 = 150, although the counter was set up with a step of 1.
    hold->IncrementalAdd()->OnIncrement.OnNext(50);
    EXPECT_EQ(hold->CurrentValue().Value(), 150.0f) << "the emitted step, not the counter's";
    // 150 - 500 would be -350, so the value is held at the minimum.
    hold->IncrementalRemove()->OnIncrement.OnNext(500);
    EXPECT_EQ(hold->CurrentValue().Value(), 0.0f);
    // The same event means opposite ends: from the add button it goes to the maximum, from the
    // remove button to the minimum, whatever number it carries.
    hold->IncrementalAdd()->OnMaxReached.OnNext(1000);
    EXPECT_EQ(hold->CurrentValue().Value(), 1000.0f);
    hold->IncrementalRemove()->OnMaxReached.OnNext(1000);
    EXPECT_EQ(hold->CurrentValue().Value(), 0.0f);
    hold->_plus->Press();
    EXPECT_EQ(hold->CurrentValue().Value(), 0.0f) << "a plain click is not a step of the hold variant";
}

}  // namespace assign_counter_tests
}  // namespace airport

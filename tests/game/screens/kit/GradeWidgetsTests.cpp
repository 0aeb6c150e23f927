// The track record's small widgets and utility buttons: the grade coloured from the gradient at
// 1 - 1 / performance (APlus at the start, faded in progress), the state icons, no service and
// clearing; the contract state badge; a cooldown button clicked twice; the collect button of a
// completed contract; the experience typed into the debug field.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/Colors.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/screens/contracts/CollectContractRewardButton.h"
#include "game/screens/kit/DebugButtons.h"
#include "game/screens/kit/GradeWidgets.h"
#include "game/screens/kit/ObservableButton.h"
#include "game/services/airlines/ContractStatus.h"
#include "game/services/progression/PlayerLevelManager.h"

namespace airport {
namespace grade_widgets_tests {

using engine::GameObject;
namespace ui = engine::ui;

// Builds a PerformanceDisplay with its three graphics on child objects and hands them over as
// Parts when the component is added. The tests read the results back through P(), from the parts
// the display itself reports.
struct Grade {
    Grade() {
        GameObject* object = GameObject::Create("PerformanceDisplay");
        PerformanceDisplay::Parts parts;
        parts.grade = GameObject::Create("Grade", object->transform())->AddComponent<ui::Text>();
        parts.border = GameObject::Create("Border", object->transform())->AddComponent<ui::Image>();
        parts.state = GameObject::Create("State", object->transform())->AddComponent<ui::Image>();
        // Red at 0, green at 1: a channel tells where the colour was taken.
        parts.colorGradient.SetKeys({{engine::Color{1, 0, 0, 1}, 0.0f}, {engine::Color{0, 1, 0, 1}, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
        // Three different names, so that the sprite found on the state image tells which state was
        // applied.
        parts.goodPerformanceSprite = "Good";
        parts.badPerformanceSprite = "Bad";
        parts.warningSprite = "Warning";
        display = object->AddComponent<PerformanceDisplay>(parts);
    }
    const PerformanceDisplay::Parts& P() const { return display->GetParts(); }
    PerformanceDisplay* display;
};

// Runs one display through a table of cases in sequence, then through the overload with a bool,
// the no-service look and Clear. The display is never rebuilt, so each call also has to undo what
// the call before it left.
TEST(PerformanceDisplay, TheGradeTakesTheGradientAtOneMinusItsInverseFadedWhileInProgress) {
    Grade g;
    struct Case {
        int performance;
        bool inProgress;
        PerformanceDisplay::State state;
        const char* letter;
        // With red at 0 and green at 1, the gradient at t gives (1 - t, t, 0). Performance 2 gives
        // t = 1 - 1/2 = 0.5 and so (0.5, 0.5, 0); performance 6 gives t = 0.833 and so (0.167,
        // 0.833, 0).
        float at;  // on the gradient
        float alpha;
        const char* sprite;
    };
    using S = PerformanceDisplay::State;
    // Performance 0 and 1 must land on the same point: 1 gives 1 - 1/1 = 0 by the formula, while 0
    // has no inverse and must be given the start directly. The None case comes after Failure, so a
    // "Bad" sprite left on the image would be noticed.
    const Case cases[] = {
        {2, true, S::Warning, "B", 0.5f, 0.3f, "Warning"},       // rank B in progress
        {0, false, S::Success, "A", 0.0f, 1.0f, "Good"},         // APlus: the start, no division by 0
        {1, false, S::Failure, "A", 0.0f, 1.0f, "Bad"},
        {6, false, S::None, "F", 1.0f - 1.0f / 6.0f, 1.0f, ""},  // F, no state icon
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.performance);
        g.display->SetInfo(c.performance, c.inProgress, c.state);
        EXPECT_EQ(g.P().grade->text(), c.letter);
        const engine::Color want{1 - c.at, c.at, 0, c.alpha};
        // The three graphics share one colour. The state image is compared too when it is disabled
        // for None.
        for (const engine::Color got : {g.P().grade->color, g.P().border->color, g.P().state->color}) {
            // The red and green channels come out of a division and an interpolation, hence a
            // tolerance; the alpha is compared as a float without one.
            EXPECT_NEAR(got.r, want.r, 1e-4);
            EXPECT_NEAR(got.g, want.g, 1e-4);
            EXPECT_FLOAT_EQ(got.a, want.a);
        }
        EXPECT_EQ(g.P().state->Enabled(), c.state != S::None);
        EXPECT_EQ(g.P().state->sprite, c.sprite);
    }
    // The overload with two bools: the second is the progress, the third the success. With
    // progress false, only the sprite differs between this call and the next.
    g.display->SetInfo(3, false, false);
    EXPECT_EQ(g.P().state->sprite, "Bad") << "not a success: the failure sprite";
    g.display->SetInfo(3, false, true);
    EXPECT_EQ(g.P().state->sprite, "Good");

    g.display->SetInfoForNoService(true);
    EXPECT_EQ(g.P().grade->text(), "-");
    EXPECT_EQ(g.P().grade->color, (engine::Color{1, 1, 1, 0.3f}));
    // Without a service the border is wholly transparent, unlike after Clear, where it is white at
    // 0.3 like the dash.
    EXPECT_EQ(g.P().border->color, (engine::Color{0, 0, 0, 0}));
    EXPECT_FALSE(g.P().state->Enabled());
    // Puts a letter, a colour and an icon back first. Without this call the dash and the hidden
    // icon would still be there from the no-service look, and Clear could do nothing and pass.
    g.display->SetInfo(2, false, true);
    g.display->Clear();
    EXPECT_EQ(g.P().grade->text(), "-");
    EXPECT_FALSE(g.P().state->Enabled());
    EXPECT_EQ(g.P().grade->color, (engine::Color{1, 1, 1, 0.3f}));
    EXPECT_EQ(g.P().border->color, (engine::Color{1, 1, 1, 0.3f}));
}

// One display goes through the states in the order of the list. None expects the text, sprite and
// colour of the case before it, so it has to stay right behind Succeeded; moved elsewhere, its
// expected values would have to change. Breakdown is shown as "Failed".
TEST(ContractStateDisplay, ShowsEachStateAndLeavesItForNone) {
    GameObject* object = GameObject::Create("ContractState");
    ContractStateDisplay::Parts parts;
    parts.image = GameObject::Create("Image", object->transform())->AddComponent<ui::Image>();
    parts.text = GameObject::Create("Text", object->transform())->AddComponent<ui::Text>();
    parts.inProgressImage = "InProgress";
    parts.successImage = "Success";
    parts.failedImage = "Failed";
    auto* display = object->AddComponent<ContractStateDisplay>(parts);
    struct Case {
        ContractState state;
        const char* text;
        const char* sprite;
        engine::Color color;
    };
    for (const Case c : {Case{ContractState::InProgress, "In Progress...", "InProgress", {1, 1, 1, 1}},
                         Case{ContractState::Breakdown, "Failed", "Failed", Colors::NegativeValue},
                         Case{ContractState::Succeeded, "Succeeded", "Success", Colors::PositiveValue},
                         Case{ContractState::None, "Succeeded", "Success", Colors::PositiveValue}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        display->SetState(c.state);
        EXPECT_EQ(parts.text->text(), c.text);
        EXPECT_EQ(parts.image->sprite, c.sprite);
        EXPECT_EQ(parts.image->color, c.color);
    }
}

// Counts the calls of the cooldown's own click handler, apart from the listeners on the button's
// onClick. It forwards to the base handler, since otherwise the override would replace the
// behaviour under test.
class CountingCooldown : public ObservableButtonCooldown {
public:
    using ObservableButtonCooldown::ObservableButtonCooldown;
    int clicks = 0;

protected:
    void OnClick() override {
        ++clicks;
        ObservableButtonCooldown::OnClick();
    }
};

// Time passes only through EngineLoop::Step, so the moments are exact frame counts: 30 frames of
// 1/60 s make 0.5 s, inside the cooldown of 1 s, and 32 more make 62 frames or about 1.03 s, just
// past it.
TEST(ObservableButtonCooldown, ASecondClickWithinTheCooldownCannotHappen) {
    GameObject* object = GameObject::Create("Cooldown");
    auto* button = object->AddComponent<ui::Button>();
    auto* cooldown = object->AddComponent<CountingCooldown>(1.0f);
    int actions = 0;
    // Counted separately from the handler, to show that a press during the cooldown reaches
    // neither of them.
    button->onClick.AddListener([&actions] { ++actions; });  // the action bound elsewhere on the button
    EXPECT_TRUE(button->Press());
    EXPECT_FALSE(button->interactable);
    engine::EngineLoop::Step(30, 1.0 / 60.0);
    EXPECT_FALSE(button->Press()) << "half a second later";
    EXPECT_EQ(cooldown->clicks, 1);
    EXPECT_EQ(actions, 1);
    engine::EngineLoop::Step(32, 1.0 / 60.0);
    EXPECT_TRUE(button->interactable) << "after its second";
    EXPECT_TRUE(button->Press());
    EXPECT_EQ(cooldown->clicks, 2);
    // The object is switched off and on right after the second press, while that cooldown is still
    // running. The 70 frames that follow, about 1.17 s, outlast a full cooldown, so the next press
    // has to be accepted.
    object->SetActive(false);
    object->SetActive(true);
    engine::EngineLoop::Step(70, 1.0 / 60.0);
    EXPECT_TRUE(button->Press());
    // A listener lost on disabling would leave the count at 2, and one added twice on enabling
    // would make it 4.
    EXPECT_EQ(cooldown->clicks, 3) << "listening again once enabled, once only";
}

// Follows one press through the three objects it touches: the container is hidden, the contract's
// reward is marked as collected, and the entry withdraws its collect object.
TEST(CollectContractRewardButton, HidesItsContainerCollectsOnceAndRefreshesTheEntry) {
    GameObject* entryObject = GameObject::Create("TrackRecordEntry");
    GameObject* collect = GameObject::Create("Collect", entryObject->transform());
    auto* entry = entryObject->AddComponent<UITrackRecordContractCompleted>(collect);
    GameObject* container = GameObject::Create("Container");
    collect->AddComponent<ui::Button>();
    auto* button = collect->AddComponent<CollectContractRewardButton>(container);
    auto contract = std::make_shared<PlayerContractRow>();
    // The row is given a state, a completion status and the completed flag before the entry asks
    // CanCollectReward; the assertion on the collect object below confirms that together they make
    // the reward collectable.
    contract->SetState(ContractState::Succeeded);
    contract->SetCompletionStatus(ContractStatus::Good);
    contract->SetCompleted(true);
    entry->SetState(contract, contract->CanCollectReward());
    ASSERT_TRUE(collect->ActiveSelf());
    button->Initialize(contract, entry);
    collect->GetComponent<ui::Button>()->Press();
    EXPECT_FALSE(container->ActiveSelf());
    EXPECT_TRUE(contract->RewardCollected().Value());
    EXPECT_FALSE(entry->CanCollect());
    EXPECT_FALSE(collect->ActiveSelf()) << "the entry no longer offers the collection";
}

// Checks the parser alone first, then the button with its field, where a rejected text must leave
// the experience as it was.
TEST(GrantExperienceDebugButton, GrantsAWholeNumberOf32BitsAndNothingElse) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    };
    // Spaces around the number and a single sign are accepted. 2147483647 is the largest 32-bit
    // value; one more gives no value instead of wrapping to a negative one. A fraction, an
    // exponent, a doubled sign, a word and an empty text give none either.
    for (const Case c : {Case{"250", 250}, Case{"  +40 ", 40}, Case{"-5", -5}, Case{"2147483647", 2147483647},
                         Case{"2147483648", std::nullopt}, Case{"12.5", std::nullopt}, Case{"", std::nullopt}, Case{"1e3", std::nullopt},
                         Case{"++1", std::nullopt}, Case{"seven", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(GrantExperienceDebugButton::ParseInteger(c.text), c.value);
    }
    GameObject* object = GameObject::Create("DebugExperience");
    auto* field = GameObject::Create("Field", object->transform())->AddComponent<ui::InputField>();
    auto* button = GameObject::Create("Grant", object->transform())->AddComponent<ui::Button>();
    object->AddComponent<GrantExperienceDebugButton>(field, button);
    // The experience belongs to PlayerLevelManager and not to this test, so the checks compare
    // with the amount found here instead of assuming a start at 0.
    const int64_t before = PlayerLevelManager::Experience().Value();
    field->SetText("99999999999");
    button->Press();
    EXPECT_EQ(PlayerLevelManager::Experience().Value(), before) << "beyond 32 bits: nothing granted";
    field->SetText("120");
    button->Press();
    EXPECT_EQ(PlayerLevelManager::Experience().Value(), before + 120);
}

}  // namespace grade_widgets_tests
}  // namespace airport

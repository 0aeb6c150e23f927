#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"

namespace airport::engine::ui {
namespace ui_tree_tests {

TEST(RichText, ColoursAndSpritesBecomeRunsAndOtherMarkupIsDropped) {
    const Color base = Color::white;
    const Color red = Color::red;
    struct Case {
        std::string text;
        std::vector<std::string> texts;  // "#N" for a sprite run
    };
    const std::vector<Case> cases{
        {"plain", {"plain"}},
        {"<b>bold</b> and <size=+0>sized", {"bold and sized"}},
        {"a <color=red>b</color> c", {"a ", "b", " c"}},
        {"<sprite=11 tint=1> 1,500", {"#11", " 1,500"}},
        {"<sprite name=\"coin\">x", {"#0", "x"}},
        {"2 < 3 and <unknown> stays", {"2 < 3 and <unknown> stays"}},
        {"open <color=red", {"open <color=red"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got;
        for (const RichTextRun& run : ParseRichText(c.text, base)) got.push_back(run.sprite >= 0 ? "#" + std::to_string(run.sprite) : run.text);
        EXPECT_EQ(got, c.texts) << c.text;
    }
    const auto runs = ParseRichText("<color=#FF0000><sprite=2 tint=1> 5</color> left", base);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_TRUE(runs[0].tint);
    EXPECT_EQ(runs[0].color, red);
    EXPECT_EQ(runs[1].color, red);
    EXPECT_EQ(runs[2].color, base);
    EXPECT_FALSE(ParseRichText("<sprite=3>", base)[0].tint);
}

// A canvas with a top bar stretched across the screen and a text anchored at its top-left.
struct Bar {
    GameObject* canvas;
    RectTransform* bar;
    RectTransform* label;
};
Bar MakeBar() {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* barObject = GameObject::Create("Bar", canvas->transform());
    auto* bar = barObject->AddComponent<RectTransform>();
    bar->anchorMin = {0, 1};
    bar->anchorMax = {1, 1};
    bar->pivot = {0.5f, 1};
    bar->sizeDelta = {0, 40};
    barObject->AddComponent<Image>()->color = Color::black;
    // A holder without a layout of its own passes the bar's rectangle through.
    GameObject* holder = GameObject::Create("Holder", barObject->transform());
    GameObject* labelObject = GameObject::Create("Label", holder->transform());
    auto* label = labelObject->AddComponent<RectTransform>();
    label->anchorMin = label->anchorMax = {0, 1};
    label->pivot = {0, 1};
    label->anchoredPosition = {10, -5};
    label->sizeDelta = {200, 30};
    auto* text = labelObject->AddComponent<Text>();
    text->text = "<color=red>Hi</color>";
    text->alignment = TextAnchor::MiddleCenter;
    return {canvas, bar, label};
}

TEST(UiTree, RectanglesFollowAnchorsPivotsAndParentsAndTheCollectorDrawsThemTopDown) {
    const Bar tree = MakeBar();
    const UiRect bar = tree.bar->ScreenRect(800, 600);
    EXPECT_FLOAT_EQ(bar.x, 0);
    EXPECT_FLOAT_EQ(bar.y, 560);
    EXPECT_FLOAT_EQ(bar.width, 800);
    EXPECT_FLOAT_EQ(bar.height, 40);
    const UiRect label = tree.label->ScreenRect(800, 600);
    EXPECT_FLOAT_EQ(label.x, 10);
    EXPECT_FLOAT_EQ(label.y, 565);  // its top 5 below the bar's top, 30 high
    EXPECT_FLOAT_EQ(label.width, 200);

    DrawList list;
    UiDrawCollector::Collect(list, 800, 600);
    ASSERT_EQ(list.uiRects.size(), 1u);
    EXPECT_FLOAT_EQ(list.uiRects[0].y, 0);  // the window's y runs down from the top
    ASSERT_EQ(list.uiTexts.size(), 1u);
    const DrawUiText& text = list.uiTexts[0];
    EXPECT_FLOAT_EQ(text.x, 10);
    EXPECT_FLOAT_EQ(text.y, 5);
    EXPECT_EQ(text.align, DrawTextAlign::Center);
    EXPECT_EQ(text.verticalAlign, DrawTextAlign::Center);
    ASSERT_EQ(text.runs.size(), 1u);
    EXPECT_EQ(text.runs[0].text, "Hi");
    EXPECT_EQ(text.runs[0].color, (DrawColor{255, 0, 0, 255}));

    // An inactive or disabled part is not drawn; a second canvas of a higher order comes after.
    tree.label->gameObject()->GetComponent<Text>()->enabled = false;
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* panel = GameObject::Create("Panel", top->transform());
    panel->AddComponent<RectTransform>();
    panel->AddComponent<Image>()->color = Color::green;
    tree.canvas->GetComponent<Canvas>()->sortingOrder = 9;
    UiDrawCollector::Collect(list, 800, 600);
    EXPECT_TRUE(list.uiTexts.empty());
    ASSERT_EQ(list.uiRects.size(), 2u);
    EXPECT_EQ(list.uiRects[0].color, (DrawColor{0, 255, 0, 255}));
    tree.canvas->SetActive(false);
    UiDrawCollector::Collect(list, 800, 600);
    EXPECT_EQ(list.uiRects.size(), 1u);
}

TEST(UiTree, AButtonClicksWhenPressedAndReleasedOverItWhileInteractable) {
    const Bar tree = MakeBar();
    auto* button = tree.label->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->AddOnClick([&] { ++clicks; });
    Button::SetScreenSize({800, 600});
    auto press = [](Vector3 at, bool down) {
        Input::NextFrame();
        Input::SetMousePosition(at);
        Input::SetMouseButton(0, down);
        EngineLoop::Step();
    };
    press({50, 580, 0}, true);
    press({60, 580, 0}, false);
    EXPECT_EQ(clicks, 1);
    press({50, 580, 0}, true);
    press({500, 300, 0}, false);  // released away from it
    EXPECT_EQ(clicks, 1);
    press({500, 300, 0}, true);  // pressed away, released over it
    press({50, 580, 0}, false);
    EXPECT_EQ(clicks, 1);
    button->interactable = false;
    press({50, 580, 0}, true);
    press({50, 580, 0}, false);
    EXPECT_EQ(clicks, 1);
}

}  // namespace ui_tree_tests
}  // namespace airport::engine::ui

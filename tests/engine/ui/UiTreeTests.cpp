#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace airport::engine::ui {
namespace ui_tree_tests {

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
    text->SetText("<color=red>Hi</color> <sprite=2 tint=1>");
    return {canvas, bar, label};
}

TEST(UiTree, RectanglesFollowAnchorsPivotsAndParentsAndTheCollectorDrawsThemTopDown) {
    const Bar tree = MakeBar();
    Screen::SetResolution(800, 600);
    const Rect bar = tree.bar->ScreenRect();
    EXPECT_FLOAT_EQ(bar.x, 0);
    EXPECT_FLOAT_EQ(bar.y, 560);
    EXPECT_FLOAT_EQ(bar.width, 800);
    EXPECT_FLOAT_EQ(bar.height, 40);
    const Rect label = tree.label->ScreenRect();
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
    EXPECT_EQ(text.align, DrawTextAlign::Left);
    EXPECT_EQ(text.verticalAlign, DrawTextAlign::Left);
    ASSERT_EQ(text.runs.size(), 3u);
    EXPECT_EQ(text.runs[0].text, "Hi");
    EXPECT_EQ(text.runs[0].color, (DrawColor{255, 0, 0, 255}));
    EXPECT_EQ(text.runs[1].color, (DrawColor{255, 255, 255, 255}));  // outside the tag: the label's colour
    EXPECT_EQ(text.runs[2].sprite, 2);
    EXPECT_TRUE(text.runs[2].tint);

    // An inactive or disabled part is not drawn; a second canvas of a higher order comes after.
    tree.label->gameObject()->GetComponent<Text>()->SetEnabled(false);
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

}  // namespace ui_tree_tests
}  // namespace airport::engine::ui

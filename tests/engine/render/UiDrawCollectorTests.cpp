#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteLooks.h"
#include "engine/render/UiDrawCollector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace airport::engine {
namespace ui_draw_collector_tests {

// A rectangle by its lower-left corner and size in its parent.
ui::RectTransform* At(GameObject* go, Vector2 lowerLeft, Vector2 size) {
    auto* rt = go->AddComponent<ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->anchoredPosition = lowerLeft;
    rt->sizeDelta = size;
    return rt;
}

GameObject* Box(const char* name, Transform* parent, Vector2 lowerLeft, Vector2 size, Color color = Color(1, 0, 0, 1)) {
    auto* go = GameObject::Create(name, parent);
    At(go, lowerLeft, size);
    go->AddComponent<ui::Image>()->color = color;
    return go;
}

struct Scene {
    GameObject* canvas = GameObject::Create("Canvas");
    Scene() {
        canvas->AddComponent<ui::Canvas>();
        At(canvas, {0, 0}, {200, 100});
    }
    DrawList Collect() {
        DrawList list;
        UiDrawCollector::Collect(list, 200, 100);
        return list;
    }
};

TEST(UiDrawCollector, MasksCutWhatLiesBelowThemAndHideWhatIsOutside) {
    Scene scene;
    GameObject* view = Box("View", scene.canvas->transform(), {10, 10}, {50, 50});
    view->AddComponent<ui::RectMask2D>();
    Box("Across", view->transform(), {-5, 40}, {20, 30});   // over the top-left corner
    Box("Outside", view->transform(), {0, 60}, {50, 10});   // just above
    auto* text = GameObject::Create("Label", view->transform());
    At(text, {0, 45}, {50, 20});
    text->AddComponent<ui::Text>()->SetText("hi");
    const DrawList list = scene.Collect();
    ASSERT_EQ(list.uiRects.size(), 2u);  // the view, then the cut box; the outside one not at all
    const DrawUiRect& cut = list.uiRects[1];
    EXPECT_FLOAT_EQ(cut.x, 10);
    EXPECT_FLOAT_EQ(cut.width, 15);
    EXPECT_FLOAT_EQ(cut.y, 40);  // the view's top, measured from the screen's top
    EXPECT_FLOAT_EQ(cut.height, 10);
    ASSERT_EQ(list.uiTexts.size(), 1u);
    EXPECT_TRUE(list.uiTexts[0].clipped);
    EXPECT_FLOAT_EQ(list.uiTexts[0].clip.y, 40);
    EXPECT_FLOAT_EQ(list.uiTexts[0].clip.height, 50);
}

TEST(UiDrawCollector, GroupAlphaFillsTogglesSlidersAndLayoutGroupsShowAsDrawn) {
    Scene scene;
    GameObject* faded = Box("Faded", scene.canvas->transform(), {0, 0}, {10, 10}, Color(1, 1, 1, 0.8f));
    faded->AddComponent<ui::CanvasGroup>()->alpha = 0.5f;
    GameObject* fill = Box("Fill", scene.canvas->transform(), {20, 0}, {40, 10});
    auto* image = fill->GetComponent<ui::Image>();
    image->type = ui::ImageType::Filled;
    image->fillMethod = ui::FillMethod::Horizontal;
    image->fillOrigin = 1;
    image->fillAmount = 0.25f;
    GameObject* toggleObject = Box("Toggle", scene.canvas->transform(), {70, 0}, {10, 10});
    auto* toggle = toggleObject->AddComponent<ui::Toggle>();
    GameObject* mark = Box("Mark", toggleObject->transform(), {2, 2}, {6, 6});
    toggle->SetGraphic(mark->GetComponent<ui::Image>());
    GameObject* sliderObject = GameObject::Create("Slider", scene.canvas->transform());
    At(sliderObject, {100, 0}, {80, 10});
    auto* slider = sliderObject->AddComponent<ui::Slider>();
    GameObject* sliderFill = Box("SliderFill", sliderObject->transform(), {0, 0}, {0, 0});
    slider->fillRect = sliderFill->GetComponent<ui::RectTransform>();
    slider->SetValue(0.5f);
    GameObject* column = GameObject::Create("Column", scene.canvas->transform());
    At(column, {0, 50}, {50, 50});
    column->AddComponent<ui::VerticalLayoutGroup>()->spacing = 2;
    Box("First", column->transform(), {0, 0}, {50, 10});
    Box("Second", column->transform(), {0, 0}, {50, 10});

    DrawList list = scene.Collect();
    // Faded, Fill, Toggle (its mark, off, is not drawn), the slider's fill, First, Second.
    ASSERT_EQ(list.uiRects.size(), 6u);
    EXPECT_EQ(list.uiRects[0].color.a, 102);  // 0.8 x 0.5
    EXPECT_FLOAT_EQ(list.uiRects[1].x, 50);  // the right quarter
    EXPECT_FLOAT_EQ(list.uiRects[1].width, 10);
    EXPECT_FLOAT_EQ(list.uiRects[3].x, 100);  // the slider's fill up to the value
    EXPECT_FLOAT_EQ(list.uiRects[3].width, 40);
    EXPECT_FLOAT_EQ(list.uiRects[4].y, 0);  // the column's children from its top
    EXPECT_FLOAT_EQ(list.uiRects[5].y, 12);

    toggle->SetIsOn(true);
    list = scene.Collect();
    EXPECT_EQ(list.uiRects.size(), 7u);
}


// Each root canvas's part starts where the one below ended, in sorting order, so the window draws
// a canvas's texts before the rectangles of the canvases above (a popup covers a label under it).
TEST(UiDrawCollector, EachRootCanvasIsAPartOfItsOwnInSortingOrder) {
    Scene scene;  // sorting order 0: a box
    Box("Below", scene.canvas->transform(), {0, 0}, {20, 20});
    GameObject* top = GameObject::Create("Popup");
    At(top, {0, 0}, {200, 100});
    top->AddComponent<ui::Canvas>()->sortingOrder = 28;
    Box("Panel", top->transform(), {0, 0}, {100, 50});
    GameObject* world = GameObject::Create("World");
    At(world, {0, 0}, {200, 100});
    world->AddComponent<ui::Canvas>()->sortingOrder = 5;
    auto* label = GameObject::Create("Timer", world->transform());
    At(label, {10, 10}, {80, 20});
    label->AddComponent<ui::Text>()->SetText("5.3min");
    const DrawList list = scene.Collect();
    ASSERT_EQ(list.uiLayers.size(), 3u);
    ASSERT_EQ(list.uiRects.size(), 2u);
    ASSERT_EQ(list.uiTexts.size(), 1u);
    EXPECT_EQ(list.uiLayers[0].firstRect, 0u);  // the box
    EXPECT_EQ(list.uiLayers[1].firstRect, 1u);  // the world canvas: its label, no rectangle
    EXPECT_EQ(list.uiLayers[1].firstText, 0u);
    EXPECT_EQ(list.uiLayers[2].firstRect, 1u);  // the popup's panel, after the label
    EXPECT_EQ(list.uiLayers[2].firstText, 1u);
}

// "<br>" and "\n" break a label into lines: each line's runs, the first of each after the first
// marked as a line start, no break left in any run's text.
TEST(UiDrawCollector, LineBreaksSplitALabelIntoLines) {
    struct Case {
        const char* text;
        std::vector<std::vector<std::string>> lines;
    };
    const Case cases[] = {
        {"one line", {{"one line"}}},
        {"<br>Fuel depot", {{""}, {"Fuel depot"}}},
        {"A<br>B", {{"A"}, {"B"}}},
        {"A\nB<br/>C", {{"A"}, {"B"}, {"C"}}},
        {"A<br><br>B", {{"A"}, {""}, {"B"}}},
        {"A<br>", {{"A"}, {""}}},
        {"<b>bold</b><br><color=red>red</color> tail", {{"bold"}, {"red", " tail"}}},
        {"x <sprite=0><br><sprite=1> y", {{"x ", ""}, {"", " y"}}},  // sprites hold no text
        {"<bx>kept</bx>", {{"<bx>kept</bx>"}}},
    };
    for (const Case& c : cases) {
        Scene scene;
        auto* label = GameObject::Create("Label", scene.canvas->transform());
        At(label, {0, 0}, {200, 100});
        label->AddComponent<ui::Text>()->SetText(c.text);
        const DrawList list = scene.Collect();
        ASSERT_EQ(list.uiTexts.size(), 1u) << c.text;
        std::vector<std::vector<std::string>> lines;
        for (const DrawTextRun& run : list.uiTexts[0].runs) {
            if (lines.empty() || run.lineStart) lines.emplace_back();
            EXPECT_EQ(run.text.find('\n'), std::string::npos) << c.text;
            lines.back().push_back(run.text);
        }
        EXPECT_EQ(lines, c.lines) << c.text;
        Object::DestroyImmediate(scene.canvas);
    }
}

// With a table of looks, a named sprite draws its glyph, badge or plain fill; a name the table lacks
// draws a placeholder and is noted once however often it is drawn; the names match whole, then by
// their last path segment.
TEST(UiDrawCollector, NamedSpritesTakeTheirLooksAndUnknownOnesArePlaceholdersNotedOnce) {
    SpriteLook fuel;
    fuel.glyph = 0xe546;
    fuel.color = {240, 180, 50, 255};
    SpriteLook logo;
    logo.kind = SpriteLookKind::Badge;
    logo.background = {30, 90, 200, 255};
    logo.letters = "HZN";
    SpriteLooks::Install({{"SP_Icon_Fuel", fuel}, {"SP_Logo_HZN", logo}, {"Frame", SpriteLook{SpriteLookKind::Fill}}});
    Scene scene;
    const auto image = [&](const char* name, const char* sprite, float x) {
        GameObject* go = Box(name, scene.canvas->transform(), {x, 0}, {20, 20}, Color(1, 1, 1, 0.5f));
        go->GetComponent<ui::Image>()->sprite = sprite;
    };
    image("Fuel", "Icons/SP_Icon_Fuel", 0);
    image("Logo", "AirlinesLogo2L/SP_Logo_HZN", 20);
    image("Frame", "Frame", 40);
    image("Missing", "Icons/SP_Nowhere", 60);
    image("MissingAgain", "Icons/SP_Nowhere", 80);
    image("Plain", "", 100);
    for (int frame = 0; frame < 2; ++frame) {
        const DrawList list = scene.Collect();
        ASSERT_EQ(list.uiRects.size(), 6u);
        EXPECT_EQ(list.uiRects[0].glyph, 0xe546u);
        EXPECT_EQ(list.uiRects[0].color, (DrawColor{240, 180, 50, 128}));  // the look's colour at the image's alpha
        EXPECT_EQ(list.uiRects[1].letters, "HZN");
        EXPECT_EQ(list.uiRects[1].color, (DrawColor{30, 90, 200, 128}));
        for (int plain : {2, 5}) {
            EXPECT_EQ(list.uiRects[plain].glyph, 0u);
            EXPECT_FALSE(list.uiRects[plain].placeholder);
            EXPECT_EQ(list.uiRects[plain].color, (DrawColor{255, 255, 255, 128}));
        }
        EXPECT_TRUE(list.uiRects[3].placeholder);
        EXPECT_TRUE(list.uiRects[4].placeholder);
    }
    EXPECT_EQ(SpriteLooks::Unknown(), (std::vector<std::string>{"Icons/SP_Nowhere"}));
}

// Inline sprite tags take the table's glyph at the text's place: untinted in the look's colour,
// tinted in the text's; by index or by name; a tag without an entry is a placeholder run. Without a
// table the index tags stay the old squares and named ones are left out.
TEST(UiDrawCollector, InlineSpriteTagsDrawTheirGlyphsInTheText) {
    const auto runs = [](const std::string& text) {
        Scene scene;
        auto* label = GameObject::Create("Label", scene.canvas->transform());
        At(label, {0, 0}, {200, 100});
        auto* t = label->AddComponent<ui::Text>();
        t->color = Color(0, 1, 0, 1);
        t->SetText(text);
        DrawList list = scene.Collect();
        Object::DestroyImmediate(scene.canvas);
        return list.uiTexts.at(0).runs;
    };
    const std::vector<DrawTextRun> before = runs("a<sprite=0>b<sprite name=\"coin\">");
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[1].sprite, 0);
    EXPECT_EQ(before[1].glyph, 0u);

    SpriteLook dollar;
    dollar.glyph = 0xe227;
    dollar.color = {10, 200, 10, 255};
    SpriteLooks::Install({{"0", dollar}, {"coin", dollar}});
    const std::vector<DrawTextRun> after = runs("1 <sprite=0> 2 <sprite=0 tint=1><sprite name=\"coin\"><sprite=7>");
    ASSERT_EQ(after.size(), 6u);
    EXPECT_EQ(after[1].glyph, 0xe227u);
    EXPECT_EQ(after[1].color, (DrawColor{10, 200, 10, 255}));
    EXPECT_EQ(after[3].glyph, 0xe227u);
    EXPECT_EQ(after[3].color, (DrawColor{0, 255, 0, 255}));  // tinted: the text's colour
    EXPECT_EQ(after[4].glyph, 0xe227u);
    EXPECT_GE(after[4].sprite, 0);
    EXPECT_TRUE(after[5].placeholder);
    EXPECT_EQ(SpriteLooks::Unknown(), (std::vector<std::string>{"7"}));
}

// A text straddling the screen's edge is found; one inside, one wholly past the edge (a panel slid
// out) and one whose mask keeps it inside are not.
TEST(UiDrawCollector, TextsStraddlingTheScreensEdgeAreFound) {
    Scene scene;
    const auto label = [&](const char* words, Transform* parent, Vector2 at, Vector2 size) {
        auto* go = GameObject::Create(words, parent);
        At(go, at, size);
        go->AddComponent<ui::Text>()->SetText(words);
    };
    label("inside", scene.canvas->transform(), {10, 10}, {50, 20});
    label("across the right", scene.canvas->transform(), {180, 10}, {50, 20});
    label("across the top", scene.canvas->transform(), {10, 90}, {50, 20});
    label("slid out", scene.canvas->transform(), {-300, 10}, {50, 20});
    GameObject* view = Box("View", scene.canvas->transform(), {150, 50}, {50, 40});
    view->AddComponent<ui::RectMask2D>();
    label("masked", view->transform(), {0, 0}, {100, 20});
    const DrawList list = scene.Collect();
    std::vector<std::string> found;
    for (const DrawUiText* text : UiDrawCollector::TextsOutside(list, 200, 100)) found.push_back(UiDrawCollector::PlainText(*text));
    EXPECT_EQ(found, (std::vector<std::string>{"across the right", "across the top"}));
}

}  // namespace ui_draw_collector_tests
}  // namespace airport::engine

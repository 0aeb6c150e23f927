/*
 * Tests the UI objects from rectangle arithmetic up to taps going through the frame loop. Layout,
 * rich text and controls are checked by calling them directly, while pointer and key tests queue
 * input and run EngineLoop::Step, since queued input isn't seen until a frame has run. The tap
 * tests share a fixture with a button under a full-screen cover, and most of them first open the
 * cover to raycasts. Screen size is static state, so tests that depend on positions set it before
 * building their objects.
 */
#include <gtest/gtest.h>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace airport::engine::ui {
namespace ui_object_model_tests {

// Leaves the pivot at its default, the centre; a caller that needs another sets it afterwards. The
// function hides the type of the same name in this namespace, which is why the tests write
// engine::ui::Rect in full.
RectTransform* Rect(GameObject* go, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos, Vector2 size) {
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = anchorMin;
    rt->anchorMax = anchorMax;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

TEST(UiRectTransform, AnchorsPivotAndSizeGiveTheScreenRectangle) {
    Screen::SetResolution(1000, 500);
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    Rect(root, {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* panel = GameObject::Create("Panel", root->transform());
    // Stretched over the right half, 10 px in from each side.
    auto* rt = Rect(panel, {0.5f, 0}, {1, 1}, {0, 0}, {-20, -20});
    // The right half is 500 by 500 pixels from x = 500. Taking 20 off each dimension about the
    // centre leaves 480 by 480, starting at (510, 10).
    EXPECT_EQ(rt->ScreenRect(), (engine::ui::Rect{510, 10, 480, 480}));
    auto* icon = GameObject::Create("Icon", panel->transform());
    auto* irt = Rect(icon, {0, 1}, {0, 1}, {50, -50}, {40, 20});
    // The anchor is the panel's top left corner, (510, 490). Moving by (50, -50) puts the centre
    // at (560, 440), and half of 40 x 20 off that gives (540, 430). The centre is also the pivot,
    // so it maps to local (0, 0) below.
    EXPECT_EQ(irt->ScreenRect(), (engine::ui::Rect{540, 430, 40, 20}));
    EXPECT_EQ(irt->ScreenToLocal({560, 440}), (Vector2{0, 0}));
}

TEST(UiRichText, ColourSizeAndTintedSpriteRuns) {
    // A new run starts wherever the style changes, and a sprite takes a run of its own, so even
    // the single space between the colour and the sprite is one.
    const auto runs = ParseRichText("<color=#FF0C0C>-5</color> <sprite name=\"Cash\" tint=1><size=+2>1.5M<b>x</b> <u>keep</u>");
    ASSERT_EQ(runs.size(), 6u);
    EXPECT_EQ(runs[0].text, "-5");
    EXPECT_TRUE(runs[0].colored);
    EXPECT_FLOAT_EQ(runs[0].color.g, 12.0f / 255.0f);
    EXPECT_EQ(runs[1].text, " ");
    EXPECT_EQ(runs[2].sprite, "Cash");
    EXPECT_TRUE(runs[2].spriteTinted);
    // The size is kept as written, with its sign, and isn't worked out to a number here.
    EXPECT_EQ(runs[3].sizeTag, "+2");
    EXPECT_EQ(runs[3].text, "1.5M");
    EXPECT_TRUE(runs[4].bold);
    EXPECT_EQ(runs[5].text, " <u>keep</u>");  // an unknown tag stays text
    // Known tags and sprites disappear without leaving a gap, while the unknown tag survives here
    // too.
    EXPECT_EQ(StripRichText("<color=red>a</color><sprite=3>b <u>c</u>"), "ab <u>c</u>");
}

// The shop's first-purchase price: the old amount struck through and faded, the new one opaque.
TEST(UiRichText, StrikethroughAndAlphaRuns) {
    // Alpha has no closing tag in this text: it outlasts the end of the strikethrough and changes
    // at the next valid alpha tag. The one with a single hex digit isn't valid, so it neither
    // changes the alpha nor splits the last run.
    const auto runs = ParseRichText("<sprite=1> <s><alpha=#66>100</s> <alpha=#FF>200<alpha=#6>x");
    ASSERT_EQ(runs.size(), 5u);
    EXPECT_FLOAT_EQ(runs[0].alpha, 1.0f);
    EXPECT_EQ(runs[2].text, "100");
    EXPECT_TRUE(runs[2].strikethrough);
    // 0x66 is 102, so the alpha is 102 / 255 = 0.4.
    EXPECT_FLOAT_EQ(runs[2].alpha, 0x66 / 255.0f);
    EXPECT_EQ(runs[3].text, " ");
    EXPECT_FALSE(runs[3].strikethrough);
    EXPECT_FLOAT_EQ(runs[3].alpha, 0x66 / 255.0f);  // until the next alpha tag
    EXPECT_EQ(runs[4].text, "200<alpha=#6>x");       // a malformed alpha stays text
    EXPECT_FLOAT_EQ(runs[4].alpha, 1.0f);
    EXPECT_EQ(StripRichText("<s><alpha=#66>100</s> <alpha=#FF>200"), "100 200");
}

TEST(UiControls, ToggleNotifiesOnlyWhenAskedAndGroupKeepsOneOn) {
    auto* go = GameObject::Create("Toggles");
    auto* group = go->AddComponent<ToggleGroup>();
    auto* a = GameObject::Create("A", go->transform())->AddComponent<Toggle>();
    auto* b = GameObject::Create("B", go->transform())->AddComponent<Toggle>();
    std::vector<std::string> calls;
    a->onValueChanged.AddListener([&](bool on) { calls.push_back(std::string("a") + (on ? "1" : "0")); });
    b->onValueChanged.AddListener([&](bool on) { calls.push_back(std::string("b") + (on ? "1" : "0")); });
    a->SetGroup(group);
    b->SetGroup(group);
    // Turns A on silently, so that the next press has something in the group to switch off.
    a->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(calls.empty());
    b->Press();
    // The order matters: the toggle that was on reports off before the pressed one reports on.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b1"}));
    b->Press();  // the last one on stays on
    EXPECT_TRUE(b->isOn());
    auto* slider = go->AddComponent<Slider>();
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    // Above the maximum, so it is held at 10.
    slider->SetValue(12.4f);
    EXPECT_FLOAT_EQ(slider->value(), 10.0f);
    // 0.26 of the range from 0 to 10 is 2.6, which whole numbers round to 3.
    slider->SetNormalizedValue(0.26f);
    EXPECT_FLOAT_EQ(slider->value(), 3.0f);
}

TEST(UiLayout, VerticalGroupStacksActiveChildrenAndFitterSizesIt) {
    Screen::SetResolution(1000, 1000);
    auto* root = GameObject::Create("Canvas");
    root->AddComponent<Canvas>();
    auto* list = GameObject::Create("List", root->transform());
    // The anchor is the canvas's top left corner, so the offset puts the list's top at y = 1000 -
    // 100 = 900. With the pivot moved to the top left as well, the list grows downwards from
    // there.
    auto* rt = Rect(list, {0, 1}, {0, 1}, {100, -100}, {200, 0});
    rt->pivot = {0, 1};
    auto* group = list->AddComponent<VerticalLayoutGroup>();
    group->spacing = 5;
    group->padding.top = 10;
    auto* fitter = list->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    for (int i = 0; i < 3; ++i) Rect(GameObject::Create("Item", list->transform()), {0, 0}, {0, 0}, {0, 0}, {200, 50});
    // An inactive child must take up neither height nor spacing, which leaves two items with one
    // gap between them.
    rt->transform()->GetChild(1)->gameObject()->SetActive(false);
    // The fitter goes first, so the group places the items in a list that already has its final
    // height.
    fitter->SetLayoutVertical();
    group->SetLayoutVertical();
    EXPECT_FLOAT_EQ(rt->ScreenRect().height, 10 + 50 + 5 + 50);
    const auto third = rt->transform()->GetChild(2)->gameObject()->GetComponent<RectTransform>()->ScreenRect();
    // The third item follows the first directly: 900 less the padding of 10, one item of 50 and
    // one gap of 5 puts its top at 835.
    EXPECT_FLOAT_EQ(third.yMax(), 900 - 10 - 50 - 5);
}

// A 100 x 50 button in the middle of an 800 x 600 screen, covering x 350 to 450 and y 275 to 325,
// under a cover that is created later and so lies on top. The cover's CanvasGroup decides whether
// presses stop there or go through to the button. Tap gives press and release a frame each. The
// click listener holds the fixture's address, so a fixture must not be copied or moved, and its
// button must not be clicked once the fixture is gone.
struct TapFixture {
    GameObject* canvas;
    Button* button;
    Image* cover;
    CanvasGroup* group;
    int clicks = 0;
    TapFixture() {
        Screen::SetResolution(800, 600);
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* go = GameObject::Create("Button", canvas->transform());
        Rect(go, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
        go->AddComponent<Image>();
        button = go->AddComponent<Button>();
        button->onClick.AddListener([this] { ++clicks; });
        auto* top = GameObject::Create("Cover", canvas->transform());
        Rect(top, {0, 0}, {1, 1}, {0, 0}, {0, 0});
        cover = top->AddComponent<Image>();
        group = top->AddComponent<CanvasGroup>();
    }
    void Tap(Vector2 at) {
        Input::QueuePointerDown(at);
        EngineLoop::Step();
        Input::QueuePointerUp(at);
        EngineLoop::Step();
    }
};

TEST(UiEventSystem, TapsReachTheTopmostRaycastTargetThroughTheFrameLoop) {
    TapFixture f;
    f.Tap({400, 300});
    EXPECT_EQ(f.clicks, 0);  // the cover catches it
    // The cover stays visible but lets presses through, so the same tap now reaches the button.
    f.group->blocksRaycasts = false;
    f.Tap({400, 300});
    EXPECT_EQ(f.clicks, 1);
    f.Tap({10, 10});  // beside the button
    EXPECT_EQ(f.clicks, 1);
    // The button is still hit, but it must not count the click.
    f.button->interactable = false;
    f.Tap({400, 300});
    EXPECT_EQ(f.clicks, 1);
}

TEST(UiEventSystem, LongPressAndDragAreNotTaps) {
    TapFixture f;
    f.group->blocksRaycasts = false;
    auto* trigger = f.button->gameObject()->AddComponent<EventTrigger>();
    std::vector<EventTriggerType> seen;
    // Each listener copies its type, because the loop variable is gone by the time an event
    // arrives; seen is shared by reference to keep the order across all four.
    for (auto type : {EventTriggerType::LongPress, EventTriggerType::BeginDrag, EventTriggerType::Drag, EventTriggerType::EndDrag})
        trigger->AddListener(type, [&seen, type](const PointerEventData&) { seen.push_back(type); });
    Input::QueuePointerDown({400, 300});
    // Forty frames of a sixtieth are about 0.67 seconds without movement, long enough for a long
    // press. The release after it must add no click.
    EngineLoop::Step(40, 1.0 / 60.0);
    Input::QueuePointerUp({400, 300});
    EngineLoop::Step();
    EXPECT_EQ(seen, (std::vector<EventTriggerType>{EventTriggerType::LongPress}));
    seen.clear();
    Input::QueuePointerDown({400, 300});
    EngineLoop::Step();
    // Thirty pixels in one move: the drag begins and reports its first movement from this single
    // event, and the release ends it.
    Input::QueuePointerMove({430, 300});
    EngineLoop::Step();
    Input::QueuePointerUp({430, 300});
    EngineLoop::Step();
    EXPECT_EQ(seen, (std::vector<EventTriggerType>{EventTriggerType::BeginDrag, EventTriggerType::Drag, EventTriggerType::EndDrag}));
    EXPECT_EQ(f.clicks, 0);
}

// What a press went down on may go before the release (a popup closed by its timer): the release
// then reaches nothing, and a press on what stands there now counts as usual.
TEST(UiEventSystem, AReleaseAfterThePressedObjectIsDestroyedReachesNothing) {
    // Covers both ways of destroying: at once, or through Destroy, which gets a frame to take
    // effect before the pointer moves. The flag is added to the messages to tell which pass
    // failed.
    for (const bool immediate : {false, true}) {
        TapFixture f;
        f.group->blocksRaycasts = false;
        auto* trigger = f.button->gameObject()->AddComponent<EventTrigger>();
        int ups = 0;
        trigger->AddListener(EventTriggerType::PointerUp, [&ups](const PointerEventData&) { ++ups; });
        Input::QueuePointerDown({400, 300});
        EngineLoop::Step();
        if (immediate) {
            Object::DestroyImmediate(f.button->gameObject());
        } else {
            Object::Destroy(f.button->gameObject());
        }
        EngineLoop::Step();
        Input::QueuePointerMove({430, 300});  // a drag over a freed object
        EngineLoop::Step();
        Input::QueuePointerUp({430, 300});
        EngineLoop::Step();
        EXPECT_EQ(ups, 0) << immediate;
        EXPECT_EQ(f.clicks, 0) << immediate;
        // The fixture has no destructor to remove its objects, so without this the first pass's
        // canvas and cover would still be there in the second.
        Object::DestroyImmediate(f.canvas);
    }
}

TEST(UiInput, KeyDownLastsOneFrame) {
    Input::QueueKeyDown(KeyCode::Escape);
    // Queued but not yet seen: the key counts as down once a frame has run.
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EngineLoop::Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EngineLoop::Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    // No key-up was queued, so the key is still held although its press is no longer new.
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
}

}  // namespace ui_object_model_tests
}  // namespace airport::engine::ui

// The tutorial overlay and the UI hooks: the highlight's geometry and mask values, the arrows per
// direction, the hint description table, the hint behaviours' delay; the hooks' list addressing,
// interactable flag, blinking hint, scroll direction, clicks of each selectable kind and the
// screen hook; the shown and cleared overlay.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/screens/kit/CustomToggle.h"
#include "game/screens/tutorial/FTUEController.h"
#include "game/screens/tutorial/FTUEOverlay.h"
#include "game/screens/tutorial/FTUEOverlayUi.h"
#include "game/screens/tutorial/FunnelUIHooks.h"
#include "game/data/config/tutorial/TutorialUIElementActions.h"
#include "game/services/tutorial/Funnel.h"
#include "platform/tweening/Tween.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace ftue_overlay_tests {

using engine::GameObject;
using engine::ui::RectTransform;

// A screen canvas of that sorting order with one element.
struct Screen {
    // Owns everything the struct creates; destroying it takes the element along.
    GameObject* root = nullptr;
    RectTransform* element = nullptr;
    // The anchor also serves as the pivot, so the position is measured from that corner or centre
    // of the display to the same point of the element. With anchor {0, 0}, position {176, 8} and
    // size {160, 48} the element covers x 176 to 336 and y 8 to 56.
    explicit Screen(int sortingOrder, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size, const std::string& name = "Element") {
        root = GameObject::Create("Screen");
        auto* rootRect = root->AddComponent<RectTransform>();
        // Anchors at opposite corners with no size difference stretch the root over the whole
        // display, so element positions are in display units.
        rootRect->anchorMin = {0, 0};
        rootRect->anchorMax = {1, 1};
        rootRect->sizeDelta = {0, 0};
        root->AddComponent<engine::ui::Canvas>()->sortingOrder = sortingOrder;
        GameObject* object = GameObject::Create(name, root->transform());
        element = object->AddComponent<RectTransform>();
        element->anchorMin = element->anchorMax = element->pivot = anchor;
        element->anchoredPosition = at;
        element->sizeDelta = size;
        // Neither red nor black, so the blinking test can tell the restored colour from the two it
        // blinks in.
        object->AddComponent<engine::ui::Image>()->color = {0.2f, 0.3f, 0.5f, 1};
    }
    ~Screen() { engine::Object::DestroyImmediate(root); }
};

struct Overlay {
    FunnelManager* manager = nullptr;
    FTUEController* controller = nullptr;
    Overlay() {
        // Fixed before the overlay is built, as the expected positions below are worked out for
        // 1280 by 720. The full name is needed because this namespace has a Screen of its own.
        engine::ui::Screen::SetResolution(1280, 720);
        manager = GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
        controller = FTUEOverlayUi::CreateInScene();
    }
    // Leaves no overlay or manager in the scene for the next one; the tables below build an
    // overlay for each row.
    ~Overlay() {
        engine::Object::DestroyImmediate(controller->gameObject());
        engine::Object::DestroyImmediate(manager->gameObject());
    }
};

TEST(FTUEHighlight, ItsMaskAndContourFollowTheTargetAtTheCornerAndTheCentre) {
    struct Case {
        const char* name;
        engine::Vector2 anchor, at, size;
        // The expected middle of the target on the display. For the upper-right corner it is 1280
        // - 200 / 2 = 1180 and 720 - 80 / 2 = 680.
        float centreX, centreY;
    };
    const Case cases[] = {
        {"the lower-left corner", {0, 0}, {0, 0}, {100, 50}, 50, 25},
        {"the centre, pivot in the middle", {0.5f, 0.5f}, {0, 0}, {160, 48}, 640, 360},
        {"the upper-right corner", {1, 1}, {0, 0}, {200, 80}, 1180, 680},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Overlay overlay;
        Screen screen(10, c.anchor, c.at, c.size);
        // The second argument asks for the opening animation, the third for the dimmed background.
        FTUEHighlight* highlight = overlay.controller->Highlight(screen.element, false, true);
        ASSERT_NE(highlight, nullptr);
        const engine::Material& mask = *highlight->MaskMaterial();
        // The mask is given the size of the whole display besides the target's rectangle, and the
        // rectangle's position is its centre, not its corner.
        EXPECT_EQ(mask.GetFloat("_Width"), 1280.0f);
        EXPECT_EQ(mask.GetFloat("_Height"), 720.0f);
        EXPECT_EQ(mask.GetFloat("_RectWidth"), c.size.x);
        EXPECT_EQ(mask.GetFloat("_RectHeight"), c.size.y);
        EXPECT_EQ(mask.GetFloat("_RectPosX"), c.centreX);
        EXPECT_EQ(mask.GetFloat("_RectPosY"), c.centreY);
        EXPECT_EQ(mask.GetFloat("_MaskAnimation"), 0.0f);
        const RectTransform* contour = highlight->GetParts().highlightContour;
        // The contour is larger than the target by 35 across and 30 up, so a target of 100 by 50
        // gets a contour of 135 by 80. The margin is split evenly, which keeps both centres the
        // same.
        EXPECT_EQ(contour->sizeDelta, (engine::Vector2{c.size.x + 35, c.size.y + 30}));
        EXPECT_EQ(contour->ScreenRect().center(), (engine::Vector2{c.centreX, c.centreY}));
        // Just above the target's screen; the four veil pieces leave the target clear.
        EXPECT_EQ(highlight->GetParts().canvas->sortingOrder, 11);
        for (engine::ui::Image* piece : highlight->GetParts().veil)
            EXPECT_FALSE(piece->rectTransform()->ScreenRect().Overlaps(screen.element->ScreenRect()));
        // Closing also takes the highlight out of the controller's list.
        overlay.controller->CloseHighlight(highlight);
        EXPECT_TRUE(overlay.controller->Highlights().empty());
    }
}

// A target inside a canvas nested in its screen (a button's label holder) is drawn with the
// screen: its highlight sorts above the screen's order, not above the nested canvas's.
TEST(FTUEHighlight, ATargetInANestedCanvasIsLitAboveItsScreen) {
    Overlay overlay;
    Screen screen(24, {0.5f, 0.5f}, {0, 0}, {160, 48});
    // The canvas is put on the target itself, so the nearest one has order 0. Following it would
    // give a highlight at 1, hidden behind the screen at 24.
    screen.element->gameObject()->AddComponent<engine::ui::Canvas>()->sortingOrder = 0;
    FTUEHighlight* highlight = overlay.controller->Highlight(screen.element, false, true);
    ASSERT_NE(highlight, nullptr);
    EXPECT_EQ(highlight->GetParts().canvas->sortingOrder, 25);
    overlay.controller->CloseHighlight(highlight);
}

// Three highlights on the same target are open side by side, each with its own settings.
TEST(FTUEHighlight, FocusDimsTheBackgroundAndTheOpeningShrinksTheContourFromFiveTimes) {
    Overlay overlay;
    Screen screen(10, {0.5f, 0.5f}, {0, 0}, {100, 40});
    FTUEHighlight* calm = overlay.controller->Highlight(screen.element, false, false);
    EXPECT_EQ(calm->GetParts().backgroundImage->color.a, 0.0f) << "focus off: transparent";
    FTUEHighlight* focused = overlay.controller->Highlight(screen.element, false, true);
    EXPECT_NEAR(focused->GetParts().backgroundImage->color.a, 0.7f, 1e-4) << "focus on: the editor's alpha at once";
    FTUEHighlight* animated = overlay.controller->Highlight(screen.element, true, true);
    // The animated opening sets its starting values in the same call, so the contour does not show
    // at its final size for a frame.
    EXPECT_EQ(animated->GetParts().highlightContour->transform()->LocalScale(), (engine::Vector3{5, 5, 5}));
    EXPECT_EQ(animated->GetParts().backgroundImage->color.a, 0.0f);
    engine::EngineLoop::Step(18);  // 0.3 s
    // Halfway through the opening neither the contour nor the background may have arrived yet.
    EXPECT_GT(animated->GetParts().highlightContour->transform()->LocalScale().x, 2.5f);
    EXPECT_LT(animated->GetParts().backgroundImage->color.a, 0.7f);
    engine::EngineLoop::Step(20);
    // 38 frames after the start, about 0.63 s, both have reached their final values.
    EXPECT_NEAR(animated->GetParts().highlightContour->transform()->LocalScale().x, 1.0f, 1e-4);
    EXPECT_NEAR(animated->GetParts().backgroundImage->color.a, 0.7f, 1e-4);
    // Then the contour pulses towards half its alpha.
    engine::EngineLoop::Step(30);
    EXPECT_LT(animated->GetParts().highlightContourImage->color.a, 0.95f);
    // The pulse has dimmed the contour, but not below half.
    EXPECT_GE(animated->GetParts().highlightContourImage->color.a, 0.5f);
}

TEST(FTUEHighlight, AnInactiveTargetOrAMissingMaterialShowsNothing) {
    Overlay overlay;
    Screen screen(10, {0.5f, 0.5f}, {0, 0}, {100, 40});
    screen.element->gameObject()->SetActive(false);
    // An inactive target gives null and no highlight, so callers have to be ready for a null
    // result.
    EXPECT_EQ(overlay.controller->Highlight(screen.element, true, true), nullptr);
    // Closing null is accepted, so a caller can pass back whatever Highlight returned.
    overlay.controller->CloseHighlight(nullptr);

    engine::LogCapture log;
    // Built by hand, because the overlay's own highlights come with their material.
    GameObject* bare = GameObject::Create("Bare");
    FTUEHighlight::Parts parts;
    parts.withMaterial = false;
    auto* highlight = bare->AddComponent<FTUEHighlight>(parts);
    highlight->Initialize();
    // The target is active again, which leaves the missing material as the only reason for the
    // refusal.
    screen.element->gameObject()->SetActive(true);
    highlight->OpenHighlight(screen.element, false, true);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, FTUEHighlight::kNoMaterialError));
    // A refused opening must not keep the target, or the highlight would seem to be in use.
    EXPECT_EQ(highlight->Target(), nullptr);
    // The object hangs under neither the screen nor the overlay, so nothing else would remove it.
    engine::Object::DestroyImmediate(bare);
}

TEST(FTUEArrowFrame, ShowsOnlyTheArrowOfItsDirectionOverItsTarget) {
    // The same list picks the arrow to show and the arrows that must stay hidden, so each of the
    // 64 pairs is checked.
    const Direction directions[] = {Direction::Top,     Direction::Bottom,   Direction::Left,       Direction::Right,
                                    Direction::TopLeft, Direction::TopRight, Direction::BottomLeft, Direction::BottomRight};
    Overlay overlay;
    Screen screen(10, {0, 0}, {176, 8}, {160, 48});
    for (Direction direction : directions) {
        SCOPED_TRACE(static_cast<int>(direction));
        FTUEArrowFrame* frame = overlay.controller->ShowArrow(screen.element, direction);
        ASSERT_NE(frame, nullptr);
        for (Direction other : directions)
            EXPECT_EQ(frame->ArrowOf(other)->gameObject()->ActiveSelf(), other == direction);
        // The frame takes the target's rectangle exactly, without the margin that the highlight's
        // contour has.
        EXPECT_EQ(frame->GetComponent<RectTransform>()->ScreenRect(), screen.element->ScreenRect());
        // Closed in each turn, so that the list is empty after the last direction.
        overlay.controller->CloseArrowFrame(frame);
    }
    EXPECT_TRUE(overlay.controller->ArrowFrames().empty());
}

TEST(FTUEBehaviourUtils, TheHintTableSaysWhichOptionsApplyToEachType) {
    struct Row {
        ShowHintBehaviourType type;
        const char* component;
        bool hasDirection, canAnimate, canFocus;
    };
    // Only the arrow has a direction and only the highlight can dim the background. Radar waves
    // have a component but no options.
    const Row rows[] = {
        {ShowHintBehaviourType::None, nullptr, false, false, false},
        {ShowHintBehaviourType::Highlight, "FTUEShowHintHighlightBehaviour", false, true, true},
        {ShowHintBehaviourType::Arrow, "FTUEShowHintArrowBehaviour", true, true, false},
        {ShowHintBehaviourType::RadarWaves, "FTUEShowHintRadarWaveBehaviour", false, false, false},
    };
    for (const Row& row : rows) {
        const BehaviourMetaData info = FTUEBehaviourUtils::GetInfo(row.type);
        EXPECT_EQ(info.behaviour, row.type);
        // Compared as null or not null first, because the type None has no name to compare.
        EXPECT_EQ(info.component == nullptr, row.component == nullptr);
        if (row.component) {
            EXPECT_STREQ(info.component, row.component);
        }
        EXPECT_EQ(info.hasDirection, row.hasDirection);
        EXPECT_EQ(info.canAnimate, row.canAnimate);
        EXPECT_EQ(info.canFocus, row.canFocus);
        // The table of names and the lookup of components are separate, and they have to agree on
        // which types have one. A type added to only one of them would fail here once it has a
        // row.
        EXPECT_EQ(static_cast<bool>(FTUEBehaviourComponents::ComponentOf(row.type)), row.component != nullptr);
    }
    // A value outside the table gives an entry without a component, so an unknown type shows no
    // hint.
    EXPECT_EQ(FTUEBehaviourUtils::GetInfo(static_cast<ShowHintBehaviourType>(9)).component, nullptr);
}

// A hooked button under the screen's element, and its reference.
struct Hooked {
    // Declared before the screen, so it outlives the hook that holds its address.
    FunnelUISelectableReference reference;
    Screen screen{10, {0, 0}, {176, 8}, {160, 48}};
    engine::ui::Button* button = nullptr;
    FunnelUIButton* hook = nullptr;
    // The default of -1 matches none of the list positions used in these tests.
    explicit Hooked(int positionInList = -1) {
        button = screen.element->gameObject()->AddComponent<engine::ui::Button>();
        // The button has to be there first, since the hook takes over the state of its widget when
        // it is added.
        hook = screen.element->gameObject()->AddComponent<FunnelUIButton>(&reference);
        hook->SetPositionInList(positionInList);
    }
};

TEST(FunnelUIHooks, AHintWithBehavioursShowsThemAfterTheirDelayAndTheFunnelsEndClearsThem) {
    Overlay overlay;
    Hooked hooked;
    ActionBehaviourInfo highlight, arrow;
    highlight._type = ShowHintBehaviourType::Highlight;
    // Two seconds are 120 frames. The arrow below keeps the default and shows at once.
    highlight._delayDuration = 2.0f;
    arrow._type = ShowHintBehaviourType::Arrow;
    arrow._direction = Direction::BottomLeft;
    // The behaviours have to be set before the hint is raised, as raising it is what creates them.
    hooked.reference.Behaviours = {highlight, arrow};
    hooked.reference.Hint.SetValue(true);
    EXPECT_EQ(hooked.hook->BehaviourCount(), 2u);
    ASSERT_EQ(overlay.controller->ArrowFrames().size(), 1u);
    EXPECT_TRUE(overlay.controller->ArrowFrames()[0]->ArrowOf(Direction::BottomLeft)->gameObject()->ActiveSelf());
    EXPECT_TRUE(overlay.controller->Highlights().empty()) << "the highlight waits for its delay";
    // 110 frames are short of the delay, and 20 more make 130, just past it.
    engine::EngineLoop::Step(110);
    EXPECT_TRUE(overlay.controller->Highlights().empty());
    engine::EngineLoop::Step(20);
    EXPECT_EQ(overlay.controller->Highlights().size(), 1u);
    // The overlay's clear at a funnel's end removes them, even with the hint still up.
    overlay.controller->Toggle(false);
    EXPECT_TRUE(overlay.controller->Highlights().empty());
    EXPECT_TRUE(overlay.controller->ArrowFrames().empty());
    // The overlay is hidden by its alpha, so its objects stay in the scene for the next funnel.
    EXPECT_EQ(overlay.controller->GetParts().canvasGroup->alpha, 0.0f);
    // Lowering the hint removes the behaviours from the hook after the overlay has already dropped
    // what they showed, so this order has to work too.
    hooked.reference.Hint.SetValue(false);
    EXPECT_EQ(hooked.hook->BehaviourCount(), 0u);

    // Cleared before its delay: nothing shows.
    hooked.reference.Hint.SetValue(true);
    hooked.reference.Hint.SetValue(false);
    // Runs past the two seconds, so a delay that was still pending would show its highlight here.
    engine::EngineLoop::Step(130);
    EXPECT_TRUE(overlay.controller->Highlights().empty());
}

TEST(FunnelUIHooks, APlainHintBlinksRedAndBlackEveryTenthOfASecondThenRestoresTheColour) {
    Hooked hooked;
    // Read before the hint is raised, as this is the colour that has to come back. No overlay
    // exists in this test: the blinking needs none.
    const engine::Color before = hooked.screen.element->GetComponent<engine::ui::Image>()->color;
    hooked.reference.Hint.SetValue(true);
    const engine::ui::Image* image = hooked.screen.element->GetComponent<engine::ui::Image>();
    EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 1}));
    // A tenth of a second is six frames. Seven frames fall in the black phase that starts at the
    // sixth, and six more reach frame 13, in the red phase that starts at the twelfth.
    engine::EngineLoop::Step(7);
    EXPECT_EQ(image->color, (engine::Color{0, 0, 0, 1}));
    engine::EngineLoop::Step(6);
    EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 1}));
    hooked.reference.Hint.SetValue(false);
    EXPECT_EQ(image->color, before);
}

TEST(FunnelUIHooks, AListReferenceAnswersOnlyOnTheItemAtItsPosition) {
    Hooked second(2), fifth(5);
    // Both hooks now listen to one reference, as the cells of a list do.
    fifth.hook->SetReference(&second.reference);
    int clicks = 0;
    second.reference.ButtonClicked.Subscribe([&clicks](const rx::Unit&) { ++clicks; });
    // Not a list element: either press counts.
    second.button->Press();
    fifth.button->Press();
    EXPECT_EQ(clicks, 2);
    second.reference.IsAListElement = true;
    second.reference.PositionInList = 2;
    second.button->Press();
    fifth.button->Press();
    // Only the press on the item at position 2 is added to the earlier two; the one at position 5
    // is ignored.
    EXPECT_EQ(clicks, 3);
    // Writing the shared flag is filtered in the same way, so the other item keeps its own state.
    second.reference.Interactable.SetValue(false);
    EXPECT_FALSE(second.button->interactable);
    EXPECT_TRUE(fifth.button->interactable);
    second.reference.Hint.SetValue(true);
    EXPECT_TRUE(second.hook->BlinkingHint());
    EXPECT_FALSE(fifth.hook->BlinkingHint());
    // Recycled cells swap their items while the hint is up: it follows position 2.
    second.hook->SetPositionInList(5);
    // After the call before, both hooks stand at position 5 and nobody shows the hint. This one
    // brings position 2 back and takes the hint over at once, without a frame in between.
    fifth.hook->SetPositionInList(2);
    EXPECT_FALSE(second.hook->BlinkingHint());
    EXPECT_TRUE(fifth.hook->BlinkingHint());
}

TEST(FunnelUIHooks, ADisabledWidgetLowersTheSharedFlagAndALaterStepEnablesIt) {
    FunnelUISelectableReference reference;
    Screen screen(10, {0, 0}, {0, 0}, {100, 40});
    auto* button = screen.element->gameObject()->AddComponent<engine::ui::Button>();
    // Set before the hook is added, because the hook copies the widget's state into the reference
    // at that moment.
    button->interactable = false;
    screen.element->gameObject()->AddComponent<FunnelUIButton>(&reference);
    EXPECT_FALSE(reference.Interactable.Value());
    // From then on the flow goes the other way: a change of the reference is written to the
    // widget.
    reference.Interactable.SetValue(true);
    EXPECT_TRUE(button->interactable);
}

TEST(FunnelUIHooks, EachSelectableKindRaisesClicksAndTheScrollHookSwitchesOneDirection) {
    FunnelUISelectableReference toggleReference, customReference;
    Screen screen(10, {0, 0}, {0, 0}, {100, 40});
    GameObject* toggleObject = GameObject::Create("Toggle", screen.root->transform());
    toggleObject->AddComponent<RectTransform>();
    auto* toggle = toggleObject->AddComponent<engine::ui::Toggle>();
    toggleObject->AddComponent<FunnelUIToggle>(&toggleReference);
    GameObject* customObject = GameObject::Create("Custom", screen.root->transform());
    customObject->AddComponent<RectTransform>();
    auto* custom = customObject->AddComponent<CustomToggle>();
    auto* customHook = customObject->AddComponent<FunnelUICustomToggle>(&customReference);
    int toggles = 0, customs = 0;
    toggleReference.ButtonClicked.Subscribe([&toggles](const rx::Unit&) { ++toggles; });
    customReference.ButtonClicked.Subscribe([&customs](const rx::Unit&) { ++customs; });
    toggle->Press();  // on
    // Switching off must not raise a second click, or one visit to a tab could complete two steps.
    toggle->Press();  // off: not a click for the tutorial
    EXPECT_EQ(toggles, 1);
    // The custom toggle is driven through its change event, and there too only the change to on
    // counts.
    custom->OnValueChanged().Invoke(true);
    custom->OnValueChanged().Invoke(false);
    EXPECT_EQ(customs, 1);
    customReference.Interactable.SetValue(false);
    EXPECT_FALSE(custom->Interactable());
    // The hook reports the same state as its widget after the reference has changed it.
    EXPECT_FALSE(customHook->IsInteractable());

    FunnelUIListReference list;
    GameObject* scrollObject = GameObject::Create("Scroll", screen.root->transform());
    scrollObject->AddComponent<RectTransform>();
    auto* scroll = scrollObject->AddComponent<engine::ui::ScrollRect>();
    // The flag given here picks the horizontal direction, so the reference switches that one and
    // leaves vertical scrolling alone.
    scrollObject->AddComponent<FunnelUIScrollView>(&list, true);
    list.Interactable.SetValue(false);
    EXPECT_FALSE(scroll->horizontal);
    EXPECT_TRUE(scroll->vertical);
    list.Interactable.SetValue(true);
    EXPECT_TRUE(scroll->horizontal);
}

struct ScreenReference : FunnelGameScreenReference {
    // This id is what the analytics line has to carry.
    ScreenReference() { _id = "screen_test"; }
};

// Compares only the start of each line, so anything logged after the screen id does not matter.
bool LoggedScreen(const engine::LogCapture& log) {
    for (const std::string& line : log.Messages(engine::LogType::Log))
        if (line.starts_with("[Analytics] gamescreen_opened  - (game_screen_id, screen_test)")) return true;
    return false;
}

TEST(FunnelGameScreen, OpeningSetsOpenedAndLogsTheScreenClosingOnlyLowersIt) {
    ScreenReference reference;
    // The analytics service is up: events go out as they are logged.
    GameInitializationStatus::FirebaseInitialized().Raise();
    // Starts after the service was raised, so that whatever was logged before is not part of the
    // check.
    engine::LogCapture log;
    GameObject* object = GameObject::Create("Window");
    // Switched off before the component is added, otherwise adding it would already count as
    // opening the screen.
    object->SetActive(false);
    object->AddComponent<FunnelGameScreen>(&reference);
    EXPECT_FALSE(reference.Opened.Value());
    object->SetActive(true);
    EXPECT_TRUE(reference.Opened.Value());
    EXPECT_TRUE(LoggedScreen(log));
    // Without this the line from the opening would still be found after closing.
    log.Clear();
    object->SetActive(false);
    EXPECT_FALSE(reference.Opened.Value());
    EXPECT_FALSE(LoggedScreen(log));
    engine::Object::DestroyImmediate(object);
}

TEST(FTUEMoveHintBetweenComponents, SpawnsTheHintUnderTheFirstElementsRootAndMovesItToTheNextOnceAPlay) {
    // The hint's positions below are in the units of the 1280 by 720 display that this sets.
    Overlay overlay;
    // The route's elements are told apart by their references' ids.
    struct Named : FunnelUIComponentReference {
        explicit Named(const char* id) { _id = id; }
    };
    Named from("reference_from"), to("reference_to");
    Screen first(10, {0, 0}, {100, 100}, {80, 40}, "From");
    Screen second(10, {0, 0}, {600, 300}, {80, 40}, "To");
    auto* fromHook = first.element->gameObject()->AddComponent<FunnelUIRectTransform>(&from);
    auto* toHook = second.element->gameObject()->AddComponent<FunnelUIRectTransform>(&to);
    (void)fromHook;
    (void)toHook;
    FTUEMoveHintBetweenComponents move;
    move._hintTemplate = FTUEOverlayUi::kHandHint;
    // At 60 frames a second a move takes 30 frames and the delay 15.
    move._timeBetweenEachMove = 0.5f;
    move._delayAfterEachMove = 0.25f;
    move._loopCount = 2;

    engine::LogCapture log;
    FTUEController::StartHintMovement(move);
    // The route is still empty, so no element matches: the call logs an error and starts no
    // movement.
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Funnel] Could not find any corresponding elements!"));

    // Listed in reverse on purpose: the route only says which elements take part, and their order
    // in the scene decides where the hint starts.
    move._elementsRoute = {&to, &from};
    FTUEController::StartHintMovement(move);
    // The scene lists "From" first: the hint starts under its root and travels to "To".
    engine::Transform* hint = nullptr;
    // The hint has to be a direct child of the first element's root. It is recognised by its
    // template's name.
    for (int i = 0; i < first.root->transform()->ChildCount(); ++i)
        if (first.root->transform()->GetChild(i)->gameObject()->Name() == FTUEOverlayUi::kHandHint) hint = first.root->transform()->GetChild(i);
    ASSERT_NE(hint, nullptr);
    auto* rect = hint->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, 0}));
    engine::EngineLoop::Step(15);  // within the start delay
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{0, 0}));
    engine::EngineLoop::Step(25);
    // 40 frames in, the hint has been moving for 25 of the 30 frames of its first play: past the
    // middle, but not there yet.
    EXPECT_GT(rect->anchoredPosition.x, 320.0f);
    EXPECT_LT(rect->anchoredPosition.x, 640.0f);
    // Two plays of half a second after the start delay: then it rests on the last element.
    engine::EngineLoop::Step(40);
    // 80 frames in total cover the delay of 15 and two plays of 30, which make 75. The resting
    // place is the middle of "To": 600 + 80 / 2 = 640 and 300 + 40 / 2 = 320.
    EXPECT_NEAR(rect->anchoredPosition.x, 640.0f, 0.5f);
    EXPECT_NEAR(rect->anchoredPosition.y, 320.0f, 0.5f);
    // The running movement is found again through the same settings object it was started with.
    FTUEController::EndHintMovement(move);
    // The removal is checked a frame later, so it need not happen within the call.
    engine::EngineLoop::Step(1);
    for (int i = 0; i < first.root->transform()->ChildCount(); ++i)
        EXPECT_NE(first.root->transform()->GetChild(i)->gameObject()->Name(), FTUEOverlayUi::kHandHint);
}

}  // namespace ftue_overlay_tests
}  // namespace airport

/*
 * Builds the tutorial overlay's objects in code and hands them to the components that run it.
 * CreateInScene makes the root canvas, the highlight container, the radar image and, through
 * MakeDialog, the dialog; the controller is added last. It receives MakeHighlight and
 * MakeArrowFrame as functions that build one highlight or arrow frame under a given parent. The
 * builders collect pointers in a Parts struct and pass it to the final AddComponent, so a new
 * piece must be created and stored before that call.
 */
#include "game/screens/tutorial/FTUEOverlayUi.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/screens/framework/TextFadeDisplayEffect.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/tutorial/FTUEController.h"
#include "game/screens/tutorial/FTUEDialogPanel.h"
#include "game/screens/tutorial/FTUEOverlay.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::ui::Image;
using engine::ui::RectTransform;
using ui_shapes::AddImage;
using ui_shapes::Place;

const engine::Color kPanelColor{0.09f, 0.11f, 0.16f, 0.96f};
const engine::Color kCharacterBackColor{0.16f, 0.22f, 0.34f, 1};
const engine::Color kShadeColor{0.55f, 0.7f, 0.9f, 1};
const engine::Color kVeilColor{0, 0, 0, 0.7f};
const engine::Color kContourColor{1, 0.86f, 0, 1};
const engine::Color kRadarColor{1, 0.86f, 0, 0.35f};

// Anchors at opposite corners with a zero sizeDelta give the rectangle its parent's size, and it
// keeps following when the parent is resized.
RectTransform* Stretch(GameObject* object) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return rect;
}

// A rectangle spanning its parent between two anchor points, `inset` pixels in from them.
RectTransform* Span(GameObject* object, engine::Vector2 anchorMin, engine::Vector2 anchorMax, engine::Vector2 size) {
    // The pivot is the midpoint of the anchors, so a strip anchored to one edge grows inwards from
    // it. Anchors {0, 0} and {1, 0} give pivot {0.5, 0}, and size {0, 5} then means as wide as the
    // parent and reaching 5 up from its bottom edge.
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    rect->pivot = {(anchorMin.x + anchorMax.x) / 2, (anchorMin.y + anchorMax.y) / 2};
    rect->sizeDelta = size;
    return rect;
}

engine::ui::Text* Label(engine::Transform* parent, const std::string& name, engine::Vector2 at, engine::Vector2 size, int fontSize) {
    return ui_shapes::AddLabel(parent, name, at, size, "", fontSize);
}

FTUEDialogPanel* MakeDialog(engine::Transform* overlay) {
    GameObject* canvasObject = GameObject::Create("FTUEDialogCanvas", overlay);
    Stretch(canvasObject);
    auto* canvas = canvasObject->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = FTUEOverlayUi::kOverlaySortingOrder;

    // The whole screen takes the tap while a dialog shows.
    GameObject* panel = GameObject::Create(FTUEDialogPanel::kObjectName, canvasObject->transform());
    Stretch(panel);
    // Alpha 0 keeps this image invisible, while the last argument lets it receive taps, giving the
    // button a surface as large as the screen.
    AddImage(panel, {0, 0, 0, 0}, true);
    panel->AddComponent<engine::ui::Button>();

    GameObject* main = GameObject::Create("MainBackground", panel->transform());
    // The box starts at x 200 - 20 = 180. The character's backing starts at 12 and is 200 - 40 =
    // 160 wide, so it ends at 172 and leaves a gap of 8, whatever kCharacterSize is.
    Place(main, {0, 0}, {FTUEOverlayUi::kCharacterSize - 20.0f, FTUEOverlayUi::kDialogBottom}, {760, FTUEOverlayUi::kDialogHeight});
    Image* mainImage = AddImage(main, kPanelColor);
    engine::ui::Text* text = Label(main->transform(), "Text", {40, -44}, {680, 96}, 20);
    auto* effect = text->gameObject()->AddComponent<TextFadeDisplayEffect>();
    effect->fadeDuration = 0.3f;
    auto* uiDialog = text->gameObject()->AddComponent<UIDialog>();
    engine::ui::Text* name = Label(main->transform(), "Name", {40, -8}, {360, 28}, 22);
    engine::ui::Text* job = Label(main->transform(), "JobTitle", {440, -8}, {260, 28}, 16);
    GameObject* jobIconObject = GameObject::Create("JobIcon", main->transform());
    Place(jobIconObject, {1, 1}, {-10, -8}, {28, 28});
    Image* jobIcon = AddImage(jobIconObject, {1, 1, 1, 1});
    GameObject* arrowObject = GameObject::Create("SkipArrow", main->transform());
    Place(arrowObject, {1, 0}, {-12, 10}, {32, 32});
    Image* arrow = AddImage(arrowObject, {1, 0.86f, 0, 0});
    arrow->sprite = "SP_FTUE_SkipArrow";

    GameObject* characterBack = GameObject::Create("CharacterBackground", panel->transform());
    Place(characterBack, {0, 0}, {12, FTUEOverlayUi::kDialogBottom}, {FTUEOverlayUi::kCharacterSize - 40.0f, FTUEOverlayUi::kDialogHeight});
    Image* characterBackImage = AddImage(characterBack, kCharacterBackColor);

    GameObject* shadeObject = GameObject::Create("CharacterShade", panel->transform());
    Place(shadeObject, {0, 0}, {24, FTUEOverlayUi::kDialogBottom + 12.0f}, {FTUEOverlayUi::kCharacterSize - 64.0f, FTUEOverlayUi::kDialogHeight - 24.0f});
    Image* shade = AddImage(shadeObject, kShadeColor);

    GameObject* characterObject = GameObject::Create("Character", panel->transform());
    // The picture reaches from y 150 to 150 + 180 = 330, so it stands 90 above the boxes, whose
    // top is at 90 + 150 = 240.
    Place(characterObject, {0, 0}, {0, 150}, {FTUEOverlayUi::kCharacterSize - 20.0f, FTUEOverlayUi::kCharacterSize - 20.0f});
    Image* character = AddImage(characterObject, {1, 1, 1, 1});

    FTUEDialogPanelAnimation::Parts animationParts;
    animationParts.ftueCanvas = canvas;
    animationParts.characterImage = character;
    animationParts.backgroundFadeImage = shade;
    animationParts.arrowImage = arrow;
    animationParts.ftueMainBackgroundImage = mainImage;
    animationParts.ftueCharacterBackgroundImage = characterBackImage;
    animationParts.ftueMainText = text;
    animationParts.ftueCharacterNameText = name;
    animationParts.ftueCharacterJobText = job;
    // Must exist before the panel component, whose Parts include it. Both hold the same character,
    // shade, name and job title objects, so a change made by one shows in the other.
    auto* animation = panel->AddComponent<FTUEDialogPanelAnimation>(animationParts);

    FTUEDialogPanel::Parts parts;
    parts.dialog = uiDialog;
    parts.image = character;
    parts.fadeImage = shade;
    parts.name = name;
    parts.jobTitle = job;
    parts.jobIcon = jobIcon;
    parts.animation = animation;
    return panel->AddComponent<FTUEDialogPanel>(parts);
}

}  // namespace

FTUEHighlight* FTUEOverlayUi::MakeHighlight(engine::Transform* parent) {
    GameObject* root = GameObject::Create("FTUEHighlight", parent);
    Stretch(root);
    FTUEHighlight::Parts parts;
    parts.canvas = root->AddComponent<engine::ui::Canvas>();
    parts.canvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
    GameObject* background = GameObject::Create("Background", root->transform());
    Stretch(background);
    parts.backgroundImage = AddImage(background, kVeilColor);
    parts.backgroundImage->SetEnabled(false);  // its colour is drawn by the veil's four pieces
    const char* veilNames[4] = {"VeilBelow", "VeilAbove", "VeilLeft", "VeilRight"};
    // The pieces start with no size. They are handed over by index alone, so the order below,
    // above, left, right has to stay in step with the code that places them.
    for (int i = 0; i < 4; ++i) {
        GameObject* piece = GameObject::Create(veilNames[i], root->transform());
        Place(piece, {0, 0}, {0, 0}, {0, 0});
        // The darkened screen takes the taps; the lit rectangle lets them through to its element.
        parts.veil[i] = AddImage(piece, kVeilColor, true);
    }
    GameObject* contour = GameObject::Create("Contour", root->transform());
    // The ring pieces are children anchored to this rectangle's edges, so moving or resizing it
    // carries the whole outline along.
    parts.highlightContour = Place(contour, {0, 0}, {0, 0}, {0, 0});
    parts.highlightContourImage = AddImage(contour, kContourColor);
    parts.highlightContourImage->SetEnabled(false);  // drawn by its ring
    // The columns are bottom, top, left, right. The strips overlap in 5 by 5 squares at the
    // corners, which does not show because kContourColor is opaque; a translucent colour would be
    // drawn twice there.
    const engine::Vector2 ringMin[4] = {{0, 0}, {0, 1}, {0, 0}, {1, 0}};
    const engine::Vector2 ringMax[4] = {{1, 0}, {1, 1}, {0, 1}, {1, 1}};
    const engine::Vector2 ringSize[4] = {{0, 5}, {0, 5}, {5, 0}, {5, 0}};
    for (int i = 0; i < 4; ++i) {
        GameObject* piece = GameObject::Create("Ring" + std::to_string(i), contour->transform());
        Span(piece, ringMin[i], ringMax[i], ringSize[i]);
        parts.ring[i] = AddImage(piece, kContourColor);
    }
    return root->AddComponent<FTUEHighlight>(parts);
}

// The arrows hang on Target, which fills the root, so giving the root an element's rectangle sets
// all eight around it.
FTUEArrowFrame* FTUEOverlayUi::MakeArrowFrame(engine::Transform* parent) {
    GameObject* root = GameObject::Create("FTUEArrowFrame", parent);
    Place(root, {0, 0}, {0, 0}, {0, 0});
    GameObject* inner = GameObject::Create("Target", root->transform());
    FTUEArrowFrame::Parts parts;
    parts.target = Stretch(inner);
    struct Spot {
        const char* name;
        engine::Vector2 anchor;
        engine::Vector2 offset;
        FTUEArrow** slot;
    };
    // kGap runs from the frame's edge to the arrow's centre. Half of 48 is 24, so an arrow's near
    // side lies 30 - 24 = 6 outside the frame.
    constexpr float kSize = 48.0f, kGap = 30.0f;
    // Offsets point away from the frame, with y upwards. Each slot is the address of a field in
    // the local parts, so the loop must fill them before parts is passed on.
    const Spot spots[8] = {
        {"Top", {0.5f, 1}, {0, kGap}, &parts.topArrow},
        {"Bottom", {0.5f, 0}, {0, -kGap}, &parts.bottomArrow},
        {"Left", {0, 0.5f}, {-kGap, 0}, &parts.leftArrow},
        {"Right", {1, 0.5f}, {kGap, 0}, &parts.rightArrow},
        {"TopLeft", {0, 1}, {-kGap, kGap}, &parts.topLeftArrow},
        {"TopRight", {1, 1}, {kGap, kGap}, &parts.topRightArrow},
        {"BottomLeft", {0, 0}, {-kGap, -kGap}, &parts.bottomLeftArrow},
        {"BottomRight", {1, 0}, {kGap, -kGap}, &parts.bottomRightArrow},
    };
    for (const Spot& spot : spots) {
        GameObject* arrow = GameObject::Create(std::string("Arrow") + spot.name, inner->transform());
        auto* rect = arrow->AddComponent<RectTransform>();
        rect->anchorMin = rect->anchorMax = spot.anchor;
        rect->pivot = {0.5f, 0.5f};
        rect->anchoredPosition = spot.offset;
        rect->sizeDelta = {kSize, kSize};
        // The spot's name also picks the sprite: TopLeft asks for SP_FTUE_Arrow_TopLeft, so
        // renaming a spot changes its picture.
        AddImage(arrow, {1, 1, 1, 1})->sprite = std::string("SP_FTUE_Arrow_") + spot.name;
        *spot.slot = arrow->AddComponent<FTUEArrow>();
    }
    return root->AddComponent<FTUEArrowFrame>(parts);
}

FTUEController* FTUEOverlayUi::CreateInScene() {
    GameObject* root = GameObject::Create("FTUEOverlay");
    Stretch(root);
    root->AddComponent<engine::ui::Canvas>()->sortingOrder = kOverlaySortingOrder;
    FTUEController::Parts parts;
    // This group covers only what lies under root. The highlight container is created without a
    // parent, so fading the overlay here leaves the highlights alone; each of them has its own
    // group.
    parts.canvasGroup = root->AddComponent<engine::ui::CanvasGroup>();
    // Each highlight is a canvas of its own, sorted just above its target's.
    parts.highlightContainer = GameObject::Create("FTUEHighlights")->transform();
    // These are functions, not ready objects: no highlight or arrow frame exists until one of them
    // is called.
    parts.highlightTemplate = &FTUEOverlayUi::MakeHighlight;
    parts.arrowFrameTemplate = &FTUEOverlayUi::MakeArrowFrame;
    GameObject* radar = GameObject::Create("FTUERadarWaves", root->transform());
    Place(radar, {0, 0}, {0, 0}, {0, 0});
    AddImage(radar, kRadarColor);
    radar->AddComponent<RectFollower>();
    parts.dialog = MakeDialog(root->transform());
    return root->AddComponent<FTUEController>(parts);
}

}  // namespace airport

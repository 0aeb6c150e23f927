/*
 * Runs the bar shown while edit mode is on, with its button that stashes the buildable being
 * edited. The placer's edit-mode flag drives SetVisible, which opens or closes the placer's screen
 * element and leaves the canvas alone. The canvas follows that element's own visibility through a
 * second subscription. CreateInScene builds the objects in code and hands the canvas and the stash
 * button to the component; Start then makes both subscriptions.
 */
#include "game/screens/builder/UIBuilderEditMode.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/placement/BuildablePlacer.h"

namespace airport {

// The listener captures nothing and looks the placer up at each click, so a click with no placer
// does nothing.
void UIBuilderEditModeStashButton::Awake() {
    if (_button)
        _button->onClick.AddListener([] {
            if (BuildablePlacer* placer = BuildablePlacer::Instance()) {
                const bool stashed = placer->TryStashEditedBuildable();
                engine::Debug::Log(std::string("[Builder] Stash ") + (stashed ? "done" : "refused"));
            }
        });
}

// The null test comes first, so a null buildable hides the button without being read. One already
// stashed, or with an empty UID, hides it too.
void UIBuilderEditModeStashButton::Initialize(Buildable* buildable) {
    gameObject()->SetActive(buildable && !buildable->IsStashed() && !buildable->UID().empty());
}

// With no placer at this point nothing is subscribed and Start does not try again, so a placer
// must exist first.
void UIBuilderEditMode::Start() {
    BuildablePlacer* placer = BuildablePlacer::Instance();
    if (!placer) return;
    // Both callbacks capture this reference and test it before they touch the component.
    engine::Ref<UIBuilderEditMode> self(this);
    _subscriptions.Add(placer->EditModeOn().Subscribe([self](const bool& on) {
        if (self) self->SetVisible(on);
    }));
    // Tied to the element rather than to edit mode: if the element is hidden while edit mode stays
    // on, the bar goes with it.
    _subscriptions.Add(placer->EditModeElement().IsVisible().Subscribe([self](const bool& visible) {
        if (self && self->_canvas) self->_canvas->SetEnabled(visible);
    }));
}

void UIBuilderEditMode::SetVisible(bool visible) {
    if (visible)
        Show();
    else
        Hide();
}

// The stash button is set before the element opens, so it is right when the canvas comes on. It is
// set again even when the element is already visible; only the opening is skipped.
void UIBuilderEditMode::Show() {
    OnOpen();
    if (BuildablePlacer* placer = BuildablePlacer::Instance())
        if (!placer->EditModeElement().IsVisible().Value()) placer->EditModeElement().Open(_layer);
}

// Tests the stack, not visibility, so an element that is stacked but hidden still gets closed.
void UIBuilderEditMode::Hide() {
    if (BuildablePlacer* placer = BuildablePlacer::Instance())
        if (placer->EditModeElement().IsInStack().Value()) placer->EditModeElement().Close();
}

// The moved buildable is read once, here, so the placer must hold it before edit mode turns on for
// the button to show.
void UIBuilderEditMode::OnOpen() {
    if (!_stashButton) return;
    BuildablePlacer* placer = BuildablePlacer::Instance();
    if (_allowStashing && placer)
        _stashButton->Initialize(placer->CurrentBuildableBeingMoved().Value());
    else
        _stashButton->gameObject()->SetActive(false);
}

UIBuilderEditMode* UIBuilderEditMode::CreateInScene() {
    using engine::GameObject;
    using engine::ui::RectTransform;
    GameObject* root = GameObject::Create("BuilderEditMode");
    auto* rect = root->AddComponent<RectTransform>();
    // Anchors at opposite corners with a zero size delta stretch the root over its whole parent.
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 14;
    // Starts off; the visibility subscription made in Start switches it on.
    canvas->SetEnabled(false);
    GameObject* bar = GameObject::Create("Bar", root->transform());
    auto* barRect = bar->AddComponent<RectTransform>();
    // Anchor and pivot share the bottom centre, so the offset of 12 is the gap below the bar,
    // which spans heights 12 to 68.
    barRect->anchorMin = barRect->anchorMax = barRect->pivot = {0.5f, 0};
    barRect->anchoredPosition = {0, 12};
    barRect->sizeDelta = {340, 56};
    auto* image = bar->AddComponent<engine::ui::Image>();
    image->color = {0.08f, 0.1f, 0.14f, 0.9f};
    image->raycastTarget = true;
    GameObject* label = GameObject::Create("Label", bar->transform());
    auto* labelRect = label->AddComponent<RectTransform>();
    labelRect->anchorMin = labelRect->anchorMax = labelRect->pivot = {0, 1};
    labelRect->anchoredPosition = {14, -14};
    labelRect->sizeDelta = {170, 28};
    auto* text = label->AddComponent<engine::ui::Text>();
    text->color = {0.92f, 0.94f, 0.96f, 1};
    text->fontSize = 18;
    text->raycastTarget = false;
    text->SetText("Edit mode");
    GameObject* stash = GameObject::Create("Stash", bar->transform());
    auto* stashRect = stash->AddComponent<RectTransform>();
    // Pinned to the right edge, the button covers 210 to 330 of the bar's 340 width; the label
    // ends at 14 + 170 = 184, so they do not overlap.
    stashRect->anchorMin = stashRect->anchorMax = stashRect->pivot = {1, 0.5f};
    stashRect->anchoredPosition = {-10, 0};
    stashRect->sizeDelta = {120, 40};
    auto* stashImage = stash->AddComponent<engine::ui::Image>();
    stashImage->color = {0.2f, 0.32f, 0.5f, 1};
    stashImage->raycastTarget = true;
    auto* stashButton = stash->AddComponent<engine::ui::Button>();
    GameObject* stashLabel = GameObject::Create("Label", stash->transform());
    auto* stashLabelRect = stashLabel->AddComponent<RectTransform>();
    stashLabelRect->anchorMin = stashLabelRect->anchorMax = stashLabelRect->pivot = {0, 1};
    stashLabelRect->anchoredPosition = {12, -8};
    stashLabelRect->sizeDelta = {100, 26};
    auto* stashText = stashLabel->AddComponent<engine::ui::Text>();
    stashText->color = {0.92f, 0.94f, 0.96f, 1};
    stashText->fontSize = 17;
    // The text lies over the button's image and must not take the touches meant for it.
    stashText->raycastTarget = false;
    stashText->SetText("Stash");
    auto* stashComponent = stash->AddComponent<UIBuilderEditModeStashButton>(stashButton);
    // Added last, since its constructor takes the canvas and the stash component made above.
    return root->AddComponent<UIBuilderEditMode>(canvas, stashComponent, true, ScreenLayer::Subwindow);
}

}  // namespace airport

/*
 * Builds the loading scene's support button and its confirmation popup, and carries the player's
 * answer from one to the other. A click on the loading button subscribes to the shared result
 * subject and then opens the shared ScreenElement. That element's visibility drives the popup:
 * MailElementCanvas switches the canvas and MailToConfirmation attaches or removes the button
 * listeners. A popup button closes the element and publishes its Result, and on Success the
 * click's subscription sends the mail. CreateInScene() wires all of this together.
 */
#include "game/screens/settings/SupportMail.h"

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/settings/SettingsScreen.h"
#include "game/services/startup/FirstLoading.h"
#include "game/services/startup/PlayFabManager.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::ui::RectTransform;

// The loading button and the popup component do not hold each other; the answer and the visibility
// pass between them through these two objects. The element is owned here, and the components keep
// plain pointers to it.
struct MailState {
    rx::Subject<MailToConfirmation::Result> results;
    std::unique_ptr<Orvelle::ScreenElement> confirmation;
};
// A function-local static is built on first use, so it exists whichever caller comes first.
MailState& Mail() {
    static MailState state;
    return state;
}
// After a reset the next ConfirmationElement() call builds a new element. Components created
// earlier still hold the old address, so they must compare it with the one kept here before
// calling into it.
const RuntimeReset kSupportMailReset("screens.SupportMail", [] {
    Mail().results = rx::Subject<MailToConfirmation::Result>();
    Mail().confirmation.reset();
});

// Empty stands for "not known yet", whether the manager does not exist or its id is still empty.
// The button's visibility rests on this one test.
std::string KnownPlayerId() {
    const PlayFabManager* manager = PlayFabManager::Instance();
    return manager ? manager->PlayerPlayFabId().Value() : std::string();
}

// The last running start-up step's text (none when no step runs).
std::string LastLoadingStep() {
    // The count is checked first because Count() - 1 is no valid index in an empty list.
    const auto& texts = FirstLoading::LoadingTexts();
    return texts.Count() > 0 ? texts.Get(texts.Count() - 1) : std::string();
}

// Shows a canvas while its element is visible.
class MailElementCanvas : public engine::MonoBehaviour {
public:
    MailElementCanvas(Orvelle::ScreenElement* element, engine::ui::Canvas* canvas) : element_(element), canvas_(canvas) {}

protected:
    void Awake() override {
        following_ = element_->IsVisible().Subscribe([this](const bool& visible) { canvas_->SetEnabled(visible); });
    }
    // The subscription's lambda captures this component, so it must end with it; a later
    // visibility change would otherwise reach a destroyed object.
    void OnDestroy() override { following_.Dispose(); }

private:
    Orvelle::ScreenElement* element_;
    engine::ui::Canvas* canvas_;
    rx::Disposable following_;
};

// One point serves as both anchors and as pivot, so the offset runs from a point of the parent to
// the same point of the rect, and sizeDelta is the plain size. With anchor {1, 0} and offset {-16,
// 16} the rect's bottom right corner lies 16 px left of and 16 px above the parent's.
RectTransform* PlaceRect(GameObject* object, engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return rect;
}

// Anchors in opposite corners with a zero sizeDelta stretch the rect to its parent's full size. A
// higher sortingOrder draws above a lower one, which puts the popup (45) over the button (40).
GameObject* FullScreen(const std::string& name, engine::Transform* parent, int sortingOrder, bool enabled) {
    GameObject* root = GameObject::Create(name, parent);
    auto* rect = root->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = sortingOrder;
    canvas->SetEnabled(enabled);
    return root;
}

GameObject* LabelledButton(engine::Transform* parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 at, const std::string& text) {
    GameObject* object = GameObject::Create(name, parent);
    PlaceRect(object, anchor, at, {LoadingSupportMailUi::kButtonWidth, LoadingSupportMailUi::kButtonHeight});
    auto* image = object->AddComponent<engine::ui::Image>();
    image->color = engine::Color(0.2f, 0.32f, 0.5f, 1);
    object->AddComponent<engine::ui::Button>();
    GameObject* label = GameObject::Create("Label", object->transform());
    // Anchored at the top left, where a negative y goes down: a 180 px wide button leaves the
    // label 160 px, with 10 px free on either side.
    PlaceRect(label, {0, 1}, {10, -10}, {LoadingSupportMailUi::kButtonWidth - 20, 26});
    auto* labelText = label->AddComponent<engine::ui::Text>();
    labelText->color = engine::Color(0.92f, 0.94f, 0.96f, 1);
    labelText->fontSize = 18.0f;
    // Taps on the text must fall through to the button's image behind it.
    labelText->raycastTarget = false;
    labelText->SetText(text);
    return object;
}

}  // namespace

rx::Subject<MailToConfirmation::Result>& MailToConfirmation::OnResult() { return Mail().results; }

void MailToConfirmation::Awake() {
    // Without an element nothing calls Bind(true), so the buttons stay without listeners.
    if (_element) following_ = _element->IsVisible().Subscribe([this](const bool& shown) { Bind(shown); });
}

// The old listeners are removed before new ones are added, so two showings in a row do not leave
// two listeners that would publish one tap twice. An id of -1 means none is attached. IsAlive() is
// asked because this also runs from OnDestroy(), when a button may already be gone.
void MailToConfirmation::Bind(bool shown) {
    if (confirmListener_ >= 0 && _confirmButton && _confirmButton->IsAlive()) _confirmButton->onClick.RemoveListener(confirmListener_);
    if (cancelListener_ >= 0 && _cancelButton && _cancelButton->IsAlive()) _cancelButton->onClick.RemoveListener(cancelListener_);
    confirmListener_ = cancelListener_ = -1;
    if (!shown) return;
    if (_confirmButton)
        confirmListener_ = _confirmButton->onClick.AddListener([this] {
            // Close() is called before the answer is published, so subscribers run after the popup
            // has been told to close.
            if (_element) _element->Close();
            OnResult().OnNext(Result::Success);
        });
    if (_cancelButton)
        cancelListener_ = _cancelButton->onClick.AddListener([this] {
            if (_element) _element->Close();
            OnResult().OnNext(Result::Failure);
        });
}

void MailToConfirmation::OnDestroy() {
    // Ending the subscription first keeps the Close() below from coming back into Bind() through
    // it.
    following_.Dispose();
    Bind(false);
    // Unloaded with the loading scene while open: nothing would answer it any more.
    // (Only while the element is still the one kept here: a runtime reset may have ended it first.)
    if (_element && Mail().confirmation.get() == _element && _element->IsInStack().Value()) _element->Close();
}

// Applied without comparing, because shown_ starts as true and the graphics have to be brought in
// line with the real state once.
void LoadingMailtoButton::Start() { SetShown(!KnownPlayerId().empty()); }

// The id can arrive at any time during loading, so it is polled. SetShown() walks the whole
// subtree and is therefore called just on a change.
void LoadingMailtoButton::Update() {
    const bool known = !KnownPlayerId().empty();
    if (known != shown_) SetShown(known);
}

// Walks this object and its descendants with an explicit stack and switches their graphics, the
// label included. The object itself is not deactivated, since its Update() must keep running to
// notice when the id becomes known.
void LoadingMailtoButton::SetShown(bool shown) {
    shown_ = shown;
    std::vector<engine::Transform*> pending{gameObject()->transform()};
    while (!pending.empty()) {
        engine::Transform* at = pending.back();
        pending.pop_back();
        for (engine::ui::Graphic* graphic : at->gameObject()->GetComponents<engine::ui::Graphic>()) graphic->SetEnabled(shown);
        for (int i = 0; i < at->ChildCount(); ++i) pending.push_back(at->GetChild(i));
    }
    if (Button()) Button()->interactable = shown;
}

void LoadingMailtoButton::OnClick() {
    if (!shown_) return;
    // The previous click's subscription ends before a new one starts; otherwise two clicks
    // followed by one confirmation would send two mails.
    _serialDisposable.Dispose();
    _serialDisposable = MailToConfirmation::OnResult().Subscribe([](const MailToConfirmation::Result& result) {
        // The loading step is read when the answer arrives, not at the click, so the mail names
        // the step running at confirmation. Failure needs no action here, as the popup closes
        // itself.
        if (result == MailToConfirmation::Result::Success)
            MailToSupport::SendEmail(MailToSupport::LoadingSubject(), MailToSupport::LoadingBody(LastLoadingStep()));
    });
    // Opened after subscribing, so no answer can be published before someone listens.
    if (_confirmationPopup) _confirmationPopup->OpenInNewFlow(ScreenLayer::Popup);
}

// Without this an answer given after the button is gone would still send a mail. The base class's
// own cleanup has to be called explicitly because this override replaces it.
void LoadingMailtoButton::OnDestroy() {
    _serialDisposable.Dispose();
    Orvelle::BaseButton::OnDestroy();
}

// Created on the first call and then shared: the button opens the very element that the popup's
// components follow. The caller does not own the result.
Orvelle::ScreenElement* LoadingSupportMailUi::ConfirmationElement() {
    if (!Mail().confirmation) Mail().confirmation = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "MailToConfirmation");
    return Mail().confirmation.get();
}

void LoadingSupportMailUi::CreateInScene(engine::Transform* parent) {
    using platform::Localization;
    GameObject* root = FullScreen("LoadingSupportMail", parent, 40, true);
    LabelledButton(root->transform(), "LoadingMailtoButton", {1, 0}, {-kMargin, kMargin}, Localization::Translate("Mailto/LoadingButton"))
        ->AddComponent<LoadingMailtoButton>(ConfirmationElement());

    // The canvas starts disabled; from then on MailElementCanvas switches it with the element's
    // visibility.
    GameObject* popup = FullScreen("MailToConfirmation", parent, 45, false);
    GameObject* panel = GameObject::Create("Panel", popup->transform());
    // The 420 px width fits both buttons: cancel covers 20 to 200 and confirm 220 to 400, leaving
    // 20 px between them. The text ends 80 px below the top and the buttons begin at 116.
    PlaceRect(panel, {0.5f, 0.5f}, {0, 0}, {420, 180});
    panel->AddComponent<engine::ui::Image>()->color = engine::Color(0.1f, 0.12f, 0.16f, 0.95f);
    GameObject* text = GameObject::Create("Text", panel->transform());
    PlaceRect(text, {0, 1}, {20, -20}, {380, 60});
    auto* label = text->AddComponent<engine::ui::Text>();
    label->color = engine::Color(0.92f, 0.94f, 0.96f, 1);
    label->fontSize = 18.0f;
    label->raycastTarget = false;
    label->SetText(Localization::Translate("Mailto/Confirmation"));
    GameObject* cancel = LabelledButton(panel->transform(), "CancelButton", {0, 0}, {20, 20}, Localization::Translate("BaseTranslation/No"));
    GameObject* confirm = LabelledButton(panel->transform(), "ConfirmButton", {1, 0}, {-20, 20}, Localization::Translate("BaseTranslation/Yes"));
    // Added last because these components take the canvas and both buttons, which must exist by
    // then.
    popup->AddComponent<MailElementCanvas>(ConfirmationElement(), popup->GetComponent<engine::ui::Canvas>());
    popup->AddComponent<MailToConfirmation>(ConfirmationElement(), confirm->GetComponent<engine::ui::Button>(),
                                            cancel->GetComponent<engine::ui::Button>());
}

}  // namespace airport

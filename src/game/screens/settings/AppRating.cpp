/*
 * Asks the player to rate the game after a level gain, and builds the scene objects that do it.
 * The trigger waits for a high enough level with the level-up popup out of the way, then opens the
 * screen element. The element's visibility drives the rest: it switches the canvas and starts or
 * ends the popup's question, where a yes opens the store page and a no swaps in a Discord offer on
 * the same two buttons. A static holder keeps the element apart from the scene components, which
 * subscribe to it and let go when destroyed.
 */
#include "game/screens/settings/AppRating.h"

#include <tuple>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AppRatingTriggerSettings.h"
#include "game/data/config/ContentPack.h"
#include "game/data/core/ScreenLayer.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/kit/ApplicationUtils.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/screens/progression/LevelUpPopup.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/tutorial/FunnelManager.h"
#include "platform/localization/Localization.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

using engine::GameObject;
using platform::Localization;
using ui_shapes::AddImage;
using ui_shapes::AddLabel;
using ui_shapes::Place;

constexpr engine::Color kRatingPanelColor{0.12f, 0.15f, 0.24f, 1.0f};
constexpr engine::Color kRatingConfirmColor{0.17f, 0.62f, 0.20f, 1.0f};
constexpr engine::Color kRatingCancelColor{0.42f, 0.44f, 0.50f, 1.0f};

// Only the element is owned here. The popup and the trigger are components of the scene's root
// object, so a reset clears these pointers and deletes nothing through them.
struct AppRatingObjects {
    std::unique_ptr<Orvelle::ScreenElement> element;
    UIAppRating* popup = nullptr;
    UIAppRatingTrigger* trigger = nullptr;
};
AppRatingObjects& Rating() {
    static AppRatingObjects objects;
    return objects;
}
const RuntimeReset kAppRatingReset("screens.AppRating", [] {
    Rating().popup = nullptr;
    Rating().trigger = nullptr;
    Rating().element.reset();
});

// Without a funnel manager no funnel counts as running, so the rating is not held back.
bool RatingFunnelRuns() {
    const FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

// The first click after subscription; the listener goes with the subscription.
rx::Observable<rx::Unit> FirstClickOf(engine::ui::Button* button) {
    // A missing button gives a stream that never emits, so callers subscribe without checking for
    // null.
    if (!button) return rx::Observable<rx::Unit>([](const rx::ObserverPtr<rx::Unit>&) { return rx::Disposable(); });
    return rx::Observable<rx::Unit>([button](const rx::ObserverPtr<rx::Unit>& observer) {
               const int id = button->onClick.AddListener([observer] { observer->OnNext(rx::Unit{}); });
               // The button may go first (the popup's objects are freed children first).
               return rx::Disposable::Create([button = engine::Ref<engine::ui::Button>(button), id] {
                   if (engine::ui::Button* alive = button.Get()) alive->onClick.RemoveListener(id);
               });
           })
        .Take(1);
}

// Both layouts lie on the same spot, so a hidden one must also give up input: alpha 0 alone would
// leave it in the pointer's way.
void ShowLayout(engine::ui::CanvasGroup* group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = shown;
    group->blocksRaycasts = shown;
}

// The element's visibility drives the popup's canvas.
class AppRatingCanvas : public engine::MonoBehaviour {
public:
    AppRatingCanvas(Orvelle::ScreenElement* element, engine::ui::Canvas* canvas) : element_(element), canvas_(canvas) {}

protected:
    void Awake() override {
        following_ = element_->IsVisible().Subscribe([this](const bool& visible) { canvas_->SetEnabled(visible); });
    }
    // The element can outlive this component and its callback holds `this`: left subscribed, the
    // next visibility change would reach a destroyed object.
    void OnDestroy() override { following_.Dispose(); }

private:
    Orvelle::ScreenElement* element_;
    engine::ui::Canvas* canvas_;
    rx::Disposable following_;
};

}  // namespace

// ---- trigger ----
int32_t UIAppRatingTrigger::MinLevel() const { return _settings ? _settings->MinLevel() : AppRatingTriggerSettings::kDefaultMinLevel; }

bool UIAppRatingTrigger::AlreadyShown() { return engine::PlayerPrefs::GetInt(kPrefKey, 0) == 1; }

void UIAppRatingTrigger::WriteToPlayerPrefs() {
    engine::PlayerPrefs::SetInt(kPrefKey, 1);
    // Saved at once, so the mark is kept even if the game is closed while the popup is still up.
    engine::PlayerPrefs::Save();
}

// The mark is set before any answer, and also when there is no element to open; from then on
// OnGameReady stops at its first check.
void UIAppRatingTrigger::Trigger() {
    if (_appRatingPopupElement) _appRatingPopupElement->OpenInNewFlow(ScreenLayer::AlwaysOnTop);
    WriteToPlayerPrefs();
}

void UIAppRatingTrigger::OnGameReady() {
    if (AlreadyShown()) return;
    if (!_levelUpPopupElement)
        if (LevelUpPopup* levelUp = LevelUpPopup::Reference()) _levelUpPopupElement = levelUp->Element();
    const int32_t minLevel = MinLevel();
    // Skip(1) drops the first level delivered, so only later changes count. The funnel is checked
    // as a level arrives, before the delay: a level gained during a funnel is dropped for good,
    // and the next one gets its own check. The one-frame delay gives the level-up popup time to
    // show first.
    rx::Observable<int> levels = PlayerLevelManager::CurrentLevel().Skip(1).Where([](const int&) { return !RatingFunnelRuns(); }).DelayFrame(1);
    // Without a level-up popup nothing hides the rating: it counts as never shown.
    rx::Observable<bool> levelUpShown =
        _levelUpPopupElement ? _levelUpPopupElement->IsVisible().AsObservable() : rx::Observable<bool>([](const rx::ObserverPtr<bool>& observer) {
            observer->OnNext(false);
            return rx::Disposable();
        });
    // The last level is kept while visibility changes. With a minimum of 5, level 4 gives (4,
    // false), too low; level 5 under the level-up popup gives (5, true), held back; closing that
    // popup gives (5, false) and triggers. First then ends the stream, so this subscription
    // triggers at most once.
    tied_.Add(rx::CombineLatest(levels, levelUpShown)
                  .First([minLevel](const std::tuple<int, bool>& state) { return std::get<0>(state) >= minLevel && !std::get<1>(state); })
                  .Subscribe([this](const std::tuple<int, bool>&) { Trigger(); }));
}

void UIAppRatingTrigger::OnDestroy() { tied_.Dispose(); }

// ---- popup ----
rx::Observable<rx::Unit> UIAppRating::ObserveConfirm() const { return FirstClickOf(parts_.confirmButton); }
rx::Observable<rx::Unit> UIAppRating::ObserveCancel() const { return FirstClickOf(parts_.cancelButton); }

void UIAppRating::Awake() {
    // Skip(1) passes over the state found on subscribing; otherwise an element that starts hidden
    // would run Close and publish a result nobody gave.
    if (parts_.screenElement)
        visibility_ = parts_.screenElement->IsVisible().AsObservable().Skip(1).Subscribe([this](const bool& shown) {
            if (shown)
                Open();
            else
                Close();
        });
}

void UIAppRating::OnDestroy() {
    visibility_.Dispose();
    Dispose();
}

// Finds each text by the child name "Label" that CreateInScene gives it; renamed there, the
// buttons would silently keep their old words.
void UIAppRating::SetLabels(const char* confirmKey, const char* cancelKey) {
    const auto label = [](engine::ui::Button* button, const char* key) {
        if (!button) return;
        if (engine::Transform* child = button->transform()->Find("Label"))
            if (auto* text = child->gameObject()->GetComponent<engine::ui::Text>()) text->SetText(Localization::Translate(key));
    };
    label(parts_.confirmButton, confirmKey);
    label(parts_.cancelButton, cancelKey);
}

// Starts from the rating question each time, since closing leaves the layouts as they were,
// possibly on the Discord one.
void UIAppRating::Open() {
    Dispose();
    ShowLayout(parts_.ratingLayout, true);
    ShowLayout(parts_.discordLayout, false);
    SetLabels("BaseTranslation/Yes", "BaseTranslation/No");
    _confirmDisposable = ObserveConfirm().Subscribe([this](const rx::Unit&) {
        // Set before Close, which publishes _result as it stands.
        _result = Result::StoreLink;
        ApplicationUtils::NavigateToStorePage();
        Close();
    });
    // A no closes nothing and sets no result: the popup stays up for the second question.
    _cancelDisposable = ObserveCancel().Subscribe([this](const rx::Unit&) { SwitchToDiscordLayout(); });
}

void UIAppRating::SwitchToDiscordLayout() {
    // The same two buttons now carry other answers: a leftover confirm listener would open the
    // store page on a tap meant for Discord.
    Dispose();
    ShowLayout(parts_.ratingLayout, false);
    ShowLayout(parts_.discordLayout, true);
    SetLabels("BaseTranslation/Discord", "BaseTranslation/Later");
    _confirmDisposable = ObserveConfirm().Subscribe([this](const rx::Unit&) {
        _result = Result::DiscordLink;
        ApplicationUtils::NavigateToDiscordServer();
        Close();
    });
    _cancelDisposable = ObserveCancel().Subscribe([this](const rx::Unit&) {
        _result = Result::Later;
        Close();
    });
}

// An answer and the element being hidden from elsewhere both end here, so the button listeners go
// either way.
void UIAppRating::Close() {
    if (parts_.screenElement) parts_.screenElement->Close();
    OnResult().OnNext(_result);
    Dispose();
}

// Drops just the button listeners; the visibility subscription stays, or a later opening would
// never reach Open.
void UIAppRating::Dispose() {
    _confirmDisposable.Dispose();
    _cancelDisposable.Dispose();
}

// ---- scene objects ----
UIAppRating* AppRatingUi::Popup() { return Rating().popup; }
UIAppRatingTrigger* AppRatingUi::Trigger() { return Rating().trigger; }
// Made on first request, so it can be handed out before CreateInScene runs. A reset destroys it,
// so don't keep the reference across one.
Orvelle::ScreenElement& AppRatingUi::Element() {
    if (!Rating().element) Rating().element = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "AppRatingPopup");
    return *Rating().element;
}

void AppRatingUi::CreateInScene(engine::Transform* parent, const AppRatingTriggerSettings* settings) {
    // The caller's settings win, then the content pack's; if both are missing, MinLevel falls back
    // to the default.
    if (!settings && ContentPack::Current()) settings = ContentPack::Current()->Get<AppRatingTriggerSettings>();
    GameObject* root = GameObject::Create("AppRatingPopup", parent);
    auto* rootRect = root->AddComponent<engine::ui::RectTransform>();
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    rootRect->sizeDelta = {0, 0};
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 40;  // over the windows and popups: AlwaysOnTop
    canvas->SetEnabled(false);
    GameObject* panel = GameObject::Create("Panel", root->transform());
    Place(panel, {0.5f, 0.5f}, {0, 0}, {kPanelWidth, kPanelHeight});
    AddImage(panel, kRatingPanelColor, true);

    // A layout reaches from the panel's top down to kButtonTop, where the buttons begin; its
    // labels keep 24 free on either side.
    const auto layout = [&](const char* name, const char* titleKey, const char* textKey) {
        GameObject* object = GameObject::Create(name, panel->transform());
        Place(object, {0, 1}, {0, 0}, {kPanelWidth, kButtonTop});
        AddLabel(object->transform(), "Title", {24, -20}, {kPanelWidth - 48, 32}, Localization::Translate(titleKey), 24);
        AddLabel(object->transform(), "Text", {24, -70}, {kPanelWidth - 48, 80}, Localization::Translate(textKey), 18);
        return object->AddComponent<engine::ui::CanvasGroup>();
    };
    engine::ui::CanvasGroup* rating = layout("RatingLayout", "Menus/AppRating/Title", "Menus/AppRating/Text");
    engine::ui::CanvasGroup* discord = layout("DiscordLayout", "Menus/AppRating/DiscordTitle", "Menus/AppRating/DiscordText");
    ShowLayout(discord, false);

    // The buttons hang under the panel and not under a layout, so hiding either layout's group
    // leaves them visible and working for both questions.
    const auto button = [&](const char* name, float left, engine::Color colour, const char* key) {
        GameObject* object = GameObject::Create(name, panel->transform());
        Place(object, {0, 1}, {left, -kButtonTop}, {kButtonWidth, kButtonHeight});
        AddImage(object, colour, true);
        AddLabel(object->transform(), "Label", {12, -12}, {kButtonWidth - 24, kButtonHeight - 16}, Localization::Translate(key), 18);
        return object->AddComponent<engine::ui::Button>();
    };
    engine::ui::Button* cancel = button("CancelButton", 40, kRatingCancelColor, "BaseTranslation/No");
    // Leaves the same 40 at the right that the cancel button has at the left: with a panel 600
    // wide and buttons of 200, it would span 360 to 560.
    engine::ui::Button* confirm = button("ConfirmButton", kPanelWidth - kButtonWidth - 40, kRatingConfirmColor, "BaseTranslation/Yes");

    Orvelle::ScreenElement* element = &Element();
    // The element may still be open from an earlier scene. Closed before the components subscribe,
    // its hidden state is the one UIAppRating skips, and the next opening counts as a change.
    element->Close();
    root->AddComponent<AppRatingCanvas>(element, canvas);
    Rating().popup = root->AddComponent<UIAppRating>(UIAppRating::Parts{element, rating, discord, confirm, cancel});
    Rating().trigger = root->AddComponent<UIAppRatingTrigger>(settings, element);
}

}  // namespace airport

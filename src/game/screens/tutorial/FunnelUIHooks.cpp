/*
 * Connects live widgets and screens to the tutorial's reference assets. The widget hooks turn
 * presses into streams and switch input on and off, and the scroll hook also carries scroll
 * requests and positions between its list and its reference. FunnelGameScreen reports a screen as
 * opened or closed, driven either by a UIScreen's visibility or by its own enabling. Listeners
 * outlive neither side: they are removed on disposal or destruction, after checking that the
 * widget still exists.
 */
#include "game/screens/tutorial/FunnelUIHooks.h"

#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/screens/framework/UIScreen.h"
#include "game/screens/kit/UserInterfaceUtils.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/backend/CrashlyticsCustomKeys.h"

namespace airport {
namespace {

// A widget's event as a stream; the listener goes with the subscription, or with the widget.
template <class W, class... Args, class Map>
rx::Observable<rx::Unit> FromEvent(W* widget, engine::ui::UIEvent<Args...> W::*event, Map pass) {
    // The stream keeps a Ref instead of the bare pointer because it may be subscribed to, or
    // disposed, after the widget is gone. Each subscription adds a listener of its own, and its id
    // lets disposal remove just that one.
    engine::Ref<W> owner(widget);
    return rx::Observable<rx::Unit>::Create([owner, event, pass](const rx::ObserverPtr<rx::Unit>& observer) {
        W* w = owner.Get();
        if (!w) return rx::Disposable();
        const int id = (w->*event).AddListener([observer, pass](Args... args) {
            if (pass(args...)) observer->OnNext(rx::Unit{});
        });
        return rx::Disposable::Create([owner, event, id] {
            if (W* alive = owner.Get()) (alive->*event).RemoveListener(id);
        });
    });
}

}  // namespace

rx::Observable<rx::Unit> FunnelUIButton::OnClickListener() {
    // Without a widget the stream stays silent and never completes, so callers can subscribe
    // without a null test.
    if (!_UIComponent) return rx::Never<rx::Unit>();
    return FromEvent(_UIComponent, &engine::ui::Button::onClick, [] { return true; });
}

rx::Observable<rx::Unit> FunnelUIToggle::OnClickListener() {
    if (!_UIComponent) return rx::Never<rx::Unit>();
    // The filter sees the new value: switching on sends one Unit, switching off sends nothing.
    return FromEvent(_UIComponent, &engine::ui::Toggle::onValueChanged, [](bool on) { return on; });
}

bool FunnelUICustomToggle::IsInteractable() const { return _UIComponent && _UIComponent->Interactable(); }

void FunnelUICustomToggle::EnableComponent() {
    FunnelUISelectable::EnableComponent();
    if (_UIComponent) _UIComponent->SetInteractable(true);
}

void FunnelUICustomToggle::DisableComponent() {
    FunnelUISelectable::DisableComponent();
    if (_UIComponent) _UIComponent->SetInteractable(false);
}

rx::Observable<rx::Unit> FunnelUICustomToggle::OnClickListener() {
    if (!_UIComponent) return rx::Never<rx::Unit>();
    // Repeats FromEvent's steps because CustomToggle gives its event through a method, which a
    // pointer to a data member cannot name.
    engine::Ref<CustomToggle> owner(_UIComponent);
    return rx::Observable<rx::Unit>::Create([owner](const rx::ObserverPtr<rx::Unit>& observer) {
        CustomToggle* toggle = owner.Get();
        if (!toggle) return rx::Disposable();
        const int id = toggle->OnValueChanged().AddListener([observer](bool on) {
            if (on) observer->OnNext(rx::Unit{});
        });
        return rx::Disposable::Create([owner, id] {
            if (CustomToggle* alive = owner.Get()) alive->OnValueChanged().RemoveListener(id);
        });
    });
}

bool FunnelUIGraphicRaycaster::IsInteractable() const { return _UIComponent && _UIComponent->blocksRaycasts; }
void FunnelUIGraphicRaycaster::EnableComponent() {
    if (_UIComponent) _UIComponent->blocksRaycasts = true;
}
void FunnelUIGraphicRaycaster::DisableComponent() {
    if (_UIComponent) _UIComponent->blocksRaycasts = false;
}

bool FunnelUIScrollView::IsInteractable() const {
    if (!_UIComponent) return false;
    // Only the hook's own direction is read or changed; a vertical hook leaves horizontal
    // scrolling as it was.
    return _isHorizontal ? _UIComponent->horizontal : _UIComponent->vertical;
}

void FunnelUIScrollView::EnableComponent() {
    if (!_UIComponent) return;
    (_isHorizontal ? _UIComponent->horizontal : _UIComponent->vertical) = true;
}

void FunnelUIScrollView::DisableComponent() {
    if (!_UIComponent) return;
    (_isHorizontal ? _UIComponent->horizontal : _UIComponent->vertical) = false;
}

void FunnelUIScrollView::RegisterHintListeners() {
    FunnelDeactivatableUIComponent::RegisterHintListeners();
    // Drops the earlier subscription first, so registering again does not make one ScrollToLast
    // scroll twice, and losing the reference ends it altogether.
    _scrollDisposable.Dispose();
    if (!_funnelComponent) return;
    engine::Ref<engine::ui::ScrollRect> view(_UIComponent);
    _scrollDisposable = rx::Observable<rx::Unit>(_funnelComponent->ScrollToLast).Subscribe([view](const rx::Unit&) {
        if (engine::ui::ScrollRect* scroll = view.Get()) UserInterfaceUtils::ScrollToBottom(*scroll);
    });
    if (_UIComponent && _scrollListener == 0) {
        FunnelUIListReference* reference = _funnelComponent;
        const bool horizontal = _isHorizontal;
        _scrollListener = _UIComponent->onValueChanged.AddListener([reference, horizontal](engine::Vector2 position) {
            reference->ScrollPositionChanged.OnNext(horizontal ? position.x : position.y);
        });
    }
}

void FunnelUIScrollView::OnDestroy() {
    _scrollDisposable.Dispose();
    // The widget can be destroyed before its hook, so it is checked for being alive before the
    // listener is removed.
    if (engine::IsAlive(_UIComponent) && _scrollListener != 0) _UIComponent->onValueChanged.RemoveListener(_scrollListener);
    _scrollListener = 0;
    FunnelDeactivatableUIComponent::OnDestroy();
}

std::string FunnelGameScreen::Id() const { return funnelGameScreenReference ? funnelGameScreenReference->Id() : std::string(); }

void FunnelGameScreen::Open() {
    if (!funnelGameScreenReference) return;
    funnelGameScreenReference->Opened.SetValue(true);
    Analytics::LogGameScreenOpened(Id());
    SetCrashlyticsScreenKey();
}

// Clears only the Opened flag; the crash key keeps naming the screen opened last.
void FunnelGameScreen::Close() {
    if (funnelGameScreenReference) funnelGameScreenReference->Opened.SetValue(false);
}

void FunnelGameScreen::Awake() {
    UIScreen* screen = GetComponent<UIScreen>();
    if (!screen || !screen->Element()) return;
    _followsScreen = true;
    // IsVisible replays its current value on subscribing. Skip(1) drops that replay and the check
    // after the subscription handles the starting state, so a screen already visible is opened and
    // logged once, not twice, and a hidden one gets no Close at the start.
    _visibility = screen->Element()->IsVisible().Skip(1).Subscribe([this](const bool& visible) {
        if (visible)
            Open();
        else
            Close();
    });
    if (screen->Element()->IsVisible().Value()) Open();
}

// Awake runs first and has settled _followsScreen by now. Without this test a screen with a
// UIScreen could be opened by both its enabling and its visibility.
void FunnelGameScreen::OnEnable() {
    if (!_followsScreen) Open();
}

void FunnelGameScreen::OnDisable() {
    if (!_followsScreen) Close();
}

// The subscription's callback holds a bare this, so it must end with the component.
void FunnelGameScreen::OnDestroy() { _visibility.Dispose(); }

void FunnelGameScreen::SetCrashlyticsScreenKey() { CrashlyticsCustomKeys::SetScreenKey(Id()); }

}  // namespace airport

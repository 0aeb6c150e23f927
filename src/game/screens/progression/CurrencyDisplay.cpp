/*
 * Keeps the currency bar in step with balances and open screens. A widget looks up its currency's
 * live balance on Awake and follows it from there. The lists share an Awake that gathers the
 * widgets and then calls RegisterListeners, which the two concrete lists override; both also
 * subscribe to the count of open screens in Start. The per-screen list works out its state afresh
 * at each trigger through OnUIStateChanged, while the home list reacts to the event or the count
 * directly.
 */
#include "game/screens/progression/CurrencyDisplay.h"

#include <algorithm>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/ScreenConfig.h"
#include "game/data/core/GameEvent.h"
#include "game/data/core/Sprite.h"
#include "game/data/orvelle/ScreenStack.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/TypedScreens.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/framework/UIWindowContainer.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {

namespace {

const std::vector<ScreenLayer> kScreenLayers{ScreenLayer::Subwindow, ScreenLayer::WindowWithHeader, ScreenLayer::Popup};

// Tries the popup type, then the window type. A screen of another type gives null, and so does a
// null screen, since dynamic_cast passes null through.
const ScreenConfig* ConfigOf(const UIScreen* screen) {
    if (auto* popup = dynamic_cast<const TypedUIPopup<PopupConfig>*>(screen)) return popup->GetScreenConfig();
    if (auto* window = dynamic_cast<const TypedUIWindow<WindowConfig>*>(screen)) return window->GetScreenConfig();
    return nullptr;
}

}  // namespace

void UICurrency::Awake() {
    // The icon by the currency's id (loading its sprite here would warn for every widget while
    // the pack ships no sprites).
    if (_currencyIcon && _currency) _currencyIcon->sprite = _currency->Id();
    // The type is written with its namespace because the member function Currency() hides it in
    // this class.
    airport::Currency* currency = _currency ? CurrencyManager::GetCurrency(_currency->Type()) : nullptr;
    if (currency) value_ = currency->CurrentValue().Subscribe([this](const int64_t& value) { UpdateComponent(value); });
}

void UICurrency::UpdateComponent(int64_t value) {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    if (_amountText) _amountText->SetText(NumberFormat::Format(value, "n0", CultureInfo::CurrentCulture()));
}

void UICurrencyList::Awake() {
    // The argument true includes inactive widgets, which have to be found because Refresh switches
    // widgets off and on.
    _currencies = gameObject()->GetComponentsInChildren<UICurrency>(true);
    RegisterListeners();
}

void UICurrencyList::Show() { SetVisible(true); }
void UICurrencyList::Hide() { SetVisible(false); }
void UICurrencyList::SetVisible(bool visible) {
    _isVisible = visible;
    gameObject()->SetActive(visible);
}

void UICurrencyList::Refresh(const ScreenConfig& config) {
    const auto& wanted = config.Currencies();
    for (UICurrency* widget : _currencies)
        widget->gameObject()->SetActive(std::find(wanted.begin(), wanted.end(), widget->Currency()) != wanted.end());
}

UIHomepageCurrencyList::~UIHomepageCurrencyList() {
    // The event may be gone before the list: the response is switched off rather than removed.
    *alive_ = false;
    subscriptions_.Dispose();
}

void UIHomepageCurrencyList::Start() {
    if (!_screenStack) return;
    // Puts the list back at a count of 0 and does nothing otherwise. Hiding is left to the open
    // event, so a screen that declares no currencies leaves the list as it is.
    subscriptions_.Add(Orvelle::OpenedScreenCount(*_screenStack, kScreenLayers).Subscribe([this](const int& count) {
        if (count == 0) Show();
    }));
}

void UIHomepageCurrencyList::RegisterListeners() {
    if (!_screenOpenEvent) return;
    response_ = ScreenEvent::MakeResponse([this, alive = alive_](const ScreenConfig* const& config) {
        if (*alive && config && !config->Currencies().empty()) Hide();
    });
    _screenOpenEvent->RegisterListener(response_);
}

const ScreenConfig* UIScreenCurrencyList::CurrentScreenConfig() {
    // An active popup decides alone: if ConfigOf finds nothing for it, the result is null and the
    // window is not asked.
    if (UIPopupContainer* popups = UIPopup::Container(); popups && popups->ActivePopupCount() > 0)
        return ConfigOf(popups->ActivePopups().Items().back());
    if (UIWindowContainer* windows = UIWindow::Container())
        if (UIWindow* window = windows->CurrentWindow().Value()) return ConfigOf(window);
    return nullptr;
}

void UIScreenCurrencyList::Start() {
    if (!_screenStack) return;
    // Changes only (the list may be hidden, so it is told at once rather than at its next frame).
    subscriptions_.Add(Orvelle::OpenedScreenCount(*_screenStack, kScreenLayers).Subscribe([this](const int& count) {
        // lastCount_ starts at -1, so a first count of 0 still passes: 0, 0, 1, 1 leads to two
        // updates.
        if (count == lastCount_) return;
        lastCount_ = count;
        OnUIStateChanged();
    }));
}

void UIScreenCurrencyList::RegisterListeners() {
    // Replacing one window by another can leave the count watched in Start unchanged, so popups
    // and the current window are watched as well.
    if (UIPopupContainer* popups = UIPopup::Container())
        subscriptions_.Add(popups->ActivePopups().ObserveCountChanged(false).Subscribe([this](const int&) { OnUIStateChanged(); }));
    if (UIWindowContainer* windows = UIWindow::Container())
        subscriptions_.Add(windows->CurrentWindow().Subscribe([this](UIWindow* const&) { OnUIStateChanged(); }));
}

void UIScreenCurrencyList::OnUIStateChanged() {
    const ScreenConfig* config = CurrentScreenConfig();
    if (!config) {
        Hide();
        return;
    }
    // The widgets are set before the list appears. A configuration without currencies still shows
    // the list, with each widget off.
    Refresh(*config);
    Show();
}

}  // namespace airport

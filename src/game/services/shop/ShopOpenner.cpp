/*
 * Every request to open the shop ends in the TryOpenShopScreen that takes a screen element. It
 * refreshes a store that is not initialised, swaps the section on screen, or displays the window
 * and then its section. The elements and the window's display sit in one State that SetScreens
 * fills, so until then nothing can open. The redirection calls only show a toast, and its button
 * comes back to the same path later, unless a tutorial funnel runs by then. The badge helpers at
 * the end stand apart and read nothing but the bundle they are given.
 */
#include "game/services/shop/ShopOpenner.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/shop/iap/QuenbyIAP.h"
#include "game/services/tutorial/FunnelManager.h"
#include "rx/Subject.h"

namespace airport {
namespace {

struct State {
    // Borrowed pointers: nothing here deletes them, so whoever set them must clear or replace them
    // before the screens go.
    ShopOpenner::Screens screens;
    // Only the last requested store refresh is followed.
    rx::Disposable shopInit;
};

State& S() {
    static State state;
    return state;
}

// Built at the first call, so code that runs during static initialisation can reach it whatever
// the order of the source files.
rx::Subject<ShopOpenner::FeedbackPopupRequest>& Requests() {
    static rx::Subject<ShopOpenner::FeedbackPopupRequest> subject;
    return subject;
}

const RuntimeReset kReset("services.ShopOpenner", [] {
    // The subscription is ended before the state is replaced, so a refresh still under way shows
    // no message after the reset.
    S().shopInit.Dispose();
    S() = State{};
});

// The currencies' not-enough feedback opens the shop's redirection popup.
const bool kRedirection = ShopOpenner::InstallCurrencyRedirection();

bool FunnelInProgress() {
    // With no funnel manager the answer is no, and the shop stays reachable.
    const FunnelManager* funnels = FunnelManager::Instance();
    return funnels && funnels->AFunnelIsInProgress().Value();
}

void Feedback(const std::string& text, Sprite* icon = nullptr, std::function<void()> action = nullptr) {
    // With no hook set, the text and the button's action are both dropped, so a redirection then
    // leads nowhere.
    const auto& open = ShopOpenner::SceneHooks().openFeedbackPopup;
    if (open) open(text, icon, std::move(action));
}

}  // namespace

ShopOpenner::Hooks& ShopOpenner::SceneHooks() {
    static Hooks hooks;
    return hooks;
}

ShopOpenner* ShopOpenner::Instance() {
    static ShopOpenner instance;
    return &instance;
}

void ShopOpenner::SetScreens(Screens screens) { S().screens = std::move(screens); }

bool ShopOpenner::InstallCurrencyRedirection() {
    CurrencyManager::ShopRedirection() = &ShopOpenner::OpenShopRedirectionFeedbackPopup;
    // The result carries no information: it lets a namespace-scope constant make this call during
    // static initialisation.
    return true;
}

// A section maps to itself, so applying this twice is harmless. GetScreenElementFromCurrencyType
// relies on that: Dollar becomes SoftCurrency in SectionOfCurrency, and GetScreenElement passes it
// through here unchanged.
BundleType ShopOpenner::SectionOf(std::optional<BundleType> type) {
    if (!type) return BundleType::HardCurrency;
    switch (*type) {
        case BundleType::SpecialPack:
        case BundleType::SoftCurrency:
        case BundleType::Workers:
        case BundleType::Tokens: return *type;
        default: return BundleType::HardCurrency;
    }
}

BundleType ShopOpenner::SectionOfCurrency(CurrencyType type) {
    switch (type) {
        case CurrencyType::AirlineToken:
        case CurrencyType::ConstructToken:
        case CurrencyType::Event: return BundleType::Tokens;
        case CurrencyType::Dollar: return BundleType::SoftCurrency;
        default: return BundleType::HardCurrency;
    }
}

// Null when the shop window has not handed over its screens; TryOpenShopScreen tests for that, so
// callers can pass the result straight on.
Orvelle::ScreenElement* ShopOpenner::GetScreenElement(std::optional<BundleType> section) {
    const Screens& screens = S().screens;
    switch (SectionOf(section)) {
        case BundleType::SpecialPack: return screens.specialPack;
        case BundleType::SoftCurrency: return screens.sc;
        case BundleType::Workers: return screens.workers;
        case BundleType::Tokens: return screens.tokens;
        default: return screens.hc;
    }
}

Orvelle::ScreenElement* ShopOpenner::GetScreenElementFromCurrencyType(CurrencyType type) { return GetScreenElement(SectionOfCurrency(type)); }

bool ShopOpenner::TryOpenShopScreen(std::optional<BundleType> specificSection) { return TryOpenShopScreen(GetScreenElement(specificSection)); }

// The store is tested before the element, so even a null element starts a refresh while the store
// is not initialised. True means the section is on screen or was asked for.
bool ShopOpenner::TryOpenShopScreen(Orvelle::ScreenElement* screenElement) {
    if (!QuenbyIAP::IAPManager::IsInitialized().Value()) {
        Feedback(Lingwell::LocalizedString::FromKey(kShopOpeningMessage).ToString());
        State& s = S();
        // The earlier subscription goes first: two taps during one slow refresh give one "opened"
        // message instead of two.
        s.shopInit.Dispose();
        s.shopInit = QuenbyIAP::IAPManager::Refresh().Subscribe(
            [](const rx::Unit&) { Feedback(Lingwell::LocalizedString::FromKey(kShopOpenedMessage).ToString()); },
            [](const std::exception_ptr& error) {
                // The text of an exception can only be read by throwing it again. A null error, or
                // one not derived from std::exception, keeps this default.
                std::string message = "unknown error";
                try {
                    if (error) std::rethrow_exception(error);
                } catch (const std::exception& e) {
                    message = e.what();
                } catch (...) {
                }
                OnIAPInitError(message);
            });
        return false;
    }
    const Screens& screens = S().screens;
    if (!screenElement || !screens.displayShopWindow) {
        engine::Debug::LogWarning("[Shop] There is no shop window to open");
        return false;
    }
    // Already open (the highlighted offer's button, a redirection over the shop): the section on
    // screen gives way to this one, as the section bar does. Displaying the window again would
    // start new flows and leave the shop without its section, which closes it.
    for (Orvelle::ScreenElement* section : {screens.hc, screens.sc, screens.specialPack, screens.workers, screens.tokens}) {
        // With hc in the stack, a request for tokens replaces the section and a request for hc
        // changes nothing; both answer true, and the window is not displayed again.
        if (!section || !section->IsInStack().Value()) continue;
        if (section != screenElement) screenElement->ReplaceInFlow(ScreenLayer::Subwindow, nullptr, false);
        return true;
    }
    // Both calls are needed, since a shop left without a section closes.
    screens.displayShopWindow();
    screenElement->OpenInNewFlow(ScreenLayer::Subwindow, nullptr, false);
    return true;
}

bool ShopOpenner::TryOpenShopFromRedirection(Orvelle::ScreenElement* screenElement) {
    // Tested when the button is pressed, not when the toast appears, so a funnel that started in
    // between still keeps the shop shut.
    if (FunnelInProgress()) return false;
    return TryOpenShopScreen(screenElement);
}

void ShopOpenner::OpenShopRedirection(const std::string& text, Sprite* icon, Orvelle::ScreenElement* screenElement) {
    // The element is fixed when the toast is requested, unlike in the two functions below, so it
    // must still exist when the button is pressed.
    Feedback(text, icon, [screenElement] { TryOpenShopFromRedirection(screenElement); });
}

void ShopOpenner::OpenShopRedirectionFeedbackPopup(const std::string& text, Sprite* icon, CurrencyType currencyType) {
    // Published before the toast and whether or not a toast hook is set, so followers hear of each
    // request.
    Requests().OnNext(FeedbackPopupRequest{text, icon, currencyType});
    // The section is looked up when the button is pressed: the shop window may come later.
    Feedback(text, icon, [currencyType] { TryOpenShopFromRedirection(GetScreenElementFromCurrencyType(currencyType)); });
}

void ShopOpenner::OpenShopRedirectionNotEnoughWorkers(const std::string& text, Sprite* icon) {
    Feedback(text, icon, [] { TryOpenShopFromRedirection(GetScreenElement(BundleType::Workers)); });
}

rx::Observable<ShopOpenner::FeedbackPopupRequest> ShopOpenner::FeedbackPopupRequests() { return Requests(); }

void ShopOpenner::OnIAPInitError(const std::string& message) { Analytics::LogEvent(IAPFetchFailedEvent(message)); }

// ---- badges ----

std::string ShopBadgePaths::GetTabName(const PurchasableBundle& bundle) { return ToString(bundle.Type); }
std::string ShopBadgePaths::GetKeyName(const PurchasableBundle& bundle) { return bundle.Id; }
std::string ShopBadgePaths::GetPathFromBundle(const PurchasableBundle& bundle) { return GetTabName(bundle) + "/" + GetKeyName(bundle); }

bool ShopBadgePaths::FilterMethod(const PurchasableBundle& bundle) {
    switch (bundle.Type) {
        case BundleType::Workers:
        case BundleType::Hidden: return false;
        // One matching item is enough, and the id must match exactly. A bundle of other tokens, or
        // one with no items, gets no badge.
        case BundleType::Tokens:
            for (const BundleItem& item : bundle.Items)
                if (item.Id == kEventTokenId) return true;
            return false;
        default: return true;
    }
}

}  // namespace airport

#pragma once
// The one way into the shop: the HUD's buttons, a highlighted pack, the not-enough feedback of the
// currencies and workers and the news pages' deep links all open the shop window here, on the
// screen of one section. While the in-app store is not initialised a request only tells the
// player the shop is opening and refreshes the store (the player taps again once told it opened).
//
// The shop window and its five section screens are made by the screens (ShopWindow), which hand
// their elements and the window's display here; what it reaches in the scene (the feedback toast)
// goes through Hooks, filled by scene/ui/UIManager.cpp. Unset, nothing opens. Main thread only.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "game/data/core/BundleType.h"
#include "game/data/core/CurrencyType.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace airport {
namespace Orvelle {
class ScreenElement;
}

class Sprite;
class PurchasableBundle;

class ShopOpenner {
public:
    struct FeedbackPopupRequest {
        std::string text;
        Sprite* icon = nullptr;
        CurrencyType currencyType = CurrencyType::None;
    };
    struct Hooks {
        // The generic feedback toast with a text, an icon and its button's action (both optional).
        std::function<void(const std::string& text, Sprite* icon, std::function<void()> buttonAction)> openFeedbackPopup;
    };
    static Hooks& SceneHooks();

    // Spelled so: the callers reach it as ShopOpenner::Instance()->TryOpenShopScreen(...) or directly.
    static ShopOpenner* Instance();

    // The section screens, in the order hard currency (also the default), soft currency, special
    // packs, workers, tokens; and the window's display (in a new flow). Set by the shop window when
    // made, cleared (all null) when it goes.
    struct Screens {
        Orvelle::ScreenElement* hc = nullptr;
        Orvelle::ScreenElement* sc = nullptr;
        Orvelle::ScreenElement* specialPack = nullptr;
        Orvelle::ScreenElement* workers = nullptr;
        Orvelle::ScreenElement* tokens = nullptr;
        std::function<void()> displayShopWindow;
    };
    static void SetScreens(Screens screens);

    // The section a bundle type opens: special packs, soft currency, workers and tokens their own;
    // hard currency, hidden and any other value the hard-currency one.
    static BundleType SectionOf(std::optional<BundleType> type);
    // Tokens for airline, construction and event tokens, soft currency for dollars, else hard currency.
    static BundleType SectionOfCurrency(CurrencyType type);
    static Orvelle::ScreenElement* GetScreenElement(std::optional<BundleType> section);
    static Orvelle::ScreenElement* GetScreenElementFromCurrencyType(CurrencyType type);

    // Opens the shop on the section (none: hard currency); false when it only started a store
    // refresh or there is no shop window.
    static bool TryOpenShopScreen(std::optional<BundleType> specificSection = std::nullopt);
    static bool TryOpenShopScreen(Orvelle::ScreenElement* screenElement);
    // Opens the shop there unless a tutorial funnel is in progress (the redirection buttons).
    static bool TryOpenShopFromRedirection(Orvelle::ScreenElement* screenElement);

    // The not-enough-currency popup with the text and icon: its button leads to the section of the
    // currency. Also published (FeedbackPopupRequests) for the code that follows it.
    static void OpenShopRedirectionFeedbackPopup(const std::string& text, Sprite* icon, CurrencyType currencyType);
    // The not-enough-workers popup: its button leads to the workers section.
    static void OpenShopRedirectionNotEnoughWorkers(const std::string& text, Sprite* icon);
    static void OpenShopRedirection(const std::string& text, Sprite* icon, Orvelle::ScreenElement* screenElement);
    static rx::Observable<FeedbackPopupRequest> FeedbackPopupRequests();
    // Sends the currencies' not-enough feedback here (done at start).
    static bool InstallCurrencyRedirection();
    // A store that could not be refreshed: the "iap_fetch_failed" event with the message.
    static void OnIAPInitError(const std::string& message);

    static constexpr const char* kShopOpeningMessage = "IAP/ShopOpening/MicroMessage";
    static constexpr const char* kShopOpenedMessage = "IAP/ShopOpened/MicroMessage";
};

// The shop's badges: a bundle's leaf is its type's name and its id joined by "/"; workers and
// hidden bundles get none, token bundles only when they hold event tokens.
struct ShopBadgePaths {
    static constexpr const char* kEventTokenId = "event_token";
    static std::string GetPathFromBundle(const PurchasableBundle& bundle);
    static std::string GetTabName(const PurchasableBundle& bundle);
    static std::string GetKeyName(const PurchasableBundle& bundle);
    static bool FilterMethod(const PurchasableBundle& bundle);
};

}  // namespace airport

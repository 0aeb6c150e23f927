#pragma once
// The maker's wrapper over the social-network SDK: initialises it once, publishes whether it is
// initialised (start-up waits for that before the backend login), switches the advertiser
// settings and forwards app events under the SDK's standard names. Main thread only.
//
// The SDK itself sits behind ISocialSdk (platform/signin/SocialSdk.h). There is no social network
// on this machine: the default SDK is LocalSocialSdk, which initialises on the next frame and keeps
// the events it is given.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/signin/SocialSdk.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Unit.h"

namespace QuenbyFacebook {

// The SDK said it was still not initialised after its initialisation call.
class FacebookSDKInitialisationException : public std::runtime_error {
public:
    FacebookSDKInitialisationException() : std::runtime_error("") {}
};

namespace Engine {

class FacebookInitialiser {
public:
    static FacebookInitialiser& Instance();
    const airport::rx::IReadOnlyReactiveProperty<bool>& Initialized() const { return _initialized; }
    void SetInitialized() { _initialized.SetValue(true); }

private:
    airport::rx::ReactiveProperty<bool> _initialized{false};
};

}  // namespace Engine

class FacebookManager {
public:
    static constexpr const char* kLevelAchieved = "fb_mobile_level_achieved";
    static constexpr const char* kActivatedApp = "fb_mobile_activate_app";
    static constexpr const char* kAddedPaymentInfo = "fb_mobile_add_payment_info";
    static constexpr const char* kAddedToCart = "fb_mobile_add_to_cart";
    static constexpr const char* kAddedToWishlist = "fb_mobile_add_to_wishlist";
    static constexpr const char* kCompletedRegistration = "fb_mobile_complete_registration";
    static constexpr const char* kCompletedTutorial = "fb_mobile_tutorial_completion";
    static constexpr const char* kInitiatedCheckout = "fb_mobile_initiated_checkout";
    static constexpr const char* kPurchased = "fb_mobile_purchase";
    static constexpr const char* kRated = "fb_mobile_rate";
    static constexpr const char* kSearched = "fb_mobile_search";
    static constexpr const char* kSpentCredits = "fb_mobile_spent_credits";
    static constexpr const char* kUnlockedAchievement = "fb_mobile_achievement_unlocked";
    static constexpr const char* kViewedContent = "fb_mobile_content_view";

    static FacebookManager& Instance();
    // The SDK in use (LocalSocialSdk until another is set); replacing it keeps the flag.
    static void SetSdk(std::shared_ptr<ISocialSdk> sdk);
    static ISocialSdk& Sdk();

    const airport::rx::IReadOnlyReactiveProperty<bool>& Initialized() const;
    // One unit value once the SDK is initialised, or the error FacebookSDKInitialisationException.
    // Does its work on every subscription; unsubscribing cancels nothing.
    airport::rx::Observable<airport::rx::Unit> Init(std::function<void(const AppLinkResult&)> facebookDeferredDeepLinkCallback = {});

    void SetAdvertiserTrackingEnabled(bool enabled);
    void SetAdvertiserIDCollectionEnabled(bool enabled);
    void LogEvent(const std::string& eventName, std::optional<float> valueToSum, const EventParameters& parameters);
    void LogNativeEvent(const std::string& eventName, const EventParameters& parameters);

    void LogAchievedLevelEvent(const EventParameters& p) { LogNativeEvent(kLevelAchieved, p); }
    void LogActivatedAppEvent(const EventParameters& p) { LogNativeEvent(kActivatedApp, p); }
    void LogAddedPaymentInfoEvent(const EventParameters& p) { LogNativeEvent(kAddedPaymentInfo, p); }
    void LogAddedToCartEvent(const EventParameters& p) { LogNativeEvent(kAddedToCart, p); }
    void LogAddedToWishlistEvent(const EventParameters& p) { LogNativeEvent(kAddedToWishlist, p); }
    void LogCompletedRegistrationEvent(const EventParameters& p) { LogNativeEvent(kCompletedRegistration, p); }
    void LogCompletedTutorialEvent(const EventParameters& p) { LogNativeEvent(kCompletedTutorial, p); }
    void LogInitiatedCheckoutEvent(const EventParameters& p) { LogNativeEvent(kInitiatedCheckout, p); }
    void LogPurchasedEvent(const EventParameters& p) { LogNativeEvent(kPurchased, p); }
    void LogRatedEvent(const EventParameters& p) { LogNativeEvent(kRated, p); }
    void LogSearchedEvent(const EventParameters& p) { LogNativeEvent(kSearched, p); }
    void LogSpentCreditsEvent(const EventParameters& p) { LogNativeEvent(kSpentCredits, p); }
    void LogUnlockedAchievementEvent(const EventParameters& p) { LogNativeEvent(kUnlockedAchievement, p); }
    void LogViewedContentEvent(const EventParameters& p) { LogNativeEvent(kViewedContent, p); }
};

}  // namespace QuenbyFacebook

#pragma once
// The maker's wrapper over the social-network SDK: initialises it once, publishes whether it is
// initialised (start-up waits for that before the backend login), switches the advertiser
// settings and forwards app events under the SDK's standard names. Main thread only.
//
// The SDK itself sits behind ISocialSdk. There is no social network on this machine: the default
// SDK is LocalSocialSdk, which initialises on the next frame and keeps the events it is given.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Unit.h"

namespace QuenbyFacebook {

using EventValue = std::variant<std::string, int64_t, double, bool>;
using EventParameters = std::map<std::string, EventValue>;
// The SDK's deferred app-link result: the link ("" when there is none).
struct AppLinkResult {
    std::string url;
};

// The SDK calls the wrapper needs. Every completion is delivered later, never inside the call.
class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void FetchDeferredAppLinkData(std::function<void(const AppLinkResult&)> callback) = 0;
    virtual void ActivateApp() = 0;
    virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
    virtual void SetAdvertiserIDCollectionEnabled(bool enabled) = 0;
    virtual void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum, const EventParameters& parameters) = 0;
};

// The stand-in SDK: initialisation completes on the next frame (the main thread's queue);
// a deferred link is never found; events and switches are kept for whoever reads them.
class LocalSocialSdk : public ISocialSdk {
public:
    struct LoggedEvent {
        std::string name;
        std::optional<float> valueToSum;
        EventParameters parameters;
    };
    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete) override;
    void FetchDeferredAppLinkData(std::function<void(const AppLinkResult&)> callback) override;
    void ActivateApp() override { ++activations_; }
    void SetAdvertiserTrackingEnabled(bool enabled) override { advertiserTracking_ = enabled; }
    void SetAdvertiserIDCollectionEnabled(bool enabled) override { advertiserIdCollection_ = enabled; }
    void LogAppEvent(const std::string& eventName, std::optional<float> valueToSum, const EventParameters& parameters) override {
        events_.push_back({eventName, valueToSum, parameters});
    }

    int Activations() const { return activations_; }
    const std::vector<LoggedEvent>& Events() const { return events_; }
    std::optional<bool> AdvertiserTracking() const { return advertiserTracking_; }
    std::optional<bool> AdvertiserIdCollection() const { return advertiserIdCollection_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool initialized_ = false;
    int activations_ = 0;
    std::optional<bool> advertiserTracking_;
    std::optional<bool> advertiserIdCollection_;
    std::vector<LoggedEvent> events_;
};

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

#pragma once
// The social-network SDK as the game sees it (the maker's wrapper, FacebookManager, and the sign-in
// library both use it), and the SDK in use for the run: LocalSocialSdk until another is set.
//
// LocalSocialSdk stands in for the SDK on this machine: initialisation and every sign-in answer on
// the next frame (never inside the call); a deferred link is never found; events and switches are
// kept for whoever reads them. Its login signs in the local social network's user
// (LocalSignInStore), and its access token is a fresh token the backend signs (LocalSignInTokens),
// asked for at initialisation (for a remembered user), at each login and at each refresh, each of
// which answers once it is here.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace QuenbyFacebook {

using EventValue = std::variant<std::string, int64_t, double, bool>;
using EventParameters = std::map<std::string, EventValue>;
// The SDK's deferred app-link result: the link ("" when there is none).
struct AppLinkResult {
    std::string url;
};
// A login's answer: an error text when it failed, whether the player cancelled, and the raw result.
struct LoginResult {
    std::string error;
    bool cancelled = false;
    std::string rawResult;
};
struct AccessToken {
    std::string tokenString;
    std::string userId;
};
struct AccessTokenRefreshResult {
    std::string error;  // "" on success
    std::string rawResult;
};

// The SDK calls the game needs. Every completion is delivered later, never inside the call. The
// sign-in calls have defaults for SDKs without a login (tests' SDKs): the login fails, no user.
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

    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void(const LoginResult&)> callback);
    virtual bool IsLoggedIn() const { return false; }
    virtual std::optional<AccessToken> CurrentAccessToken() const { return std::nullopt; }
    virtual std::string CurrentProfileName() const { return {}; }
    virtual void RefreshCurrentAccessToken(std::function<void(const AccessTokenRefreshResult&)> callback);
};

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

    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void(const LoginResult&)> callback) override;
    // Logged in while the local social network remembers a user (from an earlier run too).
    bool IsLoggedIn() const override;
    std::optional<AccessToken> CurrentAccessToken() const override;
    std::string CurrentProfileName() const override;
    void RefreshCurrentAccessToken(std::function<void(const AccessTokenRefreshResult&)> callback) override;
    // Signs the user out of the local social network (forgotten across runs).
    void LogOut();

    int Activations() const { return activations_; }
    const std::vector<LoggedEvent>& Events() const { return events_; }
    std::optional<bool> AdvertiserTracking() const { return advertiserTracking_; }
    std::optional<bool> AdvertiserIdCollection() const { return advertiserIdCollection_; }
    const std::vector<std::string>& LastPermissions() const { return permissions_; }

private:
    // The session's user and token: loaded from the store on first use, remade at each login.
    void EnsureSession() const;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool initialized_ = false;
    int activations_ = 0;
    std::optional<bool> advertiserTracking_;
    std::optional<bool> advertiserIdCollection_;
    std::vector<LoggedEvent> events_;
    std::vector<std::string> permissions_;
    mutable bool sessionLoaded_ = false;
    mutable std::optional<std::string> user_;
    mutable std::string token_;
};

// The SDK in use for the run (reset with the runtime).
class SocialSdk {
public:
    static ISocialSdk& Current();
    static std::shared_ptr<ISocialSdk> CurrentShared();
    static void Set(std::shared_ptr<ISocialSdk> sdk);
};

}  // namespace QuenbyFacebook

#include "platform/signin/SocialSdk.h"

#include "base/RuntimeRegistry.h"
#include "platform/signin/LocalSignIn.h"
#include "rx/Scheduler.h"

namespace QuenbyFacebook {
namespace {

using airport::platform::LocalSignInPlatform;
using airport::platform::LocalSignInStore;
using airport::platform::LocalSignInTokens;

std::shared_ptr<ISocialSdk>& CurrentRef() {
    static std::shared_ptr<ISocialSdk> sdk = std::make_shared<LocalSocialSdk>();
    return sdk;
}
const airport::RuntimeReset kReset("platform.SocialSdk", [] { CurrentRef() = std::make_shared<LocalSocialSdk>(); });

}  // namespace

void ISocialSdk::LogInWithReadPermissions(const std::vector<std::string>&, std::function<void(const LoginResult&)> callback) {
    if (!callback) return;
    airport::rx::Scheduler::MainThread().Schedule([callback = std::move(callback)] { callback(LoginResult{"This SDK has no login", false, ""}); });
}

void ISocialSdk::RefreshCurrentAccessToken(std::function<void(const AccessTokenRefreshResult&)> callback) {
    if (!callback) return;
    airport::rx::Scheduler::MainThread().Schedule([callback = std::move(callback)] { callback(AccessTokenRefreshResult{"This SDK has no login", ""}); });
}

void LocalSocialSdk::Init(std::function<void()> onInitComplete) {
    std::weak_ptr<bool> alive = alive_;
    airport::rx::Scheduler::MainThread().Schedule([this, alive, onInitComplete = std::move(onInitComplete)] {
        if (alive.expired()) return;
        EnsureSession();
        const auto complete = [this, alive, onInitComplete] {
            if (alive.expired()) return;
            initialized_ = true;
            if (onInitComplete) onInitComplete();
        };
        if (!user_) return complete();
        LocalSignInTokens::Request(LocalSignInPlatform::Social, *user_, [this, alive, complete](std::string token) {
            if (alive.expired()) return;
            token_ = std::move(token);
            complete();
        });
    });
}

void LocalSocialSdk::FetchDeferredAppLinkData(std::function<void(const AppLinkResult&)> callback) {
    if (!callback) return;
    std::weak_ptr<bool> alive = alive_;
    airport::rx::Scheduler::MainThread().Schedule([alive, callback = std::move(callback)] {
        if (!alive.expired()) callback(AppLinkResult{});
    });
}

void LocalSocialSdk::EnsureSession() const {
    if (sessionLoaded_) return;
    sessionLoaded_ = true;
    user_ = LocalSignInStore::User(LocalSignInPlatform::Social);
}

void LocalSocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void(const LoginResult&)> callback) {
    permissions_ = permissions;
    std::weak_ptr<bool> alive = alive_;
    airport::rx::Scheduler::MainThread().Schedule([this, alive, callback = std::move(callback)] {
        if (alive.expired()) return;
        const std::string user = LocalSignInStore::InteractiveUser(LocalSignInPlatform::Social);
        LocalSignInStore::Remember(LocalSignInPlatform::Social, user);
        sessionLoaded_ = true;
        user_ = user;
        token_.clear();
        LocalSignInTokens::Request(LocalSignInPlatform::Social, user, [this, alive, callback](std::string token) {
            if (alive.expired()) return;
            token_ = std::move(token);
            if (callback) callback(LoginResult{"", false, "{\"granted\":true}"});
        });
    });
}

bool LocalSocialSdk::IsLoggedIn() const {
    EnsureSession();
    return user_.has_value();
}

std::optional<AccessToken> LocalSocialSdk::CurrentAccessToken() const {
    EnsureSession();
    if (!user_) return std::nullopt;
    return AccessToken{token_, "social-" + *user_};
}

std::string LocalSocialSdk::CurrentProfileName() const {
    EnsureSession();
    return user_.value_or("");
}

void LocalSocialSdk::RefreshCurrentAccessToken(std::function<void(const AccessTokenRefreshResult&)> callback) {
    std::weak_ptr<bool> alive = alive_;
    airport::rx::Scheduler::MainThread().Schedule([this, alive, callback = std::move(callback)] {
        if (alive.expired()) return;
        EnsureSession();
        if (!user_) {
            if (callback) callback(AccessTokenRefreshResult{"No user is logged in", ""});
            return;
        }
        LocalSignInTokens::Request(LocalSignInPlatform::Social, *user_, [this, alive, callback](std::string token) {
            if (alive.expired()) return;
            token_ = std::move(token);
            if (callback) callback(AccessTokenRefreshResult{});
        });
    });
}

void LocalSocialSdk::LogOut() {
    LocalSignInStore::Forget(LocalSignInPlatform::Social);
    sessionLoaded_ = true;
    user_.reset();
    token_.clear();
}

ISocialSdk& SocialSdk::Current() { return *CurrentRef(); }
std::shared_ptr<ISocialSdk> SocialSdk::CurrentShared() { return CurrentRef(); }
void SocialSdk::Set(std::shared_ptr<ISocialSdk> sdk) { CurrentRef() = sdk ? std::move(sdk) : std::make_shared<LocalSocialSdk>(); }

}  // namespace QuenbyFacebook

/*
 * Wraps the callback-style sign-in calls of the platform services as streams and keeps one record
 * of who is signed in. Subscribing starts the platform request; a successful answer goes through
 * Auth::SetSuccessfulAuthentication, which refreshes the published properties and then the stored
 * preference, and only afterwards reaches the subscriber. A failed answer leaves that record as it
 * was. AutoSignIn closes the loop at the next start by reading the preference and choosing the
 * matching quick sign-in. The per-platform objects hold no state of their own; what changes lives
 * in Auth, which can be dropped and rebuilt.
 */
#include "game/services/backend/Auth.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/PlayerPrefs.h"

namespace Tessarind {
namespace {

using airport::rx::Observable;
using airport::rx::ObserverPtr;
using airport::platform::GamesService;
using airport::platform::GamesSignInStatus;
using QuenbyFacebook::SocialSdk;

// A function-local static, so the slot exists whichever static initialiser or caller touches it
// first.
std::unique_ptr<Auth>& AuthRef() {
    static std::unique_ptr<Auth> auth;
    return auth;
}
// After a reset the next Instance() builds a fresh Auth with default properties, so a reference to
// Auth or its properties must not be kept across one. The stored preference isn't touched here.
const airport::RuntimeReset kReset("services.Auth", [] { AuthRef().reset(); });

// A cancellation flag shared by a subscription and the platform's answer.
using Cancelled = std::shared_ptr<bool>;

// Null for None and Apple, which have no object to query; SetCurrent turns that into an empty id,
// an empty name and signed-out.
const IAuthenticationPlatform* PlatformObject(AuthenticationPlatform platform) {
    switch (platform) {
        case AuthenticationPlatform::Facebook: return &FacebookSignIn::Instance();
        case AuthenticationPlatform::GooglePlayGames: return &GoogleSignIn::Instance();
        default: return nullptr;
    }
}

}  // namespace

const char* AuthenticationPlatformName(AuthenticationPlatform platform) {
    switch (platform) {
        case AuthenticationPlatform::None: return "None";
        case AuthenticationPlatform::GooglePlayGames: return "GooglePlayGames";
        case AuthenticationPlatform::Apple: return "Apple";
        case AuthenticationPlatform::Facebook: return "Facebook";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "None";
}

// Tests each flag on its own, so combined values expand: MinimumSignIn is 3, which contains 1 and
// 2 but not 4 or 8, and gives public_profile and email. None gives an empty list.
std::vector<std::string> FacebookPermissionsExtensions::Names(FacebookPermissions value) {
    std::vector<std::string> names;
    if (HasFlagFast(value, FacebookPermissions::PublicProfile)) names.emplace_back("public_profile");
    if (HasFlagFast(value, FacebookPermissions::Email)) names.emplace_back("email");
    if (HasFlagFast(value, FacebookPermissions::GamingUserLocal)) names.emplace_back("gaming_user_locale");
    if (HasFlagFast(value, FacebookPermissions::UserFriends)) names.emplace_back("user_friends");
    return names;
}

GoogleSignInException::GoogleSignInException(GamesSignInStatus status)
    : std::runtime_error(std::string("SignIn failed with status : ") + airport::platform::GamesSignInStatusName(status)), Status(status) {}

// ---- The games service.

GoogleSignIn& GoogleSignIn::Instance() {
    static GoogleSignIn instance;
    return instance;
}

Observable<GooglePlayGamesCredentials> GoogleSignIn::SignIn(bool silently) const {
    return Observable<GooglePlayGamesCredentials>::Create([silently](const ObserverPtr<GooglePlayGamesCredentials>& down) {
        // Shared ownership lets the flag outlive this function: the platform's callback and the
        // returned disposable each hold it.
        Cancelled cancelled = std::make_shared<bool>(false);
        GamesService::Current().Authenticate(silently, [cancelled, down](GamesSignInStatus status) {
            // Disposing doesn't stop the platform's request, it only mutes the answer. Returning
            // this early also means that a sign-in nobody waits for is not recorded in Auth.
            if (*cancelled) return;
            if (status != GamesSignInStatus::Success) {
                down->OnError(std::make_exception_ptr(GoogleSignInException(status)));
                return;
            }
            const auto& service = GamesService::Current();
            const auto user = service.LocalUser();
            GooglePlayGamesCredentials credentials{user.id, user.name, user.avatarUrl, service.ServerAuthCode()};
            // Recorded before the caller sees the credentials.
            Auth::Instance().SetSuccessfulAuthentication(AuthenticationPlatform::GooglePlayGames);
            down->OnNext(credentials);
            down->OnCompleted();
        });
        return airport::rx::Disposable::Create([cancelled] { *cancelled = true; });
    });
}

// Unlike SignIn, this leaves Auth's record alone. An absent code is reported as NotAuthenticated
// whatever the cause.
Observable<std::string> GoogleSignIn::GetAnotherServerAuthCode(bool reAuthenticateIfNeeded) const {
    return Observable<std::string>::Create([reAuthenticateIfNeeded](const ObserverPtr<std::string>& down) {
        Cancelled cancelled = std::make_shared<bool>(false);
        GamesService::Current().RequestServerAuthCode(reAuthenticateIfNeeded, [cancelled, down](std::optional<std::string> code) {
            if (*cancelled) return;
            if (!code) {
                down->OnError(std::make_exception_ptr(GoogleSignInException(GamesSignInStatus::NotAuthenticated)));
                return;
            }
            down->OnNext(*code);
            down->OnCompleted();
        });
        return airport::rx::Disposable::Create([cancelled] { *cancelled = true; });
    });
}

std::string GoogleSignIn::UserId() const { return GamesService::Current().LocalUser().id; }
std::string GoogleSignIn::Username() const { return GamesService::Current().LocalUser().name; }
// The state is read when this is called, not on subscription, so a stream that is kept repeats the
// old answer.
Observable<bool> GoogleSignIn::IsConnected() const { return airport::rx::Return(GamesService::Current().IsAuthenticated()); }

// ---- The social network.

FacebookSignIn& FacebookSignIn::Instance() {
    static FacebookSignIn instance;
    return instance;
}

namespace {
// Shared ending of the login, quick and refresh paths. It records the platform before emitting, so
// a subscriber already finds Auth up to date; a missing token is emitted as an empty string, not
// as an error.
void OnFacebookSuccess(const ObserverPtr<std::string>& down) {
    const auto token = SocialSdk::Current().CurrentAccessToken();
    Auth::Instance().SetSuccessfulAuthentication(AuthenticationPlatform::Facebook);
    down->OnNext(token ? token->tokenString : std::string());
    down->OnCompleted();
}
}  // namespace

Observable<std::string> FacebookSignIn::SignInWithFacebook(FacebookPermissions permissions) const {
    const std::vector<std::string> names = FacebookPermissionsExtensions::Names(permissions);
    return Observable<std::string>::Create([names](const ObserverPtr<std::string>& down) {
        Cancelled cancelled = std::make_shared<bool>(false);
        SocialSdk::Current().LogInWithReadPermissions(names, [cancelled, down](const QuenbyFacebook::LoginResult& result) {
            if (*cancelled) return;
            // The SDK's logged-in state decides the outcome; the result itself serves only to fill
            // the error.
            if (SocialSdk::Current().IsLoggedIn())
                OnFacebookSuccess(down);
            else
                down->OnError(std::make_exception_ptr(FacebookSignInException(result.rawResult)));
        });
        return airport::rx::Disposable::Create([cancelled] { *cancelled = true; });
    });
}

Observable<std::string> FacebookSignIn::QuickSignIn(bool forceRefreshToken) const {
    return Observable<std::string>::Create([forceRefreshToken](const ObserverPtr<std::string>& down) {
        // Without an existing session this fails during Subscribe and never opens a login.
        if (!SocialSdk::Current().IsLoggedIn()) {
            down->OnError(std::make_exception_ptr(FacebookQuickSignInException()));
            return airport::rx::Disposable();
        }
        // The current token is enough here, so the value arrives before Subscribe returns and
        // there is nothing to cancel.
        if (!forceRefreshToken) {
            OnFacebookSuccess(down);
            return airport::rx::Disposable();
        }
        Cancelled cancelled = std::make_shared<bool>(false);
        SocialSdk::Current().RefreshCurrentAccessToken([cancelled, down](const QuenbyFacebook::AccessTokenRefreshResult& result) {
            if (*cancelled) return;
            if (result.error.empty())
                OnFacebookSuccess(down);
            else
                down->OnError(std::make_exception_ptr(FacebookSignInException(result.rawResult)));
        });
        return airport::rx::Disposable::Create([cancelled] { *cancelled = true; });
    });
}

std::string FacebookSignIn::UserId() const {
    const auto token = SocialSdk::Current().CurrentAccessToken();
    return token ? token->userId : std::string();
}
std::string FacebookSignIn::Username() const { return SocialSdk::Current().CurrentProfileName(); }
Observable<bool> FacebookSignIn::IsConnected() const { return airport::rx::Return(SocialSdk::Current().IsLoggedIn()); }

// ---- Apple.

AppleSignIn& AppleSignIn::InitializeIfNeeded() {
    static AppleSignIn instance;
    return instance;
}

// Throws from the call itself, before a stream exists, so callers must catch it around the call;
// an error handler on a subscription won't see it.
Observable<AppleIDCredentials> AppleSignIn::SignIn(bool, int, bool) const {
    throw InvalidOperationException(kNotSupported);
}
Observable<AppleIDCredentials> AppleSignIn::QuickSignIn(bool, bool) const { throw InvalidOperationException(kNotSupported); }

// ---- The library.

Auth& Auth::Instance() {
    if (!AuthRef()) AuthRef() = std::make_unique<Auth>();
    return *AuthRef();
}

int32_t Auth::LastAuthenticationMode() { return airport::engine::PlayerPrefs::GetInt(LastAuthenticationKey, 0); }

// The preference is read at the call, not on subscription. A stored 100 runs the silent games
// sign-in, which writes 100 again on success; a stored 250 matches no case and throws out_of_range
// from the call, with 250 in the message.
Observable<AutoSignInResult> Auth::AutoSignIn(bool withNonce) const {
    const int32_t last = LastAuthenticationMode();
    switch (last) {
        case static_cast<int32_t>(AuthenticationPlatform::None):
            return airport::rx::Return(AutoSignInResult{AuthenticationPlatform::None, std::monostate{}});
        case static_cast<int32_t>(AuthenticationPlatform::GooglePlayGames):
            return QuickSignInWithGoogle().Select([](const GooglePlayGamesCredentials& credentials) {
                return AutoSignInResult{AuthenticationPlatform::GooglePlayGames, credentials};
            });
        case static_cast<int32_t>(AuthenticationPlatform::Apple):
            return QuickSignInWithApple(true, withNonce).Select([](const AppleIDCredentials& credentials) {
                return AutoSignInResult{AuthenticationPlatform::Apple, credentials};
            });
        case static_cast<int32_t>(AuthenticationPlatform::Facebook):
            return QuickSignInWithFacebook(false).Select([](const std::string& token) { return AutoSignInResult{AuthenticationPlatform::Facebook, token}; });
        default:
            throw std::out_of_range(std::string(kAutoSignInNotSupported) + std::to_string(last));
    }
}

// The platform is published last, so an observer of CurrentAuthentication reads the id, name and
// flag that belong to it. Observers of the other properties can still see the previous platform.
void Auth::SetCurrent(AuthenticationPlatform platform) {
    const IAuthenticationPlatform* object = PlatformObject(platform);
    _userId.SetValue(object ? object->UserId() : std::string());
    _username.SetValue(object ? object->Username() : std::string());
    bool connected = false;
    // Relies on IsConnected answering during Subscribe: connected is a local captured by
    // reference, and a later answer would write to a dead variable.
    if (object) object->IsConnected().Take(1).Subscribe([&connected](const bool& value) { connected = value; });
    _isAuthenticated.SetValue(connected);
    _currentAuthentication.SetValue(platform);
}

// The preference is written after the properties, so observers notified by SetCurrent still read
// the previous one. Facebook, for example, is stored as 300.
void Auth::SetSuccessfulAuthentication(AuthenticationPlatform platform) {
    SetCurrent(platform);
    airport::engine::PlayerPrefs::SetInt(LastAuthenticationKey, static_cast<int32_t>(platform));
}

// Clears only this record, with 0 making the next AutoSignIn yield None. No platform is told to
// log out, so its own session may still allow a quick sign-in.
void Auth::ResetCurrentAuthentication() {
    SetCurrent(AuthenticationPlatform::None);
    airport::engine::PlayerPrefs::SetInt(LastAuthenticationKey, 0);
}

}  // namespace Tessarind

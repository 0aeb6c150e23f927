#pragma once
// The sign-in library: the platform sign-ins (the games service, the social network, Apple) behind
// one object. It remembers the platform last signed in with ("LastAuthentication") so that the next
// start signs in again silently, and publishes the current platform with its user id, name and
// signed-in flag. Every result is a stream of one value delivered on the main thread; every
// failure is the stream's error. Main thread only.
//
// The platforms are the platform layer's (platform/signin): on this machine the local games
// service and social network. There is no Apple sign-in here: every Apple call fails at once with
// InvalidOperationException, as on a platform without it.
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/signin/GamesService.h"
#include "platform/signin/SocialSdk.h"
#include "rx/IReadOnlyReactiveProperty.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"

namespace Tessarind {

enum class AuthenticationPlatform : int32_t { None = 0, GooglePlayGames = 100, Apple = 200, Facebook = 300 };
const char* AuthenticationPlatformName(AuthenticationPlatform platform);

struct GooglePlayGamesCredentials {
    std::string Id;
    std::string Username;
    std::string AvatarUrl;
    std::string ServerAuthToken;  // one-time: the backend login or link consumes it
};

struct AppleIDCredentials {
    std::string UserId;
    std::string Email;
    std::string FullName;
    std::string IdentityToken;
    std::string AuthorizationToken;
    std::string RawNonce;
    std::string Nonce;
};

// What a sign-in yields: nothing (None), the games service's credentials, Apple's, or the social
// network's access-token string.
using AuthCredentials = std::variant<std::monostate, GooglePlayGamesCredentials, AppleIDCredentials, std::string>;
using AutoSignInResult = std::pair<AuthenticationPlatform, AuthCredentials>;

enum class FacebookPermissions : int32_t { None = 0, PublicProfile = 1, Email = 2, MinimumSignIn = 3, GamingUserLocal = 4, UserFriends = 8 };
constexpr FacebookPermissions operator|(FacebookPermissions a, FacebookPermissions b) {
    return static_cast<FacebookPermissions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
struct FacebookPermissionsExtensions {
    static bool HasFlagFast(FacebookPermissions value, FacebookPermissions flag) {
        return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
    }
    // The names requested from the social network, in their fixed order.
    static std::vector<std::string> Names(FacebookPermissions value);
};

class GoogleSignInException : public std::runtime_error {
public:
    explicit GoogleSignInException(airport::platform::GamesSignInStatus status);
    airport::platform::GamesSignInStatus Status;
};
class FacebookSignInException : public std::runtime_error {
public:
    explicit FacebookSignInException(std::string result) : std::runtime_error(""), Result(std::move(result)) {}
    std::string Result;  // the social network's raw result
};
class FacebookQuickSignInException : public std::runtime_error {
public:
    FacebookQuickSignInException() : std::runtime_error("") {}
};
class AppleSignInException : public std::runtime_error {
public:
    AppleSignInException(std::string error, int32_t code) : std::runtime_error(error), Error(std::move(error)), Code(code) {}
    std::string Error;
    int32_t Code;
};
class InvalidOperationException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

class IAuthenticationPlatform {
public:
    virtual ~IAuthenticationPlatform() = default;
    virtual std::string UserId() const = 0;
    virtual std::string Username() const = 0;
    virtual airport::rx::Observable<bool> IsConnected() const = 0;
};

class GoogleSignIn : public IAuthenticationPlatform {
public:
    static GoogleSignIn& Instance();
    airport::rx::Observable<GooglePlayGamesCredentials> SignIn(bool silently) const;
    airport::rx::Observable<std::string> GetAnotherServerAuthCode(bool reAuthenticateIfNeeded) const;
    std::string UserId() const override;
    std::string Username() const override;
    airport::rx::Observable<bool> IsConnected() const override;
};

class FacebookSignIn : public IAuthenticationPlatform {
public:
    static FacebookSignIn& Instance();
    airport::rx::Observable<std::string> SignInWithFacebook(FacebookPermissions permissions) const;
    airport::rx::Observable<std::string> QuickSignIn(bool forceRefreshToken) const;
    std::string UserId() const override;
    std::string Username() const override;
    airport::rx::Observable<bool> IsConnected() const override;
};

// Apple sign-in: no manager exists on this platform, so every operation fails at once.
class AppleSignIn {
public:
    static constexpr const char* kNotSupported = "Apple sign-in is not supported on this platform";
    static AppleSignIn& InitializeIfNeeded();
    airport::rx::Observable<AppleIDCredentials> SignIn(bool includeEmail, int formatterStyle, bool withNonce) const;
    airport::rx::Observable<AppleIDCredentials> QuickSignIn(bool trySilently, bool withNonce) const;
};

// The platform games service's sign-in configuration, as the game hands it over at start-up: the
// OAuth scopes asked for and whether a server authorisation code is requested (and refreshed).
struct GamesSignInConfiguration {
    std::vector<std::string> scopes;
    bool requestServerAuthCode = false;
    bool forceRefreshServerAuthCode = false;
};

class Auth {
public:
    static constexpr const char* LastAuthenticationKey = "LastAuthentication";
    static constexpr const char* kAutoSignInNotSupported = "Auto sign in for platform isn't supported: ";

    static Auth& Instance();

    const airport::rx::IReadOnlyReactiveProperty<AuthenticationPlatform>& CurrentAuthentication() const { return _currentAuthentication; }
    // The preference "LastAuthentication" (0 when absent).
    static int32_t LastAuthenticationMode();
    const airport::rx::IReadOnlyReactiveProperty<std::string>& UserId() const { return _userId; }
    const airport::rx::IReadOnlyReactiveProperty<std::string>& Username() const { return _username; }
    const airport::rx::IReadOnlyReactiveProperty<bool>& IsAuthenticated() const { return _isAuthenticated; }

    // One (platform, credentials) pair for the remembered platform; fails as its silent sign-in
    // does, with no fall-back to None; an unknown value fails with std::out_of_range.
    airport::rx::Observable<AutoSignInResult> AutoSignIn(bool withNonce) const;
    airport::rx::Observable<GooglePlayGamesCredentials> SignInWithGoogle() const { return GoogleSignIn::Instance().SignIn(false); }
    airport::rx::Observable<GooglePlayGamesCredentials> QuickSignInWithGoogle() const { return GoogleSignIn::Instance().SignIn(true); }
    airport::rx::Observable<std::string> GetAnotherGoogleServerAuthCode(bool reAuthenticateIfNeeded) const {
        return GoogleSignIn::Instance().GetAnotherServerAuthCode(reAuthenticateIfNeeded);
    }
    airport::rx::Observable<std::string> SignInWithFacebook(FacebookPermissions permissions) const {
        return FacebookSignIn::Instance().SignInWithFacebook(permissions);
    }
    airport::rx::Observable<std::string> QuickSignInWithFacebook(bool forceRefreshToken) const {
        return FacebookSignIn::Instance().QuickSignIn(forceRefreshToken);
    }
    airport::rx::Observable<AppleIDCredentials> SignInWithApple(bool includeEmail, int formatterStyle, bool withNonce) const {
        return AppleSignIn::InitializeIfNeeded().SignIn(includeEmail, formatterStyle, withNonce);
    }
    airport::rx::Observable<AppleIDCredentials> QuickSignInWithApple(bool trySilently, bool withNonce) const {
        return AppleSignIn::InitializeIfNeeded().QuickSignIn(trySilently, withNonce);
    }

    void SetSuccessfulAuthentication(AuthenticationPlatform platform);
    void ResetCurrentAuthentication();

    // Kept for the games service's sign-in (the local stand-in asks for no scope of its own).
    void SetGamesConfiguration(GamesSignInConfiguration configuration) { _gamesConfiguration = std::move(configuration); }
    const std::optional<GamesSignInConfiguration>& GamesConfiguration() const { return _gamesConfiguration; }

private:
    void SetCurrent(AuthenticationPlatform platform);

    airport::rx::ReactiveProperty<AuthenticationPlatform> _currentAuthentication{AuthenticationPlatform::None};
    airport::rx::ReactiveProperty<std::string> _userId{std::string()};
    airport::rx::ReactiveProperty<std::string> _username{std::string()};
    airport::rx::ReactiveProperty<bool> _isAuthenticated{false};
    std::optional<GamesSignInConfiguration> _gamesConfiguration;
};

}  // namespace Tessarind

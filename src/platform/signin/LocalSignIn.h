#pragma once
// The platform sign-ins of this machine: a local games service and a local social network stand in
// for the platform games service and the social-network SDK. Each remembers its signed-in user
// across runs in the data folder's "LocalSignIn.json" ({"games": "name", "social": "name"}; a
// platform without a member has no user). An interactive sign-in signs in the user named there,
// else "player"; a silent one succeeds only while a user is remembered.
//
// Their codes and tokens come fresh for each sign-in from the backend itself, which signs them with
// its own key and takes them back as proof of that platform user (BackendServer's
// VerifyPlatformIdentity, the one function a real verification replaces): nobody can make one
// for a user without the server. They are never written to the file or the log. Main thread only.
#include <functional>
#include <optional>
#include <string>

namespace airport::platform {

enum class LocalSignInPlatform { Games, Social };

class LocalSignInStore {
public:
    static constexpr const char* kFileName = "LocalSignIn.json";
    // The remembered user, read from the data folder's file (none when the file is missing,
    // unreadable or not as expected: a warning says why).
    static std::optional<std::string> User(LocalSignInPlatform platform);
    // The user an interactive sign-in signs in: the file's, else "player".
    static std::string InteractiveUser(LocalSignInPlatform platform);
    static void Remember(LocalSignInPlatform platform, const std::string& user);
    static void Forget(LocalSignInPlatform platform);
};

class LocalSignInTokens {
public:
    // Asks the backend (BackendClient's transport) for a token of the user. `onToken` gets it on
    // the main thread, later; "" when the backend gave none (a warning says why): the sign-in
    // stands, and the backend refuses the empty token at the login.
    static void Request(LocalSignInPlatform platform, const std::string& user, std::function<void(std::string)> onToken);
};

}  // namespace airport::platform

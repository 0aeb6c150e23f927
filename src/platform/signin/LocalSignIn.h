#pragma once
// The platform sign-ins of this machine: a local games service and a local social network stand in
// for the platform games service and the social-network SDK. Each remembers its signed-in user
// across runs in the data folder's "LocalSignIn.json" ({"games": "name", "social": "name"}; a
// platform without a member has no user). An interactive sign-in signs in the user named there,
// else "player"; a silent one succeeds only while a user is remembered.
//
// Their codes and tokens are opaque texts made fresh for each sign-in ("lgs1." / "lsn1.", the user
// and a random part): the local backend takes them as proof of that platform user
// (LocalSignInTokens::Verify, the one function a real verification replaces). They are never
// written to the file or the log. Main thread only.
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
    static std::string Make(LocalSignInPlatform platform, const std::string& user);
    // The platform user a token stands for, or none when it is not one of the local sign-ins'.
    static std::optional<std::string> Verify(LocalSignInPlatform platform, const std::string& token);
};

}  // namespace airport::platform

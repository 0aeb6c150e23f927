#pragma once
// The phone platform's social API for the local user (Game Center on iOS): authentication answers
// on the main thread on a later frame, never inside the call. This machine has no Game Center:
// it answers a failure unless a test or tool set another answer.
#include <functional>
#include <string>

namespace airport::platform {

struct SocialLocalUserAnswer {
    bool success = false;
    std::string userId;  // "Unavailable Player Identification" when the platform hides it
    std::string gameId;
};

class GameCenter {
public:
    static void AuthenticateLocalUser(std::function<void(const SocialLocalUserAnswer&)> onAnswer);
    static void SetAnswer(SocialLocalUserAnswer answer);
};

}  // namespace airport::platform

#pragma once
// The ad platform's rewarded ads: one request at a time by origin, answered on the main thread on
// a later frame as completed (the reward is due), skipped (stopped early) or failed (no ad). No ad
// network is on this machine: the local stand-in, the default, shows nothing, logs so and answers
// completed after a short delay. "Ads.json" in the data folder may set its answer and delay
// ({"answer": "Completed" | "Skipped" | "Failed", "delaySeconds": 0.1, "loadErrorCode": -1009,
// "noFill": true}): a load error code, or no fill (the network's code 204), makes the load fail
// with that code whatever the answer; a file it cannot read is reported and the defaults stay.
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/AdOrigin.h"

namespace airport::platform {

enum class AdAnswer { Completed, Skipped, Failed };

// A request's outcome; a failed load carries the network's error code and message.
struct AdResult {
    AdAnswer answer = AdAnswer::Failed;
    int errorCode = 0;
    std::string errorMessage;
};

class RewardedAds {
public:
    static constexpr const char* kFileName = "Ads.json";
    static constexpr double kDefaultDelaySeconds = 0.1;
    static constexpr int kNoFillErrorCode = 204;

    struct StandIn {
        StandIn() = default;
        StandIn(AdAnswer answer, double delaySeconds, std::optional<int> loadErrorCode = std::nullopt)
            : answer(answer), delaySeconds(delaySeconds), loadErrorCode(loadErrorCode) {}
        AdAnswer answer = AdAnswer::Completed;
        // Unscaled frame time before the answer; an answer always comes on a later frame.
        double delaySeconds = kDefaultDelaySeconds;
        // When set, the load fails with this code (no fill is kNoFillErrorCode).
        std::optional<int> loadErrorCode;
    };

    // Asks for one rewarded ad; `onAnswer` runs once on the main thread on a later frame. A
    // request while one is showing fails at once on the next frame.
    static void Request(AdOrigin origin, std::function<void(AdAnswer)> onAnswer);
    // The same with the failure's code and message.
    static void Request(AdOrigin origin, std::function<void(const AdResult&)> onResult);
    // The network's name of a load error code ("NO_FILL", "NO_NETWORK", ...; "UNSPECIFIED" else).
    static const char* ErrorCodeName(int code);
    static bool IsShowing();

    // The stand-in's behaviour: from "Ads.json" of the data folder when it reads, else the defaults.
    static StandIn LoadStandIn();
    // Replaces the stand-in's behaviour (tests); nullopt goes back to "Ads.json" at the next request.
    static void SetStandIn(std::optional<StandIn> standIn);

    static const char* AnswerName(AdAnswer answer);
};

}  // namespace airport::platform

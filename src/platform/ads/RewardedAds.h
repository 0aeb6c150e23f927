#pragma once
// How the local stand-in of the ad-mediation SDK (platform/ads/AdSdk) answers: no ad network is
// on this machine, so its loads and shows of rewarded units answer as this says. By default a
// load succeeds after a short delay and a show pays the reward; "Ads.json" in the data folder may
// set the answer and delay ({"answer": "Completed" | "Skipped" | "Failed", "delaySeconds": 0.1,
// "loadErrorCode": -1009, "noFill": true}): a load error code, or no fill (the network's code 204),
// makes the load fail with that code whatever the answer, "Failed" fails it with code -1, and
// "Skipped" closes the ad before its reward. A file it cannot read is reported and the defaults stay.
#include <optional>
#include <string>

namespace airport::platform {

enum class AdAnswer { Completed, Skipped, Failed };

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
        // Unscaled frame time before a load answers; an answer always comes on a later frame.
        double delaySeconds = kDefaultDelaySeconds;
        // When set, the load fails with this code (no fill is kNoFillErrorCode).
        std::optional<int> loadErrorCode;
    };

    // The network's name of a load error code ("NO_FILL", "NO_NETWORK", ...; "UNSPECIFIED" else).
    static const char* ErrorCodeName(int code);

    // The stand-in's behaviour: from "Ads.json" of the data folder when it reads, else the defaults.
    static StandIn LoadStandIn();
    // Replaces the stand-in's behaviour (tests); nullopt goes back to "Ads.json" at the next request.
    static void SetStandIn(std::optional<StandIn> standIn);

    static const char* AnswerName(AdAnswer answer);
};

}  // namespace airport::platform

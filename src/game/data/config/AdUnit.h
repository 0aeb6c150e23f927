#pragma once
// An ad unit of the ad-mediation SDK; its class says its kind (the ads library dispatches on it).
// Content-pack form: {"$type": "RewardedAdUnit" | "InterstitialAdUnit", "id", "androidId",
// "iOSId"}. The ids are the SDK's own (designer-set); the displayers use the Android id.
#include <string>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AdUnit : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;

    // The SDK's unit id (the Android one).
    const std::string& UnitId() const { return _androidId; }
    const std::string& IOSId() const { return _iOSId; }

    void SetIds(std::string androidId, std::string iOSId = "") {
        _androidId = std::move(androidId);
        _iOSId = std::move(iOSId);
    }

private:
    std::string _androidId;
    std::string _iOSId;
};

class InterstitialAdUnit : public AdUnit {};
class RewardedAdUnit : public AdUnit {};

}  // namespace airport

#pragma once
// A kind of passenger service (food, comfort, shopping, ...): its icon and name, the thought
// target that stands for it in thought bubbles, and how much a repeated use of the same buildable
// still counts.
#include <cstddef>
#include <string>
#include <vector>

#include "game/data/core/PaxThoughtTarget.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Sprite;

class PaxServiceConfig : public ServerUpdatableConfig {
public:
    // The id of the hygiene service, which satisfaction treats apart.
    static constexpr const char* kHygieneServiceId = "hygiene_pax_service";
    static constexpr const char* kIconFolder = "Icons/";

    const std::string& ServiceIcon() const { return _serviceIcon; }
    const std::string& ServiceLocalizationKey() const { return _serviceLocalizationKey; }
    PaxThoughtTarget ThoughtTargetType() const { return _thoughtTargetType; }
    const std::vector<float>& DiminishingReturnsPerSameBuildableUsed() const {
        return _diminishingReturnsPerSameBuildableUsed;
    }
    // The factor of a use after `earlierUses` uses of the same buildable: entry n for the
    // (n+1)-th use, the last entry for every later one.
    float DiminishingReturnFor(size_t earlierUses) const;

    // The sprite "Icons/<serviceIcon>", or null when there is none.
    Sprite* GetServiceIcon() const;
    std::string GetServiceName() const;

    // All fields are optional but the factors: at least one, none negative (the last one stands
    // for every later use).
    void Read(ConfigReader& reader) override;

private:
    std::string _serviceIcon;
    std::string _serviceLocalizationKey;
    PaxThoughtTarget _thoughtTargetType = PaxThoughtTarget::Density;
    std::vector<float> _diminishingReturnsPerSameBuildableUsed;
};

}  // namespace airport

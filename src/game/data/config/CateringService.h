#pragma once
// The catering service: the meals a catering building starts with and the stock's storage cost.
// (The capacity and production upgrade levels join with the upgrade configuration.)
#include "game/data/config/Service.h"

namespace airport {

class CateringService : public Service {
public:
    ServiceType Type() const override { return ServiceType::Catering; }
    int32_t IconAtlasKey() const override { return 8; }
    bool HasWarning() const override { return false; }

    int32_t StartingMeals() const { return _startingMeals; }
    float StorageCostMultiplier() const { return _storageCostMultiplier; }

    void Read(ConfigReader& reader) override;

private:
    int32_t _startingMeals = 0;
    float _storageCostMultiplier = 0.0f;
};

}  // namespace airport

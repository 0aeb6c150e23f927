#pragma once
// The contract-generation settings that the simulation reads: the meal and fuel prices charged to
// the airlines and paid by the airport, the share of a model's fuel capacity a flight takes on and
// the meals per passenger, each at the lowest and the highest relationship. They are a designer
// asset of the content pack ("ContractGenerationConfig.json"); the contract generation publishes
// them (SetConfig) when it starts; until then Config() is null and the readers count no meal or
// fuel price and no fuel or meal requirement.
#include <cstdint>

#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class AircraftModel;

struct ContractGenerationConfig : public ServerUpdatableConfig {
    static constexpr const char* kHaulTypeNotFound = "Could not find haultype!";

    // Prices are non-negative; the factors are shares (0..1) and each minimum at most its maximum.
    void Read(ConfigReader& reader) override;

    int32_t _mealSellPrice = 0;  // dollars a meal charged to the airline
    int32_t _mealBuyPrice = 0;   // dollars a meal
    double _refuelPriceFactor = 0.0;
    double _shortHaulMinimumRefuelFactor = 0.0;
    double _shortHaulMaximumRefuelFactor = 0.0;
    double _mediumHaulMinimumRefuelFactor = 0.0;
    double _mediumHaulMaximumRefuelFactor = 0.0;
    double _longHaulMinimumRefuelFactor = 0.0;
    double _longHaulMaximumRefuelFactor = 0.0;
    double _minimumCateringFactor = 0.0;  // meals per passenger at the lowest relationship
    double _maximumCateringFactor = 0.0;  // ... and at the highest

    // By the haul type of the model's aircraft type; any other (or no type) logs kHaulTypeNotFound
    // and gives 0.
    double GetAircraftMinimumRefuelFactor(const AircraftModel& aircraft) const;
    double GetAircraftMaximumRefuelFactor(const AircraftModel& aircraft) const;
};

class ContractGeneration {
public:
    static const ContractGenerationConfig* Config();
    static void SetConfig(const ContractGenerationConfig* config);
};

}  // namespace airport

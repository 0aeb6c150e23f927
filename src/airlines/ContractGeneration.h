#pragma once
// The contract-generation settings that the simulation reads: the meal and fuel prices charged to
// the airlines and paid by the airport. The contract generation publishes them (SetConfig) when
// it starts; until then Config() is null and the readers count no meal or fuel price.
#include <cstdint>

namespace airport {

struct ContractGenerationConfig {
    int32_t _mealSellPrice = 0;  // dollars a meal charged to the airline
    int32_t _mealBuyPrice = 0;   // dollars a meal
    double _refuelPriceFactor = 0.0;
};

class ContractGeneration {
public:
    static const ContractGenerationConfig* Config();
    static void SetConfig(const ContractGenerationConfig* config);
};

}  // namespace airport

#pragma once
// The contract-generation settings: how often and how many offers are drawn, the payment factors
// of each contract type and time slot, the chance that an airline asks for a service, and what the
// simulation reads: the meal and fuel prices charged to the airlines and paid by the airport, the
// share of a model's fuel capacity a flight takes on and the meals per passenger, each at the
// lowest and the highest relationship. They are a designer asset of the content pack
// ("ContractGenerationConfig.json"); the contract generation publishes them (SetConfig) when it
// starts; until then Config() is null and the readers count no meal or fuel price and no fuel or
// meal requirement.
//
// The designer's testing contract is not read yet: a contract asset is a services type that the
// content pack cannot name; it joins with the debug command that puts it first.
#include <cstdint>
#include "foundation/HaulType.h"
#include "foundation/SlotTime.h"

#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class AircraftModel;

struct ContractGenerationConfig : public ServerUpdatableConfig {
    static constexpr const char* kHaulTypeNotFound = "Could not find haultype!";
    static constexpr const char* kSlotTimeNotFound = "Could not find slottime!";

    // Prices, counts and payment factors are non-negative, the timer positive; the refuel factors
    // and the base service chance are shares (0..1) and each minimum at most its maximum.
    void Read(ConfigReader& reader) override;

    float _contractGenerationTimerInMinutes = 0.0f;  // real-time minutes between two refreshes
    int32_t _contractsToGenerateOnGameStart = 0;
    int32_t _contractsToGenerate = 0;
    int32_t _contractsToGenerateOnAirlineUnlock = 0;
    int32_t _contractsToGenerateOnAircraftUnlock = 0;
    double _regularFactorOnTakeoffAndPax = 0.0;
    double _regularFactorOnSigningReward = 0.0;
    double _charterFactorOnTakeoffAndPax = 0.0;
    double _charterFactorOnSigningReward = 0.0;
    double _eamFactorOnTakeoffAndPax = 0.0;
    double _amFactorOnTakeoffAndPax = 0.0;
    double _anFactorOnTakeoffAndPax = 0.0;
    double _pmFactorOnTakeoffAndPax = 0.0;
    double _allFactorOnTakeoffAndPax = 0.0;
    double _baseServiceChance = 0.0;  // at the service's minimum relationship
    double _serviceChanceIncreasePerRelationship = 0.0;

    float ContractsGenerationTimerInMinutes() const { return _contractGenerationTimerInMinutes; }
    int32_t ContractsToGenerateOnGameStart() const { return _contractsToGenerateOnGameStart; }
    int32_t ContractsToGenerate() const { return _contractsToGenerate; }
    int32_t ContractsToGenerateOnAirlineUnlock() const { return _contractsToGenerateOnAirlineUnlock; }
    int32_t ContractsToGenerateOnAircraftUnlock() const { return _contractsToGenerateOnAircraftUnlock; }
    double RefuelPriceFactor() const { return _refuelPriceFactor; }
    double MinCateringCountFactor() const { return _minimumCateringFactor; }
    double MaxCateringCountFactor() const { return _maximumCateringFactor; }
    int32_t MealBuyPrice() const { return _mealBuyPrice; }
    int32_t MealSellPrice() const { return _mealSellPrice; }
    int32_t CateringBenefitsPerMeal() const { return _mealSellPrice - _mealBuyPrice; }
    double BaseServiceChance() const { return _baseServiceChance; }
    double ServiceChanceIncreasePerRelationship() const { return _serviceChanceIncreasePerRelationship; }

    // The Regular factor when isRegular, else the Charter one.
    double GetContractTypeFactorOnTakeoffAndPax(bool isRegular) const {
        return isRegular ? _regularFactorOnTakeoffAndPax : _charterFactorOnTakeoffAndPax;
    }
    double GetContractTypeFactorOnSigningReward(bool isRegular) const {
        return isRegular ? _regularFactorOnSigningReward : _charterFactorOnSigningReward;
    }
    // The slot's factor; any other value logs kSlotTimeNotFound and gives 0.
    double GetSlotTimeFactorOnTakeoffAndPax(airport::SlotTime slotTime) const;
    // The short, medium or long-haul value; any other haul type logs kHaulTypeNotFound and gives 0.
    double GetMinimumRefuelFactorForHaulType(HaulType haulType) const;
    double GetMaximumRefuelFactorForHaulType(HaulType haulType) const;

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

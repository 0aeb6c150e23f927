#include "simulation/vehicles/GlobalUpgradeAnalytics.h"

#include "simulation/SimulationEngine.h"
#include "simulation/vehicles/GlobalUpgradesManager.h"

namespace airport::global_upgrade_analytics {

using M = GlobalUpgradesManager;

std::vector<AnalyticsParameter> CateringTruckParameters(int32_t cateringTruckLevel) {
    return {
        {M::kCateringTruckAmount, int32_t{0}},
        {M::kCateringBuildingAmount, static_cast<int32_t>(SimulationEngine::EngineCateringBuildings().size())},
        {M::kCateringTruckLevel, cateringTruckLevel},
        {M::kRampAmount, int32_t{0}},
        {M::kCateringShContractSigned, int32_t{0}},
        {M::kCateringMhContractSigned, int32_t{0}},
        {M::kCateringLhContractSigned, int32_t{0}},
    };
}

std::vector<AnalyticsParameter> FuelTruckParameters(int32_t fuelTruckLevel) {
    return {
        {M::kFuelTruckAmount, int32_t{0}}, {M::kFuelBuildingAmount, int32_t{0}}, {M::kFuelTruckLevel, fuelTruckLevel},
        {M::kShRampAmount, int32_t{0}},    {M::kMhRampAmount, int32_t{0}},       {M::kLhRampAmount, int32_t{0}},
        {M::kFuelContractSigned, int32_t{0}},
    };
}

std::vector<AnalyticsParameter> InspectionCarParameters(int32_t inspectionCarLevel) {
    return {
        {M::kInspectionCarAmount, int32_t{0}},
        {M::kInspectionBuildingAmount, int32_t{0}},
        {M::kInspectionCarLevel, inspectionCarLevel},
        {M::kRampAmount, int32_t{0}},
        {M::kInspectionShContractSigned, int32_t{0}},
        {M::kInspectionMhContractSigned, int32_t{0}},
        {M::kInspectionLhContractSigned, int32_t{0}},
    };
}

}  // namespace airport::global_upgrade_analytics

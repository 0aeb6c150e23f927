/*
 * Builds the analytics parameters for the three service vehicle kinds: catering truck, fuel truck
 * and inspection car. Each builder takes the vehicle level from its caller and counts vehicles,
 * buildings and ramps from the simulation engine's registries at the moment of the call, so
 * nothing is cached between calls. The signed-contract counts go through two helpers that return
 * 0, which keeps their keys present in the result.
 */
#include "simulation/vehicles/GlobalUpgradeAnalytics.h"

#include "simulation/SimulationEngine.h"
#include "simulation/aircraft/EngineRamp.h"
#include "simulation/vehicles/GlobalUpgradesManager.h"
#include "simulation/vehicles/IEngineServiceEquipment.h"

namespace airport::global_upgrade_analytics {

namespace {

using M = GlobalUpgradesManager;

int32_t Count(EngineBuildableKind kind) { return static_cast<int32_t>(SimulationEngine::EngineBuildablesOfKind(kind).size()); }

// Empty ramp entries are skipped here, whereas the overall ramp amount in the catering and
// inspection sets is the plain size of the list.
int32_t RampsOfHaul(HaulType haul) {
    int32_t count = 0;
    for (const EngineRamp* ramp : SimulationEngine::EngineRamps())
        if (ramp && ramp->HaulType() == haul) ++count;
    return count;
}

// The vehicles assigned to the registered service buildings of a kind.
int32_t AssignedVehicles(EngineBuildableKind kind) {
    // Sums over buildings: two stations with 3 and 1 vehicles give 4. The cast yields null for an
    // empty entry or a buildable that is no service equipment, and either adds nothing.
    int32_t count = 0;
    for (IEngineBuildable* buildable : SimulationEngine::EngineBuildablesOfKind(kind))
        if (const auto* building = dynamic_cast<const IEngineServiceEquipment*>(buildable))
            count += static_cast<int32_t>(building->GetEngineVehicles().size());
    return count;
}

// The signed contracts that need a service, by haul: the contract registry does not list its
// contracts nor test their haul yet; the count is filled from the registry and the player's
// contract rows once it does.
int32_t SignedContractsNeeding(const char*, HaulType) { return 0; }
// Fuel has a single contract count with no haul split, unlike the services counted above.
int32_t SignedFuelContracts() { return 0; }

}  // namespace

// Ramps are reported as one total and contracts by haul; the inspection set has the same shape.
std::vector<AnalyticsParameter> CateringTruckParameters(int32_t cateringTruckLevel) {
    return {
        {M::kCateringTruckAmount, AssignedVehicles(EngineBuildableKind::CateringBuilding)},
        {M::kCateringBuildingAmount, static_cast<int32_t>(SimulationEngine::EngineCateringBuildings().size())},
        {M::kCateringTruckLevel, cateringTruckLevel},
        {M::kRampAmount, static_cast<int32_t>(SimulationEngine::EngineRamps().size())},
        {M::kCateringShContractSigned, SignedContractsNeeding("catering", HaulType::ShortHaul)},
        {M::kCateringMhContractSigned, SignedContractsNeeding("catering", HaulType::MediumHaul)},
        {M::kCateringLhContractSigned, SignedContractsNeeding("catering", HaulType::LongHaul)},
    };
}

// The split is the other way round from catering: ramps by haul, contracts as one number. With two
// short-haul, one medium-haul and one long-haul ramp this reports 2, 1 and 1, where the catering
// set reports 4.
std::vector<AnalyticsParameter> FuelTruckParameters(int32_t fuelTruckLevel) {
    return {
        {M::kFuelTruckAmount, AssignedVehicles(EngineBuildableKind::FuelStation)},
        {M::kFuelBuildingAmount, Count(EngineBuildableKind::FuelStation)},
        {M::kFuelTruckLevel, fuelTruckLevel},
        {M::kShRampAmount, RampsOfHaul(HaulType::ShortHaul)},
        {M::kMhRampAmount, RampsOfHaul(HaulType::MediumHaul)},
        {M::kLhRampAmount, RampsOfHaul(HaulType::LongHaul)},
        {M::kFuelContractSigned, SignedFuelContracts()},
    };
}

// The service name passed for the contract counts must stay that of this vehicle kind, as it is
// all that tells these calls from the catering ones.
std::vector<AnalyticsParameter> InspectionCarParameters(int32_t inspectionCarLevel) {
    return {
        {M::kInspectionCarAmount, AssignedVehicles(EngineBuildableKind::InspectionBuilding)},
        {M::kInspectionBuildingAmount, Count(EngineBuildableKind::InspectionBuilding)},
        {M::kInspectionCarLevel, inspectionCarLevel},
        {M::kRampAmount, static_cast<int32_t>(SimulationEngine::EngineRamps().size())},
        {M::kInspectionShContractSigned, SignedContractsNeeding("inspection", HaulType::ShortHaul)},
        {M::kInspectionMhContractSigned, SignedContractsNeeding("inspection", HaulType::MediumHaul)},
        {M::kInspectionLhContractSigned, SignedContractsNeeding("inspection", HaulType::LongHaul)},
    };
}

}  // namespace airport::global_upgrade_analytics

/*
 * Takes a snapshot of the live simulation and the signed contracts and turns it into the
 * name/value lists sent with the vehicle upgrade events. Three builders each return a fresh list,
 * filled through the small counting functions above them. The level is passed in by the caller,
 * while the other values are counted during the call, so a list describes the airport at that
 * moment. Nothing is cached or changed here.
 */
#include "game/simulation/vehicles/GlobalUpgradeAnalytics.h"

#include <optional>

#include "game/services/airlines/ContractInfoExtensions.h"
#include "game/data/config/Service.h"
#include "game/save/usersave/ContractHelpers.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/IEngineServiceEquipment.h"

namespace airport::global_upgrade_analytics {

namespace {

using M = GlobalUpgradesManager;

int32_t Count(EngineBuildableKind kind) { return static_cast<int32_t>(SimulationEngine::EngineBuildablesOfKind(kind).size()); }

int32_t SignedFuelContracts() { return SignedContractsNeeding(ServiceType::Fuel); }

}  // namespace

int32_t RampsOfHaul(HaulType haul) {
    int32_t count = 0;
    for (const EngineRamp* ramp : SimulationEngine::EngineRamps())
        if (ramp && ramp->HaulType() == haul) ++count;
    return count;
}

// Adds up vehicles, not buildings: two stations holding 3 and 2 vehicles give 5, where Count gives
// 2. The registry hands out IEngineBuildable pointers, so the cast reaches the equipment
// interface; a null entry or a buildable without that interface adds nothing.
int32_t AssignedVehicles(EngineBuildableKind kind) {
    int32_t count = 0;
    for (IEngineBuildable* buildable : SimulationEngine::EngineBuildablesOfKind(kind))
        if (const auto* building = dynamic_cast<const IEngineServiceEquipment*>(buildable))
            count += static_cast<int32_t>(building->GetEngineVehicles().size());
    return count;
}

// Without a haul type each row of the service counts, even one whose Info() is null. With one, the
// null test must come before the dereference, and a row without Info() is left out. Of 5 rows with
// one lacking Info(), the total is 5, but that row appears under no haul type.
int32_t SignedContractsNeeding(ServiceType service, std::optional<HaulType> haul) {
    int32_t count = 0;
    for (const auto& row : ContractHelpers::GetSignedContractsByService(service))
        if (!haul || (row->Info() && ContractInfoExtensions::IsOfHaulType(*row->Info(), *haul))) ++count;
    return count;
}

std::vector<AnalyticsParameter> CateringTruckParameters(int32_t cateringTruckLevel) {
    return {
        {M::kCateringTruckAmount, AssignedVehicles(EngineBuildableKind::CateringBuilding)},
        {M::kCateringBuildingAmount, static_cast<int32_t>(SimulationEngine::EngineCateringBuildings().size())},
        {M::kCateringTruckLevel, cateringTruckLevel},
        {M::kRampAmount, static_cast<int32_t>(SimulationEngine::EngineRamps().size())},
        {M::kCateringShContractSigned, SignedContractsNeeding(ServiceType::Catering, HaulType::ShortHaul)},
        {M::kCateringMhContractSigned, SignedContractsNeeding(ServiceType::Catering, HaulType::MediumHaul)},
        {M::kCateringLhContractSigned, SignedContractsNeeding(ServiceType::Catering, HaulType::LongHaul)},
    };
}

// Unlike the catering and inspection lists, this one splits the ramps by haul type and gives the
// contracts as a single total.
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

std::vector<AnalyticsParameter> InspectionCarParameters(int32_t inspectionCarLevel) {
    return {
        {M::kInspectionCarAmount, AssignedVehicles(EngineBuildableKind::InspectionBuilding)},
        {M::kInspectionBuildingAmount, Count(EngineBuildableKind::InspectionBuilding)},
        {M::kInspectionCarLevel, inspectionCarLevel},
        {M::kRampAmount, static_cast<int32_t>(SimulationEngine::EngineRamps().size())},
        {M::kInspectionShContractSigned, SignedContractsNeeding(ServiceType::Inspection, HaulType::ShortHaul)},
        {M::kInspectionMhContractSigned, SignedContractsNeeding(ServiceType::Inspection, HaulType::MediumHaul)},
        {M::kInspectionLhContractSigned, SignedContractsNeeding(ServiceType::Inspection, HaulType::LongHaul)},
    };
}

}  // namespace airport::global_upgrade_analytics

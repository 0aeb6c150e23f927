/*
 * Turns an upgrade configuration into the live upgrade object that belongs to its class. A table
 * of small makers is tried from top to bottom; each tests the configuration's dynamic type, and
 * the first match builds the object from the typed configuration, the purchase times and the
 * buildable id. Capacity is the one case where the class does not settle the result, so the
 * caller's kind picks that maker beforehand.
 */
#include "game/simulation/equipment/UpgradeFactory.h"

#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractRefreshUpgrade.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractSignLimitUpgrade.h"
#include "game/simulation/equipment/EngineAdministrativeBuildingContractUpgrade.h"
#include "game/simulation/equipment/EngineCateringCapacity.h"
#include "game/simulation/equipment/EngineCateringProductionSpeed.h"
#include "game/simulation/equipment/EngineEquipmentAoE.h"
#include "game/simulation/equipment/EngineEquipmentAsphalt.h"
#include "game/simulation/equipment/EngineEquipmentHaulTypeCompatibility.h"
#include "game/simulation/equipment/EngineEquipmentSpeed.h"
#include "game/simulation/equipment/EngineEquipmentWearReduction.h"
#include "game/simulation/equipment/EngineFuelDepotCapacity.h"
#include "game/simulation/equipment/EngineFuelDepotSupply.h"
#include "game/simulation/equipment/EngineServiceFlow.h"
#include "game/simulation/equipment/EngineTaxiwayRoadMarkings.h"
#include "game/simulation/equipment/EngineTruckCount.h"
#include "game/simulation/equipment/EngineVehicleDepotMaintenanceAgentCountUpgrade.h"
#include "game/simulation/equipment/EngineVehicleDepotMaintenanceAgentLevelUpgrade.h"
#include "game/simulation/equipment/PlaneHangarHaulTypeUpgrade.h"

namespace airport {
namespace {

// One row of the maker table. A null result means "not my class", which lets the caller go on to
// the next row.
template <class TUpgrade, class TInfo>
std::unique_ptr<IUpgrade> MakeIf(UpgradeInfo* info, const rx::ReactiveCollection<int64_t>& times, const std::string& buildableId) {
    // The cast also accepts classes derived from TInfo, so a row for a base class placed above one
    // for its subclass would take the subclass's configurations.
    if (auto* typed = dynamic_cast<TInfo*>(info)) return std::make_unique<TUpgrade>(typed, times, buildableId);
    return nullptr;
}

}  // namespace

bool UpgradeFactoryCatalogue::MakesUpgradeFor(const UpgradeInfo& info) { return UpgradeInfo::HasUpgradeFactory(info); }

// Keeps GameEngine out of the header, whose UpgradeFactory template calls this to stamp a new
// upgrade.
int64_t UpgradeFactoryCatalogue::Now() { return GameEngine::GetTime(); }

std::unique_ptr<IUpgrade> UpgradeFactoryCatalogue::CreateEquipmentUpgrade(UpgradeInfo* info,
                                                                          const rx::ReactiveCollection<int64_t>& upgradeTimes,
                                                                          const std::string& buildableId,
                                                                          CapacityUpgradeKind capacityKind) {
    // Must precede the table: a null info would fail every cast and then be dereferenced for the
    // message of the final throw.
    if (!info) throw std::out_of_range("info: no upgrade configuration");
    // In this order.
    using Maker = std::unique_ptr<IUpgrade> (*)(UpgradeInfo*, const rx::ReactiveCollection<int64_t>&, const std::string&);
    // Both candidates accept CapacityInfo, so only one of them may enter the table. UpgradeFactory
    // passes Catering when its TUpgrade is EngineCateringCapacity and FuelDepot otherwise.
    const Maker capacity = capacityKind == CapacityUpgradeKind::Catering ? &MakeIf<EngineCateringCapacity, CapacityInfo>
                                                                         : &MakeIf<EngineFuelDepotCapacity, CapacityInfo>;
    // A new equipment upgrade needs a row here; without a matching one its configuration ends in
    // the throw below.
    const Maker makers[] = {
        &MakeIf<EngineEquipmentAsphalt, AsphaltInfo>,
        &MakeIf<EngineEquipmentWearReduction, WearReductionInfo>,
        &MakeIf<EngineTaxiwayRoadMarkings, RoadMarkingsInfo>,
        &MakeIf<EngineEquipmentSpeed, SpeedInfo>,
        capacity,
        &MakeIf<EngineFuelDepotSupply, SupplyLimitInfo>,
        &MakeIf<EngineEquipmentAoE, AoEInfo>,
        &MakeIf<EngineTruckCount, TruckCountUpgradeInfo>,
        &MakeIf<EngineServiceFlow, FlowUpgradeInfo>,
        &MakeIf<EngineCateringProductionSpeed, ItemProductionInfo>,
        &MakeIf<EngineEquipmentHaulTypeCompatibility, HaulTypeCompatibilityInfo>,
        &MakeIf<EngineAdministrativeBuildingContractUpgrade, ContractsToGenerateInfo>,
        &MakeIf<EngineAdministrativeBuildingContractRefreshUpgrade, ContractRefreshInfo>,
        &MakeIf<EngineAdministrativeBuildingContractSignLimitUpgrade, ContractsToSignLimitInfo>,
        &MakeIf<EngineVehicleDepotMaintenanceAgentLevelUpgrade, MaintenanceAgentLevelInfo>,
        &MakeIf<EngineVehicleDepotMaintenanceAgentCountUpgrade, MaintenanceAgentCountInfo>,
        &MakeIf<PlaneHangarHaulTypeUpgrade, PlaneHangarHaulTypeUpgradeInfo>,
    };
    for (Maker make : makers)
        if (std::unique_ptr<IUpgrade> upgrade = make(info, upgradeTimes, buildableId)) return upgrade;
    // UpgradeInstance lets this pass before it has stored anything, so its next call tries again.
    throw std::out_of_range("info: no equipment upgrade is made for the configuration '" + info->Id() + "'");
}

}  // namespace airport

// The upgrade configurations that the simulation's upgrade factories make objects of, checked
// when the content pack is loaded (the factories themselves live in the simulation).
#include "game/data/config/UpgradeInfo.h"

#include "game/data/config/AoEInfo.h"
#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/CapacityInfo.h"
#include "game/data/config/ContractRefreshInfo.h"
#include "game/data/config/ContractsToGenerateInfo.h"
#include "game/data/config/ContractsToSignLimitInfo.h"
#include "game/data/config/FlowUpgradeInfo.h"
#include "game/data/config/HaulTypeCompatibilityInfo.h"
#include "game/data/config/ItemProductionInfo.h"
#include "game/data/config/MaintenanceAgentCountInfo.h"
#include "game/data/config/MaintenanceAgentLevelInfo.h"
#include "game/data/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "game/data/config/RoadMarkingsInfo.h"
#include "game/data/config/SpeedInfo.h"
#include "game/data/config/SupplyLimitInfo.h"
#include "game/data/config/TruckCountUpgradeInfo.h"
#include "game/data/config/TruckLevelUpgradeInfo.h"
#include "game/data/config/WearReductionInfo.h"

namespace airport {
namespace {

// Tests the run-time class of the info, so a reference to the base is enough. A class derived from
// a listed one also matches.
template <class... TInfos>
bool IsOneOf(const UpgradeInfo& info) {
    // The fold stops at the first type that matches. The cast is made on a pointer because a
    // failed pointer cast gives null, while a failed reference cast would throw.
    return (... || (dynamic_cast<const TInfos*>(&info) != nullptr));
}

}  // namespace

// CheckReferences asks this for the object being checked, and false there refuses the pack. A new
// info class therefore has to be named in the list below, with its header included, before assets
// of that class can load.
bool UpgradeInfo::HasUpgradeFactory(const UpgradeInfo& info) {
    return IsOneOf<AsphaltInfo, WearReductionInfo, RoadMarkingsInfo, SpeedInfo, CapacityInfo, SupplyLimitInfo, AoEInfo,
                   TruckCountUpgradeInfo, FlowUpgradeInfo, ItemProductionInfo, HaulTypeCompatibilityInfo, ContractsToGenerateInfo,
                   ContractRefreshInfo, ContractsToSignLimitInfo, MaintenanceAgentLevelInfo, MaintenanceAgentCountInfo,
                   PlaneHangarHaulTypeUpgradeInfo, TruckLevelUpgradeInfo>(info);
}

}  // namespace airport

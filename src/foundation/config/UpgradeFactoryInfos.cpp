// The upgrade configurations that the simulation's upgrade factories make objects of, checked
// when the content pack is loaded (the factories themselves live in the simulation).
#include "foundation/config/UpgradeInfo.h"

#include "foundation/config/AoEInfo.h"
#include "foundation/config/AsphaltInfo.h"
#include "foundation/config/CapacityInfo.h"
#include "foundation/config/ContractRefreshInfo.h"
#include "foundation/config/ContractsToGenerateInfo.h"
#include "foundation/config/ContractsToSignLimitInfo.h"
#include "foundation/config/FlowUpgradeInfo.h"
#include "foundation/config/HaulTypeCompatibilityInfo.h"
#include "foundation/config/ItemProductionInfo.h"
#include "foundation/config/MaintenanceAgentCountInfo.h"
#include "foundation/config/MaintenanceAgentLevelInfo.h"
#include "foundation/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "foundation/config/RoadMarkingsInfo.h"
#include "foundation/config/SpeedInfo.h"
#include "foundation/config/SupplyLimitInfo.h"
#include "foundation/config/TruckCountUpgradeInfo.h"
#include "foundation/config/TruckLevelUpgradeInfo.h"
#include "foundation/config/WearReductionInfo.h"

namespace airport {
namespace {

// Tests the object's runtime type against each listed type. A class derived from a listed one
// matches as well.
template <class... TInfos>
bool IsOneOf(const UpgradeInfo& info) {
    // Casting the address gives null on a mismatch, where casting the reference would throw. The
    // fold stops at the first match: a CapacityInfo succeeds on the fifth cast in the list below
    // and the rest are not tried.
    return (... || (dynamic_cast<const TInfos*>(&info) != nullptr));
}

}  // namespace

// The list is kept by hand and nothing here ties it to the factories. A new upgrade configuration
// that derives from none of these types yields false until it is added, along with its header,
// since dynamic_cast needs the complete class.
bool UpgradeInfo::HasUpgradeFactory(const UpgradeInfo& info) {
    return IsOneOf<AsphaltInfo, WearReductionInfo, RoadMarkingsInfo, SpeedInfo, CapacityInfo, SupplyLimitInfo, AoEInfo,
                   TruckCountUpgradeInfo, FlowUpgradeInfo, ItemProductionInfo, HaulTypeCompatibilityInfo, ContractsToGenerateInfo,
                   ContractRefreshInfo, ContractsToSignLimitInfo, MaintenanceAgentLevelInfo, MaintenanceAgentCountInfo,
                   PlaneHangarHaulTypeUpgradeInfo, TruckLevelUpgradeInfo>(info);
}

}  // namespace airport

// Reading the configurations of the administrative building, the plane hangar and the worksites.
#include "game/data/config/AdministrativeBuildingInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/ContractRefreshInfo.h"
#include "game/data/config/ContractsToGenerateInfo.h"
#include "game/data/config/ContractsToSignLimitInfo.h"
#include "game/data/config/EngineWorksiteInfo.h"
#include "game/data/config/PlaneHangarHaulTypeUpgradeInfo.h"
#include "game/data/config/PlaneHangarInfo.h"

namespace airport {

// The three references are read without asking Has first, unlike the optional ones of the engine
// worksite below, so the pack has to name each of them.
void AdministrativeBuildingInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    reader.Reference("contractsToGenerateInfo", _contractsToGenerateInfo);
    reader.Reference("contractRefreshInfo", _contractRefreshInfo);
    reader.Reference("contractsToSignInfo", _contractsToSignInfo);
}

// The haul type upgrade is likewise read without a Has test, after the common equipment fields.
void PlaneHangarInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    reader.Reference("haulTypeUpgrade", _haulTypeUpgrade);
}

void EngineWorksiteInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    // This level and the three amounts and times below may be 0 but not negative.
    _unlockLevel = reader.Int("unlockLevel", Bound::NonNegative);
    _currencyType = reader.Enum<airport::CurrencyType>("currencyType");
    _currencyAmount = reader.Int("currencyAmount", Bound::NonNegative);
    _deliveryTimer = reader.Int("deliveryTimer", Bound::NonNegative);
    _deliveryAmount = reader.Int("deliveryAmount", Bound::NonNegative);
    // Emptied first, so that a worksite read again without the key ends with no prerequisites
    // instead of its earlier ones.
    prerequisiteWorksites.clear();
    if (reader.Has("prerequisiteWorksites")) reader.ReferenceList("prerequisiteWorksites", prerequisiteWorksites);
    // Null means that the worksite is linked to no other; the reset drops a link from an earlier
    // read.
    linkedToWorksite = nullptr;
    if (reader.Has("linkedToWorksite")) reader.Reference("linkedToWorksite", linkedToWorksite);
}

}  // namespace airport

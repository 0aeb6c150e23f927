/*
 * Loads the fields of a ramp's configuration in layers: the passenger ramp's read runs the shared
 * ramp read, which runs the equipment read first, and then takes its own haul type.
 */
#include "game/data/config/GenericRampInfo.h"

#include "game/data/config/AsphaltInfo.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/GeneralAviationRampInfo.h"
#include "game/data/config/RampInfo.h"
#include "game/data/config/WearReductionInfo.h"

namespace airport {

void GenericRampInfo::Read(ConfigReader& reader) {
    EquipmentInfo::Read(reader);
    reader.Reference("asphaltInfo", _asphaltInfo);
    reader.Reference("wearReductionInfo", _wearReductionInfo);
}

void RampInfo::Read(ConfigReader& reader) {
    GenericRampInfo::Read(reader);
    // GeneralAviation is itself a HaulType value, so parsing alone does not rule it out; the check
    // after it does.
    _haulType = reader.Enum<airport::HaulType>("haulType");
    // The ramp's daily-cost ledger id and its aircraft size come from it.
    if (_haulType == airport::HaulType::GeneralAviation) reader.Fail("haulType", "a passenger ramp takes ShortHaul, MediumHaul or LongHaul");
}

}  // namespace airport

/*
 * Tells whether a contract's aircraft has a given haul type by following contract, model and
 * aircraft type; a missing link gives false whichever type is asked.
 */
#include "game/services/airlines/ContractInfoExtensions.h"

#include "game/services/airlines/ContractInfo.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"

namespace airport {

bool ContractInfoExtensions::IsOfHaulType(const ContractInfo& contract, HaulType haulType) {
    const AircraftModel* model = contract.GetAircraftModel();
    const PAXAircraftType* type = model ? model->AircraftType() : nullptr;
    return type && type->GetHaulType() == haulType;
}

}  // namespace airport

/*
 * Matches a contract's haul type through its aircraft model's type; a contract lacking either
 * matches no haul type, not even GeneralAviation.
 */
#include "airlines/ContractInfoExtensions.h"

#include "airlines/ContractInfo.h"
#include "foundation/config/AircraftModel.h"
#include "foundation/config/PAXAircraftType.h"

namespace airport {

bool ContractInfoExtensions::IsOfHaulType(const ContractInfo& contract, HaulType haulType) {
    const AircraftModel* model = contract.GetAircraftModel();
    const PAXAircraftType* type = model ? model->AircraftType() : nullptr;
    return type && type->GetHaulType() == haulType;
}

}  // namespace airport

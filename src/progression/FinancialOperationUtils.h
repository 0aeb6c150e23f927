#pragma once
// Small helpers of the ledger shared by the aircraft and the services that book money.
#include "foundation/HaulType.h"
#include "foundation/FinancialOperationCategory.h"

namespace airport {

class FinancialOperationUtils {
public:
    // ShortHaul, MediumHaul, LongHaul → their categories; any other haul type is logged and gives
    // AirportApron.
    static FinancialOperationCategory HaulTypeToFinancialCategory(HaulType haulType);
};

}  // namespace airport

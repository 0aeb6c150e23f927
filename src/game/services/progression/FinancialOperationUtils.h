#pragma once
// Small helpers of the ledger shared by the aircraft and the services that book money.
#include "game/data/core/HaulType.h"
#include "game/data/core/FinancialOperationCategory.h"

namespace airport {

class FinancialOperation;
class FinancialOperationConfig;

class FinancialOperationUtils {
public:
    // ShortHaul, MediumHaul, LongHaul → their categories; any other haul type is logged and gives
    // AirportApron.
    static FinancialOperationCategory HaulTypeToFinancialCategory(HaulType haulType);
    // Pays a price when affordable: an unaffordable one shows the not-enough-currency feedback and
    // gives false; an affordable one goes through CurrencyManager::Remove, true. A negative value,
    // which Remove refuses, gives false with an issue report: nothing was charged. A price paid
    // through a currency's paying behaviour is left negated, as Remove leaves it.
    static bool TryExecute(FinancialOperation& operation);
    static bool TryExecute(FinancialOperation&& operation) { return TryExecute(operation); }
    // The config's price, category Default, notified, dated now.
    static bool TryExecute(const FinancialOperationConfig& config);
};

}  // namespace airport

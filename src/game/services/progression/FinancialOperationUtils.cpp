/*
 * Maps haul types to finance categories and pays prices through the currency manager. The paying
 * overloads all end in the one that takes a reference, which checks the balance, refuses negative
 * prices and only then removes the money. Callers should grant the goods only when the result is
 * true.
 */
#include "game/services/progression/FinancialOperationUtils.h"

#include <string>

#include "engine/Debug.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"

namespace airport {

FinancialOperationCategory FinancialOperationUtils::HaulTypeToFinancialCategory(HaulType haulType) {
    switch (haulType) {
        case HaulType::ShortHaul: return FinancialOperationCategory::ShortHaul;
        case HaulType::MediumHaul: return FinancialOperationCategory::MediumHaul;
        case HaulType::LongHaul: return FinancialOperationCategory::LongHaul;
        default:
            // An unknown haul type is booked under a real category, so the amount still appears in
            // the finances while the log shows the mistake.
            engine::Debug::LogError("Unknown haul type for financial category: " + Tinkerholt::Extensions::EnumNames<HaulType>::Name(haulType));
            return FinancialOperationCategory::AirportApron;
    }
}

bool FinancialOperationUtils::TryExecute(FinancialOperation& operation) {
    // The balance check comes first, so an unaffordable price ends here without a report. A
    // negative price that passes it is caught by the next test.
    if (!CurrencyManager::CanAfford(operation.Currency(), operation.Value())) return false;
    if (operation.Value() < 0) {
        // Remove refuses it, so granting what it pays for would give it away.
        DebugUtils::ReportIssue(CustomException(
            DebugUtils::CreateDebugMessage("A price of " + std::to_string(operation.Value()) + " for " +
                                           Tinkerholt::Extensions::EnumNames<FinancialOperationId>::Name(operation.Id()) +
                                           " is negative: nothing was charged"),
            nullptr, StackTraces::Current()));
        return false;
    }
    // Remove works on the caller's own object and may change its value, so read the price before
    // this call if it is needed afterwards.
    CurrencyManager::Remove(operation);
    return true;
}

bool FinancialOperationUtils::TryExecute(const FinancialOperationConfig& config) {
    return TryExecute(FinancialOperation(config, FinancialOperationCategory::Default, true));
}

}  // namespace airport

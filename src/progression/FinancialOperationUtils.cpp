/*
 * Maps a flight's haul type to the finance category its money is booked under, with a logged
 * fallback for other values.
 */
#include "progression/FinancialOperationUtils.h"

#include <string>

#include "engine/Debug.h"
#include "foundation/tinkerholt/EnumNames.h"

namespace airport {

FinancialOperationCategory FinancialOperationUtils::HaulTypeToFinancialCategory(HaulType haulType) {
    switch (haulType) {
        case HaulType::ShortHaul: return FinancialOperationCategory::ShortHaul;
        case HaulType::MediumHaul: return FinancialOperationCategory::MediumHaul;
        case HaulType::LongHaul: return FinancialOperationCategory::LongHaul;
        // Also catches values outside the enum, so the caller gets a usable category and the
        // booking can go on.
        default:
            engine::Debug::LogError("Unknown haul type for financial category: " + Tinkerholt::Extensions::EnumNames<HaulType>::Name(haulType));
            return FinancialOperationCategory::AirportApron;
    }
}

}  // namespace airport

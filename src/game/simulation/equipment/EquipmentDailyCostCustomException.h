#pragma once
// Reported when the daily processing meets equipment with a daily cost but no ledger id to book
// it under: the cost is not booked and the other equipment still pay.
#include <exception>
#include <string>

#include "game/data/core/CustomException.h"
#include "game/data/core/StackTraces.h"

namespace airport {

class EquipmentDailyCostCustomException : public CustomException {
public:
    explicit EquipmentDailyCostCustomException(const std::string& message, std::exception_ptr innerException = nullptr)
        : CustomException(message, innerException, StackTraces::Current()) {}

    static std::string Reason(const std::string& typeName, const std::string& uid, int64_t dailyCost) {
        return "Daily cost of " + std::to_string(dailyCost) + " for " + typeName + " " + uid + " has no ledger id; not booked";
    }
};

}  // namespace airport

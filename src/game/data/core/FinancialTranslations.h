/*
 * Holds the text key for the business angel's financial log entry.
 */
#pragma once
namespace airport {

class FinancialTranslations {
public:
    static constexpr const char* BusinessAngel = "Logs/FinancialOperations/BusinessAngel";
};

}  // namespace airport

/*
 * Sums the ledger with one grouped query, then walks the registered currencies and compares the
 * balance each holds with the figure those sums predict. The two halves meet in a map keyed by
 * currency id, so a sum whose id belongs to no registered currency is not looked at. Balances come
 * from the live Currency objects, so these must already hold their loaded values when the check
 * runs.
 */
#include "game/save/usersave/LedgerCheck.h"

#include <map>

#include "base/SaturatingMath.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/StackTraces.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"

namespace airport {

LedgerBalanceException::LedgerBalanceException(const std::string& message) : CustomException(message, nullptr, StackTraces::Current()) {}

std::vector<LedgerDifference> LedgerCheck::ReportDifferences(DatabaseUserSave& userSave) {
    std::map<std::string, int64_t> sums;
    try {
        userSave.Database().ExecuteRead(
            std::string("SELECT \"currency_id\", SUM(\"value\") FROM \"") + DatabaseUserSave::FinancialOperationTable +
                "\" WHERE \"currency_id\" IS NOT NULL GROUP BY \"currency_id\";",
            [&sums](const Ledgerwick::DataReader& row) { sums[std::string(row.GetText(0))] = row.IsNull(1) ? 0 : row.GetInt64(1); });
    } catch (const std::exception& error) {
        // Going on with missing or partial sums would make sound balances look wrong, so the check
        // stops here. An empty result therefore means either no difference or no readable ledger.
        DebugUtils::ReportIssue(LedgerBalanceException(
            DebugUtils::CreateDebugMessage(std::string("The ledger could not be summed to check the balances: ") + error.what())));
        return {};
    }
    std::vector<LedgerDifference> differences;
    for (const Currency* currency : CurrencyManager::Currencies()) {
        const CurrencyInfo* info = currency ? currency->Info() : nullptr;
        if (!info) continue;
        const auto found = sums.find(info->Id());
        LedgerDifference difference{info->Id(), currency->Value(), info->InitialValue(), found == sums.end() ? 0 : found->second};
        // With a starting value of 500 and a ledger sum of -200, a balance of 300 passes and 350
        // is reported. A currency without ledger rows has sum 0 and must still hold its starting
        // value.
        if (SaturatingMath::Add(difference.startingValue, difference.ledgerSum) == difference.balance) continue;
        DebugUtils::ReportIssue(LedgerBalanceException(DebugUtils::CreateDebugMessage(
            "The balance of " + difference.currencyId + " is " + std::to_string(difference.balance) + " where its starting value " +
            std::to_string(difference.startingValue) + " and its ledger's " + std::to_string(difference.ledgerSum) + " give " +
            std::to_string(SaturatingMath::Add(difference.startingValue, difference.ledgerSum)) + "; neither was changed")));
        // Moved only now, because the message above still reads currencyId.
        differences.push_back(std::move(difference));
    }
    return differences;
}

}  // namespace airport

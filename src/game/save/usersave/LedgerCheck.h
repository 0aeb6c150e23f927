#pragma once
// The start-up's check of the money: after the load, each registered currency's balance against
// its starting value plus the sum of its ledger rows ("financial_operation"). The starting value
// is the currency's initial value in the content pack (CurrencyInfo's initialValue), the balance a
// new save's "currency" row is created with; it is no ledger row. A difference (a save damaged by
// an older build, where a balance and its row were written apart) is reported once as an issue;
// neither the balance nor the ledger is rewritten.
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/core/CustomException.h"

namespace airport {

class DatabaseUserSave;

class LedgerBalanceException : public CustomException {
public:
    explicit LedgerBalanceException(const std::string& message);
};

struct LedgerDifference {
    std::string currencyId;
    int64_t balance = 0;
    int64_t startingValue = 0;
    int64_t ledgerSum = 0;
};

class LedgerCheck {
public:
    // The currencies whose balance differs from starting value + ledger, each reported once (a
    // LedgerBalanceException naming the currency and the three figures). A ledger that cannot be
    // read or summed is reported as such and gives no difference.
    static std::vector<LedgerDifference> ReportDifferences(DatabaseUserSave& userSave);
};

}  // namespace airport

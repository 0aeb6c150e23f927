#pragma once
// A designer-set money movement: an amount of a currency and the ledger id it is booked under
// (a shop's income per customer, an expansion's price).
//
// Content-pack form (a nested object): {"currency": currency id, "value": amount, "id":
// FinancialOperationId name}.
#include <string_view>

#include "game/data/config/CurrencyOperationInfo.h"
#include "game/data/core/FinancialOperationId.h"

namespace airport {

class FinancialOperationConfig : public CurrencyOperationInfo {
public:
    FinancialOperationConfig() = default;
    FinancialOperationConfig(FinancialOperationId id, CurrencyInfo* currency, int64_t value)
        : CurrencyOperationInfo(currency, value), _id(id) {}

    FinancialOperationId Id() const { return _id; }

    // Reads the nested object `key`, the amount held to `valueBound`. The currency is a
    // reference: the object must stay where it is until the content pack has resolved it.
    void Read(ConfigReader& reader, std::string_view key, Bound valueBound);
    // The same from the operation's own object (an entry of a list).
    void ReadEntry(ConfigReader& operation, Bound valueBound);

private:
    FinancialOperationId _id = FinancialOperationId::BusinessAngelBank;
};

}  // namespace airport

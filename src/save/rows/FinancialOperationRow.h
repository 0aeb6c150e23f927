/*
 * Holds a financial operation as plain values and tells the row mapping which field belongs to
 * which column. Enum values travel as member names and the currency as its id.
 */
#pragma once
// One ledger entry of table "financial_operation".
#include <cstdint>
#include <string>

#include "save/ledgerwick/RowMapping.h"
#include "save/rows/DatabaseRow.h"

namespace airport {

class FinancialOperationRow : public DatabaseRow {
public:
    // Gives a row with empty texts and zero numbers, to be filled in later.
    FinancialOperationRow() = default;
    FinancialOperationRow(std::string operationId, std::string currencyId, int64_t date, int64_t value, std::string category)
        : _operationId(std::move(operationId)), _currencyId(std::move(currencyId)), _date(date), _value(value),
          _category(std::move(category)) {}

    std::string _operationId;  // FinancialOperationId member name
    // Empty when the saved operation had no currency.
    std::string _currencyId;
    int64_t _date = 0;  // game time
    int64_t _value = 0;
    std::string _category;  // FinancialOperationCategory member name

    // Each member pointer ties a field to its column, so a field added above needs its own line
    // here to be mapped.
    static void DescribeColumns(Ledgerwick::RowMap<FinancialOperationRow>& map) {
        map.Field("_operationId", &FinancialOperationRow::_operationId).Rename("operation_id");
        map.Field("_currencyId", &FinancialOperationRow::_currencyId).Rename("currency_id");
        map.Field("_date", &FinancialOperationRow::_date);
        map.Field("_value", &FinancialOperationRow::_value);
        map.Field("_category", &FinancialOperationRow::_category);
    }
};

}  // namespace airport

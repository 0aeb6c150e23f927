#pragma once
// One ledger entry of table "financial_operation". The entry's notify flag is not saved.
#include <cstdint>
#include <limits>
#include <string>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class FinancialOperation;

class FinancialOperationRow : public DatabaseRow {
public:
    FinancialOperationRow() = default;
    // The texts as they are (the ledger's monthly summary rows are built so).
    FinancialOperationRow(std::string operationId, std::string currencyId, int64_t date, int64_t value, std::string category)
        : _operationId(std::move(operationId)), _currencyId(std::move(currencyId)), _date(date), _value(value),
          _category(std::move(category)) {}
    // Its id's member name, its currency's id ("" without one), date, value and its category's
    // member name.
    explicit FinancialOperationRow(const FinancialOperation& operation);
    // Reads the row back into the operation (the currency by its registered id, a blank category
    // as Default, not notified). A row whose operation id names no kind is logged ("Unknown
    // enum: ") and leaves the operation as it was.
    void Restore(FinancialOperation& operation) const;

    const std::string& OperationId() const { return _operationId; }
    const std::string& CurrencyId() const { return _currencyId; }
    int64_t Date() const { return _date; }
    int64_t Value() const { return _value; }
    const std::string& Category() const { return _category; }
    // Adds the modifier to the value (a negative one lowers it).
    void AddToValue(int64_t modifier);

    std::string _operationId;  // FinancialOperationId member name
    std::string _currencyId;
    int64_t _date = 0;  // game time
    int64_t _value = 0;
    std::string _category;  // FinancialOperationCategory member name

    static void DescribeColumns(Ledgerwick::RowMap<FinancialOperationRow>& map) {
        map.Field("_operationId", &FinancialOperationRow::_operationId).Rename("operation_id");
        map.Field("_currencyId", &FinancialOperationRow::_currencyId).Rename("currency_id");
        map.Field("_date", &FinancialOperationRow::_date);
        map.Field("_value", &FinancialOperationRow::_value);
        map.Field("_category", &FinancialOperationRow::_category);
    }
};

}  // namespace airport

#pragma once
// One currency balance of table "currency" (the player's experience also sits here, as the row
// "experience").
#include <cstdint>
#include <string>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class Currency;

class CurrencyRow : public DatabaseRow {
public:
    CurrencyRow() = default;
    CurrencyRow(std::string id, int64_t value) : _id(std::move(id)), _value(value) {}
    // Its configuration's id and its current balance.
    explicit CurrencyRow(const Currency& currency);
    const std::string& Id() const { return _id; }
    int64_t Value() const { return _value; }

    std::string _id;
    int64_t _value = 0;

    static void DescribeColumns(Ledgerwick::RowMap<CurrencyRow>& map) {
        map.Field("_id", &CurrencyRow::_id).Field("_value", &CurrencyRow::_value);
    }
};

}  // namespace airport

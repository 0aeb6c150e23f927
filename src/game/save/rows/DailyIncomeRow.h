#pragma once
// The shape of a "daily_income" row (the daily-income writes and reads name their columns
// directly). Filled by the row mapping only.
#include <cstdint>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class DailyIncomeRow : public DatabaseRow {
public:
    int64_t Income() const { return _income; }
    int32_t Timestamp() const { return _timestamp; }

    static void DescribeColumns(Ledgerwick::RowMap<DailyIncomeRow>& map) {
        map.Field("_income", &DailyIncomeRow::_income).Rename("income");
        map.Field("_timestamp", &DailyIncomeRow::_timestamp).Rename("timestamp");
    }

private:
    int64_t _income = 0;  // money: 64 bits, as the INTEGER column stores it
    int32_t _timestamp = 0;
};

}  // namespace airport

#pragma once
// One delay of a contract, table "delay": the total delay of one flown flight, as the scoring
// records it.
#include <cstdint>
#include <string>

#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

class ContractDelayRow {
public:
    ContractDelayRow() = default;
    ContractDelayRow(std::string contractId, int64_t delay) : _contractId(std::move(contractId)), _delay(delay) {}

    std::string _contractId;
    int64_t _delay = 0;

    const std::string& ContractId() const { return _contractId; }
    int64_t Delay() const { return _delay; }

    static void DescribeColumns(Ledgerwick::RowMap<ContractDelayRow>& map) {
        map.Field("_contractId", &ContractDelayRow::_contractId).Rename("contract_id");
        map.Field("_delay", &ContractDelayRow::_delay).Rename("delay");
    }
};

}  // namespace airport

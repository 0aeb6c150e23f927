#pragma once
// One temporary construction worker, table "temporary_workers".
#include <cstdint>
#include <string>

#include "game/data/core/WorkerType.h"
#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

class TemporaryWorkerRow {
public:
    TemporaryWorkerRow() = default;
    // From a construction worker: its kind and its expiration date.
    TemporaryWorkerRow(WorkerType temporaryWorkerType, int64_t expirationDate)
        : _temporaryWorkerType(Tinkerholt::Extensions::EnumNames<WorkerType>::Name(temporaryWorkerType)), _expirationDate(expirationDate) {}

    // The stored WorkerType member name.
    const std::string& TemporaryWorkerType() const { return _temporaryWorkerType; }
    int64_t ExpirationDate() const { return _expirationDate; }

    static void DescribeColumns(Ledgerwick::RowMap<TemporaryWorkerRow>& map) {
        map.Field("_temporaryWorkerType", &TemporaryWorkerRow::_temporaryWorkerType).Rename("temporary_worker_type");
        map.Field("_expirationDate", &TemporaryWorkerRow::_expirationDate).Rename("temporary_worker_expiration_date");
    }

private:
    std::string _temporaryWorkerType;
    int64_t _expirationDate = 0;
};

}  // namespace airport

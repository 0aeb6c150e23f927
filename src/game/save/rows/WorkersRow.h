#pragma once
// The counts of additional construction workers, the single row of table "workers". Filled by
// the row mapping only.
#include <cstdint>

#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

class WorkersRow {
public:
    int32_t AdditionalInteriorWorkerCount() const { return _additionalInteriorWorkerCount; }
    int32_t AdditionalExteriorWorkerCount() const { return _additionalExteriorWorkerCount; }

    static void DescribeColumns(Ledgerwick::RowMap<WorkersRow>& map) {
        map.Field("_additionalInteriorWorkerCount", &WorkersRow::_additionalInteriorWorkerCount).Rename("additional_interior_worker_count");
        map.Field("_additionalExteriorWorkerCount", &WorkersRow::_additionalExteriorWorkerCount).Rename("additional_exterior_worker_count");
    }

private:
    int32_t _additionalInteriorWorkerCount = 0;
    int32_t _additionalExteriorWorkerCount = 0;
};

}  // namespace airport

#pragma once
// A temporary worker of the builder: its kind and when it expires (Unix seconds), made when
// temporary workers are added or restored.
#include <cstdint>

#include "base/DateTime.h"
#include "game/data/core/WorkerType.h"
#include "game/data/core/Utils.h"

namespace airport {

class Worker {
public:
    Worker(airport::WorkerType workerType, const DateTime& expirationDate)
        : WorkerType(workerType), ExpirationDate(Utils::ToLong(expirationDate)) {}

    airport::WorkerType WorkerType;
    int64_t ExpirationDate = 0;
};

}  // namespace airport

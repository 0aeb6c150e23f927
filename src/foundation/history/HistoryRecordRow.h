#pragma once
// The save row of a history record (table "history"): the kind as its enumeration name, the
// description, the game date, the expiration date and the warning flag.
#include <cstdint>
#include <string>

namespace airport {

struct HistoryRecordRow {
    std::string recordId;
    std::string description;
    int64_t gameDate = 0;
    int64_t expirationDate = 0;
    bool isWarning = false;
};

}  // namespace airport

#pragma once
// The state a Database shares with its streams.
#include <sqlite3.h>

#include <string>

#include "save/ledgerwick/Database.h"

namespace Ledgerwick::detail {

struct Connection {
    sqlite3* handle = nullptr;
    LoggingLevel level = LoggingLevel::ERROR;
    std::string path;

    void Close() {
        if (handle) {
            sqlite3_close_v2(handle);
            handle = nullptr;
        }
    }
    ~Connection() { Close(); }
};

}  // namespace Ledgerwick::detail

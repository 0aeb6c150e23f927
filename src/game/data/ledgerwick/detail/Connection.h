#pragma once
// The state a Database shares with its streams.
#include <sqlite3.h>

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/data/ledgerwick/Database.h"

namespace Ledgerwick::detail {

struct Connection {
    sqlite3* handle = nullptr;
    LoggingLevel level = LoggingLevel::ERROR;
    std::string path;
    // The prepared statements of the batch writes, by their text; finalized before the close.
    std::unordered_map<std::string, sqlite3_stmt*> statements;
    // Per batch statement, which of its columns have a numeric affinity.
    std::unordered_map<std::string, std::vector<bool>> numericColumns;
    // Database::StopWritingOnFileFailure: set, whether writes have stopped, and whom to tell.
    bool stopOnFileFailure = false;
    bool writesStopped = false;
    std::function<void(const std::string&)> onWritesStopped;
    // How long the busy handler waits for a lock, and how long it has waited for the present one.
    int busyTimeoutMilliseconds = Database::kBusyTimeoutMilliseconds;
    int busyWaitedMilliseconds = 0;

    void Close() {
        for (auto& entry : statements) sqlite3_finalize(entry.second);
        statements.clear();
        numericColumns.clear();
        if (handle) {
            sqlite3_close_v2(handle);
            handle = nullptr;
        }
    }
    ~Connection() { Close(); }
};

}  // namespace Ledgerwick::detail

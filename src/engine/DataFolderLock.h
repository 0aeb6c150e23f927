#pragma once
// One run of the game at a time in a data folder: two runs on one folder would both play the same
// save and overwrite each other's progress. The run that owns the folder holds an exclusive lock
// on the file "airport.lock" in it, open for the whole run; the system releases the lock when the
// process ends, however it ends (a kill included), so no stale lock is ever left to clear. The
// file holds the process id of the run that holds it, for the message of the run refused.
#include <memory>
#include <string>

namespace airport::engine {

class DataFolderLock {
public:
    static constexpr const char* kFileName = "airport.lock";

    // Takes the folder's lock without waiting. Null when it cannot, with the reason in `error`:
    // "the data folder DIR is in use by another run of the game (process PID)" when another
    // process holds it.
    static std::unique_ptr<DataFolderLock> Take(const std::string& folder, std::string& error);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    explicit DataFolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace airport::engine

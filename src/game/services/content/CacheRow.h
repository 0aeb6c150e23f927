#pragma once
// One file of the downloaded-file cache: its name (the key of every lookup), its path inside the
// cache folder (the name itself) and its last use in Unix seconds (UTC).
#include <cstdint>
#include <string>

#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

class CacheRow : public DatabaseRow {
public:
    CacheRow() = default;
    CacheRow(std::string name, std::string path, int64_t lastAccess) : _name(std::move(name)), _path(std::move(path)), _lastAccess(lastAccess) {}
    const std::string& Name() const { return _name; }
    const std::string& Path() const { return _path; }
    int64_t LastAccess() const { return _lastAccess; }
    void SetLastAccess(int64_t unixSeconds) { _lastAccess = unixSeconds; }

private:
    std::string _name;
    std::string _path;
    int64_t _lastAccess = 0;
};

}  // namespace airport

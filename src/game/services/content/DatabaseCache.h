#pragma once
// The table of the downloaded-file cache in "Cache.db": one row a file ("filename", "path",
// "last_access"). Every name and time goes into its statement as a bound value. Writes run at once
// on the calling (main) thread; a failed write is logged and the in-memory list stays the authority.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/services/content/CacheRow.h"

namespace Ledgerwick {
class Database;
}

namespace airport {

class DatabaseCache {
public:
    static constexpr const char* CacheTable = "cache";
    static constexpr const char* NameColumn = "filename";
    static constexpr const char* PathColumn = "path";
    static constexpr const char* LastAccessColumn = "last_access";

    // Opens or creates the file. A file that is no database, or whose "cache" table is not this
    // program's, is reported and replaced by an empty one (it only ever holds this cache).
    explicit DatabaseCache(const std::string& path);
    ~DatabaseCache();
    DatabaseCache(const DatabaseCache&) = delete;
    DatabaseCache& operator=(const DatabaseCache&) = delete;

    Ledgerwick::Database* Database() const { return database_.get(); }
    const std::string& Path() const { return path_; }
    // True when this opening created the file (or rebuilt a foreign one).
    bool CreatedWhenOpened() const { return created_; }

    void Initialize();
    std::vector<CacheRow> FetchCacheFromSave();
    void AddNewFilesToCache(const std::vector<CacheRow>& rows);
    void OnFilesAccessed(const std::vector<std::string>& filenames, int64_t nowTimestamp);
    void DeleteUnusedCacheFiles(int64_t maxTimestamp);
    void DeleteFiles(const std::vector<std::string>& names);
    // Closes and deletes the file.
    void Delete();
    void Dispose();

private:
    // Runs one write, logging its failure (the Initialize write's as an error, the others' too:
    // a lost write only costs a later download).
    void Write(const std::string& sql, const std::vector<std::string>& texts, const std::vector<int64_t>& integers);
    void WriteByNames(const std::string& prefix, const std::vector<std::string>& names, const std::vector<int64_t>& integersFirst);

    std::string path_;
    std::unique_ptr<Ledgerwick::Database> database_;
    bool created_ = false;
};

}  // namespace airport

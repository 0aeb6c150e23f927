#pragma once
// The downloaded-file cache: pictures fetched by address are kept in the folder "files" of the
// persistent data folder, with "Cache.db" recording each file's last use, so that they are
// downloaded once. Files unused for seven days are deleted when the cache is opened (at the start
// of save loading). Main thread only; lookups go to the in-memory list, never to the table.
//
// A file name is the last "/"-separated segment of its address. Only a plain name is stored, read
// or deleted (not empty, ".", "..", no "\" and no control character): anything else is refused with
// an issue report, so nothing outside the folder is touched.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/services/content/CacheRow.h"

namespace airport {
namespace engine {
class WebRequest;
}

class DatabaseCache;

class CacheManager {
public:
    static constexpr const char* CacheFileName = "Cache.db";
    static constexpr int64_t kMaxUnusedSeconds = 604800;  // seven days
    static constexpr int64_t kAccessWriteSeconds = 3600;   // one write of a file's use an hour

    static void OpenCache();
    static bool IsOpen();
    static bool CacheExists();
    static void DeleteCache();
    static bool FileIsInCache(const std::string& filename);
    // The file's bytes; false (and an error logged) when it has no row, its name is refused or the
    // file cannot be read.
    static bool GetFile(const std::string& filename, std::vector<uint8_t>& bytes);
    // Stores bytes under a name (replacing a file of that name); false when the name is refused
    // or the file cannot be written (then no row is added).
    static bool AddNewFileToCache(const std::vector<uint8_t>& data, const std::string& name);
    // Records a use of the named files; `filenames` is shortened to the names written.
    static void OnFilesAccessed(std::vector<std::string>& filenames);
    static void DeleteFiles(const std::vector<std::string>& filenames);
    // Downloads the address into the cache unless its file is there (then nothing is sent and
    // `done` runs at once with true). Only a whole 2xx answer is stored; `done` (may be empty)
    // gets whether the file is in the cache. The request, or null when none was sent.
    static std::shared_ptr<engine::WebRequest> DownloadAndAddToCacheIfNeeded(const std::string& url, std::function<void(bool)> done = {});
    // The persistent data folder followed by "/files".
    static std::string FilePath();
    static std::string GetCachePath(const std::string& fileName);
    // The last "/"-separated segment of an address (query included, nothing decoded).
    static std::string FileNameOfUrl(const std::string& url);
    // Whether a name may be a file of the cache folder.
    static bool IsPlainFileName(const std::string& name);

    static DatabaseCache* CacheDatabase();
    static const std::vector<CacheRow>& CachedData();
};

}  // namespace airport

/*
 * Keeps downloaded files on disk, with a list of rows in memory that answers lookups and a
 * database table that carries the rows over to the next run. OpenCache fills the list from the
 * table and drops what has gone unused too long. A download stores its bytes first and its row
 * second, so a failed write leaves no row behind. Uses and deletions change the list first and
 * then the table. The state is shared by the static methods and has no lock.
 */
#include "game/services/content/CacheManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/WebRequest.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/ledgerwick/Database.h"
#include "game/data/tinkerholt/Times.h"
#include "game/services/content/DatabaseCache.h"

namespace airport {
namespace {

namespace fs = std::filesystem;

// The rows are the working copy and the table their saved form, so a method that changes one has
// to change the other too.
struct CacheState {
    bool open = false;
    std::unique_ptr<DatabaseCache> database;  // none until the first file when "Cache.db" was missing
    std::vector<CacheRow> rows;
};
CacheState& S() {
    static CacheState state;
    return state;
}
const RuntimeReset kReset("content.CacheManager", [] { S() = CacheState{}; });

int64_t Now() { return Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp(); }

void Report(const std::string& reason) {
    DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage(reason), nullptr, {}));
}

// Returns true when the name is refused, so callers stop on true. `what` is the verb placed in the
// report, such as "delete" or "read".
bool Refused(const std::string& name, const char* what) {
    if (CacheManager::IsPlainFileName(name)) return false;
    Report(std::string("[CacheManager] Refused to ") + what + " the cached file \"" + name + "\": not a plain file name");
    return true;
}

// The file of a row: the cache folder, "/" and the row's path (checked plain before it is used).
std::string FileOf(const std::string& path) { return CacheManager::FilePath() + "/" + path; }

// Deletes a row's file, warning when it is already gone.
void DeleteRowFile(const CacheRow& row) {
    if (Refused(row.Path(), "delete")) return;
    const std::string file = FileOf(row.Path());
    // The error_code overloads report a file system failure through `error` rather than by
    // throwing, so one stubborn file does not stop the clean-up of the remaining rows.
    std::error_code error;
    if (fs::is_regular_file(file, error)) {
        fs::remove(file, error);
        if (error) engine::Debug::LogWarning("[CacheManager] Could not delete the cached file " + file + ": " + error.message());
    } else {
        engine::Debug::LogWarning("Could not find cached file to delete: " + file);
    }
}

// Returns the first row of that name, or null. The pointer goes into the vector, so it must not be
// used after a row is added or erased.
const CacheRow* FindRow(const std::string& name) {
    for (const CacheRow& row : S().rows)
        if (row.Name() == name) return &row;
    return nullptr;
}

}  // namespace

bool CacheManager::IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        // Where char is signed, the bytes of a non-ASCII UTF-8 letter are negative and would pass
        // for control characters. As unsigned, 0xC3 is 195 and the name is accepted.
        const auto u = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || u < 0x20 || u == 0x7f;
    });
}

std::string CacheManager::FilePath() { return engine::Application::PersistentDataPath() + "/files"; }

// The database lies beside the "files" folder, not in it, so removing that folder leaves the
// database alone.
std::string CacheManager::GetCachePath(const std::string& fileName) { return (fs::path(engine::Application::PersistentDataPath()) / fileName).string(); }

// For example, "a/b/pic.png?v=2" gives "pic.png?v=2". An address ending in "/" gives an empty
// name, which IsPlainFileName refuses, and one without "/" is returned whole.
std::string CacheManager::FileNameOfUrl(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? url : url.substr(slash + 1);
}

void CacheManager::OpenCache() {
    CacheState& s = S();
    // Set before the early returns below, so the cache counts as open even when there is no
    // database yet.
    s.open = true;
    s.rows.clear();
    s.database.reset();
    // A missing cache is made with its first file: opening alone adds nothing to the data folder
    // (a start-up refused later leaves the folder as it found it).
    if (!CacheExists()) return;
    s.database = std::make_unique<DatabaseCache>(GetCachePath(CacheFileName));
    // The file existed a moment ago, yet the database may still be new, since DatabaseCache
    // rebuilds one it cannot accept. It then needs its table and has no rows to read.
    if (s.database->CreatedWhenOpened()) {
        s.database->Initialize();
        return;
    }
    for (CacheRow& row : s.database->FetchCacheFromSave()) {
        // A row naming something other than a plain file is never followed.
        if (!IsPlainFileName(row.Name()) || !IsPlainFileName(row.Path())) {
            Report("[CacheManager] A row of the file cache names no plain file (\"" + row.Name() + "\", \"" + row.Path() + "\"): it is skipped");
            continue;
        }
        s.rows.push_back(std::move(row));
    }
    // With Now() at 1000000 the threshold is 395200: a row last used at 395200 stays, one at
    // 395199 goes.
    const int64_t threshold = Now() - kMaxUnusedSeconds;
    std::erase_if(s.rows, [&](const CacheRow& row) {
        if (row.LastAccess() >= threshold) return false;
        DeleteRowFile(row);
        return true;
    });
    // The table gets the same threshold and the same strict comparison as the list above, so both
    // drop the same rows. A new Now() here could remove a row from the table that the list still
    // holds.
    s.database->DeleteUnusedCacheFiles(threshold);
}

bool CacheManager::IsOpen() { return S().open; }

bool CacheManager::CacheExists() {
    std::error_code error;
    return fs::exists(GetCachePath(CacheFileName), error);
}

void CacheManager::DeleteCache() {
    CacheState& s = S();
    // An open database is dropped through its own handle; without one, the file is dropped by its
    // path.
    if (s.database)
        s.database->Delete();
    else
        Ledgerwick::Database::Drop(GetCachePath(CacheFileName));
    std::error_code error;
    if (fs::is_directory(FilePath(), error)) fs::remove_all(FilePath(), error);
    engine::Debug::Log("[CacheManager] Cache successfully deleted!");
}

bool CacheManager::FileIsInCache(const std::string& filename) { return FindRow(filename) != nullptr; }

bool CacheManager::GetFile(const std::string& filename, std::vector<uint8_t>& bytes) {
    const CacheRow* row = FindRow(filename);
    if (!row) {
        engine::Debug::LogError("[CacheManager] No cached file named " + filename);
        return false;
    }
    const std::string name = FileNameOfUrl(row->Path());
    if (Refused(name, "read")) return false;
    std::ifstream in(FileOf(name), std::ios::binary);
    if (!in) {
        engine::Debug::LogError("[CacheManager] Cannot read the cached file " + FileOf(name));
        return false;
    }
    // assign replaces whatever the caller's vector held. On the failing paths above, the vector is
    // left untouched.
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool CacheManager::AddNewFileToCache(const std::vector<uint8_t>& data, const std::string& name) {
    if (Refused(name, "store")) return false;
    std::error_code error;
    fs::create_directories(FilePath(), error);
    const std::string file = FileOf(name);
    // Written beside and renamed over, so a stop halfway never leaves half a picture under the name.
    const std::string partial = file + ".partial";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Closing flushes the buffered bytes, so a full disk may show up only here; the stream is
        // therefore tested after the close. It must also be closed before the rename below.
        out.close();
        if (!out) {
            fs::remove(partial, error);
            engine::Debug::LogError("[CacheManager] Cannot write the cached file " + file);
            return false;
        }
    }
    fs::rename(partial, file, error);
    if (error) {
        fs::remove(partial, error);
        engine::Debug::LogError("[CacheManager] Cannot write the cached file " + file);
        return false;
    }
    CacheRow row(name, name, Now());
    // The first stored file creates the database when OpenCache found none.
    if (!S().database) {
        S().database = std::make_unique<DatabaseCache>(GetCachePath(CacheFileName));
        if (S().database->CreatedWhenOpened()) S().database->Initialize();
    }
    // The table takes its copy before the row is moved into the list; in the other order it would
    // be given a moved-from row.
    S().database->AddNewFilesToCache({row});
    S().rows.push_back(std::move(row));
    return true;
}

void CacheManager::OnFilesAccessed(std::vector<std::string>& filenames) {
    const int64_t now = Now();
    // Runs from the back, so that erasing entry i does not shift the entries still to be visited.
    for (size_t i = filenames.size(); i-- > 0;) {
        CacheRow* row = nullptr;
        for (CacheRow& candidate : S().rows)
            if (candidate.Name() == filenames[i]) {
                row = &candidate;
                break;
            }
        if (!row) continue;
        // With now at 10000 the limit is 6400: a use recorded at 6401 is recent enough and its
        // name is dropped, while one at 6400 is written again. This spares the table a write for
        // each use of a popular file.
        if (row->LastAccess() > now - kAccessWriteSeconds) {
            filenames.erase(filenames.begin() + static_cast<ptrdiff_t>(i));
        } else {
            // Updated in memory at once, so further calls within the hour find the new time and
            // drop the name.
            row->SetLastAccess(now);
        }
    }
    if (!filenames.empty() && S().database) S().database->OnFilesAccessed(filenames, now);
}

void CacheManager::DeleteFiles(const std::vector<std::string>& filenames) {
    // The row goes even if its file is already missing or cannot be deleted; DeleteRowFile only
    // warns.
    std::erase_if(S().rows, [&](const CacheRow& row) {
        if (std::find(filenames.begin(), filenames.end(), row.Name()) == filenames.end()) return false;
        DeleteRowFile(row);
        return true;
    });
    if (S().database) S().database->DeleteFiles(filenames);
}

std::shared_ptr<engine::WebRequest> CacheManager::DownloadAndAddToCacheIfNeeded(const std::string& url, std::function<void(bool)> done) {
    const std::string name = FileNameOfUrl(url);
    if (FileIsInCache(name)) {
        if (done) done(true);
        return nullptr;
    }
    if (Refused(name, "download")) {
        if (done) done(false);
        return nullptr;
    }
    // The callback owns copies of the name and address, because it runs after this method has
    // returned.
    return engine::WebRequest::Get(url, [name, url, done = std::move(done)](const engine::WebResponse& response) {
        bool stored = false;
        if (response.Succeeded())
            stored = FileIsInCache(name) || AddNewFileToCache(response.body, name);
        else
            engine::Debug::LogWarning("[CacheManager] Nothing cached for " + url + ": " + response.error);
        if (done) done(stored);
    });
}

// Null until OpenCache finds a database or a first file is stored. The cache keeps ownership, and
// OpenCache destroys the object, so don't hold on to the pointer.
DatabaseCache* CacheManager::CacheDatabase() { return S().database.get(); }

const std::vector<CacheRow>& CacheManager::CachedData() { return S().rows; }

}  // namespace airport

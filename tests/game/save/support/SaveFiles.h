#pragma once
// Files to put where the game looks for its save, made with plain SQLite so that nothing of the
// game's own opening is involved: another program's database, and the leftovers of a crash.
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>

namespace airport::testing {

// Runs SQL on the file (created when missing) with SQLite's defaults; throws on failure.
inline void RunSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("cannot open " + path);
    }
    char* error = nullptr;
    const int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    const std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    if (rc != SQLITE_OK) throw std::runtime_error(message + " (" + sql + ")");
}

// One value read with plain SQLite, as text; empty when there is no row.
inline std::string ReadSql(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string value;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK && sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(statement, 0);
            value = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return value;
}

// A database of another program: its own tables and user version, in WAL mode when asked.
inline void WriteForeignDatabase(const std::string& path, bool wal) {
    RunSql(path, std::string(wal ? "PRAGMA journal_mode = WAL;" : "") +
                     "CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT);"
                     "INSERT INTO notes (body) VALUES ('keep me');"
                     "PRAGMA user_version = 7;");
}

// Leaves path as a crash in the middle of a write leaves it: the rollback journal of the
// unfinished transaction lies beside the file, ready to be played back at the next open.
inline void LeaveUnfinishedWrite(const std::string& path, const std::string& sql) {
    namespace fs = std::filesystem;
    const std::string journal = path + "-journal";
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db, ("PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; BEGIN; " + sql).c_str(), nullptr, nullptr, nullptr);
    // The pair as it lies on disk mid-transaction, as a crash would leave it.
    fs::copy_file(path, path + ".crashed", fs::copy_options::overwrite_existing);
    const bool journalWritten = fs::exists(journal);
    if (journalWritten) fs::copy_file(journal, journal + ".crashed", fs::copy_options::overwrite_existing);
    sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    if (!journalWritten) throw std::runtime_error("the write left no journal");
    fs::rename(path + ".crashed", path);
    fs::rename(journal + ".crashed", journal);
}

inline std::string ReadBytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder, to see that nothing was added beside a refused file.
inline std::set<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// What a refused path held, to compare after: the bytes of a file, or the kind of anything else.
inline std::string Snapshot(const std::string& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) return "<missing>";
    if (S_ISDIR(info.st_mode)) return "<folder>";
    if (S_ISFIFO(info.st_mode)) return "<pipe>";
    return ReadBytes(path);
}

}  // namespace airport::testing

/*
 * Stores the rows of the file cache in an SQLite table, treating the data as replaceable: a
 * database that cannot be opened or has other columns is deleted and made anew. Changes go through
 * Write, directly or by way of WriteByNames, which binds values rather than putting them into the
 * SQL text. Failures of reads and writes are logged and not passed on, so the caller carries on
 * with its list in memory. A new database needs Initialize before rows are added.
 */
#include "game/services/content/DatabaseCache.h"

#include <algorithm>
#include <filesystem>

#include "engine/Debug.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/ledgerwick/Database.h"

namespace airport {
namespace {

namespace fs = std::filesystem;
using Ledgerwick::BoundValue;

void Report(const std::string& reason) {
    DebugUtils::ReportIssue(CustomException(DebugUtils::CreateDebugMessage(reason), nullptr, {}));
}

// The columns of this program's table, in order, as SQLite reports them.
bool IsOurTable(Ledgerwick::Database& database) {
    std::vector<std::string> columns;
    // Column 1 of table_info is the column's name. No columns at all means that the table does not
    // exist, which is accepted because a newly made database has none yet.
    database.ExecuteRead("PRAGMA table_info(\"cache\");", [&](const Ledgerwick::DataReader& reader) { columns.emplace_back(reader.GetText(1)); });
    return columns.empty() || columns == std::vector<std::string>{DatabaseCache::NameColumn, DatabaseCache::PathColumn, DatabaseCache::LastAccessColumn};
}

std::unique_ptr<Ledgerwick::Database> OpenFresh(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    // SQLite's side files must go with the database: a journal left behind could be applied to the
    // new file of the same name.
    for (const char* side : {"-journal", "-wal", "-shm"}) fs::remove(path + side, error);
    return Ledgerwick::Database::Open(path, 0);
}

}  // namespace

DatabaseCache::DatabaseCache(const std::string& path) : path_(path) {
    std::string refusal;
    try {
        database_ = Ledgerwick::Database::Open(path, 0);
        created_ = database_->CreatedWhenOpened();
        if (!IsOurTable(*database_)) refusal = "its table \"cache\" is not the file cache's";
    } catch (const std::exception& error) {
        // A file that fails to open and one with a foreign table meet in the same rebuild below,
        // with the reason kept for the report.
        refusal = error.what();
    }
    if (!refusal.empty()) {
        Report("The file cache " + path + " is not this game's (" + refusal + "): it is rebuilt empty");
        // The old handle is released before OpenFresh removes the file beneath it.
        database_.reset();
        try {
            database_ = OpenFresh(path);
            // Marks the rebuilt database as new, so that the owner knows it has to create the
            // table.
            created_ = true;
        } catch (const std::exception& error) {
            engine::Debug::LogError("[CacheManager] Cannot open the file cache " + path + ": " + error.what());
            // With no database the object stays usable: writes return at once and reads give no
            // rows.
            database_.reset();
        }
    }
    if (database_) database_->SetLoggingLevel(Ledgerwick::LoggingLevel::VERBOSE);
}

DatabaseCache::~DatabaseCache() { Dispose(); }

void DatabaseCache::Write(const std::string& sql, const std::vector<std::string>& texts, const std::vector<int64_t>& integers) {
    if (!database_ || !database_->IsOpen()) return;
    std::vector<BoundValue> values;
    // Integers are bound before texts, whatever the order of the arguments. The SQL passed in must
    // therefore have its integer placeholders first.
    for (int64_t integer : integers) values.push_back(BoundValue::Integer(integer));
    for (const std::string& text : texts) values.push_back(BoundValue::Text(text));
    try {
        database_->ExecuteBound(sql, values);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[CacheManager] A write of the file cache failed: ") + error.what());
    }
}

void DatabaseCache::WriteByNames(const std::string& prefix, const std::vector<std::string>& names, const std::vector<int64_t>& integersFirst) {
    if (names.empty() || !database_ || !database_->IsOpen()) return;
    // One statement for the names of a call; only a list past SQLite's bound-value limit is split.
    const size_t most = std::max<size_t>(1, database_->MaxBoundValues() - integersFirst.size());
    for (size_t start = 0; start < names.size(); start += most) {
        const size_t count = std::min(most, names.size() - start);
        std::string sql = prefix + " \"" + NameColumn + "\" IN (";
        // Adds one placeholder per name: three names give "?, ?, ?".
        for (size_t i = 0; i < count; ++i) sql += i ? ", ?" : "?";
        sql += ");";
        // The integers are passed again with each part, since every part is a complete statement
        // of its own.
        Write(sql, std::vector<std::string>(names.begin() + static_cast<ptrdiff_t>(start), names.begin() + static_cast<ptrdiff_t>(start + count)),
              integersFirst);
    }
}

void DatabaseCache::Initialize() {
    // IF NOT EXISTS makes a repeated call harmless to a table that is already there.
    Write("CREATE TABLE IF NOT EXISTS \"cache\" (\"filename\" TEXT NOT NULL, \"path\" TEXT NOT NULL, \"last_access\" INTEGER NOT NULL);", {}, {});
}

std::vector<CacheRow> DatabaseCache::FetchCacheFromSave() {
    std::vector<CacheRow> rows;
    if (!database_ || !database_->IsOpen()) return rows;
    try {
        database_->ExecuteRead("SELECT \"filename\", \"path\", \"last_access\" FROM \"cache\";", [&](const Ledgerwick::DataReader& reader) {
            // A row with a null in it is skipped, as CacheRow has no way to express a missing
            // value.
            if (reader.IsNull(0) || reader.IsNull(1) || reader.IsNull(2)) return;
            rows.emplace_back(std::string(reader.GetText(0)), std::string(reader.GetText(1)), reader.GetInt64(2));
        });
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string("[CacheManager] Cannot read the file cache: ") + error.what());
    }
    return rows;
}

void DatabaseCache::AddNewFilesToCache(const std::vector<CacheRow>& rows) {
    // "last_access" is listed first to match Write's binding order; the name and path follow in
    // the order of the columns.
    for (const CacheRow& row : rows)
        Write("INSERT INTO \"cache\" (\"last_access\", \"filename\", \"path\") VALUES (?, ?, ?);", {row.Name(), row.Path()}, {row.LastAccess()});
}

void DatabaseCache::OnFilesAccessed(const std::vector<std::string>& filenames, int64_t nowTimestamp) {
    // The time fills the first placeholder, before the names of the IN list, as Write binds them.
    WriteByNames("UPDATE \"cache\" SET \"last_access\" = ? WHERE", filenames, {nowTimestamp});
}

void DatabaseCache::DeleteUnusedCacheFiles(int64_t maxTimestamp) { Write("DELETE FROM \"cache\" WHERE \"last_access\" < ?;", {}, {maxTimestamp}); }

void DatabaseCache::DeleteFiles(const std::vector<std::string>& names) { WriteByNames("DELETE FROM \"cache\" WHERE", names, {}); }

void DatabaseCache::Delete() {
    if (database_) {
        database_->Drop();
        // Once released, later writes end at the null test in Write, and a second Delete takes the
        // branch by path.
        database_.reset();
    } else {
        Ledgerwick::Database::Drop(path_);
    }
}

void DatabaseCache::Dispose() {
    // The pointer stays set after this, so a null test alone does not reveal a disposed database;
    // the reading and writing methods ask IsOpen() as well.
    if (database_) database_->Dispose();
}

}  // namespace airport

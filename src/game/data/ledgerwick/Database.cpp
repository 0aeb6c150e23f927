#include "game/data/ledgerwick/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unordered_map>

#include "engine/Color.h"
#include "engine/Debug.h"
#include "game/data/tinkerholt/Strings.h"
#include "game/data/ledgerwick/BatchInsert.h"
#include "game/data/ledgerwick/Pragma.h"
#include "game/data/ledgerwick/detail/Connection.h"

namespace Ledgerwick {
namespace {

using airport::engine::Debug;

std::string WithQuery(const std::string& message, const std::string& query) {
    return message + " (query: " + query + ")";
}

[[noreturn]] void ThrowSqlite(sqlite3* db, int code, const std::string& query) {
    const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    throw SqliteException(WithQuery(message, query), code & 0xFF);
}

// A file name as an SQLite URI: the characters that would start a query or fragment, and the
// percent sign itself, are escaped so that any path opens the file it names.
std::string ToUri(const std::string& path) {
    std::string uri = "file:";
    size_t start = 0;
    while (start + 1 < path.size() && path[start] == '/' && path[start + 1] == '/') ++start;
    for (size_t i = start; i < path.size(); ++i) {
        const char c = path[i];
        if (c == '%') uri += "%25";
        else if (c == '?') uri += "%3f";
        else if (c == '#') uri += "%23";
        else uri += c;
    }
    return uri;
}

class StatementReader final : public DataReader {
public:
    explicit StatementReader(sqlite3_stmt* statement) : statement_(statement) {}
    int ColumnCount() const override { return sqlite3_column_count(statement_); }
    std::string_view ColumnName(int column) const override {
        const char* name = sqlite3_column_name(statement_, column);
        return name ? name : "";
    }
    CellType Type(int column) const override {
        switch (sqlite3_column_type(statement_, column)) {
            case SQLITE_INTEGER: return CellType::Integer;
            case SQLITE_FLOAT: return CellType::Real;
            case SQLITE_TEXT: return CellType::Text;
            case SQLITE_BLOB: return CellType::Blob;
            default: return CellType::Null;
        }
    }
    std::int64_t GetInt64(int column) const override { return sqlite3_column_int64(statement_, column); }
    double GetDouble(int column) const override { return sqlite3_column_double(statement_, column); }
    std::string_view GetText(int column) const override {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_, column));
        const int size = sqlite3_column_bytes(statement_, column);
        return bytes ? std::string_view(bytes, static_cast<size_t>(size)) : std::string_view();
    }

private:
    sqlite3_stmt* statement_;
};

struct StatementGuard {
    sqlite3_stmt* statement = nullptr;
    ~StatementGuard() { sqlite3_finalize(statement); }
};

// SQLite's busy handler: waits in growing steps, up to the connection's busy timeout in all, for a
// lock that another program holds, and says so once the wait is long enough to be noticed.
int WaitForLock(void* state, int count) {
    auto& connection = *static_cast<detail::Connection*>(state);
    static constexpr int kSteps[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};
    constexpr int kNoticedMilliseconds = 1000;
    const int timeout = connection.busyTimeoutMilliseconds;
    int& waited = connection.busyWaitedMilliseconds;
    if (count == 0) waited = 0;
    if (waited >= timeout) return 0;
    const int step = count < static_cast<int>(std::size(kSteps)) ? kSteps[count] : kSteps[std::size(kSteps) - 1];
    const int delay = std::min(step, timeout - waited);
    if (waited < kNoticedMilliseconds && waited + delay >= kNoticedMilliseconds) {
        Debug::LogWarning(Database::LogPrefix() + " - " + connection.path + " is locked by another program; waiting up to " +
                          std::to_string((timeout + 999) / 1000) + " s for it");
    }
    sqlite3_sleep(delay);
    waited += delay;
    return 1;
}

// A connection whose writes have stopped runs no more statement that writes.
// forError gives the statement's text for the error: made only when there is one (a batch's
// literal text costs as much as its write).
template <class ErrorText>
void RefuseWriteWhenStoppedNamed(const detail::Connection& connection, sqlite3_stmt* statement, const ErrorText& forError) {
    if (!connection.writesStopped || sqlite3_stmt_readonly(statement)) return;
    throw SqliteException(WithQuery("Nothing more is written to " + connection.path + " after a write to it failed", forError()), SQLITE_ABORT);
}

void RefuseWriteWhenStopped(const detail::Connection& connection, sqlite3_stmt* statement, const std::string& forError) {
    RefuseWriteWhenStoppedNamed(connection, statement, [&forError]() -> const std::string& { return forError; });
}

// A write that failed on the file stops the connection's writes, when it was asked to; once.
void NoteWriteFailure(detail::Connection& connection, const std::exception& error) {
    if (!connection.stopOnFileFailure || connection.writesStopped) return;
    const auto* failure = dynamic_cast<const SqliteException*>(&error);
    if (!failure || !Database::IsFileFailure(failure->ResultCode())) return;
    connection.writesStopped = true;
    if (!connection.onWritesStopped) return;
    try {
        connection.onWritesStopped(error.what());
    } catch (const std::exception& handlerError) {
        Debug::LogError(Database::LogPrefix() + " - " + handlerError.what());
    }
}

// The scopes of a transaction: the outermost is a transaction that takes the write lock at once
// (through the busy handler), an inner one a savepoint in it. With `logged`, the statement is
// logged at VERBOSE as the others are.
bool BeginScope(detail::Connection& connection, const std::string& name, bool logged = false);
void EndScope(detail::Connection& connection, const std::string& name, bool outermost, bool logged = false);
// Undoes a scope's writes and ends it, whatever state a failure left it in; never throws.
void AbandonScope(detail::Connection& connection, const std::string& name, bool outermost, bool logged = false);

int BindCell(detail::Connection& connection, sqlite3_stmt* statement, int index, const BoundValue& cell, bool numericColumn = false);

// Runs every statement of the text in order; onRow sees the rows of those that return some. With
// `bound`, the text is its SQL and each statement takes the next of its cells for its placeholders;
// a text of several statements then runs as one (a savepoint), and an error names the SQL with
// the values' literals in place.
void RunStatements(detail::Connection& connection, const std::string& query,
                   const std::function<void(const DataReader&)>* onRow, const BoundQuery* bound = nullptr) {
    sqlite3* db = connection.handle;
    auto errorText = [&query, bound] { return bound ? bound->LiteralSql() : query; };
    if (!db) throw SqliteException(WithQuery("The database connection is closed", errorText()), SQLITE_MISUSE);
    const bool wasAutocommit = sqlite3_get_autocommit(db) != 0;
    const bool asOne = bound && bound->statementCount > 1;
    constexpr const char* kSplitScope = "ledgerwick_split";
    if (asOne) {
        try {
            BeginScope(connection, kSplitScope);
        } catch (const SqliteException& error) {
            throw SqliteException(WithQuery(sqlite3_errmsg(db), errorText()), error.ResultCode());
        }
    }
    const char* tail = query.c_str();
    const char* const end = tail + query.size();
    size_t nextValue = 0;
    try {
        while (tail < end) {
            StatementGuard guard;
            const char* next = nullptr;
            const int prepared = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &guard.statement, &next);
            if (prepared != SQLITE_OK) ThrowSqlite(db, prepared, errorText());
            if (next == tail) break;
            tail = next;
            if (!guard.statement) continue;  // blanks or a comment
            RefuseWriteWhenStopped(connection, guard.statement, errorText());
            if (bound) {
                const int count = sqlite3_bind_parameter_count(guard.statement);
                if (nextValue + static_cast<size_t>(count) > bound->values.size())
                    throw SqliteException(WithQuery("The statement has more placeholders than bound values", errorText()), SQLITE_RANGE);
                for (int i = 1; i <= count; ++i) {
                    const int code = BindCell(connection, guard.statement, i, bound->values[nextValue++]);
                    if (code != SQLITE_OK) ThrowSqlite(db, code, errorText());
                }
            }
            StatementReader reader(guard.statement);
            int step = SQLITE_ROW;
            while ((step = sqlite3_step(guard.statement)) == SQLITE_ROW) {
                if (onRow) (*onRow)(reader);
            }
            if (step != SQLITE_DONE) ThrowSqlite(db, step, errorText());
        }
        if (bound && nextValue != bound->values.size())
            throw SqliteException(WithQuery("More values were bound than the statement has placeholders", errorText()), SQLITE_RANGE);
        if (asOne) {
            try {
                EndScope(connection, kSplitScope, wasAutocommit);
            } catch (const SqliteException& error) {
                throw SqliteException(WithQuery(sqlite3_errmsg(db), errorText()), error.ResultCode());
            }
        }
    } catch (...) {
        if (asOne) AbandonScope(connection, kSplitScope, wasAutocommit);
        // A script that failed inside its own transaction must not leave the connection in it.
        if (wasAutocommit && sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK;", nullptr, nullptr, nullptr);
        throw;
    }
}

bool BeginScope(detail::Connection& connection, const std::string& name, bool logged) {
    sqlite3* db = connection.handle;
    if (!db) throw SqliteException("The database connection is closed (query: SAVEPOINT " + name + ";)", SQLITE_MISUSE);
    const bool outermost = sqlite3_get_autocommit(db) != 0;
    const std::string sql = outermost ? std::string("BEGIN IMMEDIATE;") : "SAVEPOINT " + name + ";";
    if (logged) detail::LogQueryTo(connection, sql);
    try {
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ThrowSqlite(db, sqlite3_errcode(db), sql);
    } catch (const std::exception& error) {
        // The write lock not had after the wait: the scope's writes cannot be made.
        NoteWriteFailure(connection, error);
        throw;
    }
    return outermost;
}

void EndScope(detail::Connection& connection, const std::string& name, bool outermost, bool logged) {
    const std::string sql = outermost ? std::string("COMMIT;") : "RELEASE SAVEPOINT " + name + ";";
    sqlite3* db = connection.handle;
    if (!db) throw SqliteException(WithQuery("The database connection is closed", sql), SQLITE_MISUSE);
    if (logged) detail::LogQueryTo(connection, sql);
    try {
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ThrowSqlite(db, sqlite3_errcode(db), sql);
    } catch (const std::exception& error) {
        NoteWriteFailure(connection, error);
        throw;
    }
}

void AbandonScope(detail::Connection& connection, const std::string& name, bool outermost, bool logged) {
    sqlite3* db = connection.handle;
    if (!db) return;
    // The outermost ends with a plain rollback, which ends the transaction whatever lock it holds
    // or waits for.
    const std::string sql = outermost ? std::string("ROLLBACK;") : "ROLLBACK TO SAVEPOINT " + name + "; RELEASE SAVEPOINT " + name + ";";
    if (logged) detail::LogQueryTo(connection, sql);
    if (outermost && sqlite3_get_autocommit(db) != 0) return;
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
}

}  // namespace

// ConnectionConfigSetter ---------------------------------------------------------------------
// The mode is a fact about the SQLite library of this process, not game state: a runtime reset
// could not undo it (SQLite may only be shut down with no connection open), so none is registered.
ConnectionConfigSetter& ConnectionConfigSetter::Instance() {
    static ConnectionConfigSetter instance;
    return instance;
}

void ConnectionConfigSetter::SetConfig(ThreadingMode mode) {
    if (config_ == mode) return;
    sqlite3_shutdown();
    const int option = mode == ThreadingMode::Serialized    ? SQLITE_CONFIG_SERIALIZED
                       : mode == ThreadingMode::MultiThread ? SQLITE_CONFIG_MULTITHREAD
                                                            : SQLITE_CONFIG_SINGLETHREAD;
    const int configured = sqlite3_config(option);
    sqlite3_initialize();
    if (configured != SQLITE_OK) {
        throw SqliteException(std::string("Could not set the SQLite threading mode: ") + sqlite3_errstr(configured),
                              configured);
    }
    config_ = mode;
}

// detail -------------------------------------------------------------------------------------
namespace detail {
int RunWrite(Connection& connection, const std::string& query) {
    const sqlite3_int64 before = connection.handle ? sqlite3_total_changes64(connection.handle) : 0;
    try {
        RunStatements(connection, query, nullptr);
    } catch (const std::exception& error) {
        NoteWriteFailure(connection, error);
        throw;
    }
    return static_cast<int>(sqlite3_total_changes64(connection.handle) - before);
}

void RunRead(Connection& connection, const std::string& query, const std::function<void(const DataReader&)>& onRow) {
    RunStatements(connection, query, &onRow);
}

int RunWrite(Connection& connection, const BoundQuery& query) {
    const sqlite3_int64 before = connection.handle ? sqlite3_total_changes64(connection.handle) : 0;
    try {
        RunStatements(connection, query.sql, nullptr, &query);
    } catch (const std::exception& error) {
        NoteWriteFailure(connection, error);
        throw;
    }
    return static_cast<int>(sqlite3_total_changes64(connection.handle) - before);
}

void RunRead(Connection& connection, const BoundQuery& query, const std::function<void(const DataReader&)>& onRow) {
    RunStatements(connection, query.sql, &onRow, &query);
}

static bool QueryLinesPass(const Connection& connection) {
    // The statement's text is built only when its line would be written: the engine's log drops
    // verbose lines unless it is set to keep them, and building each row's literals costs more
    // than the write itself.
    return static_cast<int>(connection.level) >= static_cast<int>(LoggingLevel::VERBOSE) &&
           Debug::MinimumLevel() == airport::engine::LogType::Verbose;
}

void LogQueryTo(const Connection& connection, const BoundQuery& query) {
    if (!QueryLinesPass(connection)) return;
    // As the batch writes log their rows: the statement with its values' literals in place, the
    // form a reader can run by hand (the save holds no secrets).
    Debug::LogVerbose(Database::LogPrefix() + " - Execute Command:\n" + LoggingExtensions::ToColoredQuery(query.LiteralSql()));
}

void LogTo(const Connection& connection, const std::string& text, LoggingLevel level) {
    if (!LoggingExtensions::ShouldLog(connection.level, level)) return;
    const std::string message = Database::LogPrefix() + " - " + text;
    const int value = static_cast<int>(level);
    if (value <= 10) Debug::LogError(message);
    else if (value <= 15) Debug::LogWarning(message);
    else if (value <= 20) Debug::Log(message);
    else Debug::LogVerbose(message);
}

void LogQueryTo(const Connection& connection, const std::string& query) {
    if (QueryLinesPass(connection)) {
        Debug::LogVerbose(Database::LogPrefix() + " - Execute Command:\n" + LoggingExtensions::ToColoredQuery(query));
    }
}
}  // namespace detail

// Database -----------------------------------------------------------------------------------
const std::string& Database::LogPrefix() {
    static const std::string prefix = Tinkerholt::Extensions::Strings::WithColor("[Database]", airport::engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    return prefix;
}

Database::Database(const std::string& databasePath) : Database(databasePath, false) {}

Database::Database(const std::string& databasePath, bool forInspection)
    : connection_(std::make_shared<detail::Connection>()), path_(databasePath) {
    connection_->path = databasePath;
    ConnectionConfigSetter::Instance().SetConfig(ConnectionConfigSetter::ThreadingMode::Serialized);
    OpenHandle(forInspection);
    version_ = GetCurrentVersionNumber();
}

void Database::OpenHandle(bool forInspection) {
    sqlite3* db = nullptr;
    const std::string uri = ToUri(path_) + (forInspection ? "?immutable=1" : "");
    const int flags = (forInspection ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI;
    const int opened = sqlite3_open_v2(uri.c_str(), &db, flags, nullptr);
    if (opened != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(opened);
        sqlite3_close_v2(db);
        throw SqliteException("Could not open the database " + path_ + ": " + message, opened & 0xFF);
    }
    connection_->handle = db;
    sqlite3_extended_result_codes(db, 0);
    sqlite3_busy_handler(db, WaitForLock, connection_.get());
    detail::RunWrite(*connection_, "PRAGMA synchronous = FULL;");
}

bool Database::IsFileFailure(int resultCode) {
    switch (resultCode & 0xFF) {
        case SQLITE_PERM:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_READONLY:
        case SQLITE_IOERR:
        case SQLITE_CORRUPT:
        case SQLITE_FULL:
        case SQLITE_CANTOPEN:
        case SQLITE_PROTOCOL:
        case SQLITE_NOLFS:
        case SQLITE_NOTADB: return true;
        default: return false;
    }
}

void Database::StopWritingOnFileFailure(std::function<void(const std::string&)> onStopped) {
    connection_->stopOnFileFailure = true;
    connection_->onWritesStopped = std::move(onStopped);
}

bool Database::WritesStopped() const { return connection_->writesStopped; }
void Database::SetBusyTimeout(int milliseconds) { connection_->busyTimeoutMilliseconds = std::max(0, milliseconds); }

namespace {

void SyncFile(const std::string& path, int flags) {
    const int fd = ::open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) throw SqliteException("Could not open " + path + " to sync it", SQLITE_IOERR);
    const int synced = ::fsync(fd);
    ::close(fd);
    if (synced != 0) throw SqliteException("Could not sync " + path, SQLITE_IOERR);
}

void RemoveCompactedCopy(const std::string& copy) {
    std::error_code ignored;
    std::filesystem::remove(copy, ignored);
    std::filesystem::remove(copy + "-journal", ignored);
}

}  // namespace

void Database::Compact() {
    sqlite3* db = connection_->handle;
    if (!db) throw SqliteException("The database connection is closed (query: VACUUM)", SQLITE_MISUSE);
    if (sqlite3_get_autocommit(db) == 0) throw std::logic_error("The database cannot be compacted inside a transaction");
    if (connection_->writesStopped)
        throw SqliteException("Nothing more is written to " + path_ + " after a write to it failed (query: VACUUM)", SQLITE_ABORT);
    // The connection's own settings, which the reopened connection takes again.
    const std::string settings = "PRAGMA foreign_keys = " + ReadStrings("PRAGMA foreign_keys;").at(0).at(0) +
                                 "; PRAGMA journal_mode = " + ReadStrings("PRAGMA journal_mode;").at(0).at(0) +
                                 "; PRAGMA temp_store = " + ReadStrings("PRAGMA temp_store;").at(0).at(0) + ";";
    const std::string copy = path_ + kCompactingSuffix;
    RemoveCompactedCopy(copy);
    try {
        ExecuteBound("VACUUM INTO ?;", {BoundValue::Text(copy)});
        SyncFile(copy, O_RDONLY);
    } catch (...) {
        RemoveCompactedCopy(copy);
        throw;
    }
    connection_->Close();
    const bool moved = std::rename(copy.c_str(), path_.c_str()) == 0;
    const std::string moveError = moved ? std::string() : std::strerror(errno);
    if (moved) {
        try {
            SyncFile(std::filesystem::path(path_).parent_path().string(), O_RDONLY | O_DIRECTORY);
        } catch (const SqliteException& error) {
            Log(error.what(), LoggingLevel::WARN);
        }
    } else {
        RemoveCompactedCopy(copy);
    }
    OpenHandle(false);
    ExecuteWrite(settings);
    if (!moved) throw SqliteException("Could not move the compacted copy " + copy + " over " + path_ + ": " + moveError, SQLITE_IOERR);
}

void Database::MoveFile(const std::string& newPath, const std::function<void(const std::string&, const std::string&)>& move) {
    sqlite3* db = connection_->handle;
    if (!db) throw SqliteException("The database connection is closed (it cannot be moved)", SQLITE_MISUSE);
    if (sqlite3_get_autocommit(db) == 0) throw std::logic_error("The database cannot be moved inside a transaction");
    const std::string settings = "PRAGMA foreign_keys = " + ReadStrings("PRAGMA foreign_keys;").at(0).at(0) +
                                 "; PRAGMA journal_mode = " + ReadStrings("PRAGMA journal_mode;").at(0).at(0) +
                                 "; PRAGMA temp_store = " + ReadStrings("PRAGMA temp_store;").at(0).at(0) + ";";
    connection_->Close();
    std::exception_ptr failure;
    try {
        // Whatever the connection's own syncing, the file is on disk before its name moves.
        SyncFile(path_, O_RDONLY);
        move(path_, newPath);
        path_ = newPath;
        connection_->path = newPath;
    } catch (...) {
        failure = std::current_exception();
    }
    OpenHandle(false);
    ExecuteWrite(settings);
    if (failure) std::rethrow_exception(failure);
}

Database::~Database() { Dispose(); }

std::unique_ptr<Database> Database::OpenForInspection(const std::string& databasePath) {
    return std::unique_ptr<Database>(new Database(databasePath, true));
}

std::unique_ptr<Database> Database::Open(const std::string& databasePath, int version) {
    const bool created = CreateIfNeeded(databasePath);
    try {
        auto database = std::make_unique<Database>(databasePath);
        database->createdWhenOpened_ = created;
        database->EnableForeignKeys();
        if (created || database->version_ != version) {
            database->UpdateVersionNumber(version);
            database->version_ = version;
        }
        return database;
    } catch (...) {
        if (created) {
            std::error_code ignored;
            std::filesystem::remove(databasePath, ignored);
        }
        throw;
    }
}

bool Database::CreateIfNeeded(const std::string& databasePath) {
    std::error_code error;
    const bool exists = std::filesystem::exists(databasePath, error);
    // A file we cannot even look at is never treated as missing (that would truncate it).
    if (error)
        throw SqliteException("Could not check the database file " + databasePath + ": " + error.message(),
                              SQLITE_CANTOPEN);
    if (exists) return false;
    std::ofstream file(databasePath, std::ios::binary);
    if (!file) throw SqliteException("Could not create the database file " + databasePath, SQLITE_CANTOPEN);
    return true;
}

void Database::Dispose() {
    if (connection_) connection_->Close();
}

void Database::Drop() {
    Dispose();
    Drop(path_);
}

void Database::Drop(const std::string& databasePath) {
    std::error_code error;
    if (std::filesystem::exists(databasePath, error)) std::filesystem::remove(databasePath, error);
}

bool Database::IsOpen() const { return connection_ && connection_->handle; }
bool Database::IsReadOnly() const { return IsOpen() && sqlite3_db_readonly(connection_->handle, "main") == 1; }

LoggingLevel Database::GetLoggingLevel() const { return connection_->level; }
void Database::SetLoggingLevel(LoggingLevel level) { connection_->level = level; }

void Database::EnableForeignKeys() { ExecuteWrite(Pragma::SetForeignKeysEnabled(true)); }
void Database::DisableForeignKeys() { ExecuteWrite(Pragma::SetForeignKeysEnabled(false)); }

int Database::GetCurrentVersionNumber() {
    auto rows = Read<int>(Pragma::UserVersion());
    if (rows.size() != 1) throw SqliteException("user_version gave no value", SQLITE_ERROR);
    return rows.front();
}

void Database::UpdateVersionNumber(int version) { ExecuteWrite(Pragma::SetUserVersion(version)); }

void Database::Log(const std::string& text, LoggingLevel level) const { detail::LogTo(*connection_, text, level); }
void Database::LogQuery(const std::string& query) const { detail::LogQueryTo(*connection_, query); }
void Database::LogModifications(int nbRows) const { Log("Modified " + std::to_string(nbRows) + " rows."); }

namespace {
// A raw text or a statement with its bound values: logged, run, its changes or its error logged.
template <class Query>
int ExecuteLoggedWrite(const Database& database, detail::Connection& connection, const Query& query) {
    detail::LogQueryTo(connection, query);
    try {
        const int changed = detail::RunWrite(connection, query);
        database.LogModifications(changed);
        return changed;
    } catch (const std::exception& error) {
        database.Log(error.what(), LoggingLevel::ERROR);
        throw;
    }
}
}  // namespace

int Database::ExecuteWrite(const std::string& query) { return ExecuteLoggedWrite(*this, *connection_, query); }

int Database::ExecuteWrite(const IQueryElement& statement) {
    if (const auto* ignorable = dynamic_cast<const IgnorableQuery*>(&statement); ignorable && ignorable->Ignore()) {
        Log("Query ignored (no call to database):\n" + Texts::ToQuery(statement));
        LogModifications(0);
        return 0;
    }
    return ExecuteWrite(Bind(statement));
}

size_t Database::MaxBoundValues() const {
    if (!connection_ || !connection_->handle) return Texts::kDefaultMaxParameters;
    return static_cast<size_t>(sqlite3_limit(connection_->handle, SQLITE_LIMIT_VARIABLE_NUMBER, -1));
}

BoundQuery Database::Bind(const IQueryElement& statement) const { return Texts::ToBoundQuery(statement, MaxBoundValues()); }

int Database::ExecuteWrite(const BoundQuery& query) { return ExecuteLoggedWrite(*this, *connection_, query); }

void Database::ExecuteRead(const BoundQuery& query, const std::function<void(const DataReader&)>& onRow) {
    detail::LogQueryTo(*connection_, query);
    try {
        detail::RunRead(*connection_, query, onRow);
    } catch (const std::exception& error) {
        Log(error.what(), LoggingLevel::ERROR);
        throw;
    }
}

void Database::ExecuteRead(const IQueryElement& statement, const std::function<void(const DataReader&)>& onRow) {
    ExecuteRead(Bind(statement), onRow);
}

void Database::ExecuteRead(const std::string& query, const std::function<void(const DataReader&)>& onRow) {
    LogQuery(query);
    try {
        detail::RunRead(*connection_, query, onRow);
    } catch (const std::exception& error) {
        Log(error.what(), LoggingLevel::ERROR);
        throw;
    }
}

namespace {

template <class ErrorText>
sqlite3_stmt* CachedStatementNamed(detail::Connection& connection, const std::string& sql, const ErrorText& forError) {
    sqlite3* db = connection.handle;
    if (!db) throw SqliteException(WithQuery("The database connection is closed", forError()), SQLITE_MISUSE);
    auto found = connection.statements.find(sql);
    if (found != connection.statements.end()) return found->second;
    sqlite3_stmt* statement = nullptr;
    const int prepared = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    if (prepared != SQLITE_OK) {
        sqlite3_finalize(statement);
        ThrowSqlite(db, prepared, forError());
    }
    connection.statements.emplace(sql, statement);
    return statement;
}

sqlite3_stmt* CachedStatement(detail::Connection& connection, const std::string& sql, const std::string& forError) {
    return CachedStatementNamed(connection, sql, [&forError]() -> const std::string& { return forError; });
}

constexpr const char* kRealOfDigits = "SELECT CAST(?1 AS REAL);";

// The real SQLite reads from a numeric literal's digits. Its reading is not always the nearest
// double, so the literal's own value comes from SQLite itself.
double RealOfDigits(detail::Connection& connection, const std::string& digits) {
    sqlite3_stmt* cast = CachedStatement(connection, kRealOfDigits, kRealOfDigits);
    sqlite3_bind_text64(cast, 1, digits.data(), digits.size(), SQLITE_STATIC, SQLITE_UTF8);
    const int step = sqlite3_step(cast);
    const double value = step == SQLITE_ROW ? sqlite3_column_double(cast, 0) : 0.0;
    sqlite3_reset(cast);
    if (step != SQLITE_ROW) ThrowSqlite(connection.handle, step, std::string("SELECT CAST('") + digits + "' AS REAL);");
    return value;
}

// `numericColumn`: the cell goes to a column of INTEGER, REAL or NUMERIC affinity. There a real's
// digits are bound as text: the column's affinity turns them into a number with the very reading
// SQLite gives the literal's digits, without asking SQLite for it in a statement of its own.
int BindCell(detail::Connection& connection, sqlite3_stmt* statement, int index, const BoundValue& cell, bool numericColumn) {
    switch (cell.kind) {
        case BoundValue::Kind::Null: return sqlite3_bind_null(statement, index);
        case BoundValue::Kind::Integer: return sqlite3_bind_int64(statement, index, cell.integer);
        case BoundValue::Kind::Real:
            if (!cell.text.empty() && numericColumn)
                return sqlite3_bind_text64(statement, index, cell.text.data(), cell.text.size(), SQLITE_STATIC, SQLITE_UTF8);
            return sqlite3_bind_double(statement, index, cell.text.empty() ? cell.real : RealOfDigits(connection, cell.text));
        case BoundValue::Kind::Text:
            // The cell outlives the step that reads it.
            return sqlite3_bind_text64(statement, index, cell.text.data(), cell.text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    return sqlite3_bind_null(statement, index);
}

}  // namespace

namespace {

// The affinity of a declared column type, by SQLite's rules: numeric unless the type names a
// text, a blob or nothing.
bool IsNumericAffinity(std::string type) {
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    auto has = [&type](const char* part) { return type.find(part) != std::string::npos; };
    if (has("INT")) return true;
    if (has("CHAR") || has("CLOB") || has("TEXT")) return false;
    if (has("BLOB") || type.empty()) return false;
    return true;  // REAL, FLOA, DOUB, or anything else: NUMERIC
}

// Per column of the batch, whether its affinity is numeric; read once per statement from the
// table's declaration. A column the table does not declare counts as not numeric.
const std::vector<bool>& NumericColumns(detail::Connection& connection, const std::string& sql, const BatchInsert& batch) {
    auto found = connection.numericColumns.find(sql);
    if (found != connection.numericColumns.end()) return found->second;
    constexpr const char* kColumns = "SELECT name, type FROM pragma_table_info(?1);";
    sqlite3_stmt* columns = CachedStatement(connection, kColumns, kColumns);
    const std::string& table = batch.Table();
    sqlite3_bind_text64(columns, 1, table.data(), table.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::unordered_map<std::string, bool> declared;
    while (sqlite3_step(columns) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(columns, 1));
        if (name) declared[name] = IsNumericAffinity(type ? type : "");
    }
    sqlite3_reset(columns);
    sqlite3_clear_bindings(columns);
    std::vector<bool> numeric;
    numeric.reserve(batch.ColumnCount());
    for (const ColumnName& column : batch.Columns()) {
        std::string name = column.Name();
        if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
        auto at = declared.find(name);
        numeric.push_back(at != declared.end() && at->second);
    }
    return connection.numericColumns.emplace(sql, std::move(numeric)).first->second;
}

}  // namespace

namespace {

// Rows a batch writes with one statement: SQLite's own work for each statement it runs (opening
// and closing its statement journal, the halt) is paid once for them. No more placeholders than
// the smallest limit SQLite is built with.
constexpr size_t kRowsPerStatement = 16;
constexpr size_t kMostPlaceholders = 999;

}  // namespace

int Database::ExecuteBatch(const BatchInsert& batch) {
    if (batch.RowCount() == 0) return 0;
    const std::string sql = batch.PlaceholderSql();
    const bool logRows = detail::QueryLinesPass(*connection_);
    try {
        // The first row's literal text names the statement in an error (the batch is not empty).
        const auto firstRow = [&batch] { return batch.LiteralSql(0); };
        sqlite3_stmt* single = CachedStatementNamed(*connection_, sql, firstRow);
        RefuseWriteWhenStoppedNamed(*connection_, single, firstRow);
        const std::vector<bool>& numeric = NumericColumns(*connection_, sql, batch);
        sqlite3* db = connection_->handle;
        const sqlite3_int64 before = sqlite3_total_changes64(db);
        Transaction scope(*this);
        const size_t columns = batch.ColumnCount();
        const size_t perGroup = columns == 0 ? 1 : std::max<size_t>(1, std::min(kRowsPerStatement, kMostPlaceholders / columns));
        // A bound text is read where it lies (SQLITE_STATIC): each row of a statement has its cells.
        std::vector<std::vector<BoundValue>> cells(perGroup, std::vector<BoundValue>(columns));
        size_t logged = 0;
        // Binds the row into the statement's `slot`-th list of placeholders.
        const auto bindRow = [&](sqlite3_stmt* statement, size_t row, size_t slot) {
            if (logRows && row >= logged) {
                LogQuery(batch.LiteralSql(row));
                logged = row + 1;
            }
            std::vector<BoundValue>& rowCells = cells[slot];
            batch.Bind(row, rowCells);
            int code = SQLITE_OK;
            for (size_t c = 0; c < columns && code == SQLITE_OK; ++c)
                code = BindCell(*connection_, statement, static_cast<int>(slot * columns + c) + 1, rowCells[c], numeric[c]);
            return code;
        };
        const auto fail = [&](sqlite3_stmt* statement, size_t row, int code) {
            const std::string message = sqlite3_errmsg(db);
            sqlite3_reset(statement);
            sqlite3_clear_bindings(statement);
            throw SqliteException(WithQuery(message, batch.LiteralSql(row)), code & 0xFF);
        };
        const auto done = [](int code) { return code == SQLITE_DONE || code == SQLITE_OK || code == SQLITE_ROW; };
        size_t row = 0;
        if (perGroup > 1 && batch.RowCount() >= perGroup) {
            sqlite3_stmt* group = CachedStatementNamed(*connection_, batch.PlaceholderSql(perGroup), firstRow);
            for (; row + perGroup <= batch.RowCount(); row += perGroup) {
                int code = SQLITE_OK;
                for (size_t slot = 0; slot < perGroup; ++slot)
                    if ((code = bindRow(group, row + slot, slot)) != SQLITE_OK) fail(group, row + slot, code);
                code = sqlite3_step(group);
                if (done(code)) {
                    sqlite3_reset(group);
                    continue;
                }
                // A row broke a constraint: the statement wrote none of them. They go one by one
                // below, so that the error names the row that fails.
                if ((code & 0xFF) != SQLITE_CONSTRAINT) fail(group, row, code);
                sqlite3_reset(group);
                break;
            }
            sqlite3_clear_bindings(group);
        }
        for (; row < batch.RowCount(); ++row) {
            int code = bindRow(single, row, 0);
            if (code == SQLITE_OK) code = sqlite3_step(single);
            if (!done(code)) fail(single, row, code);
            sqlite3_reset(single);
        }
        sqlite3_clear_bindings(single);
        scope.Commit();
        const int changed = static_cast<int>(sqlite3_total_changes64(db) - before);
        LogModifications(changed);
        return changed;
    } catch (const std::exception& error) {
        NoteWriteFailure(*connection_, error);
        Log(error.what(), LoggingLevel::ERROR);
        throw;
    }
}

int Database::ExecuteBound(const std::string& sql, const std::vector<BoundValue>& values,
                           const std::function<void(const DataReader&)>& onRow) {
    LogQuery(sql);
    bool writes = false;
    try {
        sqlite3_stmt* statement = CachedStatement(*connection_, sql, sql);
        RefuseWriteWhenStopped(*connection_, statement, sql);
        writes = !sqlite3_stmt_readonly(statement);
        sqlite3* db = connection_->handle;
        // Unbound and reset whatever happens, so the kept statement never holds a stale value.
        struct Rewind {
            sqlite3_stmt* statement;
            ~Rewind() {
                sqlite3_reset(statement);
                sqlite3_clear_bindings(statement);
            }
        } rewind{statement};
        int code = SQLITE_OK;
        for (size_t i = 0; i < values.size() && code == SQLITE_OK; ++i) code = BindCell(*connection_, statement, static_cast<int>(i) + 1, values[i]);
        if (code != SQLITE_OK) ThrowSqlite(db, code, sql);
        const StatementReader reader(statement);
        while ((code = sqlite3_step(statement)) == SQLITE_ROW)
            if (onRow) onRow(reader);
        if (code != SQLITE_DONE) ThrowSqlite(db, code, sql);
        const int changed = sqlite3_stmt_readonly(statement) ? 0 : sqlite3_changes(db);
        if (changed > 0) LogModifications(changed);
        return changed;
    } catch (const std::exception& error) {
        if (writes) NoteWriteFailure(*connection_, error);
        Log(error.what(), LoggingLevel::ERROR);
        throw;
    }
}

std::vector<std::vector<std::string>> Database::ReadStrings(const std::string& query) {
    std::vector<std::vector<std::string>> rows;
    ExecuteRead(query, [&rows](const DataReader& reader) {
        std::vector<std::string> row;
        for (int i = 0; i < reader.ColumnCount(); ++i) row.push_back(reader.GetInvariantText(i));
        rows.push_back(std::move(row));
    });
    return rows;
}

std::vector<std::vector<std::string>> Database::ReadStrings(const IQueryElement& statement) {
    std::vector<std::vector<std::string>> rows;
    ExecuteRead(statement, [&rows](const DataReader& reader) {
        std::vector<std::string> row;
        for (int i = 0; i < reader.ColumnCount(); ++i) row.push_back(reader.GetInvariantText(i));
        rows.push_back(std::move(row));
    });
    return rows;
}

// Transaction --------------------------------------------------------------------------------
Database::Transaction::Transaction(Database& database)
    : database_(database), name_("ledgerwick_scope_" + std::to_string(database.transactionDepth_)) {
    try {
        outermost_ = BeginScope(*database_.connection_, name_, true);
    } catch (const std::exception& error) {
        database_.Log(error.what(), LoggingLevel::ERROR);
        throw;
    }
    ++database_.transactionDepth_;
}

Database::Transaction::~Transaction() {
    if (done_) return;
    try {
        Rollback();
    } catch (const std::exception& error) {
        database_.Log(std::string("Rolling back failed: ") + error.what(), LoggingLevel::ERROR);
    }
}

void Database::Transaction::Commit() {
    if (done_) throw std::logic_error("The transaction scope has already ended");
    try {
        EndScope(*database_.connection_, name_, outermost_, true);
    } catch (const std::exception& error) {
        // SQLite keeps a transaction whose commit failed open: left so, every later write would
        // join it and none would ever land.
        database_.Log(error.what(), LoggingLevel::ERROR);
        Abandon();
        throw;
    }
    done_ = true;
    --database_.transactionDepth_;
}

void Database::Transaction::Rollback() {
    if (done_) throw std::logic_error("The transaction scope has already ended");
    Abandon();
}

void Database::Transaction::Abandon() {
    done_ = true;
    --database_.transactionDepth_;
    if (database_.IsOpen()) AbandonScope(*database_.connection_, name_, outermost_, true);
}

}  // namespace Ledgerwick

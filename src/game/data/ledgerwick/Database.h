#pragma once
// One open connection to one SQLite file. Statements run synchronously on the calling thread; the
// cold streams of DatabaseStreams.h wrap these runs. Every failure of SQLite becomes a
// SqliteException whose message ends with " (query: " + the SQL text + ")".
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/ledgerwick/DataReader.h"
#include "game/data/ledgerwick/QueryElement.h"
#include "game/data/ledgerwick/RowMapping.h"

namespace Ledgerwick {

class BatchInsert;

enum class LoggingLevel { OFF = 0, FATAL = 5, ERROR = 10, WARN = 15, INFO = 20, VERBOSE = 25 };

namespace LoggingExtensions {
inline bool ShouldLog(LoggingLevel current, LoggingLevel other) {
    return static_cast<int>(other) <= static_cast<int>(current);
}
inline const std::string& ToColoredQuery(const std::string& query) { return query; }
}  // namespace LoggingExtensions

// An error reported by SQLite (or a statement on a closed connection).
class SqliteException : public std::runtime_error {
public:
    SqliteException(const std::string& message, int resultCode) : std::runtime_error(message), resultCode_(resultCode) {}
    // SQLite's primary result code (SQLITE_NOTADB, SQLITE_CORRUPT, ...); SQLITE_MISUSE when closed.
    int ResultCode() const { return resultCode_; }

private:
    int resultCode_;
};

// The process-wide threading mode of SQLite, set once before the first connection opens.
class ConnectionConfigSetter {
public:
    enum class ThreadingMode { SingleThread = 1, MultiThread = 2, Serialized = 3 };
    static ConnectionConfigSetter& Instance();
    void SetConfig(ThreadingMode mode);
    std::optional<ThreadingMode> Config() const { return config_; }

private:
    std::optional<ThreadingMode> config_;
};

namespace detail {
struct Connection;
}

class Database {
public:
    static constexpr const char* NullString = "NULL";
    // How long a statement waits, in growing steps, for a lock that another program holds on the
    // file (a backup tool or a viewer reading it) before it fails with SQLITE_BUSY.
    static constexpr int kBusyTimeoutMilliseconds = 10'000;
    // The name beside the file of the compacted copy that Compact moves into place.
    static constexpr const char* kCompactingSuffix = ".compacting";
    // The failures that mean a statement could not be carried out on the file (it is locked by
    // another program, read-only, damaged, the disk failed or is full), as against a statement
    // the database refuses (a constraint, a syntax error, a missing table).
    static bool IsFileFailure(int resultCode);
    // "[Database]" in orange rich-text markup.
    static const std::string& LogPrefix();

    // Opens the existing file at databasePath; fails when it is missing or is no database.
    explicit Database(const std::string& databasePath);
    // Opens the existing file read-only as it lies on disk, to look at a file before trusting it:
    // no lock is taken and no rollback journal or WAL beside it is applied, so nothing is written,
    // not even a file next to it.
    static std::unique_ptr<Database> OpenForInspection(const std::string& databasePath);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Creates the file when missing, opens it, turns foreign keys on and sets the user version.
    // A file created here is removed again when opening it fails.
    static std::unique_ptr<Database> Open(const std::string& databasePath, int version = 0);
    // Creates an empty database file when none exists; true when it created one.
    static bool CreateIfNeeded(const std::string& databasePath);

    void Dispose();
    // Closes the connection, then deletes the file when it exists.
    void Drop();
    static void Drop(const std::string& databasePath);
    bool IsOpen() const;
    // True when SQLite opened the file read-only (it falls back to that for a file it cannot write).
    bool IsReadOnly() const;

    LoggingLevel GetLoggingLevel() const;
    void SetLoggingLevel(LoggingLevel level);
    bool CreatedWhenOpened() const { return createdWhenOpened_; }
    int Version() const { return version_; }
    const std::string& Path() const { return path_; }

    // From the first write that fails on the file (IsFileFailure), a commit included, this
    // connection writes nothing more: every later write fails at once (SQLITE_ABORT) without
    // touching the file, which keeps its last complete write, and onStopped is called once with
    // the failure's message. Reads go on.
    void StopWritingOnFileFailure(std::function<void(const std::string&)> onStopped);
    bool WritesStopped() const;
    // The wait for another program's lock, kBusyTimeoutMilliseconds unless set.
    void SetBusyTimeout(int milliseconds);

    // VACUUM without ever leaving a half-compacted file: the compacted copy is written beside the
    // file (path + kCompactingSuffix), synced and renamed over it in one step, then the connection
    // reopens on it with the settings it had (foreign keys, journal mode, temp store). A stop at any
    // moment leaves the old file or the compacted one, each whole; a copy left behind by such a stop
    // is removed by the next Compact. Not inside a transaction.
    void Compact();
    // Moves the file to newPath: the connection closes (its file synced first), `move` renames
    // the file (it throws to refuse), and the connection opens again on the file at its new path
    // with the settings it had. When `move` throws, the connection opens again where it was and the
    // failure goes on to the caller. Not inside a transaction.
    void MoveFile(const std::string& newPath, const std::function<void(const std::string& from, const std::string& to)>& move);

    void EnableForeignKeys();
    void DisableForeignKeys();
    int GetCurrentVersionNumber();
    void UpdateVersionNumber(int version);

    void Log(const std::string& text, LoggingLevel level = LoggingLevel::VERBOSE) const;
    void LogQuery(const std::string& query) const;
    void LogModifications(int nbRows) const;

    // Runs a write now: logs the query (VERBOSE), runs every statement of the text, logs and
    // returns the number of rows changed. A failure is logged at ERROR and thrown.
    int ExecuteWrite(const std::string& query);
    // Runs a built statement with its values bound; an ignorable statement without rows sends
    // nothing and gives 0.
    int ExecuteWrite(const IQueryElement& statement);
    // Writes every row of the batch with the connection's prepared statements of its table and
    // columns (many rows to a statement, the rest one by one), each row bound once, inside one
    // transaction (a savepoint inside an open one). The literal text of each row is logged at
    // VERBOSE only. A failure rolls the batch back, is logged at ERROR and thrown with the literal
    // SQL of the failing row. Gives the rows changed.
    int ExecuteBatch(const BatchInsert& batch);
    // Runs one statement with the values bound to its ? placeholders in order, prepared once and
    // kept on the connection; onRow sees each result row. Logged like the other runs (the SQL with
    // its placeholders at VERBOSE); a failure is logged at ERROR and thrown naming the SQL. Gives
    // the rows a write changed.
    int ExecuteBound(const std::string& sql, const std::vector<BoundValue>& values,
                     const std::function<void(const DataReader&)>& onRow = {});
    // Runs a read now, calling onRow for each result row. A failure (also one thrown by onRow)
    // is logged at ERROR and thrown; rows handled before it stay handled.
    void ExecuteRead(const std::string& query, const std::function<void(const DataReader&)>& onRow);
    // Built statements run with their values bound to placeholders, never spliced into the SQL
    // text; the log at VERBOSE and a failure's message show the statement with its values'
    // literals in place, as the batch writes do.
    BoundQuery Bind(const IQueryElement& statement) const;
    // The most values SQLite binds to one statement on this connection.
    size_t MaxBoundValues() const;
    int ExecuteWrite(const BoundQuery& query);
    void ExecuteRead(const BoundQuery& query, const std::function<void(const DataReader&)>& onRow);
    void ExecuteRead(const IQueryElement& statement, const std::function<void(const DataReader&)>& onRow);
    // Each row as the invariant texts of its values (NULL gives the empty text).
    std::vector<std::vector<std::string>> ReadStrings(const std::string& query);
    std::vector<std::vector<std::string>> ReadStrings(const IQueryElement& statement);
    // Each row converted: a lone primitive column by value conversion, otherwise the row mapping.
    template <class T>
    std::vector<T> Read(const std::string& query) {
        std::vector<T> rows;
        ExecuteRead(query, [&rows](const DataReader& reader) { rows.push_back(Helper::ReadRow<T>(reader)); });
        return rows;
    }
    template <class T>
    std::vector<T> Read(const IQueryElement& statement) {
        std::vector<T> rows;
        ExecuteRead(statement, [&rows](const DataReader& reader) { rows.push_back(Helper::ReadRow<T>(reader)); });
        return rows;
    }

    // Whether a Transaction scope is open on this connection.
    bool InTransaction() const { return transactionDepth_ > 0; }

    // A transaction for writers that issue many statements in a row: everything between the
    // scope's start and Commit lands together, or nothing when the scope ends without Commit.
    // Scopes nest (savepoints). The outermost takes the write lock when it starts (BEGIN
    // IMMEDIATE), waiting for another program's lock like any statement, so that none of its
    // statements meets one halfway. A Commit that fails (a lock still held after the wait, a
    // deferred constraint) ends the scope there, its writes undone, and throws: the connection is
    // never left inside a transaction that later writes would join and never land.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        void Commit();
        void Rollback();

    private:
        // Undoes the scope's writes and ends it; for the outermost, the whole transaction.
        void Abandon();

        Database& database_;
        std::string name_;
        bool outermost_ = false;
        bool done_ = false;
    };

    // Shared with the streams so that a stream outliving its database fails cleanly.
    const std::shared_ptr<detail::Connection>& ConnectionState() const { return connection_; }

private:
    Database(const std::string& databasePath, bool forInspection);
    void OpenHandle(bool forInspection);

    std::shared_ptr<detail::Connection> connection_;
    std::string path_;
    bool createdWhenOpened_ = false;
    int version_ = 0;
    int transactionDepth_ = 0;
};

namespace detail {
// The runs behind Database and its streams.
int RunWrite(Connection& connection, const std::string& query);
void RunRead(Connection& connection, const std::string& query, const std::function<void(const DataReader&)>& onRow);
int RunWrite(Connection& connection, const BoundQuery& query);
void RunRead(Connection& connection, const BoundQuery& query, const std::function<void(const DataReader&)>& onRow);
void LogQueryTo(const Connection& connection, const BoundQuery& query);
void LogTo(const Connection& connection, const std::string& text, LoggingLevel level);
void LogQueryTo(const Connection& connection, const std::string& query);
}  // namespace detail

}  // namespace Ledgerwick

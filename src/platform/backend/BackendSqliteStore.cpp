/*
 * Keeps players, sessions, inventories and files in one SQLite database over a single shared
 * connection. Store calls other than Counts pass a lambda to Impl::Transact, which holds the
 * mutex, opens a write transaction, runs the lambda, commits, and starts over when another
 * connection holds the file. Inside the lambda, Statement prepares, binds and steps the SQL and
 * turns SQLite's result codes into Busy, which means try again, or BackendStoreError, which
 * reaches the caller. The constructor must bring the schema up to date before the other calls, as
 * they count on its tables.
 */
#include "platform/backend/BackendSqliteStore.h"

#include <sqlite3.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <type_traits>
#include <thread>

namespace airport::platform {
namespace {

// A statement failed because another connection holds the file: the transaction runs again.
struct Busy {};

// One prepared statement, used in order: bind the parameters left to right, step, read columns. It
// lives inside a Transact lambda, so it is finalized before the COMMIT or ROLLBACK that follows,
// and before the connection closes.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        // A throw here skips the destructor, but nothing leaks: SQLite leaves stmt_ null when
        // preparing fails.
        if (sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) != SQLITE_OK) Fail(sqlite3_errcode(db));
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    // A copy would finalize the same statement twice.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    // SQLite numbers parameters from 1, so index_ is raised before use: the first Bind fills the
    // first "?", the next one the second. SQLITE_TRANSIENT makes SQLite copy the bytes, so a
    // temporary string may be passed.
    Statement& Bind(const std::string& text) {
        sqlite3_bind_text(stmt_, ++index_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& Bind(int64_t number) {
        sqlite3_bind_int64(stmt_, ++index_, number);
        return *this;
    }
    // An empty string binds a zero-length blob, not NULL, because its data() is not null.
    // PutUpload relies on this: an empty file still counts as received under its "content IS NULL"
    // test.
    Statement& BindBlob(const std::string& bytes) {
        sqlite3_bind_blob64(stmt_, ++index_, bytes.data(), bytes.size(), SQLITE_TRANSIENT);
        return *this;
    }
    // True when a row is ready to read, false when the statement has finished. Column values are
    // valid only after true.
    bool Step() {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        Fail(rc);
        return false;
    }
    // Steps to the end and drops any rows; this is what makes a bound INSERT, UPDATE or DELETE
    // take effect.
    void Run() {
        while (Step()) {
        }
    }
    // SQL NULL becomes an empty string. The length is asked for after the text, since fetching the
    // text may convert the value and change its size; using it also keeps embedded zero bytes.
    std::string TextAt(int column) const {
        const unsigned char* text = sqlite3_column_text(stmt_, column);
        return text ? std::string(reinterpret_cast<const char*>(text), static_cast<size_t>(sqlite3_column_bytes(stmt_, column))) : std::string();
    }
    int64_t IntAt(int column) const { return sqlite3_column_int64(stmt_, column); }
    // SQLite returns a null pointer for a zero-length blob as well as for NULL, so both come back
    // as an empty string; a query that must tell them apart tests it in SQL.
    std::string BlobAt(int column) const {
        const void* data = sqlite3_column_blob(stmt_, column);
        const int size = sqlite3_column_bytes(stmt_, column);
        return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : std::string();
    }

private:
    // The low byte of an extended result code is its primary code: 517 (SQLITE_BUSY_SNAPSHOT) &
    // 0xff is 5, SQLITE_BUSY. Masking lets such variants be retried too, instead of ending the
    // call.
    [[noreturn]] void Fail(int rc) {
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) throw Busy{};
        throw BackendStoreError(std::string("SQLite: ") + sqlite3_errmsg(db_));
    }
    sqlite3* db_;
    sqlite3_stmt* stmt_ = nullptr;
    // The last parameter bound; 0 before the first.
    int index_ = 0;
};

// The schema's numbered steps. The first is the layout of the files made before steps were
// recorded (hence IF NOT EXISTS: such a file takes it as done).
const char* const kSteps[BackendStore::kSchemaSteps] = {
    R"(
CREATE TABLE IF NOT EXISTS accounts (player_id TEXT PRIMARY KEY, entity_id TEXT NOT NULL, created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS identities (kind TEXT NOT NULL, subject TEXT NOT NULL, player_id TEXT NOT NULL, PRIMARY KEY (kind, subject));
CREATE TABLE IF NOT EXISTS sessions (ticket_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, expires INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS used_codes (code_digest TEXT PRIMARY KEY, used INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS user_data (player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player_id, key));
CREATE TABLE IF NOT EXISTS player_events (id INTEGER PRIMARY KEY AUTOINCREMENT, player_id TEXT NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL, time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS inventory (instance_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, item_id TEXT NOT NULL, remaining_uses INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS coupons_used (player_id TEXT NOT NULL, code TEXT NOT NULL, PRIMARY KEY (player_id, code));
CREATE TABLE IF NOT EXISTS entity_files (player_id TEXT NOT NULL, name TEXT NOT NULL, content BLOB NOT NULL, updated INTEGER NOT NULL, PRIMARY KEY (player_id, name));
CREATE TABLE IF NOT EXISTS pending_uploads (player_id TEXT NOT NULL, name TEXT NOT NULL, token_digest TEXT NOT NULL UNIQUE, content BLOB, expires INTEGER NOT NULL, PRIMARY KEY (player_id, name));
CREATE TABLE IF NOT EXISTS push_devices (player_id TEXT PRIMARY KEY, token TEXT NOT NULL, updated INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS download_tokens (token_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, name TEXT NOT NULL, expires INTEGER NOT NULL);
)",
    // The purge of expired sessions and transfers, and a player's inventory, by index.
    R"(
CREATE INDEX IF NOT EXISTS sessions_expires ON sessions (expires);
CREATE INDEX IF NOT EXISTS pending_uploads_expires ON pending_uploads (expires);
CREATE INDEX IF NOT EXISTS download_tokens_expires ON download_tokens (expires);
CREATE INDEX IF NOT EXISTS inventory_player ON inventory (player_id);
)",
    // The store purchases and bonuses granted, each once.
    R"(
CREATE TABLE IF NOT EXISTS item_grants (grant_key TEXT PRIMARY KEY, player_id TEXT NOT NULL, granted INTEGER NOT NULL);
)",
};

// Unix seconds, used only to stamp schema steps. Other times come from the caller, so that they
// follow the caller's clock.
int64_t WallNow() { return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(); }

}  // namespace

// The connection and what guards it. The mutex covers both db and retries, and it is not
// recursive: work run by Transact must use Statement or Exec directly, as calling another store
// method from there would deadlock.
struct BackendSqliteStore::Impl {
    std::mutex mutex;
    sqlite3* db = nullptr;
    // How many times a transaction was put off because the file was busy; Counts reports it.
    int64_t retries = 0;

    ~Impl() {
        if (db) sqlite3_close(db);
    }

    // Runs SQL without parameters, and may hold several statements separated by semicolons, as the
    // schema steps do.
    void Exec(const char* sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &error);
        if (rc == SQLITE_OK) return;
        // SQLite allocates the message, so it is copied and then freed before either throw.
        const std::string text = error ? error : "unknown";
        sqlite3_free(error);
        if ((rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED) throw Busy{};
        throw BackendStoreError("SQLite: " + text);
    }

    // One call's work in a transaction that takes the write lock at once, run again (a bounded
    // number of times) while another connection holds the file.
    template <class Work>
    auto Transact(Work work) -> decltype(work()) {
        // Held through the waits between attempts too, so other threads' calls queue behind one
        // that is waiting for the file.
        std::lock_guard<std::mutex> lock(mutex);
        for (int attempt = 0;; ++attempt) {
            try {
                // IMMEDIATE takes the write lock before the work reads anything. What a lambda
                // reads therefore stays true until its own writes, which the check-then-write
                // methods such as Consume and Link depend on. It has its own try because a failed
                // BEGIN leaves no transaction to roll back.
                Exec("BEGIN IMMEDIATE");
            } catch (const Busy&) {
                // Attempts 0 to 19 may be followed by a wait and attempt 20 gives up, so there are
                // at most 21 tries.
                if (attempt >= 20) throw BackendStoreError("SQLite: the database stays locked by another program");
                ++retries;
                // The wait grows by 5 ms a time: 5, 10, up to 100 ms, about 1.05 seconds in all,
                // besides SQLite's own busy timeout.
                std::this_thread::sleep_for(std::chrono::milliseconds(5 * (attempt + 1)));
                continue;
            }
            try {
                // The work may run more than once, so it must build its result from scratch inside
                // the lambda and touch nothing outside the database. A void result needs its own
                // branch, since it cannot be stored in a variable.
                if constexpr (std::is_void_v<decltype(work())>) {
                    work();
                    Exec("COMMIT");
                    return;
                } else {
                    // The result is handed out only after COMMIT succeeds; if COMMIT is busy, it
                    // is dropped and the work runs again.
                    auto result = work();
                    Exec("COMMIT");
                    return result;
                }
            } catch (const Busy&) {
                // By now the unwinding has finalized the work's statements. The result is ignored
                // because SQLite may already have ended the transaction itself.
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                if (attempt >= 20) throw BackendStoreError("SQLite: the database stays locked by another program");
                ++retries;
                std::this_thread::sleep_for(std::chrono::milliseconds(5 * (attempt + 1)));
            } catch (...) {
                // Other exceptions undo the work and pass on unchanged. FinalizeUploads uses this
                // to abandon a transaction on purpose.
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
    }

    // Applies the steps not yet recorded, in order, up to upToStep or the last known one. Steps
    // and their marks share one transaction, so a failure leaves neither, and a second program
    // opening the file at the same time waits and then finds them done.
    void Upgrade(int upToStep) {
        Transact([&] {
            Exec("CREATE TABLE IF NOT EXISTS schema_steps (step INTEGER PRIMARY KEY, applied INTEGER NOT NULL)");
            for (int step = 1; step <= upToStep && step <= kSchemaSteps; ++step) {
                Statement done(db, "SELECT 1 FROM schema_steps WHERE step = ?");
                // Steps count from 1 and the array from 0: with step 1 recorded and upToStep 2,
                // only kSteps[1] runs.
                done.Bind(int64_t{step});
                if (done.Step()) continue;
                Exec(kSteps[step - 1]);
                Statement mark(db, "INSERT INTO schema_steps (step, applied) VALUES (?, ?)");
                mark.Bind(int64_t{step}).Bind(WallNow()).Run();
            }
        });
    }
};

BackendSqliteStore::BackendSqliteStore(const std::string& path, int upToStep) : impl_(std::make_unique<Impl>()) {
    // A failed open usually still yields a handle, which carries the error text. impl_ is already
    // constructed at this point, so the throw destroys it and closes that handle.
    if (sqlite3_open_v2(path.c_str(), &impl_->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK)
        throw BackendStoreError("cannot open the database " + path + ": " + sqlite3_errmsg(impl_->db));
    // Short waits here: the transaction's own loop waits longer, and counts it.
    sqlite3_busy_timeout(impl_->db, 50);
    try {
        impl_->Upgrade(upToStep);
    } catch (const Busy&) {
        throw BackendStoreError("the database " + path + " is locked by another program");
    }
}

// Defined here, where Impl is a complete type, as unique_ptr needs that to delete it.
BackendSqliteStore::~BackendSqliteStore() = default;

BackendStore::Figures BackendSqliteStore::Counts() const {
    // The lock is needed because Transact changes retries from other threads.
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return {impl_->retries};
}

// The join means that an identity whose account row is absent counts as not found.
std::optional<BackendStore::Account> BackendSqliteStore::AccountOf(const std::string& kind, const std::string& subject) {
    return impl_->Transact([&]() -> std::optional<Account> {
        Statement s(impl_->db, "SELECT a.player_id, a.entity_id FROM identities i JOIN accounts a ON a.player_id = i.player_id WHERE i.kind = ? AND i.subject = ?");
        s.Bind(kind).Bind(subject);
        if (s.Step()) return Account{s.TextAt(0), s.TextAt(1)};
        return std::nullopt;
    });
}

std::optional<std::string> BackendSqliteStore::EntityOf(const std::string& playerId) {
    return impl_->Transact([&]() -> std::optional<std::string> {
        Statement s(impl_->db, "SELECT entity_id FROM accounts WHERE player_id = ?");
        s.Bind(playerId);
        if (s.Step()) return s.TextAt(0);
        return std::nullopt;
    });
}

// Returns the account and whether it was created now. Lookup and inserts run under one write lock,
// so two first logins with the same identity give one account: the second finds the first's rows
// and its fresh ids go unused.
BackendStore::LoginAccount BackendSqliteStore::FindOrCreate(const std::string& kind, const std::string& subject, const Account& fresh, int64_t now) {
    return impl_->Transact([&]() -> LoginAccount {
        Statement s(impl_->db, "SELECT a.player_id, a.entity_id FROM identities i JOIN accounts a ON a.player_id = i.player_id WHERE i.kind = ? AND i.subject = ?");
        s.Bind(kind).Bind(subject);
        if (s.Step()) return {Account{s.TextAt(0), s.TextAt(1)}, false};
        Statement account(impl_->db, "INSERT INTO accounts (player_id, entity_id, created) VALUES (?, ?, ?)");
        account.Bind(fresh.playerId).Bind(fresh.entityId).Bind(now).Run();
        Statement identity(impl_->db, "INSERT INTO identities (kind, subject, player_id) VALUES (?, ?, ?)");
        identity.Bind(kind).Bind(subject).Bind(fresh.playerId).Run();
        return {fresh, true};
    });
}

// Gives the player this identity, keeping at most one subject of a kind per player. If p1 holds
// the subject, linking it to p2 without force returns HeldByAnother and changes nothing; with
// force p1 loses it, though p1's account and data stay.
BackendStore::LinkOutcome BackendSqliteStore::Link(const std::string& kind, const std::string& subject, const std::string& playerId, bool force) {
    return impl_->Transact([&] {
        Statement holder(impl_->db, "SELECT player_id FROM identities WHERE kind = ? AND subject = ?");
        holder.Bind(kind).Bind(subject);
        if (holder.Step() && holder.TextAt(0) != playerId && !force) return LinkOutcome::HeldByAnother;
        // Clears both the subject's present holder and the player's earlier subject of this kind.
        // Without the first, the insert would break the primary key; without the second, the
        // player would keep two. Linking what the player already holds just rewrites the row.
        Statement remove(impl_->db, "DELETE FROM identities WHERE kind = ? AND (subject = ? OR player_id = ?)");
        remove.Bind(kind).Bind(subject).Bind(playerId).Run();
        Statement insert(impl_->db, "INSERT INTO identities (kind, subject, player_id) VALUES (?, ?, ?)");
        insert.Bind(kind).Bind(subject).Bind(playerId).Run();
        return LinkOutcome::Linked;
    });
}

void BackendSqliteStore::AddSession(const std::string& ticketDigest, const std::string& playerId, int64_t expires) {
    impl_->Transact([&] {
        Statement s(impl_->db, "INSERT INTO sessions (ticket_digest, player_id, expires) VALUES (?, ?, ?)");
        s.Bind(ticketDigest).Bind(playerId).Bind(expires).Run();
    });
}

std::optional<std::string> BackendSqliteStore::SessionPlayer(const std::string& ticketDigest, int64_t now) {
    return impl_->Transact([&]() -> std::optional<std::string> {
        // A session is still good in the second it expires: with expires 1000 it answers at 1000
        // and not at 1001, which is also when Purge starts to remove it.
        Statement s(impl_->db, "SELECT player_id FROM sessions WHERE ticket_digest = ? AND expires >= ?");
        s.Bind(ticketDigest).Bind(now);
        if (s.Step()) return s.TextAt(0);
        return std::nullopt;
    });
}

// True only for the first use. The insert itself is the test, so two simultaneous uses cannot both
// succeed. Purge leaves this table alone, so a used code stays used.
bool BackendSqliteStore::UseCode(const std::string& codeDigest, int64_t now) {
    return impl_->Transact([&] {
        Statement s(impl_->db, "INSERT INTO used_codes (code_digest, used) VALUES (?, ?) ON CONFLICT (code_digest) DO NOTHING");
        s.Bind(codeDigest).Bind(now).Run();
        // Counts the rows of the latest write on this connection, so it must be read before
        // another statement writes: 1 for a new row, 0 when the conflict clause skipped it.
        return sqlite3_changes(impl_->db) == 1;
    });
}

// Keys without a stored value are left out of the map, which keeps them distinct from keys stored
// as empty. One transaction reads them all, so the values belong to the same moment.
std::map<std::string, std::string> BackendSqliteStore::Values(const std::string& playerId, const std::vector<std::string>& keys) {
    return impl_->Transact([&] {
        std::map<std::string, std::string> values;
        for (const std::string& key : keys) {
            Statement s(impl_->db, "SELECT value FROM user_data WHERE player_id = ? AND key = ?");
            s.Bind(playerId).Bind(key);
            if (s.Step()) values[key] = s.TextAt(0);
        }
        return values;
    });
}

// Inserts or overwrites the given keys together or not at all; the player's other keys stay as
// they are.
void BackendSqliteStore::SetValues(const std::string& playerId, const std::map<std::string, std::string>& values) {
    impl_->Transact([&] {
        for (const auto& [key, value] : values) {
            Statement s(impl_->db, "INSERT INTO user_data (player_id, key, value) VALUES (?, ?, ?) ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value");
            s.Bind(playerId).Bind(key).Bind(value).Run();
        }
    });
}

// Adds to a comma-separated value and returns the whole new list: "a" with item "b" becomes "a,b".
// Reading and writing in one transaction keeps two concurrent appends from losing one another's
// item.
std::string BackendSqliteStore::AppendToList(const std::string& playerId, const std::string& key, const std::string& item) {
    return impl_->Transact([&] {
        Statement s(impl_->db, "SELECT value FROM user_data WHERE player_id = ? AND key = ?");
        s.Bind(playerId).Bind(key);
        const std::string old = s.Step() ? s.TextAt(0) : std::string();
        // A missing or empty value gives the item alone, without a leading comma.
        const std::string value = old.empty() ? item : old + "," + item;
        Statement put(impl_->db, "INSERT INTO user_data (player_id, key, value) VALUES (?, ?, ?) ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value");
        put.Bind(playerId).Bind(key).Bind(value).Run();
        return value;
    });
}

int64_t BackendSqliteStore::AddEvent(const std::string& playerId, const std::string& name, const std::string& body, int64_t time) {
    return impl_->Transact([&] {
        Statement s(impl_->db, "INSERT INTO player_events (player_id, name, body, time) VALUES (?, ?, ?, ?)");
        s.Bind(playerId).Bind(name).Bind(body).Bind(time).Run();
        // The id belongs to the connection's latest insert; reading it while the mutex is held
        // keeps another thread's insert from slipping in between.
        return static_cast<int64_t>(sqlite3_last_insert_rowid(impl_->db));
    });
}

// player_id is the primary key, so a player has one device and a later token replaces the earlier.
void BackendSqliteStore::SetPushDevice(const std::string& playerId, const std::string& token, int64_t time) {
    impl_->Transact([&] {
        Statement s(impl_->db, "INSERT INTO push_devices (player_id, token, updated) VALUES (?, ?, ?) "
                               "ON CONFLICT (player_id) DO UPDATE SET token = excluded.token, updated = excluded.updated");
        s.Bind(playerId).Bind(token).Bind(time).Run();
    });
}

std::vector<BackendStore::InventoryItem> BackendSqliteStore::Inventory(const std::string& playerId) {
    return impl_->Transact([&] {
        std::vector<InventoryItem> items;
        // Sorted so that repeated calls list the items in the same order.
        Statement s(impl_->db, "SELECT item_id, instance_id, remaining_uses FROM inventory WHERE player_id = ? ORDER BY instance_id");
        s.Bind(playerId);
        while (s.Step()) items.push_back({s.TextAt(0), s.TextAt(1), s.IntAt(2)});
        return items;
    });
}

// Takes count uses from one item and returns what is left: 3 uses less 2 leaves 1, and 3 less 3
// leaves 0.
std::pair<BackendStore::ConsumeOutcome, int64_t> BackendSqliteStore::Consume(const std::string& playerId, const std::string& instanceId, int64_t count) {
    return impl_->Transact([&]() -> std::pair<ConsumeOutcome, int64_t> {
        Statement s(impl_->db, "SELECT remaining_uses FROM inventory WHERE player_id = ? AND instance_id = ?");
        s.Bind(playerId).Bind(instanceId);
        // An unknown instance, another player's instance and too few uses all give NotEnough, and
        // nothing is changed.
        if (!s.Step() || s.IntAt(0) < count) return {ConsumeOutcome::NotEnough, 0};
        const int64_t remaining = s.IntAt(0) - count;
        // A used-up item is deleted, not kept at zero, so Inventory no longer lists it.
        if (remaining == 0) {
            Statement remove(impl_->db, "DELETE FROM inventory WHERE player_id = ? AND instance_id = ?");
            remove.Bind(playerId).Bind(instanceId).Run();
        } else {
            Statement update(impl_->db, "UPDATE inventory SET remaining_uses = ? WHERE player_id = ? AND instance_id = ?");
            update.Bind(remaining).Bind(playerId).Bind(instanceId).Run();
        }
        return {ConsumeOutcome::Consumed, remaining};
    });
}

// A plain insert: an instance id that already exists, whoever owns it, fails with
// BackendStoreError.
void BackendSqliteStore::AddItem(const std::string& playerId, const InventoryItem& item) {
    impl_->Transact([&] {
        Statement s(impl_->db, "INSERT INTO inventory (instance_id, player_id, item_id, remaining_uses) VALUES (?, ?, ?, ?)");
        s.Bind(item.instanceId).Bind(playerId).Bind(item.itemId).Bind(item.remainingUses).Run();
    });
}

// Adds the items the first time grantKey is seen and returns false afterwards. The key is unique
// across players, so a grant made to one player cannot be repeated for another.
bool BackendSqliteStore::GrantOnce(const std::string& grantKey, const std::string& playerId, const std::vector<InventoryItem>& items, int64_t now) {
    return impl_->Transact([&] {
        // The mark goes in before the items and in the same transaction: if an item's insert
        // fails, the mark is undone too and the grant can be tried again.
        Statement mark(impl_->db, "INSERT INTO item_grants (grant_key, player_id, granted) VALUES (?, ?, ?) ON CONFLICT (grant_key) DO NOTHING");
        mark.Bind(grantKey).Bind(playerId).Bind(now).Run();
        if (sqlite3_changes(impl_->db) != 1) return false;
        for (const InventoryItem& item : items) {
            Statement s(impl_->db, "INSERT INTO inventory (instance_id, player_id, item_id, remaining_uses) VALUES (?, ?, ?, ?)");
            s.Bind(item.instanceId).Bind(playerId).Bind(item.itemId).Bind(item.remainingUses).Run();
        }
        return true;
    });
}

// Only a look: the answer may be out of date once the call returns. UseCoupon is what decides who
// gets to use a coupon.
bool BackendSqliteStore::CouponUsed(const std::string& playerId, const std::string& code) {
    return impl_->Transact([&] {
        Statement s(impl_->db, "SELECT 1 FROM coupons_used WHERE player_id = ? AND code = ?");
        s.Bind(playerId).Bind(code);
        return s.Step();
    });
}

// True only the first time this player uses the code; other players can still use it, as the key
// is the pair.
bool BackendSqliteStore::UseCoupon(const std::string& playerId, const std::string& code) {
    return impl_->Transact([&] {
        Statement s(impl_->db, "INSERT INTO coupons_used (player_id, code) VALUES (?, ?) ON CONFLICT (player_id, code) DO NOTHING");
        s.Bind(playerId).Bind(code).Run();
        return sqlite3_changes(impl_->db) == 1;
    });
}

// A player has one pending upload per file name. Beginning again replaces the address digest, so
// the earlier address stops matching, and discards bytes already received.
void BackendSqliteStore::BeginUpload(const std::string& playerId, const std::string& name, const std::string& addressDigest, int64_t expires) {
    impl_->Transact([&] {
        Statement s(impl_->db, "INSERT INTO pending_uploads (player_id, name, token_digest, content, expires) VALUES (?, ?, ?, NULL, ?) "
                               "ON CONFLICT (player_id, name) DO UPDATE SET token_digest = excluded.token_digest, content = NULL, expires = excluded.expires");
        s.Bind(playerId).Bind(name).Bind(addressDigest).Bind(expires).Run();
    });
}

// Returns how many uploads were really pending; names without one, or repeated, add nothing.
int BackendSqliteStore::AbortUploads(const std::string& playerId, const std::vector<std::string>& names) {
    return impl_->Transact([&] {
        int aborted = 0;
        for (const std::string& name : names) {
            Statement s(impl_->db, "DELETE FROM pending_uploads WHERE player_id = ? AND name = ?");
            s.Bind(playerId).Bind(name).Run();
            aborted += sqlite3_changes(impl_->db);
        }
        return aborted;
    });
}

// Stores the bytes with the pending upload; they become the player's file only in FinalizeUploads.
// Since content must still be NULL, an address takes bytes once. An unknown, used or expired
// address gives false.
bool BackendSqliteStore::PutUpload(const std::string& addressDigest, const std::string& bytes, int64_t now) {
    return impl_->Transact([&] {
        Statement s(impl_->db, "UPDATE pending_uploads SET content = ? WHERE token_digest = ? AND content IS NULL AND expires >= ?");
        s.BindBlob(bytes).Bind(addressDigest).Bind(now).Run();
        return sqlite3_changes(impl_->db) == 1;
    });
}

// Turns pending uploads into files, all of them or none. Returns nothing on success, otherwise the
// first name without bytes: for "a" and "b" with only "a" received, the copy of "a" is rolled back
// and "b" is returned.
std::optional<std::string> BackendSqliteStore::FinalizeUploads(const std::string& playerId, const std::vector<std::string>& names, int64_t now) {
    // A name without bytes ends the transaction with nothing written.
    struct Missing {
        std::string name;
    };
    try {
        impl_->Transact([&] {
            for (const std::string& name : names) {
                Statement s(impl_->db, "SELECT content FROM pending_uploads WHERE player_id = ? AND name = ? AND content IS NOT NULL");
                s.Bind(playerId).Bind(name);
                // Thrown, not returned, because a normal return from the lambda would commit the
                // names already moved. A name listed twice also ends here, as its pending row is
                // gone by the second pass.
                if (!s.Step()) throw Missing{name};
                Statement put(impl_->db, "INSERT INTO entity_files (player_id, name, content, updated) VALUES (?, ?, ?, ?) "
                                         "ON CONFLICT (player_id, name) DO UPDATE SET content = excluded.content, updated = excluded.updated");
                // The content is copied out of the pending row before that row is deleted below;
                // an existing file of that name is overwritten.
                put.Bind(playerId).Bind(name).BindBlob(s.BlobAt(0)).Bind(now).Run();
                Statement remove(impl_->db, "DELETE FROM pending_uploads WHERE player_id = ? AND name = ?");
                remove.Bind(playerId).Bind(name).Run();
            }
        });
    } catch (const Missing& missing) {
        return missing.name;
    }
    return std::nullopt;
}

std::vector<BackendStore::StoredFile> BackendSqliteStore::Files(const std::string& playerId) {
    return impl_->Transact([&] {
        std::vector<StoredFile> files;
        // The size is computed in SQL, so the files' contents are not copied out just to list
        // them.
        Statement s(impl_->db, "SELECT name, length(content) FROM entity_files WHERE player_id = ? ORDER BY name");
        s.Bind(playerId);
        while (s.Step()) files.push_back({s.TextAt(0), s.IntAt(1)});
        return files;
    });
}

// Records the player and file name, not the content: TakeDownload reads the file as it is when the
// address is used.
void BackendSqliteStore::AddDownload(const std::string& addressDigest, const std::string& playerId, const std::string& name, int64_t expires) {
    impl_->Transact([&] {
        Statement s(impl_->db, "INSERT INTO download_tokens (token_digest, player_id, name, expires) VALUES (?, ?, ?, ?)");
        s.Bind(addressDigest).Bind(playerId).Bind(name).Bind(expires).Run();
    });
}

// Gives a file's bytes once. If the address is unknown or expired, or the file has since been
// deleted, the join finds no row and nothing is returned.
std::optional<std::string> BackendSqliteStore::TakeDownload(const std::string& addressDigest, int64_t now) {
    return impl_->Transact([&]() -> std::optional<std::string> {
        Statement s(impl_->db, "SELECT f.content FROM download_tokens t JOIN entity_files f ON f.player_id = t.player_id AND f.name = t.name "
                               "WHERE t.token_digest = ? AND t.expires >= ?");
        s.Bind(addressDigest).Bind(now);
        if (!s.Step()) return std::nullopt;
        std::string bytes = s.BlobAt(0);
        // Reading and deleting share a transaction, so of two requests with the same address only
        // one gets the bytes.
        Statement used(impl_->db, "DELETE FROM download_tokens WHERE token_digest = ?");
        used.Bind(addressDigest).Run();
        return bytes;
    });
}

// Names without a file are passed over. Pending uploads are untouched, so one already begun can
// still create the file again.
void BackendSqliteStore::DeleteFiles(const std::string& playerId, const std::vector<std::string>& names) {
    impl_->Transact([&] {
        for (const std::string& name : names) {
            Statement s(impl_->db, "DELETE FROM entity_files WHERE player_id = ? AND name = ?");
            s.Bind(playerId).Bind(name).Run();
        }
    });
}

// Drops what expired before now. The strict "<" complements the ">=" of the lookups, so a row that
// is still accepted is not removed. Records of used codes, coupons and grants stay, because they
// are what prevents a second use.
void BackendSqliteStore::Purge(int64_t now) {
    impl_->Transact([&] {
        for (const char* sql : {"DELETE FROM sessions WHERE expires < ?", "DELETE FROM pending_uploads WHERE expires < ?",
                                "DELETE FROM download_tokens WHERE expires < ?"}) {
            Statement s(impl_->db, sql);
            s.Bind(now).Run();
        }
    });
}

}  // namespace airport::platform

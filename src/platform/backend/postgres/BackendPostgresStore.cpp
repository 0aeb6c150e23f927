/*
 * Keeps the backend's accounts, player data, grants and file transfers in PostgreSQL or
 * CockroachDB, over a fixed-size pool of connections shared by the calling threads. A data
 * operation hands its SQL as a lambda to Impl::Transact, which leases a connection, runs the
 * lambda in a transaction, commits, and runs it again after a conflict. Operations that read a
 * value and then write from it use the serializable default; those settled by a single key or
 * condition run at read committed, and plain reads at repeatable read. The constructor opens the
 * whole pool first and upgrades the schema through it, so the tables exist before the first call.
 */
#include "platform/backend/postgres/BackendPostgresStore.h"

#include <pqxx/pqxx>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <type_traits>

namespace airport::platform {
namespace {

// Every call's transaction is handed on as the base type; its isolation is the call's choice.
using Transaction = pqxx::dbtransaction;

// The schema's numbered steps, in the SQL both PostgreSQL and CockroachDB take.
const char* const kSteps[BackendStore::kSchemaSteps] = {
    R"(
CREATE TABLE IF NOT EXISTS accounts (player_id TEXT PRIMARY KEY, entity_id TEXT NOT NULL, created BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS identities (kind TEXT NOT NULL, subject TEXT NOT NULL, player_id TEXT NOT NULL, PRIMARY KEY (kind, subject));
CREATE TABLE IF NOT EXISTS sessions (ticket_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, expires BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS used_codes (code_digest TEXT PRIMARY KEY, used BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS user_data (player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, PRIMARY KEY (player_id, key));
CREATE TABLE IF NOT EXISTS player_events (id BIGSERIAL PRIMARY KEY, player_id TEXT NOT NULL, name TEXT NOT NULL, body TEXT NOT NULL, time BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS inventory (instance_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, item_id TEXT NOT NULL, remaining_uses BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS coupons_used (player_id TEXT NOT NULL, code TEXT NOT NULL, PRIMARY KEY (player_id, code));
CREATE TABLE IF NOT EXISTS entity_files (player_id TEXT NOT NULL, name TEXT NOT NULL, content BYTEA NOT NULL, updated BIGINT NOT NULL, PRIMARY KEY (player_id, name));
CREATE TABLE IF NOT EXISTS pending_uploads (player_id TEXT NOT NULL, name TEXT NOT NULL, token_digest TEXT NOT NULL UNIQUE, content BYTEA, expires BIGINT NOT NULL, PRIMARY KEY (player_id, name));
CREATE TABLE IF NOT EXISTS push_devices (player_id TEXT PRIMARY KEY, token TEXT NOT NULL, updated BIGINT NOT NULL);
CREATE TABLE IF NOT EXISTS download_tokens (token_digest TEXT PRIMARY KEY, player_id TEXT NOT NULL, name TEXT NOT NULL, expires BIGINT NOT NULL);
)",
    R"(
CREATE INDEX IF NOT EXISTS sessions_expires ON sessions (expires);
CREATE INDEX IF NOT EXISTS pending_uploads_expires ON pending_uploads (expires);
CREATE INDEX IF NOT EXISTS download_tokens_expires ON download_tokens (expires);
CREATE INDEX IF NOT EXISTS inventory_player ON inventory (player_id);
)",
    // The store purchases and bonuses granted, each once.
    R"(
CREATE TABLE IF NOT EXISTS item_grants (grant_key TEXT PRIMARY KEY, player_id TEXT NOT NULL, granted BIGINT NOT NULL);
)",
};

// Catches a conflict that arrives as a plain sql_error instead of pqxx's own serialization_failure
// type; Transact asks it before giving up on an error.
bool IsSerializationFailure(const pqxx::sql_error& error) { return error.sqlstate() == "40001"; }

// Unix time in seconds, used only to stamp applied schema steps. The operations take their `now`
// from the caller instead, so expiry follows the caller's clock.
int64_t WallNow() { return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count(); }

// Marks the text as binary so that it binds as BYTEA; file contents may hold zero bytes, which a
// text parameter cannot carry.
pqxx::binarystring Bytes(const std::string& bytes) { return pqxx::binarystring(bytes.data(), bytes.size()); }

}  // namespace

// The pool and the transaction runner behind the store's methods. A slot of the pool may hold a
// null or closed connection: it still counts as a slot, and the next call to lease it reconnects.
struct BackendPostgresStore::Impl {
    std::string url;
    // Guards idle and retries. It is held only for brief bookkeeping, never while SQL runs or a
    // thread pauses.
    std::mutex mutex;
    std::condition_variable freed;
    // Used as a stack: the connection given back last is leased first.
    std::vector<std::unique_ptr<pqxx::connection>> idle;
    // Set once in the constructor before other threads can call, which is why Concurrency reads it
    // without the lock.
    int size = 0;
    int64_t retries = 0;

    // Turns pqxx's connection failure into BackendStoreError, the one error type callers of the
    // store expect.
    std::unique_ptr<pqxx::connection> Connect() {
        try {
            return std::make_unique<pqxx::connection>(url);
        } catch (const std::exception& e) {
            throw BackendStoreError(std::string("PostgreSQL: cannot connect: ") + e.what());
        }
    }

    // A connection of the pool for one call, back to the pool at its end (dropped when it broke).
    class Lease {
    public:
        // Waits for a free slot, up to 10 s, so a burst of calls larger than the pool queues here
        // before any of them fails.
        explicit Lease(Impl& impl) : impl_(impl) {
            std::unique_lock<std::mutex> lock(impl_.mutex);
            if (!impl_.freed.wait_for(lock, std::chrono::seconds(10), [this] { return !impl_.idle.empty(); }))
                throw BackendStoreError("PostgreSQL: no connection of the pool came free within 10 s");
            connection_ = std::move(impl_.idle.back());
            impl_.idle.pop_back();
        }
        // Gives the slot back even when its connection was dropped and is now null. Skipping the
        // null would shrink the pool by one at each break, until calls could only time out.
        ~Lease() {
            std::lock_guard<std::mutex> lock(impl_.mutex);
            impl_.idle.push_back(std::move(connection_));
            impl_.freed.notify_one();
        }
        // Reconnects lazily, outside the pool's mutex, so a slow connect holds up this call and
        // not the other threads.
        pqxx::connection& Get() {
            if (!connection_ || !connection_->is_open()) connection_ = impl_.Connect();
            return *connection_;
        }
        // Leaves the slot empty, so the next Get opens a new connection.
        void Drop() { connection_.reset(); }

    private:
        Impl& impl_;
        std::unique_ptr<pqxx::connection> connection_;
    };

    // After a conflict: a short random pause that grows with the attempts, or the end of them.
    void Pause(int attempt, std::minstd_rand& random) {
        // Checked before counting, so the conflict that ends the attempts is not added to retries.
        if (attempt >= kMaxAttempts) throw BackendStoreError("PostgreSQL: the transaction kept conflicting with others");
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++retries;
        }
        // The upper bound doubles with each attempt and stops at 64 ms: attempt 1 waits 0 to 2 ms,
        // attempt 3 waits 0 to 8, attempt 6 and later 0 to 64. The random share keeps two
        // conflicting calls from meeting again in step.
        const int cap = 1 << std::min(attempt, 6);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::uniform_int_distribution<int>(0, cap)(random)));
    }

    // One call's work in a serializable transaction, run again after a serialization failure (a
    // bounded number of times, with a short random pause that grows) or a broken connection (once).
    template <pqxx::isolation_level Isolation = pqxx::serializable, class Work>
    auto Transact(Work work) -> decltype(work(std::declval<Transaction&>())) {
        // The lease is held through all attempts and pauses. `work` must therefore not call
        // Transact itself: with a pool of one, the inner call would wait for the slot its own
        // caller holds and fail after 10 s.
        Lease lease(*this);
        // One generator a thread, seeded once, so threads draw different pauses without sharing a
        // lock.
        thread_local std::minstd_rand random(std::random_device{}());
        bool reconnected = false;
        for (int attempt = 1;; ++attempt) {
            // `work` may run several times, so it must build its results afresh inside the lambda
            // and have no effect outside the transaction. The handlers go from the specific to the
            // general: the conflict types derive from sql_error and would never be reached after
            // it.
            try {
                // Declared inside the try, so an exception destroys the transaction, and so rolls
                // it back, before a handler pauses or drops the connection under it.
                pqxx::transaction<Isolation> tx(lease.Get());
                // A void result cannot be kept in a variable across the commit, hence the two
                // branches.
                if constexpr (std::is_void_v<decltype(work(tx))>) {
                    work(tx);
                    tx.commit();
                    return;
                } else {
                    // Held until the commit succeeds; a caller never sees a result whose writes
                    // were rolled back.
                    auto result = work(tx);
                    tx.commit();
                    return result;
                }
            } catch (const pqxx::serialization_failure&) {
                // 40001: the transaction ended with nothing written and can run again.
                Pause(attempt, random);
            } catch (const pqxx::deadlock_detected&) {
                Pause(attempt, random);
            } catch (const pqxx::sql_error& error) {
                // Other SQL errors, such as a duplicate primary key, would fail the same way
                // again, so they end the call at once.
                if (!IsSerializationFailure(error)) throw BackendStoreError(std::string("PostgreSQL: ") + error.what());
                Pause(attempt, random);
            } catch (const pqxx::in_doubt_error& error) {
                // The commit may or may not have happened: never run it again.
                throw BackendStoreError(std::string("PostgreSQL: the transaction's outcome is unknown: ") + error.what());
            } catch (const pqxx::broken_connection& error) {
                // Forces a new connection on the next pass. This retry has no pause and is not
                // counted in retries, though it does use up one attempt.
                lease.Drop();
                if (reconnected) throw BackendStoreError(std::string("PostgreSQL: the connection broke: ") + error.what());
                reconnected = true;
            } catch (const BackendStoreError&) {
                // Already in the store's own form, for instance from Connect; passed on as it is
                // so the next handler does not wrap it a second time.
                throw;
            } catch (const std::exception& error) {
                throw BackendStoreError(std::string("PostgreSQL: ") + error.what());
            }
        }
    }

    // Applies the missing steps in order, each in a transaction with its own record, so a step
    // that fails leaves neither its tables nor its row and is tried again at the next start. With
    // upToStep 2 only steps 1 and 2 run, and item_grants is not created.
    void Upgrade(int upToStep) {
        Transact([](Transaction& tx) { tx.exec("CREATE TABLE IF NOT EXISTS schema_steps (step INT PRIMARY KEY, applied BIGINT NOT NULL)"); });
        for (int step = 1; step <= upToStep && step <= kSchemaSteps; ++step) {
            // Two servers starting at once: the second finds the step recorded, or its own attempt
            // conflicts and is retried, then finds it recorded.
            Transact([step](Transaction& tx) {
                if (!tx.exec_params("SELECT 1 FROM schema_steps WHERE step = $1", step).empty()) return;
                // Steps count from 1 and the array from 0. A step holds several statements, which
                // plain exec takes but exec_params, limited to one, would refuse.
                tx.exec(kSteps[step - 1]);
                tx.exec_params("INSERT INTO schema_steps (step, applied) VALUES ($1, $2)", step, WallNow());
            });
        }
    }
};

// rfind with position 0 can match only at the start, so this is a prefix test. Only the scheme is
// looked at; a bad host or database name shows up in Connect.
bool BackendPostgresStore::IsUrl(const std::string& url) { return url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0; }

// A pool of 0 or less becomes 1. The url must be set before the loop because Connect reads it, and
// the first connection that fails makes the constructor throw.
BackendPostgresStore::BackendPostgresStore(const std::string& url, int pool, int upToStep) : impl_(std::make_unique<Impl>()) {
    impl_->url = url;
    impl_->size = std::max(1, pool);
    for (int i = 0; i < impl_->size; ++i) impl_->idle.push_back(impl_->Connect());
    impl_->Upgrade(upToStep);
}

BackendPostgresStore::~BackendPostgresStore() = default;

int BackendPostgresStore::Concurrency() const { return impl_->size; }

BackendStore::Figures BackendPostgresStore::Counts() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return {impl_->retries};
}

// The inner join gives an account only when both the identity and its account row exist.
std::optional<BackendStore::Account> BackendPostgresStore::AccountOf(const std::string& kind, const std::string& subject) {
    return impl_->Transact<pqxx::repeatable_read>([&](Transaction& tx) -> std::optional<Account> {
        const pqxx::result r = tx.exec_params(
            "SELECT a.player_id, a.entity_id FROM identities i JOIN accounts a ON a.player_id = i.player_id WHERE i.kind = $1 AND i.subject = $2", kind, subject);
        if (r.empty()) return std::nullopt;
        return Account{r[0][0].as<std::string>(), r[0][1].as<std::string>()};
    });
}

std::optional<std::string> BackendPostgresStore::EntityOf(const std::string& playerId) {
    return impl_->Transact<pqxx::repeatable_read>([&](Transaction& tx) -> std::optional<std::string> {
        const pqxx::result r = tx.exec_params("SELECT entity_id FROM accounts WHERE player_id = $1", playerId);
        if (r.empty()) return std::nullopt;
        return r[0][0].as<std::string>();
    });
}

// The lookup decides whether to insert, so both sit in one serializable transaction. Of two first
// logins with one identity only one can commit, as (kind, subject) is the primary key; the loser's
// account row is rolled back with it, leaving no account without an identity. `fresh` is ignored
// when the identity is found.
BackendStore::LoginAccount BackendPostgresStore::FindOrCreate(const std::string& kind, const std::string& subject, const Account& fresh, int64_t now) {
    return impl_->Transact([&](Transaction& tx) -> LoginAccount {
        const pqxx::result r = tx.exec_params(
            "SELECT a.player_id, a.entity_id FROM identities i JOIN accounts a ON a.player_id = i.player_id WHERE i.kind = $1 AND i.subject = $2", kind, subject);
        if (!r.empty()) return {Account{r[0][0].as<std::string>(), r[0][1].as<std::string>()}, false};
        tx.exec_params("INSERT INTO accounts (player_id, entity_id, created) VALUES ($1, $2, $3)", fresh.playerId, fresh.entityId, now);
        tx.exec_params("INSERT INTO identities (kind, subject, player_id) VALUES ($1, $2, $3)", kind, subject, fresh.playerId);
        return {fresh, true};
    });
}

// Serializable because the key (kind, subject) does not stop one player from holding two subjects
// of a kind: two links at once could otherwise each miss the other's row.
BackendStore::LinkOutcome BackendPostgresStore::Link(const std::string& kind, const std::string& subject, const std::string& playerId, bool force) {
    return impl_->Transact([&](Transaction& tx) {
        const pqxx::result holder = tx.exec_params("SELECT player_id FROM identities WHERE kind = $1 AND subject = $2", kind, subject);
        if (!holder.empty() && holder[0][0].as<std::string>() != playerId && !force) return LinkOutcome::HeldByAnother;
        // Clears both the identity's present holder and the player's old identity of this kind. If
        // P holds subject a and takes b from Q by force, both rows go and only (kind, b, P) is
        // inserted, so Q has no identity of this kind left.
        tx.exec_params("DELETE FROM identities WHERE kind = $1 AND (subject = $2 OR player_id = $3)", kind, subject, playerId);
        tx.exec_params("INSERT INTO identities (kind, subject, player_id) VALUES ($1, $2, $3)", kind, subject, playerId);
        return LinkOutcome::Linked;
    });
}

void BackendPostgresStore::AddSession(const std::string& ticketDigest, const std::string& playerId, int64_t expires) {
    impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        tx.exec_params("INSERT INTO sessions (ticket_digest, player_id, expires) VALUES ($1, $2, $3)", ticketDigest, playerId, expires);
    });
}

// The expiry is inclusive and matches Purge: a session with expires 100 still answers at 100, and
// is refused at 101, when Purge would delete it.
std::optional<std::string> BackendPostgresStore::SessionPlayer(const std::string& ticketDigest, int64_t now) {
    return impl_->Transact<pqxx::repeatable_read>([&](Transaction& tx) -> std::optional<std::string> {
        const pqxx::result r = tx.exec_params("SELECT player_id FROM sessions WHERE ticket_digest = $1 AND expires >= $2", ticketDigest, now);
        if (r.empty()) return std::nullopt;
        return r[0][0].as<std::string>();
    });
}

// RETURNING gives a row only when the insert happened, so the primary key alone decides who came
// first and read committed is enough. Purge leaves this table alone, so a used code stays used.
bool BackendPostgresStore::UseCode(const std::string& codeDigest, int64_t now) {
    return impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        return !tx.exec_params("INSERT INTO used_codes (code_digest, used) VALUES ($1, $2) ON CONFLICT (code_digest) DO NOTHING RETURNING code_digest",
                               codeDigest, now)
                    .empty();
    });
}

// One snapshot serves all the keys, so values written together by SetValues are read together. A
// key with no row is absent from the map, not empty.
std::map<std::string, std::string> BackendPostgresStore::Values(const std::string& playerId, const std::vector<std::string>& keys) {
    return impl_->Transact<pqxx::repeatable_read>([&](Transaction& tx) {
        std::map<std::string, std::string> values;
        for (const std::string& key : keys) {
            const pqxx::result r = tx.exec_params("SELECT value FROM user_data WHERE player_id = $1 AND key = $2", playerId, key);
            if (!r.empty()) values[key] = r[0][0].as<std::string>();
        }
        return values;
    });
}

// Keys not in the map keep their values. The map is walked in key order, so two calls for one
// player lock their shared rows in the same order instead of deadlocking.
void BackendPostgresStore::SetValues(const std::string& playerId, const std::map<std::string, std::string>& values) {
    impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        for (const auto& [key, value] : values)
            tx.exec_params("INSERT INTO user_data (player_id, key, value) VALUES ($1, $2, $3) ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value",
                           playerId, key, value);
    });
}

// "a,b" and item "c" give "a,b,c"; a missing or empty value gives just "c". An item already in the
// list is added again. At read committed two appends could read the same old text and one would be
// lost.
std::string BackendPostgresStore::AppendToList(const std::string& playerId, const std::string& key, const std::string& item) {
    return impl_->Transact([&](Transaction& tx) {
        const pqxx::result r = tx.exec_params("SELECT value FROM user_data WHERE player_id = $1 AND key = $2", playerId, key);
        const std::string old = r.empty() ? std::string() : r[0][0].as<std::string>();
        const std::string value = old.empty() ? item : old + "," + item;
        tx.exec_params("INSERT INTO user_data (player_id, key, value) VALUES ($1, $2, $3) ON CONFLICT (player_id, key) DO UPDATE SET value = excluded.value",
                       playerId, key, value);
        return value;
    });
}

int64_t BackendPostgresStore::AddEvent(const std::string& playerId, const std::string& name, const std::string& body, int64_t time) {
    return impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        // exec_params1 throws unless exactly one row comes back, so indexing the new id directly
        // is valid.
        return tx.exec_params1("INSERT INTO player_events (player_id, name, body, time) VALUES ($1, $2, $3, $4) RETURNING id", playerId, name, body, time)[0]
            .as<int64_t>();
    });
}

// player_id is the primary key, so a player has one device and a new token replaces the old.
void BackendPostgresStore::SetPushDevice(const std::string& playerId, const std::string& token, int64_t time) {
    impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        tx.exec_params("INSERT INTO push_devices (player_id, token, updated) VALUES ($1, $2, $3) "
                       "ON CONFLICT (player_id) DO UPDATE SET token = excluded.token, updated = excluded.updated",
                       playerId, token, time);
    });
}

std::vector<BackendStore::InventoryItem> BackendPostgresStore::Inventory(const std::string& playerId) {
    return impl_->Transact<pqxx::repeatable_read>([&](Transaction& tx) {
        std::vector<InventoryItem> items;
        for (const auto& row : tx.exec_params("SELECT item_id, instance_id, remaining_uses FROM inventory WHERE player_id = $1 ORDER BY instance_id", playerId))
            items.push_back({row[0].as<std::string>(), row[1].as<std::string>(), row[2].as<int64_t>()});
        return items;
    });
}

// A missing item, another player's item and too few uses all give NotEnough with 0, which is then
// not the real remainder. From 5 uses, a count of 2 leaves 3, and a count of 5 deletes the row and
// gives Consumed with 0. Serializable keeps two calls from both spending the same uses.
std::pair<BackendStore::ConsumeOutcome, int64_t> BackendPostgresStore::Consume(const std::string& playerId, const std::string& instanceId, int64_t count) {
    return impl_->Transact([&](Transaction& tx) -> std::pair<ConsumeOutcome, int64_t> {
        const pqxx::result r = tx.exec_params("SELECT remaining_uses FROM inventory WHERE player_id = $1 AND instance_id = $2", playerId, instanceId);
        if (r.empty() || r[0][0].as<int64_t>() < count) return {ConsumeOutcome::NotEnough, 0};
        const int64_t remaining = r[0][0].as<int64_t>() - count;
        if (remaining == 0)
            tx.exec_params("DELETE FROM inventory WHERE player_id = $1 AND instance_id = $2", playerId, instanceId);
        else
            tx.exec_params("UPDATE inventory SET remaining_uses = $1 WHERE player_id = $2 AND instance_id = $3", remaining, playerId, instanceId);
        return {ConsumeOutcome::Consumed, remaining};
    });
}

// The instance id is unique across all players, so one already in use makes this throw.
void BackendPostgresStore::AddItem(const std::string& playerId, const InventoryItem& item) {
    impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        tx.exec_params("INSERT INTO inventory (instance_id, player_id, item_id, remaining_uses) VALUES ($1, $2, $3, $4)", item.instanceId, playerId, item.itemId,
                       item.remainingUses);
    });
}

bool BackendPostgresStore::GrantOnce(const std::string& grantKey, const std::string& playerId, const std::vector<InventoryItem>& items, int64_t now) {
    return impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        // The key goes in first and acts as the gate: a second call with it gets no row back and
        // places nothing.
        if (tx.exec_params("INSERT INTO item_grants (grant_key, player_id, granted) VALUES ($1, $2, $3) ON CONFLICT (grant_key) DO NOTHING RETURNING grant_key",
                           grantKey, playerId, now)
                .empty())
            return false;
        // Same transaction as the key: if one item fails, say on a duplicate instance id, the key
        // is rolled back too and the grant can still be claimed later.
        for (const InventoryItem& item : items)
            tx.exec_params("INSERT INTO inventory (instance_id, player_id, item_id, remaining_uses) VALUES ($1, $2, $3, $4)", item.instanceId, playerId,
                           item.itemId, item.remainingUses);
        return true;
    });
}

// Only a look: another call may use the code right after it. UseCoupon's answer is the one that
// decides.
bool BackendPostgresStore::CouponUsed(const std::string& playerId, const std::string& code) {
    return impl_->Transact<pqxx::repeatable_read>([&](Transaction& tx) { return !tx.exec_params("SELECT 1 FROM coupons_used WHERE player_id = $1 AND code = $2", playerId, code).empty(); });
}

// The key is the pair, so each player can use the same code once.
bool BackendPostgresStore::UseCoupon(const std::string& playerId, const std::string& code) {
    return impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        return !tx.exec_params("INSERT INTO coupons_used (player_id, code) VALUES ($1, $2) ON CONFLICT (player_id, code) DO NOTHING RETURNING code", playerId, code)
                    .empty();
    });
}

// Replacing the digest ends the earlier address: bytes sent to it later match no row in PutUpload.
// Clearing content stops FinalizeUploads from taking the earlier upload's bytes.
void BackendPostgresStore::BeginUpload(const std::string& playerId, const std::string& name, const std::string& addressDigest, int64_t expires) {
    impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        tx.exec_params("INSERT INTO pending_uploads (player_id, name, token_digest, content, expires) VALUES ($1, $2, $3, NULL, $4) "
                       "ON CONFLICT (player_id, name) DO UPDATE SET token_digest = excluded.token_digest, content = NULL, expires = excluded.expires",
                       playerId, name, addressDigest, expires);
    });
}

// Each name deletes at most one row, whether or not its bytes have arrived. Names with nothing
// pending add 0.
int BackendPostgresStore::AbortUploads(const std::string& playerId, const std::vector<std::string>& names) {
    return impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        int aborted = 0;
        for (const std::string& name : names)
            aborted += static_cast<int>(tx.exec_params("DELETE FROM pending_uploads WHERE player_id = $1 AND name = $2", playerId, name).affected_rows());
        return aborted;
    });
}

bool BackendPostgresStore::PutUpload(const std::string& addressDigest, const std::string& bytes, int64_t now) {
    return impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        // content IS NULL makes the address work once, since the first bytes fill it. The digest
        // is unique, so the count is 1 or 0, and 0 covers an unknown, used or expired address
        // alike.
        return tx.exec_params("UPDATE pending_uploads SET content = $1 WHERE token_digest = $2 AND content IS NULL AND expires >= $3", Bytes(bytes), addressDigest, now)
                   .affected_rows() == 1;
    });
}

std::optional<std::string> BackendPostgresStore::FinalizeUploads(const std::string& playerId, const std::vector<std::string>& names, int64_t now) {
    // Thrown to leave the transaction without committing. It must not derive from std::exception,
    // or Transact's last handler would turn it into a BackendStoreError and the name would be
    // lost.
    struct Missing {
        std::string name;
    };
    try {
        // For names a and b where only a has bytes, a is moved, b throws, the rollback puts a's
        // pending upload and former file back, and "b" is returned. A name listed twice fails on
        // its second turn, as its pending row is already gone. `now` is the file's update time
        // here, not an expiry check.
        impl_->Transact([&](Transaction& tx) {
            for (const std::string& name : names) {
                // The bytes move inside the database, never through this process.
                const pqxx::result moved = tx.exec_params(
                    "INSERT INTO entity_files (player_id, name, content, updated) "
                    "SELECT player_id, name, content, $3 FROM pending_uploads WHERE player_id = $1 AND name = $2 AND content IS NOT NULL "
                    "ON CONFLICT (player_id, name) DO UPDATE SET content = excluded.content, updated = excluded.updated RETURNING name",
                    playerId, name, now);
                if (moved.empty()) throw Missing{name};
                tx.exec_params("DELETE FROM pending_uploads WHERE player_id = $1 AND name = $2", playerId, name);
            }
        });
    } catch (const Missing& missing) {
        return missing.name;
    }
    return std::nullopt;
}

// length() of a BYTEA counts bytes, so the sizes are found without fetching the contents.
std::vector<BackendStore::StoredFile> BackendPostgresStore::Files(const std::string& playerId) {
    return impl_->Transact<pqxx::repeatable_read>([&](Transaction& tx) {
        std::vector<StoredFile> files;
        for (const auto& row : tx.exec_params("SELECT name, length(content) FROM entity_files WHERE player_id = $1 ORDER BY name", playerId))
            files.push_back({row[0].as<std::string>(), row[1].as<int64_t>()});
        return files;
    });
}

void BackendPostgresStore::AddDownload(const std::string& addressDigest, const std::string& playerId, const std::string& name, int64_t expires) {
    impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        tx.exec_params("INSERT INTO download_tokens (token_digest, player_id, name, expires) VALUES ($1, $2, $3, $4)", addressDigest, playerId, name, expires);
    });
}

std::optional<std::string> BackendPostgresStore::TakeDownload(const std::string& addressDigest, int64_t now) {
    return impl_->Transact<pqxx::read_committed>([&](Transaction& tx) -> std::optional<std::string> {
        // Deleting and reading the token in one statement means that of two requests with the same
        // address only one gets a row.
        const pqxx::result spent =
            tx.exec_params("DELETE FROM download_tokens WHERE token_digest = $1 AND expires >= $2 RETURNING player_id, name", addressDigest, now);
        if (spent.empty()) return std::nullopt;
        const pqxx::result r = tx.exec_params("SELECT content FROM entity_files WHERE player_id = $1 AND name = $2", spent[0][0].as<std::string>(),
                                              spent[0][1].as<std::string>());
        // The file may have been deleted since the address was given out. This still returns
        // normally, so the transaction commits and the address is spent.
        if (r.empty()) return std::nullopt;
        return pqxx::binarystring(r[0][0]).str();
    });
}

// Names with no file are passed over. Pending uploads and download addresses stay; such an address
// then gives nothing in TakeDownload.
void BackendPostgresStore::DeleteFiles(const std::string& playerId, const std::vector<std::string>& names) {
    impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        for (const std::string& name : names) tx.exec_params("DELETE FROM entity_files WHERE player_id = $1 AND name = $2", playerId, name);
    });
}

// Strictly before `now`, the exact complement of the `expires >= now` tests above, so nothing
// still usable is dropped. Bytes uploaded but not yet finalized go with their expired row;
// finished files, used codes, coupons and grants are kept.
void BackendPostgresStore::Purge(int64_t now) {
    impl_->Transact<pqxx::read_committed>([&](Transaction& tx) {
        tx.exec_params("DELETE FROM sessions WHERE expires < $1", now);
        tx.exec_params("DELETE FROM pending_uploads WHERE expires < $1", now);
        tx.exec_params("DELETE FROM download_tokens WHERE expires < $1", now);
    });
}

}  // namespace airport::platform

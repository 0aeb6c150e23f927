#pragma once
// What the backend's request handler keeps: accounts and their linked identities, session tickets,
// one-time codes, user data, player events, push devices, inventories, coupon uses, entity files
// and their one-time transfers. Two stores fill it in: SQLite (one file, the embedded default) and
// PostgreSQL (BackendPostgresStore, for many players and servers; CockroachDB speaks the same SQL).
//
// Each call is one transaction of its own: it happens whole or not at all, so two requests side by
// side never leave a mix of their writes. Tickets, codes and transfer addresses reach a store only
// as their digests. Calls may come from many threads at once; a store that cannot serve them side
// by side (SQLite: one writer) serialises them itself. A failure throws BackendStoreError.
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace airport::platform {

class BackendStoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BackendStore {
public:
    // The numbered steps of the schema: a store creates or upgrades its tables step by step and
    // records each in its table "schema_steps".
    static constexpr int kSchemaSteps = 3;

    struct Account {
        std::string playerId;
        std::string entityId;
    };
    struct LoginAccount {
        Account account;
        bool created = false;
    };
    struct InventoryItem {
        std::string itemId;
        std::string instanceId;
        int64_t remainingUses = 0;
    };
    struct StoredFile {
        std::string name;
        int64_t size = 0;
    };
    enum class LinkOutcome { Linked, HeldByAnother };
    enum class ConsumeOutcome { Consumed, NotEnough };
    struct Figures {
        int64_t retries = 0;  // transactions run again after a conflict
    };

    virtual ~BackendStore() = default;
    // "sqlite" or "postgresql", and how many calls it serves side by side.
    virtual std::string Kind() const = 0;
    virtual int Concurrency() const = 0;
    virtual Figures Counts() const = 0;

    // ---- Accounts.
    virtual std::optional<Account> AccountOf(const std::string& kind, const std::string& subject) = 0;
    virtual std::optional<std::string> EntityOf(const std::string& playerId) = 0;
    // The account holding the identity; when none does, `fresh` made its holder (created true).
    virtual LoginAccount FindOrCreate(const std::string& kind, const std::string& subject, const Account& fresh, int64_t now) = 0;
    // One identity of a kind an account: a new link replaces the account's old one. Without force,
    // an identity another account holds stays theirs.
    virtual LinkOutcome Link(const std::string& kind, const std::string& subject, const std::string& playerId, bool force) = 0;

    // ---- Sessions and one-time codes (digests).
    virtual void AddSession(const std::string& ticketDigest, const std::string& playerId, int64_t expires) = 0;
    // The player of a ticket not yet expired at `now`.
    virtual std::optional<std::string> SessionPlayer(const std::string& ticketDigest, int64_t now) = 0;
    // True the first time a code is used, false after.
    virtual bool UseCode(const std::string& codeDigest, int64_t now) = 0;

    // ---- Player data.
    virtual std::map<std::string, std::string> Values(const std::string& playerId, const std::vector<std::string>& keys) = 0;
    virtual void SetValues(const std::string& playerId, const std::map<std::string, std::string>& values) = 0;
    // Adds an item to a comma-separated list value (read and written in one transaction).
    virtual std::string AppendToList(const std::string& playerId, const std::string& key, const std::string& item) = 0;
    virtual int64_t AddEvent(const std::string& playerId, const std::string& name, const std::string& body, int64_t time) = 0;
    virtual void SetPushDevice(const std::string& playerId, const std::string& token, int64_t time) = 0;
    virtual std::vector<InventoryItem> Inventory(const std::string& playerId) = 0;
    // Uses `count` uses of one of the player's items; the remaining uses (the item goes at 0).
    virtual std::pair<ConsumeOutcome, int64_t> Consume(const std::string& playerId, const std::string& instanceId, int64_t count) = 0;
    // Test and tests' fixtures only: gives a player an item.
    virtual void AddItem(const std::string& playerId, const InventoryItem& item) = 0;
    // Places the items in the player's inventory and records the grant's key, together, the first
    // time the key is seen (true); a key already recorded places nothing (false). Keys are unique
    // across players: a store transaction is granted once, whoever claims it.
    virtual bool GrantOnce(const std::string& grantKey, const std::string& playerId, const std::vector<InventoryItem>& items, int64_t now) = 0;
    virtual bool CouponUsed(const std::string& playerId, const std::string& code) = 0;
    // True the first time the player uses the code, false after.
    virtual bool UseCoupon(const std::string& playerId, const std::string& code) = 0;

    // ---- Entity files and their one-time transfers (digests of the addresses).
    // A new upload of a file replaces one still pending.
    virtual void BeginUpload(const std::string& playerId, const std::string& name, const std::string& addressDigest, int64_t expires) = 0;
    // How many pending uploads were dropped.
    virtual int AbortUploads(const std::string& playerId, const std::vector<std::string>& names) = 0;
    // The bytes of a pending upload not expired at `now`, taken once.
    virtual bool PutUpload(const std::string& addressDigest, const std::string& bytes, int64_t now) = 0;
    // Every named file's uploaded bytes become the file, all or none: the first name that has no
    // bytes waiting is given back and nothing changes.
    virtual std::optional<std::string> FinalizeUploads(const std::string& playerId, const std::vector<std::string>& names, int64_t now) = 0;
    virtual std::vector<StoredFile> Files(const std::string& playerId) = 0;
    virtual void AddDownload(const std::string& addressDigest, const std::string& playerId, const std::string& name, int64_t expires) = 0;
    // The file's bytes of a download address not expired at `now`, the address then spent.
    virtual std::optional<std::string> TakeDownload(const std::string& addressDigest, int64_t now) = 0;
    virtual void DeleteFiles(const std::string& playerId, const std::vector<std::string>& names) = 0;
    // Drops sessions and transfers expired before `now`.
    virtual void Purge(int64_t now) = 0;
};

}  // namespace airport::platform

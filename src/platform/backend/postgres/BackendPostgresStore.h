#pragma once
// The backend's store on PostgreSQL through libpqxx, in the SQL that CockroachDB speaks too: plain
// tables, INSERT ... ON CONFLICT, RETURNING and serializable transactions (no advisory locks, no
// LISTEN/NOTIFY, no stored procedures). Every value is bound; no SQL text is made from input.
//
// A pool of connections serves calls side by side, each on a connection of its own; a call waits
// a bounded while for a free one. Each call is one transaction, run again a bounded number of
// times when it fails with SQLSTATE 40001 (a serialization failure: PostgreSQL raises it when two
// transactions conflict, CockroachDB by design): a call that reads and then writes what it read is
// serializable; one that only reads sees one snapshot (repeatable read); one whose writes are
// single statements, each atomic on its own rows, runs at read committed, which spares it the
// false conflicts of serializable's page-wide read locks (CockroachDB runs either as serializable). The schema is made and upgraded in
// numbered steps, each recorded in "schema_steps".
//
// Its own library (airport_backend_postgres), so that only the server and its tests link libpqxx.
#include <memory>
#include <string>

#include "platform/backend/BackendStore.h"

namespace airport::platform {

class BackendPostgresStore : public BackendStore {
public:
    static constexpr int kMaxAttempts = 12;
    // url: "postgresql://USER@HOST:PORT/DB" (any form libpq takes). pool: connections, at least 1.
    // upToStep: the last schema step to apply (tests build an older schema with it). Throws
    // BackendStoreError when the database cannot be reached or its schema not made.
    BackendPostgresStore(const std::string& url, int pool, int upToStep = kSchemaSteps);
    ~BackendPostgresStore() override;

    // Whether a --store address names this store.
    static bool IsUrl(const std::string& url);

    std::string Kind() const override { return "postgresql"; }
    int Concurrency() const override;
    Figures Counts() const override;

    std::optional<Account> AccountOf(const std::string& kind, const std::string& subject) override;
    std::optional<std::string> EntityOf(const std::string& playerId) override;
    LoginAccount FindOrCreate(const std::string& kind, const std::string& subject, const Account& fresh, int64_t now) override;
    LinkOutcome Link(const std::string& kind, const std::string& subject, const std::string& playerId, bool force) override;
    void AddSession(const std::string& ticketDigest, const std::string& playerId, int64_t expires) override;
    std::optional<std::string> SessionPlayer(const std::string& ticketDigest, int64_t now) override;
    bool UseCode(const std::string& codeDigest, int64_t now) override;
    std::map<std::string, std::string> Values(const std::string& playerId, const std::vector<std::string>& keys) override;
    void SetValues(const std::string& playerId, const std::map<std::string, std::string>& values) override;
    std::string AppendToList(const std::string& playerId, const std::string& key, const std::string& item) override;
    int64_t AddEvent(const std::string& playerId, const std::string& name, const std::string& body, int64_t time) override;
    void SetPushDevice(const std::string& playerId, const std::string& token, int64_t time) override;
    std::vector<InventoryItem> Inventory(const std::string& playerId) override;
    std::pair<ConsumeOutcome, int64_t> Consume(const std::string& playerId, const std::string& instanceId, int64_t count) override;
    void AddItem(const std::string& playerId, const InventoryItem& item) override;
    bool GrantOnce(const std::string& grantKey, const std::string& playerId, const std::vector<InventoryItem>& items, int64_t now) override;
    bool CouponUsed(const std::string& playerId, const std::string& code) override;
    bool UseCoupon(const std::string& playerId, const std::string& code) override;
    void BeginUpload(const std::string& playerId, const std::string& name, const std::string& addressDigest, int64_t expires) override;
    int AbortUploads(const std::string& playerId, const std::vector<std::string>& names) override;
    bool PutUpload(const std::string& addressDigest, const std::string& bytes, int64_t now) override;
    std::optional<std::string> FinalizeUploads(const std::string& playerId, const std::vector<std::string>& names, int64_t now) override;
    std::vector<StoredFile> Files(const std::string& playerId) override;
    void AddDownload(const std::string& addressDigest, const std::string& playerId, const std::string& name, int64_t expires) override;
    std::optional<std::string> TakeDownload(const std::string& addressDigest, int64_t now) override;
    void DeleteFiles(const std::string& playerId, const std::vector<std::string>& names) override;
    void Purge(int64_t now) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace airport::platform

#pragma once
// The backend's store in one SQLite file (or in memory): the embedded default. SQLite takes one
// writer at a time, so this store serves one call at a time over one connection, whatever the
// server's pool; a call that finds the file locked by another program waits a bounded while and
// tries again (counted as a retry).
#include <memory>
#include <string>

#include "platform/backend/BackendStore.h"

namespace airport::platform {

class BackendSqliteStore : public BackendStore {
public:
    // path: a file (created when missing) or ":memory:". upToStep: the last schema step to apply
    // (tests build an older file with it). Throws BackendStoreError.
    explicit BackendSqliteStore(const std::string& path, int upToStep = kSchemaSteps);
    ~BackendSqliteStore() override;

    std::string Kind() const override { return "sqlite"; }
    int Concurrency() const override { return 1; }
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

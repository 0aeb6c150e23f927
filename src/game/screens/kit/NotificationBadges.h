#pragma once
// The notification badges (the Pipwhistle library): badge elements publish a count; the tree
// element holds one count per slash-separated path (a leaf), sums them up the tree and skips the
// leaves the player has viewed. Viewed paths survive restarts in "NotificationBadges.db" (one
// table per storage, column "key"; rows only ever added), written by the database manager every
// 30 s and on focus loss. A path's count is that of the leaves at or below it, by whole segments.
// Main thread only. An element outlives the views that follow it (they are data assets).
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/data/ledgerwick/Database.h"
#include "rx/Observable.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport::Pipwhistle {

struct NotificationBadgeConfiguration {
    static constexpr const char* Separator = "/";
    static constexpr double BufferWriteQueryTimeSpanSeconds = 30.0;
    static constexpr const char* DatabaseKeyColumn = "key";
};
struct Logs {
    static constexpr const char* Components = "Pipwhistle.Components";
    static constexpr const char* Tree = "Pipwhistle.Tree";
};

// The tree of leaves: only leaves carry values.
class ReactiveTreeInt {
public:
    // (path, value) -> value counted; the identity when none is given.
    using AlterFunction = std::function<int(const std::string& path, int value)>;
    explicit ReactiveTreeInt(AlterFunction alter = nullptr) : alter_(std::move(alter)) {}

    void AddOrUpdate(const std::string& path, int value);
    void Remove(const std::string& path);
    void Clear();
    std::optional<int> Get(const std::string& path) const;
    const std::map<std::string, int>& Leaves() const { return leaves_; }
    static std::string GetPath(const std::vector<std::string>& keys);
    // Split on the separator, empty parts dropped.
    static std::vector<std::string> SplitPath(const std::string& path);
    // The sum, altered, of the leaves at or below the path (the whole tree for the empty path).
    int CountAt(const std::string& path) const;
    // Each change of the leaves.
    rx::Observable<rx::Unit> ObserveChanges() const { return changed_; }
    // The altered count at the path, now and after each change (repeats dropped).
    rx::Observable<int> ObservePathValueChanges(const std::string& path) const;
    // Signals a change of what the alteration reads (the viewed marks).
    void Refresh() { changed_.OnNext(); }

private:
    struct Node {
        std::map<std::string, std::unique_ptr<Node>> children;
    };
    Node root_;
    std::map<std::string, int> leaves_;
    AlterFunction alter_;
    mutable rx::Subject<rx::Unit> changed_;
};

// Where viewed paths are kept.
class NotificationBadgeStorage {
public:
    virtual ~NotificationBadgeStorage() = default;
    virtual const rx::IReadOnlyReactiveProperty<bool>& IsInitialized() const = 0;
    // Each change of the viewed set; the first subscription loads the storage.
    virtual rx::Observable<rx::Unit> ObserveCollectionChanges() = 0;
    virtual rx::Observable<bool> ObserveItemChanges(const std::string& key) = 0;
    virtual bool Contains(const std::string& key) const = 0;
    virtual void Set(const std::string& key, bool hasBeenSeen) = 0;
    virtual void Remove(const std::string& key) = 0;
};

class DatabaseManager;

// The viewed paths of one table of the badge database. A table name that is not a plain
// identifier (letters, digits, underscore) refuses to load, with an error naming it.
class NotificationBadgeDatabaseStorage : public NotificationBadgeStorage {
public:
    explicit NotificationBadgeDatabaseStorage(std::string tableName) : tableName_(std::move(tableName)) {}
    const std::string& TableName() const { return tableName_; }
    static bool IsValidTableName(const std::string& name);

    const rx::IReadOnlyReactiveProperty<bool>& IsInitialized() const override { return initialized_; }
    rx::Observable<rx::Unit> ObserveCollectionChanges() override;
    rx::Observable<bool> ObserveItemChanges(const std::string& key) override;
    bool Contains(const std::string& key) const override { return seen_.count(key) > 0; }
    void Set(const std::string& key, bool hasBeenSeen) override;
    void Remove(const std::string& key) override { Set(key, false); }
    bool Refused() const { return refused_; }

private:
    friend class DatabaseManager;
    void Load();
    std::string tableName_;
    std::set<std::string> seen_;
    rx::ReactiveProperty<bool> initialized_{false};
    rx::Subject<rx::Unit> changed_;
    bool loadAsked_ = false;
    bool refused_ = false;
};

// The badge database of the process: opened by Init, written by WritingPendingChanges.
class DatabaseManager {
public:
    static DatabaseManager& Instance();
    // Opens (creating) the file; the flush then runs every 30 s of Tick's clock. False, with the
    // reason logged, when the file cannot be opened.
    bool Init(const std::string& path, Ledgerwick::LoggingLevel loggingLevel);
    bool IsReady() const { return database_ != nullptr; }
    Ledgerwick::Database* Database() const { return database_.get(); }
    // Storages that asked to load before the database was open load when it opens.
    void WhenReady(NotificationBadgeDatabaseStorage* storage);
    void CreateTableIfNecessary(const std::string& table);
    std::vector<std::string> SelectAll(const std::string& table);
    void QueueReplaceQuery(const std::string& table, const std::string& key);
    void QueueDeleteQuery(const std::string& table, const std::string& key);
    // One transaction of every queued write (the keys bound, never spliced); the buffers are
    // cleared first. Nothing when both are empty.
    void WritingPendingChanges();
    // Called each frame with the elapsed real seconds: flushes every 30 s.
    void Tick(double seconds);
    // Closes the database (the file stays); the queued writes are dropped.
    void Close();
    bool HasPendingChanges() const { return !replaceKeyBuffer_.empty() || !deleteKeyBuffer_.empty(); }

private:
    std::unique_ptr<Ledgerwick::Database> database_;
    std::map<std::string, std::vector<std::string>> replaceKeyBuffer_, deleteKeyBuffer_;
    std::vector<NotificationBadgeDatabaseStorage*> waiting_;
    double sinceFlush_ = 0;
};

// A badge element: a count, active while above 0.
class NotificationBadgeElement {
public:
    virtual ~NotificationBadgeElement() = default;
    virtual rx::Observable<int> Count() = 0;
    rx::Observable<bool> IsActive() { return Count().Select([](const int& c) { return c > 0; }).DistinctUntilChanged(); }
};

class NotificationBadgeSingleElement : public NotificationBadgeElement {
public:
    void SetCount(int count) { count_.SetValue(count); }
    rx::Observable<int> Count() override { return count_; }

private:
    rx::ReactiveProperty<int> count_{0};
};

class NotificationBadgeComposite : public NotificationBadgeElement {
public:
    explicit NotificationBadgeComposite(std::vector<NotificationBadgeElement*> elements) : elements_(std::move(elements)) {}
    rx::Observable<int> Count() override;

private:
    std::vector<NotificationBadgeElement*> elements_;
};

class NotificationBadgeTreeElement : public NotificationBadgeElement {
public:
    explicit NotificationBadgeTreeElement(NotificationBadgeStorage* storage = nullptr);
    ~NotificationBadgeTreeElement() override { storageChanges_.Dispose(); }

    void AddOrUpdate(const std::string& path, int count) { tree_.AddOrUpdate(path, count); }
    void Remove(const std::string& path) { tree_.Remove(path); }
    void Clear() { tree_.Clear(); }
    // The leaf exists and, with storage, is not viewed yet.
    bool ContainsLeaf(const std::string& path);
    // Marks the path viewed (the storage writes it); nothing without storage or when viewed.
    void SetSeen(const std::string& path);
    rx::Observable<int> ObserveNotificationValueChange(const std::string& path);
    rx::Observable<int> Count() override { return ObserveNotificationValueChange(""); }
    int CurrentCount(const std::string& path = "");
    NotificationBadgeStorage* Storage() const { return storage_; }
    ReactiveTreeInt& Tree() { return tree_; }

private:
    void FollowStorage();
    NotificationBadgeStorage* storage_;
    ReactiveTreeInt tree_;
    rx::Disposable storageChanges_;
    bool following_ = false;
};

}  // namespace airport::Pipwhistle

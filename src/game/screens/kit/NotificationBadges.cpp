/*
 * Keeps badge counts as leaves of a path tree and remembers in a SQLite file which leaves the
 * player has viewed. No sum is stored for a branch: each request adds up the matching leaves, and
 * a viewed leaf counts as 0 through the function the tree element hands to its tree. SetSeen
 * changes the storage, whose change signal makes the tree recompute for its observers, while the
 * database write waits in the manager's buffers until a flush. A storage asked to load before Init
 * has opened the file waits in the manager's list.
 */
#include "game/screens/kit/NotificationBadges.h"

#include <cctype>
#include <exception>
#include <filesystem>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"

namespace airport::Pipwhistle {
namespace {

void LogError(const char* channel, const std::string& message) { engine::Debug::LogError(std::string("[") + channel + "] " + message); }

bool AtOrBelow(const std::string& leaf, const std::string& path) {
    // The empty path stands for the root, so it matches each leaf.
    if (path.empty()) return true;
    // A shared prefix is not enough: what follows it must be the end or a separator. For the path
    // "shop", the leaves "shop" and "shop/hats" match, "shopping" does not.
    return leaf.size() >= path.size() && leaf.compare(0, path.size(), path) == 0 &&
           (leaf.size() == path.size() || leaf.compare(path.size(), 1, NotificationBadgeConfiguration::Separator) == 0);
}

// SQL identifiers in double quotes; the names are checked to be plain identifiers first.
std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

}  // namespace

// ---- Tree ----

std::vector<std::string> ReactiveTreeInt::SplitPath(const std::string& path) {
    std::vector<std::string> parts;
    size_t start = 0;
    // The bound is inclusive so that a path ending in a separator takes one last round with an
    // empty part, which is dropped. "/a//b/" gives "a" and "b"; "" and "/" give no parts.
    while (start <= path.size()) {
        const size_t end = path.find(NotificationBadgeConfiguration::Separator, start);
        const std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) parts.push_back(part);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// Joined back from SplitPath's parts, a path takes its one canonical form: "/a//b/" becomes "a/b".
// Leaves and viewed marks are both keyed by this form, so a lookup has to go through the same pair
// of calls.
std::string ReactiveTreeInt::GetPath(const std::vector<std::string>& keys) {
    std::string path;
    for (size_t i = 0; i < keys.size(); ++i) path += (i ? NotificationBadgeConfiguration::Separator : "") + keys[i];
    return path;
}

void ReactiveTreeInt::AddOrUpdate(const std::string& path, int value) {
    if (auto it = leaves_.find(path); it != leaves_.end()) {
        // An unchanged value raises no signal, which spares each observer a new sum over the
        // leaves.
        if (it->second == value) return;
        it->second = value;
        changed_.OnNext();
        return;
    }
    const std::vector<std::string> keys = SplitPath(path);
    if (keys.empty()) return;
    // Walk down: an existing node at the full path is an intermediate node.
    Node* node = &root_;
    size_t depth = 0;
    for (; depth < keys.size(); ++depth) {
        auto child = node->children.find(keys[depth]);
        if (child == node->children.end()) break;
        node = child->second.get();
    }
    if (depth == keys.size()) {
        LogError(Logs::Tree, "Trying to set a value of a intermediate node (not a leaf). This is not allowed. Path : " + path +
                                 " | Value : " + std::to_string(value));
        return;
    }
    // The deepest existing node becomes a parent: a leaf with a value loses it.
    if (depth > 0) {
        // Only the deepest existing node can hold a value, since the nodes above it already have
        // children. With the leaf "a/b" = 3, adding "a/b/c" stops the walk at depth 2, drops the 3
        // and leaves "a/b/c" as the leaf; otherwise "a/b" would count both.
        const std::string parentPath = GetPath({keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(depth)});
        if (auto parent = leaves_.find(parentPath); parent != leaves_.end()) {
            LogError(Logs::Tree,
                     "Adding a child node to a parent node with a Value. This is not allowed, only leaf can have a value. "
                     "Removing the parent value to prevent unexpected behaviour. ParentPath : " +
                         parentPath + " | ParentValue : " + std::to_string(parent->second));
            leaves_.erase(parent);
        }
    }
    // The walk goes on from the node where the search stopped, making one node for each missing
    // key. Nodes record structure only; the value goes into leaves_.
    for (; depth < keys.size(); ++depth) node = (node->children[keys[depth]] = std::make_unique<Node>()).get();
    leaves_[GetPath(keys)] = value;
    changed_.OnNext();
}

// Takes out the node with its whole subtree, and with it each leaf at or below the path. An empty
// or unknown path changes nothing and raises no signal.
void ReactiveTreeInt::Remove(const std::string& path) {
    const std::vector<std::string> keys = SplitPath(path);
    if (keys.empty()) return;
    Node* parent = &root_;
    for (size_t i = 0; i + 1 < keys.size(); ++i) {
        auto child = parent->children.find(keys[i]);
        if (child == parent->children.end()) return;
        parent = child->second.get();
    }
    auto node = parent->children.find(keys.back());
    if (node == parent->children.end()) return;
    const std::string full = GetPath(keys);
    std::erase_if(leaves_, [&full](const auto& leaf) { return AtOrBelow(leaf.first, full); });
    parent->children.erase(node);
    // Signalled last, once nodes and leaves agree again, because observers call CountAt from
    // inside this call.
    changed_.OnNext();
}

void ReactiveTreeInt::Clear() {
    root_.children.clear();
    leaves_.clear();
    changed_.OnNext();
}

// Gives the stored value before alteration, so a viewed leaf still returns its count here. A
// branch has no value of its own and gives nullopt.
std::optional<int> ReactiveTreeInt::Get(const std::string& path) const {
    const auto it = leaves_.find(GetPath(SplitPath(path)));
    if (it == leaves_.end()) return std::nullopt;
    return it->second;
}

// Scans the whole leaf map on each call. With "shop/hats" = 2, "shop/shoes" = 1 and "shopping" =
// 5, the count at "shop" is 3; once "shop/hats" is altered to 0, it is 1.
int ReactiveTreeInt::CountAt(const std::string& path) const {
    const std::string full = GetPath(SplitPath(path));
    int sum = 0;
    for (const auto& [leaf, value] : leaves_)
        if (AtOrBelow(leaf, full)) sum += alter_ ? alter_(leaf, value) : value;
    return sum;
}

// Every change signal recomputes the sum, wherever in the tree the change was;
// DistinctUntilChanged then hides those that did not affect this path. The subscription holds a
// bare pointer, so the tree must outlive it.
rx::Observable<int> ReactiveTreeInt::ObservePathValueChanges(const std::string& path) const {
    const ReactiveTreeInt* self = this;
    return rx::Observable<int>::Create([self, path](const rx::ObserverPtr<int>& observer) {
               observer->OnNext(self->CountAt(path));
               return rx::Observable<rx::Unit>(self->changed_).Subscribe([self, path, observer](const rx::Unit&) {
                   observer->OnNext(self->CountAt(path));
               });
           })
        .DistinctUntilChanged();
}

// ---- Storage ----

bool NotificationBadgeDatabaseStorage::IsValidTableName(const std::string& name) {
    if (name.empty() || name.size() > 128) return false;
    for (const char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_')) return false;
    return true;
}

rx::Observable<rx::Unit> NotificationBadgeDatabaseStorage::ObserveCollectionChanges() {
    if (!loadAsked_) {
        // The load is asked for by the first call itself, not by a subscription. If the database
        // is already open, Load runs before this returns, so the caller misses that signal but
        // finds the marks in place.
        loadAsked_ = true;
        if (!IsValidTableName(tableName_)) {
            refused_ = true;
            LogError(Logs::Components, "The badge storage's table name \"" + tableName_ +
                                           "\" is not a plain identifier (letters, digits, underscore): its viewed marks are not loaded");
        } else {
            DatabaseManager::Instance().WhenReady(this);
        }
    }
    return changed_;
}

// Does not ask for a load by itself: until something calls ObserveCollectionChanges, it reports
// only marks set during this run.
rx::Observable<bool> NotificationBadgeDatabaseStorage::ObserveItemChanges(const std::string& key) {
    NotificationBadgeDatabaseStorage* self = this;
    return rx::Observable<bool>::Create([self, key](const rx::ObserverPtr<bool>& observer) {
               observer->OnNext(self->Contains(key));
               return rx::Observable<rx::Unit>(self->changed_).Subscribe([self, key, observer](const rx::Unit&) {
                   observer->OnNext(self->Contains(key));
               });
           })
        .DistinctUntilChanged();
}

void NotificationBadgeDatabaseStorage::Load() {
    DatabaseManager& manager = DatabaseManager::Instance();
    try {
        manager.CreateTableIfNecessary(tableName_);
        // Loaded keys are merged into the set, so marks made while waiting for the database stay.
        for (std::string& key : manager.SelectAll(tableName_)) seen_.insert(std::move(key));
    } catch (const std::exception& e) {
        LogError(Logs::Components, "Cannot load the badge storage \"" + tableName_ + "\": " + e.what());
    }
    // Set to true even after a failed read, so later marks are still queued for writing. It comes
    // before the signal so that an observer calling Set in response already has its change queued.
    initialized_.SetValue(true);
    changed_.OnNext();
}

void NotificationBadgeDatabaseStorage::Set(const std::string& key, bool hasBeenSeen) {
    const bool had = seen_.count(key) > 0;
    // Without this, marking a viewed path again would queue another write and signal a change that
    // did not happen.
    if (had == hasBeenSeen) return;
    if (hasBeenSeen)
        seen_.insert(key);
    else
        seen_.erase(key);
    // Written once the table is loaded (a refused storage keeps its marks for this run only).
    if (initialized_.Value() && !refused_) {
        if (hasBeenSeen)
            DatabaseManager::Instance().QueueReplaceQuery(tableName_, key);
        else
            DatabaseManager::Instance().QueueDeleteQuery(tableName_, key);
    }
    changed_.OnNext();
}

// ---- Database manager ----

namespace {
std::unique_ptr<DatabaseManager>& ManagerSlot() {
    static std::unique_ptr<DatabaseManager> manager;
    return manager;
}
// Emptying the slot destroys the manager with its connection, queues and waiting list; the next
// Instance() builds a fresh one that needs Init again.
const RuntimeReset kReset("screens.Pipwhistle.DatabaseManager", [] { ManagerSlot().reset(); });
}  // namespace

DatabaseManager& DatabaseManager::Instance() {
    if (!ManagerSlot()) ManagerSlot() = std::make_unique<DatabaseManager>();
    return *ManagerSlot();
}

bool DatabaseManager::Init(const std::string& path, Ledgerwick::LoggingLevel loggingLevel) {
    // Tried up to twice, so a failure must leave nothing behind: database_ is reset, which also
    // lets go of the file before it is renamed. A success leaves error untouched, so the later
    // message still carries the first failure.
    auto open = [&](std::string& error) {
        try {
            database_ = Ledgerwick::Database::Open(path);
            database_->SetLoggingLevel(loggingLevel);
            // Opening reads nothing: a file that is no database fails only at its first read.
            database_->ExecuteRead("SELECT count(*) FROM sqlite_master;", [](const Ledgerwick::DataReader&) {});
            return true;
        } catch (const std::exception& e) {
            database_.reset();
            error = e.what();
            return false;
        }
    };
    std::string error;
    if (!open(error)) {
        // The viewed marks are only a convenience: an unreadable file is set aside (kept for a
        // look) and a new one made, rather than leaving every badge without storage.
        std::error_code ec;
        // An earlier file set aside is removed first, so only the latest one is kept. The rename
        // overwrites ec, so it is the rename's result that decides whether a second attempt is
        // made.
        const std::string aside = path + ".unreadable";
        if (std::filesystem::exists(path, ec)) {
            std::filesystem::remove(aside, ec);
            std::filesystem::rename(path, aside, ec);
        }
        if (ec || !open(error)) {
            LogError(Logs::Components, "Cannot open the badge database " + path + ": " + error);
            return false;
        }
        LogError(Logs::Components, "The badge database " + path + " could not be read (" + error + "); it was moved to " + aside +
                                       " and a new one was made");
    }
    sinceFlush_ = 0;
    // The list is moved out before the loads because Load signals observers, whose code may reach
    // the manager again while this loop runs.
    const auto waiting = std::move(waiting_);
    waiting_.clear();
    for (NotificationBadgeDatabaseStorage* storage : waiting) storage->Load();
    return true;
}

// Keeps a bare pointer, so a storage that is waiting must stay alive until Init has loaded it.
void DatabaseManager::WhenReady(NotificationBadgeDatabaseStorage* storage) {
    if (database_)
        storage->Load();
    else
        waiting_.push_back(storage);
}

void DatabaseManager::CreateTableIfNecessary(const std::string& table) {
    if (!database_ || !NotificationBadgeDatabaseStorage::IsValidTableName(table)) return;
    database_->ExecuteWrite("CREATE TABLE IF NOT EXISTS " + Quoted(table) + " (" + Quoted(NotificationBadgeConfiguration::DatabaseKeyColumn) +
                            " TEXT NOT NULL PRIMARY KEY);");
}

// Without a database or with an invalid name the result is empty, which looks the same as an empty
// table.
std::vector<std::string> DatabaseManager::SelectAll(const std::string& table) {
    std::vector<std::string> keys;
    if (!database_ || !NotificationBadgeDatabaseStorage::IsValidTableName(table)) return keys;
    database_->ExecuteRead("SELECT " + Quoted(NotificationBadgeConfiguration::DatabaseKeyColumn) + " FROM " + Quoted(table) + ";",
                           [&keys](const Ledgerwick::DataReader& reader) { keys.emplace_back(reader.GetText(0)); });
    return keys;
}

void DatabaseManager::QueueReplaceQuery(const std::string& table, const std::string& key) { replaceKeyBuffer_[table].push_back(key); }
void DatabaseManager::QueueDeleteQuery(const std::string& table, const std::string& key) { deleteKeyBuffer_[table].push_back(key); }

void DatabaseManager::WritingPendingChanges() {
    if (!HasPendingChanges()) return;
    // Both queues are taken before any write, so a batch that fails is dropped and not repeated at
    // each flush. Its marks still hold in the storages' memory for this run.
    const auto replaces = std::move(replaceKeyBuffer_);
    const auto deletes = std::move(deleteKeyBuffer_);
    replaceKeyBuffer_.clear();
    deleteKeyBuffer_.clear();
    if (!database_) return;
    const std::string key = Quoted(NotificationBadgeConfiguration::DatabaseKeyColumn);
    try {
        database_->ExecuteWrite("BEGIN TRANSACTION;");
        // A key queued twice does no harm: it is the primary key, so the second insert replaces
        // the first row.
        for (const auto& [table, keys] : replaces)
            for (const std::string& k : keys)
                database_->ExecuteBound("INSERT OR REPLACE INTO " + Quoted(table) + " (" + key + ") VALUES (?);",
                                        {Ledgerwick::BoundValue::Text(k)});
        for (const auto& [table, keys] : deletes)
            for (const std::string& k : keys)
                database_->ExecuteBound("DELETE FROM " + Quoted(table) + " WHERE " + key + " = ?;", {Ledgerwick::BoundValue::Text(k)});
        database_->ExecuteWrite("COMMIT;");
    } catch (const std::exception& e) {
        LogError(Logs::Components, std::string("Cannot write the viewed badges: ") + e.what());
        // The rollback throws too when BEGIN itself failed and no transaction is open; the cause
        // is already logged, so this second error is ignored.
        try {
            database_->ExecuteWrite("ROLLBACK;");
        } catch (const std::exception&) {
        }
    }
}

// Time counts only while the database is open. The clock restarts from 0 and not from the
// remainder, so the gap between flushes is 30 s plus whatever the last frame overshot.
void DatabaseManager::Tick(double seconds) {
    if (!database_) return;
    sinceFlush_ += seconds;
    if (sinceFlush_ < NotificationBadgeConfiguration::BufferWriteQueryTimeSpanSeconds) return;
    sinceFlush_ = 0;
    WritingPendingChanges();
}

// Queued marks reach the file only if WritingPendingChanges runs before this.
void DatabaseManager::Close() {
    replaceKeyBuffer_.clear();
    deleteKeyBuffer_.clear();
    database_.reset();
}

// ---- Elements ----

rx::Observable<int> NotificationBadgeComposite::Count() {
    // CombineLatest over no sources would never give a value, so an empty composite reports 0
    // explicitly.
    if (elements_.empty()) return rx::Return(0);
    std::vector<rx::Observable<int>> counts;
    for (NotificationBadgeElement* element : elements_) counts.push_back(element->Count());
    // Gives its first sum once each element has published a count, then a new one whenever any of
    // them changes. An element listed twice is counted twice.
    return rx::CombineLatest(counts).Select([](const std::vector<int>& values) {
        int sum = 0;
        for (const int v : values) sum += v;
        return sum;
    });
}

NotificationBadgeTreeElement::NotificationBadgeTreeElement(NotificationBadgeStorage* storage)
    : storage_(storage), tree_([this](const std::string& path, int value) { return storage_ && storage_->Contains(path) ? 0 : value; }) {}

// Subscribes at most once, on first use and not in the constructor, so building an element does
// not touch the database. The readers call it before they count, so marks loaded at once are
// already in their first result.
void NotificationBadgeTreeElement::FollowStorage() {
    if (following_ || !storage_) return;
    following_ = true;
    storageChanges_ = storage_->ObserveCollectionChanges().Subscribe([this](const rx::Unit&) { tree_.Refresh(); });
}

bool NotificationBadgeTreeElement::ContainsLeaf(const std::string& path) {
    FollowStorage();
    if (!tree_.Get(path)) return false;
    return !storage_ || !storage_->Contains(ReactiveTreeInt::GetPath(ReactiveTreeInt::SplitPath(path)));
}

void NotificationBadgeTreeElement::SetSeen(const std::string& path) {
    // ContainsLeaf lets only an existing, unviewed leaf through, so a branch cannot be marked as a
    // whole. The key is put in canonical form because the alteration looks marks up by the tree's
    // own leaf paths.
    if (storage_ && ContainsLeaf(path)) storage_->Set(ReactiveTreeInt::GetPath(ReactiveTreeInt::SplitPath(path)), true);
}

rx::Observable<int> NotificationBadgeTreeElement::ObserveNotificationValueChange(const std::string& path) {
    FollowStorage();
    return tree_.ObservePathValueChanges(path);
}

int NotificationBadgeTreeElement::CurrentCount(const std::string& path) {
    FollowStorage();
    return tree_.CountAt(path);
}

}  // namespace airport::Pipwhistle

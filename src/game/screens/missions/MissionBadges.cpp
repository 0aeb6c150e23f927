/*
 * Keeps the badge leaves in step with the active mission tables. OnGameReady feeds the missions
 * already present to Handle as Add tokens, then subscribes to each table so that later changes
 * arrive as tokens too. Handle records the leaf path under its table in leaves_ and opens a
 * subscription in follows_, whose CanCollectReward values reach the tree through
 * RefreshNotification. The tree is one shared slot, built at the first MissionTree call.
 */
#include "game/screens/missions/MissionBadges.h"

#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "game/data/config/MissionData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/screens/kit/NotificationBadges.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/missions/Mission.h"

namespace airport {

namespace {

// These names are the first segment of each leaf path and also the path a tab holder publishes, so
// both sides must keep using this one function to meet at the same group. A value outside the
// enumeration falls back to "Main".
const char* NotificationName(MissionType type) {
    switch (type) {
        case MissionType::Main: return "Main";
        case MissionType::Secondary: return "Secondary";
        case MissionType::Daily: return "Daily";
        case MissionType::Event: return "Event";
    }
    return "Main";
}

// The tree is given a raw pointer to the storage. Members are destroyed in reverse order, so the
// storage must stay declared first to outlive the tree.
struct BadgeTree {
    std::unique_ptr<Pipwhistle::NotificationBadgeDatabaseStorage> storage;
    std::unique_ptr<Pipwhistle::NotificationBadgeTreeElement> tree;
};
BadgeTree& MissionTreeSlot() {
    static BadgeTree tree;
    return tree;
}
// The tree outlives the views and managers that follow it (they may go after this reset): a reset
// empties it rather than freeing it.
const RuntimeReset kReset("screens.MissionNotificationBadges", [] {
    if (MissionTreeSlot().tree) MissionTreeSlot().tree->Clear();
});

}  // namespace

MissionNotificationBadgeManager::MissionToken::MissionToken(MissionType type, CollectionOperation operation, std::shared_ptr<Mission> mission)
    : Type(MissionTypeHelper::GetNotificationType(type)), Table(type), Operation(operation), Value(std::move(mission)) {}

// The callbacks capture this, so they must all end with the manager. The tables go first, so that
// no change can open a new follow while the others are being ended. The leaves already written
// stay in the tree.
MissionNotificationBadgeManager::~MissionNotificationBadgeManager() {
    tables_.Dispose();
    for (auto& [mission, follow] : follows_) follow.Dispose();
}

void MissionNotificationBadgeManager::OnDestroy() {
    tables_.Clear();
    for (auto& [mission, follow] : follows_) follow.Dispose();
    follows_.clear();
}

Pipwhistle::NotificationBadgeTreeElement& MissionNotificationBadgeManager::MissionTree() {
    BadgeTree& slot = MissionTreeSlot();
    if (!slot.tree) {
        slot.storage = std::make_unique<Pipwhistle::NotificationBadgeDatabaseStorage>(kStorageTable);
        slot.tree = std::make_unique<Pipwhistle::NotificationBadgeTreeElement>(slot.storage.get());
    }
    return *slot.tree;
}

// The group comes from the mission's definition, not from the table that holds it, so two missions
// with the same definition share one path. A daily mission with id D1 gives "Daily/D1"; a mission
// without data falls under Main with an empty id.
std::string MissionNotificationBadgeManager::GetNotificationPath(const Mission& mission) {
    const MissionData* data = mission.Data();
    const MissionType type = MissionTypeHelper::GetNotificationType(data ? data->Type() : MissionType::Main);
    return Pipwhistle::ReactiveTreeInt::GetPath({NotificationName(type), data ? data->Id() : std::string()});
}

rx::Observable<bool> MissionNotificationBadgeManager::CanCollectReward(const std::shared_ptr<Mission>& mission) {
    // The observable holds the mission weakly, so keeping it does not keep the mission alive.
    // Subscribing after the mission is gone yields no value and an empty disposable.
    std::weak_ptr<Mission> weak = mission;
    return rx::Observable<bool>::Create([weak](const rx::ObserverPtr<bool>& observer) -> rx::Disposable {
        auto held = weak.lock();
        if (!held) return rx::Disposable();
        struct State {
            bool completed = false, collected = false, started = false;
            std::optional<bool> last;
        };
        auto state = std::make_shared<State>();
        auto push = [state, observer] {
            // Holds back output until both sources are subscribed. If they deliver their current
            // values at once, a mission completed and already collected would otherwise emit true
            // and then false; with the gate it emits only false.
            if (!state->started) return;
            const bool value = state->completed && !state->collected;
            // last starts empty and so differs from both true and false: the first push goes
            // through even when the value is false, which is how a new mission gets its leaf with
            // 0.
            if (state->last == value) return;
            state->last = value;
            observer->OnNext(value);
        };
        rx::CompositeDisposable subscriptions;
        subscriptions.Add(held->IsCompleted().Subscribe([state, push](const bool& completed) {
            state->completed = completed;
            push();
        }));
        subscriptions.Add(held->IsCollected().Subscribe([state, push](const bool& collected) {
            state->collected = collected;
            push();
        }));
        state->started = true;
        push();
        return subscriptions.AsDisposable();
    });
}

void MissionNotificationBadgeManager::RefreshNotification(const Mission& mission, bool canCollectReward) {
    if (_missionTreeElement) _missionTreeElement->AddOrUpdate(GetNotificationPath(mission), canCollectReward ? 1 : 0);
}

void MissionNotificationBadgeManager::Remove(const Mission& mission) {
    if (_missionTreeElement) _missionTreeElement->Remove(GetNotificationPath(mission));
}

void MissionNotificationBadgeManager::Clear(MissionType table) {
    auto leaves = std::move(leaves_[table]);
    // A moved-from set has no guaranteed content, so it is emptied explicitly before the table is
    // used again.
    leaves_[table].clear();
    if (!_missionTreeElement) return;
    for (const std::string& path : leaves) {
        // A mission of another table under the same path (the same definition) keeps its leaf.
        bool shared = false;
        // For example, when Main and Secondary both recorded "Main/M7", clearing Secondary leaves
        // that leaf in place because Main still lists it.
        for (const auto& [other, paths] : leaves_)
            if (other != table && paths.count(path)) shared = true;
        if (!shared) _missionTreeElement->Remove(path);
    }
}

void MissionNotificationBadgeManager::Handle(const MissionToken& token) {
    switch (token.Operation) {
        case CollectionOperation::Add: {
            if (!token.Value) return;
            // The raw pointer serves only as an identity for the map and is not dereferenced
            // through it.
            const Mission* key = token.Value.get();
            leaves_[token.Table].insert(GetNotificationPath(*token.Value));
            // Adding a mission that is already followed ends the old follow first, so one mission
            // has one follow. For a new mission this merely creates an empty entry.
            follows_[key].Dispose();
            std::weak_ptr<Mission> weak = token.Value;
            // CanCollectReward emits during the subscription itself, so the leaf is written before
            // this call returns.
            follows_[key] = CanCollectReward(token.Value).Subscribe([this, weak](const bool& canCollect) {
                if (auto mission = weak.lock()) RefreshNotification(*mission, canCollect);
            });
            return;
        }
        case CollectionOperation::Remove: {
            if (!token.Value) return;
            auto follow = follows_.find(token.Value.get());
            if (follow != follows_.end()) {
                // The follow has to end before the leaf is removed below; a later change of the
                // mission would otherwise put the leaf back through AddOrUpdate.
                follow->second.Dispose();
                follows_.erase(follow);
            }
            leaves_[token.Table].erase(GetNotificationPath(*token.Value));
            Remove(*token.Value);
            return;
        }
        // A Clear token carries no mission, so the ones that left are worked out by comparing
        // every follow with the four active tables. A follow ends only when none of them holds its
        // mission: clearing Daily leaves the follows of Main running.
        case CollectionOperation::Clear: {
            // The table is already empty: its missions' follows end with their leaves.
            for (auto it = follows_.begin(); it != follows_.end();) {
                bool inTable = false;
                for (const auto& held : MissionManager::GetActiveMissions(token.Table).Items())
                    if (held.get() == it->first) inTable = true;
                bool inAnother = false;
                for (MissionType other : {MissionType::Main, MissionType::Secondary, MissionType::Daily, MissionType::Event})
                    if (other != token.Table)
                        for (const auto& held : MissionManager::GetActiveMissions(other).Items())
                            if (held.get() == it->first) inAnother = true;
                if (!inTable && !inAnother) {
                    it->second.Dispose();
                    it = follows_.erase(it);
                } else {
                    ++it;
                }
            }
            Clear(token.Table);
            return;
        }
    }
    // Each case above returns, so this is reached only by a value outside the enumeration.
    throw std::invalid_argument("Invalid collection operation " + std::to_string(static_cast<int>(token.Operation)));
}

void MissionNotificationBadgeManager::OnGameReady() {
    for (MissionType type : {MissionType::Daily, MissionType::Main, MissionType::Secondary, MissionType::Event}) {
        const auto& table = MissionManager::GetActiveMissions(type);
        for (const auto& mission : table.Items()) Handle(MissionToken(type, CollectionOperation::Add, mission));
        tables_.Add(table.ObserveAdd().Subscribe([this, type](const rx::CollectionAddEvent<std::shared_ptr<Mission>>& added) {
            Handle(MissionToken(type, CollectionOperation::Add, added.Value));
        }));
        tables_.Add(table.ObserveRemove().Subscribe([this, type](const rx::CollectionRemoveEvent<std::shared_ptr<Mission>>& removed) {
            Handle(MissionToken(type, CollectionOperation::Remove, removed.Value));
        }));
        tables_.Add(table.ObserveReplace().Subscribe([this, type](const rx::CollectionReplaceEvent<std::shared_ptr<Mission>>& replaced) {
            // The old mission must go first. If both share a definition they share a path, and
            // removing the old one after adding the new one would delete the leaf just written.
            Handle(MissionToken(type, CollectionOperation::Remove, replaced.OldValue));
            Handle(MissionToken(type, CollectionOperation::Add, replaced.NewValue));
        }));
        tables_.Add(table.ObserveReset().Subscribe([this, type](const rx::Unit&) { Handle(MissionToken(type, CollectionOperation::Clear, nullptr)); }));
    }
}

void NotificationBadgeMissionTabPathHolder::Awake() {
    // The callback captures this, which is why the destructor disposes ready_.
    ready_ = GameInitializationStatus::ObserveGameReady().Subscribe([this](const rx::Unit&) { Path().SetValue(std::string(NotificationName(_missionType))); });
}

}  // namespace airport

#pragma once
// The mission branch of the notification-badge tree: one leaf a current mission ("Main/ID",
// "Daily/ID", "Event/ID"; secondary missions under Main), worth 1 while the mission is completed
// and not collected, 0 otherwise; the groups count their leaves (the viewed ones left out, kept in
// the badge database). The tab path holders give the mission tabs the path of their group.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "game/data/core/GameReadyComponent.h"
#include "game/data/core/MissionType.h"
#include "game/screens/kit/NotificationBadgeViews.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace airport {

namespace Pipwhistle {
class NotificationBadgeTreeElement;
class NotificationBadgeDatabaseStorage;
}  // namespace Pipwhistle

class Mission;

enum class CollectionOperation { Add = 0, Remove = 1, Clear = 2 };

class MissionNotificationBadgeManager : public GameReadyComponent {
public:
    static constexpr const char* kStorageTable = "mission_badges";

    struct MissionToken {
        // The table, already turned into its notification type.
        MissionType Type;
        // The table the token comes from (Secondary stays Secondary here).
        MissionType Table;
        CollectionOperation Operation;
        std::shared_ptr<Mission> Value;
        MissionToken(MissionType type, CollectionOperation operation, std::shared_ptr<Mission> mission);
    };

    explicit MissionNotificationBadgeManager(Pipwhistle::NotificationBadgeTreeElement* tree) : _missionTreeElement(tree) {}
    ~MissionNotificationBadgeManager() override;

    // The tree of the running game (with its storage in the badge database).
    static Pipwhistle::NotificationBadgeTreeElement& MissionTree();

    static std::string GetNotificationPath(const Mission& mission);
    // Completed and not collected, now and on each change (changes only).
    static rx::Observable<bool> CanCollectReward(const std::shared_ptr<Mission>& mission);
    void RefreshNotification(const Mission& mission, bool canCollectReward);
    void Remove(const Mission& mission);
    // Removes the leaves of the missions the table held (not the whole group: main and secondary
    // missions share "Main").
    void Clear(MissionType table);
    Pipwhistle::NotificationBadgeTreeElement* Tree() const { return _missionTreeElement; }

protected:
    void OnGameReady() override;
    void OnDestroy() override;

private:
    void Handle(const MissionToken& token);
    Pipwhistle::NotificationBadgeTreeElement* _missionTreeElement;
    rx::CompositeDisposable tables_;
    // Each mission's follow, ended when it leaves its table.
    std::map<const Mission*, rx::Disposable> follows_;
    // The leaves each table added.
    std::map<MissionType, std::set<std::string>> leaves_;
};

// A mission tab's badge path: the name of its type once the game is ready, none before.
class NotificationBadgeMissionTabPathHolder : public Pipwhistle::NotificationBadgePathHolderBase {
public:
    explicit NotificationBadgeMissionTabPathHolder(MissionType missionType) : _missionType(missionType) {}
    ~NotificationBadgeMissionTabPathHolder() override { ready_.Dispose(); }

protected:
    void Awake() override;

private:
    MissionType _missionType;
    rx::Disposable ready_;
};

}  // namespace airport

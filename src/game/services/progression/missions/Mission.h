#pragma once
// A run-time mission: a definition's goal counted while it listens, completed by itself at the
// goal, announced (the next frame, through the mission manager) unless complete from its
// construction, then collected for the definition's rewards. A completed mission stops listening.
//
// Kinds (scene/buildables/missions/) implement RegisterListeners and put every subscription,
// event-bus listeners included, into Disposables; they count with IncrementProgress or mirror
// with SetProgress and never complete, save or announce themselves.
//
// Saving: every progress change after the save's load goes to its "active_mission" row, or, while
// the offline replay runs, into the replay's result (one entry a definition, written once by its
// batch save). Save and Restore read the save's row and are defined with the save's mission tables
// (save/usersave/MissionTables.cpp).
#include <cstdint>
#include <memory>
#include <string>

#include "game/data/config/MissionData.h"
#include "game/services/objectives/Objective.h"
#include "rx/CompositeDisposable.h"

namespace airport {

class MissionRow;

extern template class Objective<MissionData, MissionRow>;

class Mission : public Objective<MissionData, MissionRow> {
public:
    // From the definition's starting progress; not listening yet.
    explicit Mission(const MissionData* data);
    ~Mission() override;
    // A new run-time mission of the definition's kind, restored from its row; none for a
    // definition without a registered kind.
    static std::shared_ptr<Mission> FromRow(const MissionData& definition, const MissionRow& row);

    int64_t StartTime() const { return _startTime; }
    void SetStartTime(int64_t time) { _startTime = time; }
    rx::ReactiveProperty<bool>& IsCollected() { return _isCollected; }
    const rx::ReactiveProperty<bool>& IsCollected() const { return _isCollected; }
    const rx::CompositeDisposable& Disposables() const { return _disposables; }
    const std::string& Id() const;

    // The definition's rewards (origin Mission), then collected and saved.
    void Collect();
    // Collected and saved, granting nothing.
    void SetCollected();
    // 1 collected, -1 completed and not collected, 0 otherwise; ascending: ready first.
    int GetWeight() const;
    int CompareTo(const Mission& other) const;

    // The progress, then the listening ends once completed.
    void SetProgress(float progress) override;
    // Ends the kind's subscriptions (they may be opened again).
    void UnregisterListeners() override { _disposables.Clear(); }
    void Dispose() { _disposables.Clear(); }

    MissionRow Save() const override;
    // The definition by the row's id, its collected flag and start time; a retroactive mission
    // resumes at the larger of the row's progress and what the world holds; then listens when
    // not complete.
    void Restore(const MissionRow& save) override;

protected:
    void OnObjectiveCompleted() override;
    void SaveProgressChange() override;
    bool NeedToListen() const override { return !IsCompleted().Value(); }

    rx::CompositeDisposable _disposables;

private:
    int64_t _startTime = 0;
    rx::ReactiveProperty<bool> _isCollected{false};
    rx::Disposable _loadWait;
    rx::Disposable _completionWatch;
};

class MissionTypeHelper {
public:
    // Secondary shares Main's badges; every other type is its own.
    static MissionType GetNotificationType(MissionType type) { return type == MissionType::Secondary ? MissionType::Main : type; }
};

}  // namespace airport

/*
 * Runs a mission from its saved row to its reward. Restore brings back progress and flags and
 * opens the listeners while the goal is unmet; SetProgress closes them once it is met. A watch on
 * the completed flag reports to MissionManager, and Collect or SetCollected marks the end.
 * Progress is written through the MissionRecording hook.
 */
#include "game/services/progression/missions/Mission.h"

#include "game/data/config/MissionData.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/rows/ObjectiveRow.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/services/progression/MissionManager.h"
#include "game/services/progression/missions/MissionRecording.h"

namespace airport {

Mission::Mission(const MissionData* data) : Objective(data, data ? data->GetStartingProgress() : 0.0f) {
    // Completions after the load only: one complete from its construction is never announced.
    _loadWait = ObservableExtensions::WhereTrueOnceSubscribe(GameInitializationStatus::SaveFileLoaded(), [this] {
        // The property hands over its current value on subscribing; Skip(1) drops it, so a mission
        // already complete at that moment stays quiet.
        _completionWatch = IsCompleted().Skip(1).Subscribe([this](const bool& completed) {
            if (completed) OnObjectiveCompleted();
        });
    });
}

Mission::~Mission() {
    // The callbacks capture this, so the subscriptions must end before the object does.
    _loadWait.Dispose();
    _completionWatch.Dispose();
    _disposables.Dispose();
}

const std::string& Mission::Id() const {
    static const std::string kNone;
    return Data() ? Data()->Id() : kNone;
}

template class Objective<MissionData, MissionRow>;

std::shared_ptr<Mission> Mission::FromRow(const MissionData& definition, const MissionRow& row) {
    std::shared_ptr<Mission> mission = definition.CreateRuntimeObject();
    if (mission) mission->Restore(row);
    return mission;
}

MissionRow Mission::Save() const {
    return MissionRow(Id(), Progress().Value(), IsCompleted().Value(), _isCollected.Value(), _startTime);
}

void Mission::Restore(const MissionRow& save) {
    if (const MissionData* data = GameData::GetMission(save.ObjectiveId())) SetData(data);
    _isCollected.SetValue(save.RewardCollected());
    _startTime = save.StartDateTime();
    MissionRow row = save;
    // Must run before Objective::Restore takes the row. With 5 already counted, a row at 3 is
    // raised to 5 and a row at 7 stays.
    if (Data() && Data()->IsRetroactive() && row.Progress() < Progress().Value()) row.SetProgress(Progress().Value());
    Objective::Restore(row);
    if (NeedToListen()) RegisterListeners();
}

void Mission::SetProgress(float progress) {
    Objective::SetProgress(progress);
    if (!NeedToListen()) UnregisterListeners();
}

void Mission::OnObjectiveCompleted() {
    Objective::OnObjectiveCompleted();
    if (Data()) MissionManager::TriggerMissionCompletedEvent(*Data());
}

void Mission::SaveProgressChange() {
    if (const auto& write = MissionRecording::Hooks().writeProgress) write(*this);
}

void Mission::Collect() {
    if (Data()) Data()->Rewards().Collect();
    _isCollected.SetValue(true);
    SaveProgressChange();
}

void Mission::SetCollected() {
    _isCollected.SetValue(true);
    SaveProgressChange();
}

int Mission::GetWeight() const {
    // Tested first because a collected mission can be completed too, and would otherwise sort to
    // the front as ready.
    if (_isCollected.Value()) return 1;
    if (IsCompleted().Value()) return -1;
    return 0;
}

int Mission::CompareTo(const Mission& other) const {
    const int mine = GetWeight(), theirs = other.GetWeight();
    return mine < theirs ? -1 : (mine > theirs ? 1 : 0);
}

}  // namespace airport

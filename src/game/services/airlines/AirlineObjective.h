#pragma once
// The run-time objective that gates an airline's unlock: its definition, the airline it belongs to,
// its progress and its completed flag (reactive, for the record's unlockable flag and the screens).
// What each kind of objective measures comes with the objective definitions of the scoring; until
// they exist an objective keeps the progress and flag it was created or restored with.
#include <memory>
#include <string>

#include "rx/ReactiveProperty.h"

namespace airport {

class AirlineObjectiveData;
class AirlineObjectiveRow;

class AirlineObjective {
public:
    AirlineObjective(const AirlineObjectiveData* data, std::string airlineId);

    const AirlineObjectiveData* Data() const { return data_; }
    const std::string& ObjectiveId() const;
    const std::string& AirlineId() const { return airlineId_; }
    float Progress() const { return progress_; }
    void SetProgress(float progress) { progress_ = progress; }
    const rx::ReactiveProperty<bool>& IsCompleted() const { return isCompleted_; }
    void SetCompleted(bool completed) { isCompleted_.SetValue(completed); }
    // Measures the progress again; nothing to measure until the objective definitions exist.
    void Refresh() {}

    // The save row and the restore from it (save/AirlineTables.cpp, called by the save only).
    AirlineObjectiveRow Save() const;
    void Restore(const AirlineObjectiveRow& row);

private:
    const AirlineObjectiveData* data_ = nullptr;
    std::string airlineId_;
    float progress_ = 0.0f;
    rx::ReactiveProperty<bool> isCompleted_{false};
};

}  // namespace airport

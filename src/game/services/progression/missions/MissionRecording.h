#pragma once
// Where the missions, their pools and the mission manager write the save, in the save tier above
// them (filled in by save/usersave/UserSaveManager.cpp while a save is open). Unset, nothing is
// written.
#include <functional>
#include <string>
#include <vector>

#include "base/DateTime.h"

namespace airport {

class Mission;
class RewardCollection;

struct MissionRecording {
    // A mission's progress and flags: written to its "active_mission" row, or queued in the
    // offline replay's result (one entry a definition) while it runs.
    std::function<void(const Mission&)> writeProgress;
    // Its row inserted or replaced (a start).
    std::function<void(const Mission&)> addActive;
    // Rows of "active_mission" deleted, in one command.
    std::function<void(const std::vector<std::string>& ids)> removeActive;
    // Rows of "completed_mission" inserted (replaced) or deleted, in one command.
    std::function<void(const std::vector<std::string>& ids)> addCompleted;
    std::function<void(const std::vector<std::string>& ids)> removeCompleted;
    // "last_daily_mission_refresh".
    std::function<void(const DateTime& time)> writeDailyRefresh;
    // The collection's "reward" rows replaced by its current rewards, in one write.
    std::function<void(const RewardCollection& collection)> writeRewards;
    // Whether a save is open.
    std::function<bool()> saveOpen;

    static MissionRecording& Hooks() {
        static MissionRecording hooks;
        return hooks;
    }
};

}  // namespace airport

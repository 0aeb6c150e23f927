// The drawing and resetting of a mission pool (data/config/MissionPool.h), which read the
// player's level and write the drawn ids in "completed_mission".
#include <vector>

#include "engine/Random.h"
#include "game/data/config/MissionData.h"
#include "game/data/config/MissionPool.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/missions/MissionRecording.h"

namespace airport {

MissionData* MissionPool::PickSingle() {
    bool anyAvailable = false;
    for (const auto& item : _items)
        if (item->Available) {
            anyAvailable = true;
            break;
        }
    if (!anyAvailable) {
        if (!_loopOnEndReached) return nullptr;
        ResetAvailability();
    }
    const int level = PlayerLevelManager::CurrentLevel().Value();
    std::vector<MissionPoolItem*> candidates;
    for (const auto& item : _items) {
        MissionData* mission = item->Mission();
        if (item->Available && mission && mission->MinLevel() <= level && level <= mission->MaxLevel()) candidates.push_back(item.get());
    }
    if (candidates.empty()) return nullptr;
    MissionPoolItem* chosen = candidates.front();
    if (_order == PoolOrder::Random) {
        std::vector<MissionPoolItem*> group;
        for (MissionPoolItem* candidate : candidates)
            if (candidate->Priority() == candidates.front()->Priority()) group.push_back(candidate);
        chosen = group[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(group.size())))];
    }
    SetAvailability(chosen->Mission(), false);
    return chosen->Mission();
}

std::vector<MissionData*> MissionPool::Pick(int32_t count) {
    std::vector<MissionData*> drawn;
    for (int32_t i = 0; i < count; ++i) {
        MissionData* mission = PickSingle();
        if (!mission) break;
        drawn.push_back(mission);
    }
    if (!drawn.empty()) {
        std::vector<std::string> ids;
        ids.reserve(drawn.size());
        for (const MissionData* mission : drawn) ids.push_back(mission->Id());
        if (const auto& add = MissionRecording::Hooks().addCompleted) add(ids);
    }
    return drawn;
}

void MissionPool::ResetAvailability() {
    std::vector<std::string> ids;
    for (const auto& item : _items) {
        item->Available = true;
        if (item->Mission()) ids.push_back(item->Mission()->Id());
    }
    const MissionRecording& hooks = MissionRecording::Hooks();
    if (!ids.empty() && hooks.removeCompleted && hooks.saveOpen && hooks.saveOpen()) hooks.removeCompleted(ids);
}

}  // namespace airport

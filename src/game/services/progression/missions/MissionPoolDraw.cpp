/*
 * Draws missions from a pool by availability, player level and the pool's order, and marks each
 * drawn one unavailable. Pick repeats the single draw and records the drawn ids through the
 * MissionRecording hooks; a looping pool with nothing available is refilled on the way.
 */
#include "game/services/progression/missions/MissionPoolDraw.h"

#include <vector>

#include "engine/Random.h"
#include "game/data/config/MissionData.h"
#include "game/data/config/MissionPool.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/missions/MissionRecording.h"

namespace airport {

MissionData* MissionPoolDraw::PickSingle(MissionPool& pool) {
    // Level plays no part here: a pool whose available items all miss the player's level is not
    // refilled, and the draw gives null further down.
    bool anyAvailable = false;
    for (const auto& item : pool.Items())
        if (item->Available) {
            anyAvailable = true;
            break;
        }
    if (!anyAvailable) {
        if (!pool.LoopOnEndReached()) return nullptr;
        ResetAvailability(pool);
    }
    const int level = PlayerLevelManager::CurrentLevel().Value();
    std::vector<MissionPoolItem*> candidates;
    for (const auto& item : pool.Items()) {
        MissionData* mission = item->Mission();
        if (item->Available && mission && mission->MinLevel() <= level && level <= mission->MaxLevel()) candidates.push_back(item.get());
    }
    if (candidates.empty()) return nullptr;
    MissionPoolItem* chosen = candidates.front();
    if (pool.Order() == PoolOrder::Random) {
        // The first candidate sets the priority: with 5, 2, 5 the draw is between the first and
        // third. The index relies on Range leaving out its upper bound.
        std::vector<MissionPoolItem*> group;
        for (MissionPoolItem* candidate : candidates)
            if (candidate->Priority() == candidates.front()->Priority()) group.push_back(candidate);
        chosen = group[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(group.size())))];
    }
    pool.SetAvailability(chosen->Mission(), false);
    return chosen->Mission();
}

std::vector<MissionData*> MissionPoolDraw::Pick(MissionPool& pool, int32_t count) {
    std::vector<MissionData*> drawn;
    // A looping pool may refill between draws: one of two fitting missions gives a repeat when the
    // count is 3.
    for (int32_t i = 0; i < count; ++i) {
        MissionData* mission = PickSingle(pool);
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

void MissionPoolDraw::ResetAvailability(MissionPool& pool) {
    std::vector<std::string> ids;
    for (const auto& item : pool.Items()) {
        item->Available = true;
        if (item->Mission()) ids.push_back(item->Mission()->Id());
    }
    const MissionRecording& hooks = MissionRecording::Hooks();
    // The flags above are reset in any case; the saved ids are removed only while a save is open.
    if (!ids.empty() && hooks.removeCompleted && hooks.saveOpen && hooks.saveOpen()) hooks.removeCompleted(ids);
}

}  // namespace airport

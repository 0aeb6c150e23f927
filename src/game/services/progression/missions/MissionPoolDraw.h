#pragma once
// The drawing and resetting of a mission pool (data/config/MissionPool.h): they read the player's
// level and write the drawn ids in "completed_mission", so they belong with the mission manager.
#include <cstdint>
#include <vector>

namespace airport {

class MissionData;
class MissionPool;

class MissionPoolDraw {
public:
    // Up to count definitions drawn by the pool's order within the player's level range, marked
    // drawn and recorded in "completed_mission" in one write.
    static std::vector<MissionData*> Pick(MissionPool& pool, int32_t count);
    // Every entry available again; the pool's ids deleted from "completed_mission".
    static void ResetAvailability(MissionPool& pool);

private:
    static MissionData* PickSingle(MissionPool& pool);
};

}  // namespace airport

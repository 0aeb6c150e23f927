#pragma once
// Connects the live operations (live events, their actions, daily rewards) to what they reach
// above their tier: the remote configuration, the readiness flags, the offline simulation, the
// missions, the currencies, the placed buildables' skins, the file cache, the homepage and the
// event log (their save rows are connected by the save, UserSaveManager.cpp). Then makes the live event manager with the pack's
// LiveEventDataList. Once per program, before the main scene starts.
namespace airport {

class ContentPack;

class LiveOpsConnection {
public:
    static void Connect(const ContentPack& pack);
};

}  // namespace airport

#include "game/services/liveops/DailyRewardsManager.h"

#include "base/RuntimeRegistry.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DailyRewardsInfo.h"

namespace airport {
namespace {
DailyRewardsInfo*& Configured() {
    static DailyRewardsInfo* config = nullptr;
    return config;
}
const RuntimeReset kReset("services.DailyRewardsManager", [] { Configured() = nullptr; });
}  // namespace

void DailyRewardsManager::SetConfig(DailyRewardsInfo* config) { Configured() = config; }

DailyRewardsInfo* DailyRewardsManager::Config() {
    if (Configured()) return Configured();
    const ContentPack* pack = ContentPack::Current();
    return pack ? pack->Get<DailyRewardsInfo>() : nullptr;
}

}  // namespace airport

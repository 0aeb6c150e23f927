#include "game/services/liveops/DailyRewardsManager.h"

#include "base/RuntimeRegistry.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/tinkerholt/Times.h"

namespace airport {
namespace {
DailyRewardsInfo*& Configured() {
    static DailyRewardsInfo* config = nullptr;
    return config;
}
struct Stamp {
    bool taken = false;
    int64_t seconds = 0;
};
Stamp& CurrentStamp() {
    static Stamp stamp;
    return stamp;
}
const RuntimeReset kReset("services.DailyRewardsManager", [] {
    Configured() = nullptr;
    CurrentStamp() = {};
});
}  // namespace

void DailyRewardsManager::SetConfig(DailyRewardsInfo* config) { Configured() = config; }

DailyRewardsInfo* DailyRewardsManager::Config() {
    if (Configured()) return Configured();
    const ContentPack* pack = ContentPack::Current();
    return pack ? pack->Get<DailyRewardsInfo>() : nullptr;
}

int64_t DailyRewardsManager::CurrentIrlTimestamp() {
    Stamp& stamp = CurrentStamp();
    if (!stamp.taken) {
        stamp.seconds = Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp();
        stamp.taken = true;
    }
    return stamp.seconds;
}

void DailyRewardsManager::IncrementIrlTimestamp(int32_t days) {
    CurrentIrlTimestamp();
    CurrentStamp().seconds += static_cast<int64_t>(days) * 86400;
}

}  // namespace airport

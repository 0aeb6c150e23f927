#include "game/save/usersave/SaveUploadCron.h"

#include "rx/Clock.h"
#include "game/services/startup/PlayFabClientUtils.h"

namespace airport {

void SaveUploadCron::Configure(const PlayFabSaveUploadCronConfig& config, rx::Observable<bool> simulationIsRunning,
                               std::function<TimeSpan()> clock) {
    simulationEnded_.Dispose();
    clock_ = clock ? std::move(clock) : std::function<TimeSpan()>([] { return rx::Clock::Now(); });
    // The value at subscription is passed over: no backup at start, one at each run's end.
    simulationEnded_ = simulationIsRunning.Skip(1).Where([](bool running) { return !running; }).Subscribe([](const bool&) {
        PlayFabClientUtils::Service().UploadUserSave(PlayFabSaveType::Backup);
    });
    interval_ = TimeSpan::FromSeconds(config.UploadIntervalInSeconds());
    nextTick_ = clock_() + interval_;
    started_ = true;
}

void SaveUploadCron::Update() {
    if (!started_ || interval_ <= TimeSpan()) return;
    const TimeSpan now = clock_();
    // One upload per tick even after a long frame: missed ticks are not made up.
    if (now < nextTick_) return;
    PlayFabClientUtils::Service().UploadUserSave(PlayFabSaveType::Normal);
    while (nextTick_ <= now) nextTick_ = nextTick_ + interval_;
}

void SaveUploadCron::OnDestroy() {
    simulationEnded_.Dispose();
    started_ = false;
}

}  // namespace airport

#pragma once
// Asks the backend client for uploads of the save: a backup each time an offline simulation run
// has ended (never at start), and a normal one every UploadIntervalInSeconds of real time for as
// long as it lives, whatever the game does; the client's throttle decides what is sent.
#include <functional>
#include <memory>

#include "base/TimeSpan.h"
#include "engine/MonoBehaviour.h"
#include "game/data/config/PlayFabSaveUploadCronConfig.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"

namespace airport {

class SaveUploadCron : public engine::MonoBehaviour {
public:
    // The offline run's running flag (the simulation's, handed down by whoever creates the
    // component) and the real-time clock (rx::Clock::Now unless a test gives its own); then the
    // two subscriptions start. An interval of 0 or less asks for no normal upload.
    void Configure(const PlayFabSaveUploadCronConfig& config, rx::Observable<bool> simulationIsRunning,
                   std::function<TimeSpan()> clock = {});
    void Update() override;
    void OnDestroy() override;

private:
    rx::Disposable simulationEnded_;
    std::function<TimeSpan()> clock_;
    TimeSpan interval_;
    TimeSpan nextTick_;
    bool started_ = false;
};

}  // namespace airport

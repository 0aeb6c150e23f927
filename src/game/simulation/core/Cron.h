#pragma once
// A periodic job: a repeating real-time timer of the engine's frame clock that runs while the
// job has work (ShouldRun) and stops when it has none. The period is fixed once, by
// GetInfoFromConfig; the timer lasts at most as long as its owner's scene object.
#include <cstdint>

#include "rx/Disposable.h"

namespace airport {

namespace engine {
class Component;
}
class CronConfig;

class Cron {
public:
    explicit Cron(const engine::Component* owner = nullptr) : owner_(owner) {}
    virtual ~Cron();
    Cron(const Cron&) = delete;
    Cron& operator=(const Cron&) = delete;

    // GetInfoFromConfig, RegisterListeners, then LaunchIfNeeded.
    void Init(const CronConfig& config);
    // Starts the timer when it does not run and the job has work.
    void LaunchIfNeeded();
    // Stops the timer when it runs and the job has no work left.
    void StopIfNeeded();
    // A timer of IntervalTimer() real seconds (first tick one period from now); each tick runs CallOnce.
    void LaunchInterval();
    // Disposes the timer; the running mark stays as it is.
    void StopInterval();

    float IntervalTimer() const { return _intervalTimer; }
    bool ShouldSaveOnPause() const { return _shouldSaveOnPause; }
    bool IsRunning() const { return _isRunning; }

    virtual bool ShouldRun() = 0;
    virtual void RegisterListeners() = 0;
    virtual void GetInfoFromConfig(const CronConfig& config) = 0;
    virtual void CallOnce() = 0;

protected:
    void CallForInterval(int64_t tick);
    const engine::Component* Owner() const { return owner_; }

    float _intervalTimer = 0.0f;
    bool _shouldSaveOnPause = false;
    bool _isRunning = false;
    rx::Disposable interval;

private:
    const engine::Component* owner_;
};

}  // namespace airport

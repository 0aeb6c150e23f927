#pragma once
// Which satisfaction events of the passengers show as thought bubbles, when and for how long. In
// waves of unscaled frame time: after a random cooldown a wave opens for a random duration, in
// which at most a number of thoughts that grows with the passengers checking in is picked (one a
// passenger, a cap per kind of thought), each shown after a random delay. Every new event of the
// selected passenger shows at once. Nothing is picked while the offline replay runs; the
// scheduler only reads the simulation.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/Color.h"
#include "game/data/core/GameReadyComponent.h"
#include "game/data/core/PaxThoughtState.h"
#include "game/data/core/PaxThoughtTarget.h"
#include "rx/CompositeDisposable.h"
#include "rx/Disposable.h"

namespace airport {

class PAXSatisfactionEvent;
class Passenger;
class PaxSatisfactionConfig;

// One candidate thought: a passenger's scene object and the event with its state and target.
struct PaxSatisfactionEventInfo {
    PaxSatisfactionEventInfo(Passenger* passenger, std::shared_ptr<PAXSatisfactionEvent> event);

    Passenger* passenger = nullptr;
    std::shared_ptr<PAXSatisfactionEvent> event;
    PaxThoughtState state = PaxThoughtState::Searching;
    std::optional<PaxThoughtTarget> target;

    bool operator==(const PaxSatisfactionEventInfo& other) const {
        return passenger == other.passenger && event == other.event && state == other.state && target == other.target;
    }
};

// What a bubble shows.
struct PassengerThoughtViewInfo {
    PassengerThoughtViewInfo(const PaxSatisfactionEventInfo& info, const PaxSatisfactionConfig& config);
    // The target's icon, or none without a target.
    static std::string FindTargetIcon(std::optional<PaxThoughtTarget> target, const PaxSatisfactionConfig& config);
    void Display(float seconds) const;

    Passenger* passenger = nullptr;
    PaxThoughtState stateType = PaxThoughtState::Searching;
    std::optional<PaxThoughtTarget> targetType;
    std::string iconState;
    std::string iconAction;
    engine::Color iconStateColor;
};

class PassengerThoughtScheduler {
public:
    explicit PassengerThoughtScheduler(const PaxSatisfactionConfig* paxConfig) : _paxConfig(paxConfig) {}
    ~PassengerThoughtScheduler() { Stop(); }
    PassengerThoughtScheduler(const PassengerThoughtScheduler&) = delete;
    PassengerThoughtScheduler& operator=(const PassengerThoughtScheduler&) = delete;

    // Starts the waves and the selected passenger's thoughts; disposing the handle stops both.
    rx::Disposable StartPickingThoughts();

    // The passengers on departure whose check-in has begun.
    int32_t GetCurrentAffluence() const;
    void PrepareWave();
    void RegisterThought(const PaxSatisfactionEventInfo& info);
    bool CanBeDisplayed(const PaxSatisfactionEventInfo& info, bool isExterior) const;
    void DisplayNextThought(const PaxSatisfactionEventInfo& info, bool isFromTargetPassenger);

    bool WaveIsOpen() const { return _waveOpen; }
    int32_t CurrentThoughtCount() const { return _currentThoughtCount; }
    int32_t MaxThoughtCount() const { return _maxThoughtCount; }

private:
    void Stop();
    void StartCooldown();
    void OpenWave(double duration);
    void CloseWave();
    void Watch(Passenger* passenger);
    void Unwatch(Passenger* passenger);
    void OnPassengerEvent(Passenger* passenger, const std::shared_ptr<PAXSatisfactionEvent>& event);
    void WatchSelection();
    double RandomSeconds(const std::pair<float, float>& bounds) const;

    const PaxSatisfactionConfig* _paxConfig = nullptr;
    std::set<int32_t> _uniquePassengerIdDisplayed;
    std::map<PaxThoughtState, int32_t> _thoughtCountByState;
    int32_t _currentThoughtCount = 0;
    int32_t _maxThoughtCount = 0;

    bool _running = false;
    bool _waveOpen = false;
    std::optional<PaxSatisfactionEventInfo> _lastInfo;
    rx::Disposable _waveTimer;
    rx::CompositeDisposable _delayedThoughts;
    rx::CompositeDisposable _passengerCollection;
    std::unordered_map<Passenger*, rx::Disposable> _watched;
    rx::Disposable _selection;
    rx::Disposable _selectedPassengerEvents;
};

// Starts its scheduler once the game is ready; stops it with its scene object.
class PassengerThoughtSchedulerProxy : public GameReadyComponent {
public:
    // Without a configuration, the game's passenger-satisfaction settings.
    void SetThoughtScheduler(std::shared_ptr<PassengerThoughtScheduler> scheduler) { _thoughtScheduler = std::move(scheduler); }
    PassengerThoughtScheduler* ThoughtScheduler() const { return _thoughtScheduler.get(); }

protected:
    void OnGameReady() override;
    void OnDestroy() override;

private:
    std::shared_ptr<PassengerThoughtScheduler> _thoughtScheduler;
    rx::Disposable _picking;
};

}  // namespace airport

/*
 * Turns passengers' satisfaction events into thought bubbles, in waves. A timer alternates between
 * a cooldown and an open wave; while the wave is open, events of the watched passengers are
 * filtered by CanBeDisplayed, counted by RegisterThought and shown after a random delay. The
 * selected passenger has a path of its own that skips waves, limits and delay. The wave's counters
 * are reset at each opening, and Stop ends every timer and subscription. The proxy starts it all
 * once the game is ready.
 */
#include "game/scene/views/PassengerThoughtScheduler.h"

#include <cmath>
#include <exception>
#include <vector>

#include "base/TimeSpan.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "rx/ReactiveCollection.h"
#include "rx/Scheduler.h"
#include "rx/TimeOperators.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PAXSatisfaction.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "game/scene/views/Passenger.h"

namespace airport {
namespace {

// A kind the event does not map to a target has none (the event's own rule throws for it).
std::optional<PaxThoughtTarget> TargetOf(const PAXSatisfactionEvent& event) {
    try {
        return event.GetThoughtTarget();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// An event without a state of its own counts as Searching, so its info can still be built; a
// missing target, by contrast, makes CanBeDisplayed refuse it.
PaxThoughtState StateOf(const PAXSatisfactionEvent& event) {
    try {
        return event.GetThoughtState();
    } catch (const std::exception&) {
        return PaxThoughtState::Searching;
    }
}

}  // namespace

PaxSatisfactionEventInfo::PaxSatisfactionEventInfo(Passenger* passenger_, std::shared_ptr<PAXSatisfactionEvent> event_)
    : passenger(passenger_), event(std::move(event_)) {
    // Without an event, state and target keep their defaults, and later value lookups use 0.
    if (event) {
        state = StateOf(*event);
        target = TargetOf(*event);
    }
}

PassengerThoughtViewInfo::PassengerThoughtViewInfo(const PaxSatisfactionEventInfo& info, const PaxSatisfactionConfig& config)
    : passenger(info.passenger), stateType(info.state), targetType(info.target) {
    const float value = info.event ? info.event->Value : 0.0f;
    iconState = config.GetThoughtStateIcon(stateType, value);
    iconAction = FindTargetIcon(targetType, config);
    iconStateColor = config.GetThoughtIconStateColor(stateType, value);
}

std::string PassengerThoughtViewInfo::FindTargetIcon(std::optional<PaxThoughtTarget> target, const PaxSatisfactionConfig& config) {
    return target ? config.GetThoughtTargetIcon(*target) : std::string();
}

// The passenger may have been destroyed since the info was made, so it is checked again here.
void PassengerThoughtViewInfo::Display(float seconds) const {
    if (engine::IsAlive(passenger)) passenger->ShowThought(*this, seconds);
}

// ---- the scheduler ----

rx::Disposable PassengerThoughtScheduler::StartPickingThoughts() {
    // Starting again first drops the old timers and subscriptions, so nothing is heard twice.
    // Without a config nothing starts, and the handle returned is empty.
    Stop();
    if (!_paxConfig) return rx::Disposable();
    _running = true;
    if (GameEngine* engine = GameEngine::Instance()) {
        rx::ReactiveCollection<Passenger*>& passengers = engine->Passengers();
        // Passengers already listed are taken first, because ObserveAdd only tells of later
        // additions.
        for (Passenger* passenger : passengers) Watch(passenger);
        _passengerCollection.Add(passengers.ObserveAdd().Subscribe([this](const rx::CollectionAddEvent<Passenger*>& e) { Watch(e.Value); }));
        _passengerCollection.Add(
            passengers.ObserveRemove().Subscribe([this](const rx::CollectionRemoveEvent<Passenger*>& e) { Unwatch(e.Value); }));
        _passengerCollection.Add(passengers.ObserveReplace().Subscribe([this](const rx::CollectionReplaceEvent<Passenger*>& e) {
            Unwatch(e.OldValue);
            Watch(e.NewValue);
        }));
    }
    WatchSelection();
    StartCooldown();
    // The handle holds a plain this: the scheduler must live until it is disposed.
    return rx::Disposable::Create([this] { Stop(); });
}

void PassengerThoughtScheduler::Stop() {
    // A second call does nothing, so the returned handle may be disposed after the scheduler has
    // already stopped.
    if (!_running) return;
    _running = false;
    _waveOpen = false;
    _waveTimer.Dispose();
    // Cleared rather than disposed, so that both containers can take new subscriptions at the next
    // start.
    _delayedThoughts.Clear();
    _passengerCollection.Clear();
    for (auto& [passenger, subscription] : _watched) subscription.Dispose();
    _watched.clear();
    _selection.Dispose();
    _selectedPassengerEvents.Dispose();
}

double PassengerThoughtScheduler::RandomSeconds(const std::pair<float, float>& bounds) const {
    // Millisecond resolution, both bounds included.
    const auto low = static_cast<int32_t>(std::lround(static_cast<double>(bounds.first) * 1000.0));
    const auto high = static_cast<int32_t>(std::lround(static_cast<double>(bounds.second) * 1000.0));
    if (high <= low) return static_cast<double>(low) / 1000.0;
    return static_cast<double>(engine::Random::Range(low, high + 1)) / 1000.0;
}

// Draws the length of the coming wave together with the wait before it, and hands it to OpenWave
// through the timer. The timers ignore the time scale, so waves keep their real length at any game
// speed.
void PassengerThoughtScheduler::StartCooldown() {
    if (!_running) return;
    const double cooldown = RandomSeconds(_paxConfig->ThoughtMinMaxWaveCooldown());
    const double duration = RandomSeconds(_paxConfig->ThoughtMinMaxWaveDuration());
    _waveTimer.Dispose();
    _waveTimer = rx::Timer(TimeSpan::FromSeconds(cooldown), rx::Scheduler::MainThreadIgnoreTimeScale())
                     .Subscribe([this, duration](const int64_t&) { OpenWave(duration); });
}

// Runs inside the cooldown timer's callback and replaces that timer; duration is a copy, so it
// stays valid when the callback's subscription goes. The counters are reset before events are let
// in.
void PassengerThoughtScheduler::OpenWave(double duration) {
    PrepareWave();
    _waveOpen = true;
    _lastInfo.reset();
    _waveTimer.Dispose();
    _waveTimer = rx::Timer(TimeSpan::FromSeconds(duration), rx::Scheduler::MainThreadIgnoreTimeScale())
                     .Subscribe([this](const int64_t&) { CloseWave(); });
}

void PassengerThoughtScheduler::CloseWave() {
    // Thoughts still waiting for their delay are dropped with the wave.
    _waveOpen = false;
    // With one second of the wave left, a thought given a two-second delay is cancelled here and
    // never shown.
    _delayedThoughts.Clear();
    StartCooldown();
}

// Counts the departing passengers whose check-in status is other than None. PrepareWave reads it
// once, so the wave's maximum stays fixed while passengers come and go.
int32_t PassengerThoughtScheduler::GetCurrentAffluence() const {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return 0;
    int32_t count = 0;
    for (const Passenger* passenger : engine->Passengers()) {
        const EnginePassenger* twin = engine::IsAlive(passenger) ? passenger->GetEnginePassenger() : nullptr;
        if (twin && twin->IsOnDeparture() && twin->CheckInProcessStatus() != EquipmentProcessStatus::None) ++count;
    }
    return count;
}

void PassengerThoughtScheduler::PrepareWave() {
    _uniquePassengerIdDisplayed.clear();
    _thoughtCountByState.clear();
    _currentThoughtCount = 0;
    _maxThoughtCount = _paxConfig ? _paxConfig->GetThoughtMaxDisplay(GetCurrentAffluence()) : 0;
}

// Called when a thought is accepted, before its delay, so that thoughts still waiting already
// weigh on the next event's limits. A forced one returns early: it neither marks its passenger nor
// adds to its state's count.
void PassengerThoughtScheduler::RegisterThought(const PaxSatisfactionEventInfo& info) {
    const float value = info.event ? info.event->Value : 0.0f;
    if (_paxConfig && _paxConfig->EventInfoIsForceDisplay(info.state, value)) return;
    ++_currentThoughtCount;
    if (engine::IsAlive(info.passenger) && info.passenger->GetEnginePassenger())
        _uniquePassengerIdDisplayed.insert(info.passenger->GetEnginePassenger()->UniqueId());
    ++_thoughtCountByState[info.state];
}

// The first two checks bind every thought, forced ones included: interior view, a live passenger
// with a twin, and a target that has an icon. Forced thoughts then skip the limits on the wave,
// the passenger and the state.
bool PassengerThoughtScheduler::CanBeDisplayed(const PaxSatisfactionEventInfo& info, bool isExterior) const {
    if (isExterior || !engine::IsAlive(info.passenger) || !info.passenger->GetEnginePassenger() || !_paxConfig) return false;
    if (!info.target || _paxConfig->GetThoughtTargetIcon(*info.target).empty()) return false;
    const float value = info.event ? info.event->Value : 0.0f;
    if (_paxConfig->EventInfoIsForceDisplay(info.state, value)) return true;
    if (_currentThoughtCount >= _maxThoughtCount) return false;
    // Looked up by the twin's id and not by the scene object, which is pooled and may show another
    // twin later.
    if (_uniquePassengerIdDisplayed.count(info.passenger->GetEnginePassenger()->UniqueId()) != 0) return false;
    const auto found = _thoughtCountByState.find(info.state);
    const float shown = found == _thoughtCountByState.end() ? 0.0f : static_cast<float>(found->second);
    // Strictly below the limit: with a limit of 2, a state shown twice is refused a third time.
    return shown < _paxConfig->GetPassengerMaxCountPerWave(info.state, value);
}

void PassengerThoughtScheduler::DisplayNextThought(const PaxSatisfactionEventInfo& info, bool isFromTargetPassenger) {
    // Checked again because a delayed thought arrives here well after CanBeDisplayed accepted it.
    if (!engine::IsAlive(info.passenger) || !info.passenger->GetEnginePassenger() || !_paxConfig) return;
    // A thought of the selected passenger leaves the wave's count untouched.
    if (!isFromTargetPassenger) ++_currentThoughtCount;
    PassengerThoughtViewInfo(info, *_paxConfig).Display(static_cast<float>(_paxConfig->ThoughtDisplayDuration()));
}

// At most one subscription per passenger, and only to events added from now on. The callback keeps
// the plain pointer, so Unwatch must end it when the passenger leaves the list.
void PassengerThoughtScheduler::Watch(Passenger* passenger) {
    if (!engine::IsAlive(passenger) || _watched.count(passenger) != 0) return;
    EnginePassenger* twin = passenger->GetEnginePassenger();
    PAXSatisfaction* satisfaction = twin ? twin->Satisfaction() : nullptr;
    if (!satisfaction) return;
    _watched[passenger] = satisfaction->EventsHistory().ObserveAdd().Subscribe(
        [this, passenger](const rx::CollectionAddEvent<PAXSatisfaction::EventPtr>& e) { OnPassengerEvent(passenger, e.Value); });
}

// No check that the passenger is alive: the pointer serves only as a key, so a destroyed
// passenger's entry is removed too.
void PassengerThoughtScheduler::Unwatch(Passenger* passenger) {
    auto found = _watched.find(passenger);
    if (found == _watched.end()) return;
    found->second.Dispose();
    _watched.erase(found);
}

void PassengerThoughtScheduler::OnPassengerEvent(Passenger* passenger, const std::shared_ptr<PAXSatisfactionEvent>& event) {
    // Events outside a wave or during the offline replay are dropped, not kept for later.
    if (!_waveOpen || LightSimulation::SimulationIsRunning().Value()) return;
    const PaxSatisfactionEventInfo info(passenger, event);
    if (!CanBeDisplayed(info, UIManager::IsExteriorView().Value())) return;
    // Compared with the last accepted info of this wave; refused events do not change it. This
    // also holds back a repeated forced thought, which the limits would let through.
    if (_lastInfo && *_lastInfo == info) return;
    _lastInfo = info;
    RegisterThought(info);
    // The callback outlives this call, so it holds a reference that turns null if the passenger is
    // destroyed during the delay.
    const engine::Ref<Passenger> alive(passenger);
    _delayedThoughts.Add(rx::Timer(TimeSpan::FromSeconds(RandomSeconds(_paxConfig->ThoughtMinMaxDelay())),
                                   rx::Scheduler::MainThreadIgnoreTimeScale())
                             .Subscribe([this, info, alive](const int64_t&) {
                                 if (alive.Get()) DisplayNextThought(info, false);
                             }));
}

void PassengerThoughtScheduler::WatchSelection() {
    _selection = ObjectFocuser::ObjectSelected().Subscribe([this](FocusableObject* const& selected) {
        // Ends the previous passenger's subscription on every change, also when the new selection
        // is empty or not a passenger.
        _selectedPassengerEvents.Dispose();
        Passenger* passenger = engine::IsAlive(selected) ? selected->gameObject()->GetComponent<Passenger>() : nullptr;
        EnginePassenger* twin = passenger ? passenger->GetEnginePassenger() : nullptr;
        PAXSatisfaction* satisfaction = twin ? twin->Satisfaction() : nullptr;
        if (!satisfaction) return;
        const engine::Ref<Passenger> alive(passenger);
        _selectedPassengerEvents = satisfaction->EventsHistory().ObserveAdd().Subscribe(
            [this, alive](const rx::CollectionAddEvent<PAXSatisfaction::EventPtr>& e) {
                Passenger* shown = alive.Get();
                if (!shown || LightSimulation::SimulationIsRunning().Value()) return;
                // Shown at once without CanBeDisplayed, so it appears even during a cooldown.
                DisplayNextThought(PaxSatisfactionEventInfo(shown, e.Value), true);
            });
    });
}

// ---- the proxy ----

void PassengerThoughtSchedulerProxy::OnGameReady() {
    if (!_thoughtScheduler) {
        const GamePaxSatisfaction* satisfaction = GamePaxSatisfaction::Instance();
        // Without a config no scheduler is made, and a later call tries again.
        if (!satisfaction || !satisfaction->Config()) return;
        _thoughtScheduler = std::make_shared<PassengerThoughtScheduler>(satisfaction->Config());
    }
    _picking = _thoughtScheduler->StartPickingThoughts();
}

// Disposing the handle runs the scheduler's Stop.
void PassengerThoughtSchedulerProxy::OnDestroy() { _picking.Dispose(); }

}  // namespace airport

/*
 * Turns a calendar day into a snow amount for the shaders, and toggles a particle snowfall when
 * that amount is not zero. SetupSnowAmount has to run before RandomSnowfalls gets OnGameReady,
 * which reads the enabled flag once. From then on each timer callback flips the state, notifies
 * Apply through _switch and schedules its successor, until OnDestroy disposes the subscriptions.
 */
#include "game/scene/views/SnowManager.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Shader.h"
#include "game/scene/ui/UIManager.h"
#include "rx/Observable.h"
#include "rx/Scheduler.h"

namespace airport {

void SnowManager::SetupSnowAmount(std::optional<CalendarDay> today) {
    if (!today) {
        // The device clock (tests set it), in Unix seconds.
        const int64_t now = (engine::Clock::UtcNowTicks() - engine::Clock::kUnixEpochTicks) / 10'000'000;
        today = WeatherMethods::UtcDay(now);
    }
    const float amount = _snowConfig ? WeatherMethods::ComputeSnowValue(_snowConfig->SnowStartDate(), _snowConfig->SnowMaxDate(),
                                                                        _snowConfig->SnowEndDate(), *today)
                                     : 0.0f;
    _snowingEnable = amount != 0.0f;
    _setUp = true;
    SetSnowGlobalVariable(amount);
}

void SnowManager::SetSnowGlobalVariable(float value) { engine::Shader::SetGlobalFloat(Snow, value); }

void RandomSnowfalls::Awake() {
    _particles = gameObject()->GetComponent<engine::ParticleSystem>();
    _renderer = _particles ? _particles->Renderer() : nullptr;
    GameReadyComponent::Awake();
}

float RandomSnowfalls::RandomDelay() {
    if (_firstCall) {
        _firstCall = false;
        return 0.0f;
    }
    const float low = _snowConfig ? _snowConfig->MinSnowfallsDuration() : 0.0f;
    const float high = _snowConfig ? _snowConfig->MaxSnowfallsDuration() : 0.0f;
    // A maximum below the minimum would break the distribution's precondition, so bounds of 5 and
    // 3 become 5 and 5, giving 5.
    return std::uniform_real_distribution<float>(low, std::max(low, high))(_random);
}

void RandomSnowfalls::OnGameReady() {
    SnowManager* manager = SnowManager::Instance();
    if (!manager || !manager->SnowingEnable()) return;
    // Even odds for the state before the first, immediate switch.
    _snowing = std::uniform_real_distribution<float>(0.0f, 1.0f)(_random) > 0.5f;
    engine::Ref<RandomSnowfalls> self(this);
    // The switch's value is dropped because Apply reads _snowing itself; it only triggers the
    // update.
    _subscriptions.Add(rx::CombineLatest(rx::Observable<bool>(_switch), rx::Observable<bool>(UIManager::IsExteriorView()),
                                         [](bool, bool exterior) { return exterior; })
                           .Subscribe([self](const bool&) {
                               if (self) self->Apply();
                           }));
    ScheduleSwitch();
}

void RandomSnowfalls::ScheduleSwitch() {
    engine::Ref<RandomSnowfalls> self(this);
    const float delay = RandomDelay();
    _subscriptions.Add(rx::Scheduler::MainThreadRealTime().Schedule(TimeSpan::FromSeconds(delay), [self] {
        if (!self) return;
        self->_snowing = !self->_snowing;
        // Forced since the value may not change: _snowing can start true and flip to false, which
        // _switch already holds, and Apply must still run.
        self->_switch.SetValueAndForceNotify(self->_snowing);
        self->ScheduleSwitch();
    }));
}

void RandomSnowfalls::Apply() {
    const bool exterior = UIManager::IsExteriorView().Value();
    if (_renderer) _renderer->SetEnabled(exterior);
    // Switching goes on in the interior view with emission at 0, so returning outside picks up the
    // current state.
    if (_particles) _particles->emission.rateOverTimeMultiplier = exterior && _snowing ? 1.0f : 0.0f;
}

}  // namespace airport

#pragma once
// The snow season on screen. SnowManager turns today's UTC date into the snow amount (0..1), once
// when it starts, and sets the global shader value "_SnowAmount" (the window whitens the airfield's
// ground by it). RandomSnowfalls switches its snowfall on and off at random real-time intervals
// while the season lasts, shown only in the exterior view.
#include <cstdint>
#include <optional>
#include <random>

#include "engine/ParticleSystem.h"
#include "game/data/config/SnowInfo.h"
#include "game/data/core/GameReadyComponent.h"
#include "game/data/core/WeatherMethods.h"
#include "game/data/tinkerholt/Singleton.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class SnowManager : public Tinkerholt::Singleton<SnowManager> {
public:
    static constexpr const char* Snow = "_SnowAmount";

    void Configure(const SnowInfo* snowConfig) { _snowConfig = snowConfig; }
    bool SnowingEnable() const { return _snowingEnable; }
    // Today's amount (the device's UTC date unless a day is given).
    void SetupSnowAmount(std::optional<CalendarDay> today = std::nullopt);
    static void SetSnowGlobalVariable(float value);

protected:
    // Once: a day set up before the first frame (tests, tools) is kept.
    void Start() override {
        if (!_setUp) SetupSnowAmount();
    }

private:
    const SnowInfo* _snowConfig = nullptr;
    bool _snowingEnable = false;
    bool _setUp = false;
};

class RandomSnowfalls : public GameReadyComponent {
public:
    void Configure(const SnowInfo* snowConfig) { _snowConfig = snowConfig; }
    // 0 on the first call, then a uniform number of seconds between the two durations.
    float RandomDelay();
    bool Snowing() const { return _snowing; }

protected:
    void Awake() override;
    void OnGameReady() override;
    void OnDestroy() override { _subscriptions.Dispose(); }

private:
    void ScheduleSwitch();
    void Apply();

    const SnowInfo* _snowConfig = nullptr;
    engine::ParticleSystem* _particles = nullptr;
    engine::ParticleSystemRenderer* _renderer = nullptr;
    bool _snowing = false;
    bool _firstCall = true;
    // The look of the snow is no part of the simulation: its draws never touch the shared generator.
    std::mt19937 _random{std::random_device{}()};
    rx::ReactiveProperty<bool> _switch{false};
    rx::CompositeDisposable _subscriptions;
};

}  // namespace airport

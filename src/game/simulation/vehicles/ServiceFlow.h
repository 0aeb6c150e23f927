#pragma once
// The service rate of one service building as one of its vehicles sees it: the building's flow
// upgrade and the volume of the vehicle's current service. The placed building hands each
// assigned vehicle a fresh one, and again each time a flow level is bought.
#include <cstdint>

namespace airport {

class EngineServiceFlow;

class ServiceFlow {
public:
    ServiceFlow() = default;
    explicit ServiceFlow(EngineServiceFlow* upgrade) : _upgrade(upgrade) {}
    static ServiceFlow FromUpgrade(EngineServiceFlow* upgrade);

    // The base flow of the level in force now, or at a game time (0 without an upgrade).
    float GetBaseValue() const;
    float GetBaseValue(int64_t time) const;
    // Units per game second, now or at a game time: the base flow for a flow per unit, volume /
    // base flow for a fixed-time service (the base flow is then the time of a whole service).
    float GetFlowRateFromVolume(float volume) const;
    float GetFlowRateFromVolume(int64_t time, float volume) const;
    float GetFlowRate() const { return GetFlowRateFromVolume(_volume); }
    float GetFlowRate(int64_t time) const { return GetFlowRateFromVolume(time, _volume); }
    // Game seconds for a volume, halves to even: volume / base flow per unit, the base flow for a
    // fixed time. Without an upgrade, or when the figure is not a finite time, 0 with an issue.
    int64_t GetTimeFromVolume(float volume) const;

    EngineServiceFlow* Upgrade() const { return _upgrade; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }

private:
    EngineServiceFlow* _upgrade = nullptr;
    float _volume = 0.0f;
};

}  // namespace airport

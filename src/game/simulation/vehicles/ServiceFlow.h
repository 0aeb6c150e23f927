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
    static ServiceFlow FromUpgrade(EngineServiceFlow* upgrade);

    // Units per game second at the current game time: the base flow for a flow per unit, volume /
    // base flow for a fixed-time service (the base flow is then the time of a whole service).
    float GetFlowRateFromVolume(float volume) const;
    float GetFlowRate() const { return GetFlowRateFromVolume(_volume); }
    // Game seconds for a volume, halves to even: volume / base flow per unit, the base flow for a
    // fixed time. Without an upgrade, or when the figure is not a finite time, 0 with an issue.
    int64_t GetTimeFromVolume(float volume) const;

    EngineServiceFlow* Upgrade() const { return _upgrade; }
    float Volume() const { return _volume; }
    void SetVolume(float volume) { _volume = volume; }

private:
    explicit ServiceFlow(EngineServiceFlow* upgrade) : _upgrade(upgrade) {}

    EngineServiceFlow* _upgrade = nullptr;
    float _volume = 0.0f;
};

}  // namespace airport

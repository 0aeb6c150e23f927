#pragma once
// The configuration of a seat package of the gate area: the satisfaction services its seats offer,
// how long a passenger sits, how attractive the seats are and how often one passenger may use them.
//
// Content-pack form (besides EngineBuildableInfo's): "paxServices" (PaxServiceConfig ids, default
// none), "ingameSecondsToSit" (game seconds, >= 0, required), "attractiveness" (>= 0, required),
// "maxUsagesPerPax" (>= 0, default 1).
#include <cstdint>
#include <vector>

#include "game/data/config/EngineBuildableInfo.h"

namespace airport {

class PaxServiceConfig;

class EngineSeatPackageInfo : public EngineBuildableInfo {
public:
    const std::vector<PaxServiceConfig*>& PaxServices() const { return _paxServices; }
    int32_t IngameSecondsToSit() const { return _ingameSecondsToSit; }
    int32_t Attractiveness() const { return _attractiveness; }
    int32_t MaxUsagesPerPax() const { return _maxUsagesPerPax; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetSeats(std::vector<PaxServiceConfig*> paxServices, int32_t ingameSecondsToSit, int32_t attractiveness, int32_t maxUsagesPerPax) {
        _paxServices = std::move(paxServices);
        _ingameSecondsToSit = ingameSecondsToSit;
        _attractiveness = attractiveness;
        _maxUsagesPerPax = maxUsagesPerPax;
    }

private:
    std::vector<PaxServiceConfig*> _paxServices;
    int32_t _ingameSecondsToSit = 0;
    int32_t _attractiveness = 0;
    int32_t _maxUsagesPerPax = 1;
};

}  // namespace airport

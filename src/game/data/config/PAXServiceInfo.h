#pragma once
// The configuration of a passenger service of the gate area (and the base of a shop's): how many
// passengers it serves at once, the satisfaction services it offers and how often one passenger
// may use it.
//
// Content-pack form (besides EquipmentInfo's): "paxLimit" (passengers, >= 0, required),
// "paxServices" (PaxServiceConfig ids, default none), "maxUsagesPerPax" (>= 0, default 1).
#include <cstdint>
#include <vector>

#include "game/data/config/EquipmentInfo.h"

namespace airport {

class PaxServiceConfig;

class PAXServiceInfo : public EquipmentInfo {
public:
    int32_t PaxLimit() const { return _paxLimit; }
    const std::vector<PaxServiceConfig*>& PaxServices() const { return _paxServices; }
    int32_t MaxUsagesPerPax() const { return _maxUsagesPerPax; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetService(int32_t paxLimit, std::vector<PaxServiceConfig*> paxServices, int32_t maxUsagesPerPax) {
        _paxLimit = paxLimit;
        _paxServices = std::move(paxServices);
        _maxUsagesPerPax = maxUsagesPerPax;
    }

private:
    int32_t _paxLimit = 0;
    std::vector<PaxServiceConfig*> _paxServices;
    int32_t _maxUsagesPerPax = 1;
};

}  // namespace airport

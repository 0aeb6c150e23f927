#pragma once
// A placed piece of equipment in the simulation, as far as the daily processing needs it: it is
// charged its daily costs (and books its rents) once per game day. The equipment simulation comes
// with its own Parts.
#include <cstdint>

namespace airport {

class IEngineEquipment {
public:
    virtual ~IEngineEquipment() = default;
    // Charges the day's costs at game time `time`; gives the rent earned that day (0 for most).
    virtual int64_t PayDailyCosts(int64_t time) = 0;
};

}  // namespace airport

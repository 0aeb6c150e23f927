#pragma once
// Figures of the queuing model shared by its users.
#include <cstdint>
#include <limits>

namespace airport::Pellumbra {

class Utils {
public:
    // The share of the desks' time that the arriving passengers need: the arrival rate
    // passengersIn / periodSec (0 for an empty period) times processTimeSec / server. 1 or more
    // is saturated; no desks with arrivals count as saturated (infinity), none without as 0.
    static double GetSaturationCoeff(int server, double processTimeSec, int passengersIn, int64_t periodSec) {
        const double rate = periodSec == 0 ? 0.0 : static_cast<double>(passengersIn) / static_cast<double>(periodSec);
        const double need = rate * processTimeSec;
        if (server <= 0) return need > 0.0 ? std::numeric_limits<double>::infinity() : 0.0;
        return need / static_cast<double>(server);
    }
};

}  // namespace airport::Pellumbra

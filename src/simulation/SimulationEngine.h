#pragma once
// The static world registry shared by the live engine and the offline replay, as far as the
// simulation host needs it today: the planned flights and the placed equipment. The aircraft,
// passenger and vehicle registries come with their Parts.
#include <cstdint>
#include <vector>

namespace airport {

class IEngineEquipment;
class IFlight;

class SimulationEngine {
public:
    static std::vector<IFlight*>& FlightList();
    static std::vector<IEngineEquipment*>& EngineBuildables();

    // Charges every equipment's daily costs at game time `time` and gives the rents earned.
    // (notify: show the day's totals as micro messages, which the HUD brings.)
    static int64_t PayEquipmentsDailyCostsAndGetRentEarnings(int64_t time, bool notify);
    // Empties the live simulation objects before a catch-up (planned flights and placed equipment
    // stay: they are the airport, not its moving parts).
    static void ResetGame();
};

}  // namespace airport

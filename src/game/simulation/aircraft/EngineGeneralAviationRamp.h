#pragma once
// The simulation twin of a general-aviation ramp: its general-aviation flights, one to come at a
// time, each made from the seeded generator so that the same ramp with the same number of saved
// flights always makes the same flight, live and in the offline replay.
//
// The placed ramp schedules the landing of each flight added to Flights and refuses to be sold
// while HasFlights is true.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/GeneralAviationRampInfo.h"
#include "rx/ReactiveCollection.h"
#include "game/simulation/aircraft/EngineGenericRamp.h"

namespace airport {

class GeneralAviationFlight;
class IEngineAircraft;

// Instantiated once, in EngineGeneralAviationRamp.cpp.
extern template class EngineBuildable<GeneralAviationRampInfo>;
extern template class EngineEquipment<GeneralAviationRampInfo>;
extern template class EngineGenericRamp<GeneralAviationRampInfo>;

class EngineGeneralAviationRamp : public EngineGenericRamp<GeneralAviationRampInfo> {
public:
    static constexpr const char* kDuplicateFlightMessage = "Trying to add multiple GA flights at the same time to the same ramp!! Ramp ";

    EngineGeneralAviationRamp();
    ~EngineGeneralAviationRamp() override;

    EngineBuildableKind Kind() const override { return EngineBuildableKind::GeneralAviationRamp; }
    std::string TypeName() const override { return "EngineGeneralAviationRamp"; }
    std::vector<IEngineBuildable*> GetListOfSameEngineEquipments() const override;

    // The player collected a parking fee: the next flight made lands with no random delay.
    void MakeNextGeneralAviationFlightInstant() { _instantGeneration = true; }
    void StopGeneralAviationFlights() { HasFlights = false; }
    // Rebuilds Flights from the saved rows not yet flown (real take-off end 0), then empties them.
    void RestoreFromSave();
    // Makes, records and gives the ramp's next flight, landing at currentTime plus a seeded delay.
    // While a flight is still to land at or after currentTime it is reported and given instead.
    GeneralAviationFlight* CreateGeneralAviationFlight(int64_t currentTime);
    // The ramp's general-aviation aircraft being inspected (parked, maybe waiting for the
    // player's tap), or null.
    IEngineAircraft* CurrentGeneralAviationFlightOnCooldownAfterInspection() const;

    // The ramp's flights (owned by the ramp), in the order made.
    rx::ReactiveCollection<GeneralAviationFlight*> Flights;
    bool HasFlights = false;

private:
    GeneralAviationFlight* Append(std::unique_ptr<GeneralAviationFlight> flight);

    std::vector<std::unique_ptr<GeneralAviationFlight>> _ownedFlights;
    bool _instantGeneration = false;
};

}  // namespace airport

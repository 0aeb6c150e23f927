#pragma once
// An airline: the id, the aircraft models it flies with their weights, which the livery
// registration reads, and what its passengers look like and expect. The rest of its configuration
// (contracts, relationship, pass) is not read yet.
#include <vector>

#include "foundation/Subsidiary.h"
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class AircraftModel;
class AirlinePaxSatisfaction;
class PassengerVisualInfo;

// One weighted model of an airline (the passenger variant of the aircraft-model probability).
struct PAXAircraftModelProbability {
    AircraftModel* _aircraftModel = nullptr;
    float _probability = 0.0f;
    AircraftModel* Model() const { return _aircraftModel; }
    float Probability() const { return _probability; }
};

class Airline : public ServerUpdatableConfig {
public:
    std::vector<PAXAircraftModelProbability>& AircraftModelProbabilities() { return _aircraftModelProbabilities; }
    const std::vector<PAXAircraftModelProbability>& AircraftModelProbabilities() const {
        return _aircraftModelProbabilities;
    }
    // Null when the airline names none: its passengers then judge nothing (the passenger side
    // reports it).
    AirlinePaxSatisfaction* PaxSatisfaction() const { return _paxSatisfaction; }
    PassengerVisualInfo* PassengerVisual() const { return _passengerVisual; }
    // Which waiting-time list of the desks its passengers count in; LowCost when not named.
    Subsidiary SubsidiaryType() const { return _subsidiaryType; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<PAXAircraftModelProbability> _aircraftModelProbabilities;
    PassengerVisualInfo* _passengerVisual = nullptr;
    AirlinePaxSatisfaction* _paxSatisfaction = nullptr;
    Subsidiary _subsidiaryType = Subsidiary::LowCost;
};

}  // namespace airport

#pragma once
// An airline: the id and the aircraft models it flies with their weights, which the livery
// registration reads. The rest of its configuration (contracts, relationship, pass) is not read yet.
#include <vector>

#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class AircraftModel;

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
    void Read(ConfigReader& reader) override;

private:
    std::vector<PAXAircraftModelProbability> _aircraftModelProbabilities;
};

}  // namespace airport

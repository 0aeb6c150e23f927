#pragma once
// One weighted aircraft model of a list from which contracts and general-aviation ramps draw.
// (The passenger variant used by airlines is PAXAircraftModelProbability in Airline.h.)
namespace airport {

class GeneralAviationAircraftModel;
class GenericAircraftType;

template <class TAircraftModel, class TAircraftType>
struct AircraftModelProbability {
    TAircraftModel* _aircraftModel = nullptr;
    float _probability = 0.0f;
    TAircraftModel* Model() const { return _aircraftModel; }
    float Probability() const { return _probability; }
};

using GeneralAviationAircraftModelProbability = AircraftModelProbability<GeneralAviationAircraftModel, GenericAircraftType>;

}  // namespace airport

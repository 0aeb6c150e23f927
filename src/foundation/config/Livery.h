#pragma once
// A livery of an aircraft model flown by an airline. Its presentation fields come with the scene
// views; here the two assets it belongs to.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class Airline;
class AircraftModel;

class Livery : public ServerUpdatableConfig {
public:
    Airline* GetAirline() const { return _airline; }
    AircraftModel* GetAircraftModel() const { return _aircraftModel; }
    // For liveries built at run time (downloadable content).
    void SetOwners(Airline* airline, AircraftModel* model) {
        _airline = airline;
        _aircraftModel = model;
    }
    void SetId(std::string id) { _id = std::move(id); }

    void Read(ConfigReader& reader) override;

private:
    Airline* _airline = nullptr;
    AircraftModel* _aircraftModel = nullptr;
};

}  // namespace airport

#pragma once
// A livery of an aircraft model flown by an airline: the two assets it belongs to and its
// presentation (material and preview sprites, by id; the renderer resolves them).
#include "game/data/config/ServerUpdatableConfig.h"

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
    const std::string& Material() const { return _material; }
    const std::string& Sprite2D() const { return _sprite2D; }
    const std::string& Sprite3D() const { return _sprite3D; }

    void Read(ConfigReader& reader) override;

private:
    Airline* _airline = nullptr;
    AircraftModel* _aircraftModel = nullptr;
    std::string _material;
    std::string _sprite2D;
    std::string _sprite3D;
};

}  // namespace airport

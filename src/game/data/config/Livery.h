#pragma once
// A livery of an aircraft model flown by an airline (none for the model's default livery): the
// assets it belongs to and its presentation (material and preview sprites, by id). A named
// material must be one of the pack's materials (MaterialInfo), resolved at load.
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Airline;
class MaterialInfo;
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
    // The pack's material of that name; null when the livery names none.
    const MaterialInfo* GetMaterialInfo() const { return _materialInfo; }
    const std::string& Sprite2D() const { return _sprite2D; }
    const std::string& Sprite3D() const { return _sprite3D; }

    void Read(ConfigReader& reader) override;

private:
    Airline* _airline = nullptr;
    AircraftModel* _aircraftModel = nullptr;
    std::string _material;
    MaterialInfo* _materialInfo = nullptr;
    std::string _sprite2D;
    std::string _sprite3D;
};

}  // namespace airport

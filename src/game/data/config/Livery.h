#pragma once
// A livery of an aircraft model flown by an airline (none for the model's default livery): the
// model it paints, beside what every skin has (Skin: event, airline, pass reward, price, name), and
// its presentation (material and preview sprites, by id). A named material must be one of the
// pack's materials (MaterialInfo), resolved at load.
//
// Content-pack form ("$type": "Livery"): Skin's keys, "aircraftModel" (required), "material",
// "sprite2D", "sprite3D".
#include "game/data/config/Skin.h"

namespace airport {

class MaterialInfo;
class AircraftModel;

class Livery : public Skin {
public:
    airport::Airline* GetAirline() const { return Airline(); }
    AircraftModel* GetAircraftModel() const { return _aircraftModel; }
    // For liveries built at run time (downloadable content).
    void SetOwners(airport::Airline* airline, AircraftModel* model) {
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
    AircraftModel* _aircraftModel = nullptr;
    std::string _material;
    MaterialInfo* _materialInfo = nullptr;
    std::string _sprite2D;
    std::string _sprite3D;
};

}  // namespace airport

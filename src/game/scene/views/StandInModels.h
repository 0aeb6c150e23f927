#pragma once
// The looks of the scene objects until their models exist: boxes and capsules (the engine's
// primitive meshes on a MeshFilter, a MeshRenderer whose material's "_Color" says the colour), so
// that the window shows each object at its place and heading. The runway, ramps and buildings
// take their catalogue size, the taxiway a strip along each of its base links. Headless nothing
// reads them but the tests; the window's renderer draws them. The models of the scene views
// replace these.
#include <string>

#include "engine/Color.h"
#include "engine/Vector3.h"
#include "game/data/core/VehicleType.h"

namespace airport::engine {
class GameObject;
}

namespace airport {

class BuildableConfiguration;

class StandInModels {
public:
    // Colours the tests and the window's pixel checks rely on.
    static const engine::Color kRunway;
    static const engine::Color kTaxiway;
    static const engine::Color kRamp;
    static const engine::Color kAircraft;
    static const engine::Color kPassenger;
    static const engine::Color kPassengerHead;  // the passenger figure's head over its outfit
    static const engine::Color kVehicle;
    // The radius of the tap spheres over a vehicle's box and a passenger's capsule: half their
    // largest horizontal size.
    static constexpr float kVehicleRadius = 3.0f;
    static constexpr float kPassengerRadius = 0.5f;

    static void ForBuildable(engine::GameObject& buildable, const BuildableConfiguration& configuration);
    static void ForAircraft(engine::GameObject& aircraft);
    static void ForPassenger(engine::GameObject& passenger);
    static void ForVehicle(engine::GameObject& vehicle);
    // A vehicle of that service's shape (None: the plain box).
    static void ForVehicle(engine::GameObject& vehicle, VehicleType kind);

    // A child box of `size` (its centre at `localPosition`) in that colour. The window's debug
    // overlay writes the name; parts without a name of their own have none.
    static engine::GameObject* AddBox(engine::GameObject& parent, std::string name, engine::Vector3 localPosition,
                                      engine::Vector3 size, engine::Color color);
};

}  // namespace airport

#pragma once
// The stand-in aircraft models, one per model of the pack, registered in the prefab library under
// the model's aircraftAssetReference and built from its configuration: body boxes the size of the
// model (in its default livery's colour), the box colliders of its visual, the passenger door at
// its stair-truck hook, the catering and stair-truck docking points, eight animation controllers,
// five light groups (small discs the window draws while a group is on) and the looks of its open
// doors and lit cabin, shown by its animator manager.
#include "engine/Color.h"
#include "engine/Prefab.h"

namespace airport {

class IAircraftModel;

class AircraftModelTemplates {
public:
    // The colours of the light groups, for the window's pixel checks.
    static const engine::Color kLandingLights;
    static const engine::Color kTaxiLights;
    static const engine::Color kPositionLights;
    static const engine::Color kAnticollisionLights;
    static const engine::Color kStrobeLights;
    // The parts the livery does not paint.
    static const engine::Color kEngines;
    static const engine::Color kCockpit;
    // Its states' looks: an open door's opening and its inner side, the lit cabin.
    static const engine::Color kDoorOpening;
    static const engine::Color kDoorInside;
    static const engine::Color kCabinLights;
    // Where a model without a catering door says so: catering trucks then only draw their line.
    static constexpr float kNoCateringX = 12.2f, kNoCateringY = 0.0f, kNoCateringZ = 15.0f;

    // The model's template, registered under its asset reference at the first call.
    static const engine::Prefab& For(const IAircraftModel& model);
};

}  // namespace airport

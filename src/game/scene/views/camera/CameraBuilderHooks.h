#pragma once
// What the camera rig asks of the builder and of the placed buildables, which stand above the
// scene views: the placer's touch operations on rays from the main camera, and the few facts of a
// buildable the camera moves to. The builder sets them (BuildablePlacer.cpp); an unset one does
// nothing and answers "no" (nothing being placed, no ramp, no area centre).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Physics.h"
#include "game/data/core/HaulType.h"

namespace airport {

class Buildable;
class BuilderArea;

// A ramp of the airport as the placing of a boarding desk reads it.
struct CameraRampDesks {
    HaulType haul = HaulType::ShortHaul;
    int boardingDesks = 0;
    engine::Vector3 zoneCenter;  // the centre of its boarding desks' buildable zone
};

struct CameraBuilderHooks {
    // The placer.
    std::function<void()> unselectAll;
    std::function<bool()> buildableBeingPlaced;
    std::function<bool(const engine::Ray&)> cursorOverEquipment;
    std::function<void(const engine::Ray&)> touchTap;
    std::function<void(const engine::Ray&)> touchHold;
    std::function<void(const engine::Ray&)> touchMoveWithInfrastructure;
    std::function<void()> resetHoveredEquipment;
    std::function<void()> touchCanceled;
    std::function<void(Buildable*, engine::Vector3)> spawnEquipmentAnimation;
    // The buildables.
    std::function<bool(const Buildable*)> isInterior;
    std::function<bool(const Buildable*)> isBoardingDesk;
    std::function<engine::Vector3(const Buildable*)> position;
    std::function<std::string(const Buildable*)> equipmentAreaTag;
    std::function<std::optional<engine::Vector3>(const BuilderArea*)> areaCenter;
    std::function<std::vector<CameraRampDesks>()> ramps;  // in the engine's collection order
};

CameraBuilderHooks& CameraBuilder();

}  // namespace airport

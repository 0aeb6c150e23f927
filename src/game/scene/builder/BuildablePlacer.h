#pragma once
// The placer, as far as the buildables' views need it today: the buildable it holds while the
// player places or moves one. The drag itself (grids, snapping, the placement checks) comes with
// the builder; it sets and clears the held buildable here.
#include "engine/Object.h"

namespace airport {

class Buildable;

class BuildablePlacer {
public:
    // The buildable being placed or moved; null when none (or when it is gone).
    static Buildable* CurrentBuildable();
    static void SetCurrentBuildable(Buildable* buildable);
    // True while the placer holds a buildable being placed or moved.
    static bool BuildableBeingPlaced() { return CurrentBuildable() != nullptr; }
};

}  // namespace airport

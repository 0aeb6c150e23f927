#pragma once
// The buildable the placer holds to be placed or moved, or null. It is kept here, below the
// placer (scene/placement/), so that the grids and the buildables' own views can ask for it
// without including the placer, which stands above them; only the placer sets it.
#include "engine/Object.h"

namespace airport {

class Buildable;

class HeldBuildable {
public:
    // The held buildable, or null when none is held or it was destroyed.
    static Buildable* Get();
    static bool Any() { return Get() != nullptr; }
    // The handle is made by the caller, who sees the whole Buildable.
    static void Set(engine::Ref<Buildable> buildable);
    static void Clear();
};

}  // namespace airport

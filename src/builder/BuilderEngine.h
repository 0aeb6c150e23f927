#pragma once
// The builder's construction queue: the buildables under construction inside the terminal, on
// the airfield and among the decorations, whose timers it ticks every half second of frame time.
// Static; main thread only.
//
// Present: the queue and its tick. The workers that limit how many constructions run at once
// (the builder configuration's starting workers plus the bought and temporary ones) come with the
// builder; until then every construction joins its list.
#include <vector>

namespace airport {

class Buildable;

class BuilderEngine {
public:
    static constexpr const char* kNotInitializedError = "[BUILDER_ENGINE] Trying to add buildable but the class is not initialized!";
    static constexpr float kTimerInterval = 0.5f;

    // Readies the queue (the builder's set-up at start).
    static void Initialize();
    static bool IsInitialized();

    // A decoration joins the decoration list, an interior buildable the interior list, the others
    // the exterior list (once each). Logs kNotInitializedError and stops when not initialised.
    static void AddBuildableInConstruction(Buildable* buildable, bool fromSave);
    // Queues the buildable for removal from the lists at the next tick (once).
    static void RemoveBuildableInConstruction(Buildable* buildable);
    // Sums frame times; at kTimerInterval or more, drops the queued removals, ticks every listed
    // construction and restarts the sum at 0.
    static void CheckBuildingTimers(float deltaTime);

    static const std::vector<Buildable*>& InteriorBuildablesInConstruction();
    static const std::vector<Buildable*>& ExteriorBuildablesInConstruction();
    static const std::vector<Buildable*>& DecorationBuildablesInConstruction();
    // Drops the buildable from every list at once (its scene object is going).
    static void Forget(const Buildable* buildable);
    // Whether the buildable is in one of the lists and not queued for removal.
    static bool IsInConstruction(const Buildable* buildable);
};

}  // namespace airport

#pragma once
// A placed buildable that takes part in the simulation through its twin (all equipment, seat
// packages), as the registry, the screens and the offline replay reach it without knowing its kind.
namespace airport {

class IEngineBuildable;

class IBuildableWithEngineEquivalent {
public:
    virtual ~IBuildableWithEngineEquivalent() = default;
    // The simulation twin; it lives as long as the scene object.
    virtual IEngineBuildable* GetEngineBuildable() = 0;
    // Each kind returns its twin to its initial per-run state.
    virtual void Reset() = 0;
};

}  // namespace airport

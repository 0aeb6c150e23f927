#pragma once
// A placed buildable as the builder, the screens, the tutorial and the save reach it without
// knowing its kind: what its save row reads, and the operations the screens run on it. The scene
// buildable (Buildable) implements it; the interface lives with the save, the lowest tier that
// reads it.
#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "game/data/core/BuilderStatus.h"
#include "engine/Transform.h"

namespace airport {

class Buildable;

class IBuildable {
public:
    virtual ~IBuildable() = default;
    // The buildable's scene transform (world position, local rotation).
    virtual const engine::Transform& BuildableTransform() const = 0;
    virtual const std::string& UID() const = 0;
    // The id of the buildable's configuration (its kind).
    virtual const std::string& BuildableId() const = 0;
    // The id of the applied skin; the empty text when none is applied.
    virtual std::string SkinId() const = 0;
    // Real start and end of the construction (the unset date is in or before 1980).
    virtual DateTime ConstructionIrlStartTime() const = 0;
    virtual DateTime ConstructionIrlEndTime() const = 0;
    // Game time at which the buildable became active; 0 until then.
    virtual int64_t ActivationDate() const = 0;
    virtual BuilderStatus CurrentBuilderStatus() const = 0;
    virtual bool IsDefaultBuildable() const = 0;
    virtual bool IsStashed() const = 0;

    // The configuration's construction time in real seconds; 0: built at once.
    virtual int32_t ConstructionTime() const = 0;
    // The scene buildable itself.
    virtual Buildable* GetBuildable() = 0;
    // Once, for a newly bought object before it is first saved: gives it its unique id.
    virtual void Initialize() = 0;
    virtual void Select() = 0;
    virtual bool CanStash() = 0;
    virtual void Stash() = 0;
};

}  // namespace airport

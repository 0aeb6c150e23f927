#pragma once
// A float-and-drop animation of one transform, started by the kind's authored events: Levitate
// lifts it and lets it bob, SmashDown drops it back to the ground.
#include <string>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace airport {

class BuildableAnimator : public engine::MonoBehaviour {
public:
    BuildableAnimator() = default;

    // To height 5 in 2 s (quint out), then back and forth between heights 5 and 2 in 1.5 s legs
    // (quad in-out), forever.
    void Levitate();
    // Stops the float and drops to height 0 in 0.5 s (sine in).
    void SmashDown();

    // Designer data.
    void SetBuildableTransform(engine::Transform* transform) { _buildableTransform = transform; }
    engine::Transform* BuildableTransform() const { return _buildableTransform.Get(); }

    std::string TypeName() const override { return "BuildableAnimator"; }

private:
    engine::Ref<engine::Transform> _buildableTransform;
};

}  // namespace airport

#pragma once
// Which colliders of an aircraft answer taps, by status: the detailed boxes of its model while it
// stands at its ramp, one large sphere while it moves on the ground, none in the air. Added to the
// aircraft's object at its creation (after Init, so the model is there).
#include <vector>

#include "engine/MonoBehaviour.h"
#include "rx/Disposable.h"
#include "game/simulation/aircraft/AircraftStatus.h"

namespace airport {
namespace engine {
class BoxCollider;
class SphereCollider;
}

class Aircraft;
class FocusableObject;

class AircraftColliders : public engine::MonoBehaviour {
public:
    // 0.5 × the largest x or y size of the boxes (their z sizes are left out); 0 without boxes.
    static float SphereRadius(const std::vector<engine::BoxCollider*>& boxes);

    void RefreshColliders(AircraftStatus status);
    engine::SphereCollider* Sphere() const { return _sphereCollider; }
    const std::vector<engine::BoxCollider*>& Boxes() const { return _boxColliders; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetBoxes(bool enabled);

    Aircraft* _aircraft = nullptr;
    std::vector<engine::BoxCollider*> _boxColliders;
    FocusableObject* _focusableObject = nullptr;
    engine::SphereCollider* _sphereCollider = nullptr;
    rx::Disposable _statusSubscription;
};

}  // namespace airport

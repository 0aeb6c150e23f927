/*
 * Maps an aircraft's status to the colliders it has enabled and to whether it can be selected.
 * Awake collects the boxes of the model's visual and adds a trigger sphere sized from them. While
 * the component is enabled, a subscription to the twin's status passes values to RefreshColliders,
 * which sets sphere, boxes and selectability together.
 */
#include "game/scene/views/aircraft/AircraftColliders.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/aircraft/Aircraft.h"
#include "game/scene/views/aircraft/AircraftVisual.h"
#include "game/scene/views/aircraft/GeneralAviationAircraft.h"

namespace airport {

// Null entries are skipped. Boxes of 6 × 6 × 60 and 57 × 1 × 9.6 give 0.5 × 57 = 28.5: the wing
// span decides, and the length of 60 does not count.
float AircraftColliders::SphereRadius(const std::vector<engine::BoxCollider*>& boxes) {
    float largest = 0.0f;
    for (const engine::BoxCollider* box : boxes)
        if (box) largest = std::max({largest, box->Size().x, box->Size().y});
    return 0.5f * largest;
}

void AircraftColliders::Awake() {
    _aircraft = GetComponent<Aircraft>();
    _focusableObject = GetComponent<FocusableObject>();
    // Without a visual the box list stays empty and the sphere gets radius 0.
    if (AircraftVisual* visual = _aircraft ? _aircraft->GetAircraftVisual() : nullptr)
        _boxColliders = visual->gameObject()->GetComponents<engine::BoxCollider>();
    _sphereCollider = gameObject()->AddComponent<engine::SphereCollider>();
    _sphereCollider->SetIsTrigger(true);
    _sphereCollider->SetRadius(SphereRadius(_boxColliders));
}

void AircraftColliders::OnEnable() {
    IEngineAircraft* twin = _aircraft ? _aircraft->EngineAircraft() : nullptr;
    if (!twin) return;
    _statusSubscription = twin->Status().Subscribe([this](const AircraftStatus& status) { RefreshColliders(status); });
}

void AircraftColliders::OnDisable() { _statusSubscription.Dispose(); }

void AircraftColliders::SetBoxes(bool enabled) {
    for (engine::BoxCollider* box : _boxColliders)
        if (box) box->SetEnabled(enabled);
}

void AircraftColliders::RefreshColliders(AircraftStatus status) {
    const int value = static_cast<int>(status);
    bool sphere = false, boxes = false, selectable = false;
    // A range test on the enum's numeric order: a status inserted between these two counts as
    // standing at the ramp.
    if (value >= static_cast<int>(AircraftStatus::WaitingForDisembarkation) && value <= static_cast<int>(AircraftStatus::WaitingForPushback)) {
        boxes = true;
        // General-aviation aircraft at their stand answer taps through their own tap handling.
        selectable = dynamic_cast<GeneralAviationAircraft*>(_aircraft) == nullptr;
    } else if (status == AircraftStatus::TakingOff) {
        // Returns early so that SetIsSelectable below does not follow the fade just started. The
        // popup closes only when this aircraft is the selected one.
        if (_sphereCollider) _sphereCollider->SetEnabled(false);
        SetBoxes(false);
        if (_focusableObject) {
            _focusableObject->FadeSelectable();
            if (ObjectFocuser::ObjectSelected().Value() == _focusableObject) UIManager::CloseAircraftPopup();
        }
        return;
    } else if (status == AircraftStatus::Landing || status == AircraftStatus::LandingOnRunway || status == AircraftStatus::TaxiwayIn ||
               status == AircraftStatus::Parking || status == AircraftStatus::Pushback || status == AircraftStatus::TaxiwayOut ||
               status == AircraftStatus::TakingOffOnRunway) {
        sphere = true;
        selectable = true;
    }
    // A status named in no branch arrives here with all three flags false.
    if (_sphereCollider) _sphereCollider->SetEnabled(sphere);
    SetBoxes(boxes);
    if (_focusableObject) _focusableObject->SetIsSelectable(selectable);
}

}  // namespace airport

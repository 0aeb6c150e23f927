/*
 * Opens a wall piece, hiding its renderer and disabling its navigation obstacle, while tagged
 * equipment touches it, and closes it again afterwards. Trigger exits and the equipment-destroyed
 * message both end in CheckIfStillColliding, which compares the collider's object name with the
 * one stored on entry. The obstacle is registered in Awake and taken out in OnDestroy.
 */
#include "game/scene/builder/BuilderGhostWall.h"

#include "engine/GameObject.h"
#include "engine/NavMeshObstacle.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/scene/builder/DynamicNavMeshObstacle.h"

namespace airport {

// OnDestroy may already have run by now; the cleared obstacle pointer and listener id make a
// second run do nothing.
BuilderGhostWall::~BuilderGhostWall() { OnDestroy(); }

void BuilderGhostWall::Awake() {
    // The wall piece's obstacle is part of the terminal's floor while the wall lives.
    DynamicNavMeshObstacle::AddSceneObstacle(ghostWallObstacle);
}

void BuilderGhostWall::Start() {
    // The listener checks this reference before using the wall.
    engine::Ref<BuilderGhostWall> self(this);
    _listener = platform::Messenger::AddListener<engine::Collider*>(BroadcastEvents::EquipmentDestroyed, [self](engine::Collider* collider) {
        if (self) self->CheckIfStillColliding(collider);
    });
}

void BuilderGhostWall::OnDestroy() {
    if (ghostWallObstacle) DynamicNavMeshObstacle::RemoveSceneObstacle(ghostWallObstacle);
    ghostWallObstacle = nullptr;
    if (_listener != platform::ListenerId::None) platform::Messenger::RemoveListener(BroadcastEvents::EquipmentDestroyed, _listener);
    _listener = platform::ListenerId::None;
}

void BuilderGhostWall::Open() {
    if (ghostWallMeshRenderer) ghostWallMeshRenderer->SetEnabled(false);
    DynamicNavMeshObstacle::SetSceneObstacleEnabled(ghostWallObstacle, false);
}

void BuilderGhostWall::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject()->CompareTag(kEquipmentTag)) return;
    // A later entry replaces the name: after A and then B enter, A's exit is ignored and B's
    // closes the wall.
    _currentCollidingEquipment = other.gameObject()->Name();
    Open();
}

void BuilderGhostWall::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject()->CompareTag(kEquipmentTag)) Open();
}

void BuilderGhostWall::OnTriggerExit(engine::Collider& other) { CheckIfStillColliding(&other); }

void BuilderGhostWall::CheckIfStillColliding(engine::Collider* collider) {
    if (!ghostWallMeshRenderer || !collider || !collider->gameObject()->CompareTag(kEquipmentTag)) return;
    if (collider->gameObject()->Name() != _currentCollidingEquipment) return;
    _currentCollidingEquipment.clear();
    ghostWallMeshRenderer->SetEnabled(true);
    DynamicNavMeshObstacle::SetSceneObstacleEnabled(ghostWallObstacle, true);
}

}  // namespace airport

/*
 * Enters the aircraft in GameEngine's list when it is enabled and takes it out when disabled;
 * without an engine both do nothing.
 */
#include "views/Aircraft.h"

#include "engine/GameObject.h"
#include "foundation/CustomExceptions.h"
#include "foundation/DebugUtils.h"
#include "simulation/GameEngine.h"

namespace airport {

void Aircraft::RemoveFromSimulation() { engine::Object::DestroyImmediate(gameObject()); }

void Aircraft::OnEnable() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    // An aircraft already listed is reported and not added again, so this path never creates a
    // second entry.
    if (engine->AircraftList().Contains(this)) {
        DebugUtils::ReportIssue(AircraftListDuplicateCustomException(
            DebugUtils::CreateDebugMessage(AircraftListDuplicateCustomException::kAlreadyInListReason)));
        return;
    }
    engine->AircraftList().Add(this);
}

void Aircraft::OnDisable() {
    if (GameEngine* engine = GameEngine::Instance()) engine->AircraftList().Remove(this);
}

}  // namespace airport

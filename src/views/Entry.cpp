/*
 * Passes the scene object's pose to its engine entry on Awake, and leaves the template's set-up to
 * StartingTerminal.
 */
#include "views/Entry.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "foundation/config/BuildableConfiguration.h"
#include "foundation/config/DefaultBuildables.h"
#include "simulation/equipment/StartingTerminal.h"
#include "simulation/passengers/EnginePoint.h"

namespace airport {

void Entry::Awake() {
    engineEntry_.SetPosition(transform()->Position());
    engineEntry_.SetRotation(transform()->Rotation());
}

void Entry::SetUpFromTemplate(const DefaultBuildable& placed) {
    // A configuration id of "A" and an object named "Door" give "A_Door"; without a configuration
    // the object's name alone is the uid.
    const std::string uid = placed.Configuration() ? placed.Configuration()->Id() + "_" + gameObject()->Name() : gameObject()->Name();
    StartingTerminal::SetUpEntry(engineEntry_, placed, uid, points_);
}

}  // namespace airport

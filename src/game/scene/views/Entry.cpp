/*
 * Places the entrance's simulation twin where the scene object stands, and fills in its settings
 * and points from a template.
 */
#include "game/scene/views/Entry.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/simulation/equipment/StartingTerminal.h"
#include "game/simulation/passengers/EnginePoint.h"

namespace airport {

void Entry::Awake() {
    engineEntry_.SetPosition(transform()->Position());
    engineEntry_.SetRotation(transform()->Rotation());
}

void Entry::SetUpFromTemplate(const DefaultBuildable& placed) {
    // Configuration id "door" on object "E1" gives "door_E1"; without a configuration the name
    // stands alone.
    const std::string uid = placed.Configuration() ? placed.Configuration()->Id() + "_" + gameObject()->Name() : gameObject()->Name();
    StartingTerminal::SetUpEntry(engineEntry_, placed, uid, points_);
}

}  // namespace airport

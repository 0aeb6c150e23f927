#pragma once
// What the least forms of the placed kinds share: the registry they register with, the equipment
// of the same kind in it, and the kind's template at the place where the buildable stands (the
// authored points of its twin come from it).
#include <string>
#include <vector>

#include "game/scene/buildables/core/Buildable.h"
#include "game/save/usersave/IEquipment.h"
#include "engine/Transform.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/DefaultBuildables.h"
#include "game/simulation/core/GameEngine.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"

namespace airport::placed_kinds {

// Null without a game engine.
inline GameEngineBuildableManager* Registry() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// The registered equipment of one kind collection, as equipment.
template <class Collection>
std::vector<IEquipment*> SameKind(Collection& collection) {
    std::vector<IEquipment*> same;
    for (auto* equipment : collection) same.push_back(equipment);
    return same;
}

// The buildable's configuration (its template) at its world position and rotation.
inline DefaultBuildable PlacedTemplate(const Buildable& buildable) {
    const engine::Transform& at = buildable.BuildableTransform();
    return DefaultBuildable(buildable.Configuration(), at.Position(), at.EulerAngles());
}

// The uid the twin is set up with before the buildable has its own: the configuration id, which
// the uid will start with (the twin's upgrades are chosen by it).
inline std::string SetUpUid(const Buildable& buildable) {
    if (!buildable.UID().empty() || !buildable.Configuration()) return buildable.UID();
    return buildable.Configuration()->Id();
}

}  // namespace airport::placed_kinds

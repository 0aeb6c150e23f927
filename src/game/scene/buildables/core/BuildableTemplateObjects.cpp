/*
 * Keeps the template objects in one map keyed by the configuration's address, which the run-time
 * reset empties.
 */
#include "game/scene/buildables/core/BuildableTemplateObjects.h"

#include <unordered_map>

#include "base/RuntimeRegistry.h"
#include "engine/Object.h"

namespace airport {
namespace {

std::unordered_map<const BuildableConfiguration*, engine::Ref<Buildable>>& Kept() {
    // Built on first use, so it is ready whichever static initializer asks first.
    static std::unordered_map<const BuildableConfiguration*, engine::Ref<Buildable>> kept;
    return kept;
}
const RuntimeReset kTemplateObjectsReset("buildables.BuildableTemplateObjects", [] { Kept().clear(); });

}  // namespace

Buildable* BuildableTemplateObjects::Find(const BuildableConfiguration* configuration) {
    const auto found = Kept().find(configuration);
    return found == Kept().end() ? nullptr : found->second.Get();
}

void BuildableTemplateObjects::Keep(const BuildableConfiguration* configuration, Buildable* buildable) {
    // Overwrites an earlier entry, as happens when Get finds a kept object of another kind.
    Kept()[configuration] = engine::Ref<Buildable>(buildable);
}

}  // namespace airport

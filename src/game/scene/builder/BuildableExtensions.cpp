/*
 * Counts the buildables of one id and lists running constructions for the state dump, both by
 * walking the manager's lists. The dump function is registered during static initialization, while
 * the count is made on request. Both fetch the manager anew through Manager(), and without an
 * engine they give no lines or 0.
 */
#include "game/scene/builder/BuildableExtensions.h"

#include "game/data/config/BuildableConfiguration.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/StateDump.h"
#include "game/data/core/Utils.h"
#include <string>

namespace airport {
namespace {

GameEngineBuildableManager* Manager() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// The state dump's line per queued construction: "construction UID CONFIGURATION_ID END_UNIX_SECONDS".
const bool kConstructionLines = [] {
    // Only the function is handed over here; the manager is looked up when the dump calls it, so
    // no engine need exist yet.
    StateDump::SetSceneLines([] {
        std::string lines;
        GameEngineBuildableManager* manager = Manager();
        if (!manager) return lines;
        for (Buildable* buildable : manager->InactiveBuildables())
            if (buildable && buildable->CurrentBuilderStatus() == BuilderStatus::BeingConstructed)
                lines += "construction " + buildable->UID() + " " + buildable->BuildableId() + " " +
                         std::to_string(Utils::DateTimeToTimestamp(buildable->ConstructionIrlEndTime())) + "\n";
        return lines;
    });
    return true;
}();

}  // namespace

// Three active and two inactive buildables with the id give 5. One present in both lists would
// count twice, so the lists must not overlap.
int32_t GameEngine::GetBuildableCount(const std::string& buildableId) {
    GameEngineBuildableManager* manager = Manager();
    if (!manager) return 0;
    int32_t count = 0;
    for (Buildable* buildable : manager->Buildables())
        if (buildable && buildable->BuildableId() == buildableId) ++count;
    for (Buildable* buildable : manager->InactiveBuildables())
        if (buildable && buildable->BuildableId() == buildableId) ++count;
    return count;
}

}  // namespace airport

#pragma once
// What the builder reads of, and asks of, the buildables it manages: the grids, the builder
// areas' zones, the construction queue and the text map hold buildables without seeing the class,
// which stands above the builder (scene/buildables/ includes the builder's headers). The
// buildables fill the table when their code is loaded (buildables/core/BuildableReadsInstall.cpp,
// reached from Buildable.cpp), so it is full before any buildable exists to be handed here.
// Every entry taking a pointer accepts null (and answers false, as a failed cast would).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Vector3.h"

namespace airport {

class Buildable;
class BuildableConfiguration;

struct BuildableReads {
    // A handle that notices the buildable's destruction.
    engine::Ref<Buildable> (*handle)(Buildable* buildable) = nullptr;
    const std::string& (*buildableId)(const Buildable& buildable) = nullptr;
    const std::string& (*uid)(const Buildable& buildable) = nullptr;
    engine::Vector3 (*position)(const Buildable& buildable) = nullptr;
    const BuildableConfiguration* (*configuration)(const Buildable& buildable) = nullptr;
    int32_t (*width)(const Buildable& buildable) = nullptr;
    int32_t (*depth)(const Buildable& buildable) = nullptr;
    bool (*isPerpendicular)(const Buildable& buildable) = nullptr;
    bool (*isInterior)(const Buildable& buildable) = nullptr;
    bool (*isDecoration)(const Buildable& buildable) = nullptr;
    int32_t (*workersNeeded)(const Buildable& buildable) = nullptr;
    // Whether the zone offered to the buildable shows its ground mark.
    bool (*showsZoneMark)(const Buildable& buildable) = nullptr;
    // Whether the two are of the very same kind (class), as a zone's allowed kinds are matched.
    bool (*sameKind)(const Buildable& a, const Buildable& b) = nullptr;
    bool (*isBoardingDesk)(const Buildable* buildable) = nullptr;
    // A staffed check-in desk: a check-in desk that is no self check-in kiosk.
    bool (*isStaffedCheckInDesk)(const Buildable* buildable) = nullptr;
    bool (*isWorksite)(const Buildable* buildable) = nullptr;
    const std::vector<std::string>& (*aoeDependencies)(const Buildable& buildable) = nullptr;
    void (*showAoeOutline)(Buildable& buildable) = nullptr;
    void (*hideAoeOutline)(Buildable& buildable) = nullptr;
    // One step of the buildable's construction timer (the construction queue's tick).
    void (*updateConstructionTimer)(Buildable& buildable) = nullptr;
};

// The one table: the builder reads it, the buildables fill it.
BuildableReads& BuilderBuildableReads();

}  // namespace airport

/*
 * Holds one block of builder settings that InitializeWithConfig fills in a single assignment and
 * the getters read. Until that call, and again after a runtime reset, the numeric settings read as
 * zero, so it must run before they are relied on.
 */
#include "game/scene/builder/BuilderConfig.h"

#include "base/RuntimeRegistry.h"
#include "game/data/config/BuilderConfigInfo.h"

namespace airport {

namespace {

// InitializeWithConfig fills this by position, so a field moved here must move there too; two
// swapped fields of the same type would still compile.
struct Settings {
    int32_t startingWorkersInterior = 0;
    int32_t startingWorkersExterior = 0;
    float hoveredDelay = 0.0f;
    float moveSpeed = 0.0f;
    engine::Vector3 selectionTween;
    float selectionTweenDuration = 0.0f;
    engine::Vector3 spawnTween;
    float spawnTweenDuration = 0.0f;
};

// A function-local static is built on first use, so it can be reached whatever the order in which
// globals are initialised.
Settings& Current() {
    static Settings settings;
    return settings;
}

const RuntimeReset kBuilderConfigReset("builder.BuilderConfig", [] { Current() = Settings{}; });

}  // namespace

void BuilderConfig::InitializeWithConfig(const BuilderConfigInfo& info) {
    // Replaces the whole block, so nothing from an earlier configuration remains.
    Current() = Settings{info.StartingWorkersInterior(),
                         info.StartingWorkersExterior(),
                         info.HoveredDelayBeforeInfrastructureEdit(),
                         info.InfrastructureMoveTowardsFingerSpeed(),
                         info.TweenInfrastructureSelectionAfterHold(),
                         info.TweenDurationInfrastructureSelectionAfterHold(),
                         info.TweenInfrastructureSpawn(),
                         info.TweenDurationInfrastructureSpawn()};
}

int32_t BuilderConfig::StartingWorkersInterior() { return Current().startingWorkersInterior; }
int32_t BuilderConfig::StartingWorkersExterior() { return Current().startingWorkersExterior; }
float BuilderConfig::HoveredDelayBeforeInfrastructureEdit() { return Current().hoveredDelay; }
float BuilderConfig::InfrastructureMoveTowardsFingerSpeed() { return Current().moveSpeed; }
engine::Vector3 BuilderConfig::TweenInfrastructureSelectionAfterHold() { return Current().selectionTween; }
float BuilderConfig::TweenDurationInfrastructureSelectionAfterHold() { return Current().selectionTweenDuration; }
engine::Vector3 BuilderConfig::TweenInfrastructureSpawn() { return Current().spawnTween; }
float BuilderConfig::TweenDurationInfrastructureSpawn() { return Current().spawnTweenDuration; }

}  // namespace airport

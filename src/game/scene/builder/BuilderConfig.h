#pragma once
// The builder's tuning, copied from the content pack's builder settings when the buildable
// manager is created: the workers each side starts with and the feel of holding and dragging a
// buildable. Static; main thread only; never saved.
#include <cstdint>

#include "engine/Vector3.h"

namespace airport {

class BuilderConfigInfo;

class BuilderConfig {
public:
    static void InitializeWithConfig(const BuilderConfigInfo& builderConfigInfo);

    static int32_t StartingWorkersInterior();
    static int32_t StartingWorkersExterior();
    static float HoveredDelayBeforeInfrastructureEdit();
    static float InfrastructureMoveTowardsFingerSpeed();
    static engine::Vector3 TweenInfrastructureSelectionAfterHold();
    static float TweenDurationInfrastructureSelectionAfterHold();
    static engine::Vector3 TweenInfrastructureSpawn();
    static float TweenDurationInfrastructureSpawn();
};

}  // namespace airport

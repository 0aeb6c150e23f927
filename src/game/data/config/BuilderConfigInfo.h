#pragma once
// The builder's settings, copied into the builder's static settings at start: the workers available
// inside and outside at start, the feel of holding and dragging a buildable, and the buildables a
// new airport starts with.
//
// Content-pack form (config/BuilderConfigInfo.json): "id", "startingWorkersInterior",
// "startingWorkersExterior" (>= 0), "hoveredDelayBeforeInfrastructureEdit" (seconds >= 0),
// "infrastructureMoveTowardsFingerSpeed" (> 0), "tweenInfrastructureSelectionAfterHold" and
// "tweenInfrastructureSpawn" ([x, y, z]), "tweenDurationInfrastructureSelectionAfterHold" and
// "tweenDurationInfrastructureSpawn" (seconds >= 0), "defaultBuildables": DefaultBuildables id,
// "levelingData": BuildableLevelRewardTable id (optional: without it no buildable has leveling data),
// "airportLayout": AirportLayout id (optional: without it the areas have no zones and no grid).
#include <cstdint>

#include "engine/Vector3.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AirportLayout;
class BuildableLevelRewardTable;
class DefaultBuildables;

class BuilderConfigInfo : public ServerUpdatableConfig {
public:
    // The largest tween vector part: an animation offset in metres or a scale factor.
    static constexpr float kMaxTweenPart = 100.0f;

    int32_t StartingWorkersInterior() const { return startingWorkersInterior; }
    int32_t StartingWorkersExterior() const { return startingWorkersExterior; }
    float HoveredDelayBeforeInfrastructureEdit() const { return hoveredDelayBeforeInfrastructureEdit; }
    float InfrastructureMoveTowardsFingerSpeed() const { return infrastructureMoveTowardsFingerSpeed; }
    engine::Vector3 TweenInfrastructureSelectionAfterHold() const { return tweenInfrastructureSelectionAfterHold; }
    float TweenDurationInfrastructureSelectionAfterHold() const { return tweenDurationInfrastructureSelectionAfterHold; }
    engine::Vector3 TweenInfrastructureSpawn() const { return tweenInfrastructureSpawn; }
    float TweenDurationInfrastructureSpawn() const { return tweenDurationInfrastructureSpawn; }
    airport::DefaultBuildables* DefaultBuildables() const { return _defaultBuildables; }
    // The buildables unlocked and build limits by player level; null when the pack names none.
    BuildableLevelRewardTable* LevelingData() const { return _levelingData; }
    // The zones of the terminal and the airfield; null when the pack names none.
    airport::AirportLayout* AirportLayout() const { return _airportLayout; }
    void SetAirportLayout(airport::AirportLayout* layout) { _airportLayout = layout; }
    // For configurations built in code.
    void SetDefaultBuildables(airport::DefaultBuildables* defaults) { _defaultBuildables = defaults; }
    void SetLevelingData(BuildableLevelRewardTable* table) { _levelingData = table; }

    void Read(ConfigReader& reader) override;

private:
    int32_t startingWorkersInterior = 0;
    int32_t startingWorkersExterior = 0;
    float hoveredDelayBeforeInfrastructureEdit = 0;
    float infrastructureMoveTowardsFingerSpeed = 0;
    engine::Vector3 tweenInfrastructureSelectionAfterHold;
    float tweenDurationInfrastructureSelectionAfterHold = 0;
    engine::Vector3 tweenInfrastructureSpawn;
    float tweenDurationInfrastructureSpawn = 0;
    airport::DefaultBuildables* _defaultBuildables = nullptr;
    BuildableLevelRewardTable* _levelingData = nullptr;
    airport::AirportLayout* _airportLayout = nullptr;
};

}  // namespace airport

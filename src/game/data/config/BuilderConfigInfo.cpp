/*
 * Fills the builder's settings from the content pack: starting worker counts, the timing and
 * movement of infrastructure editing, and references to other configurations. The base class reads
 * its part first, and numeric fields are read with their limits.
 */
#include "game/data/config/BuilderConfigInfo.h"

#include "game/data/config/BuildableLevelRewardTable.h"
#include "game/data/config/AirportLayout.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/DefaultBuildables.h"

namespace airport {

void BuilderConfigInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    startingWorkersInterior = reader.Int("startingWorkersInterior", Bound::NonNegative);
    startingWorkersExterior = reader.Int("startingWorkersExterior", Bound::NonNegative);
    hoveredDelayBeforeInfrastructureEdit = reader.Float("hoveredDelayBeforeInfrastructureEdit", Bound::NonNegative);
    // Multiplied by the frame time to move a dragged buildable: zero would leave it behind.
    infrastructureMoveTowardsFingerSpeed = reader.Float("infrastructureMoveTowardsFingerSpeed", Bound::Positive);
    // Each tween is a vector limited by kMaxTweenPart plus a duration, which may be zero but not
    // negative.
    tweenInfrastructureSelectionAfterHold = reader.Vector3("tweenInfrastructureSelectionAfterHold", kMaxTweenPart);
    tweenDurationInfrastructureSelectionAfterHold = reader.Float("tweenDurationInfrastructureSelectionAfterHold", Bound::NonNegative);
    tweenInfrastructureSpawn = reader.Vector3("tweenInfrastructureSpawn", kMaxTweenPart);
    tweenDurationInfrastructureSpawn = reader.Float("tweenDurationInfrastructureSpawn", Bound::NonNegative);
    reader.Reference("defaultBuildables", _defaultBuildables);
    // Unlike defaultBuildables, this reference and the next are optional; when a field is absent,
    // its member is left as it was.
    if (reader.Has("levelingData")) reader.Reference("levelingData", _levelingData);
    if (reader.Has("airportLayout")) reader.Reference("airportLayout", _airportLayout);
}

}  // namespace airport

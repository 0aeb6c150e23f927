/*
 * Reads the two queue settings after the base class's own read; neither is given a fallback, and
 * both accept 0.
 */
#include "game/data/config/QueueInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void QueueInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _queueCapacity = reader.Int("queueCapacity", Bound::NonNegative);
    _distanceMaxToWaitingPointForPassengerToStop = reader.Float("distanceMaxToWaitingPointForPassengerToStop", Bound::NonNegative);
}

}  // namespace airport

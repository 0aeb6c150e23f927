/*
 * Loads the timing, count and offset settings of the small on-screen messages from the content
 * pack. Read assigns all the fields the header gives defaults to, so those defaults last only in
 * an object it has not run on.
 */
#include "game/data/config/MicroUIConfig.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void MicroUIConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _microMessageAnimationDuration = reader.Float("microMessageAnimationDuration", Bound::NonNegative);
    _microMessageDisplayTime = reader.Float("microMessageDisplayTime", Bound::NonNegative);
    _microInfoAnimationDuration = reader.Float("microInfoAnimationDuration", Bound::NonNegative);
    _microInfoDisplayTime = reader.Float("microInfoDisplayTime", Bound::NonNegative);
    // At least 1, unlike the neighbouring counts and times, which may be 0.
    _microInfoMaxSimultaneous = reader.Int("microInfoMaxSimultaneous", Bound::Positive);
    _microInfoElementsBeforeAccelerating = reader.Int("microInfoElementsBeforeAccelerating", Bound::NonNegative);
    _microInfoDisplayTimeSum = reader.Float("microInfoDisplayTimeSum", Bound::NonNegative);
    _microInfoBuilderAnimationDuration = reader.Float("microInfoBuilderAnimationDuration", Bound::NonNegative);
    _microInfoBuilderDisplayTime = reader.Float("microInfoBuilderDisplayTime", Bound::NonNegative);
    // Both pairs are read as x then y, and no bound is passed for them.
    const auto [initialX, initialY] = reader.FloatPair("microInfoBuilderInitialOffset");
    const auto [endX, endY] = reader.FloatPair("microInfoBuilderEndOffset");
    _microInfoBuilderInitialOffset = {initialX, initialY};
    _microInfoBuilderEndOffset = {endX, endY};
}

}  // namespace airport

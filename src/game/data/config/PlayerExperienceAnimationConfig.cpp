/*
 * Loads the experience bar's animation values and colours, after the base class has read its own
 * fields.
 */
#include "game/data/config/PlayerExperienceAnimationConfig.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void PlayerExperienceAnimationConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    // The 10 is the limit handed to the reader, far above the default of 0.3 per axis.
    levelPunchScaleVector = reader.Vector3("levelPunchScaleVector", 10.0f);
    levelPunchScaleDuration = reader.Float("levelPunchScaleDuration", Bound::NonNegative);
    levelExperienceGainDuration = reader.Float("levelExperienceGainDuration", Bound::NonNegative);
    experienceBarColor = reader.Color("experienceBarColor");
    experienceGainBarColor = reader.Color("experienceGainBarColor");
}

}  // namespace airport

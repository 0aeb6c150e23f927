/*
 * Reads the popup's timings, colours and cut-off, replacing the values the header starts with. No
 * field is given a fallback here, and a duration may be 0 but not negative.
 */
#include "game/data/config/ReconnectionPopupAnimationInfo.h"

#include "game/data/config/ConfigReader.h"

namespace airport {

void ReconnectionPopupAnimationInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _openFadeDuration = reader.Float("openFadeDuration", Bound::NonNegative);
    _closeFadeDuration = reader.Float("closeFadeDuration", Bound::NonNegative);
    _gaugeFillDuration = reader.Float("gaugeFillDuration", Bound::NonNegative);
    _punchScaleDuration = reader.Float("punchScaleDuration", Bound::NonNegative);
    _delayAfterPunchScale = reader.Float("delayAfterPunchScale", Bound::NonNegative);
    _fadeBackgroundColorShow = reader.Color("fadeBackgroundColorShow");
    _fadeBackgroundColorHide = reader.Color("fadeBackgroundColorHide");
    // A share rather than a time in seconds, hence a different bound from the durations.
    _showCutoffFactor = reader.Float("showCutoffFactor", Bound::Fraction);
}

}  // namespace airport

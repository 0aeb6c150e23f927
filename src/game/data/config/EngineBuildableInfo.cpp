/*
 * Reads the hygiene settings shared by simulated buildables, or takes them from code.
 */
#include "game/data/config/EngineBuildableInfo.h"

#include <algorithm>

#include "game/data/config/ConfigReader.h"

namespace airport {

void EngineBuildableInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _hygieneUnderneath = reader.Bool("hygieneUnderneath", false);
    _hygieneEffect = reader.Bool("hygieneEffect", false);
    // Has no bound, unlike the area sizes, so a negative value is accepted.
    _hygieneValue = reader.Int("hygieneValue", 0);
    _hygieneAoeWidth = reader.Int("hygieneAoeWidth", 0, Bound::NonNegative);
    _hygieneAoeDepth = reader.Int("hygieneAoeDepth", 0, Bound::NonNegative);
}

// Negative area sizes become 0 here: a width of -3 is stored as 0.
void EngineBuildableInfo::SetHygiene(bool underneath, bool effect, int32_t value, int32_t aoeWidth, int32_t aoeDepth) {
    _hygieneUnderneath = underneath;
    _hygieneEffect = effect;
    _hygieneValue = value;
    _hygieneAoeWidth = std::max(aoeWidth, 0);
    _hygieneAoeDepth = std::max(aoeDepth, 0);
}

}  // namespace airport

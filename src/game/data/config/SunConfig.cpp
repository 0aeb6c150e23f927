/*
 * Loads the sun's two colour gradients and its sunrise and sunset.
 */
#include "game/data/config/SunConfig.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/GradientReader.h"

namespace airport {

void SunConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _sunColor = ReadGradient(reader.Child("sunColor"));
    _equatorColor = ReadGradient(reader.Child("equatorColor"));
    _sunriseAndSunset = reader.FloatPair("sunriseAndSunset", Bound::Fraction);
    // Equal values pass. As fractions of a day, 0.25 and 0.75 mean 06:00 and 18:00.
    if (_sunriseAndSunset.first > _sunriseAndSunset.second) reader.Fail("sunriseAndSunset", "expected sunrise <= sunset");
}

}  // namespace airport

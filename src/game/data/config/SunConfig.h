#pragma once
// How the sun follows the time of day: light and ambient colours over the day, sunrise and sunset
// as fractions of the day (0 midnight, 0.5 noon).
#include "engine/Gradient.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class SunConfig : public ServerUpdatableConfig {
public:
    const engine::Gradient& SunColor() const { return _sunColor; }
    const engine::Gradient& EquatorColor() const { return _equatorColor; }
    float Sunrise() const { return _sunriseAndSunset.first; }
    float Sunset() const { return _sunriseAndSunset.second; }

    // A gradient is {"colorKeys": [{"color": [r, g, b, a], "time": t}, ...],
    // "alphaKeys": [{"alpha": a, "time": t}, ...], "mode": "Blend" | "Fixed"}.
    void Read(ConfigReader& reader) override;

private:
    engine::Gradient _sunColor;
    engine::Gradient _equatorColor;
    std::pair<float, float> _sunriseAndSunset{0.25f, 0.75f};
};

}  // namespace airport

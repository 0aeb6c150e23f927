#pragma once
// How the HUD's experience bar moves: the punch of the level number and its duration, the time
// the bar takes to fill towards a new ratio (on a level change half to the end, half to the new
// ratio), and the bar's two colours (data only: nothing reads them).
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PlayerExperienceAnimationConfig : public ServerUpdatableConfig {
public:
    engine::Vector3 LevelPunchScaleVector() const { return levelPunchScaleVector; }
    float LevelPunchScaleDuration() const { return levelPunchScaleDuration; }
    float LevelExperienceGainDuration() const { return levelExperienceGainDuration; }
    engine::Color ExperienceBarColor() const { return experienceBarColor; }
    engine::Color ExperienceGainBarColor() const { return experienceGainBarColor; }

    void Read(ConfigReader& reader) override;

private:
    engine::Vector3 levelPunchScaleVector{0.3f, 0.3f, 0.3f};
    float levelPunchScaleDuration = 0.4f;
    float levelExperienceGainDuration = 1.0f;
    engine::Color experienceBarColor{1, 1, 1, 1};
    engine::Color experienceGainBarColor{1, 1, 1, 1};
};

}  // namespace airport

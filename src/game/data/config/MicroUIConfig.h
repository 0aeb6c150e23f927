#pragma once
// The timings of the micro message, the micro-information panels and the builder's cost and gain
// bubbles (seconds, counts, screen offsets): designer data of the content pack.
#include <cstdint>

#include "engine/Vector2.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class MicroUIConfig : public ServerUpdatableConfig {
public:
    float MicroMessageAnimationDuration() const { return _microMessageAnimationDuration; }
    float MicroMessageDisplayTime() const { return _microMessageDisplayTime; }
    float MicroInfoAnimationDuration() const { return _microInfoAnimationDuration; }
    float MicroInfoDisplayTime() const { return _microInfoDisplayTime; }
    int32_t MicroInfoMaxSimultaneous() const { return _microInfoMaxSimultaneous; }
    int32_t MicroInfoElementsBeforeAccelerating() const { return _microInfoElementsBeforeAccelerating; }
    float MicroInfoDisplayTimeSum() const { return _microInfoDisplayTimeSum; }
    float MicroInfoBuilderAnimationDuration() const { return _microInfoBuilderAnimationDuration; }
    float MicroInfoBuilderDisplayTime() const { return _microInfoBuilderDisplayTime; }
    engine::Vector2 MicroInfoBuilderInitialOffset() const { return _microInfoBuilderInitialOffset; }
    engine::Vector2 MicroInfoBuilderEndOffset() const { return _microInfoBuilderEndOffset; }

    void Read(ConfigReader& reader) override;

    // Values for tests and for code that runs without a pack.
    float _microMessageAnimationDuration = 0.3f;
    float _microMessageDisplayTime = 2.5f;
    float _microInfoAnimationDuration = 0.2f;
    float _microInfoDisplayTime = 3.0f;
    int32_t _microInfoMaxSimultaneous = 4;
    int32_t _microInfoElementsBeforeAccelerating = 2;
    float _microInfoDisplayTimeSum = 6.0f;
    float _microInfoBuilderAnimationDuration = 0.2f;
    float _microInfoBuilderDisplayTime = 1.2f;
    engine::Vector2 _microInfoBuilderInitialOffset{0, 40};
    engine::Vector2 _microInfoBuilderEndOffset{0, 60};
};

}  // namespace airport

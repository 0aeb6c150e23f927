#pragma once
// The hygiene heat map's look: its colour ramp ("ramp", a gradient read along u: the map samples
// it from 0.6, the dirtiest, through 0.91, neutral, to the clean end at 1) and the u every tile
// takes when the map is built ("startValue", 0.91 unless set).
#include <memory>

#include "engine/Gradient.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class HygieneHeatMapInfo : public ServerUpdatableConfig {
public:
    static constexpr float kDefaultStartValue = 0.91f;
    const std::shared_ptr<const engine::Gradient>& Ramp() const { return _ramp; }
    float StartValue() const { return _startValue; }
    void Read(ConfigReader& reader) override;

private:
    std::shared_ptr<const engine::Gradient> _ramp = std::make_shared<engine::Gradient>();
    float _startValue = kDefaultStartValue;
};

}  // namespace airport

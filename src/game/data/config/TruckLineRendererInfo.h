#pragma once
// The look of the line drawn along a vehicle's route.
#include <string>

#include "engine/Color.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class TruckLineRendererInfo : public ServerUpdatableConfig {
public:
    const std::string& Material() const { return _material; }
    // The scrolling speed given to the material.
    float Speed() const { return _speed; }
    const engine::Color& GetColor() const { return _color; }
    void Read(ConfigReader& reader) override;

private:
    std::string _material;
    float _speed = 0.0f;
    engine::Color _color;
};

}  // namespace airport

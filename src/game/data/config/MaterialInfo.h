#pragma once
// A material of the content pack by the name the looks refer to (a livery's "material"): the
// colour its renderers are drawn in.
#include "engine/Color.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class MaterialInfo : public ServerUpdatableConfig {
public:
    const engine::Color& GetColor() const { return _color; }
    void Read(ConfigReader& reader) override;

private:
    engine::Color _color;
};

}  // namespace airport

#pragma once
// The configuration every simulated buildable shares: how it affects the terminal's hygiene.
//
// Content-pack form (all optional): "hygieneUnderneath", "hygieneEffect" (booleans),
// "hygieneValue", "hygieneAoeWidth", "hygieneAoeDepth" (integers; the area sizes are cell counts,
// never negative).
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class EngineBuildableInfo : public ServerUpdatableConfig {
public:
    bool HygieneUnderneath() const { return _hygieneUnderneath; }
    bool HygieneEffect() const { return _hygieneEffect; }
    int32_t HygieneValue() const { return _hygieneValue; }
    int32_t HygieneAoeWidth() const { return _hygieneAoeWidth; }
    int32_t HygieneAoeDepth() const { return _hygieneAoeDepth; }

    void Read(ConfigReader& reader) override;

    // For configurations built in code.
    void SetId(std::string id) { _id = std::move(id); }
    void SetHygiene(bool underneath, bool effect, int32_t value, int32_t aoeWidth, int32_t aoeDepth);

private:
    bool _hygieneUnderneath = false;
    bool _hygieneEffect = false;
    int32_t _hygieneValue = 0;
    int32_t _hygieneAoeWidth = 0;
    int32_t _hygieneAoeDepth = 0;
};

}  // namespace airport

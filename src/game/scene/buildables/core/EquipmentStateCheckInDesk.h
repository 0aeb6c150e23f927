#pragma once
// The state display of a check-in desk: its belt moves while the desk is open ("_ScrollSpeed" 1)
// and stands still while it is closed (0).
#include <string>
#include <vector>

#include "game/scene/buildables/core/EquipmentStateDefaultInterior.h"
#include "engine/Object.h"
#include "engine/Renderer.h"

namespace airport {

class EquipmentStateCheckInDesk : public EquipmentStateDefaultInterior {
public:
    static constexpr const char* kScrollSpeedName = "_ScrollSpeed";
    static int ScrollSpeed();

    EquipmentStateCheckInDesk() = default;
    void Open() override;
    void Close() override;
    // Sets "_ScrollSpeed" on the material of every belt renderer.
    void ManageBelt(float value);

    // Designer data.
    void SetBeltRenderers(const std::vector<engine::Renderer*>& renderers);

    std::string TypeName() const override { return "EquipmentStateCheckInDesk"; }

private:
    std::vector<engine::Ref<engine::Renderer>> _beltRenderers;
};

}  // namespace airport

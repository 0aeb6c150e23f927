/*
 * Runs the belt in step with the desk: opening and closing first let the base swap its objects,
 * then write scroll speed 1 or 0 to the belt materials.
 */
#include "game/scene/buildables/core/EquipmentStateCheckInDesk.h"

#include "engine/Shader.h"

namespace airport {

int EquipmentStateCheckInDesk::ScrollSpeed() {
    static const int id = engine::Shader::PropertyToID(kScrollSpeedName);
    return id;
}

void EquipmentStateCheckInDesk::Open() {
    EquipmentStateDefaultInterior::Open();
    ManageBelt(1.0f);
}

void EquipmentStateCheckInDesk::Close() {
    EquipmentStateDefaultInterior::Close();
    ManageBelt(0.0f);
}

void EquipmentStateCheckInDesk::ManageBelt(float value) {
    // A renderer that is gone or has no material is skipped, so the other belts still get the
    // value.
    for (const auto& r : _beltRenderers) {
        engine::Renderer* renderer = r.Get();
        if (engine::Material* material = renderer ? renderer->GetMaterial() : nullptr) material->SetFloat(ScrollSpeed(), value);
    }
}

void EquipmentStateCheckInDesk::SetBeltRenderers(const std::vector<engine::Renderer*>& renderers) {
    _beltRenderers.assign(renderers.begin(), renderers.end());
}

}  // namespace airport

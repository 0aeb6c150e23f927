#pragma once
// A general-aviation ramp: its twin, its row hooks on its table and its place among the equipment
// of its kind; it snaps to the taxiway's general-aviation snap points and refuses to be moved or
// sold while it is in use.
//
// Missing here: its flight chain (activation, reopening, restore of its flights), the path
// adaptations, the wear look, the selection tap and the tap-to-leave hiding on a sale.
#include <memory>
#include <vector>
#include "buildables/KindSaveHooks.h"
#include "buildables/core/Equipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/aircraft/EngineGeneralAviationRamp.h"

namespace airport {

class EnginePoint;

// Instantiated once, in GeneralAviationRamp.cpp.
extern template class BuildableWithEngineEquivalent<EngineGeneralAviationRamp>;
extern template class Equipment<EngineGeneralAviationRamp>;

class GeneralAviationRamp : public Equipment<EngineGeneralAviationRamp> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(GeneralAviationRampRow, DatabaseUserSave::GeneralAviationRampTable, GeneralAviationRampRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin takes its settings, geometry and taxiway links from its template where it stands.
    void InitializeFromSave(BuilderStatus status) override;

    static constexpr const char* RampIsUsedErrorKey = "FloatingText/Equipment/RampIsUsedError";
    // How near a snap point the cursor must come, in world units (the bound included).
    static constexpr float SnapDistance = 13.0f;
    // Snaps to the first of the first taxiway's snap points within SnapDistance of the cursor:
    // the ramp takes its rotation and the twin its taxilane flag. False (no point, flag off) when
    // none is near.
    bool NextToTaxiway(engine::Vector3 cursorPosition);
    // The snap point, on the exterior grid's coordinates; the zero vector when it sits on none.
    engine::Vector3 SnapToTaxiway() const;
    engine::Vector3 GetCurrentTaxiwaySnapPoint() const { return _nextToTaxiwaySnapPoint; }
    // Refused with the ramp-in-use popup while an aircraft uses it or its flights run.
    bool IsMovable() override;
    // Refused with the ramp-in-use popup while its flights run.
    bool TrySell() override;

private:
    std::vector<std::unique_ptr<EnginePoint>> points_;
    bool twinSetUp_ = false;
    engine::Vector3 _nextToTaxiwaySnapPoint;
};

}  // namespace airport

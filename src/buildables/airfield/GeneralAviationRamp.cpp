#include "buildables/airfield/GeneralAviationRamp.h"

#include "buildables/PlacedKinds.h"
#include "buildables/airfield/Taxiway.h"
#include "simulation/airside/StartingAirside.h"
#include "simulation/passengers/EnginePoint.h"

namespace airport {

std::vector<IEquipment*> GeneralAviationRamp::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->GeneralAviationRamps()) : std::vector<IEquipment*>{};
}

void GeneralAviationRamp::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        StartingAirside::SetUpGeneralAviationRamp(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), Taxiway::FirstLinkLookup(), points_);
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

template class BuildableWithEngineEquivalent<EngineGeneralAviationRamp>;
template class Equipment<EngineGeneralAviationRamp>;

}  // namespace airport

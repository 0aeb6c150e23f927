/*
 * Sets up the runway's twin from its template with the first taxiway's links, once during
 * initialization and again whenever LinkToTaxiway is called.
 */
#include "buildables/airfield/Runway.h"

#include "buildables/PlacedKinds.h"
#include "buildables/airfield/Taxiway.h"
#include "simulation/airside/StartingAirside.h"

namespace airport {

std::vector<IEquipment*> Runway::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Runways()) : std::vector<IEquipment*>{};
}

void Runway::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        LinkToTaxiway();
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

// Repeats the twin's whole set-up and neither reads nor sets twinSetUp_, so a call made before
// InitializeFromSave does not stop the set-up there.
void Runway::LinkToTaxiway() {
    StartingAirside::SetUpRunway(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), Taxiway::FirstLinkLookup());
}

template class BuildableWithEngineEquivalent<EngineRunway>;
template class Equipment<EngineRunway>;

}  // namespace airport

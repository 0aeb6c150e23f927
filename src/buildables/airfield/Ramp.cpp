/*
 * Sets up the ramp's twin once from its template before the base initialization, and links
 * boarding desks on both levels, desk to ramp and twin to twin.
 */
#include "buildables/airfield/Ramp.h"

#include <algorithm>

#include "buildables/PlacedKinds.h"
#include "buildables/airfield/Taxiway.h"
#include "buildables/terminal/BoardingDesk.h"
#include "simulation/airside/StartingAirside.h"
#include "simulation/passengers/EnginePoint.h"

namespace airport {

std::vector<IEquipment*> Ramp::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Ramps()) : std::vector<IEquipment*>{};
}

void Ramp::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        StartingAirside::SetUpRamp(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), Taxiway::FirstLinkLookup(), points_);
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

void Ramp::AddBoardingDesk(BoardingDesk* desk) {
    // A null desk or one already linked is ignored, which also keeps its twin from being added a
    // second time.
    if (!desk || std::find(boardingDesks_.begin(), boardingDesks_.end(), desk) != boardingDesks_.end()) return;
    // The list holds plain pointers and owns no desk, so an entry is valid only while its desk
    // lives.
    boardingDesks_.push_back(desk);
    Twin().AddBoardingDesk(&desk->Twin());
}

template class BuildableWithEngineEquivalent<EngineRamp>;
template class Equipment<EngineRamp>;

}  // namespace airport

/*
 * Ties a desk to its simulation twin and to one ramp. On restore the ramp is found by uid among
 * the registered ramps, so they must be registered before the desk's row is restored. Every new
 * link goes through LinkToNewRamp, which also writes the row.
 */
#include "buildables/terminal/BoardingDesk.h"

#include "buildables/PlacedKinds.h"
#include "buildables/airfield/Ramp.h"
#include "simulation/airside/StartingAirside.h"
#include "simulation/passengers/EnginePoint.h"

namespace airport {

std::vector<IEquipment*> BoardingDesk::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->BoardingDesks()) : std::vector<IEquipment*>{};
}

BoardingDeskRow BoardingDesk::Row() const { return BoardingDeskRow(*this, linkedRamp_); }

void BoardingDesk::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        StartingAirside::SetUpBoardingDesk(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), points_);
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

void BoardingDesk::RestoreInfoFromSave(const BuildableRow& row) {
    Equipment::RestoreInfoFromSave(row);
    const auto* deskRow = dynamic_cast<const BoardingDeskRow*>(&row);
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    // A row of another type, a row without a ramp or a missing registry leaves the link as it was;
    // so does a uid that matches no ramp.
    if (!deskRow || !deskRow->Ramp() || !registry) return;
    for (Ramp* ramp : registry->Ramps()) {
        if (ramp->UID() == *deskRow->Ramp()) {
            LinkToNewRamp(ramp);
            return;
        }
    }
}

void BoardingDesk::LinkToNewRamp(Ramp* newRamp) {
    if (!newRamp || (linkedRamp_ && linkedRamp_->UID() == newRamp->UID())) return;
    // Set before the row is written, because Row() reads linkedRamp_.
    linkedRamp_ = newRamp;
    newRamp->AddBoardingDesk(this);
    kind_save::Add<BoardingDeskRow>(GetTableName(), Row());
}

template class BuildableWithEngineEquivalent<EngineBoardingDesk>;
template class Equipment<EngineBoardingDesk>;

}  // namespace airport

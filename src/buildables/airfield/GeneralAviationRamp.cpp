/*
 * Sets up the ramp's twin once from its template, snaps the ramp to a taxiway and refuses moves or
 * sales. NextToTaxiway stores the snap point it finds, and SnapToTaxiway later converts that
 * stored point to grid coordinates, so the search has to run first.
 */
#include "buildables/airfield/GeneralAviationRamp.h"

#include "buildables/PlacedKinds.h"
#include "buildables/airfield/Taxiway.h"
#include "builder/IGrid.h"
#include "engine/Transform.h"
#include "platform/localization/Localization.h"
#include "scene/UIManager.h"
#include "simulation/airside/StartingAirside.h"
#include "simulation/passengers/EnginePoint.h"

namespace airport {

std::vector<IEquipment*> GeneralAviationRamp::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->GeneralAviationRamps()) : std::vector<IEquipment*>{};
}

void GeneralAviationRamp::InitializeFromSave(BuilderStatus status) {
    // A repeated call skips the twin's set-up but still runs the base initialization, which comes
    // after the twin is ready.
    if (!twinSetUp_) {
        StartingAirside::SetUpGeneralAviationRamp(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this), Taxiway::FirstLinkLookup(), points_);
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

bool GeneralAviationRamp::NextToTaxiway(engine::Vector3 cursorPosition) {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    const Taxiway* taxiway = registry && !registry->Taxiways().empty() ? registry->Taxiways().front() : nullptr;
    // Clearing before the early return keeps a failed search from leaving an old point or taxilane
    // flag behind; the rotation of an earlier snap stays.
    _nextToTaxiwaySnapPoint = engine::Vector3();
    Twin().SetSnappedToTaxilane(false);
    if (!taxiway) return false;
    for (const Taxiway::SnapPoint& entry : taxiway->GetGeneralAviationSnapPoints()) {
        _nextToTaxiwaySnapPoint = engine::Vector3();
        Twin().SetSnappedToTaxilane(false);
        // List order decides, not nearness: with points 12 and then 3 units away, the one at 12 is
        // taken.
        if (engine::Vector3::Distance(entry.first.first, cursorPosition) > SnapDistance) continue;
        _nextToTaxiwaySnapPoint = entry.first.first;
        transform()->SetEulerAngles(entry.first.second);
        Twin().SetSnappedToTaxilane(entry.second);
        return true;
    }
    return false;
}

engine::Vector3 GeneralAviationRamp::SnapToTaxiway() const {
    // The zero vector means no snap, so it is returned as it is, without passing through the grid
    // conversion.
    if (_nextToTaxiwaySnapPoint == engine::Vector3()) return engine::Vector3();
    IGrid* grid = AssociatedGrid();
    return grid ? grid->ConvertPointToGridCoordinates(_nextToTaxiwaySnapPoint) : _nextToTaxiwaySnapPoint;
}

bool GeneralAviationRamp::IsMovable() {
    // A refusal by the base returns first, so the popup below appears only for use or flights.
    if (!Equipment::IsMovable()) return false;
    if (!Twin().IsCurrentlyUsed().Value() && !Twin().HasFlights) return true;
    UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(RampIsUsedErrorKey));
    return false;
}

bool GeneralAviationRamp::TrySell() {
    if (Twin().HasFlights) {
        UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(RampIsUsedErrorKey));
        return false;
    }
    return Equipment::TrySell();
}

template class BuildableWithEngineEquivalent<EngineGeneralAviationRamp>;
template class Equipment<EngineGeneralAviationRamp>;

}  // namespace airport

/*
 * Keeps the passenger ramp's service and warp points as copies of what it is given, maintains its
 * list of boarding desks, and resets the equipment together with its taxiway links.
 */
#include "game/simulation/aircraft/EngineRamp.h"

#include <algorithm>

#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/airside/TaxiwayLink.h"

namespace airport {

void EngineRamp::SetServicePoints(engine::Vector3 cateringHookPoint, engine::Vector3 inspectionHookPoint,
                                  engine::Vector3 pushbackHookPoint, engine::Vector3 stairTruckHookPoint) {
    _cateringHookPoint = cateringHookPoint;
    _inspectionHookPoint = inspectionHookPoint;
    _pushbackHookPoint = pushbackHookPoint;
    _stairTruckHookPoint = stairTruckHookPoint;
}

void EngineRamp::SetWarpPoints(const EnginePoint& outsideWarpPoint, const EnginePoint& insideWarpPoint) {
    _outsideWarpPoint = outsideWarpPoint;
    _insideWarpPoint = insideWarpPoint;
}

// A null desk is ignored, but duplicates are not filtered: a desk added twice is listed twice, and
// RemoveBoardingDesk takes out only the first entry.
void EngineRamp::AddBoardingDesk(EngineBoardingDesk* desk) {
    if (desk) BoardingDesks.push_back(desk);
}

void EngineRamp::RemoveBoardingDesk(EngineBoardingDesk* desk) {
    auto found = std::find(BoardingDesks.begin(), BoardingDesks.end(), desk);
    // Erasing the end iterator is undefined, so an unlinked desk must stop here.
    if (found != BoardingDesks.end()) BoardingDesks.erase(found);
}

std::vector<IEngineBuildable*> EngineRamp::GetListOfSameEngineEquipments() const { return SameKindInRegistry(); }

void EngineRamp::Reset() {
    EngineGenericRamp<RampInfo>::Reset();
    // Either link may be null, for instance the entry link when the ramp has no entry point.
    if (_entryTaxiwayLink) _entryTaxiwayLink->Reset();
    if (_centerTaxiwayLink) _centerTaxiwayLink->Reset();
}

template class EngineBuildable<RampInfo>;
template class EngineEquipment<RampInfo>;
template class EngineGenericRamp<RampInfo>;

}  // namespace airport

#pragma once
// A check-in desk (self check-in kiosks derive from it): its twin, its row hooks on its table and
// its place among the equipment of its kind. It is the last one when it is the only active desk
// of every check-in desk model together; kiosks never count.
#include <vector>

#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/terminal/QueuedTerminalEquipment.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/equipment/EngineCheckInDesk.h"

namespace airport {

// Instantiated once, in CheckInDesk.cpp.
extern template class BuildableWithEngineEquivalent<EngineCheckInDesk>;
extern template class Equipment<EngineCheckInDesk>;
extern template class QueuedTerminalEquipment<EngineCheckInDesk>;

class CheckInDesk : public QueuedTerminalEquipment<EngineCheckInDesk> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(CheckInDeskRow, DatabaseUserSave::CheckInDeskTable, CheckInDeskRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    bool IsLast(bool includeClosed) const override;
};

}  // namespace airport

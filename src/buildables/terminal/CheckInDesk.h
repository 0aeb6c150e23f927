#pragma once
// A check-in desk (self check-in kiosks derive from it). The least of the kind: its twin, its row hooks on its table and its place among the
// equipment of its kind; its own behaviour comes with the kind.
#include <vector>

#include "buildables/KindSaveHooks.h"
#include "buildables/terminal/QueuedTerminalEquipment.h"
#include "save/rows/BuildableKindRows.h"
#include "simulation/equipment/EngineCheckInDesk.h"

namespace airport {

// Instantiated once, in CheckInDesk.cpp.
extern template class BuildableWithEngineEquivalent<EngineCheckInDesk>;
extern template class Equipment<EngineCheckInDesk>;
extern template class QueuedTerminalEquipment<EngineCheckInDesk>;

class CheckInDesk : public QueuedTerminalEquipment<EngineCheckInDesk> {
public:
    AIRPORT_EQUIPMENT_SAVE_HOOKS(CheckInDeskRow, DatabaseUserSave::CheckInDeskTable, CheckInDeskRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
};

}  // namespace airport

#pragma once
// The player's counts of unlocked planning slots and of new contracts, the single row of table
// "notifications".
#include <cstdint>

#include "game/data/ledgerwick/RowMapping.h"

namespace airport {

class NotificationsRow {
public:
    NotificationsRow() = default;
    NotificationsRow(int32_t unlockedPlanningSlotsAmount, int32_t newContractsAmount)
        : _unlockedPlanningSlots(unlockedPlanningSlotsAmount), _newContracts(newContractsAmount) {}

    int32_t UnlockedPlanningSlots() const { return _unlockedPlanningSlots; }
    int32_t NewContracts() const { return _newContracts; }

    static void DescribeColumns(Ledgerwick::RowMap<NotificationsRow>& map) {
        map.Field("_unlockedPlanningSlots", &NotificationsRow::_unlockedPlanningSlots).Rename("unlocked_planning_slots");
        map.Field("_newContracts", &NotificationsRow::_newContracts).Rename("new_contracts");
    }

private:
    int32_t _unlockedPlanningSlots = 0;
    int32_t _newContracts = 0;
};

}  // namespace airport

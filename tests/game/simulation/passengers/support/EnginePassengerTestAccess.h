#pragma once
// Sets the desk statuses and times of a passenger that only the desk steps or the offline
// journey would reach.
#include <cstdint>

#include "game/simulation/passengers/EnginePassenger.h"

namespace airport {

struct EnginePassengerTestAccess {
    static void SetPoliceControl(EnginePassenger& p, EquipmentProcessStatus s) { p._policeControlProcessStatus = s; }
    static void SetCheckIn(EnginePassenger& p, EquipmentProcessStatus s) { p._checkInProcessStatus = s; }
    static void SetSecurity(EnginePassenger& p, EquipmentProcessStatus s) { p._securityGateProcessStatus = s; }
    static void SetBoarding(EnginePassenger& p, EquipmentProcessStatus s) { p._boardingDeskProcessStatus = s; }
    // Entry and exit times of one desk, by its area.
    static void SetStay(EnginePassenger& p, Area area, int64_t entry, int64_t exit) {
        switch (area) {
            case Area::CheckIn:
                p._checkInDeskEntryTime = entry;
                p._checkinDeskExitTime = exit;
                break;
            case Area::Security:
                p._securityGateEntryTime = entry;
                p._securityGateExitTime = exit;
                break;
            case Area::Boarding:
                p._boardingDeskEntryTime = entry;
                p._boardingDeskExitTime = exit;
                break;
            case Area::PoliceControl:
                p._policeControlEntryTime = entry;
                p._policeControlExitTime = exit;
                break;
            default: break;
        }
    }
};

}  // namespace airport

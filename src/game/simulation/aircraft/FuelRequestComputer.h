#pragma once
// The offline counterpart of an aircraft's request for fuel: chooses the fuel truck (of any fuel
// station) free earliest between its reservations and hands the aircraft to the truck's offline
// service. It also delivers the player's pending fuel order once the replay reaches the order's
// completion, converted from the real time left at the save into game time.
#include <cstdint>

namespace airport {

class IEngineAircraft;

class FuelRequestComputer {
public:
    static constexpr const char* kFuelServiceId = "fuel";
    static constexpr const char* kNoEquipmentReason = "Menus/PopupInfos/Aircraft/Status/NoEquipment";
    static constexpr const char* kNoTruckReason = "Menus/PopupInfos/Aircraft/Status/NoTruck";

    // With a pending order: its completion = userSaveTime + (its delivery time − the save's real
    // date) × the game speed. The replay calls it with the game date of the save it catches up
    // (the same for every chunk, so that the order completes once at one time).
    static void Init(int64_t userSaveTime);
    static void Reset();
    static int64_t OrderCompletedTime();
    static void LightSimulateFuelService(int64_t saveTime, int64_t now, IEngineAircraft* aircraft, int64_t requestTime);
};

}  // namespace airport

#pragma once
// The message names of the global event bus (platform::Messenger). Payloads, in order, are noted
// beside each name; "none" is a broadcast without arguments.
namespace airport {

struct BroadcastEvents {
    // Aircraft and flights.
    static constexpr const char* FlightLanded = "Flight Landed";  // IAircraftModel
    static constexpr const char* FlightTookOff = "Flight Took Off";  // IFlight
    static constexpr const char* LandingDelayUpdated = "Landing Delay Updated";  // contract id, delay seconds (int64)
    static constexpr const char* TakeOffDelayUpdated = "Take-off Delay Updated";  // contract id, delay seconds (int64)
    static constexpr const char* DisembarkationDurationUpdated =
        "Disembarkation Duration Updated";  // PAXFlight, seconds (float)
    static constexpr const char* ContractWearChanged = "Contract Wear Changed";  // contract id, average wear (float)

    // Passengers.
    static constexpr const char* PAXCheckedIn = "PAX Checked In";  // EnginePassenger
    static constexpr const char* PAXBoarded = "PAX Boarded";  // EnginePassenger
    static constexpr const char* PAXChangedStage = "PAX Changed Stage";  // PaxStage, count (int)
    static constexpr const char* CheckInSpeedUpdated = "Check-in Speed Updated";
    static constexpr const char* GlobalSatisfactionChanged = "Global Satisfaction Changed";

    // Buildables and equipment.
    static constexpr const char* BuildableSelectedInBuilder =
        "Buildable Selected To Place By Player";  // Buildable catalogue model, BuildableSkin
    static constexpr const char* BuildableConstructed = "Buildable Constructed By Player";  // Buildable
    static constexpr const char* BuildableActivated = "Buildable Activated By Player";  // Buildable
    static constexpr const char* EquipmentUpgraded = "Equipment Upgraded By Player";  // UpgradeInfo, level (int)
    static constexpr const char* EquipmentRepaired = "Equipment Repaired By Player";  // EquipmentInfo
    static constexpr const char* EquipmentDestroyed = "Equipment Destroyed By The Game";  // collider; never sent
    static constexpr const char* BoardingDeskPlaced = "Boarding Desk Placed By Player";  // Ramp (may be none)
    static constexpr const char* BoardingDeskUnlinked = "Boarding Desk Unlinked By Player";  // Ramp
    static constexpr const char* TaxiwayExpanded = "Taxiway Expanded By Player";  // none
    static constexpr const char* FuelCapacityChanged = "Fuel Capacity Changed";  // total capacity (int)
    static constexpr const char* MealsCapacityChanged = "Meals Capacity Changed";  // total capacity (int)
    static constexpr const char* DutyFreeRentEarned = "Duty Free Rent Earned";  // the day's rent (int)
    static constexpr const char* TruckAssigned = "Truck Assigned";  // the vehicle
    static constexpr const char* TruckUnassigned = "Truck Unassigned";  // the vehicle

    // Airlines and contracts.
    static constexpr const char* ContractSigned = "Contract Signed By Player";  // ContractInfo
    static constexpr const char* ContractCompleted = "Contract Completed";  // PlayerContractRow
    static constexpr const char* ContractBreak = "Contract Break";  // contract id (string)
    static constexpr const char* AirlineRelationshipChanged = "Airline Relationship Changed";  // PlayerAirlineRow
    static constexpr const char* NewAirlineUnlocked = "New Airline Unlocked";  // airline id (string)
    static constexpr const char* AddToContractsToGenerate = "Add to Contracts to Generate";  // id (string), value (int)
    static constexpr const char* AddToContractsToGenerateOnAirlineUnlock =
        "Add to Contracts to Generate on Airline Unlock";  // id (string), value (int)
    static constexpr const char* AddToContractsToGenerateOnAircraftUnlock =
        "Add to Contracts to Generate on Aircraft Unlock";  // id (string), value (int)

    // Screens and scene.
    static constexpr const char* SwitchView = "View changed by Player";  // none
    static constexpr const char* Event_SceneLight = "Light up the Airport";  // bool
    static constexpr const char* SaturationMarkerClicked = "Saturation Marker Cliked";  // SaturationInfo
    static constexpr const char* TimeSpreadEquipmentExpanded = "Time Spread Equipment Expanded";  // the row
    static constexpr const char* TimeSpreadEquipmentFolded = "Time Spread Equipment Folded";  // none
};

}  // namespace airport

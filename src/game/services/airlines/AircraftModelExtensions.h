#pragma once
// Whether the player may fly an aircraft model for an airline.
namespace airport {

class AircraftModel;
class Airline;

class AircraftModelExtensions {
public:
    // A default model of the airline, or a model of which the player's aircraft inventory holds
    // a livery for that airline.
    static bool IsUnlocked(const AircraftModel& model, const Airline& airline);

    // How the player's aircraft inventory is asked. The inventories' restore is defined with the
    // save's rows, so a program reaches the inventory only with the save: the save sets this
    // query beside that restore (save/rows/InventoryItemSaves.cpp). Unset, no livery is held.
    using InventoryQuery = bool (*)(const AircraftModel& model, const Airline& airline);
    static void SetInventoryQuery(InventoryQuery query);
};

}  // namespace airport

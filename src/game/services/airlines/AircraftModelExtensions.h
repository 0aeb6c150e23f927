#pragma once
// Whether the player may fly an aircraft model, for an airline or at all. Compared by id.
namespace airport {

class AircraftModel;
class Airline;

class AircraftModelExtensions {
public:
    // The airline's default aircraft models hold a model of this id.
    static bool IsDefaultModel(const AircraftModel& model, const Airline& airline);
    // A default model of the airline, or a model of which the player's aircraft inventory holds
    // an item for that airline.
    static bool IsUnlocked(const AircraftModel& model, const Airline& airline);
    // Some livery of it other than its default one is available and unlocked; else some available
    // airline the player unlocked lists it among its default models.
    static bool IsUnlocked(const AircraftModel& model);

    // How the player's aircraft inventory is asked. The inventories' restore is defined with the
    // save's rows, so a program reaches the inventory only with the save: the save sets this
    // query beside that restore (save/rows/InventoryItemSaves.cpp). Unset, no livery is held.
    using InventoryQuery = bool (*)(const AircraftModel& model, const Airline& airline);
    static void SetInventoryQuery(InventoryQuery query);
};

}  // namespace airport

#pragma once
// The player-wide holder, so far as the inventory reads it: the one player inventory of the game
// and its restore from the save. The scene component that hands the designer-set settings to the
// static services comes with the main scene's assembly.
namespace airport {

class AirportWorthInfo;
class DatabaseUserSave;
class PlanningSlotsConfig;
class PlayerInventory;

class Player {
public:
    static PlayerInventory& Inventory();
    // The buildable, blueprint, buildable-skin and aircraft inventories from their save tables, in
    // that order (defined with the save's rows; the save loader calls it last of the models).
    static void Restore(DatabaseUserSave& save);

    // The planning-slot settings (starting slot count, costs of further slots), set before the
    // save loads; null until then.
    static const PlanningSlotsConfig* PlanningSlots();
    static void SetPlanningSlotsConfig(const PlanningSlotsConfig* config);
    // The airport worth settings, set before the save loads; null until then.
    static const airport::AirportWorthInfo* AirportWorthInfo();
    static void SetAirportWorthInfo(const airport::AirportWorthInfo* info);
};

}  // namespace airport

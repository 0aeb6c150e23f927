#pragma once
// The switches by which the tutorial forbids interactions, one content asset a kind
// (data/config/tutorial/GameInteraction.h), read here by the game code that performs them. The
// pack's asset of each kind is used; a pack without one gets a switch of this program's own, so
// the game plays on (every interaction authorized until a step turns it off).
#include "game/data/config/tutorial/GameInteraction.h"
#include "rx/Observable.h"

namespace airport {

class GameInteractions {
public:
    static GameInteraction& CameraControlInteraction();
    static GameInteraction& EquipmentDeselectionInteraction();
    static GameInteraction& BuildableSelectionInteraction();
    static GameInteraction& AircraftSelectionInteraction();
    static GameInteraction& TruckSelectionInteraction();
    static GameInteraction& PlanningHoldFlightInteraction();
    static GameInteraction& ContractSortInteraction();

    // The flags at the moment of the interaction.
    // Whether the player may pan, zoom or rotate the camera now.
    static bool CameraControlAuthorized();
    // Whether a tap on nothing cancels the current selection.
    static bool EquipmentDeselectionAuthorized();
    // Whether buildables can be selected or picked up by touch-and-hold.
    static bool BuildableSelectionAuthorized();
    static bool AircraftSelectionAuthorized();
    static bool TruckSelectionAuthorized();
    // Whether holding a contract card or a planned flight starts a drag.
    static bool PlanningHoldFlightAuthorized();
    // The contract sort's flag: its current value on subscription, then each change.
    static rx::Observable<bool> ContractSortAuthorizedObservable();
};

}  // namespace airport

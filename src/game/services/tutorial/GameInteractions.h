#pragma once
// The switches by which the tutorial forbids interactions: the camera's and the selections'. Each interaction's
// flag is authorized at start and not saved (a restart authorizes everything again).
#include "rx/ReactiveProperty.h"

namespace airport {

class GameInteraction {
public:
    rx::ReactiveProperty<bool>& Authorized() { return authorized_; }

private:
    rx::ReactiveProperty<bool> authorized_{true};
};

class GameInteractions {
public:
    static GameInteraction& CameraControlInteraction();
    // Whether the player may move the camera now.
    static bool CameraControlAuthorized();
    // The builder's and the world selection's: select a placed buildable, deselect by tapping
    // nothing, select a truck, select an aircraft.
    static GameInteraction& BuildableSelectionInteraction();
    static GameInteraction& EquipmentDeselectionInteraction();
    static GameInteraction& TruckSelectionInteraction();
    static GameInteraction& AircraftSelectionInteraction();
    static bool BuildableSelectionAuthorized();
    static bool EquipmentDeselectionAuthorized();
    static bool TruckSelectionAuthorized();
    static bool AircraftSelectionAuthorized();
};

}  // namespace airport

#include "game/services/tutorial/GameInteractions.h"

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

GameInteraction& Camera() {
    static GameInteraction interaction;
    return interaction;
}
GameInteraction& Buildable() {
    static GameInteraction interaction;
    return interaction;
}
GameInteraction& Deselection() {
    static GameInteraction interaction;
    return interaction;
}
GameInteraction& Truck() {
    static GameInteraction interaction;
    return interaction;
}
GameInteraction& AircraftSelection() {
    static GameInteraction interaction;
    return interaction;
}
const RuntimeReset kReset("tutorial.GameInteractions", [] {
    Camera().Authorized().SetValue(true);
    Buildable().Authorized().SetValue(true);
    Deselection().Authorized().SetValue(true);
    Truck().Authorized().SetValue(true);
    AircraftSelection().Authorized().SetValue(true);
});

}  // namespace

GameInteraction& GameInteractions::CameraControlInteraction() { return Camera(); }
bool GameInteractions::CameraControlAuthorized() { return Camera().Authorized().Value(); }
GameInteraction& GameInteractions::BuildableSelectionInteraction() { return Buildable(); }
GameInteraction& GameInteractions::EquipmentDeselectionInteraction() { return Deselection(); }
GameInteraction& GameInteractions::TruckSelectionInteraction() { return Truck(); }
GameInteraction& GameInteractions::AircraftSelectionInteraction() { return AircraftSelection(); }
bool GameInteractions::BuildableSelectionAuthorized() { return Buildable().Authorized().Value(); }
bool GameInteractions::EquipmentDeselectionAuthorized() { return Deselection().Authorized().Value(); }
bool GameInteractions::TruckSelectionAuthorized() { return Truck().Authorized().Value(); }
bool GameInteractions::AircraftSelectionAuthorized() { return AircraftSelection().Authorized().Value(); }

}  // namespace airport

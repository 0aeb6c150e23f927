#pragma once
// The permission switches by which tutorial steps forbid interactions: one content asset a kind,
// each with its reactive Authorized flag (true when loaded, never saved: after a restart every
// interaction is authorized again). Tutorial actions write the flags; the game code that performs
// an interaction reads its switch first (GameInteractions).
#include "game/data/config/ServerUpdatableConfig.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class GameInteraction : public ServerUpdatableConfig {
public:
    rx::ReactiveProperty<bool>& Authorized() { return _authorized; }
    const rx::ReactiveProperty<bool>& Authorized() const { return _authorized; }

private:
    rx::ReactiveProperty<bool> _authorized{true};
};

class CameraControlInteraction : public GameInteraction {};
class EquipmentDeselectionInteraction : public GameInteraction {};
class BuildableSelectionInteraction : public GameInteraction {};
class AircraftSelectionInteraction : public GameInteraction {};
class TruckSelectionInteraction : public GameInteraction {};
class PlanningHoldFlightInteraction : public GameInteraction {};
class ContractSortInteraction : public GameInteraction {};

}  // namespace airport

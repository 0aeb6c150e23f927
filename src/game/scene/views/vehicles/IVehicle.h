#pragma once
// A ground vehicle's scene object as the depots, service buildings, the bubble and the screens
// handle it, whatever its kind. The depot that owns it stands above the views: it fills in
// IVehicleOwner, through which the vehicle's sale goes.
#include <string>

#include "game/data/core/VehicleType.h"
#include "game/scene/ui/WorldUIElement.h"

namespace airport {

class IEngineVehicle;
class IVehicle;

class IVehicleOwner {
public:
    virtual ~IVehicleOwner() = default;
    // Whether the vehicle may go (the airport keeps its last stair truck); a refusal tells the player.
    virtual bool CanSellVehicle(const IVehicle& vehicle) = 0;
    // Sells it: out of its building and the lists, its row deleted, its price earned, its object gone.
    virtual void SellVehicle(IVehicle& vehicle) = 0;
};

class IVehicle : public IVehicleBubbleSource {
public:
    static constexpr const char* VehicleLevelKey = "UI/Elements/VehicleLevel";

    virtual IEngineVehicle* GetIEngineVehicle() const = 0;
    virtual airport::VehicleType VehicleType() const = 0;
    // Shows the bubble over it (UIElementsDisplayer::ShowVehicleBubbleInfo).
    virtual void VehicleSelected() = 0;
    virtual bool CanBeSold() = 0;
    // The caller asks CanBeSold first.
    virtual void Sell() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual void SetVehicleOwner(IVehicleOwner* owner) = 0;
};

// A service vehicle (catering truck, fuel truck, inspection car): one building of its kind serves
// with it, or none.
class IServiceVehicle : public IVehicle {
public:
    // The sprite index of its service's icon (Catering 8, Fuel 3, Inspection 7).
    virtual int GetRelatedServiceIcon() const = 0;
};

}  // namespace airport

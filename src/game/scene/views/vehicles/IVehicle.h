#pragma once
// A ground vehicle's scene object as the depots, service buildings, the bubble and the screens
// handle it, whatever its kind. The depot that owns it stands above the views: it fills in
// IVehicleOwner, through which the vehicle's sale goes.
#include <cstdint>
#include <string>

#include "game/data/core/VehicleType.h"
#include "game/scene/ui/WorldUIElement.h"

namespace airport {

class IEngineVehicle;
class IServiceEquipment;
class IVehicle;
class VehicleDepot;
namespace engine {
class Object;
class Transform;
}  // namespace engine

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

    // Who it is and where it belongs, as its depot sets them: its id (the save's "vehicle_id"),
    // its number among the depot's vehicles of its kind (from 1), the depot and its parking place
    // there (none once that place is gone).
    virtual const std::string& VehicleId() const = 0;
    virtual int32_t VehicleIndex() const = 0;
    virtual airport::VehicleDepot* AssociatedVehicleDepot() const = 0;
    virtual engine::Transform* ParkingSpot() const = 0;
    // The depot gives the number (its first free one for the kind), since it knows its vehicles.
    virtual void SetVehicleDepot(airport::VehicleDepot* depot, int32_t vehicleIndex) = 0;
    virtual void InitVehicleId(const std::string& vehicleId) = 0;
    virtual void SetParkingSpot(engine::Transform* spot) = 0;
};

// A service vehicle (catering truck, fuel truck, inspection car): one building of its kind serves
// with it, or none.
class IServiceVehicle : public IVehicle {
public:
    // The sprite index of its service's icon (Catering 8, Fuel 3, Inspection 7).
    virtual int GetRelatedServiceIcon() const = 0;
    // The building it serves; none when unassigned or once that building is destroyed.
    virtual IServiceEquipment* AssignedServiceEquipment() const = 0;
    bool Assigned() const { return AssignedServiceEquipment() != nullptr; }
    // Records the assignment (none clears it); `building` is the equipment's scene object, whose
    // destruction ends the record. Its building's lists and the save are the depot's business.
    virtual void RecordServiceEquipment(IServiceEquipment* equipment, const engine::Object* building) = 0;
};

}  // namespace airport

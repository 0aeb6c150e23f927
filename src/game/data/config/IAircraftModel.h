#pragma once
// The common view of an aircraft model, passenger or general aviation.
#include <cstdint>
#include <string>

namespace airport {

class WearType;

class IAircraftModel {
public:
    virtual ~IAircraftModel() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::string& AircraftAssetReference() const = 0;
    virtual const std::string& SideviewSpriteId() const = 0;
    virtual WearType* GetWearType() const = 0;
    virtual int32_t FuelCapacity() const = 0;
    virtual int32_t CateringCapacity() const = 0;
    virtual int32_t DataCapacity() const = 0;
    virtual std::string AircraftTypeId() const = 0;
    virtual float Length() const = 0;
};

}  // namespace airport

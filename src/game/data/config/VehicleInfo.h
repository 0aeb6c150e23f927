#pragma once
// One level of one kind of ground vehicle that vehicle depots sell: speed, agents, prices.
#include <cstdint>
#include <string>

#include "game/data/core/VehicleType.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/FinancialOperationCategory.h"

namespace airport {

class VehicleInfo : public ServerUpdatableConfig {
public:
    virtual VehicleType GetVehicleType() const = 0;

    // Metres per second.
    float Speed() const { return _speed; }
    int32_t RequiredAgentsCount() const { return _requiredAgentsCount; }
    // The vehicle's scene template and picture, by asset path and sprite id.
    const std::string& Template() const { return _template; }
    const std::string& ThumbnailSprite() const { return _thumbnailSprite; }
    int64_t BuyingPrice() const { return _buyPrice; }
    float SellPercentage() const { return _sellPercentage; }
    int64_t DailyRepairCost() const { return _dailyRepairCost; }
    FinancialOperationCategory GetFinancialOperationCategory() const { return _financialOperationCategory; }
    // Sell percentage x buying price in single precision, rounded half to even.
    int32_t SellingPrice() const;

    void Read(ConfigReader& reader) override;

private:
    float _speed = 0.0f;
    int32_t _requiredAgentsCount = 0;
    std::string _template;
    std::string _thumbnailSprite;
    int64_t _buyPrice = 0;
    float _sellPercentage = 0.0f;
    int64_t _dailyRepairCost = 0;
    FinancialOperationCategory _financialOperationCategory = FinancialOperationCategory::Default;
};

// A vehicle that carries a load (fuel, meals, inspection data) to aircraft.
class ServiceVehicleInfo : public VehicleInfo {
public:
    int32_t Capacity() const { return _capacity; }
    // Units per second (screens show it per minute).
    float FlowSpeed() const { return _flowSpeed; }
    int64_t AbortRefillXSecondsBeforeTaxiwayOut() const { return _abortRefillXSecondsBeforeTaxiwayOut; }

    void Read(ConfigReader& reader) override;

private:
    int32_t _capacity = 0;
    float _flowSpeed = 0.0f;
    int64_t _abortRefillXSecondsBeforeTaxiwayOut = 0;
};

class FuelTruckInfo : public ServiceVehicleInfo {
public:
    VehicleType GetVehicleType() const override { return VehicleType::FuelTruck; }
};
class CateringTruckInfo : public ServiceVehicleInfo {
public:
    VehicleType GetVehicleType() const override { return VehicleType::CateringTruck; }
};
class InspectionCarInfo : public ServiceVehicleInfo {
public:
    VehicleType GetVehicleType() const override { return VehicleType::InspectionCar; }
};
class PushBackTruckInfo : public VehicleInfo {
public:
    VehicleType GetVehicleType() const override { return VehicleType::PushBackTruck; }
};
class StairTruckInfo : public VehicleInfo {
public:
    VehicleType GetVehicleType() const override { return VehicleType::StairTruck; }
};

}  // namespace airport

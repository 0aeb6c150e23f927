#pragma once
// Delivers the player's fuel order once its real delivery time has come: every second of real
// time, while no offline replay runs (the replay's fuel service delivers a due order itself), a
// pending order whose delivery time is now or past is delivered into the depots. The fuel
// settings (price per unit, fuel per order step, delivery delay) are read by the depot's popup
// and the fuel service through it.
#include <cstdint>

#include "engine/Routine.h"
#include "game/data/tinkerholt/Singleton.h"

namespace airport {

class FuelServiceGlobalInfo;

class OrderDeliveryManager : public Tinkerholt::Singleton<OrderDeliveryManager> {
public:
    void SetFuelServiceConfig(const FuelServiceGlobalInfo* config) { _fuelServiceConfig = config; }
    // 0 without settings.
    int32_t RefuelPricePerFuelUnit() const;
    int32_t FuelIncreaseOnOrder() const;
    int64_t OrderDurationInSeconds() const;

    // One check: delivers a due order; true when it did.
    static bool DeliverIfDue();

protected:
    void Start() override;

private:
    engine::Routine CheckIfFuelIsDelivered();

    const FuelServiceGlobalInfo* _fuelServiceConfig = nullptr;
};

}  // namespace airport

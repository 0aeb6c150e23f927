/*
 * Polls the player's pending fuel order from a routine begun in Start and hands it to
 * FuelOrderDelivery once device time reaches the delivery time. DeliverIfDue keeps no state
 * between calls, so calling it outside the routine is just an extra check. The settings readers
 * give 0 while no configuration is set.
 */
#include "game/scene/buildables/services/OrderDeliveryManager.h"

#include <memory>

#include "game/services/airlines/PlayerOrderData.h"
#include "engine/Clock.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/FuelServiceGlobalInfo.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/FuelOrderDelivery.h"

namespace airport {
namespace {

// Device time as Unix seconds (the delivery times are real time).
int64_t CurrentIrlTimestamp() { return (engine::Clock::UtcNowTicks() - engine::Clock::kUnixEpochTicks) / 10'000'000; }

}  // namespace

int32_t OrderDeliveryManager::RefuelPricePerFuelUnit() const { return _fuelServiceConfig ? _fuelServiceConfig->RefuelPricePerFuelUnit() : 0; }
int32_t OrderDeliveryManager::FuelIncreaseOnOrder() const { return _fuelServiceConfig ? _fuelServiceConfig->FuelIncreaseOnOrder() : 0; }
int64_t OrderDeliveryManager::OrderDurationInSeconds() const { return _fuelServiceConfig ? _fuelServiceConfig->OrderDurationInSeconds() : 0; }

bool OrderDeliveryManager::DeliverIfDue() {
    // The empty-order test has to come before the next line, which dereferences the current order.
    if (LightSimulation::SimulationIsRunning().Value() || FuelOrderDelivery::FuelIsNullEmpty()) return false;
    // Whole seconds are compared: an order due at 1000 waits at 999 and goes at 1000.
    if (CurrentIrlTimestamp() < PlayerOrderData::CurrentFuelOrder().Value()->DeliveryTime()) return false;
    return FuelOrderDelivery::DeliverOrder(GameEngine::GetTime(), true);
}

void OrderDeliveryManager::Start() {
    // The pack's fuel settings unless a caller gave others.
    if (!_fuelServiceConfig && ContentPack::Current()) _fuelServiceConfig = ContentPack::Current()->Get<FuelServiceGlobalInfo>();
    StartCoroutine(CheckIfFuelIsDelivered());
}

engine::Routine OrderDeliveryManager::CheckIfFuelIsDelivered() {
    for (;;) {
        DeliverIfDue();
        // A real-time wait keeps the checks going when game time is paused or scaled.
        co_yield engine::WaitForSecondsRealtime{1.0f};
    }
}

}  // namespace airport

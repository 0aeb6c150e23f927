#pragma once
// The player's fuel order as the simulation follows it: the pending order, null when none. The
// ordering and speed-ups come with the fuel-order screen; until then the order is set by whoever
// places it. Main thread only.
#include <cstdint>
#include <memory>

#include "rx/ReactiveProperty.h"

namespace airport {

// A row of the save; the pending order is kept as the save reads and writes it.
class FuelOrderRow;

class PlayerOrderData {
public:
    static rx::ReactiveProperty<std::shared_ptr<FuelOrderRow>>& CurrentFuelOrder();

    // ---- Fuel order delivery ----
    // Both read the order's row and write the depots, so they are defined with the simulation
    // (simulation/FuelOrderDelivery.cpp) and called only from there and above.
    // True when no order is pending: no row, or a row of 0 fuel.
    static bool FuelIsNullEmpty();
    // Shares the order's fuel over the simulation's fuel depots in their order, each at most its
    // free capacity and at most an even share of what is left, writes each depot's fuel and the
    // emptied order, and clears the pending order. An empty order is refused (logged, false).
    static bool DeliverOrder(int64_t gameTime, bool alertPlayerOfDelivery);
    static constexpr const char* kFuelOrderPreference = "FuelOrder";
    static constexpr const char* kEmptyOrderError = "Trying to deliver an empty fuel order!";
};

}  // namespace airport

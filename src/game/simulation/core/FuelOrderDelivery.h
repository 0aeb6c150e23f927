#pragma once
// The player's fuel order paid and delivered into the fuel depots: the order itself is the
// services' PlayerOrderData; paying, writing the save and filling the depots are done here.
// Main thread only.
#include <cstdint>

namespace airport {

class FuelOrderDelivery {
public:
    // True when no order is pending: no row, or a row of 0 fuel.
    static bool FuelIsNullEmpty();
    // Pays `price` dollars as FuelOrder and makes the pending order of `fuelQuantity`, arriving at
    // `realDeliveryTime` (Unix seconds), written at once. Refused (false, nothing paid) while an
    // order is pending; false with no order when the payment fails.
    static bool CreateFuelOrder(int32_t fuelQuantity, int64_t realDeliveryTime, int32_t price);
    // Records the delivery in the history, then shares the order's fuel over the simulation's fuel
    // depots, the least free space first (stable), each at most its free space and an even share
    // of what is left; what none can take is lost. Writes each depot's fuel and the emptied order
    // (a row of zeros) unless the offline replay runs. An empty order is refused (logged, false).
    static bool DeliverOrder(int64_t gameTime, bool alertPlayerOfDelivery);
};

}  // namespace airport

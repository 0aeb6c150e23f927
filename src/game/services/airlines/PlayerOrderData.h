#pragma once
// The player's one fuel order: its payment, its delivery into the fuel depots and its row of the
// save. No order is a row of zeros (or no row before the save loads); speed-ups change only the
// row's time reduction. Main thread only.
#include <cstdint>
#include <memory>

#include "rx/ReactiveProperty.h"

namespace airport {

// A row of the save; the pending order is kept as the save reads and writes it.
class FuelOrderRow;

class PlayerOrderData {
public:
    static rx::ReactiveProperty<std::shared_ptr<FuelOrderRow>>& CurrentFuelOrder();

    // ---- Ordering and delivery ----
    // These read the order's row, pay and write the depots, so they are defined with the
    // simulation (simulation/core/FuelOrderDelivery.cpp) and called only from there and above.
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
    static constexpr const char* kFuelOrderPreference = "FuelOrder";
    static constexpr const char* kEmptyOrderError = "Trying to deliver an empty fuel order!";
    static constexpr const char* kOrderPendingError = "Player already has a fuel order!";
    static constexpr const char* kDeliveredLog = "Delivered fuel order!";
};

}  // namespace airport

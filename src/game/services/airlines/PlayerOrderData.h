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

    // Ordering and delivery read the order's row, pay and write the depots: the simulation's
    // FuelOrderDelivery (simulation/core/FuelOrderDelivery.h).
    static constexpr const char* kFuelOrderPreference = "FuelOrder";
    static constexpr const char* kEmptyOrderError = "Trying to deliver an empty fuel order!";
    static constexpr const char* kOrderPendingError = "Player already has a fuel order!";
    static constexpr const char* kDeliveredLog = "Delivered fuel order!";
};

}  // namespace airport

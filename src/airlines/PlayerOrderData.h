#pragma once
// The player's fuel order as the simulation follows it: the pending order, null when none. The
// ordering, speed-ups and the delivery into the depots (DeliverOrder, FuelIsNullEmpty) come with
// the fuel-order screen and its save rows; until then the order is set by whoever places it.
// Main thread only.
#include <memory>

#include "rx/ReactiveProperty.h"

namespace airport {

// A row of the save; the pending order is kept as the save reads and writes it.
class FuelOrderRow;

class PlayerOrderData {
public:
    static rx::ReactiveProperty<std::shared_ptr<FuelOrderRow>>& CurrentFuelOrder();
};

}  // namespace airport

#include "game/services/airlines/PlayerOrderData.h"

#include "base/RuntimeRegistry.h"

namespace airport {
namespace {

std::unique_ptr<rx::ReactiveProperty<std::shared_ptr<FuelOrderRow>>>& State() {
    static auto order = std::make_unique<rx::ReactiveProperty<std::shared_ptr<FuelOrderRow>>>(nullptr);
    return order;
}

// A fresh property: the old one's subscribers belong to the run that is over.
const RuntimeReset kReset("airlines.PlayerOrderData",
                          [] { State() = std::make_unique<rx::ReactiveProperty<std::shared_ptr<FuelOrderRow>>>(nullptr); });

}  // namespace

rx::ReactiveProperty<std::shared_ptr<FuelOrderRow>>& PlayerOrderData::CurrentFuelOrder() { return *State(); }

}  // namespace airport

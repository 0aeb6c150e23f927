#include "airlines/Player.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "progression/inventory/PlayerInventory.h"

namespace airport {
namespace {

std::unique_ptr<PlayerInventory>& Held() {
    static std::unique_ptr<PlayerInventory> inventory;
    return inventory;
}
// A fresh inventory after a reset: the save's listeners of the old one go with its streams.
const RuntimeReset kReset("airlines.Player", [] { Held().reset(); });

}  // namespace

PlayerInventory& Player::Inventory() {
    if (!Held()) Held() = std::make_unique<PlayerInventory>();
    return *Held();
}

}  // namespace airport

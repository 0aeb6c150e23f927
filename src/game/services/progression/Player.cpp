#include "game/services/progression/Player.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "game/services/progression/inventory/PlayerInventory.h"

namespace airport {
namespace {

std::unique_ptr<PlayerInventory>& Held() {
    static std::unique_ptr<PlayerInventory> inventory;
    return inventory;
}
const PlanningSlotsConfig*& PlanningSlotsHeld() {
    static const PlanningSlotsConfig* config = nullptr;
    return config;
}
const AirportWorthInfo*& AirportWorthHeld() {
    static const AirportWorthInfo* info = nullptr;
    return info;
}
// A fresh inventory after a reset: the save's listeners of the old one go with its streams. The
// settings go too: they belong to a content pack that may be gone.
const RuntimeReset kReset("airlines.Player", [] {
    Held().reset();
    PlanningSlotsHeld() = nullptr;
    AirportWorthHeld() = nullptr;
});

}  // namespace

PlayerInventory& Player::Inventory() {
    if (!Held()) Held() = std::make_unique<PlayerInventory>();
    return *Held();
}

const PlanningSlotsConfig* Player::PlanningSlots() { return PlanningSlotsHeld(); }
void Player::SetPlanningSlotsConfig(const PlanningSlotsConfig* config) { PlanningSlotsHeld() = config; }
const AirportWorthInfo* Player::AirportWorthInfo() { return AirportWorthHeld(); }
void Player::SetAirportWorthInfo(const airport::AirportWorthInfo* info) { AirportWorthHeld() = info; }

}  // namespace airport

/*
 * Confirms a fuel order before it is placed. SetNewOrder stores the quantity, waiting time and
 * price, OpenActions draws them beside the airport's current fill, and CreateOrder places the
 * order, updates the depot popup and writes a history entry. CloseActions zeroes the stored
 * values, so SetNewOrder has to run again before each opening.
 */
#include "game/screens/buildables/FuelOrderPopup.h"

#include <cstdio>

#include "base/StringUtils.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/AbbreviationUtility.h"
#include "game/data/core/Utils.h"
#include "game/data/history/HistoryRecordId.h"
#include "game/data/tinkerholt/Times.h"
#include "game/screens/buildables/FuelDepotPopupInfo.h"
#include "game/services/airlines/PlayerOrderData.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/simulation/core/FuelOrderDelivery.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

std::string Duration(int64_t seconds) { return Tinkerholt::Extensions::Times::DisplayTimeFromSecondsWithoutSeconds(seconds, false); }

}  // namespace

// Returns a reference to the static pointer so that Awake and OnDestroy can assign through it; it
// is null until a popup awakes.
static FuelOrderPopup*& CurrentOrderPopup() {
    static FuelOrderPopup* popup = nullptr;
    return popup;
}

FuelOrderPopup* FuelOrderPopup::Instance() { return CurrentOrderPopup(); }

void FuelOrderPopup::Awake() {
    UIPopup::Awake();
    CurrentOrderPopup() = this;
}

void FuelOrderPopup::OnDestroy() {
    // Clears the pointer only if it still names this popup, since another one's Awake may have
    // replaced it.
    if (CurrentOrderPopup() == this) CurrentOrderPopup() = nullptr;
    UIPopup::OnDestroy();
}

void FuelOrderPopup::SetNewOrder(int32_t quantity, int64_t deliveryTime, int32_t price) {
    _quantity = quantity;
    // Holds a duration in seconds, not a moment: CreateOrder adds the current time to it. A value
    // of 3600 means one hour after confirming.
    _delivery = deliveryTime;
    _price = price;
}

std::string FuelOrderPopup::HistoryText(int32_t price, int32_t quantity, int64_t delivery) {
    std::string text = platform::Localization::Translate(kHistoryKey);
    text = StringUtils::Replace(text, "#PRICE", Utils::DisplayDollarValue(price, AbbreviationMode::None));
    text = StringUtils::Replace(text, "#FUEL", std::to_string(quantity));
    return StringUtils::Replace(text, "#TIME", Duration(delivery));
}

void FuelOrderPopup::OpenActions() {
    if (_canvas) _canvas->SetEnabled(true);
    double fuel = 0, capacity = 0;
    for (EngineFuelDepot* depot : SimulationEngine::EngineFuelDepots())
        if (depot) fuel += depot->CurrentFuel().Value();
    capacity = FuelDepotPopupInfo::PlacedCapacity();
    char text[96];
    std::snprintf(text, sizeof text, "%.1f / %.1f <sprite=2>", fuel, capacity);
    if (_airportCapacity) _airportCapacity->SetText(text);
    // Share() gives 0 when no capacity is placed, so the gauge is simply empty.
    if (_capacitySlider) _capacitySlider->SetValueWithoutNotify(FuelDepotPopupInfo::Share(fuel, capacity));
    if (_deliveryTime) _deliveryTime->SetText(Duration(_delivery));
    if (_quantityOrdered) _quantityOrdered->SetText("+ " + std::to_string(_quantity) + " <sprite=2>");
}

bool FuelOrderPopup::CreateOrder() {
    // Also refuses the 0 that CloseActions leaves, so a closed popup cannot place an order.
    if (_quantity <= 0) return false;
    if (!FuelOrderDelivery::CreateFuelOrder(_quantity, Tinkerholt::Extensions::Times::GetCurrentIrlTimestamp() + _delivery, _price)) return false;
    if (_fuelDepotPopup) _fuelDepotPopup->DisplayCurrentFuelOrder();
    // Must come before Close(), because closing may zero the values this text is built from.
    PlayerHistoryData::RecordHistoryItem(HistoryRecordId::OrderSent, HistoryText(_price, _quantity, _delivery), kHistoryExpiry, false);
    Close();
    return true;
}

void FuelOrderPopup::CloseActions() {
    if (_canvas) _canvas->SetEnabled(false);
    _delivery = 0;
    _price = 0;
    _quantity = 0;
}

}  // namespace airport

/*
 * Takes payment for a fuel order, keeps it as the one pending order, and later spreads it over the
 * depots. The pending row lives in PlayerOrderData::CurrentFuelOrder, and FuelIsNullEmpty is the
 * gate on both sides: creation needs it true, delivery needs it false. Creation pays first, then
 * publishes the row and writes it to an open save. Delivery ends by publishing a row of zeros,
 * which lets the next order be created.
 */
#include "game/simulation/core/FuelOrderDelivery.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/history/HistoryRecordId.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/services/airlines/PlayerOrderData.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/history/PlayerHistoryData.h"

namespace airport {
namespace {

constexpr const char* kDeliveredText = "Your fuel depots have been delivered {0} KL of Fuel";
constexpr int64_t kDeliveredExpiration = 600;
constexpr const char* kOrderErrorKey = "FloatingText/Equipment/OrderError";

bool Offline() { return LightSimulation::SimulationIsRunning().Value(); }

}  // namespace

bool FuelOrderDelivery::FuelIsNullEmpty() {
    const std::shared_ptr<FuelOrderRow>& order = PlayerOrderData::CurrentFuelOrder().Value();
    return !order || order->FuelQuantity() == 0;
}

bool FuelOrderDelivery::CreateFuelOrder(int32_t fuelQuantity, int64_t realDeliveryTime, int32_t price) {
    if (!FuelIsNullEmpty()) {
        engine::Debug::LogError(PlayerOrderData::kOrderPendingError);
        return false;
    }
    FinancialOperation payment(FinancialOperationId::FuelOrder, CurrencyType::Dollar, price, FinancialOperationCategory::Default, true);
    // Nothing has changed yet at this point, so a failed payment can simply return. Making the
    // order first would leave an unpaid one pending, and it would block the next.
    if (!CurrencyManager::Pay(payment, Lingwell::LocalizedString::FromKey(kOrderErrorKey).ToString(), true)) return false;
    auto order = std::make_shared<FuelOrderRow>(fuelQuantity, realDeliveryTime);
    PlayerOrderData::CurrentFuelOrder().SetValue(order);
    // With no save open the order is pending in memory only, and the call still returns true.
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateCurrentOrder(*order);
    return true;
}

bool FuelOrderDelivery::DeliverOrder(int64_t gameTime, bool alertPlayerOfDelivery) {
    if (FuelIsNullEmpty()) {
        engine::Debug::LogError(PlayerOrderData::kEmptyOrderError);
        return false;
    }
    const int32_t quantity = PlayerOrderData::CurrentFuelOrder().Value()->FuelQuantity();
    if (alertPlayerOfDelivery) engine::PlayerPrefs::SetInt(PlayerOrderData::kFuelOrderPreference, quantity);

    // The fullest depots first: what they cannot take of their share passes to the roomier ones.
    struct Depot {
        EngineFuelDepot* depot;
        float room;
    };
    std::vector<Depot> depots;
    // Room is measured once, at gameTime, before a depot is filled. It is negative for a depot
    // that holds more than its capacity.
    for (EngineFuelDepot* depot : SimulationEngine::EngineFuelDepots())
        if (depot) depots.push_back({depot, static_cast<float>(depot->Capacity(gameTime)) - depot->CurrentFuel().Value()});
    // The order decides how much is lost. With 100 to deliver and rooms of 10, 60 and 80, the
    // shares are 33.3, 45 and 45, so 10 + 45 + 45 is taken and nothing is left. Going from the
    // roomiest down, the last depot would be offered 33.3, take 10, and 23.3 would be lost.
    std::stable_sort(depots.begin(), depots.end(), [](const Depot& a, const Depot& b) { return a.room < b.room; });

    std::string text = kDeliveredText;
    text.replace(text.find("{0}"), 3, std::to_string(quantity));
    PlayerHistoryData::RecordHistoryItem(HistoryRecordId::FuelDelivered, text, kDeliveredExpiration, false);

    const bool offline = Offline();
    // A null save turns off both the depot writes and the order write below, during the offline
    // replay as well as with no save open.
    DatabaseUserSave* save = offline ? nullptr : UserSaveManager::UserSaveIfOpen();
    float remaining = static_cast<float>(quantity);
    size_t count = depots.size();
    for (const Depot& entry : depots) {
        // The count falls by one per depot, so it is 1 for the last one, which is offered all that
        // remains, and the division never meets 0.
        const float share = remaining / static_cast<float>(count);
        // A depot over its capacity (a capacity upgrade undone) takes nothing rather than giving
        // fuel back.
        const float amount = std::max(0.0f, std::min(entry.room, share));
        // A negative quantity takes fuel in; the depot is marked for its save (the offline replay
        // writes the marked depots with its batch at the end).
        const float taken = amount > 0.0f ? -entry.depot->SupplyFuel(-amount) : 0.0f;
        // Written even when the depot took nothing. It is marked clean only after a successful
        // write, so a failed one leaves its mark in place.
        if (save && save->UpdateFuelForDepot(entry.depot->UID(), entry.depot->CurrentFuel().Value())) entry.depot->SetClean();
        --count;
        remaining -= taken;
    }
    // No order is a row of zeros, never a missing row.
    PlayerOrderData::CurrentFuelOrder().SetValue(std::make_shared<FuelOrderRow>());
    if (save) save->UpdateCurrentOrder(FuelOrderRow{});
    engine::Debug::Log(PlayerOrderData::kDeliveredLog);
    return true;
}

}  // namespace airport

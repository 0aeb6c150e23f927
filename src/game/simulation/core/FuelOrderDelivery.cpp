// The delivery of the player's fuel order into the fuel depots (members of PlayerOrderData, which
// sits below the save and the simulation it reads and writes).
#include <algorithm>
#include <string>
#include <vector>

#include "game/services/airlines/PlayerOrderData.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "game/data/history/HistoryRecordId.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/FuelOrderRow.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/EngineFuelDepot.h"
#include "game/simulation/history/PlayerHistoryData.h"

namespace airport {
namespace {

constexpr const char* kDeliveredText = "Your fuel depots have been delivered {0} KL of Fuel";
constexpr int64_t kDeliveredExpiration = 600;

}  // namespace

bool PlayerOrderData::FuelIsNullEmpty() {
    const std::shared_ptr<FuelOrderRow>& order = CurrentFuelOrder().Value();
    return !order || order->FuelQuantity() == 0;
}

bool PlayerOrderData::DeliverOrder(int64_t gameTime, bool alertPlayerOfDelivery) {
    if (FuelIsNullEmpty()) {
        engine::Debug::LogError(kEmptyOrderError);
        return false;
    }
    const int32_t quantity = CurrentFuelOrder().Value()->FuelQuantity();
    if (alertPlayerOfDelivery) engine::PlayerPrefs::SetInt(kFuelOrderPreference, quantity);
    std::vector<EngineFuelDepot*> depots;
    for (EngineFuelDepot* depot : SimulationEngine::EngineFuelDepots())
        if (depot) depots.push_back(depot);
    float left = static_cast<float>(quantity);
    for (size_t i = 0; i < depots.size() && left > 0.0f; ++i) {
        EngineFuelDepot& depot = *depots[i];
        const float room = std::max(0.0f, static_cast<float>(depot.Capacity(gameTime)) - depot.CurrentFuel().Value());
        const float share = left / static_cast<float>(depots.size() - i);
        const float given = std::min(room, share);
        // A negative quantity takes fuel in; the depot is marked for its save.
        if (given > 0.0f) left -= -depot.SupplyFuel(-given);
    }
    const bool offline = LightSimulation::SimulationIsRunning().Value();
    DatabaseUserSave* save = UserSaveManager::UserSave();
    // The offline replay writes the marked depots and the order with its batch at the end.
    if (save && !offline) {
        for (EngineFuelDepot* depot : depots)
            if (save->UpdateFuelForDepot(depot->UID(), depot->CurrentFuel().Value())) depot->SetClean();
        save->UpdateCurrentOrder(FuelOrderRow{});
    }
    CurrentFuelOrder().SetValue(nullptr);
    std::string text = kDeliveredText;
    text.replace(text.find("{0}"), 3, std::to_string(quantity));
    PlayerHistoryData::RecordHistoryItem(HistoryRecordId::FuelDelivered, text, kDeliveredExpiration, false);
    return true;
}

}  // namespace airport

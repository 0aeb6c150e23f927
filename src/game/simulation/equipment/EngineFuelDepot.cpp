/*
 * Holds a depot's fuel stock, moves fuel in and out through one signed call, and lists the
 * stations it supplies. Capacity is looked up by game time, so refills and deliveries follow the
 * capacity upgrade. InitializeUpgrades() sets up the upgrade factories and stores the callback;
 * RestoreUpgrades() puts in the saved purchase times and relies on that stored callback to
 * subscribe again.
 */
#include "game/simulation/equipment/EngineFuelDepot.h"

#include <algorithm>

#include "game/simulation/history/PlayerHistoryData.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {

int32_t EngineFuelDepot::Capacity(int64_t time) const {
    const airport::EngineFuelDepotCapacity* capacity = EngineFuelDepotCapacity();
    return capacity ? capacity->GetCapacity(time) : 0;
}

// Marks the depot for saving even if it was already full, unlike SetCurrentFuel().
void EngineFuelDepot::Refill(int64_t time) {
    _currentFuel.SetValue(static_cast<float>(Capacity(time)));
    _isDirty = true;
}

float EngineFuelDepot::SupplyFuel(float quantity) {
    const float current = _currentFuel.Value();
    const float capacity = static_cast<float>(Capacity(GameEngine::GetTime()));
    // Only the upper side is bounded by the stock, so a negative quantity passes through: with 800
    // in stock, capacity 1000 and quantity -300, given starts at -300, is cut to -200 below, and
    // the stock ends at 1000.
    float given = std::min(quantity, current);
    // The depot keeps at most its capacity: a delivery fills the free room, a stock above it comes down.
    if (current - given > capacity) given = current - capacity;
    _currentFuel.SetValue(current - given);
    // Asking an empty depot for fuel moves nothing, so the alert is recorded when the stock runs
    // out and not again at each later request.
    if (given != 0.0f) {
        if (_currentFuel.Value() <= 0.0f)
            PlayerHistoryData::RecordHistoryItem(HistoryRecordId::NoFuel, Lingwell::LocalizedString::FromKey(kNoFuelText).ToString(),
                                                 kHistoryExpiration, true);
        _isDirty = true;
    }
    return given;
}

bool EngineFuelDepot::AddFuelStationIfPossible(const std::string& stationUID) {
    if (stationUID.empty()) return false;
    if (std::find(_suppliedFuelStations.begin(), _suppliedFuelStations.end(), stationUID) != _suppliedFuelStations.end()) return false;
    _suppliedFuelStations.Add(stationUID);
    return true;
}

int32_t EngineFuelDepot::UpgradeDailyCosts() const {
    int32_t sum = 0;
    if (const airport::EngineFuelDepotCapacity* capacity = EngineFuelDepotCapacity())
        sum = UpgradeTexts::SaturatedAdd32(sum, capacity->GetAdditionalDailyCosts());
    if (const airport::EngineEquipmentAoE* aoe = EngineEquipmentAoE()) sum = UpgradeTexts::SaturatedAdd32(sum, aoe->GetAdditionalDailyCosts());
    return sum;
}

void EngineFuelDepot::InitializeUpgrades(std::function<void(int32_t)> upgradeCallback) {
    EngineEquipment<EngineFuelDepotInfo>::InitializeUpgrades(upgradeCallback);
    if (!Config()) return;
    if (Config()->GetAoEInfo()) _aoeFactory.Initialize(Config()->GetAoEInfo(), UID());
    if (Config()->GetCapacityInfo()) _capacityFactory.Initialize(Config()->GetCapacityInfo(), UID());
    // Moved only now because the base class call above needs the callback too, and stored before
    // SubscribeToUpgrades(), which does nothing but clear when it is empty.
    _upgradeCallback = std::move(upgradeCallback);
    SubscribeToUpgrades();
}

void EngineFuelDepot::SubscribeToUpgrades() {
    // A restore replaces the purchase lists: the old subscriptions would watch lists no purchase reaches.
    _upgradeSubscriptions.Clear();
    if (!_upgradeCallback) return;
    // Each later purchase passes the new level count on (the placed depot's upgrade hook).
    auto subscribe = [this](auto* upgrade) {
        // Either upgrade can be null. The count passed on is that of the one upgrade bought, not a
        // sum of both.
        if (upgrade)
            _upgradeSubscriptions.Add(upgrade->UpgradeTimes().ObserveCountChanged().Subscribe(
                [callback = _upgradeCallback](const int& count) { callback(count); }));
    };
    subscribe(EngineFuelDepotCapacity());
    subscribe(EngineEquipmentAoE());
}

void EngineFuelDepot::RestoreUpgrades(const std::vector<EquipmentUpgradeRow>& row) {
    EngineEquipment<EngineFuelDepotInfo>::RestoreUpgrades(row);
    if (!Config()) return;
    // The saved rows are picked by configuration id, so each factory gets only its own upgrade's
    // times.
    if (const AoEInfo* aoe = Config()->GetAoEInfo()) _aoeFactory.SetUpgradeTimes(SavedTimesOf(row, aoe->Id()));
    if (const CapacityInfo* capacity = Config()->GetCapacityInfo()) _capacityFactory.SetUpgradeTimes(SavedTimesOf(row, capacity->Id()));
    SubscribeToUpgrades();
}

template class EngineBuildable<EngineFuelDepotInfo>;
template class EngineEquipment<EngineFuelDepotInfo>;

}  // namespace airport

/*
 * Turns changes of the twin's customer count into uncollected earnings, and those earnings into a
 * payment. A purchase while neither flag is set starts a timer on the game date; when it ends,
 * _readyToCollectGains replaces _collectTimerIsRunning, and CollectAccumulatedGains pays and
 * clears it. InitializeFromSave makes the subscriptions that drive this. RestoreInfoFromSave sets
 * the same twin values, so it raises _restoring to keep the handlers from taking them for new
 * business.
 */
#include "game/scene/buildables/terminal/Shop.h"

#include "game/scene/buildables/PlacedKinds.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "engine/GameObject.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/TapToCollect.h"
#include "game/simulation/core/GameDate.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"

namespace airport {

// The handlers capture this, so both groups are dropped before the members they use are destroyed.
Shop::~Shop() {
    _timerDisposable.Dispose();
    _subscriptions.Dispose();
}

std::vector<IEquipment*> Shop::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->Shops()) : std::vector<IEquipment*>{};
}

bool Shop::GameMayWrite() {
    return UserSaveManager::UserSave() && GameInitializationStatus::GameReady().Value() && !LightSimulation::SimulationIsRunning().Value();
}

void Shop::InitializeFromSave(BuilderStatus status) {
    QueuedTerminalEquipment::InitializeFromSave(status);
    // Without this test a second call would subscribe again, and one purchase would then add its
    // income twice.
    if (_following) return;
    _following = true;
    // The template's pin; a shop made without one gets the starting content's.
    _tapToCollect = GetComponentInChildren<TapToCollect>(true);
    if (!_tapToCollect) _tapToCollect = engine::GameObject::Create("TapToCollect", transform())->AddComponent<TapToCollect>();
    // The changes only, not the values the twin starts with.
    Twin().DailyCustomers.Skip(1).Subscribe([this](const int64_t& customers) { OnDailyCustomersChanged(customers); }).AddTo(_subscriptions);
    Twin().TotalRentEarned.Skip(1).Subscribe([this](const int64_t& total) { OnTotalRentEarnedChanged(total); }).AddTo(_subscriptions);
}

// A change to a non-zero count is one purchase, whatever the size of the step: at an income of 12,
// going from 4 to 5 adds 12. The earnings match the customers only if the count rises one at a
// time.
void Shop::OnDailyCustomersChanged(int64_t dailyCustomers) {
    if (_restoring || !GameMayWrite()) return;
    if (dailyCustomers != 0) {
        // A cooldown under way, or a pin still waiting, is left alone, so later customers do not
        // push the end time back.
        if (!_collectTimerIsRunning && !_readyToCollectGains) StartCollectTimer();
        Twin().UncollectedEarnings.SetValue(Twin().UncollectedEarnings.Value() + Twin().IncomeByPaxAmount());
        // The amount handed to the feedback is 0: it shows that the shop earned, not how much.
        if (!UIManager::IsExteriorView().Value()) UIElementsDisplayer::DisplayNewEarning(0, BuildableTransform().Position());
        return;
    }
    // The twin's new day: its reset values are saved.
    UserSaveManager::UserSave()->UpdateShop(Twin().SaveRow(*this));
}

void Shop::OnTotalRentEarnedChanged(int64_t /*total*/) {
    // The _restoring test matters here: the restore sets the rent before the customers and the
    // daily cash, and a row written at that point would hold half-restored values.
    if (!_restoring && GameMayWrite()) UserSaveManager::UserSave()->UpdateShopRent(Twin().SaveRow(*this));
}

void Shop::StartCollectTimer() {
    GameDate* date = GameEngine::GetGameDate();
    // Without a game date both flags stay false, so the next purchase tries again.
    if (!date) return;
    // With no configuration the cooldown is 0 minutes and ends at the next change of the date,
    // because the subscription skips the current value.
    const double minutes = Configuration() ? Configuration()->TapGameplayCooldown() : 0.0;
    _coolDownEndTime = date->Date.Value().AddMinutes(minutes);
    // Set replaces the previous cooldown's subscription, so one at most is followed.
    _timerDisposable.Set(date->Date.Skip(1).Subscribe([this](const DateTime& time) { OnEngineDayStart(time); }));
    _collectTimerIsRunning = true;
}

// Runs at every change of the game date, not only at a new day. The subscription outlives the
// cooldown, and the first test makes those further calls do nothing. A cooldown of 30 minutes
// begun at 10:00 is over at 10:30 exactly, as the comparison includes the end time.
void Shop::OnEngineDayStart(const DateTime& time) {
    if (!_collectTimerIsRunning) return;
    _readyToCollectGains = time >= _coolDownEndTime;
    if (!_readyToCollectGains) return;
    UIElementsDisplayer::ShopEarningsTapToCollect(this, true);
    _collectTimerIsRunning = false;
}

int64_t Shop::CollectedAmount(int64_t uncollected, int64_t incomePerPassenger) {
    // Guards the division below: with no income per passenger there is no customer count to
    // derive, hence no bonus.
    if (incomePerPassenger <= 0) return uncollected;
    const int64_t customers = uncollected / incomePerPassenger;
    // The fraction is dropped: 120 uncollected at 12 each is 10 customers, a bonus of 3.5 cut to
    // 3, and 123 paid. One or two customers bring no bonus.
    const auto bonus = static_cast<int64_t>(static_cast<float>(customers) * GainsOnCollectBonusPercentage);
    return uncollected + bonus;
}

void Shop::CollectAccumulatedGains() {
    if (!_readyToCollectGains) return;
    if (_tapToCollect) _tapToCollect->Collect();
    UIElementsDisplayer::ShopEarningsTapToCollect(this, false);
    // Computed before the uncollected amount is set to 0 below.
    const int64_t amount = CollectedAmount(Twin().UncollectedEarnings.Value(), Twin().IncomeByPaxAmount());
    CurrencyManager::AddAmount(
        FinancialOperation(FinancialOperationId::ShopSales, CurrencyManager::GetInfo(CurrencyType::Dollar), amount, FinancialOperationCategory::Default, true));
    UIElementsDisplayer::MicroInfoBuilder(GetBuildablePosition(), amount);
    // Paid once: the uncollected amount goes and the totals grow whether or not the save may be
    // written now (a later collection would pay it again otherwise).
    Twin().TotalCashEarned.SetValue(Twin().TotalCashEarned.Value() + amount);
    Twin().DailyCashEarned.SetValue(Twin().DailyCashEarned.Value() + amount);
    Twin().UncollectedEarnings.SetValue(0);
    // The row is built from the twin, so it is written after the new totals and the cleared amount
    // are in place.
    if (GameMayWrite()) UserSaveManager::UserSave()->UpdateShop(Twin().SaveRow(*this));
    _onTapSubject.OnNext(amount);
    // Observers of the tap subject still see the shop as ready; from here on the next purchase can
    // start a new cooldown.
    _readyToCollectGains = false;
}

void Shop::Select() {
    // The tap is used up by the collection, which clears the ready flag, so the next tap selects
    // the shop as usual.
    if (CurrentBuilderStatus() == BuilderStatus::Active && !Twin().Closed().Value() && _readyToCollectGains) {
        CollectAccumulatedGains();
        return;
    }
    QueuedTerminalEquipment::Select();
}

bool Shop::TrySell() {
    const bool pinShown = _readyToCollectGains;
    // A refused sale returns before the pin is touched, and the gains can still be collected.
    if (!QueuedTerminalEquipment::TrySell()) return false;
    if (pinShown) UIElementsDisplayer::ShopEarningsTapToCollect(this, false);
    return true;
}

void Shop::RestoreInfoFromSave(const BuildableRow& row) {
    QueuedTerminalEquipment::RestoreInfoFromSave(row);
    // A row of another type gets the base class's restore only.
    const auto* shopRow = dynamic_cast<const ShopRow*>(&row);
    if (!shopRow) return;
    // The saved values are no purchase and no rent.
    _restoring = true;
    // A saved total of 500 with 60 uncollected comes back as 560, with nothing left to collect.
    Twin().TotalCashEarned.SetValue(shopRow->TotalCashEarned() + shopRow->UncollectedEarnings());
    Twin().TotalRentEarned.SetValue(shopRow->RentEarnings());
    Twin().DailyCustomers.SetValue(shopRow->DailyCustomers());
    Twin().DailyCashEarned.SetValue(shopRow->DailyCustomers() * Twin().IncomeByPaxAmount() + shopRow->UncollectedEarnings());
    Twin().UncollectedEarnings.SetValue(0);
    _restoring = false;
}

template class BuildableWithEngineEquivalent<EngineShop>;
template class Equipment<EngineShop>;
template class QueuedTerminalEquipment<EngineShop>;

}  // namespace airport

#pragma once
// A shop of the terminal: queue equipment whose customers add its income per passenger to its
// uncollected earnings. The first purchase while idle starts a cooldown of the configured game
// minutes; at its end the tap-to-collect pin shows, and a tap on it (or selecting the shop) pays
// the uncollected earnings plus 0.35 a customer served since the last collection. Its totals,
// rent and customers are kept in its row. A purchase queues the money-earning feedback over the
// shop (not in the exterior view), a collection plays its pin's sound and queues the amount paid;
// the pin and the markers are the HUD marker state's.
#include <cstdint>
#include <vector>

#include "base/DateTime.h"
#include "game/scene/buildables/KindSaveHooks.h"
#include "game/scene/buildables/terminal/QueuedTerminalEquipment.h"
#include "rx/CompositeDisposable.h"
#include "rx/SerialDisposable.h"
#include "rx/Subject.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/core/EngineShop.h"

namespace airport {

class TapToCollect;

// Instantiated once, in Shop.cpp.
extern template class BuildableWithEngineEquivalent<EngineShop>;
extern template class Equipment<EngineShop>;
extern template class QueuedTerminalEquipment<EngineShop>;

class Shop : public QueuedTerminalEquipment<EngineShop> {
public:
    static constexpr float GainsOnCollectBonusPercentage = 0.35f;

    AIRPORT_EQUIPMENT_SAVE_HOOKS(ShopRow, DatabaseUserSave::ShopTable, this->engineBuildable.SaveRow(*this))
    std::vector<IEquipment*> GetListOfSameEquipments() const override;
    // Its twin set up, it follows its customers and rent.
    void InitializeFromSave(BuilderStatus status) override;
    // Uncollected earnings left in the save count into the totals and are not paid.
    void RestoreInfoFromSave(const BuildableRow& row) override;
    // A ready, open, active shop collects instead of being selected.
    void Select() override;
    // Refused while open when its configuration asks to close it first; sold, its pin goes.
    bool TrySell() override;

    // The amount a collection pays: u plus 0.35 for each customer served (u / p of them).
    static int64_t CollectedAmount(int64_t uncollected, int64_t incomePerPassenger);
    bool ReadyToCollectGains() const { return _readyToCollectGains; }
    bool CollectTimerIsRunning() const { return _collectTimerIsRunning; }
    int32_t RentEarnings() const { return Twin().RentEarnings(); }
    // Pays the uncollected earnings with their bonus, once the cooldown is over.
    void CollectAccumulatedGains();
    // Each collection's amount.
    rx::Subject<int64_t>& OnTapSubject() { return _onTapSubject; }
    TapToCollect* PinSound() const { return _tapToCollect; }

private:
    // The save is open, the game ready and no offline replay runs.
    static bool GameMayWrite();
    void OnDailyCustomersChanged(int64_t dailyCustomers);
    void OnTotalRentEarnedChanged(int64_t total);
    void StartCollectTimer();
    void OnEngineDayStart(const DateTime& time);

    bool _collectTimerIsRunning = false;
    bool _readyToCollectGains = false;
    DateTime _coolDownEndTime;
    rx::SerialDisposable _timerDisposable;
    rx::CompositeDisposable _subscriptions;
    rx::Subject<int64_t> _onTapSubject;
    bool _following = false;
    bool _restoring = false;
    TapToCollect* _tapToCollect = nullptr;

public:
    ~Shop() override;
};

}  // namespace airport

#pragma once
// The static holder of small player-wide state: the stream of purchased upgrades that missions
// and analytics follow, and the passenger totals that each finished flight adds to. The player's
// names and feature flags come with the player profile, which also restores the totals from the
// save's "pax" row at load.
#include <cstdint>

#include "game/data/config/UpgradePurchaseInfo.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {

class PlayerData {
public:
    // Every upgrade purchase, in purchase order.
    static rx::Subject<UpgradePurchaseInfo>& OnUpgradePurchased();

    // Called by an equipment upgrade after a purchase: broadcasts "Equipment Upgraded By Player"
    // with the configuration and the upgrade's Level, then publishes the purchase.
    static void OnUpgrade(const UpgradePurchaseInfo& info);

    // Passenger totals of the whole game: seats of departing flights (the passengers that could
    // have boarded), passengers welcomed (arriving and departing seats) and passengers boarded.
    // Each increase writes its total to the save's "pax" row unless the offline simulation runs
    // (its result is written when it ends).
    static int64_t TheoreticalBoardedPaxCount();
    static rx::ReactiveProperty<int64_t>& TotalPaxCount();
    static rx::ReactiveProperty<int64_t>& BoardedPaxCount();
    static void IncreaseOnDepartureTotalPaxCount(int64_t count);
    static void IncreaseTotalPaxCount(int64_t count);
    static void IncreaseTotalBoardedPaxCount(int64_t count);
    // The totals as saved (the save loader's restore); nothing is written back.
    static void RestorePaxTotals(int64_t theoreticalBoarded, int64_t total, int64_t boarded);
};

}  // namespace airport

#pragma once
// The static holder of small player-wide state: the player's and the airport's names, the stream
// of purchased upgrades that missions and analytics follow, the passenger totals that each
// finished flight adds to, and the flags of the features the player has used. The save loader
// restores the totals and the flags (save/loading/LoadSave.cpp).
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/config/UpgradePurchaseInfo.h"
#include "game/services/airlines/UsedFeatureRow.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {

class PlayerData {
public:
    static constexpr const char* UserNamePlayerPrefKey = "Username";
    static constexpr const char* DefaultUsername = "Default";
    static constexpr const char* AirportNamePlayerPrefKey = "AirportName";
    static constexpr const char* DefaultAirportName = "DefaultAirport";

    // The names as the profile panels show them, kept in the preferences only.
    static std::string UserName();
    static void SetUserName(const std::string& userName);
    static std::string AirportName();
    static void SetAirportName(const std::string& airportName);

    // One row per feature id of the configuration (GameData::AllFeatureIds), in its order, none
    // used; called while the configuration loads. A new save stores these rows; a loaded save's
    // rows replace them (SetFeatureRows).
    static void CreateFeatureRows();
    static void SetFeatureRows(std::vector<UsedFeatureRow> rows);
    static std::vector<UsedFeatureRow>& FeatureRows();
    // The row of exactly that id (case-sensitive), null when there is none.
    static UsedFeatureRow* GetFeatureRow(const std::string& featureId);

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
    // The totals as saved (the save loader's restore, in the order theoretical boarded, boarded,
    // total); nothing is written back.
    static void RestorePaxTotals(int64_t theoreticalBoarded, int64_t total, int64_t boarded);
    static void SetOnDepartureTotalPaxCount(int64_t capacity);
    static void SetTotalPaxCount(int64_t totalPax);
    static void SetTotalBoardedPaxCount(int64_t boardedPax);
};

}  // namespace airport

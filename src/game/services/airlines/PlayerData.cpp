/*
 * Holds the purchase stream, the passenger totals and the used-feature rows in function-local
 * statics, while the names go straight to the preferences. The Increase methods add to a total and
 * pass the new sum to WriteTotal; the Set and Restore methods change the same totals without
 * writing. Upgrade purchases leave through OnUpgrade, first as a broadcast, then on the stream. A
 * reset replaces the stream and the totals, so references obtained before it must be fetched
 * again.
 */
#include "game/services/airlines/PlayerData.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/GameData.h"
#include "game/data/core/BroadcastEvents.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/ProgressRecording.h"

namespace airport {
namespace {

std::unique_ptr<rx::Subject<UpgradePurchaseInfo>>& Purchases() {
    static auto subject = std::make_unique<rx::Subject<UpgradePurchaseInfo>>();
    return subject;
}
struct PaxTotals {
    int64_t theoreticalBoarded = 0;
    rx::ReactiveProperty<int64_t> total{0};
    rx::ReactiveProperty<int64_t> boarded{0};
};
std::unique_ptr<PaxTotals>& Totals() {
    static auto totals = std::make_unique<PaxTotals>();
    return totals;
}
std::vector<UsedFeatureRow>& Features() {
    static std::vector<UsedFeatureRow> rows;
    return rows;
}

const RuntimeReset kReset("airlines.PlayerData", [] {
    // New objects rather than cleared values: the old subject and properties go away together with
    // their subscribers. The names in the preferences are untouched.
    Purchases() = std::make_unique<rx::Subject<UpgradePurchaseInfo>>();
    Totals() = std::make_unique<PaxTotals>();
    Features().clear();
});

void WriteTotal(const char* column, int64_t total) {
    if (ProgressRecording::OfflineRunning()) return;
    // The hook gets the whole new total, not the increment: 100 raised by 30 is passed as 130.
    if (const auto& update = ProgressRecording::Hooks().updatePaxTotal) update(column, total);
}

}  // namespace

rx::Subject<UpgradePurchaseInfo>& PlayerData::OnUpgradePurchased() { return *Purchases(); }

// The setters run in another order than the parameters. Boarded is set before total, so a
// subscriber of the total already reads the restored boarded count.
void PlayerData::RestorePaxTotals(int64_t theoreticalBoarded, int64_t total, int64_t boarded) {
    SetOnDepartureTotalPaxCount(theoreticalBoarded);
    SetTotalBoardedPaxCount(boarded);
    SetTotalPaxCount(total);
}

void PlayerData::SetOnDepartureTotalPaxCount(int64_t capacity) { Totals()->theoreticalBoarded = capacity; }
void PlayerData::SetTotalPaxCount(int64_t totalPax) { Totals()->total.SetValue(totalPax); }
void PlayerData::SetTotalBoardedPaxCount(int64_t boardedPax) { Totals()->boarded.SetValue(boardedPax); }

std::string PlayerData::UserName() { return engine::PlayerPrefs::GetString(UserNamePlayerPrefKey, DefaultUsername); }
void PlayerData::SetUserName(const std::string& userName) { engine::PlayerPrefs::SetString(UserNamePlayerPrefKey, userName); }
std::string PlayerData::AirportName() { return engine::PlayerPrefs::GetString(AirportNamePlayerPrefKey, DefaultAirportName); }
void PlayerData::SetAirportName(const std::string& airportName) { engine::PlayerPrefs::SetString(AirportNamePlayerPrefKey, airportName); }

void PlayerData::CreateFeatureRows() {
    std::vector<UsedFeatureRow> rows;
    for (const std::string& id : GameData::AllFeatureIds()) rows.emplace_back(id, false);
    Features() = std::move(rows);
}

// Replacing the vector invalidates the row pointers that GetFeatureRow returned earlier.
void PlayerData::SetFeatureRows(std::vector<UsedFeatureRow> rows) { Features() = std::move(rows); }
std::vector<UsedFeatureRow>& PlayerData::FeatureRows() { return Features(); }

UsedFeatureRow* PlayerData::GetFeatureRow(const std::string& featureId) {
    for (UsedFeatureRow& row : Features())
        if (row.FeatureId() == featureId) return &row;
    return nullptr;
}

// Subscribers see the flag before the hook writes it. Unlike the passenger totals, the write also
// goes out while the offline simulation runs.
void UsedFeatureRow::SetUsed() {
    if (_hasBeenUsed.Value()) return;
    _hasBeenUsed.SetValue(true);
    if (const auto& write = ProgressRecording::Hooks().setFeatureUsed) write(_featureId, true);
}

void PlayerData::OnUpgrade(const UpgradePurchaseInfo& info) {
    // A purchase that carries no upgrade is broadcast with level 0.
    const int32_t level = info.upgrade ? info.upgradeLevel : 0;
    platform::Messenger::Broadcast<const UpgradeInfo*, int32_t>(BroadcastEvents::EquipmentUpgraded, info.upgradeInfo, level);
    OnUpgradePurchased().OnNext(info);
}

int64_t PlayerData::TheoreticalBoardedPaxCount() { return Totals()->theoreticalBoarded; }
rx::ReactiveProperty<int64_t>& PlayerData::TotalPaxCount() { return Totals()->total; }
rx::ReactiveProperty<int64_t>& PlayerData::BoardedPaxCount() { return Totals()->boarded; }

void PlayerData::IncreaseOnDepartureTotalPaxCount(int64_t count) {
    Totals()->theoreticalBoarded += count;
    WriteTotal("theoretical_boarded_pax", Totals()->theoreticalBoarded);
}

void PlayerData::IncreaseTotalPaxCount(int64_t count) {
    TotalPaxCount().SetValue(TotalPaxCount().Value() + count);
    WriteTotal("total_pax", TotalPaxCount().Value());
}

void PlayerData::IncreaseTotalBoardedPaxCount(int64_t count) {
    BoardedPaxCount().SetValue(BoardedPaxCount().Value() + count);
    WriteTotal("boarded_pax", BoardedPaxCount().Value());
}

}  // namespace airport

#include "game/services/airlines/PlayerData.h"

#include <memory>

#include "base/RuntimeRegistry.h"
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

const RuntimeReset kReset("airlines.PlayerData", [] {
    Purchases() = std::make_unique<rx::Subject<UpgradePurchaseInfo>>();
    Totals() = std::make_unique<PaxTotals>();
});

void WriteTotal(const char* column, int64_t total) {
    if (ProgressRecording::OfflineRunning()) return;
    if (const auto& update = ProgressRecording::Hooks().updatePaxTotal) update(column, total);
}

}  // namespace

rx::Subject<UpgradePurchaseInfo>& PlayerData::OnUpgradePurchased() { return *Purchases(); }

void PlayerData::RestorePaxTotals(int64_t theoreticalBoarded, int64_t total, int64_t boarded) {
    Totals()->theoreticalBoarded = theoreticalBoarded;
    Totals()->total.SetValue(total);
    Totals()->boarded.SetValue(boarded);
}

void PlayerData::OnUpgrade(const UpgradePurchaseInfo& info) {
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

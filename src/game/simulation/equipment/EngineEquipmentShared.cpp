/*
 * Holds the parts of the equipment twins that don't depend on their configuration class, so the
 * EngineEquipment template can call them for every T. The functions keep no state: wear, waiting
 * times and upgrades come in as arguments. Wear passes through the clamp before it reaches the
 * alert, and the three waiting lists are folded into one score that the caller turns into a
 * ranking.
 */
#include "game/simulation/equipment/EngineEquipmentShared.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/NumberFormat.h"
#include "base/Rounding.h"
#include "engine/Color.h"
#include "game/data/core/StringExtensions.h"
#include "game/simulation/history/PlayerHistoryData.h"
#include "game/simulation/equipment/EngineEquipmentAsphalt.h"
#include "game/simulation/equipment/EngineEquipmentWearReduction.h"
#include "game/simulation/equipment/UpgradeTexts.h"

namespace airport {
namespace {

// Adds one list's penalty points to the running score, so a higher result means longer waits. With
// thresholds 5 and 15, waits of 4, 10 and 20 add 0, 50 and 100; a wait of exactly 5 or 15 adds 50.
float ScoreOf(const std::vector<float>& waitingTimes, const WaitingTimesSatisfactionTable& table, float score) {
    for (float waitingTime : waitingTimes) {
        if (waitingTime < static_cast<float>(table.PositiveWaitThreshold)) continue;
        score += waitingTime <= static_cast<float>(table.NegativeWaitThreshold) ? 50.0f : 100.0f;
    }
    return score;
}

}  // namespace

void EngineEquipmentShared::CheckCompatibility(bool condition, const char* message) {
    if (!condition) throw std::logic_error(message);
}

float EngineEquipmentShared::ClampFraction(float value) {
    // std::clamp would hand NaN back unchanged, since its comparisons with NaN are all false, and
    // the wear sum would then stay NaN.
    if (std::isnan(value)) return 0.0f;
    return std::clamp(value, 0.0f, 1.0f);
}

std::optional<std::string> EngineEquipmentShared::WearAlertText(const std::string& equipmentName, float wear) {
    // Exactly half worn gives no text, and the negated comparison turns NaN away too. A wear of
    // 0.6 reads "notable" and 0.8 "critical".
    if (!(wear > 0.5f)) return std::nullopt;
    const std::string level = wear > 0.7f ? StringExtensions::ToColored("critical", engine::Color(1.0f, 0.0f, 0.0f, 1.0f))
                                          : StringExtensions::ToColored("notable", engine::Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f));
    return equipmentName + " has a " + level + " wear level (" + NumberFormat::Format(wear * 100.0f) + "%)";
}

void EngineEquipmentShared::RecordWearAlert(const std::string& equipmentName, float wear) {
    // Runs on each call with wear above one half, not just when a limit is crossed, so repeated
    // wear events record repeated alerts.
    if (std::optional<std::string> text = WearAlertText(equipmentName, wear))
        PlayerHistoryData::RecordHistoryItem(HistoryRecordId::WearAlert, *text, WearAlertExpiration, true);
}

float EngineEquipmentShared::AverageWaitingScore(const std::vector<float>& lowCost, const std::vector<float>& domestic,
                                                 const std::vector<float>& international, const BuildableWaitingTimesRankingInfo& rating) {
    const size_t total = lowCost.size() + domestic.size() + international.size();
    // At least 1, so that three empty lists score 0 instead of dividing zero by zero.
    const float count = static_cast<float>(std::max<size_t>(total, 1));
    float score = 0.0f;
    // Each list is judged by its own table, but the sum is divided by the number of waits, so a
    // subsidiary with more waits weighs more.
    score = ScoreOf(lowCost, rating.LowcostSatisfactionTable(), score);
    score = ScoreOf(domestic, rating.DomesticSatisfactionTable(), score);
    score = ScoreOf(international, rating.InternationalSatisfactionTable(), score);
    return Rounding::Round(score / count);
}

FinancialOperationId EngineEquipmentShared::DailyCostId(EngineBuildableKind kind, HaulType rampHaul, const std::string& uid) {
    switch (kind) {
        case EngineBuildableKind::CheckInDesk: return FinancialOperationId::CheckInDeskCosts;
        case EngineBuildableKind::SecurityGate: return FinancialOperationId::SecurityGateCosts;
        case EngineBuildableKind::PoliceControl: return FinancialOperationId::PoliceControlCosts;
        case EngineBuildableKind::BoardingDesk: return FinancialOperationId::BoardingDeskCosts;
        // Only this kind reads rampHaul. Each inner case returns or throws, so control can't fall
        // into the next kind. EngineEquipment's default haul, GeneralAviation, ends in the throw,
        // so a twin of this kind has to override DailyCostRampHaul.
        case EngineBuildableKind::Ramp:
            switch (rampHaul) {
                case HaulType::ShortHaul: return FinancialOperationId::ShortHaulRampCosts;
                case HaulType::MediumHaul: return FinancialOperationId::MediumHaulRampCosts;
                case HaulType::LongHaul: return FinancialOperationId::LongHaulRampCosts;
                default: throw std::out_of_range("rampHaul: ramp " + uid + " has no daily-cost id for its haul type");
            }
        case EngineBuildableKind::GeneralAviationRamp: return FinancialOperationId::GeneralAviationRampCosts;
        case EngineBuildableKind::Runway: return FinancialOperationId::RunwayCosts;
        case EngineBuildableKind::Taxiway: return FinancialOperationId::TaxiwayCosts;
        case EngineBuildableKind::Shop: return FinancialOperationId::ShopCosts;
        // Depots and stations share one id, so the id alone can't tell their costs apart in the
        // ledger.
        case EngineBuildableKind::FuelDepot:
        case EngineBuildableKind::FuelStation: return FinancialOperationId::FuelServiceExpenses;
        case EngineBuildableKind::CateringBuilding: return FinancialOperationId::CateringServiceExpenses;
        case EngineBuildableKind::InspectionBuilding: return FinancialOperationId::InspectionServiceExpenses;
        case EngineBuildableKind::ATC: return FinancialOperationId::ATCCosts;
        case EngineBuildableKind::AdministrativeBuilding: return FinancialOperationId::AdministrativeBuildingExpenses;
        case EngineBuildableKind::VehicleDepot: return FinancialOperationId::VehicleDepotCosts;
        case EngineBuildableKind::PlaneHangar: return FinancialOperationId::PlaneHangarExpenses;
        default: throw std::out_of_range("UID: equipment " + uid + " has no daily-cost id");
    }
}

// A null upgrade means no reduction, so wear increases apply in full.
float EngineEquipmentShared::WearReductionOf(const EngineEquipmentWearReduction* wearReduction) {
    return wearReduction ? wearReduction->GetReductionPercentage() : 0.0f;
}

int32_t EngineEquipmentShared::ResistanceWithAsphalt(int32_t baseResistance, const EngineEquipmentAsphalt* asphalt, int64_t time) {
    // The bonus is that of the level in effect at the given time, and the sum stops at the 32-bit
    // limits instead of wrapping around.
    return asphalt ? UpgradeTexts::SaturatedAdd32(baseResistance, asphalt->GetResistanceBonus(time)) : baseResistance;
}

}  // namespace airport

#pragma once
// What every EngineEquipment<T> computes alike, whatever its configuration class: the texts of
// its checks, the wear alert, the waiting-time score and the daily-cost ledger id of each kind.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/core/HaulType.h"
#include "game/data/core/Ranking.h"
#include "game/data/config/BuildableWaitingTimesRankingInfo.h"
#include "game/data/core/FinancialOperationId.h"
#include "game/simulation/core/IEngineBuildable.h"

namespace airport {

class EngineEquipmentAsphalt;
class EngineEquipmentWearReduction;

class EngineEquipmentShared {
public:
    static constexpr const char* WearOutError = "This equipment can't wear out according to its configuration file";
    static constexpr const char* RatePercentageError = "This equipment can't have a rate percentage according to its configuration file";
    static constexpr const char* PeakTimeError = "This equipment can't have a peak time according to its configuration file";
    static constexpr const char* FlightPerformanceError =
        "This equipment can't have a flight performance according to its configuration file";
    static constexpr const char* CloseError = "This equipment can't be closed according to its configuration file";
    static constexpr const char* SaveWearError = "Please define SaveCurrentWear() for this class!";
    static constexpr const char* SaveWearResistanceError = "Please define SaveCurrentWearResistance() for this class!";
    static constexpr const char* NegativeWaitingTimeError = "Recorded a negative waiting time!";
    static constexpr const char* NoRatingSystemError = "Calling GetPerformance on an equipment that has no rating system!!";
    static constexpr int64_t WearAlertExpiration = 600;

    // Throws std::logic_error with the message when the condition is false.
    static void CheckCompatibility(bool condition, const char* message);

    // A fraction within [0, 1]; NaN counts as 0.
    static float ClampFraction(float value);

    // Of the paved kinds (runway, taxiway, ramps): the wear-reduction upgrade's percentage (0
    // without one), and the configured wear resistance raised by the asphalt's bonus at a time.
    static float WearReductionOf(const EngineEquipmentWearReduction* wearReduction);
    static int32_t ResistanceWithAsphalt(int32_t baseResistance, const EngineEquipmentAsphalt* asphalt, int64_t time);

    // The history text of a wear above 0.5: "{name} has a {notable|critical} wear level ({wear×100}%)",
    // critical (red) above 0.7; none at or below 0.5 (or NaN).
    static std::optional<std::string> WearAlertText(const std::string& equipmentName, float wear);
    // Records that alert in the player's history (a warning).
    static void RecordWearAlert(const std::string& equipmentName, float wear);

    // The score of the waiting times, each 0 below the table's positive threshold, 50 up to its
    // negative threshold, else 100, averaged over their count (at least 1) and taken to the
    // nearest whole number, halves to even.
    static float AverageWaitingScore(const std::vector<float>& lowCost, const std::vector<float>& domestic,
                                     const std::vector<float>& international, const BuildableWaitingTimesRankingInfo& rating);

    // The ledger id of a kind's daily costs; a ramp's is its haul's. A kind without one, or a ramp
    // of another haul, throws std::out_of_range naming the equipment's UID.
    static FinancialOperationId DailyCostId(EngineBuildableKind kind, HaulType rampHaul, const std::string& uid);
};

}  // namespace airport

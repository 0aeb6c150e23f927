#pragma once
// What every Equipment<T> computes and does alike, whatever its twin: the texts it logs and shows,
// its numbering among its kind, the repair cost of a wear and its payment, the rating read back
// from the save, the hour listener and the writes of its columns.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/core/CustomException.h"
#include "game/data/core/Ranking.h"
#include "game/data/core/StackTraces.h"

namespace airport {

class Buildable;
class EquipmentInfo;
class IEngineEquipment;
class IEquipment;

// Reported for an equipment state the game cannot use (a twin without rotation, a saved rating
// that names no ranking, a rating that fits no interval); the step goes on with its safe default.
class EquipmentCustomException : public CustomException {
public:
    explicit EquipmentCustomException(const std::string& message, std::exception_ptr innerException = nullptr)
        : CustomException(message, innerException, StackTraces::Current()) {}
};

class EquipmentShared {
public:
    // Above this condition percentage a repair costs nothing.
    static constexpr float RepairThresholdPercentage = 99.0f;

    static constexpr const char* GetRatingError = "Attempted to get performance rating on an equipment with no performance rating!";
    static constexpr const char* SetRatingError = "Attempted to set performance rating on an equipment with no performance rating!";
    static constexpr const char* UpdateRatingError =
        "Attempted to update performance rating on an equipment with no performance rating!";
    static constexpr const char* SavePerformanceUpdateError = "Please define SavePerformanceUpdate() for this class!";

    static constexpr const char* LastEquipmentErrorCloseKey = "FloatingText/Equipment/LastEquipmentErrorClose";
    static constexpr const char* CloseUsedEquipmentKey = "FloatingText/Equipment/CloseUsedEquipment";
    static constexpr const char* RepairFundsErrorKey = "FloatingText/Equipment/RepairFundsError";
    static constexpr const char* NotClosedErrorKey = "FloatingText/Equipment/NotClosedError";
    static constexpr const char* BuildableIsRepairedKey = "GenericFeedback/BuildableIsRepaired/Buildable";
    static constexpr const char* BuildableIsRepairedIcon = "Icons/SP_Icon_BuildTime";
    static constexpr const char* EquipmentPlaceholder = "#EQUIPMENT";
    static constexpr const char* BuildablePlaceholder = "#BUILDABLE";

    // The smallest number from 1 up that is not taken: 3 with 1, 2 and 4 taken, 1 with none.
    static int32_t FirstFreeIndex(std::vector<int32_t> taken);
    // The numbers of the game engine's inactive buildables whose class is exactly that one (a
    // derived class does not count), leaving out self.
    static std::vector<int32_t> InactiveIndicesOfClass(const std::type_info& type, const IEquipment* self);

    // The dollars a repair costs at that wear (0 new .. 1 worn out): 0 when the configuration
    // cannot be repaired (or is missing) and while the condition, ceiling((1 - wear) × 100), is above
    // RepairThresholdPercentage; else wear × 100 × the cost per wear percent, in single precision,
    // truncated toward zero (saturating at the 32-bit limits).
    static int32_t RepairCost(const EquipmentInfo* info, float wear);
    // Pays a repair in dollars (ledger id Repairs, category Default, notified), even beyond the
    // balance; false when the payment is refused.
    static bool PayRepair(int32_t cost);
    // "Equipment Repaired By Player" with the configuration, then the player's feedback.
    static void AnnounceRepair(const EquipmentInfo& info, const std::string& buildableName);

    // The rating of the twin's recorded waiting times; one that fits no interval of the rating
    // system is reported and the previous rating kept.
    static Ranking RateOrKeep(const IEngineEquipment& twin, Ranking previous, const std::string& uid);
    // The saved rating: its member name ignoring case, A when there is none. A text that names no
    // ranking is reported (naming the equipment) and gives A.
    static Ranking RankingFromSave(const std::optional<std::string>& rating, const std::string& uid);
    // A restore handed a row of another kind than equipment: reported, the equipment columns skipped.
    static void ReportNotAnEquipmentRow(const std::string& uid);

    // The game engine's hour listeners.
    using HourListener = std::shared_ptr<const std::function<void()>>;
    static HourListener MakeHourListener(std::function<void()> callback);
    // False when there is no game engine to listen to.
    static bool AddHourListener(const HourListener& listener);
    static void RemoveHourListener(const HourListener& listener);

    // The equipment's columns in its kind's table ("closed" and "closed_date"; "wear_percentage";
    // "wear_resistance"); nothing while no save is open.
    static void SaveClosed(const std::string& tableName, const IEquipment& equipment);
    static void SaveWear(const std::string& tableName, const IEquipment& equipment);
    static void SavePerformanceRating(const std::string& tableName, const IEquipment& equipment);
    static void SaveWearResistance(const std::string& tableName, const IEquipment& equipment);

    // Once the view controller's skin is ready, its wear views take the wear read at that moment.
    static void UpdateWearViewsWhenSkinReady(Buildable& buildable, std::function<float()> currentWear);

    // The configuration's cantCloseLast: the last open equipment of the kind must stay open.
    static bool CantCloseLast(const Buildable& buildable);

    // The player's feedback (the generic feedback popup).
    static void ShowLastEquipmentCloseError(const std::string& buildableName);
    static void ShowClosingUsedEquipmentError();

    static void LogError(const char* message);
    static bool SaveFileLoaded();
    static int64_t GameTime();
};

}  // namespace airport

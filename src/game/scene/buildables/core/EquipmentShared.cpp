/*
 * Does the work of the Equipment template that does not depend on the twin's type: numbering,
 * repair price and payment, hourly rating, saving and player feedback. The functions keep no state
 * of their own; the equipment passes in its values, its table name or itself, and stores what
 * comes back. Changes travel from the twin to the equipment and from there to the open save, so
 * the twin must hold the new value before a save function runs. Without a game engine or an open
 * save, the numbering, listener and save functions skip their work quietly.
 */
#include "game/scene/buildables/core/EquipmentShared.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/StringUtils.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/BuildableViewController.h"
#include "game/save/usersave/IEquipment.h"
#include "engine/Debug.h"
#include "game/data/core/BroadcastEvents.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ResourcesFolderLoader.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "platform/localization/Localization.h"
#include "platform/messenger/Messenger.h"
#include "game/services/progression/Currency.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/EquipmentRow.h"
#include "game/simulation/core/GameEngine.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/simulation/core/GameEngineTimeManager.h"
#include "game/simulation/core/IEngineEquipment.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

// Truncation toward zero that never hands an out-of-range float to an integer (NaN gives 0).
int32_t SaturatedTruncate(float value) {
    if (std::isnan(value)) return 0;
    // As a float, the largest int32_t rounds up to 2147483648, so the test is against that value
    // and includes it; the cast below would be undefined there.
    if (value >= 2147483648.0f) return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// The equipment columns as the equipment holds them now.
class EquipmentColumns : public EquipmentRow {
public:
    explicit EquipmentColumns(const IEquipment& equipment) : EquipmentRow(equipment) {}
};

}  // namespace

// Returns the smallest number from 1 that is not taken. For {4, 1, 2}, 1 and 2 are found and 3 is
// not, so the result is 3; an empty list gives 1. Duplicates and the -1 of an unnumbered equipment
// do no harm, since only the presence of n + 1 is tested.
int32_t EquipmentShared::FirstFreeIndex(std::vector<int32_t> taken) {
    std::sort(taken.begin(), taken.end());
    int32_t n = 0;
    while (static_cast<size_t>(n) < taken.size() && std::binary_search(taken.begin(), taken.end(), n + 1)) ++n;
    return n + 1;
}

std::vector<int32_t> EquipmentShared::InactiveIndicesOfClass(const std::type_info& type, const IEquipment* self) {
    std::vector<int32_t> indices;
    GameEngine* engine = GameEngine::Instance();
    GameEngineBuildableManager* manager = engine ? engine->BuildableManager() : nullptr;
    if (!manager) return indices;
    const auto& inactive = manager->InactiveBuildables();
    for (int i = 0; i < inactive.Count(); ++i) {
        Buildable* buildable = inactive.Get(i);
        // typeid compares the exact runtime class, so an inactive buildable of a derived class
        // does not reserve a number here.
        if (!buildable || typeid(*buildable) != type) continue;
        const auto* equipment = dynamic_cast<const IEquipment*>(buildable);
        // Skipping self keeps an equipment that is already in the inactive collection from
        // blocking a number with its own entry.
        if (equipment && equipment != self) indices.push_back(equipment->Index());
    }
    return indices;
}

// Wear is a fraction, 0 for new and 1 for fully worn. A wear of 0.25 gives a condition of 75; if
// that is not above the threshold, a price of 10 per percent makes the repair cost 250.
int32_t EquipmentShared::RepairCost(const EquipmentInfo* info, float wear) {
    if (!info || !info->CanBeRepaired()) return 0;
    // Rounding up favours the better condition: 74.5 counts as 75 when compared with the
    // threshold.
    const float condition = std::ceil((1.0f - wear) * 100.0f);
    if (condition > RepairThresholdPercentage) return 0;
    return SaturatedTruncate(wear * 100.0f * static_cast<float>(info->RepairCostPerWearPercent()));
}

// The caller resets the wear only when this returns true, so a refused payment leaves the
// equipment as it was.
bool EquipmentShared::PayRepair(int32_t cost) {
    Currency* dollar = CurrencyManager::GetCurrency(CurrencyType::Dollar);
    FinancialOperation operation(FinancialOperationId::Repairs, dollar ? dollar->Info() : nullptr, cost,
                                 FinancialOperationCategory::Default, true);
    return CurrencyManager::Pay(operation, platform::Localization::Translate(RepairFundsErrorKey), false);
}

// Runs after the wear has been reset, so whoever receives the broadcast finds the equipment
// already repaired.
void EquipmentShared::AnnounceRepair(const EquipmentInfo& info, const std::string& buildableName) {
    platform::Messenger::Broadcast<const EquipmentInfo*>(BroadcastEvents::EquipmentRepaired, &info);
    UIManager::OpenGenericFeedbackPopup(
        StringUtils::Replace(platform::Localization::Translate(BuildableIsRepairedKey), BuildablePlaceholder, buildableName),
        ResourcesFolderLoader::FetchSpriteById(BuildableIsRepairedIcon));
}

// Only std::out_of_range keeps the previous rating; any other exception passes through to the
// hourly update. The caller clears the waiting times after either result, so times that fit no
// ranking are not rated again the next hour.
Ranking EquipmentShared::RateOrKeep(const IEngineEquipment& twin, Ranking previous, const std::string& uid) {
    try {
        return twin.GetPerformance();
    } catch (const std::out_of_range& error) {
        DebugUtils::ReportIssue(EquipmentCustomException(
            DebugUtils::CreateDebugMessage("The waiting times of " + uid + " fit no ranking (" + error.what() + "); the rating is kept"),
            std::current_exception()));
        return previous;
    }
}

// A missing or empty rating is normal and gives A without a report; only text that parses to no
// ranking is reported.
Ranking EquipmentShared::RankingFromSave(const std::optional<std::string>& rating, const std::string& uid) {
    if (!rating || rating->empty()) return Ranking::A;
    if (const auto ranking = Tinkerholt::Extensions::EnumNames<Ranking>::Parse(*rating, true)) return *ranking;
    DebugUtils::ReportIssue(EquipmentCustomException(
        DebugUtils::CreateDebugMessage("The saved performance ranking '" + *rating + "' of " + uid + " names no ranking; A is used")));
    return Ranking::A;
}

void EquipmentShared::ReportNotAnEquipmentRow(const std::string& uid) {
    DebugUtils::ReportIssue(EquipmentCustomException(
        DebugUtils::CreateDebugMessage("The equipment " + uid + " was restored from a row without equipment columns")));
}

EquipmentShared::HourListener EquipmentShared::MakeHourListener(std::function<void()> callback) {
    return GameEngineTimeManager::MakeListener(std::move(callback));
}

// The result becomes the equipment's registered flag. False without an engine leaves the flag
// down, so a later call can try again.
bool EquipmentShared::AddHourListener(const HourListener& listener) {
    if (!GameEngine::Instance()) return false;
    GameEngine::AddHourChangedListener(listener);
    return true;
}

// Needs the same listener object that was added, which is why the equipment keeps it between
// closing and reopening.
void EquipmentShared::RemoveHourListener(const HourListener& listener) { GameEngine::RemoveHourChangedListener(listener); }

void EquipmentShared::SaveClosed(const std::string& tableName, const IEquipment& equipment) {
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->UpdateIsBuildableClosed(tableName, equipment);
}

// The row is built from the equipment at the time of the call and lasts only until the save call
// returns.
void EquipmentShared::SaveWear(const std::string& tableName, const IEquipment& equipment) {
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SaveCurrentWear(tableName, EquipmentColumns(equipment));
}

void EquipmentShared::SavePerformanceRating(const std::string& tableName, const IEquipment& equipment) {
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SavePerformanceRating(tableName, EquipmentColumns(equipment));
}

void EquipmentShared::SaveWearResistance(const std::string& tableName, const IEquipment& equipment) {
    if (DatabaseUserSave* save = UserSaveManager::UserSave()) save->SaveWearResistance(tableName, EquipmentColumns(equipment));
}

// Takes a function rather than a number because the wear may change while the model loads; it is
// called when the skin becomes ready, so the views show the wear of that moment.
void EquipmentShared::UpdateWearViewsWhenSkinReady(Buildable& buildable, std::function<float()> currentWear) {
    // The wear views belong to the current model: drawn once it is loaded.
    BuildableViewController* controller = buildable.ViewController();
    if (!controller || !currentWear) return;
    // Take(1) ends the subscription after the first ready signal, and AddTo ends it earlier if the
    // buildable is destroyed while still waiting.
    Tinkerholt::AddTo(controller->SkinReady.AsObservable()
                          .Where([](bool ready) { return ready; })
                          .Take(1)
                          .Subscribe([controller, currentWear](bool) { controller->UpdateWearViews(currentWear()); }),
                      &buildable);
}

// Without a configuration the answer is false, and the equipment may then be closed even when it
// is the last one.
bool EquipmentShared::CantCloseLast(const Buildable& buildable) {
    return buildable.Configuration() && buildable.Configuration()->CantCloseLast();
}

void EquipmentShared::ShowLastEquipmentCloseError(const std::string& buildableName) {
    UIManager::OpenGenericFeedbackPopup(
        StringUtils::Replace(platform::Localization::Translate(LastEquipmentErrorCloseKey), EquipmentPlaceholder, buildableName));
}

void EquipmentShared::ShowClosingUsedEquipmentError() {
    UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(CloseUsedEquipmentKey));
}

void EquipmentShared::LogError(const char* message) { engine::Debug::LogError(message); }

// Keeps the rating made on joining the engine from being written while the save is still loading.
bool EquipmentShared::SaveFileLoaded() { return GameInitializationStatus::SaveFileLoaded().Value(); }

int64_t EquipmentShared::GameTime() { return GameEngine::GetTime(); }

}  // namespace airport

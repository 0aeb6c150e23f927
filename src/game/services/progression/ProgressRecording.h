#pragma once
// Where the bookings of the services go, in the tiers above them: the save writes balances, ledger
// operations and passenger totals (filled in by save/UserSaveManager.cpp, while a save is open), the
// offline replay says whether it runs and takes the money it books into its result (filled in by
// simulation/LightSimulation.cpp). Unset, the game counts as live and nothing is written.
#include <cstdint>
#include <functional>
#include <string>

namespace airport {

class Currency;
class FinancialOperation;

struct ProgressRecording {
    std::function<void(const Currency&)> updateCurrency;
    std::function<void(const FinancialOperation&)> addFinancialOperation;
    // Runs `writes` with the save's writes it makes as one transaction (a booking: its balances
    // and its ledger rows land together or not at all); false when they were rolled back (then
    // reported, and the balances read back from the save). Unset, the writes just run.
    std::function<bool(const std::function<void()>& writes)> writeTogether;
    std::function<void(const std::string& column, int64_t total)> updatePaxTotal;
    // The player's experience, level and progress towards the next level.
    std::function<void(int64_t experience, int32_t level, float levelProgressRatio)> updatePlayerProgress;
    // The airport's global passenger satisfaction.
    std::function<void(float globalSatisfaction)> updateSatisfaction;
    // A feature's "has_been_used" flag in "used_feature".
    std::function<void(const std::string& featureId, bool hasBeenUsed)> setFeatureUsed;

    std::function<bool()> offlineRunning;
    // The running replay result's loss and income, null without a result.
    std::function<int64_t*()> offlineLoss;
    std::function<int64_t*()> offlineIncome;
    std::function<void(const FinancialOperation&)> addOfflineFinancialOperation;

    static ProgressRecording& Hooks() {
        static ProgressRecording hooks;
        return hooks;
    }
    static bool OfflineRunning() { return Hooks().offlineRunning && Hooks().offlineRunning(); }
};

}  // namespace airport

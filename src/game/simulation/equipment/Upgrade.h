#pragma once
// The upgrade model: a configuration's levels plus the game times at which levels were bought.
// With n purchase times, level n - 1 is current and level n the next; the first time is the
// upgrade's creation (level 0, the base level). Every value is read at a game time, the level in
// effect then being the one bought most recently at or before it, so that the offline simulation
// can replay the past.
//
// The levels in force are taken from the configuration at construction and once more when the
// game becomes ready, if the main live event is then in progress (its levels apply). An upgrade
// whose configuration has no level (refused in the content pack, possible only through a server
// update) is at its last level, cannot be bought and gives the neutral values of a default level.
//
// T derives from UpgradeInfoT<U>, U from UpgradeLevel.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/core/GameInitializationStatus.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/data/config/CurrencyOperationInfo.h"
#include "game/services/progression/FinancialOperation.h"
#include "rx/Disposable.h"
#include "rx/ReactiveCollection.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/IUpgrade.h"
#include "game/simulation/equipment/UpgradeTexts.h"

namespace airport {

class BuildableSkin;

template <class T, class U>
class Upgrade : public IUpgrade {
public:
    // info must not be null (std::invalid_argument).
    Upgrade(T* info, rx::ReactiveCollection<int64_t> upgradeTimes) : _info(info), _upgradeTimes(std::move(upgradeTimes)) {
        if (!_info) throw std::invalid_argument("info: an upgrade needs its configuration");
        _upgradeLevels = _info->UpgradeLevels();
        if (_upgradeLevels.empty()) UpgradeTexts::LogNoLevels(Id());
        _eventCheckDisposable = GameInitializationStatus::ObserveGameReady().Subscribe([this](const rx::Unit&) {
            if (LiveEventManager::MainEventInProgress()) _upgradeLevels = _info->UpgradeLevels();
        });
    }
    ~Upgrade() override { _eventCheckDisposable.Dispose(); }
    Upgrade(const Upgrade&) = delete;
    Upgrade& operator=(const Upgrade&) = delete;

    T* Info() const { return _info; }
    // The levels in force.
    const std::vector<U>& UpgradeLevels() const { return _upgradeLevels; }

    const std::string& Id() const override { return _info->Id(); }
    int32_t Level() const override { return _upgradeTimes.Count(); }
    rx::ReactiveCollection<int64_t> UpgradeTimes() const override { return _upgradeTimes; }
    void SetUpgradeTimes(rx::ReactiveCollection<int64_t> times) { _upgradeTimes = std::move(times); }
    int GetCurrentUpgradeIndex() const override { return Level(); }
    int GetNextUpgradeIndex() const override { return Level() + 1; }
    int GetTotalUpgradeCount() const override { return static_cast<int>(_upgradeLevels.size()); }
    // Also true with more purchase times than levels (a save written twice): nothing is left to buy.
    bool IsLastUpgrade() const override { return Level() >= GetTotalUpgradeCount(); }

    // The level at index purchases - 1 (the last level when there are more purchases than levels);
    // null without a level or a purchase.
    const U* GetCurrentLevel() const {
        if (_upgradeLevels.empty() || Level() == 0) return nullptr;
        return &_upgradeLevels[static_cast<size_t>(std::min(Level(), GetTotalUpgradeCount()) - 1)];
    }
    // The level at index purchases; null at the last level.
    const U* GetNextLevel() const {
        if (IsLastUpgrade()) return nullptr;
        return &_upgradeLevels[static_cast<size_t>(Level())];
    }
    const CurrencyOperationInfo* GetNextCost() const override {
        const U* next = GetNextLevel();
        return next ? &next->PurchasePrice() : nullptr;
    }
    BuildableSkin* GetAssociatedSkin() const {
        const U* current = GetCurrentLevel();
        return current ? current->GetUpgradeSkin() : nullptr;
    }

    // The level index in effect at a game time: the purchases made by then, minus one. No level, or
    // a time before the first purchase, logs an error and gives 0.
    int GetUpgradeIndexAtTime(int64_t time) const {
        if (LevelsForValues().empty()) {
            UpgradeTexts::LogNoLevels(Id());
            return 0;
        }
        const int count = PurchasesAtOrBefore(time);
        if (count >= 1) return count - 1;
        UpgradeTexts::LogNoUpgradeAtTime(Id(), Level());
        return 0;
    }

    // The additional daily cost of the levels bought (indexes 0 to purchases - 1), as a 32-bit sum
    // (each cost and the sum saturate at the 32-bit limits).
    int32_t GetAdditionalDailyCosts() const {
        int32_t sum = 0;
        for (size_t i = 0; i < BoughtLevelCount(); ++i) sum = UpgradeTexts::SaturatedAdd32(sum, _upgradeLevels[i].AdditionalDailyCost());
        return sum;
    }
    int64_t GetTotalAdditionalDailyCost() const {
        int64_t sum = 0;
        for (const U& level : _upgradeLevels) sum = UpgradeTexts::SaturatedAdd64(sum, level.AdditionalDailyCost());
        return sum;
    }
    int64_t GetNextLevelAdditionalDailyCost() const {
        const U* next = GetNextLevel();
        return next ? next->AdditionalDailyCost() : 0;
    }

    // 0 with no purchase; else the dollar value of the prices of the levels bought (each as the
    // currency manager converts it), summed in 64 bits (saturating).
    int64_t GetRefundValue() const override {
        if (Level() == 0) return 0;
        int64_t sum = 0;
        for (size_t i = 0; i < BoughtLevelCount(); ++i)
            sum = UpgradeTexts::SaturatedAdd64(sum, CurrencyManager::ConvertToDollar(_upgradeLevels[i].PurchasePrice()));
        return sum;
    }

    std::string Title() const override { return UpgradeTexts::Localized(_info->TitleKey()); }
    std::string GetUpgradeDescription() const override { return UpgradeTexts::Localized(_info->UpgradeDescriptionKey()); }
    std::string GetCurrentUpgradeValue() const override {
        const U* current = GetCurrentLevel();
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), current ? current->GetFormattedValue() : std::string());
    }
    std::string GetUpgradeGainDescription() const override {
        const U* next = GetNextLevel();
        return next ? UpgradeTexts::GainDescription(next->GetFormattedValue()) : std::string();
    }
    std::string GetVehicleUpgradeDescription() const override {
        const U* next = GetNextLevel();
        return UpgradeTexts::VehicleUpgradeDescription(GetCurrentUpgradeValue(), next ? next->GetFormattedValue() : std::string(),
                                                       next != nullptr);
    }
    std::string GetUpgradeAdditionalDailyCosts() const override {
        if (GetTotalAdditionalDailyCost() == 0) return std::string();
        return UpgradeTexts::AdditionalDailyCosts(GetAdditionalDailyCosts(), GetNextLevelAdditionalDailyCostsString());
    }
    std::string GetNextLevelAdditionalDailyCostsString() const {
        if (IsLastUpgrade()) return std::string();
        return UpgradeTexts::NextLevelAdditionalDailyCost(GetNextLevelAdditionalDailyCost());
    }

    // Pays the next level's price (ledger id Upgrade, the given category) and, once paid, appends
    // the current game time to the purchase times and calls OnUpgradePerformed. False, with nothing
    // recorded, at the last level or when the payment is refused.
    bool TryUpgrade(FinancialOperationCategory category) override {
        const int64_t now = GameEngine::GetTime();
        const U* next = GetNextLevel();
        if (!next) return false;
        FinancialOperation operation =
            FinancialOperation::FromCurrencyOperation(next->PurchasePrice(), FinancialOperationId::Upgrade, category);
        if (!CurrencyManager::Pay(operation, UpgradeTexts::Localized(UpgradeTexts::kFundsErrorKey), true)) return false;
        _upgradeTimes.Add(now);
        OnUpgradePerformed();
        return true;
    }

protected:
    // Called after every successful purchase.
    virtual void OnUpgradePerformed() {}

    // The levels the value queries read: those in force (the fuel depot capacity reads the
    // configuration's at every call).
    virtual const std::vector<U>& LevelsForValues() const { return _upgradeLevels; }

    // The purchase times at or before `time`, counted from the first until one lies after it.
    int PurchasesAtOrBefore(int64_t time) const {
        int count = 0;
        for (int64_t purchase : _upgradeTimes) {
            if (purchase > time) break;
            ++count;
        }
        return count;
    }

    // The level in effect at a game time, for the value queries: the neutral default level when
    // there is none, the last level when more purchases than levels were saved.
    const U& LevelAtTime(int64_t time) const {
        const std::vector<U>& levels = LevelsForValues();
        if (levels.empty()) return DefaultLevel();
        const size_t index = static_cast<size_t>(GetUpgradeIndexAtTime(time));
        return levels[std::min(index, levels.size() - 1)];
    }
    // The current level for the queries of "the current level": the neutral default without one.
    const U& CurrentLevelOrDefault() const {
        const U* current = GetCurrentLevel();
        return current ? *current : DefaultLevel();
    }
    static const U& DefaultLevel() {
        static const U level;
        return level;
    }

    // "#VARIABLE" of the description replaced by `value`, for a level of `levels`
    // (std::out_of_range naming "level" outside it).
    std::string DescriptionWithValue(int level, const std::vector<U>& levels, const std::string& value) const {
        UpgradeTexts::CheckLevel(level, levels.size());
        return UpgradeTexts::WithVariable(_info->DescriptionKey(), value);
    }
    // The level of `levels` whose description is asked for (std::out_of_range naming "level").
    static const U& DescribedLevel(int level, const std::vector<U>& levels) {
        UpgradeTexts::CheckLevel(level, levels.size());
        return levels[static_cast<size_t>(level)];
    }

    rx::Disposable _eventCheckDisposable;
    T* _info;
    std::vector<U> _upgradeLevels;
    rx::ReactiveCollection<int64_t> _upgradeTimes;

private:
    // The bought levels that exist: purchases, at most the number of levels.
    size_t BoughtLevelCount() const { return std::min(static_cast<size_t>(Level()), _upgradeLevels.size()); }
};

}  // namespace airport

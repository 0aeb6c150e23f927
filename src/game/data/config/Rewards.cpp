#include "game/data/config/Rewards.h"

#include "engine/Debug.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/CurrencyInfo.h"

namespace airport {

RewardGrants& RewardGrants::Hooks() {
    static RewardGrants hooks;
    return hooks;
}

void Reward::Collect(RewardOrigin) { _isCollected.SetValue(true); }

void ExperienceReward::Collect(RewardOrigin origin) {
    Reward::Collect(origin);
    if (const auto& grant = RewardGrants::Hooks().grantExperience)
        grant(Amount());
    else
        engine::Debug::LogError("[Rewards] " + Name() + ": no level manager to grant " + std::to_string(Amount()) + " experience");
}

void ExperienceReward::Read(ConfigReader& reader) { _amount = reader.Int("amount", Bound::NonNegative); }

FinancialOperationId CurrencyReward::FinancialOperationIdFromOrigin(RewardOrigin origin) {
    switch (origin) {
        case RewardOrigin::Mission: return FinancialOperationId::MissionReward;
        case RewardOrigin::LevelUp: return FinancialOperationId::LevelReward;
        case RewardOrigin::FTUE: return FinancialOperationId::FunnelReward;
        case RewardOrigin::AirlinePass: return FinancialOperationId::AirlinePassReward;
        case RewardOrigin::CalendarDailyReward: return FinancialOperationId::CalendarDailyReward;
    }
    engine::Debug::LogError("Unknown origin for currency reward: " + std::to_string(static_cast<int>(origin)));
    return FinancialOperationId::MissionReward;
}

void CurrencyReward::Collect(RewardOrigin origin) {
    Reward::Collect(origin);
    const FinancialOperationId id = FinancialOperationIdFromOrigin(origin);
    // A reward whose currency the content lacks (a saved one) grants nothing rather than through none.
    if (!_currency) {
        engine::Debug::LogError("[Rewards] " + Name() + " of " + std::to_string(_amount) + " names no configured currency: nothing granted");
        return;
    }
    if (const auto& add = RewardGrants::Hooks().addCurrency)
        add(*_currency, _amount, id);
    else
        engine::Debug::LogError("[Rewards] " + Name() + ": no currency manager to book " + std::to_string(_amount) + " " + _currency->Id());
}

std::string CurrencyReward::FullName() const { return _currency ? _currency->Name() : Name(); }

void CurrencyReward::Read(ConfigReader& reader) {
    reader.Reference("currency", _currency);
    _amount = reader.Long("amount");
}

void WorkerReward::Collect(RewardOrigin origin) {
    Reward::Collect(origin);
    if (_amount <= 0) return;
    const auto& add = Type() == RewardType::InsideWorker ? RewardGrants::Hooks().addInsideWorkers : RewardGrants::Hooks().addOutsideWorkers;
    if (add)
        add(_amount);
    else
        engine::Debug::LogError("[Rewards] " + Name() + ": no builder to add " + std::to_string(_amount) + " workers to");
}

void WorkerReward::Read(ConfigReader& reader) { _amount = reader.Long("amount"); }

}  // namespace airport

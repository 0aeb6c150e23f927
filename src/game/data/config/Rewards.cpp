/*
 * Turns rewards into actual grants through one shared set of hooks, so this code needs no direct
 * tie to the managers that keep experience, currencies, workers or items. Each Collect first marks
 * the reward through Reward::Collect, then calls the hook for its kind, and logs an error when
 * that hook is unset or the reward names no configured item. The mark is not tested here, so a
 * caller that must grant only once checks it beforehand.
 */
#include "game/data/config/Rewards.h"

#include "engine/Debug.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/Blueprint.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableSkin.h"
#include "game/data/config/BuildableViewInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/Livery.h"
#include "platform/localization/Localization.h"

namespace airport {

// The one instance is built on first use and handed out by mutable reference, so a hook set
// through it is seen by every later Collect.
RewardGrants& RewardGrants::Hooks() {
    static RewardGrants hooks;
    return hooks;
}

// Only marks the reward; the derived classes call it first and then do the granting, so an
// observer of the flag runs before the grant.
void Reward::Collect(RewardOrigin) { _isCollected.SetValue(true); }

void ExperienceReward::Collect(RewardOrigin origin) {
    Reward::Collect(origin);
    if (const auto& grant = RewardGrants::Hooks().grantExperience)
        grant(Amount());
    else
        engine::Debug::LogError("[Rewards] " + Name() + ": no level manager to grant " + std::to_string(Amount()) + " experience");
}

void ExperienceReward::Read(ConfigReader& reader) { _amount = reader.Int("amount", Bound::NonNegative); }

// An origin outside the switch is logged and booked as a mission reward, so the currency is still
// granted. A new origin needs its own case here to be booked under its own id.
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
    // Worked out before the currency check, so an unknown origin is reported even when nothing can
    // be granted.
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

// Falls back to the reward's own name when no currency is set.
std::string CurrencyReward::FullName() const { return _currency ? _currency->Name() : Name(); }

void CurrencyReward::Read(ConfigReader& reader) {
    // The reader is given the member itself and fills it in after the read, so the reward must
    // stay at the same address until then.
    reader.Reference("currency", _currency);
    _amount = reader.Long("amount");
}

void WorkerReward::Collect(RewardOrigin origin) {
    Reward::Collect(origin);
    // An amount of 0 or less adds no workers, yet the reward already counts as collected.
    if (_amount <= 0) return;
    // One Collect serves both kinds of worker; Type() alone picks the hook, and any type other
    // than InsideWorker goes to the outside workers.
    const auto& add = Type() == RewardType::InsideWorker ? RewardGrants::Hooks().addInsideWorkers : RewardGrants::Hooks().addOutsideWorkers;
    if (add)
        add(_amount);
    else
        engine::Debug::LogError("[Rewards] " + Name() + ": no builder to add " + std::to_string(_amount) + " workers to");
}

void WorkerReward::Read(ConfigReader& reader) { _amount = reader.Long("amount"); }

namespace {

// The localized name of the buildable whose view lists that template id; empty without one.
std::string BuildableNameOf(const std::string& templateId) {
    // Searches the views in order and takes the first match that has a name key; a matching view
    // without a key is passed over. With no current pack the name is empty.
    if (const ContentPack* pack = ContentPack::Current())
        for (const BuildableViewInfo* view : pack->All<BuildableViewInfo>())
            if (view && view->TemplateId() == templateId && !view->NameKey().empty()) return platform::Localization::Translate(view->NameKey());
    return {};
}

// Grants `item` through the inventory hook, or reports what is missing: nothing is pretended.
template <class T, class Hook>
void GrantItem(const Reward& reward, const T* item, const Hook& hook, const char* what) {
    // The item is tested before the hook, so when both are missing only the item is reported.
    if (!item) {
        engine::Debug::LogError("[Rewards] " + reward.Name() + " names no configured " + what + ": nothing granted");
        return;
    }
    if (hook) hook(*item);
    else engine::Debug::LogError("[Rewards] " + reward.Name() + ": no player inventory to add the " + what + " " + item->Id() + " to");
}

}  // namespace

void BuildableReward::Collect(RewardOrigin origin) {
    Reward::Collect(origin);
    const auto& add = RewardGrants::Hooks().addBuildable;
    // This hook also takes an amount, so it is wrapped to fit GrantItem's one-argument call. An
    // unset hook is passed as an empty function, since a wrapper around it would look set and skip
    // the error report. Capturing by reference is fine because GrantItem calls the wrapper before
    // returning.
    GrantItem(*this, _buildable, add ? std::function<void(const BuildableConfiguration&)>([this, &add](const BuildableConfiguration& buildable) { add(buildable, _amount); })
                                     : std::function<void(const BuildableConfiguration&)>(),
              "buildable");
}

std::string BuildableReward::FullName() const {
    // The buildable's id is matched against the views' template ids; if there is no match, the
    // reward's own name is used.
    std::string name = _buildable ? BuildableNameOf(_buildable->Id()) : std::string();
    return name.empty() ? Name() : name;
}

std::string BlueprintReward::FullName() const {
    std::string name = _blueprint ? BuildableNameOf(_blueprint->Id()) : std::string();
    return name.empty() ? Name() : name;
}

void BuildableReward::Read(ConfigReader& reader) {
    reader.Reference("buildable", _buildable);
    _amount = reader.Long("amount");
}

void BlueprintReward::Collect(RewardOrigin origin) {
    Reward::Collect(origin);
    // No wrapper is needed: the hook takes just the item, as a blueprint reward has no amount.
    GrantItem(*this, _blueprint, RewardGrants::Hooks().addBlueprint, "blueprint");
}

void BlueprintReward::Read(ConfigReader& reader) { reader.Reference("blueprint", _blueprint); }

void BuildableSkinReward::Collect(RewardOrigin origin) {
    Reward::Collect(origin);
    GrantItem(*this, _skin, RewardGrants::Hooks().addBuildableSkin, "buildable skin");
}

void BuildableSkinReward::Read(ConfigReader& reader) { reader.Reference("skin", _skin); }

void AircraftModelReward::Collect(RewardOrigin origin) {
    Reward::Collect(origin);
    // Despite the class name, the item granted is a livery, handed to the aircraft hook.
    GrantItem(*this, _livery, RewardGrants::Hooks().addAircraft, "livery");
}

void AircraftModelReward::Read(ConfigReader& reader) { reader.Reference("livery", _livery); }

}  // namespace airport

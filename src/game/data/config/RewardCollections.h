#pragma once
// Reward collections (one experience reward and any number of currency rewards under one id,
// collected together with the origin Mission), their random generators and the bonus of a
// contract completed as Perfect.
//
// Content-pack forms: a collection {"id", "experience": experience reward, "currencies":
// [currency reward, ...]}; an int or long randomizer {"minValue", "maxValue", "rounding"}
// (minValue above maxValue is refused); a collection generator {"experience": {"amount":
// randomizer}, "currencies": [{"currency": CurrencyInfo id, "amount": randomizer}, ...]};
// {"$type": "ContractBonusRewardSettings", "rewardTables": [{"haulType", "thresholds":
// [{"relationship", "rewards": collection}, ...]}, ...]}.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/config/Rewards.h"
#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/HaulType.h"

namespace airport {

class RewardCollectionGenerator;

class RewardCollection {
public:
    // For designer data: the experience reward and the currencies come from the asset.
    RewardCollection();
    // A run-time collection: the id, an experience reward of 0 and no currencies.
    explicit RewardCollection(std::string id);
    virtual ~RewardCollection() = default;

    const std::string& Id() const { return _id; }
    const std::shared_ptr<ExperienceReward>& Experience() const { return _experience; }
    const std::vector<std::shared_ptr<CurrencyReward>>& Currencies() const { return _currencies; }
    rx::ReactiveProperty<bool>& IsCollected() { return _isCollected; }

    // Each takes the reward into the collection (its collection id becomes the collection's).
    void SetExperience(std::shared_ptr<ExperienceReward> experience);
    void AddCurrency(std::shared_ptr<CurrencyReward> currency);
    // Through AddCurrency in order, leaving out a reward in the event currency unless the main
    // live event is in progress.
    void AddCurrencies(const std::vector<std::shared_ptr<CurrencyReward>>& currencies);
    // Empties the currencies, then sets a drawn experience reward and adds one drawn currency
    // reward a generator; the collected flag stays as it was.
    void Randomize(const RewardCollectionGenerator& generator);
    // The experience reward with the origin Mission when above 0 (one of 0 is neither granted nor
    // marked), every currency reward in order, then the collection is collected. The flag is not
    // checked first: a caller that must not grant twice tests it.
    virtual void Collect();

    void Read(ConfigReader& reader);

private:
    std::shared_ptr<ExperienceReward> _experience;
    std::vector<std::shared_ptr<CurrencyReward>> _currencies;
    std::string _id;
    rx::ReactiveProperty<bool> _isCollected{false};
};

// Where a collection is used: a mission's rewards, the big daily-mission reward, a contract bonus.
class MissionRewardCollection : public RewardCollection {
public:
    using RewardCollection::RewardCollection;
};
class MissionPoolRewardCollection : public RewardCollection {
public:
    using RewardCollection::RewardCollection;
};
class ContractBonusRewardCollection : public RewardCollection {
public:
    using RewardCollection::RewardCollection;
};

// A random amount in [min, max), rounded toward zero to a multiple of the rounding (when not 0).
struct IntRandomizer {
    int32_t minValue = 0;
    int32_t maxValue = 0;
    int32_t rounding = 0;
    // Drawn from the engine's global random generator.
    int32_t Randomize() const;
    void Read(ConfigReader& reader);
};
struct LongRandomizer {
    int64_t minValue = 0;
    int64_t maxValue = 0;
    int64_t rounding = 0;
    // RandomUtils::LongRange (max when min equals max).
    int64_t Randomize() const;
    void Read(ConfigReader& reader);
};

class ExperienceRewardGenerator {
public:
    std::shared_ptr<ExperienceReward> Randomize() const { return std::make_shared<ExperienceReward>(_amount.Randomize()); }
    IntRandomizer& Amount() { return _amount; }
    void Read(ConfigReader& reader);

private:
    IntRandomizer _amount;
};

class CurrencyRewardGenerator {
public:
    std::shared_ptr<CurrencyReward> Randomize() const { return std::make_shared<CurrencyReward>(_amount.Randomize(), _currency); }
    void Set(CurrencyInfo* currency, LongRandomizer amount) {
        _currency = currency;
        _amount = amount;
    }
    void Read(ConfigReader& reader);

private:
    CurrencyInfo* _currency = nullptr;
    LongRandomizer _amount;
};

class RewardCollectionGenerator {
public:
    virtual ~RewardCollectionGenerator() = default;
    const ExperienceRewardGenerator& GetExperienceRewardGenerator() const { return _experienceRewardGenerator; }
    ExperienceRewardGenerator& MutableExperienceRewardGenerator() { return _experienceRewardGenerator; }
    const std::vector<std::unique_ptr<CurrencyRewardGenerator>>& CurrencyRewardGenerators() const { return _currencyRewardGenerators; }
    std::vector<std::unique_ptr<CurrencyRewardGenerator>>& MutableCurrencyRewardGenerators() { return _currencyRewardGenerators; }

    // Fills the collection (a new T when none) with a drawn experience reward and one drawn
    // currency reward a generator through AddCurrencies, without emptying it first.
    template <class T>
    std::shared_ptr<T> Randomize(std::shared_ptr<T> collection) const {
        if (!collection) collection = std::make_shared<T>();
        Fill(*collection);
        return collection;
    }
    virtual void Collect() {}
    void Read(ConfigReader& reader);

private:
    void Fill(RewardCollection& collection) const;
    ExperienceRewardGenerator _experienceRewardGenerator;
    std::vector<std::unique_ptr<CurrencyRewardGenerator>> _currencyRewardGenerators;
};

class ContractBonusRewardSettings : public ServerUpdatableConfig {
public:
    struct RewardItem {
        int32_t relationship = 0;
        std::shared_ptr<ContractBonusRewardCollection> rewards;
    };
    struct RewardTable {
        HaulType haulType = HaulType::ShortHaul;
        std::vector<RewardItem> thresholds;
    };

    // The bonus of a contract of that haul type signed at that relationship: the first threshold
    // at or above the relationship, else the last; none for an empty list. A haul type without a
    // table gives none and reports it. The shared designer collection, not a copy.
    ContractBonusRewardCollection* GetRewards(HaulType haulType, int32_t previousRelationship) const;
    const std::vector<RewardTable>& RewardTables() const { return _rewardTables; }
    std::vector<RewardTable>& MutableRewardTables() { return _rewardTables; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<RewardTable> _rewardTables;
};

}  // namespace airport

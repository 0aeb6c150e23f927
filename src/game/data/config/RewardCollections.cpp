/*
 * Draws, holds and pays out sets of rewards. A generator turns its amount ranges into one
 * experience reward and one currency reward per entry, then hands them to a collection, which
 * stamps each with its own id and leaves out event currency while no main live event runs. Collect
 * later grants what the collection holds. Contract bonuses draw nothing: they pick a ready-made
 * collection by haul type and relationship.
 */
#include "game/data/config/RewardCollections.h"

#include "engine/Debug.h"
#include "engine/Random.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/MainLiveEventSource.h"
#include "game/data/core/RandomUtils.h"

namespace airport {

RewardCollection::RewardCollection() : _experience(std::make_shared<ExperienceReward>()) {}

// The stamp uses the member _id, because the parameter has already been moved from by the time the
// body runs.
RewardCollection::RewardCollection(std::string id) : _experience(std::make_shared<ExperienceReward>(0)), _id(std::move(id)) {
    _experience->SetCollectionId(_id);
}

// Null is accepted and leaves the collection without an experience reward, which Collect allows
// for. The id is written into the shared reward itself, so a reward put into two collections
// carries the id of the later one.
void RewardCollection::SetExperience(std::shared_ptr<ExperienceReward> experience) {
    if (experience) experience->SetCollectionId(_id);
    _experience = std::move(experience);
}

void RewardCollection::AddCurrency(std::shared_ptr<CurrencyReward> currency) {
    if (!currency) return;
    currency->SetCollectionId(_id);
    _currencies.push_back(std::move(currency));
}

void RewardCollection::AddCurrencies(const std::vector<std::shared_ptr<CurrencyReward>>& currencies) {
    // Asked once, so the whole batch is judged by the same event state.
    const bool eventRunning = MainLiveEventSource::InProgress() != nullptr;
    for (const auto& currency : currencies) {
        if (!currency) continue;
        // A reward with no currency set passes this filter and is added.
        if (!eventRunning && currency->Currency() && currency->Currency()->Type() == CurrencyType::Event) continue;
        AddCurrency(currency);
    }
}

// Unlike the generator's own Fill, this clears the old currencies first, so repeated draws do not
// pile up. The draws go through AddCurrencies to get the event filter.
void RewardCollection::Randomize(const RewardCollectionGenerator& generator) {
    _currencies.clear();
    SetExperience(generator.GetExperienceRewardGenerator().Randomize());
    std::vector<std::shared_ptr<CurrencyReward>> drawn;
    for (const auto& currency : generator.CurrencyRewardGenerators())
        if (currency) drawn.push_back(currency->Randomize());
    AddCurrencies(drawn);
}

void RewardCollection::Collect() {
    if (_experience && _experience->Amount() > 0) _experience->Collect(RewardOrigin::Mission);
    for (const auto& currency : _currencies) currency->Collect(RewardOrigin::Mission);
    // Set last, so whoever observes the collection's flag finds its rewards already collected.
    _isCollected.SetValue(true);
}

// The id is read first because the experience reward and each currency are stamped with it. The
// collected flag is left alone.
void RewardCollection::Read(ConfigReader& reader) {
    _id = reader.String("id", "");
    _experience = std::make_shared<ExperienceReward>();
    if (reader.Has("experience")) {
        ConfigReader child = reader.Child("experience");
        _experience->Read(child);
    }
    _experience->SetCollectionId(_id);
    _currencies.clear();
    if (!reader.Has("currencies")) return;
    for (ConfigReader& entry : reader.Children("currencies")) {
        auto currency = std::make_shared<CurrencyReward>();
        currency->Read(entry);
        // AddCurrency rather than AddCurrencies: event currency listed in the content is kept
        // whether or not an event is running.
        AddCurrency(std::move(currency));
    }
}

namespace {
// Toward zero to a multiple of the rounding; C++'s remainder takes the sign of the dividend.
template <class T>
T Rounded(T value, T rounding) {
    // A rounding of 0 or of one unit leaves the value (and keeps the lowest value's remainder defined).
    if (value == 0 || rounding == 0 || rounding == 1 || rounding == -1) return value;
    // With a rounding of 10, 47 gives 47 - 7 = 40 and -47 gives -47 + 7 = -40.
    return value - value % rounding;
}
}  // namespace

// Equal bounds give that value without a draw. Rounding comes after the draw and can go below
// minValue: with 5 to 20 and a rounding of 10, a drawn 7 becomes 0, and a collection does not
// grant an experience reward of 0.
int32_t IntRandomizer::Randomize() const {
    const int32_t drawn = minValue == maxValue ? minValue : engine::Random::Range(minValue, maxValue);
    return Rounded(drawn, rounding);
}

int64_t LongRandomizer::Randomize() const { return Rounded(RandomUtils::LongRange(minValue, maxValue), rounding); }

void IntRandomizer::Read(ConfigReader& reader) {
    minValue = reader.Int("minValue");
    maxValue = reader.Int("maxValue");
    rounding = reader.Int("rounding", 0);
    // A range upside down would draw outside it.
    if (minValue > maxValue) reader.Fail("minValue", "above maxValue (" + std::to_string(maxValue) + ")");
}

void LongRandomizer::Read(ConfigReader& reader) {
    minValue = reader.Long("minValue");
    maxValue = reader.Long("maxValue");
    rounding = reader.Long("rounding", 0);
    if (minValue > maxValue) reader.Fail("minValue", "above maxValue (" + std::to_string(maxValue) + ")");
}

void ExperienceRewardGenerator::Read(ConfigReader& reader) {
    ConfigReader amount = reader.Child("amount");
    _amount.Read(amount);
}

void CurrencyRewardGenerator::Read(ConfigReader& reader) {
    reader.Reference("currency", _currency);
    ConfigReader amount = reader.Child("amount");
    _amount.Read(amount);
}

// Adds to whatever currencies the collection already has, but replaces its experience reward.
void RewardCollectionGenerator::Fill(RewardCollection& collection) const {
    collection.SetExperience(_experienceRewardGenerator.Randomize());
    std::vector<std::shared_ptr<CurrencyReward>> drawn;
    for (const auto& currency : _currencyRewardGenerators)
        if (currency) drawn.push_back(currency->Randomize());
    collection.AddCurrencies(drawn);
}

void RewardCollectionGenerator::Read(ConfigReader& reader) {
    ConfigReader experience = reader.Child("experience");
    _experienceRewardGenerator.Read(experience);
    _currencyRewardGenerators.clear();
    if (!reader.Has("currencies")) return;
    // On the heap: the currency reference is filled in after the read.
    for (ConfigReader& entry : reader.Children("currencies")) {
        _currencyRewardGenerators.push_back(std::make_unique<CurrencyRewardGenerator>());
        _currencyRewardGenerators.back()->Read(entry);
    }
}

// The first table of the haul type decides. With thresholds 10, 50 and 100, a relationship of 10
// takes the first, 30 the second and 200 the last. The pointer is borrowed from the settings, so
// the caller must not delete it.
ContractBonusRewardCollection* ContractBonusRewardSettings::GetRewards(HaulType haulType, int32_t previousRelationship) const {
    for (const RewardTable& table : _rewardTables) {
        if (table.haulType != haulType) continue;
        if (table.thresholds.empty()) return nullptr;
        // The loop stops before the last entry, which serves as the fallback below. The first
        // match wins, so the thresholds must be in ascending order.
        for (size_t i = 0; i + 1 < table.thresholds.size(); ++i)
            if (table.thresholds[i].relationship >= previousRelationship) return table.thresholds[i].rewards.get();
        return table.thresholds.back().rewards.get();
    }
    engine::Debug::LogError("[Rewards] No contract bonus table for the haul type " +
                            std::string(Tinkerholt::Extensions::EnumNames<HaulType>::Name(haulType)) + ": no bonus");
    return nullptr;
}

void ContractBonusRewardSettings::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    _rewardTables.clear();
    for (ConfigReader& entry : reader.Children("rewardTables")) {
        RewardTable table;
        table.haulType = entry.Enum<HaulType>("haulType");
        if (entry.Has("thresholds"))
            for (ConfigReader& threshold : entry.Children("thresholds")) {
                RewardItem item;
                item.relationship = threshold.Int("relationship");
                item.rewards = std::make_shared<ContractBonusRewardCollection>();
                ConfigReader rewards = threshold.Child("rewards");
                item.rewards->Read(rewards);
                // Kept in the order of the content, without sorting; GetRewards relies on that
                // order.
                table.thresholds.push_back(std::move(item));
            }
        _rewardTables.push_back(std::move(table));
    }
}

}  // namespace airport

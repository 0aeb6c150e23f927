#pragma once
// One reward of a reward collection, table "reward".
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/tinkerholt/Strings.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"
#include "game/data/core/RewardType.h"

namespace airport {

class Reward;
class RewardCollection;

class RewardRow : public DatabaseRow {
public:
    RewardRow() = default;
    // The reward's common part (its collection id, collected flag and amount), its kind and the id
    // of the rewarded item: the currency's, the buildable kind's, the blueprint's, the livery's or
    // the skin's; the empty text for experience and workers.
    RewardRow(std::string collectionId, bool collected, int64_t amount, RewardType type, std::string currencyId)
        : RewardRow(std::move(collectionId), collected, amount, Tinkerholt::Extensions::EnumNames<RewardType>::Name(type),
                    std::move(currencyId)) {}
    // The type text and item id taken unchanged.
    RewardRow(std::string collectionId, bool collected, int64_t amount, std::string type, std::string currencyId)
        : _rewardType(std::move(type)), _collectionId(std::move(collectionId)), _currencyId(std::move(currencyId)), _amount(amount),
          _collected(collected) {}

    // The stored type parsed without regard to case; std::invalid_argument for a text that names
    // no member.
    RewardType Type() const { return Tinkerholt::Extensions::Strings::ToEnum<RewardType>(_rewardType, true); }
    const std::string& CurrencyId() const { return _currencyId; }
    int64_t Amount() const { return _amount; }
    bool Collected() const { return _collected; }
    const std::string& CollectionId() const { return _collectionId; }
    void CheckStoredValues() const { (void)Type(); }

    // The reward's row: its kind, collection id, collected flag, amount and the id of what it
    // gives (the currency's; empty for experience and workers).
    explicit RewardRow(const Reward& reward);
    // Sets the reward's amount, rewarded item and collected flag from the row (of the reward's
    // kind). A row naming a currency the content lacks keeps its amount, grants nothing and is
    // reported.
    void Restore(Reward& reward) const;
    // The collection's experience reward from its row when both are there, then one new currency
    // reward a row, appended (a second restore duplicates them); collected when every reward is.
    static void Restore(RewardCollection& collection, const RewardRow* experience, const std::vector<RewardRow>& currencies);

    static void DescribeColumns(Ledgerwick::RowMap<RewardRow>& map) {
        map.Field("_rewardType", &RewardRow::_rewardType).Rename("type");
        map.Field("_collectionId", &RewardRow::_collectionId).Rename("collection_id");
        map.Field("_currencyId", &RewardRow::_currencyId).Rename("currency_id");
        map.Field("_amount", &RewardRow::_amount).Rename("amount");
        map.Field("_collected", &RewardRow::_collected).Rename("reward_collected");
    }

private:
    std::string _rewardType;
    std::string _collectionId;
    std::string _currencyId;
    int64_t _amount = 0;
    bool _collected = false;
};

}  // namespace airport

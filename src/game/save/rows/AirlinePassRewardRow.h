#pragma once
// One collected airline-pass reward, table "airline_pass_reward".
#include <string>

#include "game/data/tinkerholt/Strings.h"
#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"
#include "game/data/core/RewardType.h"

namespace airport {

class AirlinePassRewardRow : public DatabaseRow {
public:
    AirlinePassRewardRow() = default;
    // From one pass rank's data: its pass id, its reward id and its reward's kind.
    AirlinePassRewardRow(std::string passId, std::string rewardId, airport::RewardType rewardType)
        : _passId(std::move(passId)), _rewardId(std::move(rewardId)),
          _rewardType(Tinkerholt::Extensions::EnumNames<airport::RewardType>::Name(rewardType)) {}

    const std::string& PassId() const { return _passId; }
    const std::string& RewardId() const { return _rewardId; }
    // Parsed without regard to case; std::invalid_argument for a text that names no member.
    airport::RewardType RewardType() const { return Tinkerholt::Extensions::Strings::ToEnum<airport::RewardType>(_rewardType, true); }
    void CheckStoredValues() const { (void)RewardType(); }

    static void DescribeColumns(Ledgerwick::RowMap<AirlinePassRewardRow>& map) {
        map.Field("_passId", &AirlinePassRewardRow::_passId).Rename("airline_pass_id");
        map.Field("_rewardId", &AirlinePassRewardRow::_rewardId).Rename("reward_id");
        map.Field("_rewardType", &AirlinePassRewardRow::_rewardType).Rename("reward_type");
    }

private:
    std::string _passId;
    std::string _rewardId;
    std::string _rewardType;
};

}  // namespace airport

#pragma once
// The background picture of a reward by its kind, and for currency rewards the background and
// icon of one currency. The airline pass's rank items and the daily-reward calendars show reward
// pictures on these downloaded backgrounds (AirlinePassRewardUIManager, in the scene).
//
// Content-pack forms:
//   {"$type": "AirlinePassRewardUIConfig", "id", "rewardType", "backgroundDevUrl",
//    "backgroundName"}                       the background file under "images/airline_pass_bg/"
//   {"$type": "AirlinePassCurrencyRewardUIConfig", ... the same, "currency": a CurrencyInfo id}
//   {"$type": "AirlinePassRewardUIList", "id", "rewards": [record ids, in the order searched]}
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/RewardType.h"

namespace airport {

class CurrencyInfo;

class AirlinePassRewardUIConfig : public ServerUpdatableConfig {
public:
    static constexpr std::string_view kBackgroundPath = "images/airline_pass_bg/";

    RewardType GetRewardType() const { return _rewardType; }
    // The development host's address: kept for the designers, never fetched.
    const std::string& BackgroundDevUrl() const { return _backgroundDevUrl; }
    // The image host's base + "images/airline_pass_bg/" + the background's name; empty while the
    // host is unset (nothing is fetched then).
    std::string BackgroundProdUrl() const;
    const std::string& BackgroundName() const { return _backgroundName; }

    // The name must be one path segment.
    void Read(ConfigReader& reader) override;
    // For records built in code (tests).
    void Set(std::string id, RewardType type, std::string backgroundName) {
        _id = std::move(id);
        _rewardType = type;
        _backgroundName = std::move(backgroundName);
    }

private:
    RewardType _rewardType = RewardType::Experience;
    std::string _backgroundDevUrl;
    std::string _backgroundName;
};

class AirlinePassCurrencyRewardUIConfig : public AirlinePassRewardUIConfig {
public:
    const CurrencyInfo* Currency() const { return _currency; }
    void Read(ConfigReader& reader) override;
    void SetCurrency(CurrencyInfo* currency) { _currency = currency; }

private:
    CurrencyInfo* _currency = nullptr;
};

class AirlinePassRewardUIList : public ServerUpdatableConfig {
public:
    void Read(ConfigReader& reader) override;
    const std::vector<AirlinePassRewardUIConfig*>& Rewards() const { return _rewards; }

private:
    std::vector<AirlinePassRewardUIConfig*> _rewards;
};

}  // namespace airport

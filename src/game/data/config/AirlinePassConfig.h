#pragma once
// The airline pass of one airline: its airline and the rewards its ranks grant, as far as the
// unlock ranks of buildables, skins and blueprints and the save's collected liveries read them.
// The other reward kinds, the maximum rank and the level thresholds are read with the rest of the
// airline pass.
//
// Content-pack form ("$type": "AirlinePassConfig"): "id", "airline" (Airline id, required) and
// "rewards" (optional), a list of {"rank": rank >= 1, "rewardType": "Buildable" | "BuildableSkin" |
// "Blueprint" | "AircraftModel", and the one field of that type: "buildable" (BuildableConfiguration
// id), "buildableSkin" (BuildableSkin id), "blueprint" (Blueprint id) or "livery" (Livery id)}. A
// reward of another type is refused: nothing would read what it grants.
#include <cstdint>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"
#include "game/data/core/RewardType.h"

namespace airport {

class Airline;
class Blueprint;
class Livery;
class BuildableConfiguration;
class BuildableSkin;

// One reward of a pass: the rank that grants it, its kind and what it grants (only the field of
// its kind is set).
struct AirlinePassReward {
    int32_t _rank = 0;
    RewardType rewardType = RewardType::Buildable;
    BuildableConfiguration* _buildable = nullptr;
    BuildableSkin* _buildableSkin = nullptr;
    Blueprint* _blueprint = nullptr;
    Livery* _livery = nullptr;  // an aircraft-model reward's livery

    int32_t Rank() const { return _rank; }
};

class AirlinePassConfig : public ServerUpdatableConfig {
public:
    Airline* GetAirline() const { return _airline; }
    // In the pack's order.
    const std::vector<AirlinePassReward>& Rewards() const { return _rewards; }
    void Read(ConfigReader& reader) override;
    // A pass made by hand (tools and tests).
    void Set(Airline* airline, std::vector<AirlinePassReward> rewards) {
        _airline = airline;
        _rewards = std::move(rewards);
    }

private:
    Airline* _airline = nullptr;
    std::vector<AirlinePassReward> _rewards;
};

}  // namespace airport

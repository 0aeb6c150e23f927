#pragma once
// Turns the wear of a taxiway into a taxi speed factor: the wear falls in a ranking interval, and
// the ranking has a speed level.
#include <cstdint>
#include <vector>

#include "game/data/core/Ranking.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

struct SpeedLevel {
    Ranking _requirement = Ranking::APlus;
    float _defaultSpeed = 100.0f;  // a percentage
    Ranking GetRanking() const { return _requirement; }
    float FloatFactor() const { return _defaultSpeed / 100.0f; }
};

// Wears from minimum to maximum (both inclusive) have the ranking.
struct RankingInterval {
    int32_t minimum = 0;
    int32_t maximum = 0;
    Ranking ranking = Ranking::APlus;
};

class SpeedByWear : public ServerUpdatableConfig {
public:
    const std::vector<SpeedLevel>& SpeedLevels() const { return _speedLevels; }
    const std::vector<RankingInterval>& RankingsByWear() const { return _rankingsByWear; }

    // The factor of the first interval holding the wear (std::out_of_range when none does).
    float GetSpeedFactor(float wear) const;

    // Every ranking used by an interval must have a speed level.
    void Read(ConfigReader& reader) override;

private:
    std::vector<SpeedLevel> _speedLevels;
    std::vector<RankingInterval> _rankingsByWear;
};

}  // namespace airport

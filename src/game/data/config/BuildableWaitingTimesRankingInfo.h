#pragma once
// How an equipment's passengers' waiting times become its ranking: per airline subsidiary, the
// waits below which a passenger is content and above which discontent, and the score intervals
// (0 to 100, the higher the worse) of each ranking.
//
// Content-pack form (inside an equipment configuration's "ratingSystem"):
//   "rankingsByPercentageValue": at least one {"minimum", "maximum", "ranking"} with
//   minimum <= maximum; "internationalSatisfactionTable", "domesticSatisfactionTable",
//   "lowcostSatisfactionTable": {"positiveWaitThreshold", "negativeWaitThreshold"} in whole
//   seconds, 0 <= positive <= negative.
#include <cstdint>
#include <vector>

#include "game/data/core/Ranking.h"
#include "game/data/config/SpeedByWear.h"  // RankingInterval

namespace airport {

class ConfigReader;

struct WaitingTimesSatisfactionTable {
    int32_t PositiveWaitThreshold = 0;
    int32_t NegativeWaitThreshold = 0;

    void Read(ConfigReader& reader);
};

class BuildableWaitingTimesRankingInfo {
public:
    const std::vector<RankingInterval>& RankingsByPercentageValue() const { return _rankingsByPercentageValue; }
    const WaitingTimesSatisfactionTable& InternationalSatisfactionTable() const { return _internationalSatisfactionTable; }
    const WaitingTimesSatisfactionTable& DomesticSatisfactionTable() const { return _domesticSatisfactionTable; }
    const WaitingTimesSatisfactionTable& LowcostSatisfactionTable() const { return _lowcostSatisfactionTable; }

    // The ranking of the first interval with minimum <= value <= maximum; none (NaN among them)
    // throws std::out_of_range naming "value".
    airport::Ranking GetRankingByPercentageValue(float value) const;

    void Read(ConfigReader& reader);

    // For configurations built in code.
    void Set(std::vector<RankingInterval> rankings, WaitingTimesSatisfactionTable international, WaitingTimesSatisfactionTable domestic,
             WaitingTimesSatisfactionTable lowcost);

private:
    std::vector<RankingInterval> _rankingsByPercentageValue;
    WaitingTimesSatisfactionTable _internationalSatisfactionTable;
    WaitingTimesSatisfactionTable _domesticSatisfactionTable;
    WaitingTimesSatisfactionTable _lowcostSatisfactionTable;
};

}  // namespace airport

/*
 * Reads and checks the waiting-time thresholds and the score intervals, and looks up the ranking
 * for a score. The lookup depends on the order in which the intervals were read or set, since the
 * first match wins.
 */
#include "game/data/config/BuildableWaitingTimesRankingInfo.h"

#include <stdexcept>
#include <string>

#include "game/data/config/ConfigReader.h"

namespace airport {

void WaitingTimesSatisfactionTable::Read(ConfigReader& reader) {
    PositiveWaitThreshold = reader.Int("positiveWaitThreshold", Bound::NonNegative);
    NegativeWaitThreshold = reader.Int("negativeWaitThreshold", Bound::NonNegative);
    // Equal thresholds pass: 60 and 60 are accepted, 60 and 59 are refused.
    if (NegativeWaitThreshold < PositiveWaitThreshold)
        reader.Fail("negativeWaitThreshold", "must not be below positiveWaitThreshold (" + std::to_string(PositiveWaitThreshold) + ")");
}

Ranking BuildableWaitingTimesRankingInfo::GetRankingByPercentageValue(float value) const {
    // Both ends belong to the interval. With 0 to 40 followed by 40 to 100, a value of 40 takes
    // the first ranking; with 0 to 40 and 41 to 100, 40.5 matches neither and throws.
    for (const RankingInterval& interval : _rankingsByPercentageValue)
        if (static_cast<float>(interval.minimum) <= value && value <= static_cast<float>(interval.maximum)) return interval.ranking;
    throw std::out_of_range("value: no ranking interval holds " + std::to_string(value));
}

void BuildableWaitingTimesRankingInfo::Read(ConfigReader& reader) {
    _rankingsByPercentageValue.clear();
    for (ConfigReader& entry : reader.Children("rankingsByPercentageValue", Entries::AtLeastOne)) {
        RankingInterval interval;
        interval.minimum = entry.Int("minimum");
        interval.maximum = entry.Int("maximum");
        // Each interval is checked only against itself; a single-value interval such as 5 to 5 is
        // valid.
        if (interval.maximum < interval.minimum)
            entry.Fail("maximum", "must not be below minimum (" + std::to_string(interval.minimum) + ")");
        interval.ranking = entry.Enum<airport::Ranking>("ranking");
        entry.CheckNoUnknownFields();
        _rankingsByPercentageValue.push_back(interval);
    }
    ConfigReader international = reader.Child("internationalSatisfactionTable");
    _internationalSatisfactionTable.Read(international);
    // The table's own Read leaves the unknown-field check to its caller, so it follows here for
    // each of the three tables.
    international.CheckNoUnknownFields();
    ConfigReader domestic = reader.Child("domesticSatisfactionTable");
    _domesticSatisfactionTable.Read(domestic);
    domestic.CheckNoUnknownFields();
    ConfigReader lowcost = reader.Child("lowcostSatisfactionTable");
    _lowcostSatisfactionTable.Read(lowcost);
    lowcost.CheckNoUnknownFields();
}

// Takes the values as given: Read's checks do not run here, so the caller keeps the bounds and
// thresholds in order.
void BuildableWaitingTimesRankingInfo::Set(std::vector<RankingInterval> rankings, WaitingTimesSatisfactionTable international,
                                           WaitingTimesSatisfactionTable domestic, WaitingTimesSatisfactionTable lowcost) {
    _rankingsByPercentageValue = std::move(rankings);
    _internationalSatisfactionTable = international;
    _domesticSatisfactionTable = domestic;
    _lowcostSatisfactionTable = lowcost;
}

}  // namespace airport

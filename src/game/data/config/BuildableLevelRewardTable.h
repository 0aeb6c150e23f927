#pragma once
// The buildables unlocked and the build limits by player level: the records of the built-in
// buildables and those that downloadable content adds later. The builder configuration holds it;
// the buildable registry answers the level queries from it.
//
// Content-pack form ("$type": "BuildableLevelRewardTable", in config/builder/):
//   "buildables": [BuildableLevelingData entries] (default none).
#include <memory>
#include <utility>
#include <vector>

#include "game/data/config/BuildableLevelingData.h"
#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class BuildableConfiguration;

class BuildableLevelRewardTable : public ServerUpdatableConfig {
public:
    const std::vector<BuildableLevelingData*>& Buildables() const { return _buildables; }
    const std::vector<BuildableLevelingData*>& AdditionalBuildables() const { return _additionalBuildables; }

    // Appends records, in order, to the additional buildables (no duplicate check); the caller
    // keeps them alive.
    void AddLevelingData(const std::vector<BuildableLevelingData*>& newLevelingData);
    // For tables built in code: the table keeps the record as one of its built-in ones.
    BuildableLevelingData* AddBuildable(std::unique_ptr<BuildableLevelingData> record);

    // The first record, built-in ones first, whose buildable has the id of the given one; null
    // when none has (or no buildable is given).
    BuildableLevelingData* GetLevelingData(const BuildableConfiguration* buildable) const;
    // The featured records of both lists, by priority ascending; equal priorities keep list order.
    std::vector<BuildableLevelingData*> GetOrderedFeaturedBuildables() const;
    // The configurations unlocked exactly at `level` that need no blueprint: from the ordered
    // featured records when `featured`, else from the built-in records alone.
    std::vector<BuildableConfiguration*> GetBuildableUnlocked(int32_t level, bool featured) const;
    // (configuration, increment) for each candidate (as above) whose limit grows by 1 or more at `level`.
    std::vector<std::pair<BuildableConfiguration*, int32_t>> GetBuildLimitIncrements(int32_t level, bool featured) const;

    void Read(ConfigReader& reader) override;

private:
    std::vector<BuildableLevelingData*> Candidates(bool featured) const;

    std::vector<std::unique_ptr<BuildableLevelingData>> owned_;
    std::vector<BuildableLevelingData*> _buildables;
    std::vector<BuildableLevelingData*> _additionalBuildables;
};

}  // namespace airport

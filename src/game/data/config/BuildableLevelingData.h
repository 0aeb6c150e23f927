#pragma once
// When a kind of buildable becomes available and how many of it may be built: its unlock level,
// whether it is unlimited, whether it is featured among the level-up rewards (lower priority
// first) and its build limit from each listed level on.
//
// Content-pack form (an entry of a BuildableLevelRewardTable's "buildables"): "buildable": catalogue
// id; "featured" (default true), "priority" (default 1), "unlockLevel" (>= 1, default 1),
// "unlimited" (default true), "buildLimitsPerLevel": [{"level" (>= 1), "buildLimit" (>= 0)}]
// (default none), normally in increasing level order.
#include <cstdint>
#include <vector>

namespace airport {

class BuildableConfiguration;
class ConfigReader;

struct BuildLimitPerLevel {
    int32_t level = 0;
    int32_t buildLimit = 0;
};

class BuildableLevelingData {
public:
    BuildableLevelingData() = default;
    // A record of that buildable with every other field at its default.
    explicit BuildableLevelingData(BuildableConfiguration* buildable) : _buildable(buildable) {}

    BuildableConfiguration* Buildable() const { return _buildable; }
    bool Featured() const { return _featured; }
    int32_t Priority() const { return _priority; }
    int32_t UnlockLevel() const { return _unlockLevel; }
    bool Unlimited() const { return _unlimited; }
    const std::vector<BuildLimitPerLevel>& BuildLimitsPerLevel() const { return _buildLimitsPerLevel; }

    // 0 without entries; else the limit of the entry with the highest level at or below `level`,
    // the first entry's when every entry is above it.
    int32_t GetBuildLimit(int32_t level) const;
    // GetBuildLimit at the player's current level (0 or below: unlimited).
    int32_t GetCurrentBuildLimit() const;
    // How much the limit grows at exactly `level`: 0 at the first step (the unlock itself) and at a
    // level without an entry.
    int32_t GetIncrement(int32_t level) const;

    // For records built in code.
    void Set(bool featured, int32_t priority, int32_t unlockLevel, bool unlimited, std::vector<BuildLimitPerLevel> limits);
    void Read(ConfigReader& reader);

private:
    BuildableConfiguration* _buildable = nullptr;
    bool _featured = true;
    int32_t _priority = 1;
    int32_t _unlockLevel = 1;
    bool _unlimited = true;
    std::vector<BuildLimitPerLevel> _buildLimitsPerLevel;
};

}  // namespace airport

/*
 * Holds one list of ids that Read fills and callers may edit in place; GameData::LoadConfiguration
 * copies it, so later edits here do not reach that copy.
 */
#pragma once
// The ids of the game's features.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {


class GameFeatureIds : public ServerUpdatableConfig {
public:
    std::vector<std::string>& FeatureIds() { return _featureIds; }
    const std::vector<std::string>& FeatureIds() const { return _featureIds; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<std::string> _featureIds;
};

}  // namespace airport

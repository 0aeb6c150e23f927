/*
 * Holds four separate lists of names that Read fills; GameData::LoadConfiguration copies them into
 * one map keyed by haul type.
 */
#pragma once
// The destination names of flights, one list per haul type.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {


class GameFlightDestinations : public ServerUpdatableConfig {
public:
    // The non-const accessors give the member itself: an edit changes this registry, but not the
    // copy that GameData took when it last loaded.
    std::vector<std::string>& ShortHaulDestinations() { return _shortHaulDestinations; }
    const std::vector<std::string>& ShortHaulDestinations() const { return _shortHaulDestinations; }
    std::vector<std::string>& MediumHaulDestinations() { return _mediumHaulDestinations; }
    const std::vector<std::string>& MediumHaulDestinations() const { return _mediumHaulDestinations; }
    std::vector<std::string>& LongHaulDestinations() { return _longHaulDestinations; }
    const std::vector<std::string>& LongHaulDestinations() const { return _longHaulDestinations; }
    std::vector<std::string>& GeneralAviationDestinations() { return _generalAviationDestinations; }
    const std::vector<std::string>& GeneralAviationDestinations() const { return _generalAviationDestinations; }
    void Read(ConfigReader& reader) override;

private:
    // Names are plain strings, and nothing here stops one from standing in several lists.
    std::vector<std::string> _shortHaulDestinations;
    std::vector<std::string> _mediumHaulDestinations;
    std::vector<std::string> _longHaulDestinations;
    std::vector<std::string> _generalAviationDestinations;
};

}  // namespace airport

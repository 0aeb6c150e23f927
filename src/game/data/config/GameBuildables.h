#pragma once
// The designer list of downloadable buildable templates. The running game does not read it: templates are
// found by their content labels when the initial assets load.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {


class GameBuildables : public ServerUpdatableConfig {
public:
    std::vector<std::string>& Buildables() { return _buildables; }
    const std::vector<std::string>& Buildables() const { return _buildables; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<std::string> _buildables;
};

}  // namespace airport

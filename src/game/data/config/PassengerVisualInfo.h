#pragma once
// The looks of an airline's passengers: the texture atlases (by asset id) that the passengers'
// scene objects choose from, one list per sex.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class PassengerVisualInfo : public ServerUpdatableConfig {
public:
    const std::vector<std::string>& FemaleTextureAtlases() const { return _femaleTextureAtlases; }
    const std::vector<std::string>& MaleTextureAtlases() const { return _maleTextureAtlases; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<std::string> _femaleTextureAtlases;
    std::vector<std::string> _maleTextureAtlases;
};

}  // namespace airport

#pragma once
// A registry asset: the designer-set list of the game's aircraftModels.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class AircraftModel;

class GameAircraftModels : public ServerUpdatableConfig {
public:
    std::vector<AircraftModel*>& AircraftModels() { return _aircraftModels; }
    const std::vector<AircraftModel*>& AircraftModels() const { return _aircraftModels; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<AircraftModel*> _aircraftModels;
};

}  // namespace airport

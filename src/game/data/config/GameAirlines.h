#pragma once
// A registry asset: the designer-set list of the game's airlines.
#include <string>
#include <vector>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class Airline;

class GameAirlines : public ServerUpdatableConfig {
public:
    std::vector<Airline*>& Airlines() { return _airlines; }
    const std::vector<Airline*>& Airlines() const { return _airlines; }
    void Read(ConfigReader& reader) override;

private:
    std::vector<Airline*> _airlines;
};

}  // namespace airport

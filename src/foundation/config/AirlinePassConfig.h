#pragma once
// The airline pass of one airline. Its tiers come with the live operations; here the airline.
#include "foundation/config/ServerUpdatableConfig.h"

namespace airport {

class Airline;

class AirlinePassConfig : public ServerUpdatableConfig {
public:
    Airline* GetAirline() const { return _airline; }
    void Read(ConfigReader& reader) override;

private:
    Airline* _airline = nullptr;
};

}  // namespace airport

#pragma once
// The airline pass of one airline: its airline. The tiers are not read yet (the airline pass will read them).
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

#include "foundation/config/AirlinePassConfig.h"

#include "foundation/config/Airline.h"
#include "foundation/config/ConfigReader.h"

namespace airport {

void AirlinePassConfig::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    reader.Reference("airline", _airline);
}

}  // namespace airport

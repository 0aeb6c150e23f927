/*
 * Loads the weighted general-aviation models, the payments and the range of the gap between
 * flights, and refuses a range whose upper bound is below the lower.
 */
#include "game/data/config/GeneralAviationInfo.h"

#include "game/data/config/ConfigReader.h"
#include "game/data/config/GeneralAviationAircraftModel.h"

namespace airport {

void GeneralAviationInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    std::vector<ConfigReader> entries = reader.Children("generalAviationAircraftModels");
    // Drops earlier entries and sizes the vector before the loop, so no element moves while its
    // reference is being read. An empty list leaves it empty.
    _generalAviationAircraftModels.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].Reference("aircraftModel", _generalAviationAircraftModels[i]._aircraftModel);
        // A weight of 0 is accepted, and the sum of the weights is not checked.
        _generalAviationAircraftModels[i]._probability = entries[i].Float("probability", Bound::NonNegative);
    }
    _paymentPerTakeOff = reader.Int("paymentPerTakeOff", Bound::NonNegative);
    _parkingFee = reader.Int("parkingFee", Bound::NonNegative);
    _minDelta = reader.Int("minDelta", Bound::NonNegative);
    _maxDelta = reader.Int("maxDelta", Bound::NonNegative);
    // Equal bounds give that delay exactly.
    if (_maxDelta < _minDelta) reader.Fail("maxDelta", "needs minDelta <= maxDelta");
    waitingTimeBeforeParkingOut = reader.Double("waitingTimeBeforeParkingOut", Bound::NonNegative);
}

}  // namespace airport

/*
 * Reads the general-aviation traffic settings: the aircraft models with their probabilities, the
 * payments, the delta range and the wait before parking out.
 */
#include "foundation/config/GeneralAviationInfo.h"

#include "foundation/config/ConfigReader.h"
#include "foundation/config/GeneralAviationAircraftModel.h"

namespace airport {

void GeneralAviationInfo::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    std::vector<ConfigReader> entries = reader.Children("generalAviationAircraftModels");
    // Sizing the list once drops entries from an earlier read and keeps elements in place while
    // the loop fills their fields.
    _generalAviationAircraftModels.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].Reference("aircraftModel", _generalAviationAircraftModels[i]._aircraftModel);
        _generalAviationAircraftModels[i]._probability = entries[i].Float("probability");
        // Reported through the entry's own reader, not the outer one; a probability of 0 is
        // allowed.
        if (_generalAviationAircraftModels[i]._probability < 0.0f) entries[i].Fail("probability", "must not be negative");
    }
    _paymentPerTakeOff = reader.Int("paymentPerTakeOff");
    _parkingFee = reader.Int("parkingFee");
    _minDelta = reader.Int("minDelta");
    _maxDelta = reader.Int("maxDelta");
    // The maximum must be strictly greater: 0 and 1 passes, 5 and 5 is reported.
    if (_minDelta < 0 || _maxDelta <= _minDelta) reader.Fail("maxDelta", "needs 0 <= minDelta < maxDelta");
    waitingTimeBeforeParkingOut = reader.Double("waitingTimeBeforeParkingOut");
    if (waitingTimeBeforeParkingOut < 0) reader.Fail("waitingTimeBeforeParkingOut", "must not be negative");
}

}  // namespace airport

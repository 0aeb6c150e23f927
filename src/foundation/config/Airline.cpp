/*
 * Reads an airline's aircraft model probabilities and its optional links to other configs.
 * References are registered during the read and filled in later, so the members they point to must
 * stay at the same address until then.
 */
#include "foundation/config/Airline.h"

#include "foundation/config/AircraftModel.h"
#include "foundation/config/AirlinePaxSatisfaction.h"
#include "foundation/config/PassengerVisualInfo.h"
#include "foundation/config/ConfigReader.h"

namespace airport {

void Airline::Read(ConfigReader& reader) {
    ServerUpdatableConfig::Read(reader);
    std::vector<ConfigReader> entries = reader.Children("aircraftModelProbabilities");
    // Sized first: the pending references point into the elements, which must not move.
    _aircraftModelProbabilities.assign(entries.size(), {});
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].Reference("aircraftModel", _aircraftModelProbabilities[i]._aircraftModel);
        // Each probability is bounded from below only; their sum is not checked here.
        _aircraftModelProbabilities[i]._probability = entries[i].Float("probability", Bound::NonNegative);
        // Comes after the entry's fields are read, so a field added to the entry must be read
        // above this call.
        entries[i].CheckNoUnknownFields();
    }
    // Cleared first so that reading again without these keys does not keep an earlier link.
    _passengerVisual = nullptr;
    _paxSatisfaction = nullptr;
    if (reader.Has("passengerVisual")) reader.Reference("passengerVisual", _passengerVisual);
    if (reader.Has("paxSatisfaction")) reader.Reference("paxSatisfaction", _paxSatisfaction);
    _subsidiaryType = reader.Has("subsidiaryType") ? reader.Enum<Subsidiary>("subsidiaryType") : Subsidiary::LowCost;
}

}  // namespace airport

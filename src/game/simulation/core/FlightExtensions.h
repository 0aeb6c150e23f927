#pragma once
// Operations on a planned flight that reach beyond it: cancelling a passenger flight with what it
// has set in motion, and the fuel and meals a flight takes on.
#include <cstdint>

namespace airport {

class GeneralAviationFlight;
class IFlight;
class PAXFlight;

class FlightExtensions {
public:
    static constexpr const char* kUnmanagedFuelFlight = "Fuel needed - Unmanaged flight type";
    static constexpr const char* kUnmanagedCateringFlight = "Catering needed - Unmanaged flight type";

    // Marks the flight cancelled and drops its waiting passengers (as having missed it), its place
    // in the landing queue, its landing action and its passenger-arrival action. The
    // manager's "Couldn't find" error is logged only when the flight had neither action.
    static void CancelAndRemoveAssociatedPassengers(PAXFlight& flight, bool updateRelationship);

    // A passenger flight's fuel requirement at the player's current relationship with its airline;
    // 0 for a general-aviation flight; std::logic_error (kUnmanagedFuelFlight) for another kind.
    static int32_t FuelNeeded(const IFlight& flight);
    static int32_t FuelNeeded(const PAXFlight& flight);
    static int32_t FuelNeeded(const GeneralAviationFlight& flight);
    // A passenger flight's meal requirement at the relationship its contract had before its latest
    // change (0 without a record of the contract's relationship: the player's current relationship
    // with the airline is used then); 0 for general aviation; std::logic_error for another kind.
    static int32_t CateringNeeded(const IFlight& flight);
};

}  // namespace airport

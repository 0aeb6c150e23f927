#pragma once
// Operations on a flight that reach beyond it. Cancelling a flight drops what it still has
// pending in the live simulation: its landing action (so no aircraft is created for it later).
// Its passengers and the airline relationship are handled by their own subsystems.
namespace airport {

class IFlight;

class FlightExtensions {
public:
    static void CancelAndRemoveAssociatedPassengers(IFlight& flight, bool updateRelationship);
};

}  // namespace airport

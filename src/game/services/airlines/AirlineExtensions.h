#pragma once
// Queries on an airline that combine its configuration with the player's records, the game data's
// airline lists and the live events.
namespace airport {

class Airline;

class AirlineExtensions {
public:
    // The unlocked flag of the player's record of the airline; false for no airline or no record.
    static bool IsUnlocked(const Airline* airline);
    // No unlock conditions and an unlock price of 0.
    static bool IsDefaultAirline(const Airline& airline);
    // Unlocked: whether it is farmable. Otherwise: false unless it is unlockable; then, when the
    // first live event naming it has no time left, false; else true.
    static bool IsAvailable(const Airline* airline);
};

}  // namespace airport

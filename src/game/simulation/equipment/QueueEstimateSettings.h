#pragma once
// The passenger settings the queue averages and the offline density estimate read: the mean
// walking speed of a passenger (the middle of PassengerInfo's speed range) and the crowding factor
// `_densitySimulationDelta` of PaxSatisfactionConfig. Start-up takes both from the loaded content
// pack (LoadConfiguration) before any equipment enters the simulation; the passenger generator and
// the passenger-satisfaction holder, once they exist, hold those same assets. Until then the speed
// is unset (walks take no time, logged) and the factor is neutral (1).
namespace airport {

class ContentPack;

class QueueEstimateSettings {
public:
    static constexpr float kNeutralDensitySimulationDelta = 1.0f;

    // The speed range of the pack's PassengerInfo and the factor of its PaxSatisfactionConfig
    // (both checked at load); a pack without one of them leaves that value as it is.
    static void LoadConfiguration(const ContentPack& pack);

    // (minimum + maximum) × 0.5; 0 while unset.
    static float AveragePassengerSpeed();
    // Refused (std::invalid_argument) unless both are finite, positive and minimum <= maximum.
    static void SetPassengerSpeedRange(float minimumSpeed, float maximumSpeed);
    static float DensitySimulationDelta();
    // Refused (std::invalid_argument) unless finite and not negative.
    static void SetDensitySimulationDelta(float densitySimulationDelta);
};

}  // namespace airport

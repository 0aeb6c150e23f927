#pragma once
// The passenger settings the queue averages and the offline density estimate read: the mean
// walking speed of a passenger (the middle of PassengerInfo's speed range) and the crowding factor
// `_densitySimulationDelta` of PaxSatisfactionConfig. Filled by the passenger generator and the
// passenger-satisfaction holder when the passenger configuration loads; until then the speed is
// unset (walks take no time, logged) and the factor is neutral (1).
namespace airport {

class QueueEstimateSettings {
public:
    static constexpr float kNeutralDensitySimulationDelta = 1.0f;

    // (minimum + maximum) × 0.5; 0 while unset.
    static float AveragePassengerSpeed();
    // Refused (std::invalid_argument) unless both are finite, positive and minimum <= maximum.
    static void SetPassengerSpeedRange(float minimumSpeed, float maximumSpeed);
    static float DensitySimulationDelta();
    // Refused (std::invalid_argument) unless finite and not negative.
    static void SetDensitySimulationDelta(float densitySimulationDelta);
};

}  // namespace airport

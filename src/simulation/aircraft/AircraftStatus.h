#pragma once
// The step an aircraft is in; the numbers are compared (a status above LandingOnRunway has landed).
namespace airport {

enum class AircraftStatus {
    None = 0,
    Approaching = 1,
    FinalApproaching = 2,
    Landing = 3,
    LandingOnRunway = 4,
    TaxiwayIn = 5,
    Parking = 6,
    WaitingForDisembarkation = 7,
    Disembarking = 8,
    BeingInspected = 9,
    Waiting = 10,
    WaitingForBoarding = 11,
    Boarding = 12,
    WaitingForPushback = 13,
    Pushback = 14,
    TaxiwayOut = 15,
    TakingOffOnRunway = 16,
    TakingOff = 17,
    Climbing = 18,
    Gone = 19,
};

}  // namespace airport

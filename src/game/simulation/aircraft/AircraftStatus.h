#pragma once
// The step an aircraft is in. The numbers are fixed and compared (a status above LandingOnRunway
// has landed; the popup lines and the delay table go by ranges of them).
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class AircraftStatus : int {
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

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::AircraftStatus> {
    using S = airport::AircraftStatus;
    static constexpr std::pair<std::string_view, S> kMembers[] = {
        {"None", S::None},
        {"Approaching", S::Approaching},
        {"FinalApproaching", S::FinalApproaching},
        {"Landing", S::Landing},
        {"LandingOnRunway", S::LandingOnRunway},
        {"TaxiwayIn", S::TaxiwayIn},
        {"Parking", S::Parking},
        {"WaitingForDisembarkation", S::WaitingForDisembarkation},
        {"Disembarking", S::Disembarking},
        {"BeingInspected", S::BeingInspected},
        {"Waiting", S::Waiting},
        {"WaitingForBoarding", S::WaitingForBoarding},
        {"Boarding", S::Boarding},
        {"WaitingForPushback", S::WaitingForPushback},
        {"Pushback", S::Pushback},
        {"TaxiwayOut", S::TaxiwayOut},
        {"TakingOffOnRunway", S::TakingOffOnRunway},
        {"TakingOff", S::TakingOff},
        {"Climbing", S::Climbing},
        {"Gone", S::Gone},
    };
};

/*
 * Pairs the category enumeration with a compile-time table of its names, attached to the shared
 * EnumMembers template so that generic code can find it by type.
 */
#pragma once
// The categories of money movements, with their numbers as the configuration and the save use them.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

// Stored data depends on these numbers, so a new category takes a new number and the old ones stay
// put. They differ from HaulType's: ShortHaul is 8 here but 0 there, so a cast between the two
// gives the wrong value.
enum class FinancialOperationCategory {
    Default = 0,
    TerminalShops = 1,
    TerminalEquipments = 2,
    AirportApron = 3,
    VehicleDepot = 4,
    FuelService = 5,
    CateringService = 6,
    InspectionService = 7,
    ShortHaul = 8,
    MediumHaul = 9,
    LongHaul = 10,
    Pushback = 11,
    StairTruck = 12,
    BuildableDailyCost = 13,
    Maintenance = 14,
    Management = 15,
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::FinancialOperationCategory> {
    using E = airport::FinancialOperationCategory;
    // The compiler does not check this table against the enumeration, so a new category needs its
    // own row here.
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Default", E::Default},
        {"TerminalShops", E::TerminalShops},
        {"TerminalEquipments", E::TerminalEquipments},
        {"AirportApron", E::AirportApron},
        {"VehicleDepot", E::VehicleDepot},
        {"FuelService", E::FuelService},
        {"CateringService", E::CateringService},
        {"InspectionService", E::InspectionService},
        {"ShortHaul", E::ShortHaul},
        {"MediumHaul", E::MediumHaul},
        {"LongHaul", E::LongHaul},
        {"Pushback", E::Pushback},
        {"StairTruck", E::StairTruck},
        {"BuildableDailyCost", E::BuildableDailyCost},
        {"Maintenance", E::Maintenance},
        {"Management", E::Management},
    };
};

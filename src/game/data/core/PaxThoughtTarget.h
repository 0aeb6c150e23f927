#pragma once
// What a passenger's thought bubble is about: a terminal criterion, a kind of service or a desk.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class PaxThoughtTarget {
    Density = 0,
    Pathfinding = 1,
    Food = 2,
    Comfort = 3,
    Luxury = 4,
    Entertainment = 5,
    Shopping = 6,
    Fashion = 7,
    Facilities = 8,
    Hygiene = 9,
    CheckIn = 10,
    Boarding = 11,
    Security = 12,
    BoardingTimeOut = 13,
};

// The sprite ids of the targets' icons, as the passenger overview shows them.
class PaxThoughtTargetMethods {
public:
    // A value outside the enumeration throws std::out_of_range.
    static std::string_view GetIcon(PaxThoughtTarget target);
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::PaxThoughtTarget> {
    using E = airport::PaxThoughtTarget;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Density", E::Density},   {"Pathfinding", E::Pathfinding},     {"Food", E::Food},
        {"Comfort", E::Comfort},   {"Luxury", E::Luxury},               {"Entertainment", E::Entertainment},
        {"Shopping", E::Shopping}, {"Fashion", E::Fashion},             {"Facilities", E::Facilities},
        {"Hygiene", E::Hygiene},   {"CheckIn", E::CheckIn},             {"Boarding", E::Boarding},
        {"Security", E::Security}, {"BoardingTimeOut", E::BoardingTimeOut}};
};

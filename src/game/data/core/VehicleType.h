#pragma once
// The kinds of ground vehicles, with their numbers as the configuration and the save use them.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class VehicleType { None = 0, FuelTruck = 1, CateringTruck = 2, InspectionCar = 3, PushBackTruck = 4, StairTruck = 5 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::VehicleType> {
    using E = airport::VehicleType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None},           {"FuelTruck", E::FuelTruck},         {"CateringTruck", E::CateringTruck},
        {"InspectionCar", E::InspectionCar}, {"PushBackTruck", E::PushBackTruck}, {"StairTruck", E::StairTruck}};
};

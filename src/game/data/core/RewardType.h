#pragma once
// The kinds of reward, as the reward and airline-pass rows keep them (by member name).
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class RewardType {
    Experience = 0,
    Currency = 1,
    InsideWorker = 2,
    OutsideWorker = 3,
    Buildable = 4,
    Blueprint = 5,
    AircraftModel = 6,
    BuildableSkin = 7,
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::RewardType> {
    using E = airport::RewardType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Experience", E::Experience}, {"Currency", E::Currency},   {"InsideWorker", E::InsideWorker},
        {"OutsideWorker", E::OutsideWorker}, {"Buildable", E::Buildable}, {"Blueprint", E::Blueprint},
        {"AircraftModel", E::AircraftModel}, {"BuildableSkin", E::BuildableSkin},
    };
};

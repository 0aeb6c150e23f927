#pragma once
// The stage of a passenger's journey that a "PAX Changed Stage" broadcast reports, with a count.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class PaxStage { Disembarking = 0, PoliceControl = 1, Boarded = 2 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::PaxStage> {
    using E = airport::PaxStage;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Disembarking", E::Disembarking}, {"PoliceControl", E::PoliceControl}, {"Boarded", E::Boarded}};
};

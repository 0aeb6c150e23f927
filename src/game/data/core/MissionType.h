#pragma once
// The kinds of missions, with their numbers as the configuration and the save use them.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class MissionType { Main = 0, Secondary = 1, Daily = 2, Event = 3 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::MissionType> {
    using E = airport::MissionType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Main", E::Main}, {"Secondary", E::Secondary}, {"Daily", E::Daily}, {"Event", E::Event}};
};

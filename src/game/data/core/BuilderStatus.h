#pragma once
// Where a placed buildable stands in its life: being placed, under construction, waiting to be
// activated, active. The save keeps it by member name (the buildable row).
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class BuilderStatus { None = 0, Active = 1, Inactive = 2, BeingPlaced = 3, BeingConstructed = 4, ReadyToActivate = 5 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::BuilderStatus> {
    using E = airport::BuilderStatus;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None},
        {"Active", E::Active},
        {"Inactive", E::Inactive},
        {"BeingPlaced", E::BeingPlaced},
        {"BeingConstructed", E::BeingConstructed},
        {"ReadyToActivate", E::ReadyToActivate},
    };
};

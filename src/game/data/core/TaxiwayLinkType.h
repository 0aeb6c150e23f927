#pragma once
// How a taxiway link is used (the direction of travel over it) and its warning level, with their
// numbers as the configuration and the save use them. Shared by the authored taxiway of the
// content pack and the taxiway's simulation twin.
#include <cstdint>
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class TaxiwayLinkType : int32_t { In = 0, Out = 1, InAndOut = 2 };

enum class TaxiwayLinkWarningType : int32_t { NoWarning = 0, Warning = 1, Danger = 2 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::TaxiwayLinkType> {
    using E = airport::TaxiwayLinkType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"In", E::In}, {"Out", E::Out}, {"InAndOut", E::InAndOut}};
};

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::TaxiwayLinkWarningType> {
    using E = airport::TaxiwayLinkWarningType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"NoWarning", E::NoWarning}, {"Warning", E::Warning}, {"Danger", E::Danger}};
};

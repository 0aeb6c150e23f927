#pragma once
// Where a construction worker works (inside the terminal or outside on the airfield) and how it
// was gained: a base worker, an additional one, or a temporary one that expires.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class WorkerType {
    Interior = 0,
    Exterior = 1,
    AdditionalInterior = 2,
    AdditionalExterior = 3,
    TemporaryInterior = 4,
    TemporaryExterior = 5,
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::WorkerType> {
    using E = airport::WorkerType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"Interior", E::Interior},
        {"Exterior", E::Exterior},
        {"AdditionalInterior", E::AdditionalInterior},
        {"AdditionalExterior", E::AdditionalExterior},
        {"TemporaryInterior", E::TemporaryInterior},
        {"TemporaryExterior", E::TemporaryExterior},
    };
};

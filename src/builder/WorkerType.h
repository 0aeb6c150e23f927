#pragma once
// Where a construction worker works: inside the terminal or outside on the airfield.
#include <string_view>
#include <utility>

#include "foundation/tinkerholt/EnumNames.h"

namespace airport {

enum class WorkerType { Interior = 0, Exterior = 1 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::WorkerType> {
    using E = airport::WorkerType;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Interior", E::Interior}, {"Exterior", E::Exterior}};
};

#pragma once
// How a contract's flights are counted: per week for a number of weeks, or in all.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

enum class ContractType : int { Charter = 0, Regular = 1 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::ContractType> {
    static constexpr std::pair<std::string_view, airport::ContractType> kMembers[] = {
        {"Charter", airport::ContractType::Charter}, {"Regular", airport::ContractType::Regular}};
};

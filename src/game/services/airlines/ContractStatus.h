/*
 * Numbers the completion grades from worst to best, with None after them, and specialises
 * EnumMembers with their names for generic enum code.
 */
#pragma once
// The grade a contract completed with; None until the scoring sets one.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

// None is 7, above Perfect, so a numeric test such as status >= Good also accepts an ungraded
// contract (7 >= 3): rule None out first. A zero-initialised value is VeryPoor, not None.
enum class ContractStatus : int { VeryPoor = 0, Poor = 1, Average = 2, Good = 3, VeryGood = 4, Excellent = 5, Perfect = 6, None = 7 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::ContractStatus> {
    static constexpr std::pair<std::string_view, airport::ContractStatus> kMembers[] = {
        {"VeryPoor", airport::ContractStatus::VeryPoor},   {"Poor", airport::ContractStatus::Poor},
        {"Average", airport::ContractStatus::Average},     {"Good", airport::ContractStatus::Good},
        {"VeryGood", airport::ContractStatus::VeryGood},   {"Excellent", airport::ContractStatus::Excellent},
        {"Perfect", airport::ContractStatus::Perfect},     {"None", airport::ContractStatus::None}};
};

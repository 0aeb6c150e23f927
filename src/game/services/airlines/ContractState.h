/*
 * Gives the stages of a signed contract fixed numbers and specialises EnumMembers with the name of
 * each, so generic enum code can translate between the two.
 */
#pragma once
// Where a signed contract stands.
#include <string_view>
#include <utility>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

// None is 0, so a zero-initialised state means no progress.
enum class ContractState : int { None = 0, InProgress = 1, Breakdown = 2, Succeeded = 3 };

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::ContractState> {
    static constexpr std::pair<std::string_view, airport::ContractState> kMembers[] = {
        {"None", airport::ContractState::None},
        {"InProgress", airport::ContractState::InProgress},
        {"Breakdown", airport::ContractState::Breakdown},
        {"Succeeded", airport::ContractState::Succeeded}};
};

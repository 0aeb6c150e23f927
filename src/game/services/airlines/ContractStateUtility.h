#pragma once
// The texts of a signed contract's states.
#include <string>

#include "game/services/airlines/ContractState.h"

namespace airport {

class ContractStateUtility {
public:
    // "None", "InProgress", "Breakdown" or "Succeeded"; a value outside the four is no state and
    // throws std::out_of_range.
    static std::string ToString(ContractState contractState);
};

}  // namespace airport

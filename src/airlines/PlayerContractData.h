#pragma once
// The player's cancelled contracts by id, as far as the flights read them.
#include <set>
#include <string>

namespace airport {

class PlayerContractData {
public:
    static std::set<std::string>& CancelledContracts();
};

}  // namespace airport

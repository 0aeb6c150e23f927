/*
 * Turns a contract state into its text by looking it up in a map built on the first call and kept
 * for the process.
 */
#include "game/services/airlines/ContractStateUtility.h"

#include <map>

namespace airport {

std::string ContractStateUtility::ToString(ContractState contractState) {
    static const std::map<ContractState, std::string> statusKeys = {{ContractState::InProgress, "InProgress"},
                                                                    {ContractState::Breakdown, "Breakdown"},
                                                                    {ContractState::Succeeded, "Succeeded"},
                                                                    {ContractState::None, "None"}};
    // The map is const, so operator[] is not available; at() also keeps an invalid cast value from
    // being given an empty text.
    return statusKeys.at(contractState);
}

}  // namespace airport

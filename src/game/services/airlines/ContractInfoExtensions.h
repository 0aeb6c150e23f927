#pragma once
// What a contract's terms say about the aircraft it flies.
#include "game/data/core/HaulType.h"

namespace airport {

class ContractInfo;

class ContractInfoExtensions {
public:
    // The haul type of the contract's model's aircraft type is the one asked; false for a
    // contract without a model or type.
    static bool IsOfHaulType(const ContractInfo& contract, HaulType haulType);
};

}  // namespace airport

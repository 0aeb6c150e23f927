#pragma once
// The label and colours of a ContractStatus, for the screens. The tables are built once, at first
// use, and hold exactly the eight statuses; a value outside 0..7 is a caller error
// (std::out_of_range).
#include <string>

#include "game/services/airlines/ContractStatus.h"
#include "engine/Color.h"

namespace airport {

class ContractStatusUtility {
public:
    // The translation of "ContractStatus/" + the status's label key name, in the status's colour.
    static std::string ToColoredString(ContractStatus status);
    static engine::Color GetColor(ContractStatus status);
    // White for every status above Average (Good to None), else the status's colour: where only
    // bad verdicts are to stand out.
    static engine::Color GetNegativeColor(ContractStatus status);
    // "VeryPoor" ... "None".
    static const std::string& LabelKeyName(ContractStatus status);
};

}  // namespace airport

#pragma once
// The ledger category of a placed buildable, told by its kind.
#include "game/data/core/FinancialOperationCategory.h"

namespace airport {

class Buildable;

// By its kind (a kind's subclasses count as it): the airfield's apron kinds, management, terminal
// equipment, terminal shops and the service buildings; any other buildable, or none, is logged and
// gives Default.
FinancialOperationCategory BuildableFinancialCategory(const Buildable* buildable);

}  // namespace airport

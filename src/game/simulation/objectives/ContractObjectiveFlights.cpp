// What the save tier's contract objectives read of a flight.
#include "game/save/objectives/ContractObjective.h"
#include "game/simulation/core/PAXFlight.h"

namespace airport {

bool ContractObjective::ContainsFlight(const PAXFlight& flight) const { return flight.GetContractId() == ContractId(); }

}  // namespace airport

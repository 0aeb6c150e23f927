// What the save tier's contract objectives read of a flight.
#include "save/objectives/ContractObjective.h"
#include "simulation/PAXFlight.h"

namespace airport {

bool ContractObjective::ContainsFlight(const PAXFlight& flight) const { return flight.GetContractId() == ContractId(); }

}  // namespace airport

// The stream of new flight-performance records: the flight scoring publishes into it, the
// contract objectives and missions follow it. Kept apart from the contract records' own state.
#include "base/RuntimeRegistry.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/rows/FlightPerformanceRow.h"

namespace airport {
namespace {

rx::Subject<std::shared_ptr<FlightPerformanceRow>>& Stream() {
    static rx::Subject<std::shared_ptr<FlightPerformanceRow>> stream;
    return stream;
}
const RuntimeReset kReset("save.PlayerContractFlightPerformances", [] { Stream() = rx::Subject<std::shared_ptr<FlightPerformanceRow>>{}; });

}  // namespace

rx::Subject<std::shared_ptr<FlightPerformanceRow>>& PlayerContractData::OnNewFlightPerformance() { return Stream(); }

}  // namespace airport

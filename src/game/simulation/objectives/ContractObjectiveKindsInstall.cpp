/*
 * Runs the timing and passenger installers once, on the first call; later calls find the static
 * already set and do nothing.
 */
#include "game/simulation/objectives/ContractObjectiveKinds.h"

namespace airport {
namespace contract_objective_support {
void InstallTimingKinds();
void InstallPassengerKinds();
}  // namespace contract_objective_support

void InstallContractObjectiveKinds() {
    static const bool installed = [] {
        contract_objective_support::InstallTimingKinds();
        contract_objective_support::InstallPassengerKinds();
        return true;
    }();
    (void)installed;
}

}  // namespace airport

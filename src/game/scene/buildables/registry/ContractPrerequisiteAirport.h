#pragma once
// The placed airport as the contract prerequisites read it: the buildable registry's buildables
// and ramps, the engine's usable stair trucks and the save's equipment upgrades. Installed by the
// registry when it wakes; each query finds the current engine and save, so nothing dangles.
namespace airport {

class ContractPrerequisiteAirportSource {
public:
    static void Install();
};

}  // namespace airport

#pragma once
// Signing a contract and planning it, as the contract popup's sign button and the planning window
// do once their checks have passed: the player's record, the signing bonus, the airline's count,
// "Contract Signed By Player" and the "airlines_contract_signed" event; then its flights on a ramp
// where each one's span is free (a regular contract a flight a day over its days, at one time of
// day; a charter's flights one after another).
//
// Until the contract and planning screens exist, the game signs for the player: the first offer
// on display that the airport can serve, planned on the first free ramp of its haul type.
#include <cstdint>
#include <vector>

namespace airport {

class ContractInfo;
class EngineRamp;

class ContractSigning {
public:
    static constexpr const char* kSignedEvent = "airlines_contract_signed";
    static constexpr int64_t kMarginAfterTakeOff = 1800;

    // False when the contract is signed already (nothing else happens then).
    static bool Sign(ContractInfo& contract);
    // The landings of the contract's flights from the first one: a regular contract's flight count
    // a day over its days (flight j of day i at first + i days + j × (stay + margin)); a charter's
    // flights one after another.
    static std::vector<int64_t> LandingTimes(const ContractInfo& contract, int64_t firstLanding);
    // Plans the flights at those landings on the ramp; none when one of their spans is taken.
    // Gives how many were planned.
    static int32_t PlanOnRamp(ContractInfo& contract, EngineRamp& ramp, const std::vector<int64_t>& landings);
    // Whether the airport can serve it: its services are available and a ramp takes its haul type.
    static bool CanServe(const ContractInfo& contract);
    // The first landing that leaves both of a flight's actions still due: after the passengers'
    // arrival lead, on a whole minute.
    static int64_t FirstLandingFromNow(const ContractInfo& contract);
    // The screens' stand-in: signs the first servable offer on display and plans it on the first
    // free ramp of its haul type. Null when no offer can be served.
    static ContractInfo* SignFirstServableOffer();
};

}  // namespace airport

#pragma once
// The contract the game plays while no offer on display can be served: the first airline of the content
// pack with its first default aircraft model, asking for fuel and catering (and inspection when
// the airport has an inspection building), paid the model's lowest rewards per take-off and per
// passenger. Its flights are planned on the first passenger ramp one after another, each with
// half an hour of margin after its planned take-off, for one game day.
//
// It is signed and planned through the signing path a player's tap takes (ContractSigning). The
// contracts made here live until the runtime is reset; the drawn offers replace it as soon as
// one can be served.
#include <cstdint>
#include <string>
#include <vector>

namespace airport {

class AircraftModel;
class ContentPack;
class ContractInfo;
class EngineRamp;

class DefaultContract {
public:
    static constexpr const char* kContractIdPrefix = "default_contract";
    static constexpr int64_t kMarginAfterTakeOff = 1800;
    static constexpr int64_t kPlanningSpan = 86400;

    // A new charter contract of flightCount flights, registered (not signed yet); its id is the
    // prefix, or the prefix and "_2", "_3", … when a contract or saved flights have that id
    // already. Null, with the reason logged, when the pack's first airline has no default aircraft
    // model of a known type.
    static ContractInfo* Create(const ContentPack& pack, int32_t flightCount);
    // The landings of flights of that stay planned one after another from firstLanding while the
    // landing is before `until`: firstLanding + i × (stay + margin).
    static std::vector<int64_t> LandingTimes(int64_t totalStayDuration, int64_t firstLanding, int64_t until);
    // Writes its terms, signs the contract and plans a flight at each landing time on the ramp.
    // Gives how many.
    static int32_t PlanFlights(ContractInfo& contract, EngineRamp& ramp, const std::vector<int64_t>& landingTimes);
    // When no planned flight of any ramp is still to fly, signs the first servable offer on
    // display; with none, makes a contract and plans it on the first ramp from the current game
    // time (the passengers' arrival lead first) for a game day.
    // Gives the flights planned (0 when flights are left, or when there is no ramp or contract).
    static int32_t PlanIfNoFlightsLeft(const ContentPack& pack);
    // Makes the contract and plans it on the first ramp from the current game time (the passengers'
    // arrival lead first) for a game day, whatever else is planned. Gives the flights planned.
    static int32_t PlanDefaultContract(const ContentPack& pack);
    // The pack's first airline's first default aircraft model of a known type, or null.
    static AircraftModel* ContractAircraftModel(const ContentPack& pack);
};

}  // namespace airport

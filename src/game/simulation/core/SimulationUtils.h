#pragma once
// Reproducible randomness of the simulation: a draw preceded by UpdateRandomSeed with the same
// subject and step gives the same value live and in the offline replay. Also builds the flow
// model's computers and flows of a planned passenger flight from its configuration.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/simulation/core/PassengerFlow.h"
#include "game/simulation/core/PassengerFlowComputerOnArrival.h"
#include "game/simulation/core/PassengerFlowComputerOnDeparture.h"
#include "game/simulation/core/SeedHashPrefix.h"

namespace airport {

class EngineAircraft;
class PAXFlight;

class SimulationUtils {
public:
    // Parameters from the pax density info of the flight's aircraft type (the defaults, reported,
    // when the flight has no type or the type no density info).
    static Pellumbra::PassengerFlowComputerOnDeparture GetPassengerFlowComputerOnDeparture(const PAXFlight& flight);
    // The departure flow from startDate to endDate, both included.
    static Pellumbra::PassengerFlow GetPassengerFlowOnDeparture(const PAXFlight& flight, int64_t startDate, int64_t endDate);
    // Parameters from the flight's aircraft model (the defaults, reported, without one); no
    // precomputed times.
    static Pellumbra::PassengerFlowComputerOnArrival GetPassengerFlowComputerOnArrival(const PAXFlight& flight);
    // The disembarking passengers: one new arriving passenger per seat of the model (made by the
    // passenger generator, at the origin, index i), at the arrival computer's spawn times from the
    // aircraft's disembarkation start, in ascending time order. A passenger the generator cannot
    // make is left out (it reports why).
    static Pellumbra::EnginePassengerFlow GetPassengerFlowOnArrival(PAXFlight& flight, const EngineAircraft& engineAircraft);

    // Reseeds the engine's shared generator from the stable hash of base + "_" + key.
    static void UpdateRandomSeed(const std::string& randomSeedBaseString, const std::string& seedAdditionalKey);
    // Two-lane djb2 hash over the UTF-16 code units of the text (a NUL ends it), as a signed 32-bit value.
    static int32_t StableHash(std::string_view utf8Text);
    // The hash's state after base + "_", and the reseed that goes on from it with the key: the same
    // seed as UpdateRandomSeed(base, key), the base hashed once. An unusable prefix hashes the whole text.
    static SeedHashPrefix SeedPrefix(std::string_view randomSeedBaseString);
    // The state after base + "_" + more + "_" from the one after base + "_" (unusable when either is).
    static SeedHashPrefix ExtendSeedPrefix(const SeedHashPrefix& prefix, std::string_view more);
    static void UpdateRandomSeed(const SeedHashPrefix& prefix, const std::string& randomSeedBaseString, std::string_view seedAdditionalKey);
};

}  // namespace airport

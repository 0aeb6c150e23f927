/*
 * Works out when a flight's passengers come and go, and turns seed texts into seeds for
 * engine::Random. The flow methods fill a parameter set from the flight's aircraft configuration,
 * or report an issue and keep the defaults when it is missing, and hand the set to a Pellumbra
 * computer. The seed methods share one two-lane hash. SeedPrefix and ExtendSeedPrefix hash the
 * leading part of a seed text ahead of time, so that UpdateRandomSeed can go on from the stored
 * lanes with just the key and still reach the seed of the whole text.
 */
#include "game/simulation/core/SimulationUtils.h"

#include <cstring>
#include <string_view>
#include <vector>

#include "engine/Random.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/config/PaxDensityInfo.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/passengers/IEnginePassengerFactory.h"

namespace airport {
namespace {

// Hands each UTF-16 code unit of UTF-8 text to `unit` until it returns false; a malformed byte
// stands for itself so that any text still hashes. Nothing is allocated: the seed is hashed many
// times a frame.
template <class Unit>
void ForEachUtf16Unit(std::string_view text, Unit&& unit) {
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        uint32_t cp = b;
        size_t len = 1;
        // The bounds in these tests keep the continuation reads inside the text. A lead byte at
        // the very end matches none of them and goes out as its own value with length 1.
        if (b >= 0xF0 && i + 3 < text.size()) {
            len = 4;
            cp = ((b & 0x07u) << 18) | ((text[i + 1] & 0x3Fu) << 12) | ((text[i + 2] & 0x3Fu) << 6) | (text[i + 3] & 0x3Fu);
        } else if (b >= 0xE0 && i + 2 < text.size()) {
            len = 3;
            cp = ((b & 0x0Fu) << 12) | ((text[i + 1] & 0x3Fu) << 6) | (text[i + 2] & 0x3Fu);
        } else if (b >= 0xC0 && i + 1 < text.size()) {
            len = 2;
            cp = ((b & 0x1Fu) << 6) | (text[i + 1] & 0x3Fu);
        }
        // Code points above 0xFFFF become a surrogate pair, which counts as two units and so feeds
        // both lanes. U+1F600 leaves 0xF600 after the subtraction and goes out as 0xD83D, then
        // 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            if (!unit(static_cast<uint16_t>(0xD800 + (cp >> 10)))) return;
            if (!unit(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)))) return;
        } else {
            if (!unit(static_cast<uint16_t>(cp))) return;
        }
        i += len;
    }
}

void ReportMissingConfiguration(const PAXFlight& flight, const char* what) {
    DebugUtils::ReportIssue(CustomException(
        DebugUtils::CreateDebugMessage("Flight " + flight.FlightId() + " has no " + what + ": default passenger flow used"),
        nullptr, ""));
}

}  // namespace

Pellumbra::PassengerFlowComputerOnDeparture SimulationUtils::GetPassengerFlowComputerOnDeparture(const PAXFlight& flight) {
    Pellumbra::PassengerFlowComputerOnDeparture::Parameters parameters;
    const PAXAircraftType* type = flight.AircraftType();
    // A flight without an aircraft type and a type without density info both give null here, so
    // one branch below covers the two.
    const PaxDensityInfo* density = type != nullptr ? type->GetPaxDensityInfo() : nullptr;
    if (density != nullptr) {
        parameters.EarlyPassengersPrc = density->EarlyPassengersPrc();
        parameters.LatePassengersPrc = density->LatePassengersPrc();
        parameters.EarlyPeriodPrc = density->EarlyPeriodPrc();
        parameters.LatePeriodPrc = density->LatePeriodPrc();
        parameters.SpawnDurationRelativeToFlightParkingTime = density->SpawnDurationRelativeToFlightParkingTime();
        parameters.StartToArriveBeforeLandingSec = density->StartToArriveBeforeLandingInSec();
    } else {
        ReportMissingConfiguration(flight, "pax density info");
    }
    return Pellumbra::PassengerFlowComputerOnDeparture(parameters, Pellumbra::Flight(flight));
}

Pellumbra::PassengerFlow SimulationUtils::GetPassengerFlowOnDeparture(const PAXFlight& flight, int64_t startDate, int64_t endDate) {
    // The computer is built anew on each call, so a flight without density info is reported again
    // each time its flow is asked for.
    return GetPassengerFlowComputerOnDeparture(flight).GetPassengerDepartureFlow(startDate, endDate);
}

Pellumbra::PassengerFlowComputerOnArrival SimulationUtils::GetPassengerFlowComputerOnArrival(const PAXFlight& flight) {
    Pellumbra::PassengerFlowComputerOnArrival::Parameters parameters;
    if (const AircraftModel* model = flight.AircraftModel()) {
        parameters.MinDisembarkationDuration = model->MinDisembarkationDuration();
        parameters.MaxDisembarkationDuration = model->MaxDisembarkationDuration();
    } else {
        ReportMissingConfiguration(flight, "aircraft model");
    }
    return Pellumbra::PassengerFlowComputerOnArrival(parameters, Pellumbra::Flight(flight), false);
}

Pellumbra::EnginePassengerFlow SimulationUtils::GetPassengerFlowOnArrival(PAXFlight& flight, const EngineAircraft& engineAircraft) {
    // The times are derived from the disembarkation start the aircraft holds now, so it must be
    // set before this call.
    const std::vector<int64_t> spawnTimes =
        GetPassengerFlowComputerOnArrival(flight).GetArrivalSpawnTimes(engineAircraft.DisembarkationStartTime());
    Pellumbra::EnginePassengerFlow flow;
    IEnginePassengerFactory* factory = IEnginePassengerFactory::Current();
    if (!factory) {
        DebugUtils::ReportIssue(CustomException(
            DebugUtils::CreateDebugMessage("No passenger generator: no passenger leaves the aircraft of flight " + flight.FlightId()), nullptr,
            ""));
        // The caller gets an empty flow, not an error, when there is no factory.
        return flow;
    }
    for (size_t i = 0; i < spawnTimes.size(); ++i) {
        EnginePassenger* passenger =
            factory->MakeEnginePassenger(&flight, spawnTimes[i], false, static_cast<int32_t>(i), engine::Vector3(0, 0, 0));
        // A passenger the factory did not make is left out, but its index stays used: if number 2
        // fails, the next one is still made as number 3.
        if (passenger) flow.AddPassenger(spawnTimes[i], passenger);
    }
    return flow;
}

namespace {

// The hash from its state after `index` code units (lanes alternate by the unit's index).
int32_t ContinueStableHash(uint32_t lane1, uint32_t lane2, size_t index, std::string_view utf8Text) {
    // The seeds are ASCII: a byte below 0x80 is one code unit. The rest, from the first other
    // byte, is decoded (its decoding reads only bytes from there on).
    size_t i = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8Text.data());
    // Two plain bytes at a time, one to each lane, once the next byte is the first lane's (a
    // roaming passenger reseeds at every goal); anything else goes by the byte loop below.
    if (index % 2 == 1 && !utf8Text.empty() && bytes[0] != 0 && bytes[0] < 0x80) {
        // With an odd index the second lane is due first, as after a four-character base and its
        // underscore (index 5). Taking this one byte alone makes index + i even, which the pair
        // loops need because they feed lane1 first.
        lane2 = (lane2 * 33u) ^ bytes[0];
        i = 1;
    }
    if ((index + i) % 2 == 0) {
        // Eight bytes at a time while all eight are plain (none 0, none 0x80 or above): no test per byte.
        constexpr uint64_t kOnes = 0x0101010101010101ull;
        constexpr uint64_t kHighs = 0x8080808080808080ull;
        for (; i + 8 <= utf8Text.size(); i += 8) {
            uint64_t word;
            std::memcpy(&word, bytes + i, sizeof word);
            // The first test finds a byte of 0x80 or above. The second finds a zero byte:
            // subtracting 1 turns 0x00 into 0xFF, whose high bit is set while the original's is
            // not. Breaking before any lane has changed leaves the whole block to the loops below.
            // The word serves the test alone; the lanes read single bytes, so the result does not
            // depend on the machine's byte order.
            if ((word & kHighs) != 0 || ((word - kOnes) & ~word & kHighs) != 0) break;
            lane1 = (lane1 * 33u) ^ bytes[i];
            lane2 = (lane2 * 33u) ^ bytes[i + 1];
            lane1 = (lane1 * 33u) ^ bytes[i + 2];
            lane2 = (lane2 * 33u) ^ bytes[i + 3];
            lane1 = (lane1 * 33u) ^ bytes[i + 4];
            lane2 = (lane2 * 33u) ^ bytes[i + 5];
            lane1 = (lane1 * 33u) ^ bytes[i + 6];
            lane2 = (lane2 * 33u) ^ bytes[i + 7];
        }
        for (; i + 1 < utf8Text.size(); i += 2) {
            const unsigned char first = bytes[i], second = bytes[i + 1];
            // The combined value shows a high bit in either byte, but a zero in one would be
            // hidden by the other, so zeros are tested one by one.
            if ((first | second) >= 0x80 || first == 0 || second == 0) break;
            lane1 = (lane1 * 33u) ^ first;
            lane2 = (lane2 * 33u) ^ second;
        }
    }
    // Takes what the pair loops left: an odd last byte, or the plain bytes before a NUL or a
    // non-ASCII byte. A NUL ends the hash, so text after it has no effect.
    for (; i < utf8Text.size(); ++i) {
        const auto b = static_cast<unsigned char>(utf8Text[i]);
        if (b >= 0x80) break;
        if (b == 0) return static_cast<int32_t>(lane1 + lane2 * 1566083941u);
        if ((index + i) % 2 == 0)
            lane1 = (lane1 * 33u) ^ b;
        else
            lane2 = (lane2 * 33u) ^ b;
    }
    // Up to here one byte was one unit, so index + i is also the number of units hashed. From here
    // on the two differ, and the lane must follow the units: a two-byte character advances j by
    // one.
    size_t j = index + i;
    ForEachUtf16Unit(utf8Text.substr(i), [&](uint16_t unit) {
        if (unit == 0) return false;
        if (j % 2 == 0)
            lane1 = (lane1 * 33u) ^ unit;
        else
            lane2 = (lane2 * 33u) ^ unit;
        ++j;
        return true;
    });
    // The same mix as at the NUL exit above; the two must stay alike. The unsigned arithmetic
    // wraps at 32 bits by design of the hash.
    return static_cast<int32_t>(lane1 + lane2 * 1566083941u);
}

}  // namespace

// An empty text leaves both lanes at 5381 and gives 371857150. For "a", lane1 becomes (5381 * 33)
// ^ 97 = 177604 and the result is 372029373. Changing a constant changes the random sequence of
// every seed text.
int32_t SimulationUtils::StableHash(std::string_view utf8Text) { return ContinueStableHash(5381, 5381, 0, utf8Text); }

SeedHashPrefix SimulationUtils::SeedPrefix(std::string_view randomSeedBaseString) {
    SeedHashPrefix prefix;
    prefix.lane1 = 5381;
    prefix.lane2 = 5381;
    // Only a plain ASCII base without NUL is one code unit a byte that the key's hash can follow.
    for (size_t i = 0; i <= randomSeedBaseString.size(); ++i) {
        // The step past the last character supplies the underscore, so the prefix covers "<base>_"
        // without building that string.
        const auto b = i < randomSeedBaseString.size() ? static_cast<unsigned char>(randomSeedBaseString[i]) : static_cast<unsigned char>('_');
        if (b == 0 || b >= 0x80) return SeedHashPrefix{};
        if (i % 2 == 0)
            prefix.lane1 = (prefix.lane1 * 33u) ^ b;
        else
            prefix.lane2 = (prefix.lane2 * 33u) ^ b;
    }
    // The length includes the underscore and decides the lane of the key's first unit: a base of
    // four characters gives 5, so the key starts in lane2.
    prefix.length = randomSeedBaseString.size() + 1;
    prefix.usable = true;
    return prefix;
}

// Gives the same state as SeedPrefix on the joined text: extending the prefix of "F1" by "7"
// equals the prefix of "F1_7", with length 3 + 1 + 1 = 5. The prefix passed in stays unchanged and
// can be extended again with other text.
SeedHashPrefix SimulationUtils::ExtendSeedPrefix(const SeedHashPrefix& prefix, std::string_view more) {
    if (!prefix.usable) return SeedHashPrefix{};
    SeedHashPrefix extended = prefix;
    for (size_t i = 0; i <= more.size(); ++i) {
        const auto b = i < more.size() ? static_cast<unsigned char>(more[i]) : static_cast<unsigned char>('_');
        if (b == 0 || b >= 0x80) return SeedHashPrefix{};
        if ((prefix.length + i) % 2 == 0)
            extended.lane1 = (extended.lane1 * 33u) ^ b;
        else
            extended.lane2 = (extended.lane2 * 33u) ^ b;
    }
    extended.length = prefix.length + more.size() + 1;
    return extended;
}

void SimulationUtils::UpdateRandomSeed(const SeedHashPrefix& prefix, const std::string& randomSeedBaseString,
                                       std::string_view seedAdditionalKey) {
    // The fallback hashes the base string from the start, so randomSeedBaseString must be the text
    // the prefix stands for, without its last underscore and including any extension. With a
    // usable prefix the string is not read, and a mismatch would go unnoticed.
    if (!prefix.usable) {
        UpdateRandomSeed(randomSeedBaseString, std::string(seedAdditionalKey));
        return;
    }
    engine::Random::InitState(ContinueStableHash(prefix.lane1, prefix.lane2, prefix.length, seedAdditionalKey));
}

void SimulationUtils::UpdateRandomSeed(const std::string& randomSeedBaseString, const std::string& seedAdditionalKey) {
    // The seed text "<base>_<key>", joined on the stack when it fits.
    constexpr size_t kOnStack = 256;
    const size_t length = randomSeedBaseString.size() + 1 + seedAdditionalKey.size();
    // A text of exactly 256 bytes still fits, because the view below carries its length and needs
    // no terminator. Both paths hash the same bytes and give the same seed.
    if (length > kOnStack) {
        engine::Random::InitState(StableHash(randomSeedBaseString + "_" + seedAdditionalKey));
        return;
    }
    char text[kOnStack];
    std::memcpy(text, randomSeedBaseString.data(), randomSeedBaseString.size());
    text[randomSeedBaseString.size()] = '_';
    std::memcpy(text + randomSeedBaseString.size() + 1, seedAdditionalKey.data(), seedAdditionalKey.size());
    engine::Random::InitState(StableHash(std::string_view(text, length)));
}

}  // namespace airport

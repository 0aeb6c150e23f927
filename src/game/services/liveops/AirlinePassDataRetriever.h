#pragma once
// The player's airline pass with one airline: the ranks at which the pass's rewards unlock and
// whether the player's current rank reaches a rank. The rewards come from the airline's pass in
// GameData; an airline without a pass has no rewards.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace airport {

class Airline;
class AirlinePassConfig;
class Blueprint;
class BuildableConfiguration;
class BuildableSkin;

class AirlinePassDataRetriever {
public:
    explicit AirlinePassDataRetriever(const Airline& airline);

    // Null when the airline has no pass.
    const AirlinePassConfig* Pass() const { return _pass; }

    // The rank of the first buildable reward whose buildable has that id; 0 when none.
    int32_t GetUnlockRank(const BuildableConfiguration& buildable) const;
    // The rank of the first skin reward whose skin has that id; 0 when none.
    int32_t GetUnlockRank(const BuildableSkin& skin) const;
    // The rank of the first blueprint reward whose blueprint has that id; none when none.
    std::optional<int32_t> GetUnlockRank(const Blueprint& blueprint) const;

    int32_t GetCurrentRank() const;
    bool HasReachedRank(int32_t rank) const { return GetCurrentRank() >= rank; }

    // The player's current pass rank with each airline, by airline id: 0 until set. Filled by the
    // live-operations save, from the pass experience of the player's airline records.
    static int32_t CurrentRank(std::string_view airlineId);
    static void SetCurrentRank(std::string_view airlineId, int32_t rank);

private:
    std::string _airlineId;
    const AirlinePassConfig* _pass = nullptr;
};

}  // namespace airport

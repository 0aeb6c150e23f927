#pragma once
// The player's airline records and the game-wide relationship rules, as far as the airline
// queries, the airline factors and the flight estimates read them. Creating, restoring and saving
// the records and updating the relationship at a contract's end come with the airline records of
// the contract model, which add them here.
#include <cstdint>
#include <memory>
#include <vector>

#include "rx/ReactiveProperty.h"

namespace airport {

class Airline;
class AirlineRelationshipInfo;
class PAXFlight;
class PlayerAirlineRow;

class PlayerAirlinesData {
public:
    // The rules set by SetRelationshipInfo, else those of the content pack in use; null before a
    // pack is loaded.
    static const AirlineRelationshipInfo* RelationshipInfo();
    static void SetRelationshipInfo(const AirlineRelationshipInfo* info);

    // The player's records, in the order they were added.
    static std::vector<std::shared_ptr<PlayerAirlineRow>>& Airlines();
    // The first record of the airline, or null for no airline or no record.
    static PlayerAirlineRow* GetAirlinePlayerData(const Airline* airline);
    // The relationship of the player's record of the airline; with no record the airline is
    // reported and counts 0.
    static int32_t GetAirlineRelationship(const Airline* airline);

    // Called after each scored or cancelled passenger flight. The relationship update at the end of
    // the flight's contract (when it is the contract's last flight) is made here by the airline
    // records of the contract model; until they exist nothing changes.
    static void UpdateRelationshipIfNeeded(PAXFlight& flight);

    // The airport's global passenger satisfaction, 0 to 100. The save's reader restores it without
    // writing it back; the contract-end gains and losses that change it come with the contract
    // model's airline records.
    static rx::ReactiveProperty<float>& GlobalSatisfaction();
    // Sets it and, unless the offline replay runs (its batch save writes it), writes it to the save.
    static void SetSatisfaction(float value);
};

}  // namespace airport

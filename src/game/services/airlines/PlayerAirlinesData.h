#pragma once
// The player's airline records, the game-wide relationship rules and the airport's global
// passenger satisfaction: the records made for a new game or restored from the save, unlocking,
// the satisfaction moved by contract ends, and the relationship update when a contract ends.
//
// Members that read or write the save are defined in the save tier (save/AirlineTables.cpp:
// Initialize, Restore, GetAverageServices, GetAverageForService), those that read the flights and
// the scoring in the simulation tier (simulation/AirlineContractEnd.cpp: UpdateRelationshipIfNeeded,
// UpdateRelationshipByContract); only those tiers and above call them.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {

class Airline;
class AirlineRelationshipInfo;
class ContractInfo;
class DatabaseUserSave;
class PAXFlight;
class PlayerAirlineRow;
class Service;

class PlayerAirlinesData {
public:
    static constexpr const char* AirlineRelationshipHistoryWearKey = "Logs/AirlineRelationshipHistory/Wear";
    static constexpr const char* AirlineRelationshipHistoryContractCompletionKey = "Logs/AirlineRelationshipHistory/ContractCompletion";
    static constexpr const char* AirlineRelationshipHistoryServicesKey = "Logs/AirlineRelationshipHistory/Services";
    static constexpr const char* AirlineRelationshipHistoryTimelinessKey = "Logs/AirlineRelationshipHistory/Timeliness";
    static constexpr const char* AirlineRelationshipKey = "FloatingText/AirlineRelationship";
    static constexpr float SatisfactionBaseGain = 0.8f;
    static constexpr float SatisfactionBaseLoss = -0.5f;
    static constexpr const char* AirlinesSatisfactionEvent = "airlines_satisfaction";
    static constexpr const char* SatisfactionScoreParam = "satisfaction_score";
    static constexpr const char* AirlineContractSignedParam = "airline_contract_signed";
    static constexpr const char* AirlineContractCompletedParams = "airline_contract_completed";
    static constexpr const char* AirlineIdUnlockedEvent = "airline_id_unlocked";

    // The rules set by SetRelationshipInfo, else those of the content pack in use; null before a
    // pack is loaded.
    static const AirlineRelationshipInfo* RelationshipInfo();
    static void SetRelationshipInfo(const AirlineRelationshipInfo* info);

    // The player's records, in configuration order for a new game and in save order after a load.
    static std::vector<std::shared_ptr<PlayerAirlineRow>>& Airlines();
    // The first record of the airline, or null for no airline or no record.
    static PlayerAirlineRow* GetAirlinePlayerData(const Airline* airline);
    // The relationship of the player's record of the airline; with no record the airline is
    // reported and counts 0.
    static int32_t GetAirlineRelationship(const Airline* airline);
    // Publishes each record as it is unlocked.
    static rx::Subject<std::shared_ptr<PlayerAirlineRow>>& OnAirlineUnlocked();

    // New game: the default satisfaction, one record per configured airline, all of them inserted
    // with their unlock objectives. Load: the records read from the save, each restored, their
    // objectives refreshed.
    static void Initialize(DatabaseUserSave& save, float defaultSatisfaction);
    static void Restore(DatabaseUserSave& save);
    // The records of a new game, in configuration order (what Initialize inserts).
    static void CreateRecords();

    // The airport's global passenger satisfaction, 0 to 100. The save's reader restores it without
    // writing it back.
    static rx::ReactiveProperty<float>& GlobalSatisfaction();
    // Sets it and, unless the offline replay runs (its batch save writes it), writes it to the save.
    static void SetSatisfaction(float value);
    // After a contract end, with the airline's relationship after the change: the change applied,
    // the satisfaction kept within 0..100.
    static float GainSatisfaction(int32_t relationship);
    static float LoseSatisfaction(int32_t relationship);
    static void ModifySatisfactionDebug(int32_t points);

    // The record unlocked: active, its unlock experience granted, the flag written, published,
    // "New Airline Unlocked" and the analytics event.
    static void Unlock(PlayerAirlineRow& record);
    // Pays the airline's unlock price and unlocks it; false, changing nothing, when the player
    // cannot afford it.
    static bool TryUnlock(PlayerAirlineRow& record);

    // Called after each scored or cancelled passenger flight: at the contract's last flight, the
    // contract's end (once).
    static void UpdateRelationshipIfNeeded(PAXFlight& flight);
    // The contract's end: rankings, relationship change, the contract row ended, the record's
    // counters and the satisfaction, its writes (queued during the offline replay).
    static void UpdateRelationshipByContract(ContractInfo& contract, int64_t endDate, bool isBreak, int32_t cancelledFlightsCount);
    // Only for an existing, unlocked record: the change, its log line and the write.
    static void AddRelationship(PlayerAirlineRow* record, int32_t amount, const std::string& message);
    // One coloured log line for a change other than 0.
    static void LogRelationshipUpdate(int32_t change, const std::string& reason);
    // 1 without required services, else the average over the contract's saved performances of
    // the required services' shares, divided by their number.
    static float GetAverageServices(const ContractInfo& contract);
    static float GetAverageForService(const ContractInfo& contract, const Service& service);
    static void UpdateAirlinePassExperience(const Airline* airline, int64_t amount);
};

}  // namespace airport

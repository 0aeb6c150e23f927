#pragma once
// The run-time missions of the airline and contract kinds: contracts signed by haul, partnerships,
// flights placed in a time slot, contract ends, relationship points, airlines over a relationship
// threshold, unlocked airlines, pass ranks, boarding desks by haul, the best condition a contract
// ended in and an airline's flights. InstallAirlineMissionKinds registers each kind.
#include <cstdint>
#include <map>
#include <string>

#include "game/data/config/PlayMissionKinds.h"
#include "game/services/progression/missions/Mission.h"
#include "rx/SerialDisposable.h"

namespace airport {

class PAXFlight;
class PlayerAirlineRow;
class PlayerContractRow;

void InstallAirlineMissionKinds();

// +1 per contract signed whose aircraft has the haul type.
class SignContractsMission : public Mission {
public:
    explicit SignContractsMission(const SignContractsMissionData& data) : Mission(&data), _contractType(data.ContractType()) {}
    void RegisterListeners() override;

private:
    HaulType _contractType;
};

// +1 each time a followed airline turns unlocked (the airlines unlocked at registration are
// already in the starting value).
class SignPartnershipMission : public Mission {
public:
    explicit SignPartnershipMission(const SignPartnershipMissionData& data) : Mission(&data), _airline(data.GetAirline()) {}
    void RegisterListeners() override;

private:
    const Airline* _airline;
};

// +1 per flight of a regular contract of the slot planned, -1 per one removed.
class PlaceContractMission : public Mission {
public:
    static constexpr const char* kNoContractFound = "No contract found";
    explicit PlaceContractMission(const PlaceContractMissionData& data) : Mission(&data), _slotTime(data.SlotTime()) {}
    void RegisterListeners() override;
    bool Counts(const PAXFlight& flight) const;

private:
    SlotTime _slotTime;
    rx::SerialDisposable _serialDisposable;
};

// +1 per contract end (of the airline, of the contract type, when set).
class CompleteContractsMission : public Mission {
public:
    explicit CompleteContractsMission(const CompleteContractsMissionData& data);
    void RegisterListeners() override;

private:
    std::string _airlineId;
    bool _hasContractType;
    ContractType _contractType;
};

// Reach: the highest relationship seen; Earn: the points gained since the mission started.
class RelationshipWithAirlineMission : public Mission {
public:
    explicit RelationshipWithAirlineMission(const RelationshipWithAirlineMissionData& data);
    void RegisterListeners() override;

private:
    void OnRelationship(const std::string& airlineId, int32_t relationship);

    RelationshipWithAirlineMissionData::RelationshipMissionType _type;
    PlayerAirlineRow* _airline = nullptr;
    bool _anyAirline;
    // Earn: each airline's last relationship (without an airline, taken at registration).
    std::map<std::string, int32_t> _lastRelationship;
};

// The airlines whose relationship is at least the threshold, recounted at each report.
class AirlineRelationshipCountMission : public Mission {
public:
    explicit AirlineRelationshipCountMission(const AirlineRelationshipCountMissionData& data)
        : Mission(&data), _threshold(data.RelationshipThreshold()) {}
    void RegisterListeners() override;
    static float Count(int64_t threshold);

private:
    int64_t _threshold;
};

// +1 per airline unlocked.
class AirlineUnlockedCountMission : public Mission {
public:
    explicit AirlineUnlockedCountMission(const AirlineUnlockedCountMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};

// +1 the first time each followed airline's pass reaches the rank.
class AirlinePassRankReachedCountMission : public Mission {
public:
    explicit AirlinePassRankReachedCountMission(const AirlinePassRankReachedCountMissionData& data)
        : Mission(&data), _rankToReach(data.Rank()), _useMaxRank(data.UseMaxRank()) {}
    void RegisterListeners() override;
    // The highest rank of the airline's pass (0 without a pass).
    static int32_t MaxRank(const PlayerAirlineRow& airline);
    static bool HasReached(const PlayerAirlineRow& airline, int32_t rank, bool useMaxRank);

private:
    int32_t _rankToReach;
    bool _useMaxRank;
};

// +1 per boarding desk placed on a ramp of the haul type or a longer one.
class FlightLicenseMission : public Mission {
public:
    explicit FlightLicenseMission(const FlightLicenseMissionData& data) : Mission(&data), _haulType(data.HaulType()) {}
    void RegisterListeners() override;

private:
    HaulType _haulType;
};

// The best condition (100 − average wear in percent) a contract ended in.
class GetWearLevelOnContractMission : public Mission {
public:
    explicit GetWearLevelOnContractMission(const GetWearLevelOnContractMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};

// +1 per scored flight (flown or cancelled) of a contract of the airline.
class AirlineFlightsCompletedMission : public Mission {
public:
    explicit AirlineFlightsCompletedMission(const AirlineFlightsCompletedMissionData& data);
    void RegisterListeners() override;

private:
    std::string _airlineId;
};

}  // namespace airport

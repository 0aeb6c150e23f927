#pragma once
// The run-time missions of the flight and passenger kinds: landings of listed aircraft types,
// flights leaving full, passengers through listed stages, well-rated stored flights, the
// check-in desks' speed, the speed of passenger equipment, and the satisfaction events of the
// passengers. InstallFlightMissionKinds registers each kind for its definition class.
//
// The passenger kinds hold one subscription per observed passenger until the mission ends.
#include <string>
#include <vector>

#include "game/data/config/PlayMissionKinds.h"
#include "game/services/progression/missions/Mission.h"

namespace airport {

class PAXSatisfactionEvent;

void InstallFlightMissionKinds();

// +1 per landing of a listed aircraft type (general aviation included).
class GetFlightThroughAirportMission : public Mission {
public:
    explicit GetFlightThroughAirportMission(const GetFlightThroughAirportMissionData& data);
    void RegisterListeners() override;

private:
    std::vector<std::string> _aircraftTypes;
};

// +1 per passenger flight taking off with every seat boarded.
class FullyBoardedFlightCountMission : public Mission {
public:
    explicit FullyBoardedFlightCountMission(const FullyBoardedFlightCountMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
};

// + the count of each "PAX Changed Stage" of an accepted stage.
class GetPaxThroughAirportMission : public Mission {
public:
    explicit GetPaxThroughAirportMission(const GetPaxThroughAirportMissionData& data)
        : Mission(&data), _acceptedPaxStages(data.AcceptedPaxStages()) {}
    void RegisterListeners() override;

private:
    std::vector<PaxStage> _acceptedPaxStages;
};

// +1 per stored flight whose average total satisfaction reaches the minimum.
class FlightsAverageMoodMission : public Mission {
public:
    explicit FlightsAverageMoodMission(const FlightsAverageMoodMissionData& data) : Mission(&data), _minimumMood(data.MinimumMood()) {}
    void RegisterListeners() override;

private:
    float _minimumMood;
};

// The check-in desks' total passenger speed now, recounted when a desk is observed or one of its
// speed levels is bought (it can fall).
class CheckSpeedMission : public Mission {
public:
    explicit CheckSpeedMission(const CheckSpeedMissionData& data) : Mission(&data) {}
    void RegisterListeners() override;
    static float TotalCheckInSpeed();
};

// The speed of accepted passenger equipment built since registration plus the speed its bought
// levels gained.
class PAXPerHourMission : public Mission {
public:
    explicit PAXPerHourMission(const PAXPerHourMissionData& data) : Mission(&data), _equipmentInfos(data.AcceptedBuildables()) {}
    void RegisterListeners() override;

private:
    std::optional<std::vector<EquipmentInfo*>> _equipmentInfos;
};

// +1 per satisfaction event at or above the minimum, for every passenger of the simulation: the
// events it holds when observed and those it records later.
class MoodFeedbackCountMission : public Mission {
public:
    explicit MoodFeedbackCountMission(const MoodFeedbackCountMissionData& data)
        : Mission(&data), _minimumSatisfaction(data.MinimumSatisfaction()) {}
    void RegisterListeners() override;

private:
    float _minimumSatisfaction;
};

// +1 per valid service event a passenger (of the airline, when one is named) records after it
// was observed.
class PaxHappinessMission : public Mission {
public:
    explicit PaxHappinessMission(const PaxHappinessMissionData& data);
    void RegisterListeners() override;
    // A service event at or above the minimum.
    virtual bool IsValidSatisfactionEvent(const PAXSatisfactionEvent& event) const;

private:
    float _minimumSatisfaction;
    std::string _airlineId;
};
class PaxHappinessAboutEquipmentMission : public PaxHappinessMission {
public:
    explicit PaxHappinessAboutEquipmentMission(const PaxHappinessAboutEquipmentMissionData& data);
    bool IsValidSatisfactionEvent(const PAXSatisfactionEvent& event) const override;

private:
    std::string _buildableId;
};
class PaxHappinessForSpecificServiceMission : public PaxHappinessMission {
public:
    explicit PaxHappinessForSpecificServiceMission(const PaxHappinessForSpecificServiceMissionData& data);
    bool IsValidSatisfactionEvent(const PAXSatisfactionEvent& event) const override;

private:
    std::string _serviceId;
};

// +1 per passenger that has passed a boarding desk with a total satisfaction at the goal (at most
// once per passenger and registration).
class PaxGeneralSatisfactionMission : public Mission {
public:
    explicit PaxGeneralSatisfactionMission(const PaxGeneralSatisfactionMissionData& data)
        : Mission(&data), _satisfactionGoal(data.SatisfactionGoal()) {}
    void RegisterListeners() override;

private:
    float _satisfactionGoal;
};

// +1 per service event about a listed buildable type, whatever its value; events examined as
// MoodFeedbackCountMission does.
class PaxUsedServiceBuildableMission : public Mission {
public:
    explicit PaxUsedServiceBuildableMission(const PaxUsedServiceBuildableMissionData& data);
    void RegisterListeners() override;

private:
    std::vector<std::string> _buildableIds;
};

}  // namespace airport

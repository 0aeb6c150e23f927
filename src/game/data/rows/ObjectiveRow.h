/*
 * Ties the fields of saved objectives to database columns, through a base row and three rows
 * derived from it. Each derived row describes its own columns first and then passes the same map
 * to the base, which adds the shared ones. A field added to a row therefore needs an entry in that
 * row's column description as well as a place in its constructor.
 */
#pragma once
// The saved progress of one objective: airline-unlock objectives, contract objectives and missions.
#include <cstdint>
#include <string>

#include "game/data/ledgerwick/RowMapping.h"
#include "game/data/ledgerwick/DatabaseRow.h"

namespace airport {

// Holds the id, progress and completed flag that the derived rows share.
class ObjectiveRow : public DatabaseRow {
public:
    // Leaves the id empty, the progress 0 and the flag false, from the initialisers at the
    // members.
    ObjectiveRow() = default;
    ObjectiveRow(std::string objectiveId, float progress, bool completed)
        : _objectiveId(std::move(objectiveId)), _progress(progress), _completed(completed) {}

    const std::string& ObjectiveId() const { return _objectiveId; }
    float Progress() const { return _progress; }
    bool Completed() const { return _completed; }
    // The per-area average objectives update their saved progress so.
    void SetProgress(float progress) { _progress = progress; }

    // R is the concrete row type. A derived row passes a map typed on itself, and the pointers to
    // members of ObjectiveRow still apply, since a derived object contains them.
    template <class R>
    static void DescribeColumns(Ledgerwick::RowMap<R>& map) {
        // Each field is registered under its member name and then renamed to its column name.
        map.Field("_objectiveId", &ObjectiveRow::_objectiveId).Rename("objective_id");
        map.Field("_progress", &ObjectiveRow::_progress).Rename("progress");
        map.Field("_completed", &ObjectiveRow::_completed).Rename("completed");
    }

private:
    std::string _objectiveId;
    float _progress = 0;
    bool _completed = false;
};

// An objective that unlocks an airline, table "airline_unlock_objective".
class AirlineObjectiveRow : public ObjectiveRow {
public:
    AirlineObjectiveRow() = default;
    // In the initialiser airlineId(std::move(airlineId)) the outer name is the member and the
    // inner one the parameter.
    AirlineObjectiveRow(std::string objectiveId, float progress, bool completed, std::string airlineId)
        : ObjectiveRow(std::move(objectiveId), progress, completed), airlineId(std::move(airlineId)) {}

    const std::string& AirlineId() const { return airlineId; }

    // This hides the base function of the same name, so the base call must stay qualified;
    // unqualified, it would call itself without end.
    static void DescribeColumns(Ledgerwick::RowMap<AirlineObjectiveRow>& map) {
        map.Field("airlineId", &AirlineObjectiveRow::airlineId).Rename("airline_id");
        ObjectiveRow::DescribeColumns(map);
    }

private:
    std::string airlineId;
};

// An objective of a signed contract, table "player_contract_objective".
class ContractObjectiveRow : public ObjectiveRow {
public:
    ContractObjectiveRow() = default;
    ContractObjectiveRow(std::string objectiveId, float progress, bool completed, std::string contractId)
        : ObjectiveRow(std::move(objectiveId), progress, completed), contractId(std::move(contractId)) {}

    const std::string& ContractId() const { return contractId; }

    static void DescribeColumns(Ledgerwick::RowMap<ContractObjectiveRow>& map) {
        map.Field("contractId", &ContractObjectiveRow::contractId).Rename("contract_id");
        // Without this call the map would hold contract_id alone, and objective_id, progress and
        // completed would be missing.
        ObjectiveRow::DescribeColumns(map);
    }

private:
    std::string contractId;
};

// An active mission, table "active_mission".
class MissionRow : public ObjectiveRow {
public:
    MissionRow() = default;
    // From a mission: its definition's id, its current progress, completed and collected flags and
    // its start time.
    MissionRow(std::string missionId, float progress, bool completed, bool rewardCollected, int64_t startDateTime)
        : ObjectiveRow(std::move(missionId), progress, completed), _rewardCollected(rewardCollected), _startDateTime(startDateTime) {}

    bool RewardCollected() const { return _rewardCollected; }
    int64_t StartDateTime() const { return _startDateTime; }

    // The mission's id has no column of its own: the constructor stores it as the inherited
    // objective id, so it is mapped to objective_id.
    static void DescribeColumns(Ledgerwick::RowMap<MissionRow>& map) {
        map.Field("_rewardCollected", &MissionRow::_rewardCollected).Rename("reward_collected");
        map.Field("_startDateTime", &MissionRow::_startDateTime).Rename("start_datetime");
        ObjectiveRow::DescribeColumns(map);
    }

private:
    bool _rewardCollected = false;
    int64_t _startDateTime = 0;
};

}  // namespace airport

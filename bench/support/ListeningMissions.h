#pragma once
// Missions of the flight and passenger kinds listening as the running game's would, for the
// benchmarks that measure a frame or a replay with them beside the same run without them. Their
// goals are out of reach, so they listen to the end. The heap they take when they register (the
// per-passenger subscriptions) is measured with the C library's allocator statistics.
#include <malloc.h>

#include <memory>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/PlayMissionKinds.h"
#include "game/scene/buildables/missions/PlayMissions.h"
#include "game/services/progression/missions/Mission.h"

namespace airport {

class ListeningMissions {
public:
    // kinds: the four passenger kinds of the frame; with flights, the flight kinds too.
    explicit ListeningMissions(bool flights) {
        InstallPlayMissionKinds();
        Add<PaxHappinessMissionData>();
        Add<MoodFeedbackCountMissionData>();
        Add<PaxGeneralSatisfactionMissionData>();
        auto& stages = Add<GetPaxThroughAirportMissionData>();
        stages.SetAcceptedPaxStages({PaxStage::Disembarking, PaxStage::PoliceControl, PaxStage::Boarded});
        if (flights) {
            Add<GetFlightThroughAirportMissionData>();
            Add<FullyBoardedFlightCountMissionData>();
            Add<FlightsAverageMoodMissionData>();
            Add<PaxUsedServiceBuildableMissionData>();
        }
    }
    ~ListeningMissions() {
        for (auto& mission : missions_) mission->UnregisterListeners();
    }
    // Registers every mission; the heap bytes it took.
    size_t Register() {
        const size_t before = mallinfo2().uordblks;
        for (const auto& data : data_) {
            missions_.push_back(data->CreateRuntimeObject());
            missions_.back()->RegisterListeners();
        }
        const size_t after = mallinfo2().uordblks;
        return after > before ? after - before : 0;
    }
    float TotalProgress() const {
        float total = 0;
        for (const auto& mission : missions_) total += mission->Progress().Value();
        return total;
    }

private:
    template <class T>
    T& Add() {
        auto data = engine::ScriptableObject::CreateInstance<T>();
        data->SetVariable(1e12f);
        T& kept = *data;
        data_.push_back(std::move(data));
        return kept;
    }

    std::vector<std::unique_ptr<MissionData>> data_;
    std::vector<std::shared_ptr<Mission>> missions_;
};

}  // namespace airport

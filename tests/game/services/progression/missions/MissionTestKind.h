#pragma once
// A mission kind for the tests of the mission engine: it counts the values sent on Events() and
// starts, when retroactive, from WorldHolds().
#include <memory>
#include <string>

#include "engine/ScriptableObject.h"
#include "game/data/config/MissionData.h"
#include "game/data/core/GameData.h"
#include "game/services/progression/missions/Mission.h"
#include "rx/Subject.h"

namespace airport::testing {

class CountedMissionData : public MissionData {};

inline rx::Subject<int>& Events() {
    static rx::Subject<int> events;
    return events;
}
inline float& WorldHolds() {
    static float held = 0;
    return held;
}

class CountedMission : public Mission {
public:
    explicit CountedMission(const MissionData& data) : Mission(&data) {}
    void RegisterListeners() override {
        ++registrations;
        _disposables.Add(Events().Subscribe([this](const int& n) { IncrementProgress(static_cast<float>(n)); }));
    }
    int registrations = 0;
};

class CountedKind : public MissionKind {
public:
    float RetroactiveStartingValue(const MissionData&) const override { return WorldHolds(); }
    std::shared_ptr<Mission> CreateRuntimeObject(const MissionData& data) const override { return std::make_shared<CountedMission>(data); }
};

inline void InstallCountedKind() {
    static const CountedKind kind;
    MissionData::RegisterKind(typeid(CountedMissionData), &kind);
}

// A definition of the test kind, held by the test and listed in the game data.
inline std::unique_ptr<CountedMissionData> Definition(const std::string& id, float goal, MissionType type = MissionType::Main, int minLevel = 1,
                                                      int maxLevel = 99, bool retroactive = false) {
    auto data = engine::ScriptableObject::CreateInstance<CountedMissionData>();
    data->SetId(id);
    data->SetVariable(goal);
    data->SetType(type);
    data->SetLevelRange(minLevel, maxLevel);
    data->SetRetroactive(retroactive);
    GameData::AllMissions().push_back(data.get());
    return data;
}

}  // namespace airport::testing

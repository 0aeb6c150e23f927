/*
 * Builds a running game engine for tests from three configurations given as JSON, and converts
 * calendar dates to Unix seconds. MakeConfig turns a JSON object into a configuration asset,
 * SimulationFields supplies the fields of the largest one, and EngineRig chains both and hands the
 * results to the scene. The game date is reached through GameEngine's static access, so a rig has
 * to exist before code asks for it.
 */
#pragma once
// An engine in a scene with configurations written inline, for the game-clock tests.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ScriptableObject.h"
#include "game/data/config/DateInfo.h"
#include "game/data/config/GameEngineInfo.h"
#include "game/data/config/SimulationEngineInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/scene/host/GameEngineScene.h"

namespace airport::testing {

template <class T>
std::unique_ptr<T> MakeConfig(const nlohmann::json& fields) {
    auto asset = engine::ScriptableObject::CreateInstance<T>();
    asset->FromJson(fields);
    return asset;
}

// Just limits and emptyDays vary from test to test. nlohmann reads a list of pairs that each start
// with a string as an object, and the vector becomes a JSON array, so limits may hold several
// values.
inline nlohmann::json SimulationFields(std::vector<int64_t> limits, int emptyDays = 2) {
    return {{"id", "sim"},
            {"simulationThreshold", 300},
            {"simulationLimits", limits},
            {"notificationXSecondsBeforeSimulationLimit", 1800},
            {"catchUpSpeedMultiplier", 10},
            {"maxAircraftCountComputedPerFrame", 20},
            {"taxiwayTotallySaturatedThreshold", 12},
            {"consideredTaxiwaySaturationThreshold", 4},
            {"saturationCoefficient1", 0.5},
            {"saturationCoefficient2", 1.2},
            {"generalAviationFlightDefaultDelay", 300},
            {"atcSaturationImpactMultiplier", 0.7},
            {"lightGASimulationEndTimeDelta", 1800},
            {"lightGASimulationCoefficient1", 1.0},
            {"lightGASimulationCoefficient2", 0.05},
            {"lightGASimulationCoefficient3", 0.9},
            {"emptyDaysBeforeTurnOff", emptyDays}};
}

// Owns the three configurations, while engine is a plain pointer that the rig does not destroy:
// FixtureTerminal, for one, destroys its game object itself. The scene receives raw pointers, so
// the rig has to outlive their use.
struct EngineRig {
    std::unique_ptr<GameEngineInfo> engineInfo;
    std::unique_ptr<SimulationEngineInfo> simulationInfo;
    std::unique_ptr<DateInfo> dateInfo;
    GameEngine* engine = nullptr;

    explicit EngineRig(int gameSpeed = 60, std::vector<int64_t> limits = {3600}, int emptyDays = 2) {
        engineInfo = MakeConfig<GameEngineInfo>({{"id", "engine"},
                                                 {"gameSpeed", gameSpeed},
                                                 {"gameDataToKeepInZarvoDays", 30},
                                                 {"skipTimeDurationInSeconds", 3600},
                                                 {"skipTimeFree", 1},
                                                 {"skipTimeAd", 1},
                                                 {"skipTimePaid", 1},
                                                 {"skipTimeInitialPrice", 10},
                                                 {"skipTimePriceIncrement", 5},
                                                 {"skipTimeResetDurationInSeconds", 86400}});
        simulationInfo = MakeConfig<SimulationEngineInfo>(SimulationFields(std::move(limits), emptyDays));
        dateInfo = MakeConfig<DateInfo>({{"id", "date"}, {"startYear", 2025}, {"startMonth", 6}, {"startDay", 2}});
        engine = GameEngineScene::Create(engineInfo.get(), simulationInfo.get(), dateInfo.get());
    }
    GameDate& Date() { return *GameEngine::GetGameDate(); }
};

// Unix seconds of a UTC date and time.
inline int64_t Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    // Ticks are 100 ns long, so the distance from the epoch divided by 10,000,000 gives whole
    // seconds: Utc(2025, 6, 2, 8) is 1748851200. Dates before 1970 come out negative.
    return (DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc).Ticks() - DateTime::UnixEpochTicks) /
           TimeSpan::TicksPerSecond;
}

}  // namespace airport::testing

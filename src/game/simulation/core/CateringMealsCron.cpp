/*
 * Turns the dirty flags of the catering buildings into a delayed write of their meals. Each
 * watched flag reports to OnDirtyChanged, which asks the base class to start or stop the timer;
 * ShouldRun answers for all the buildings together, and a tick ends in CallOnce. The subscriptions
 * call back into this object, so they must not outlive it.
 */
#include "game/simulation/core/CateringMealsCron.h"

#include "game/data/config/CronConfig.h"
#include "game/data/tinkerholt/ObservableDestroyTrigger.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"

namespace airport {
namespace {

// The speed the period divides by: never 0 (the tutorial may have paused the game).
int PeriodSpeed() {
    // With speed 0 and a default of 4 the result is 4; with neither above 0 it is 1, which leaves
    // the configured seconds undivided.
    if (GameEngine::Speed() > 0) return GameEngine::Speed();
    return GameEngine::DefaultSpeed() > 0 ? GameEngine::DefaultSpeed() : 1;
}

}  // namespace

void CateringMealsCron::GetInfoFromConfig(const CronConfig& config) {
    // Divided as floats to keep the fraction: 100 game seconds at speed 8 give a period of 12.5.
    _intervalTimer = static_cast<float>(config.CateringMealsSaveIntervalInGameSeconds()) / static_cast<float>(PeriodSpeed());
    _shouldSaveOnPause = config.SaveCateringMealsOnPause();
}

bool CateringMealsCron::ShouldRun() {
    for (const EngineCateringBuilding* building : SimulationEngine::EngineCateringBuildings())
        if (building && building->IsDirty()) return true;
    return false;
}

void CateringMealsCron::RegisterListeners() {
    for (EngineCateringBuilding* building : SimulationEngine::EngineCateringBuildings())
        if (building) WatchDirtyFlag(*building);
}

void CateringMealsCron::OnCateringAdded(EngineCateringBuilding* cateringBuilding) {
    if (cateringBuilding) WatchDirtyFlag(*cateringBuilding);
    LaunchIfNeeded();
}

void CateringMealsCron::OnDirtyChanged(bool isDirty) {
    if (isDirty)
        LaunchIfNeeded();
    else
        StopIfNeeded();
}

void CateringMealsCron::CallOnce() {
    if (LightSimulation::SimulationIsRunning().Value()) return;
    if (DatabaseUserSave* userSave = UserSaveManager::UserSave()) userSave->UpdateMealsForCateringBuildingsNeeded();
}

void CateringMealsCron::WatchDirtyFlag(EngineCateringBuilding& cateringBuilding) {
    auto subscription = cateringBuilding.IsDirtyProperty().Subscribe([this](const bool& isDirty) { OnDirtyChanged(isDirty); });
    // The job lives as long as the manager's object, so the subscriptions end with it.
    if (Owner()) Tinkerholt::AddTo(subscription, Owner());
    // Kept here as well, so that the destructor ends the callbacks even without an Owner.
    subscriptions_.Add(subscription);
}

}  // namespace airport

/*
 * Speeds the live simulation up until the game date has made up for an absence, then puts
 * everything back. RunGameCatchUp raises the flag and the speed and starts RunToTarget on a runner
 * object, which waits in GameCatchUpRoutine and then calls Finish. EndCatchUp reaches the same
 * Finish early, after stopping the routine. All of them share one State, whose active field
 * decides whether there is anything to end.
 */
#include "game/simulation/core/GameCatchUp.h"

#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "platform/localization/Localization.h"
#include "game/save/usersave/SaveGameHooks.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/services/startup/InGameLoading.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameFocusManager.h"

namespace airport {
namespace {

// Runs the fast-forward's routine over frames and across scene loads.
class GameCatchUpRunner : public engine::MonoBehaviour {};

struct State {
    rx::ReactiveProperty<bool> catchUpIsRunning{false};
    engine::Ref<GameCatchUpRunner> runner;
    engine::Coroutine routine;
    bool active = false;  // a fast-forward started here and not ended yet
    // Taken when the fast-forward starts. Finish restores this value and does not ask for the
    // default again.
    int normalSpeed = 0;
};
std::unique_ptr<State>& Get() {
    static auto state = std::make_unique<State>();
    return state;
}
const RuntimeReset kReset("simulation.GameCatchUp", [] { Get() = std::make_unique<State>(); });

// The save does not save by hand while the catch-up runs.
const bool kSaveGameHooks = [] {
    SaveGameHooks::Hooks().catchUpRunning = [] { return Get()->catchUpIsRunning.Value(); };
    return true;
}();

GameCatchUpRunner* Runner() {
    if (GameCatchUpRunner* runner = Get()->runner.Get()) return runner;
    engine::GameObject* object = engine::GameObject::Create("GameCatchUp");
    engine::Object::DontDestroyOnLoad(object);
    auto* runner = object->AddComponent<GameCatchUpRunner>();
    Get()->runner = engine::Ref<GameCatchUpRunner>(runner);
    return runner;
}

// What both ends share: the default speed, the flag and the overlay.
void Finish() {
    State& s = *Get();
    s.routine = engine::Coroutine();
    // Cleared before the speed change, whose listeners may call EndCatchUp and must find nothing
    // left to end. The flag falls last, so its subscribers see the normal speed.
    s.active = false;
    GameEngine::UpdateGameSpeed(s.normalSpeed);
    InGameLoading::Hide(InGameLoadingIds::CatchUp);
    s.catchUpIsRunning.SetValue(false);
}

engine::Routine RunToTarget(int64_t target) {
    co_yield GameCatchUp::GameCatchUpRoutine(target);
    Finish();
    GameFocusManager::GameIsPaused().SetValue(false);
}

}  // namespace

rx::ReactiveProperty<bool>& GameCatchUp::CatchUpIsRunning() { return Get()->catchUpIsRunning; }

void GameCatchUp::RunGameCatchUp(DatabaseUserSave& userSave, int64_t timePassedSinceLastSession, int catchUpSpeedMultiplier) {
    // Must come before the state is filled in, because Finish would otherwise undo the new run's
    // flag and overlay.
    EndCatchUp();
    State& s = *Get();
    InGameLoading::Show(InGameLoadingIds::CatchUp, platform::Localization::Translate(kCatchUpTextKey));
    s.catchUpIsRunning.SetValue(true);
    s.active = true;
    s.normalSpeed = GameEngine::DefaultSpeed();
    // For a date saved at 1000, an absence of 60 s and a default speed of 10, the target is 1000 +
    // 60 * 10 = 1600. A multiplier of 5 then sets the speed to 50.
    const int64_t target = userSave.GameSavedDate() + timePassedSinceLastSession * s.normalSpeed;
    GameEngine::UpdateGameSpeed(catchUpSpeedMultiplier * s.normalSpeed);
    s.routine = Runner()->StartCoroutine(RunToTarget(target));
}

engine::Routine GameCatchUp::GameCatchUpRoutine(int64_t currentRealTime) {
    do {
        co_yield engine::NextFrame{};
    } while (GameEngine::GetTime() < currentRealTime);
}

void GameCatchUp::EndCatchUp() {
    State& s = *Get();
    if (!s.active) return;
    // A routine left running would reach its own Finish later and also lift the pause, possibly in
    // the middle of the next fast-forward.
    if (GameCatchUpRunner* runner = s.runner.Get(); runner && s.routine.IsRunning()) runner->StopCoroutine(s.routine);
    Finish();
}

}  // namespace airport

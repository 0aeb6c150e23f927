/*
 * Start-up operations that keep no state of their own except one replaceable save loader; the rest
 * is read from the current initializer, the backend client and the shared status flags. The
 * content gate opens in two steps, first the finished player-data request and then ContentLoaded.
 * The headless path makes its own initializer, starts it and pumps engine frames until a status
 * flag ends the wait. An initializer has to exist before InitializeGameData and a loader before
 * LoadSave; without them both log an error and return.
 */
#include "game/services/startup/FirstLoadingMethods.h"

#include <exception>

#include "base/ExceptionText.h"
#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/ObservableExtensions.h"
#include "game/data/config/ContentPack.h"
#include "rx/Clock.h"
#include "game/services/startup/ContentRuntimeConfig.h"
#include "game/services/startup/GameDataInitializer.h"
#include "game/services/startup/GameServicesInitialization.h"
#include "game/services/startup/PlayFabManager.h"

namespace airport {
namespace {

// The 1000th ready frame in a row sleeps after all, and the count starts again from 0.
constexpr int kMaxFramesWithoutSleep = 1000;

// Returned by reference, so that setting, running and resetting the loader all reach the same
// object, built on first use.
std::function<void()>& SaveLoader() {
    static std::function<void()> loader;
    return loader;
}
// Drops the loader at a runtime reset, so that one run's loader is not carried into the next.
const RuntimeReset kReset("services.FirstLoadingMethods.SaveLoader", [] { SaveLoader() = nullptr; });

}  // namespace

void FirstLoadingMethods::InitializeGameData() {
    GameDataInitializer* initializer = GameDataInitializer::Instance();
    if (!initializer) {
        engine::Debug::LogError("[FirstLoading] There is no game-data initializer to start");
        return;
    }
    initializer->Initialize();
}

rx::Observable<std::pair<bool, bool>> FirstLoadingMethods::GetPlayFabUserDataObservable() {
    // Deferred, so the backend client is looked up at each subscription and not when the stream is
    // made.
    return rx::Defer([] {
        const PlayFabManager* backend = PlayFabManager::Instance();
        if (!backend) return rx::Return(std::pair<bool, bool>{true, false});
        return rx::Observable<std::pair<bool, bool>>(backend->UserDataCallFinished());
    });
}

rx::Disposable FirstLoadingMethods::SubscribeOnceToContentLoaded(std::function<void()> action) {
    // The first Take(1) keeps a later pair from opening a second wait on ContentLoaded; success,
    // the pair's second value, plays no part here.
    return GetPlayFabUserDataObservable()
        .Where([](const std::pair<bool, bool>& pair) { return pair.first; })
        .Take(1)
        .SelectMany([](const std::pair<bool, bool>&) {
            return ObservableExtensions::WhereTrueOnce(rx::Observable<bool>(GameInitializationStatus::ContentLoaded()));
        })
        .Take(1)
        .Subscribe([action = std::move(action)](const bool&) {
            if (action) action();
        });
}

rx::Observable<rx::Unit> FirstLoadingMethods::InitializeGameServicesObservable() { return GameServicesInitialization::Initialize(); }

void FirstLoadingMethods::LoadSave() {
    if (!SaveLoader()) {
        engine::Debug::LogError("[FirstLoading] There is no save loader to run");
        return;
    }
    SaveLoader()();
}

void FirstLoadingMethods::SetSaveLoader(std::function<void()> loader) { SaveLoader() = std::move(loader); }

int64_t FirstLoadingMethods::RunFramesUntil(const std::function<bool()>& done, double frameRate, const std::function<void()>& onFrame) {
    // A rate of zero or less falls back to 60, about 16.7 ms a frame, which also avoids dividing
    // by zero.
    const TimeSpan frame = TimeSpan::FromSeconds(1.0 / (frameRate > 0.0 ? frameRate : 60.0));
    TimeSpan previous = rx::Clock::Now();
    bool first = true;
    int framesWithoutSleep = 0;
    int64_t frames = 0;
    // Tested before the first frame: a condition that already holds runs no frame and gives 0.
    while (!done()) {
        const TimeSpan now = rx::Clock::Now();
        // The first frame has no predecessor to measure from, so it gets the nominal length; later
        // ones get the real time passed, sleep included.
        engine::EngineLoop::RunFrame(first ? frame.TotalSeconds() : (now - previous).TotalSeconds());
        ++frames;
        first = false;
        previous = now;
        if (onFrame) onFrame();
        // Tested again so that the frame that meets the condition is not followed by a sleep.
        if (done()) break;
        // Work that is ready (a loading routine's next step, a service's answer) runs at once; a
        // chain that waits for time to pass (a reply, a time-out) waits for the next frame's time,
        // and so does one that has been ready for too many frames (a stuck step spins no longer).
        if (engine::EngineLoop::HasWorkForNextFrame() && ++framesWithoutSleep < kMaxFramesWithoutSleep) continue;
        framesWithoutSleep = 0;
        rx::Clock::SleepFor(frame);
    }
    return frames;
}

GameDataStartResult FirstLoadingMethods::RunGameDataInitialization(double frameRate) {
    const ContentPack* pack = ContentPack::Current();
    if (!pack) return {false, "no content pack is loaded"};
    auto* initializer = engine::GameObject::Create("GameDataInitializer")->AddComponent<GameDataInitializer>();
    // Has to come before the start: without a pack the configuration step fails at once.
    initializer->Configure(*pack);
    InitializeGameData();
    // The chain's first stage waits for this readiness by default; without it the stage would end
    // in its time-out.
    ContentRuntimeConfig::MarkReadyWithLocalContent();
    RunFramesUntil([] { return GameInitializationStatus::ContentLoaded().Value() || GameInitializationStatus::Error().Value(); }, frameRate);
    if (const std::exception_ptr error = GameInitializationStatus::Error().Value()) return {false, ExceptionText(error)};
    return {true, {}};
}

}  // namespace airport

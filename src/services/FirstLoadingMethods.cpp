#include "services/FirstLoadingMethods.h"

#include <exception>

#include "base/TimeSpan.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "services/GameDataInitializer.h"
#include "foundation/GameInitializationStatus.h"
#include "foundation/config/ContentPack.h"
#include "rx/Clock.h"
#include "services/ContentRuntimeConfig.h"

namespace airport {
namespace {

constexpr int kMaxFramesWithoutSleep = 1000;

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

}  // namespace

void FirstLoadingMethods::InitializeGameData() {
    GameDataInitializer* initializer = GameDataInitializer::Instance();
    if (!initializer) {
        engine::Debug::LogError("[FirstLoading] There is no game-data initializer to start");
        return;
    }
    initializer->Initialize();
}

GameDataStartResult FirstLoadingMethods::RunGameDataInitialization(double frameRate) {
    const ContentPack* pack = ContentPack::Current();
    if (!pack) return {false, "no content pack is loaded"};
    auto* initializer = engine::GameObject::Create("GameDataInitializer")->AddComponent<GameDataInitializer>();
    initializer->Configure(*pack);
    InitializeGameData();
    ContentRuntimeConfig::MarkReadyWithLocalContent();

    const TimeSpan frame = TimeSpan::FromSeconds(1.0 / (frameRate > 0.0 ? frameRate : 60.0));
    TimeSpan previous = rx::Clock::Now();
    bool first = true;
    int framesWithoutSleep = 0;
    while (!GameInitializationStatus::ContentLoaded().Value() && !GameInitializationStatus::Error().Value()) {
        const TimeSpan now = rx::Clock::Now();
        engine::EngineLoop::RunFrame(first ? frame.TotalSeconds() : (now - previous).TotalSeconds());
        first = false;
        previous = now;
        if (GameInitializationStatus::ContentLoaded().Value() || GameInitializationStatus::Error().Value()) break;
        // Work that is ready (a loading routine's next step) runs at once; a chain that waits for
        // time to pass (a reply, a time-out) waits for the next frame's time, and so does one that
        // has been ready for too many frames (a stuck step spins no longer than that).
        if (engine::EngineLoop::HasWorkForNextFrame() && ++framesWithoutSleep < kMaxFramesWithoutSleep) continue;
        framesWithoutSleep = 0;
        rx::Clock::SleepFor(frame);
    }
    if (const std::exception_ptr error = GameInitializationStatus::Error().Value()) return {false, Describe(error)};
    return {true, {}};
}

}  // namespace airport

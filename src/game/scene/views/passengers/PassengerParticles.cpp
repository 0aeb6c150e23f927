/*
 * Spawns a particle effect at the passenger's position and hands its clean-up to a coroutine on
 * the game engine's object. The coroutine checks the effect once per frame, then destroys it and
 * lowers the live count shared by all passengers.
 */
#include "game/scene/views/passengers/PassengerParticles.h"

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/simulation/core/GameEngine.h"

namespace airport {
namespace {

int& Live() {
    static int live = 0;
    return live;
}
const RuntimeReset kReset("views.PassengerParticles", [] { Live() = 0; });

// Playing, and (unless it loops) within its duration and its particles' lifetime.
bool Alive(const engine::GameObject& effect, double startedAt) {
    const auto* particles = effect.GetComponentInChildren<engine::ParticleSystem>(true);
    if (!particles || !particles->isPlaying()) return false;
    // A looping effect has no time limit here and lasts until it stops playing.
    if (particles->main.loop) return true;
    // A duration of 1 and a lifetime of 0.5 allow 1.5 seconds, since a particle born at the very
    // end still has its life to run.
    return engine::Time::TimeAsDouble() - startedAt < static_cast<double>(particles->main.duration + particles->main.startLifetime);
}

}  // namespace

engine::GameObject* PassengerParticles::SpawnIfNeeded(bool flightMissed) {
    // Drawn before any test, so each call uses up a random number even when no effect can follow.
    const int r = engine::Random::Range(0, 100);
    if (r < kShowFrom || !flightMissed || _flightMissedParticles.empty()) return nullptr;
    const engine::Prefab& chosen = _flightMissedParticles[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(_flightMissedParticles.size())))];
    engine::GameObject* effect = engine::Instantiate(chosen);
    // The template's own position serves as an offset: a passenger at (3, 0, 5) and an offset of
    // (0, 1, 0) put the effect at (3, 1, 5).
    effect->transform()->SetPositionAndRotation(transform()->Position() + effect->transform()->Position(), engine::Quaternion::identity());
    if (auto* particles = effect->GetComponentInChildren<engine::ParticleSystem>(true)) particles->Play();
    ++Live();
    // On the engine's object: this passenger goes back to its pool now.
    if (GameEngine* engine = GameEngine::Instance())
        engine->StartCoroutine(DestroyAfterPlay(engine::Ref<engine::GameObject>(effect)));
    else
        engine::Object::Destroy(effect);
    return effect;
}

// The Ref tests false once the effect is destroyed elsewhere, for instance with its scene; the
// loop then ends and the count still goes down.
engine::Routine PassengerParticles::DestroyAfterPlay(engine::Ref<engine::GameObject> effect) {
    const double startedAt = engine::Time::TimeAsDouble();
    while (effect && Alive(*effect, startedAt)) co_yield engine::NextFrame{};
    if (effect) engine::Object::Destroy(effect.Get());
    --Live();
}

int PassengerParticles::LiveEffects() { return Live(); }

}  // namespace airport

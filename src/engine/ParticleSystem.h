#pragma once
// A particle system, headless: its modules are the settings the engine's particle system has
// (those the game sets; the rest keep the engine's defaults), and Emit records how many particles
// were asked for. The window that simulates and draws particles comes later and reads this state.
//
// The renderer is its own component (ParticleSystemRenderer) on the same object, as in the engine;
// AddTo adds both. Sub-emitters are other particle systems, usually children of this one.
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Gradient.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/Vector3.h"

namespace airport::engine {

enum class ParticleSystemRenderMode { Billboard = 0, Stretch = 1, HorizontalBillboard = 2, VerticalBillboard = 3, Mesh = 4, None = 5 };
enum class ParticleSystemRenderSpace { View = 0, World = 1, Local = 2, Facing = 3, Velocity = 4 };

class ParticleSystemRenderer : public Renderer {
public:
    ParticleSystemRenderer() = default;
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
    std::string mesh;  // by name; drawn for each particle in Mesh mode
    ParticleSystemRenderSpace alignment = ParticleSystemRenderSpace::View;
    std::string TypeName() const override { return "ParticleSystemRenderer"; }
};

class ParticleSystem : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        Color startColor = Color(1, 1, 1, 1);
        float startLifetime = 5.0f;
        float startSpeedMultiplier = 5.0f;
        bool startSize3D = false;
        float startSizeX = 1.0f, startSizeY = 1.0f, startSizeZ = 1.0f;
        float startSizeMultiplier = 1.0f;
        bool startRotation3D = false;
        float startRotationX = 0.0f, startRotationY = 0.0f, startRotationZ = 0.0f;  // radians
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        float rateOverTimeMultiplier = 1.0f;
    };
    struct ShapeModule {
        bool enabled = true;
        Vector3 position;
        Vector3 rotation;  // degrees
        Vector3 scale = Vector3::one();
        float radius = 1.0f;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };

    ParticleSystem() = default;
    // Adds a particle system and its renderer to `object` and gives the system.
    static ParticleSystem* AddTo(GameObject& object);

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;

    // The renderer on the same object, or null.
    ParticleSystemRenderer* Renderer() const;

    int SubEmittersCount() const { return static_cast<int>(subEmitters_.size()); }
    // Null for a bad index or a destroyed sub-emitter.
    ParticleSystem* GetSubEmitterSystem(int index) const;
    void AddSubEmitter(ParticleSystem* system) { subEmitters_.emplace_back(system); }

    void Emit(int count) { emitted_ += count; ++emitCalls_; }
    // Particles asked for by Emit, and the number of Emit calls, since the system was made.
    int EmittedCount() const { return emitted_; }
    int EmitCalls() const { return emitCalls_; }

    // Starts (again from its start) or stops the system; nothing is simulated headless.
    void Play() {
        playing_ = true;
        ++plays_;
    }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }
    int PlayCount() const { return plays_; }

    std::string TypeName() const override { return "ParticleSystem"; }

private:
    bool playing_ = false;
    int plays_ = 0;
    std::vector<Ref<ParticleSystem>> subEmitters_;
    int emitted_ = 0;
    int emitCalls_ = 0;
};

}  // namespace airport::engine

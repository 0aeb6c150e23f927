/*
 * Describes in code the prefabs passengers are made of: the body models, the missed-flight effect
 * and the passenger object that refers to both. Each is a function-local static, built on first
 * use and shared from then on. EnsurePools creates the object pooler with one pool for the
 * passenger and one for each model.
 */
#include "game/scene/views/passengers/PassengerTemplates.h"

#include "engine/GameObject.h"
#include "engine/NavMeshAgent.h"
#include "engine/ParticleSystem.h"
#include "engine/Physics.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/data/config/AnimationTextureInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/tinkerholt/ObjectPooler.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/views/Passenger.h"
#include "game/scene/views/StandInModels.h"
#include "game/scene/views/passengers/PassengerAnimator.h"
#include "game/scene/views/passengers/PassengerParticles.h"
#include "game/scene/views/passengers/PassengerVisual.h"

namespace airport {
namespace {

const AnimationTextureInfo* Clips(const char* id) {
    // Gives null when no content pack is current or when the asset under this id is of another
    // type; the animator then finds no clips.
    ContentPack* pack = ContentPack::Current();
    return pack ? dynamic_cast<const AnimationTextureInfo*>(pack->Find(id)) : nullptr;
}

engine::Prefab Model(const char* name, const char* clips) {
    // Captures the pointer and not the text, so the id string must live as long as the prefab. The
    // clips are looked up when this builder runs, not when the prefab is declared.
    return engine::Prefab(name, [clips](engine::GameObject& root) {
        root.AddComponent<engine::MeshFilter>("Capsule");
        auto* renderer = root.AddComponent<engine::MeshRenderer>();
        renderer->AddMaterial("Passenger")->SetColor("_Color", StandInModels::kPassenger);
        // A small figure: the body in its outfit's colour (the root's capsule, which its looks
        // dress) and a head over it, standing so the window draws it over the shoulders.
        engine::GameObject* head = engine::GameObject::Create("Head", root.transform());
        head->transform()->SetLocalPosition({0.0f, 0.8f, 0.0f});
        head->transform()->SetLocalScale({0.5f, 1.0f, 0.5f});
        head->AddComponent<engine::MeshFilter>("Sphere");
        head->AddComponent<engine::MeshRenderer>()->AddMaterial("PassengerHead")->SetColor("_Color", StandInModels::kPassengerHead);
        auto* visual = root.AddComponent<PassengerVisual>();
        // The visual and the animator share the body's renderer, so clip values and looks go to
        // the body and the head's renderer is left alone.
        visual->_passengerMeshRenderer = renderer;
        auto* animator = root.AddComponent<PassengerAnimator>();
        animator->_passengerMeshRenderer = renderer;
        animator->_animationTextureInfo = Clips(clips);
    });
}

}  // namespace

const std::vector<engine::Prefab>& PassengerTemplates::Models() {
    // Both female models use the same clip set and differ only in name.
    static const std::vector<engine::Prefab> models = {Model("PassengerMale", kMaleAnimationId), Model("PassengerFemaleA", kFemaleAnimationId),
                                                       Model("PassengerFemaleB", kFemaleAnimationId)};
    return models;
}

const engine::Prefab& PassengerTemplates::MissedFlightEffect() {
    static const engine::Prefab effect("MissedFlightEffect", [](engine::GameObject& root) {
        // PassengerParticles adds this position to the passenger's, so the effect appears 1 unit
        // above it.
        root.transform()->SetPosition({0.0f, 1.0f, 0.0f});
        auto* particles = root.AddComponent<engine::ParticleSystem>();
        // Without looping, the effect ends after at most 1.0 + 0.5 = 1.5 seconds; a looping one
        // would keep its clean-up coroutine waiting.
        particles->main.loop = false;
        particles->main.duration = 1.0f;
        particles->main.startLifetime = 0.5f;
        particles->main.startColor = engine::Color(0.9f, 0.2f, 0.2f, 1.0f);
    });
    return effect;
}

const engine::Prefab& PassengerTemplates::Passenger() {
    static const engine::Prefab passenger("Passenger", [](engine::GameObject& root) {
        root.SetLayer(kPassengerLayer);
        root.AddComponent<engine::NavMeshAgent>();
        auto* sphere = root.AddComponent<engine::SphereCollider>();
        // As a trigger the sphere can be hit by queries and overlaps without pushing other bodies.
        sphere->SetIsTrigger(true);
        sphere->SetCenter({0.0f, 0.5f, 0.0f});
        sphere->SetRadius(StandInModels::kPassengerRadius);
        auto* focusable = root.AddComponent<FocusableObject>();
        focusable->_targetZoomDistance = 30.0f;
        auto* particles = root.AddComponent<PassengerParticles>();
        // With a single entry, the random choice among effects comes out as index 0 each time.
        particles->_flightMissedParticles = {MissedFlightEffect()};
        // The namespace is needed because inside this class the plain name Passenger means the
        // static function, not the view type.
        auto* view = root.AddComponent<airport::Passenger>();
        view->_passengerModels = Models();
        view->_passengerParticles = particles;
        view->_selectableObject = focusable;
    });
    return passenger;
}

void PassengerTemplates::EnsurePools(engine::Transform* parent) {
    // An existing pooler, whoever made it, ends the call: no pools are added to it and the parent
    // goes unused. This makes repeated calls harmless.
    if (Tinkerholt::ObjectPooler::Instance()) return;
    using Pool = Tinkerholt::ObjectPooler::Pool;
    std::vector<Pool> pools{Pool(Passenger(), kPassengerPoolSize, true)};
    // Uses the same list that the passenger template gives its view, so a model added to Models()
    // gets its pool as well.
    for (const engine::Prefab& model : Models()) pools.emplace_back(model, kModelPoolSize, true);
    engine::GameObject* object = engine::GameObject::Create("PassengerPools", parent);
    // The pools go in through the constructor, so the pooler has them from the moment it exists.
    object->AddComponent<Tinkerholt::ObjectPooler>(std::move(pools));
}

}  // namespace airport

#include "game/scene/views/Passenger.h"

#include "engine/GameObject.h"
#include "engine/NavMeshAgent.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineSceneSide.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/scene/views/PassengerGenerator.h"
#include "game/scene/views/PassengerThoughtScheduler.h"
#include "game/scene/views/StandInModels.h"

namespace airport {
namespace {

// The host steps the passengers in its list through these.
const bool kSceneHooks = [] {
    GameEngineSceneHooks::UpdatePassengerAgentSpeed() = [](Passenger* passenger) { passenger->UpdateAgentSpeed(); };
    GameEngineSceneHooks::RemovePassenger() = [](Passenger* passenger) { passenger->RemoveFromSimulationAndDestroyPassenger(); };
    return true;
}();

}  // namespace

Passenger* Passenger::CreateFor(EnginePassenger* enginePassenger) {
    if (!enginePassenger) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("Passenger " + std::to_string(enginePassenger->UniqueId()));
    object->SetActive(false);
    object->transform()->SetPosition(enginePassenger->Position());
    auto* passenger = object->AddComponent<Passenger>();
    StandInModels::ForPassenger(*object);
    passenger->enginePassenger_ = enginePassenger;
    passenger->agent_ = object->AddComponent<engine::NavMeshAgent>();
    passenger->UpdateAgentSpeed();
    object->SetActive(true);
    // On the mesh from the first frame; a twin born off it (at an aircraft door) walks the apron.
    passenger->PlaceAt(enginePassenger->Position());
    return passenger;
}

void Passenger::UpdateAgentSpeed() {
    if (!agent_ || !enginePassenger_) return;
    const float speed = static_cast<float>(GameEngine::Speed());
    agent_->SetSpeed(enginePassenger_->Speed() * speed);
    agent_->SetAcceleration(enginePassenger_->Acceleration() * speed * speed);
    agent_->SetAngularSpeed(enginePassenger_->AngularSpeed() * speed);
}

void Passenger::RemoveFromSimulationAndDestroyPassenger() {
    if (PassengerGenerator* generator = PassengerGenerator::Instance()) generator->ForgetView(enginePassenger_);
    twinGone_ = true;
    if (enginePassenger_) SimulationEngine::RemovePassenger(enginePassenger_);
    engine::Object::Destroy(gameObject());
}

void Passenger::OnEnable() {
    if (GameEngine* engine = GameEngine::Instance()) engine->Passengers().Add(this);
}

void Passenger::OnDisable() {
    if (GameEngine* engine = GameEngine::Instance()) engine->Passengers().Remove(this);
}

void Passenger::OnDestroy() {
    if (PassengerGenerator* generator = PassengerGenerator::Instance()) generator->ForgetView(enginePassenger_);
}

void Passenger::Update() {
    if (PassengerGenerator* generator = PassengerGenerator::Instance()) generator->SyncPassengerViewsIfNeeded();
    if (twinGone_ || !enginePassenger_ || !agent_ || GameEngine::Speed() == 0 || enginePassenger_->NeedsDestroy()) return;
    EnginePassenger& passenger = *enginePassenger_;
    DestinationQuery& query = passenger.DestinationQuery();
    if (passenger.NeedsWarp()) {
        PlaceAt(passenger.Position());
        passenger.SetNeedsWarp(false);
    }
    // No way over the mesh to the destination (it lies on the apron): walk there straight.
    if (!onApron_ && agent_->Enabled() && agent_->PathStatus() == engine::NavMeshPathStatus::PathInvalid && !query.CurrentlyMovingTowards)
        LeaveMesh();
    if (onApron_) WalkApron(query.Destination());
    passenger.InGameSimulation(transform()->Position());
    // The step may have taken the twin out of the world; the generator destroys this object then.
    if (passenger.NeedsRotationUpdate()) {
        transform()->SetRotation(passenger.Rotation());
        passenger.SetNeedsRotationUpdate(false);
    }
    agent_->SetIsStopped(passenger.IsStopped());
    // Off the mesh a new destination waits for the warp back onto it.
    if (onApron_) return;
    query.RefreshAgent(*agent_, passenger.UniqueId());
    if (query.CurrentlyMovingTowards) MoveTowardsCachedPathStart();
}

void Passenger::PlaceAt(engine::Vector3 position) {
    agent_->SetEnabled(true);
    onApron_ = false;
    if (agent_->Warp(position)) return;
    LeaveMesh();
    transform()->SetPosition(position);
}

void Passenger::LeaveMesh() {
    onApron_ = true;
    agent_->SetEnabled(false);
}

// The navigation mesh covers the terminal only: between an aircraft door and its ramp's warp
// point the passenger walks straight over the apron at its agent's speed, its agent off until the
// warp puts it back on the mesh.
void Passenger::WalkApron(engine::Vector3 destination) {
    const engine::Vector3 position = transform()->Position();
    const engine::Vector2 next = engine::Vector2::MoveTowards({position.x, position.z}, {destination.x, destination.z},
                                                              agent_->Speed() * engine::Time::DeltaTime());
    transform()->SetPosition({next.x, position.y, next.y});
}

void Passenger::MoveTowardsCachedPathStart() {
    DestinationQuery& query = enginePassenger_->DestinationQuery();
    if (!query.MovingTowardsDestination) {
        query.CurrentlyMovingTowards = false;
        return;
    }
    const engine::Vector3 position = transform()->Position();
    const engine::Vector2 target = *query.MovingTowardsDestination;
    const engine::Vector2 next =
        engine::Vector2::MoveTowards({position.x, position.z}, target, agent_->Speed() * engine::Time::DeltaTime());
    transform()->SetPosition({next.x, position.y, next.y});
    if (next.x == target.x && next.y == target.y) {
        agent_->SetEnabled(true);
        query.AfterMoveTowards(*agent_, enginePassenger_->UniqueId());
    }
}

}  // namespace airport

namespace airport {

void Passenger::ShowThought(const PassengerThoughtViewInfo& thought, float seconds) {
    thought_ = std::make_shared<PassengerThoughtViewInfo>(thought);
    thoughtHiddenAt_ = engine::Time::UnscaledTimeAsDouble() + static_cast<double>(seconds);
}

const PassengerThoughtViewInfo* Passenger::ShownThought() const {
    if (!thought_ || engine::Time::UnscaledTimeAsDouble() >= thoughtHiddenAt_) return nullptr;
    return thought_.get();
}

}  // namespace airport

/*
 * Ties a passenger's scene object to its simulation twin. Each frame the view hands its position
 * to the twin's step, then applies the twin's rotation, stop flag and destination to the
 * navigation agent. While the twin's query asks for it, the view is moved in a straight line
 * instead of along a path.
 */
#include "views/Passenger.h"

#include "engine/GameObject.h"
#include "engine/NavMeshAgent.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "simulation/GameEngine.h"
#include "simulation/SimulationEngine.h"
#include "simulation/passengers/EnginePassenger.h"
#include "views/PassengerGenerator.h"

namespace airport {

Passenger* Passenger::CreateFor(EnginePassenger* enginePassenger) {
    if (!enginePassenger) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("Passenger " + std::to_string(enginePassenger->UniqueId()));
    // Inactive until the twin and the agent are set, so that OnEnable lists a complete passenger.
    object->SetActive(false);
    object->transform()->SetPosition(enginePassenger->Position());
    auto* passenger = object->AddComponent<Passenger>();
    passenger->enginePassenger_ = enginePassenger;
    passenger->agent_ = object->AddComponent<engine::NavMeshAgent>();
    passenger->UpdateAgentSpeed();
    object->SetActive(true);
    // On the mesh from the first frame; a twin born off the mesh (at an aircraft door) asks for
    // its warp itself.
    passenger->agent_->Warp(enginePassenger->Position());
    return passenger;
}

void Passenger::UpdateAgentSpeed() {
    if (!agent_ || !enginePassenger_) return;
    const float speed = static_cast<float>(GameEngine::Speed());
    agent_->SetSpeed(enginePassenger_->Speed() * speed);
    // Acceleration grows with the square of the game speed: at speed 3 the agent moves 3 times as
    // fast and accelerates 9 times as hard, so it covers the same distance while speeding up.
    agent_->SetAcceleration(enginePassenger_->Acceleration() * speed * speed);
    agent_->SetAngularSpeed(enginePassenger_->AngularSpeed() * speed);
}

void Passenger::RemoveFromSimulationAndDestroyPassenger() {
    if (PassengerGenerator* generator = PassengerGenerator::Instance()) generator->ForgetView(enginePassenger_);
    // Destroy takes effect later in the frame, so this flag keeps Update from touching the removed
    // twin until then.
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
        agent_->Warp(passenger.Position());
        passenger.SetNeedsWarp(false);
    }
    // The warp asked for here happens in the next Update, since this frame's check has passed. A
    // straight-line move is left alone.
    if (agent_->Enabled() && agent_->PathStatus() == engine::NavMeshPathStatus::PathInvalid && !query.CurrentlyMovingTowards)
        passenger.SetNeedsWarp(true);
    passenger.InGameSimulation(transform()->Position());
    // The step may have taken the twin out of the world; the generator destroys this object then.
    if (passenger.NeedsRotationUpdate()) {
        transform()->SetRotation(passenger.Rotation());
        passenger.SetNeedsRotationUpdate(false);
    }
    agent_->SetIsStopped(passenger.IsStopped());
    query.RefreshAgent(*agent_, passenger.UniqueId());
    if (query.CurrentlyMovingTowards) MoveTowardsCachedPathStart();
}

void Passenger::MoveTowardsCachedPathStart() {
    DestinationQuery& query = enginePassenger_->DestinationQuery();
    if (!query.MovingTowardsDestination) {
        query.CurrentlyMovingTowards = false;
        return;
    }
    const engine::Vector3 position = transform()->Position();
    const engine::Vector2 target = *query.MovingTowardsDestination;
    // The move is on the ground plane: the vector's y carries world z, and the height is kept. The
    // agent's speed already includes the game speed.
    const engine::Vector2 next =
        engine::Vector2::MoveTowards({position.x, position.z}, target, agent_->Speed() * engine::Time::DeltaTime());
    transform()->SetPosition({next.x, position.y, next.y});
    // Exact comparison works because MoveTowards returns the target itself once the step reaches
    // it: at speed 2 and a 0.2 s frame the step is 0.4, so a target 0.3 away is hit exactly.
    if (next.x == target.x && next.y == target.y) {
        agent_->SetEnabled(true);
        query.AfterMoveTowards(*agent_, enginePassenger_->UniqueId());
    }
}

}  // namespace airport

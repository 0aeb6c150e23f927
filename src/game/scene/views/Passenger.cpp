/*
 * Walks a passenger through the scene on behalf of its simulation twin. Each step carries out a
 * warp the twin asked for, moves the passenger by agent, straight over the apron or towards a
 * cached path start, hands the resulting position to the twin, and then applies the twin's
 * rotation, stop flag and destination. The agent is off whenever the passenger walks the apron.
 * Objects are pooled, so enabling sets up the model and subscriptions for one passenger and
 * disabling drops them.
 */
#include "game/scene/views/Passenger.h"

#include <cmath>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshAgent.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Vector2.h"
#include "game/data/tinkerholt/ObjectPooler.h"
#include "game/data/tinkerholt/Pooling.h"
#include "game/scene/ui/ObjectFocuser.h"
#include "game/scene/ui/UIElementsDisplayer.h"
#include "game/scene/views/PassengerGenerator.h"
#include "game/scene/views/PassengerThoughtScheduler.h"
#include "game/scene/views/passengers/PassengerAnimator.h"
#include "game/scene/views/passengers/PassengerParticles.h"
#include "game/scene/views/passengers/PassengerVisual.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineSceneSide.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"

namespace airport {
namespace {

// The host reaches the passengers in its list through these.
const bool kSceneHooks = [] {
    GameEngineSceneHooks::UpdatePassengerAgentSpeed() = [](Passenger* passenger) { passenger->UpdateAgentSpeed(); };
    GameEngineSceneHooks::RemovePassenger() = [](Passenger* passenger) { passenger->RemoveFromSimulationAndDestroyPassenger(); };
    return true;
}();

// A point this close to the mesh is on it.
constexpr float kOnMesh = 0.5f;
// Search radius for an agent that has come off the mesh, where a distant point is still better
// than none.
constexpr float kBackOntoMesh = 100.0f;

bool OnMesh(engine::Vector3 point) {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(point, hit, kOnMesh, engine::NavMesh::AllAreas);
}

}  // namespace

// Has to come before the object is enabled: OnEnable without a twin only lists the passenger and
// sets up no model, speed or subscriptions.
void Passenger::Init(EnginePassenger* enginePassenger) {
    enginePassenger_ = enginePassenger;
    onApron_ = false;
}

void Passenger::Awake() { agent_ = GetComponent<engine::NavMeshAgent>(); }

void Passenger::OnEnable() {
    GameEngine* engine = GameEngine::Instance();
    if (engine) engine->Passengers().Add(this);
    if (!enginePassenger_) return;
    GeneratePassengerVisual();
    SetCurrentSpeed(enginePassenger_->Speed());
    if (_selectableObject) {
        // An arriving passenger cannot be selected; a departing one until it passes its boarding desk.
        subscriptions_.Add(enginePassenger_->PassedBoardingDesk().Subscribe([this](const bool& passed) { _selectableObject->SetIsSelectable(!passed); }));
        subscriptions_.Add(enginePassenger_->OnDeparture().Subscribe([this](const bool& departing) { _selectableObject->SetIsSelectable(departing); }));
    }
}

// The pooled object may serve another passenger next, so whatever belongs to this one is dropped.
// The agent stays off until WarpTo switches it on at the new place.
void Passenger::OnDisable() {
    subscriptions_.Clear();
    if (GameEngine* engine = GameEngine::Instance()) engine->Passengers().Remove(this);
    thought_.reset();
    enginePassenger_ = nullptr;
    if (agent_) agent_->SetEnabled(false);
    _passengerVisual = nullptr;
    _passengerAnimator = nullptr;
    model_ = nullptr;
}

void Passenger::GeneratePassengerVisual() {
    if (_passengerModels.empty()) return;
    // The model is drawn right after the reseed; a random draw added in between would change which
    // model a passenger gets.
    enginePassenger_->UpdateRandomSeed(ModelSeedKey);
    const int32_t index = engine::Random::Range(0, static_cast<int32_t>(_passengerModels.size()));
    // The order of the models matters: index 0 is the male one, and any other index counts as not
    // male.
    genderMale_ = index == 0;
    engine::GameObject* model = nullptr;
    if (Tinkerholt::ObjectPooler* pooler = Tinkerholt::ObjectPooler::Instance();
        pooler && pooler->HasPool(_passengerModels[static_cast<size_t>(index)].Name()))
        model = Tinkerholt::Pooling::InstantiateFromPool(_passengerModels[static_cast<size_t>(index)], transform()->Position(),
                                                         engine::Quaternion::identity(), true);
    // Clothes get a seed of their own, so they do not depend on how many draws the model choice
    // took.
    enginePassenger_->UpdateRandomSeed(ClothesSeedKey);
    // An exhausted pool that may not grow: the passenger walks unseen.
    if (!model) return;
    model->SetActive(true);
    model->transform()->SetParent(transform());
    model->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    model_ = model;
    _passengerVisual = model->GetComponent<PassengerVisual>();
    PAXFlight* flight = enginePassenger_->Flight();
    if (_passengerVisual) _passengerVisual->GenerateVisual(flight ? flight->GetAirline() : nullptr, genderMale_);
    _passengerAnimator = model->GetComponent<PassengerAnimator>();
}

void Passenger::SetCurrentSpeed(float speed) {
    _currentSpeed = speed;
    // The animator gets the plain walking speed, while the agent's speed is also multiplied by the
    // game speed.
    if (_passengerAnimator) _passengerAnimator->SetAnimationSpeed(_currentSpeed);
    UpdateAgentSpeed();
}

void Passenger::UpdateAgentSpeed() {
    if (!agent_ || !enginePassenger_) return;
    const float speed = static_cast<float>(GameEngine::Speed());
    agent_->SetSpeed(_currentSpeed * speed);
    // Acceleration grows with the square of the game speed, so the path stays the same and only
    // runs faster. With speed 2 and acceleration 8, reaching full speed takes 0.25 units of
    // distance; at game speed 3 they become 6 and 72, and the distance is still 0.25.
    agent_->SetAcceleration(enginePassenger_->Acceleration() * speed * speed);
    agent_->SetAngularSpeed(enginePassenger_->AngularSpeed() * speed);
}

void Passenger::RemoveFromSimulationAndDestroyPassenger() {
    if (enginePassenger_) SimulationEngine::RemovePassenger(enginePassenger_);
    DestroyPassenger();
}

// Leaves the twin in the simulation; RemoveFromSimulationAndDestroyPassenger takes it out first.
// The steps that read the twin or the model come before the object goes back to the pool, because
// OnDisable clears both pointers.
void Passenger::DestroyPassenger() {
    if (PassengerGenerator* generator = PassengerGenerator::Instance()) generator->ForgetView(enginePassenger_);
    if (_passengerParticles) _passengerParticles->SpawnIfNeeded(enginePassenger_ && enginePassenger_->FlightMissed());
    if (model_) {
        Tinkerholt::ObjectPooler* pooler = Tinkerholt::ObjectPooler::Instance();
        // The model has a pool of its own, so it is detached from the passenger before either is
        // returned.
        model_->transform()->SetParent(pooler ? pooler->transform() : nullptr);
        Tinkerholt::Pooling::PoolDestroy(model_);
        model_ = nullptr;
    }
    UIElementsDisplayer::HidePassengerThought(this);
    if (_selectableObject && ObjectFocuser::ObjectSelected().Value() == _selectableObject) ObjectFocuser::ClearSelection(false);
    Tinkerholt::Pooling::PoolDestroy(gameObject());
}

void Passenger::WarpTo(engine::Vector3 position) {
    agent_->SetEnabled(true);
    onApron_ = false;
    // A point the agent cannot warp to is treated as apron: the agent goes off and the passenger
    // is placed there directly.
    if (agent_->Warp(position)) return;
    LeaveMesh();
    transform()->SetPosition(position);
}

void Passenger::InGameSimulation() {
    // At game speed 0 the whole step is skipped, so a requested warp waits until the game runs
    // again.
    if (!enginePassenger_ || !agent_ || std::abs(GameEngine::Speed()) < 1 || enginePassenger_->NeedsDestroy()) return;
    EnginePassenger& passenger = *enginePassenger_;
    DestinationQuery& query = passenger.DestinationQuery();
    if (passenger.NeedsWarp()) {
        WarpTo(passenger.Position());
        // Cleared even when the warp ended on the apron, so one request gives one attempt.
        passenger.SetNeedsWarp(false);
    }
    if (!onApron_ && agent_->Enabled() && agent_->PathStatus() == engine::NavMeshPathStatus::PathInvalid && !query.CurrentlyMovingTowards) {
        if (OnMesh(query.Destination())) {
            // No way to a point of the mesh: put back where the twin is, in the next step.
            passenger.SetNeedsWarp(true);
            engine::Debug::LogError("Force warping agent, path status is " + std::string(engine::NavMeshPathStatusName(agent_->PathStatus())));
        } else {
            // The mesh covers the terminal only: a destination on the apron is walked straight.
            LeaveMesh();
        }
    }
    // The apron step comes before the twin's, so the twin works with this frame's position.
    if (onApron_) WalkApron(query.Destination());
    passenger.InGameSimulation(transform()->Position());
    // The twin's flags are read after its step, so a change it makes there shows in the same
    // frame.
    if (passenger.NeedsRotationUpdate()) {
        transform()->SetRotation(passenger.Rotation());
        passenger.SetNeedsRotationUpdate(false);
    }
    if (agent_->Enabled()) {
        if (!agent_->IsOnNavMesh()) {
            const engine::Vector3 at = transform()->Position();
            engine::Debug::Log("Agent is not on nav mesh (" + at.ToString() + ") , warping it");
            engine::NavMeshHit hit;
            if (engine::NavMesh::SamplePosition(at, hit, kBackOntoMesh, engine::NavMesh::AllAreas))
                agent_->Warp(hit.position);
            else
                engine::Debug::LogError("Could not find any NavMesh position near " + at.ToString());
        }
        agent_->SetIsStopped(passenger.IsStopped());
    }
    // Off the mesh a new destination waits for the warp back onto it.
    if (!onApron_) {
        query.RefreshAgent(*agent_, passenger.UniqueId());
        // Checked after RefreshAgent, so a move towards a cached path that it starts begins in
        // this step.
        if (query.CurrentlyMovingTowards) MoveTowardsCachedPathStart();
    }
    if (_passengerAnimator) _passengerAnimator->UpdateAnimation(passenger, agent_->Enabled() && agent_->PathPending());
}

void Passenger::LeaveMesh() {
    onApron_ = true;
    agent_->SetEnabled(false);
}

// Between an aircraft door and its ramp's warp point the passenger walks straight over the apron at
// its agent's speed, its agent off until the warp puts it back on the mesh.
void Passenger::WalkApron(engine::Vector3 destination) {
    const engine::Vector3 position = transform()->Position();
    // The second component of the 2D vectors is the world z, and the height is kept. The agent's
    // speed already includes the game speed: at speed 2 and a frame of 0.5 seconds the step is 1,
    // so from (0, 0) towards (3, 4) it reaches (0.6, 0.8).
    const engine::Vector2 next = engine::Vector2::MoveTowards({position.x, position.z}, {destination.x, destination.z},
                                                              agent_->Speed() * engine::Time::DeltaTime());
    transform()->SetPosition({next.x, position.y, next.y});
}

void Passenger::MoveTowardsCachedPathStart() {
    DestinationQuery& query = enginePassenger_->DestinationQuery();
    if (!query.MovingTowardsDestination) {
        // With no target left the flag is dropped, or InGameSimulation would keep coming back here
        // and skip its invalid-path check.
        query.CurrentlyMovingTowards = false;
        return;
    }
    const engine::Vector3 position = transform()->Position();
    const engine::Vector2 target = *query.MovingTowardsDestination;
    const engine::Vector2 next =
        engine::Vector2::MoveTowards({position.x, position.z}, target, agent_->Speed() * engine::Time::DeltaTime());
    transform()->SetPosition({next.x, position.y, next.y});
    // The limit is on the squared distance, so it means 0.00001 units. MoveTowards does not
    // overshoot, which lets the last step meet it.
    if ((engine::Vector2{next.x, next.y} - target).SqrMagnitude() < 1e-10f) {
        agent_->SetEnabled(true);
        query.AfterMoveTowards(*agent_, enginePassenger_->UniqueId());
    }
}

void Passenger::ShowThought(const PassengerThoughtViewInfo& thought, float seconds) {
    // A new thought replaces the current one and restarts its time.
    thought_ = std::make_shared<PassengerThoughtViewInfo>(thought);
    // Unscaled time keeps the display time independent of the time scale: shown at 10 for 3
    // seconds, it is gone from 13 on.
    thoughtHiddenAt_ = engine::Time::UnscaledTimeAsDouble() + static_cast<double>(seconds);
    // The HUD's bubble follows the passenger and hides itself once ShownThought gives none.
    UIElementsDisplayer::ShowPassengerThought(*thought_);
}

// An expired thought is only hidden, not freed. The pointer is for immediate use, since the next
// ShowThought or OnDisable lets go of the object behind it.
const PassengerThoughtViewInfo* Passenger::ShownThought() const {
    if (!thought_ || engine::Time::UnscaledTimeAsDouble() >= thoughtHiddenAt_) return nullptr;
    return thought_.get();
}

}  // namespace airport

#include "game/scene/views/Aircraft.h"
#include "game/scene/views/StandInModels.h"

#include "game/simulation/aircraft/EngineRamp.h"

#include "game/simulation/aircraft/EngineAircraft.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/simulation/core/AircraftGenerator.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/GameEngineAction.h"
#include "game/simulation/core/GameEngineActionsManager.h"
#include "game/simulation/core/GameEngineSceneSide.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/LightSimulation.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/passengers/EngineObjectWithRotation.h"

namespace airport {
namespace {

// The host empties its aircraft list through this.
const bool kSceneHooks = [] {
    GameEngineSceneHooks::RemoveAircraft() = [](Aircraft* aircraft) { aircraft->RemoveFromSimulation(); };
    return true;
}();

}  // namespace

Aircraft::Aircraft() = default;
Aircraft::~Aircraft() = default;

Aircraft* Aircraft::CreateAndStartLanding(IFlight& flight) {
    std::unique_ptr<IEngineAircraft> twin = AircraftGenerator::CreateEngineAircraft(flight);
    if (!twin) {
        DebugUtils::ReportIssue(
            CustomException(DebugUtils::CreateDebugMessage("No aircraft for flight " + flight.FlightId() + " of an unknown kind"), nullptr, ""));
        return nullptr;
    }
    engine::GameObject* object = engine::GameObject::Create("Aircraft " + flight.FlightId());
    auto* aircraft = object->AddComponent<Aircraft>();
    StandInModels::ForAircraft(*object);
    IEngineAircraft* engineAircraft = twin.get();
    aircraft->SetEngineAircraft(std::move(twin));
    SimulationEngine::AddAircraft(engineAircraft);
    engineAircraft->StartLanding(GameEngine::GetTime());
    if (engineAircraft->IsApproaching() && LandingMovedToLater(flight)) {
        // The landing could not start and moved its action: the retry makes a new aircraft, so this
        // one does not stay in the world.
        aircraft->RemoveFromSimulation();
        return nullptr;
    }
    aircraft->FollowTwin();
    return aircraft;
}

bool Aircraft::LandingMovedToLater(const IFlight& flight) {
    GameEngineActionsManager* actions = GameEngineActionsManager::Current();
    const GameEngineAction* landing = actions ? actions->FindLandingAction(flight.FlightId()) : nullptr;
    return landing && landing->TimeToExecute > GameEngine::GetTime();
}

Aircraft* Aircraft::AdoptHandedOver(std::unique_ptr<IEngineAircraft> twin) {
    if (!twin) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("Aircraft " + (twin->GetFlight() ? twin->GetFlight()->FlightId() : std::string()));
    auto* aircraft = object->AddComponent<Aircraft>();
    StandInModels::ForAircraft(*object);
    aircraft->SetEngineAircraft(std::move(twin));
    aircraft->FollowTwin();
    return aircraft;
}

void Aircraft::InstallLandingHandler() {
    AircraftGenerator::SetLandingHandler([](IFlight& flight) { CreateAndStartLanding(flight); });
    LightSimulation::SetHandOverHandler([](std::unique_ptr<IEngineAircraft> twin) { AdoptHandedOver(std::move(twin)); });
}

void Aircraft::SetEngineAircraft(std::unique_ptr<IEngineAircraft> engineAircraft) {
    engineAircraft_ = std::move(engineAircraft);
    InitRamp();
}

void Aircraft::InitRamp() {
    // A passenger aircraft's ramp shows its boarding over the gate; a general-aviation ramp has no gate.
    auto* pax = dynamic_cast<airport::EngineAircraft*>(engineAircraft_.get());
    const IEngineRamp* engineRamp = pax ? pax->EngineRamp() : nullptr;
    const auto& bind = RampBinding();
    if (!engineRamp || !bind || !gameObject()->ActiveInHierarchy()) return;
    bind(*this, *engineRamp);
}

std::function<void(Aircraft&, const IEngineRamp&)>& Aircraft::RampBinding() {
    static std::function<void(Aircraft&, const IEngineRamp&)> binding;
    return binding;
}

void Aircraft::RemoveFromSimulation() { engine::Object::DestroyImmediate(gameObject()); }

void Aircraft::OnEnable() {
    GameEngine* engine = GameEngine::Instance();
    if (!engine) return;
    if (engine->AircraftList().Contains(this)) {
        DebugUtils::ReportIssue(AircraftListDuplicateCustomException(
            DebugUtils::CreateDebugMessage(AircraftListDuplicateCustomException::kAlreadyInListReason)));
        return;
    }
    engine->AircraftList().Add(this);
}

void Aircraft::OnDisable() {
    if (GameEngine* engine = GameEngine::Instance()) engine->AircraftList().Remove(this);
}

void Aircraft::OnDestroy() {
    // The twin leaves the registry with its object (a gone twin has left it already).
    if (engineAircraft_) SimulationEngine::RemoveAircraft(engineAircraft_.get());
    engineAircraft_.reset();
}

void Aircraft::Update() {
    if (!engineAircraft_ || LightSimulation::SimulationIsRunning().Value()) return;
    UpdateDoorPosition();
    engineAircraft_->InGameSimulation(GameEngine::GetTime());
    FollowTwin();
    // Its take-off has ended: the object goes at the end of the frame, the twin with it.
    if (engineAircraft_->IsGone()) engine::Object::Destroy(gameObject());
}

// There is no aircraft model with a door here: the door is where the stair truck stands at the
// ramp, the stair-truck hook point, the same point for every model.
void Aircraft::UpdateDoorPosition() {
    auto* pax = dynamic_cast<airport::EngineAircraft*>(engineAircraft_.get());
    if (!pax) return;
    if (const auto* ramp = dynamic_cast<const EngineRamp*>(pax->EngineRamp())) pax->SetDoorPosition(ramp->StairTruckHookPoint());
}

void Aircraft::FollowTwin() {
    const auto* placed = dynamic_cast<const EngineObjectWithRotation*>(engineAircraft_.get());
    if (!placed) return;
    engine::Transform* own = transform();
    if (!(own->Position() == placed->Position()) || !(own->Rotation() == placed->Rotation()))
        own->SetPositionAndRotation(placed->Position(), placed->Rotation());
}

}  // namespace airport

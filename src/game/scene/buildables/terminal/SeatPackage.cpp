/*
 * Turns the seats authored on a template into scene markers, and pairs each marker with a waiting
 * point on the package's twin. Markers are created once, at initialisation, and must exist before
 * the package enters the engine, because that step reads their world positions. Entering the
 * engine again reuses the existing points and moves them to where the markers now stand.
 */
#include "game/scene/buildables/terminal/SeatPackage.h"

#include <string>

#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/terminal/WaitingPoint.h"
#include "engine/GameObject.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/EnginePassenger.h"

namespace airport {

void WaitingPoint::Reset() {
    // A marker has no waiting point until its package first enters the engine.
    if (!engineWaitingPoint_) return;
    engineWaitingPoint_->Occupied.SetValue(false);
    engineWaitingPoint_->SetOccupiedUntil(0);
}

void SeatPackage::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        // Set before the template is read, so a package without authored seats is not looked up
        // again.
        twinSetUp_ = true;
        const BuildableConfiguration* configuration = Configuration();
        const SeatPackagePoints* points = configuration ? configuration->Template().SeatPackage() : nullptr;
        if (points) {
            Twin().SetInfo(points->Info);
            for (const AuthoredTransform& local : points->_seats) {
                // Parented to the package, so the authored local position and rotation follow it
                // when it moves.
                engine::GameObject* seat = engine::GameObject::Create("Seat " + std::to_string(_seats.size()), transform());
                seat->transform()->SetLocalPosition(local.Position);
                seat->transform()->SetLocalEulerAngles(local.EulerRotation);
                _seats.push_back(seat->AddComponent<WaitingPoint>());
            }
        }
    }
    BuildableWithEngineEquivalent::InitializeFromSave(status);
}

void SeatPackage::AddToGameEngine() {
    // Runs before the base step, so the twin already has its seats when it is added to the engine.
    InitializeWaitingPoints();
    BuildableWithEngineEquivalent::AddToGameEngine();
}

void SeatPackage::InitializeWaitingPoints() {
    // The twin keeps its seats between additions; adding them again would double them.
    if (!Twin().EngineWaitingPoints().empty()) {
        UpdateEngineSeatsPositions();
        return;
    }
    for (WaitingPoint* marker : _seats) {
        const engine::Transform* at = marker->transform();
        EnginePassengerWaitingPoint& seat = Twin().AddSeat(at->Position(), at->Rotation(), marker->Animation());
        // The marker keeps the address of the twin's seat, so that seat must not be relocated
        // while the marker lives.
        marker->SetEngineWaitingPoint(&seat);
    }
}

void SeatPackage::UpdateEngineSeatsPositions() {
    if (Twin().EngineWaitingPoints().empty()) return;
    for (WaitingPoint* marker : _seats) {
        EnginePassengerWaitingPoint* seat = marker->GetEngineWaitingPoint();
        if (!seat) continue;
        const engine::Transform* at = marker->transform();
        // Height is dropped: a marker at (3, 1.5, 7) puts its seat at (3, 0, 7).
        seat->SetPosition(engine::Vector3(at->Position().x, 0.0f, at->Position().z));
        seat->SetRotation(at->Rotation());
        marker->Reset();
        // Reset only frees the seat's own side; the passenger still pointing at it must let go as
        // well. The search stops at the first match, as a seat serves one passenger.
        for (EnginePassenger* passenger : SimulationEngine::EnginePassengers()) {
            if (passenger && passenger->EngineWaitingPoint() == seat) {
                passenger->RemoveWaitingPoint();
                break;
            }
        }
    }
}

template class BuildableWithEngineEquivalent<EngineSeatPackage>;

}  // namespace airport

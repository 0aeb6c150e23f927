/*
 * Sets up the twin's seats and mirrors each of its waiting points as a child scene object, before
 * the base restore runs.
 */
#include "buildables/terminal/SeatPackage.h"

#include <string>

#include "buildables/PlacedKinds.h"
#include "buildables/terminal/WaitingPoint.h"
#include "engine/GameObject.h"
#include "simulation/equipment/StartingTerminal.h"

namespace airport {

void SeatPackage::InitializeFromSave(BuilderStatus status) {
    if (!twinSetUp_) {
        twinSetUp_ = StartingTerminal::SetUpSeatPackage(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
        for (const auto& point : Twin().EngineWaitingPoints()) {
            // The name takes the list's size before the push, so the first seat is "Seat 0" and
            // names match indexes in _seats.
            engine::GameObject* seat = engine::GameObject::Create("Seat " + std::to_string(_seats.size()), transform());
            seat->transform()->SetPosition(point->Position());
            auto* waitingPoint = seat->AddComponent<WaitingPoint>();
            // The component gets a plain pointer; the twin's smart pointer keeps ownership.
            waitingPoint->SetEngineWaitingPoint(point.get());
            _seats.push_back(waitingPoint);
        }
    }
    BuildableWithEngineEquivalent::InitializeFromSave(status);
}

template class BuildableWithEngineEquivalent<EngineSeatPackage>;

}  // namespace airport

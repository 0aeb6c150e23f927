/*
 * Moves one passenger through a desk visit, one small step per call. EquipmentProcess picks the
 * handler for the given status; the walking handlers compare the remaining distance with
 * DestinationDelta and, once the point is reached, store the next status and destination for a
 * later call to act on. The passenger carries the status, the time stamps and the action point it
 * holds, while the desk carries the waiting list and the occupied points. A point is taken when
 * the passenger leaves the queue and given back when the service ends. Each visit that ends goes
 * through OnExit, which runs the caller's callback.
 */
#include "game/simulation/passengers/PassengerProcessInEquipmentWithQueue.h"

#include <stdexcept>
#include <string>

#include "game/data/core/DebugUtils.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/equipment/EngineEquipmentWithQueue.h"
#include "game/simulation/equipment/EnginePassengerActionPoint.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PassengerCustomException.h"

namespace airport {
namespace {

// Takes the points in the desk's own order and returns null when all are occupied, which leaves
// the passenger in the queue. The pointer refers to the desk's own element, so marking it occupied
// is seen by the next search.
EnginePassengerActionPoint* FirstFreeActionPoint(PassengerProcessInEquipmentWithQueue::Desk& desk) {
    for (EnginePassengerActionPoint& point : desk.ActionPoints())
        if (!point.IsOccupied()) return &point;
    return nullptr;
}

}  // namespace

void PassengerProcessInEquipmentWithQueue::EquipmentProcess(EnginePassenger& passenger, Desk& equipmentWithQueue,
                                                            EquipmentProcessStatus status, float remainingDistance,
                                                            const AfterProcess& afterProcessIsCompleted) {
    switch (status) {
        case EquipmentProcessStatus::None:
            DebugUtils::ReportIssue(PassengerCustomException(DebugUtils::CreateDebugMessage(kNoneStatusError)));
            return;
        case EquipmentProcessStatus::GoingToEntryPoint: GoToEntryPointProcess(passenger, equipmentWithQueue, remainingDistance); return;
        case EquipmentProcessStatus::GoingToWaitingPoint: GoToWaitingPointProcess(passenger, equipmentWithQueue, remainingDistance); return;
        case EquipmentProcessStatus::GoingToActionPoint: GoToActionPointProcess(passenger, remainingDistance); return;
        case EquipmentProcessStatus::InProgress: InProgressProcess(passenger, equipmentWithQueue, afterProcessIsCompleted); return;
        case EquipmentProcessStatus::GoingToExitPoint:
            GoToExitPointProcess(passenger, equipmentWithQueue, remainingDistance, afterProcessIsCompleted);
            return;
        // A call after the visit has ended changes nothing, so the callback does not run a second
        // time.
        case EquipmentProcessStatus::Done: return;
    }
    // Each case above returns, so only a value outside the enumeration gets here.
    throw std::out_of_range("status: " + std::to_string(static_cast<int>(status)));
}

void PassengerProcessInEquipmentWithQueue::GoToEntryPointProcess(EnginePassenger& passenger, Desk& equipmentWithQueue,
                                                                 float remainingDistance) {
    // Decided afresh on every call, so a passenger halted by a full queue walks on as soon as the
    // desk stops holding it back.
    passenger.SetPassengerState(equipmentWithQueue.WaitingPassengerShouldStop(&passenger, remainingDistance) ? PassengerState::Idle
                                                                                                             : PassengerState::Walking);
    if (remainingDistance < DestinationDelta) {
        // Joins the waiting list before the status changes, so the waiting step finds the
        // passenger's rank on its first call.
        InitGoToWaitingPointProcess(passenger, equipmentWithQueue);
        GoToNextStep(passenger, EquipmentProcessStatus::GoingToWaitingPoint, equipmentWithQueue.WaitingPoint().Position());
    }
}

void PassengerProcessInEquipmentWithQueue::GoToWaitingPointProcess(EnginePassenger& passenger, Desk& equipmentWithQueue,
                                                                   float remainingDistance) {
    // An index of -1 means not yet in the list. Once the passenger has joined, this block is
    // skipped, so it joins only once.
    if (!equipmentWithQueue.EntryPoint() && equipmentWithQueue.GetPassengerIndexInWaitingPassengers(&passenger) == -1) {
        // Walking up to the queue of a desk without entry point (see the header).
        if (equipmentWithQueue.WaitingPassengerShouldStop(&passenger, remainingDistance)) {
            passenger.SetPassengerState(PassengerState::Idle);
            return;
        }
        // Each waiting passenger counts as one unit of distance: with 3 in the queue, the newcomer
        // joins when it is less than 3.4 from the waiting point.
        const auto back = static_cast<float>(equipmentWithQueue.WaitingPassengers().size());
        if (!(remainingDistance - back < DestinationDelta)) {
            passenger.SetPassengerState(PassengerState::Walking);
            return;
        }
        // No return here: the passenger who has just joined may take a free action point in this
        // same call, or else stops at its rank.
        InitGoToWaitingPointProcess(passenger, equipmentWithQueue);
    }
    if (remainingDistance < DestinationDelta) {
        if (EnginePassengerActionPoint* point = FirstFreeActionPoint(equipmentWithQueue)) {
            // The status and destination change first; the call below then takes the point, leaves
            // the waiting list and sets Walking, which also wakes a passenger that stood Idle.
            GoToNextStep(passenger, EquipmentProcessStatus::GoingToActionPoint, point->Position());
            InitGoToActionPointProcess(passenger, equipmentWithQueue, *point);
            return;
        }
    }
    // Read after any joining above. Rank 2 stands still below 2.4; when someone ahead leaves and
    // the rank falls to 1, the passenger walks on until below 1.4.
    const auto rank = static_cast<float>(equipmentWithQueue.GetPassengerIndexInWaitingPassengers(&passenger));
    passenger.SetPassengerState(remainingDistance - rank < DestinationDelta ? PassengerState::Idle : PassengerState::Walking);
}

void PassengerProcessInEquipmentWithQueue::GoToActionPointProcess(EnginePassenger& passenger, float remainingDistance) {
    if (!(remainingDistance < DestinationDelta)) return;
    // The service is timed from arrival at the point, so the walk from the queue does not count
    // towards it.
    passenger.SetCurrentEquipmentActionStartTime();
    passenger.SetCurrentEquipmentProcessStatus(EquipmentProcessStatus::InProgress);
    passenger.SetPassengerState(PassengerState::Action);
}

void PassengerProcessInEquipmentWithQueue::InProgressProcess(EnginePassenger& passenger, Desk& equipmentWithQueue,
                                                             const AfterProcess& afterProcessIsCompleted) {
    const int64_t now = GameEngine::GetTime();
    const int64_t start = passenger.GetCurrentEquipmentActionStartTime();
    // The duration is asked for on every call, so a changed answer also applies to a service under
    // way. With start 100 and duration 30, time 129 still waits and time 130 finishes.
    if (now < start + equipmentWithQueue.TimeAtActionPoint(now)) return;
    // The point must be freed while the passenger still refers to it; otherwise it would stay
    // occupied and FirstFreeActionPoint would keep skipping it.
    if (EnginePassengerActionPoint* point = passenger.CurrentActionPoint()) point->SetIsOccupied(false);
    passenger.SetCurrentActionPoint(nullptr);
    passenger.SetPassengerState(PassengerState::Walking);
    passenger.SetCurrentEquipmentLeavingActionPointTime();
    // Without an exit point the visit ends in this same call, where the passenger stands.
    if (const EnginePoint* exit = equipmentWithQueue.ExitPoint())
        GoToNextStep(passenger, EquipmentProcessStatus::GoingToExitPoint, exit->Position());
    else
        OnExit(passenger, equipmentWithQueue, afterProcessIsCompleted);
}

void PassengerProcessInEquipmentWithQueue::GoToExitPointProcess(EnginePassenger& passenger, Desk& equipmentWithQueue,
                                                                float remainingDistance, const AfterProcess& afterProcessIsCompleted) {
    if (remainingDistance < DestinationDelta) OnExit(passenger, equipmentWithQueue, afterProcessIsCompleted);
}

void PassengerProcessInEquipmentWithQueue::OnExit(EnginePassenger& passenger, Desk& equipmentWithQueue,
                                                  const AfterProcess& afterProcessIsCompleted) {
    passenger.SetCurrentEquipmentProcessExitTime();
    passenger.UpdateSatisfaction();
    // Done is set before the callback, so a status the callback gives the passenger for its next
    // stage is not overwritten here. The passenger stays among the desk's current passengers until
    // the callback returns.
    passenger.SetCurrentEquipmentProcessStatus(EquipmentProcessStatus::Done);
    if (afterProcessIsCompleted) afterProcessIsCompleted();
    equipmentWithQueue.RemoveCurrentPassenger(&passenger);
}

void PassengerProcessInEquipmentWithQueue::InitGoToWaitingPointProcess(EnginePassenger& passenger, Desk& equipmentWithQueue) {
    equipmentWithQueue.AddWaitingPassenger(&passenger);
    passenger.SetCurrentEquipmentEntryTime();
    passenger.PrepareDensitySatisfaction();
}

void PassengerProcessInEquipmentWithQueue::InitGoToActionPointProcess(EnginePassenger& passenger, Desk& equipmentWithQueue,
                                                                      EnginePassengerActionPoint& actionPointUsed) {
    // Occupied from the start of the walk, not from arrival, so nobody else picks the same point
    // meanwhile. The passenger keeps its address until InProgressProcess clears it, so the point
    // must stay in place that long.
    actionPointUsed.SetIsOccupied(true);
    passenger.SetCurrentActionPoint(&actionPointUsed);
    equipmentWithQueue.RemoveWaitingPassenger(&passenger);
    passenger.SetPassengerState(PassengerState::Walking);
    passenger.SetCurrentEquipmentGoToActionPointStartTime();
}

void PassengerProcessInEquipmentWithQueue::GoToNextStep(EnginePassenger& passenger, EquipmentProcessStatus nextStepStatus,
                                                        engine::Vector3 nextStepPosition) {
    passenger.SetCurrentEquipmentProcessStatus(nextStepStatus);
    passenger.ChangeDestination(nextStepPosition, true);
}

}  // namespace airport

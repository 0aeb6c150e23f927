#pragma once
// The in-play step machine that takes a passenger through one queued desk, one frame at a time:
// from the entry point into the queue, from the queue to the first free service position, the
// service itself and the walk to the exit point. The passenger's current desk (EnginePassenger)
// receives every status change and time stamp. No state of its own.
//
// A desk without an entry point: the walk starts towards the waiting point, and the passenger
// joins the queue (waiting list, entry time, delay warning, density check) when it reaches the
// back of it, that is within (queue length) + DestinationDelta of the waiting point, unless the
// full queue makes it halt short of it. Its stay is then timed from the queue as at any desk.
#include <cstdint>
#include <functional>

#include "engine/Vector3.h"

namespace airport {

class EnginePassenger;
class EnginePassengerActionPoint;
class EquipmentInfo;
enum class EquipmentProcessStatus;
template <class T>
class EngineEquipmentWithQueue;

class PassengerProcessInEquipmentWithQueue {
public:
    using Desk = EngineEquipmentWithQueue<EquipmentInfo>;
    using AfterProcess = std::function<void()>;

    // Horizontal distance under which a passenger has reached an entry, waiting, action or exit point.
    static constexpr float DestinationDelta = 0.4f;
    static constexpr const char* kNoneStatusError = "Passenger should not be in EquipmentProcessStatus if its Equipment Status is None";

    // One frame at the desk. A None status is reported and the frame's step abandoned; a value
    // outside the enumeration throws std::out_of_range ("status").
    static void EquipmentProcess(EnginePassenger& passenger, Desk& equipmentWithQueue, EquipmentProcessStatus status,
                                 float remainingDistance, const AfterProcess& afterProcessIsCompleted);

    static void GoToEntryPointProcess(EnginePassenger& passenger, Desk& equipmentWithQueue, float remainingDistance);
    static void GoToWaitingPointProcess(EnginePassenger& passenger, Desk& equipmentWithQueue, float remainingDistance);
    static void GoToActionPointProcess(EnginePassenger& passenger, float remainingDistance);
    static void InProgressProcess(EnginePassenger& passenger, Desk& equipmentWithQueue, const AfterProcess& afterProcessIsCompleted);
    static void GoToExitPointProcess(EnginePassenger& passenger, Desk& equipmentWithQueue, float remainingDistance,
                                     const AfterProcess& afterProcessIsCompleted);
    // Leaves the desk: exit stamp (the delay warning ends), speed satisfaction, Done, the next
    // stage, and out of the desk's current passengers.
    static void OnExit(EnginePassenger& passenger, Desk& equipmentWithQueue, const AfterProcess& afterProcessIsCompleted);

    // Into the queue: waiting list, entry stamp with its delay warning, density check.
    static void InitGoToWaitingPointProcess(EnginePassenger& passenger, Desk& equipmentWithQueue);
    // Out of the queue to a service position, which the passenger now holds.
    static void InitGoToActionPointProcess(EnginePassenger& passenger, Desk& equipmentWithQueue, EnginePassengerActionPoint& actionPointUsed);
    // The status first (so that the current desk stays this one), then the destination, exact.
    static void GoToNextStep(EnginePassenger& passenger, EquipmentProcessStatus nextStepStatus, engine::Vector3 nextStepPosition);
};

}  // namespace airport

#pragma once
// Queued equipment for tests: configurations built in code, desks placed at a position with
// their points, and passengers that are only ever compared by address.
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/EquipmentInfo.h"
#include "game/data/config/QueueInfo.h"
#include "game/data/config/SpeedInfo.h"
#include "game/simulation/equipment/EngineEquipmentWithQueue.h"
#include "game/simulation/equipment/support/UpgradeTestSupport.h"

namespace airport::testing {

// Distinct passenger addresses; the queue never looks inside a passenger.
struct Passengers {
    EnginePassenger* operator[](size_t i) { return reinterpret_cast<EnginePassenger*>(&slots[i]); }
    std::array<std::max_align_t, 8> slots{};
};

inline std::unique_ptr<QueueInfo> MakeQueueInfo(int32_t capacity, float stopDistance) {
    auto info = engine::ScriptableObject::CreateInstance<QueueInfo>();
    info->SetQueue(capacity, stopDistance);
    return info;
}

// A speed configuration of one free level at `passengersPerMinute`, bought at the current game time.
struct DeskSpeed {
    explicit DeskSpeed(float passengersPerMinute) {
        speed = MakeInfo<SpeedInfo>("desk_speed", {Priced(SpeedUpgradeLevel(passengersPerMinute, 1), money.dollar.get(), 0, 15)});
        info = engine::ScriptableObject::CreateInstance<EquipmentInfo>();
        info->SetId("desk");
        info->SetSpeedInfo(speed.get());
    }
    Money money;
    std::unique_ptr<SpeedInfo> speed;
    std::unique_ptr<EquipmentInfo> info;
};

inline EnginePassengerActionPoint ActionPointAt(float x, float y, float z) {
    return EnginePassengerActionPoint(engine::Vector3(x, y, z), engine::Quaternion());
}

// Places the twin at `position` with its points around it and a UID.
template <class Desk>
void Place(Desk& desk, const std::string& uid, engine::Vector3 position, std::vector<EnginePassengerActionPoint> actionPoints = {},
           std::optional<EnginePoint> exitPoint = std::nullopt) {
    desk.SetUID(uid);
    desk.SetPosition(position);
    if (actionPoints.empty()) actionPoints.push_back(EnginePassengerActionPoint(position, engine::Quaternion()));
    desk.SetPoints(EnginePoint(position), std::move(actionPoints), exitPoint, false);
}

}  // namespace airport::testing

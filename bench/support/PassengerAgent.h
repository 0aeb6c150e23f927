#pragma once
// What a passenger's scene object does each frame in the benches that play passengers without
// their scene: the navigation agent following the cached path's corners.
#include <cmath>
#include <cstddef>
#include <memory>

#include "engine/NavMeshSurface.h"
#include "engine/Vector3.h"
#include "game/simulation/passengers/EnginePassenger.h"

namespace airport::bench {

// What the passenger's scene object does each frame: the navigation agent following the cached
// path's corners (or heading straight for the destination when it has none) while walking.
struct PassengerAgent {
    engine::Vector3 destination;
    std::shared_ptr<const engine::NavMeshPath> path;
    size_t corner = 0;

    engine::Vector3 Step(EnginePassenger& passenger, float dt) {
        const DestinationQuery& query = passenger.DestinationQuery();
        if ((query.Destination() - destination).SqrMagnitude() >= 1e-10f) {
            destination = query.Destination();
            path = query.NextPath();
            corner = 1;  // the first corner is where the path starts
        }
        engine::Vector3 position = passenger.Position();
        if (!passenger.IsWalking()) return position;
        float step = passenger.Speed() * dt;
        while (step > 0.0f) {
            const bool onPath = path && corner < path->Corners().size();
            const engine::Vector3 target = onPath ? path->Corners()[corner] : destination;
            const float dx = target.x - position.x, dz = target.z - position.z;
            const float length = std::sqrt(dx * dx + dz * dz);
            if (length > step) {
                position = {position.x + dx / length * step, position.y, position.z + dz / length * step};
                break;
            }
            position = {target.x, position.y, target.z};
            step -= length;
            if (!onPath) break;
            ++corner;
        }
        return position;
    }
};

}  // namespace airport::bench

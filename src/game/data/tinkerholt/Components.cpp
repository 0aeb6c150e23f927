/*
 * Supplies the free distance helper by forwarding to the engine's own vector type.
 */
#include "game/data/tinkerholt/Components.h"

namespace Tinkerholt::Extensions::Vectors {

float DistanceTo(const airport::engine::Vector3& a, const airport::engine::Vector3& b) {
    return airport::engine::Vector3::Distance(a, b);
}

}  // namespace Tinkerholt::Extensions::Vectors

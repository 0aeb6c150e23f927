#pragma once
// A box that the navigation mesh keeps agents out of while it is enabled. With carving, the
// walkable surface is cut around it (only while it stands still when carveOnlyStationary). The
// headless engine keeps the settings for whatever builds the mesh.
#include "engine/Behaviour.h"
#include "engine/Vector3.h"

namespace airport::engine {

class NavMeshObstacle : public Behaviour {
public:
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};
    bool carving = false;
    bool carveOnlyStationary = true;
};

}  // namespace airport::engine

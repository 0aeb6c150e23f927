#pragma once
// Collects the scene as the window draws it: the floor of the current navigation mesh, then every
// enabled mesh renderer of the loaded scenes' active objects, as a box ("Cube", "Quad", "Plane")
// or an ellipse ("Sphere", "Cylinder", "Capsule") of its object's world scale, position and
// heading, in the colour of its first material's "_Color" (grey when unset; grey levels while the
// global "_Greyscale" is on), lower shapes first. The names are the objects'.
#include "engine/render/DrawList.h"

namespace airport::engine {

class SceneDrawCollector {
public:
    static void Collect(DrawList& list);
    // The smallest box on the ground that holds every collected shape (false when there is none).
    static bool Bounds(const DrawList& list, float& minX, float& minZ, float& maxX, float& maxZ);
};

}  // namespace airport::engine

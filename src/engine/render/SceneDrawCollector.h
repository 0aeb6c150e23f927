#pragma once
// Collects the scene as the window draws it: the floor of the current navigation mesh, then every
// enabled mesh renderer of the loaded scenes' active objects, as a box ("Cube", "Quad", "Plane")
// or an ellipse ("Sphere", "Cylinder", "Capsule") of its object's world scale, position and
// heading, in the colour of its property block's or else its first material's "_Color" (grey when
// unset; grey levels while the global "_Greyscale" is on, but for the ground markers, objects named
// "# ..."), lower shapes first. The names are the objects'.
#include "engine/render/DrawList.h"

namespace airport::engine {

class Camera;

class SceneDrawCollector {
public:
    static void Collect(DrawList& list);
    // Projects the collected shapes through the camera onto a window of that size: each shape's
    // visible faces (the top, and the sides of shapes standing at least a unit high) cut at the
    // near plane, as polygons. Flat shapes first in their order, then the faces of the standing
    // ones farthest first, then the ground markers (flat objects named "# ..."), over them; sides
    // are shaded darker than tops, the more so the further they turn from the sun (list.sunX,
    // sunZ, which Collect takes from the sun light's heading). Sets list.projected.
    static void Project(DrawList& list, const Camera& camera, int width, int height);
    // The smallest box on the ground that holds every collected shape (false when there is none).
    static bool Bounds(const DrawList& list, float& minX, float& minZ, float& maxX, float& maxZ);
};

}  // namespace airport::engine

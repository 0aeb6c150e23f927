#pragma once
// The fuel network drawn on the airfield: a fuel depot supplies the stations inside its area of
// effect, each link a right-angled orange line on the ground (from the first object along x to
// the second's x, then straight to it), 5 units wide.
//
// FuelNetworkLines shows it while the player places or moves a fuel depot or station: the whole
// network when the move starts, the moved one's links again each frame, and nothing once the
// buildable is let go or edit mode ends.
#include <vector>

#include "engine/Color.h"
#include "engine/LineRenderer.h"
#include "engine/MonoBehaviour.h"
#include "engine/Vector3.h"

namespace airport {

class Buildable;

class FuelNetworkLineDisplay {
public:
    static constexpr engine::Color FuelColor{0.898f, 0.604f, 0.0f, 1.0f};
    static constexpr float kLineWidth = 5.0f;

    // A's position, (B's x, A's y, A's z), B's position.
    static std::vector<engine::Vector3> LinkPoints(engine::Vector3 a, engine::Vector3 b);
    // The links of every active depot to each station in its area of effect, but the held
    // buildable's (not kept as moving lines: ClearAllLines removes them).
    static void DisplayExistingNetwork();
    // Replaces the moving lines with the buildable's current links: a depot's to the stations in
    // its area of effect, a station's to the depots (active or not) whose area holds it; another
    // buildable has none.
    static void DisplayLinksToMovingBuildable(Buildable* buildable);
    // The same from the moved position to the partners' (what the above draws).
    static void DisplayLinksFrom(engine::Vector3 moved, const std::vector<engine::Vector3>& partners);
    static std::vector<engine::Ref<engine::LineRenderer>>& MovingLines();
    // Removes every line (the network's and the moving ones).
    static void ClearAll();
};

class FuelNetworkLines : public engine::MonoBehaviour {
protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    bool showing_ = false;
};

}  // namespace airport

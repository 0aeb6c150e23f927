#pragma once
// The decorative service trucks the content pack places (config/ambience/AmbientTrucks.json): each
// group one DebugDumbTruckAi with its trucks, road ends, refill and turning spots and lights, laid
// out around the group's anchor (by the catering building, by the fuel station) with the stand-in
// vehicle shape. Shown in player builds too.
//
// The list: {"groups": [GROUP, ...]}, GROUP = {"name": TEXT, "type": "Catering" | "FuelStation" |
// "None", "by": "CateringBuilding" | "FuelStation" (optional), "at": [X, Y, Z], "trucks": N (1..8),
// "entry": [X, Y, Z], "exit": [X, Y, Z], "refillSpots": [[X, Y, Z, YAW], ...],
// "turningEntrySpots": [...], "turningExitSpots": [...]}, the points local to the anchor. Catering
// needs a refill spot a truck; a fuel station one refill spot and turning spots on both sides. A
// list that cannot be read places no truck and says why.
//
// With "by", the anchor is the first placed building of that kind plus "at": the group appears
// once such a building stands, follows it when it has been moved and goes with it when it is taken away
// (its loops start afresh if one is placed again). Without it, "at" is a world position. The
// anchor follows the building's place, not its turn: the loops' roads run along x.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Object.h"
#include "engine/Vector3.h"

namespace airport {

class DebugDumbTruckAi;

enum class AmbientTruckAnchor { World = 0, CateringBuilding = 1, FuelStation = 2 };

struct AmbientTruckGroup {
    std::string name;
    int type = 0;  // DumbTruckAiType
    AmbientTruckAnchor by = AmbientTruckAnchor::World;
    std::array<float, 3> at{};
    int trucks = 0;
    std::array<float, 3> entry{}, exit{};
    std::vector<std::array<float, 4>> refillSpots, turningEntrySpots, turningExitSpots;
};

struct AmbientTruckList {
    std::vector<AmbientTruckGroup> groups;
    std::string error;

    static AmbientTruckList FromText(const std::string& text);
    static AmbientTruckList FromFile(const std::string& path);
};

class AmbientTrucks {
public:
    static constexpr const char* kListPath = "config/ambience/AmbientTrucks.json";
    // One group's objects and component (started with the scene's next frame).
    static DebugDumbTruckAi* Place(const AmbientTruckGroup& group);
    // The pack's groups, placed; a list that is missing or wrong is logged and places none. Adds
    // the state dump's line "ambient trucks N, sequences started S" (once).
    static std::vector<DebugDumbTruckAi*> CreateInScene(const std::string& contentPath);
    static std::string DumpLine();
    // Where the first placed building a group stands by is (its simulation twin's place, which
    // the building gives it when placed or moved); none for a world group or while none stands.
    static std::optional<engine::Vector3> AnchorPosition(AmbientTruckAnchor by);
};

// Places the building-anchored groups once their building stands and keeps them by it.
class AmbientTruckPlacer : public engine::MonoBehaviour {
public:
    struct Anchored {
        AmbientTruckGroup group;
        int32_t seed = 0;
        engine::Ref<DebugDumbTruckAi> placed;  // none until its building stands
    };
    void Add(AmbientTruckGroup group, int32_t seed) { anchored_.push_back({std::move(group), seed, {}}); }
    const std::vector<Anchored>& Groups() const { return anchored_; }
    // Each group: placed when its building appears, moved with it, removed when it goes.
    void Follow();

protected:
    void LateUpdate() override { Follow(); }
    void OnDestroy() override;

private:
    std::vector<Anchored> anchored_;
};

}  // namespace airport

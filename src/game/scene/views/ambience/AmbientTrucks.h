#pragma once
// The decorative service trucks the content pack places (config/ambience/AmbientTrucks.json): each
// group one DebugDumbTruckAi with its trucks, road ends, refill and turning spots and lights, laid
// out around the group's anchor (by the catering building, by the fuel station) with the stand-in
// vehicle shape. Shown in player builds too.
//
// The list: {"groups": [GROUP, ...]}, GROUP = {"name": TEXT, "type": "Catering" | "FuelStation" |
// "None", "at": [X, Y, Z], "trucks": N (1..8), "entry": [X, Y, Z], "exit": [X, Y, Z],
// "refillSpots": [[X, Y, Z, YAW], ...], "turningEntrySpots": [...], "turningExitSpots": [...]}, the
// points local to the anchor. Catering needs a refill spot a truck; a fuel station one refill spot
// and turning spots on both sides. A list that cannot be read places no truck and says why.
#include <array>
#include <string>
#include <vector>

namespace airport {

class DebugDumbTruckAi;

struct AmbientTruckGroup {
    std::string name;
    int type = 0;  // DumbTruckAiType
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
};

}  // namespace airport

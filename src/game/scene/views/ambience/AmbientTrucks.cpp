/*
 * Turns the pack's list of trucks into scene objects in two steps. FromFile and FromText first
 * check the whole list into plain groups, so a bad entry is found before anything stands in the
 * scene. CreateInScene then builds world groups at once through Place and hands building-anchored
 * ones to a shared AmbientTruckPlacer, which calls the same Place from its LateUpdate once the
 * building stands. Whoever calls Place also sets the random generator afterwards, from a seed tied
 * to the group's index in the list.
 */
#include "game/scene/views/ambience/AmbientTrucks.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "game/data/config/ConfigDocument.h"
#include "game/scene/views/StandInModels.h"
#include "game/scene/views/ambience/DebugDumbTruckAi.h"
#include "game/simulation/core/StateDump.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/vehicles/EngineCateringBuilding.h"
#include "game/simulation/vehicles/EngineFuelStation.h"

namespace airport {
namespace {

using json = nlohmann::json;
constexpr std::uintmax_t kMaxListBytes = 256 * 1024;
constexpr int kMaxTrucks = 8;
// The group at index i draws from this plus i, so a group inserted in the middle of the list
// shifts the seeds of those behind it.
constexpr int32_t kTruckSeed = 0x7a11;
// An exclusive bound on both sides. Yaws pass through the same check as positions.
constexpr float kMaxCoordinate = 100000.0f;
const engine::Color kCateringTruck{0.95f, 0.95f, 0.92f};
const engine::Color kFuelTruck{0.85f, 0.65f, 0.15f};

// Thrown by the checks below and caught in FromText together with the JSON library's own
// exceptions; both derive from std::exception.
struct ListError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

float Coordinate(const json& value, const std::string& where) {
    if (!value.is_number()) throw ListError(where + ": expected numbers");
    const double v = value.get<double>();
    // Written as a negated "inside" test so that NaN, for which both comparisons are false, is
    // refused too. It runs on the double, before the narrowing to float.
    if (!(v > -kMaxCoordinate && v < kMaxCoordinate)) throw ListError(where + ": a coordinate is out of range");
    return static_cast<float>(v);
}

// A required key: a missing one is an error here, while Spots takes it as an empty list.
std::array<float, 3> Point(const json& group, const char* key, const std::string& where) {
    const auto found = group.find(key);
    if (found == group.end() || !found->is_array() || found->size() != 3)
        throw ListError(where + ": \"" + key + "\" must be [X, Y, Z]");
    return {Coordinate((*found)[0], where), Coordinate((*found)[1], where), Coordinate((*found)[2], where)};
}

std::vector<std::array<float, 4>> Spots(const json& group, const char* key, const std::string& where) {
    std::vector<std::array<float, 4>> spots;
    const auto found = group.find(key);
    // Absence is no error at this level; FromText decides by truck type which spots a group must
    // have.
    if (found == group.end()) return spots;
    if (!found->is_array() || found->size() > 64) throw ListError(where + ": \"" + key + "\" must be a list of [X, Y, Z, YAW]");
    for (const json& spot : *found) {
        if (!spot.is_array() || spot.size() != 4) throw ListError(where + ": \"" + key + "\" must be a list of [X, Y, Z, YAW]");
        spots.push_back({Coordinate(spot[0], where), Coordinate(spot[1], where), Coordinate(spot[2], where), Coordinate(spot[3], where)});
    }
    return spots;
}

// The position and yaw are local to the parent, so a marker moves along when the group's root is
// moved.
engine::Transform* Marker(const std::string& name, engine::Transform* parent, engine::Vector3 at, float yaw = 0) {
    engine::GameObject* object = engine::GameObject::Create(name, parent);
    object->transform()->SetLocalPosition(at);
    object->transform()->SetLocalEulerAngles({0, yaw, 0});
    return object->transform();
}

engine::Vector3 V(const std::array<float, 3>& p) { return {p[0], p[1], p[2]}; }
// Drops the yaw in the fourth element; Place hands that to Marker separately.
engine::Vector3 V(const std::array<float, 4>& p) { return {p[0], p[1], p[2]}; }

}  // namespace

// All or nothing: the result holds either every group or only an error text. An empty "groups"
// list is valid and gives neither groups nor an error.
AmbientTruckList AmbientTruckList::FromText(const std::string& text) {
    AmbientTruckList list;
    try {
        const json document = ConfigDocument::Parse(text, AmbientTrucks::kListPath);
        if (!document.is_object()) throw ListError("expected one JSON object");
        const auto groups = document.find("groups");
        if (groups == document.end() || !groups->is_array()) throw ListError("\"groups\" must be a list");
        for (size_t i = 0; i < groups->size(); ++i) {
            const json& item = (*groups)[i];
            // The index in messages counts from 0 while the default name counts from 1: groups[0]
            // without a name becomes "Ambient trucks 1".
            const std::string where = "groups[" + std::to_string(i) + "]";
            if (!item.is_object()) throw ListError(where + ": expected an object");
            AmbientTruckGroup group;
            group.name = item.value("name", "Ambient trucks " + std::to_string(i + 1));
            if (const auto by = item.find("by"); by != item.end()) {
                // A value that is not text becomes an empty string, so it ends in the error below
                // that names the allowed kinds, not in a JSON type error.
                const std::string kind = by->is_string() ? by->get<std::string>() : std::string();
                if (kind == "CateringBuilding")
                    group.by = AmbientTruckAnchor::CateringBuilding;
                else if (kind == "FuelStation")
                    group.by = AmbientTruckAnchor::FuelStation;
                else
                    throw ListError(where + ": \"by\" must be CateringBuilding or FuelStation");
            }
            // A missing type falls back to an empty string, which matches no branch and is
            // refused; the key is in effect required.
            const std::string type = item.value("type", std::string());
            if (type == "None")
                group.type = static_cast<int>(DumbTruckAiType::None);
            else if (type == "Catering")
                group.type = static_cast<int>(DumbTruckAiType::Catering);
            else if (type == "FuelStation")
                group.type = static_cast<int>(DumbTruckAiType::FuelStation);
            else
                throw ListError(where + ": \"type\" must be None, Catering or FuelStation");
            const auto trucks = item.find("trucks");
            // Compared as 64-bit before the narrowing below: 4294967297 would become 1 as a 32-bit
            // int and slip through. A number written as 2.0 is not an integer to the JSON library
            // and is refused.
            if (trucks == item.end() || !trucks->is_number_integer() || trucks->get<int64_t>() < 1 || trucks->get<int64_t>() > kMaxTrucks)
                throw ListError(where + ": \"trucks\" must be a whole number from 1 to " + std::to_string(kMaxTrucks));
            group.trucks = trucks->get<int>();
            group.at = Point(item, "at", where);
            group.entry = Point(item, "entry", where);
            group.exit = Point(item, "exit", where);
            group.refillSpots = Spots(item, "refillSpots", where);
            group.turningEntrySpots = Spots(item, "turningEntrySpots", where);
            group.turningExitSpots = Spots(item, "turningExitSpots", where);
            // Place pairs truck i with refill spot i for its light, so 3 trucks with 2 spots are
            // refused.
            if (type == "Catering" && group.refillSpots.size() < static_cast<size_t>(group.trucks))
                throw ListError(where + ": catering needs a refill spot for each truck");
            // One spot of each kind is enough here, whatever the number of trucks. Type None has
            // no such demand.
            if (type == "FuelStation" && (group.refillSpots.empty() || group.turningEntrySpots.empty() || group.turningExitSpots.empty()))
                throw ListError(where + ": a fuel station needs a refill spot and turning spots on both sides");
            list.groups.push_back(std::move(group));
        }
    } catch (const std::exception& e) {
        // A fresh list, so groups read before the bad one are dropped: an error in groups[2] also
        // discards groups[0] and groups[1].
        AmbientTruckList refused;
        refused.error = std::string("The ambient trucks' list ") + AmbientTrucks::kListPath + " cannot be used: " + e.what();
        return refused;
    }
    return list;
}

AmbientTruckList AmbientTruckList::FromFile(const std::string& path) {
    std::error_code ec;
    // The error_code overload reports a missing file through ec and does not throw. The size is
    // checked before any of the content is read into memory.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    AmbientTruckList refused;
    if (ec || size > kMaxListBytes) {
        refused.error = std::string("The ambient trucks' list ") + AmbientTrucks::kListPath + " cannot be read" +
                        (ec ? ": " + ec.message() : ": it is over 256 KB");
        return refused;
    }
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    // Catches a file that could not be opened. An empty file passes: inserting nothing sets the
    // fail state on the string stream, not on the file, and FromText gets an empty text.
    if (!file) {
        refused.error = std::string("The ambient trucks' list ") + AmbientTrucks::kListPath + " cannot be read";
        return refused;
    }
    return FromText(text.str());
}

// Takes group.at as a world position and ignores group.by, so an anchored group must have its
// offset resolved first. Everything else hangs under one root, which is why moving or destroying
// that root handles the whole group.
DebugDumbTruckAi* AmbientTrucks::Place(const AmbientTruckGroup& group) {
    engine::GameObject* root = engine::GameObject::Create(group.name);
    root->transform()->SetPosition(V(group.at));
    engine::Transform* parent = root->transform();
    const bool catering = group.type == static_cast<int>(DumbTruckAiType::Catering);
    std::vector<engine::GameObject*> trucks;
    std::vector<engine::MeshRenderer*> lights;
    std::vector<engine::Transform*> refill, entrySpots, exitSpots;
    // The order of the list is kept, since spot i, truck i and light i belong together.
    for (size_t i = 0; i < group.refillSpots.size(); ++i)
        refill.push_back(Marker("Refill spot " + std::to_string(i + 1), parent, V(group.refillSpots[i]), group.refillSpots[i][3]));
    for (size_t i = 0; i < group.turningEntrySpots.size(); ++i)
        entrySpots.push_back(Marker("Turning entry spot", parent, V(group.turningEntrySpots[i]), group.turningEntrySpots[i][3]));
    for (size_t i = 0; i < group.turningExitSpots.size(); ++i)
        exitSpots.push_back(Marker("Turning exit spot", parent, V(group.turningExitSpots[i]), group.turningExitSpots[i][3]));
    for (int i = 0; i < group.trucks; ++i) {
        engine::GameObject* truck = engine::GameObject::Create((catering ? "Catering truck " : "Fuel truck ") + std::to_string(i + 1), parent);
        truck->transform()->SetLocalPosition(V(group.entry));
        StandInModels::AddBox(*truck, truck->Name(), {0, 1.0f, 0}, {2.5f, 2.0f, 6.0f}, catering ? kCateringTruck : kFuelTruck);
        trucks.push_back(truck);
        // A catering truck's light, a small post beside its spot.
        if (catering && static_cast<size_t>(i) < refill.size()) {
            engine::GameObject* post = engine::GameObject::Create("Spot light " + std::to_string(i + 1), parent);
            // The offset runs along the root's x axis and not the spot's own, because the post is
            // a child of the root: a spot at x 10 gets its post at x 14 whatever its yaw.
            post->transform()->SetLocalPosition(V(group.refillSpots[i]) + engine::Vector3{4, 0, 0});
            engine::GameObject* lamp = StandInModels::AddBox(*post, "", {0, 2.5f, 0}, {0.8f, 0.8f, 0.8f}, {0.3f, 0.9f, 0.35f});
            lights.push_back(lamp->GetComponent<engine::MeshRenderer>());
        }
    }
    // The fields are filled after the component is added, which works because it starts only with
    // the scene's next frame.
    auto* ai = root->AddComponent<DebugDumbTruckAi>();
    ai->_dumbTruckAiType = static_cast<DumbTruckAiType>(group.type);
    ai->dumbTrucks = trucks;
    ai->entryPoint = Marker("Entry point", parent, V(group.entry));
    ai->exitPoint = Marker("Exit point", parent, V(group.exit));
    ai->refillSpots = refill;
    ai->cateringLights = lights;
    ai->turningEntrySpots = entrySpots;
    ai->turningExitSpots = exitSpots;
    // Placing a group therefore shows no truck by itself, though each already stands at the entry
    // point.
    for (engine::GameObject* truck : trucks) truck->SetActive(false);
    return ai;
}

std::string AmbientTrucks::DumpLine() {
    return "ambient trucks " + std::to_string(DebugDumbTruckAi::AmbientTruckCount()) + ", sequences started " +
           std::to_string(DebugDumbTruckAi::TotalSequencesStarted()) + "\n";
}

// Returns only the world groups. Those anchored to a building are not in the result, even if their
// building already stands, because the placer creates them later.
std::vector<DebugDumbTruckAi*> AmbientTrucks::CreateInScene(const std::string& contentPath) {
    // A function-local static runs its initializer once per process, so a second scene does not
    // add the line again. It comes before the list is read, so the dump has the line even when the
    // list is refused.
    static const bool kDumpLine = [] {
        StateDump::AddSceneLines([] { return DumpLine(); });
        return true;
    }();
    (void)kDumpLine;
    std::vector<DebugDumbTruckAi*> placed;
    const AmbientTruckList list = AmbientTruckList::FromFile((std::filesystem::path(contentPath) / kListPath).string());
    if (!list.error.empty()) {
        engine::Debug::LogWarning("[Ambience] " + list.error);
        return placed;
    }
    // Each group its own fixed seed: two runs of the same game show the same trucks (and dump the
    // same count), whatever the shared generator does.
    AmbientTruckPlacer* placer = nullptr;
    for (size_t i = 0; i < list.groups.size(); ++i) {
        // Counted over the whole list, world and anchored groups alike: index 2 gets 31249 + 2 =
        // 31251.
        const int32_t seed = kTruckSeed + static_cast<int32_t>(i);
        if (list.groups[i].by != AmbientTruckAnchor::World) {
            // One placer serves all anchored groups and is created at the first of them; a list of
            // world groups alone creates none.
            if (!placer) placer = engine::GameObject::Create("AmbientTruckPlacer")->AddComponent<AmbientTruckPlacer>();
            placer->Add(list.groups[i], seed);
            continue;
        }
        placed.push_back(Place(list.groups[i]));
        placed.back()->SetRandom(engine::RandomGenerator(seed));
    }
    return placed;
}

// Takes the first non-null building in the simulation's own order, so when that one goes, the next
// becomes the anchor and the group moves there. A world group gets no position, and Follow would
// read that as a missing building, so such groups must not be given to the placer.
std::optional<engine::Vector3> AmbientTrucks::AnchorPosition(AmbientTruckAnchor by) {
    switch (by) {
        case AmbientTruckAnchor::World: return std::nullopt;
        case AmbientTruckAnchor::CateringBuilding:
            for (const EngineCateringBuilding* building : SimulationEngine::EngineCateringBuildings())
                if (building) return building->Position();
            return std::nullopt;
        case AmbientTruckAnchor::FuelStation:
            for (const EngineFuelStation* station : SimulationEngine::EngineFuelStations())
                if (station) return station->Position();
            return std::nullopt;
    }
    return std::nullopt;
}

// Compares the anchor with what is placed on each call, so it needs no event for a building being
// placed, moved or removed.
void AmbientTruckPlacer::Follow() {
    for (Anchored& anchored : anchored_) {
        const std::optional<engine::Vector3> building = AmbientTrucks::AnchorPosition(anchored.group.by);
        if (!building) {
            if (anchored.placed) engine::Object::Destroy(anchored.placed->gameObject());
            // With the reference cleared, a building that appears later takes the placing branch
            // below again.
            anchored.placed.Reset();
            continue;
        }
        // A building at (100, 0, 40) with "at" (5, 0, -3) puts the root at (105, 0, 37).
        const engine::Vector3 at = *building + V(anchored.group.at);
        if (!anchored.placed) {
            // A copy, because the stored "at" must stay an offset: overwritten with the world
            // position, it would have the building's position added again on the next call.
            AmbientTruckGroup group = anchored.group;
            group.at = {at.x, at.y, at.z};
            DebugDumbTruckAi* ai = AmbientTrucks::Place(group);
            // The stored seed is used for every placing, so a group placed again repeats the same
            // draws.
            ai->SetRandom(engine::RandomGenerator(anchored.seed));
            anchored.placed = ai;
            continue;
        }
        engine::Transform* root = anchored.placed->transform();
        // Written only when the place differs. The trucks and markers are children of the root and
        // come along.
        if (!(root->Position() == at)) root->SetPosition(at);
    }
}

void AmbientTruckPlacer::OnDestroy() {
    // The groups are root objects of their own and not children of the placer, so they would
    // outlive it if they were not destroyed here.
    for (Anchored& anchored : anchored_)
        if (anchored.placed) engine::Object::Destroy(anchored.placed->gameObject());
    anchored_.clear();
}

}  // namespace airport

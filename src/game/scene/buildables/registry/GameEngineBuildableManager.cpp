/*
 * Keeps the registry of the airport's buildables: one list of active ones, one of inactive ones
 * and a list per kind, all of raw pointers to scene objects. Awake prepares the scene's areas and
 * entrances; afterwards buildables come either from the default set or from the save, and both
 * routes place the object first and then add it to the engine. Changes inside the terminal raise a
 * flag that Update turns into one rebuild of the walkable floor, while batch placing holds the
 * rebuild back until the end. The file also registers the function that makes a buildable's scene
 * object from its configuration.
 */
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"

#include "game/services/airlines/PlayerServiceData.h"
#include "game/scene/buildables/registry/ContractPrerequisiteAirport.h"

#include <algorithm>
#include <cmath>
#include <future>
#include <system_error>
#include <utility>

#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "game/scene/buildables/airfield/ATC.h"
#include "game/scene/buildables/airfield/GeneralAviationRamp.h"
#include "game/scene/buildables/airfield/PlaneHangar.h"
#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/airfield/Runway.h"
#include "game/scene/buildables/airfield/Taxiway.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/management/AdministrativeBuilding.h"
#include "game/scene/buildables/management/Worksite.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelDepot.h"
#include "game/simulation/core/GameFocusManager.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/buildables/services/VehicleDepot.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/scene/buildables/terminal/CheckInDesk.h"
#include "game/scene/buildables/terminal/Decoration.h"
#include "game/scene/buildables/terminal/PAXService.h"
#include "game/scene/buildables/terminal/PoliceControl.h"
#include "game/scene/buildables/terminal/SeatPackage.h"
#include "game/scene/buildables/terminal/SecurityGate.h"
#include "game/scene/buildables/terminal/Shop.h"
#include "game/scene/builder/AirportArea.h"
#include "game/scene/builder/BuilderArea.h"
#include "game/scene/builder/BuilderConfig.h"
#include "game/scene/builder/BuilderLayers.h"
#include "game/scene/builder/BuilderSceneAreas.h"
#include "game/scene/builder/BuilderEngine.h"
#include "game/scene/builder/GridArea.h"
#include "game/scene/builder/GridManager.h"
#include "game/simulation/core/EngineTerminalGrid.h"
#include "engine/Debug.h"
#include "engine/Physics.h"
#include "game/data/core/GameAssetCache.h"
#include "game/scene/buildables/core/BuildableTemplateObjects.h"
#include "engine/GameObject.h"
#include "engine/NavMesh.h"
#include "engine/NavMeshObstacle.h"
#include "game/scene/builder/DynamicNavMeshObstacle.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "game/data/core/CustomException.h"
#include "game/data/core/DebugUtils.h"
#include "game/data/core/GameData.h"
#include "game/data/config/Service.h"
#include "game/data/core/StackTraces.h"
#include "game/save/usersave/IEquipment.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelRewardTable.h"
#include "game/data/config/AirportLayout.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/GridInfo.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/rows/BuildableKindRows.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/passengers/PathHolder.h"
#include "game/simulation/passengers/TerminalFloor.h"
#include "game/scene/views/Entry.h"
#include "game/scene/views/StandInModels.h"

namespace airport {
namespace {

// A kind the registry does not manage, or a default set it cannot link.
class BuildableManagerCustomException : public CustomException {
public:
    // The stack trace is taken here, at construction, so the exception should be built where the
    // problem is noticed.
    explicit BuildableManagerCustomException(const std::string& message, std::exception_ptr innerException = nullptr)
        : CustomException(message, innerException, StackTraces::Current()) {}
};

// The exception is only built and reported, never thrown: control returns to the caller, which has
// to leave or carry on by itself.
void Report(const std::string& reason) {
    DebugUtils::ReportIssue(BuildableManagerCustomException(DebugUtils::CreateDebugMessage(reason)));
}

// Two overloads under one name let RemoveFrom work on plain vectors and on reactive collections
// alike. This one erases the first match, keeps the order of the rest and does nothing when the
// item is absent.
template <class T>
void RemoveOne(std::vector<T*>& list, T* item) {
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end()) list.erase(found);
}
template <class T>
void RemoveOne(rx::ReactiveCollection<T*>& list, T* item) {
    list.Remove(item);
}
template <class T>
void AddOne(std::vector<T*>& list, T* item) {
    list.push_back(item);
}
template <class T>
void AddOne(rx::ReactiveCollection<T*>& list, T* item) {
    list.Add(item);
}

// The named stopwatches of the restore measure nothing (the profiler's stand-in); the labels stay
// where a profiler would read them.
void StartWatch(const char* /*label*/) {}
void StopWatch(const char* /*label*/) {}

// The buildable of a template's kind, added to a new object.
Buildable* AddKindComponent(engine::GameObject& object, BuildableTemplateKind kind) {
    // The switch has no default label, so compilers that warn about unhandled enumerators can
    // point here when a kind is added. A new buildable kind also needs its branch in
    // AddNewBuildable and in RemoveBuildable, or it is reported there as not implemented.
    switch (kind) {
        case BuildableTemplateKind::Runway: return object.AddComponent<Runway>();
        case BuildableTemplateKind::Taxiway: return object.AddComponent<Taxiway>();
        case BuildableTemplateKind::Ramp: return object.AddComponent<Ramp>();
        case BuildableTemplateKind::GeneralAviationRamp: return object.AddComponent<GeneralAviationRamp>();
        case BuildableTemplateKind::CheckInDesk: return object.AddComponent<CheckInDesk>();
        case BuildableTemplateKind::SecurityGate: return object.AddComponent<SecurityGate>();
        case BuildableTemplateKind::PoliceControl: return object.AddComponent<PoliceControl>();
        case BuildableTemplateKind::BoardingDesk: return object.AddComponent<BoardingDesk>();
        case BuildableTemplateKind::Shop: return object.AddComponent<Shop>();
        case BuildableTemplateKind::PAXService: return object.AddComponent<PAXService>();
        case BuildableTemplateKind::SeatPackage: return object.AddComponent<SeatPackage>();
        case BuildableTemplateKind::VehicleDepot: return object.AddComponent<VehicleDepot>();
        case BuildableTemplateKind::FuelDepot: return object.AddComponent<FuelDepot>();
        case BuildableTemplateKind::FuelStation: return object.AddComponent<FuelStation>();
        case BuildableTemplateKind::CateringBuilding: return object.AddComponent<CateringBuilding>();
        case BuildableTemplateKind::InspectionBuilding: return object.AddComponent<InspectionBuilding>();
        case BuildableTemplateKind::ATC: return object.AddComponent<ATC>();
        case BuildableTemplateKind::AdministrativeBuilding: return object.AddComponent<AdministrativeBuilding>();
        case BuildableTemplateKind::PlaneHangar: return object.AddComponent<PlaneHangar>();
        case BuildableTemplateKind::Worksite: return object.AddComponent<Worksite>();
        case BuildableTemplateKind::Decoration: return object.AddComponent<Decoration>();
        // Scene objects, not buildables: the entrances and the gate area come with the scene.
        case BuildableTemplateKind::Entry:
        case BuildableTemplateKind::GateArea:
        case BuildableTemplateKind::None: return nullptr;
    }
    // Reached only by a value outside the listed kinds; callers treat null as a kind that makes no
    // buildable.
    return nullptr;
}

// The corners the area rays start from (a unit above the floor) and the footprint box that the
// equipment ray casts find, as the kind's model carries them.
void AddPlacementParts(engine::GameObject& object, Buildable& buildable, const BuildableConfiguration& configuration) {
    // The object's origin is the middle of its footprint, so all parts are placed by half sizes. A
    // configuration 4 wide and 2 deep has half sizes 2 and 1, and its corners lie at x = ±1.95 and
    // z = ±0.95 after the inset.
    const float halfWidth = static_cast<float>(configuration.Width()) * 0.5f, halfDepth = static_cast<float>(configuration.Depth()) * 0.5f;
    auto corner = [&](const char* name, float x, float z) {
        engine::GameObject* point = engine::GameObject::Create(name, object.transform());
        point->transform()->SetLocalPosition(engine::Vector3(x, 1.0f, z));
        return point->transform();
    };
    // Just inside the footprint, so that a buildable flush with its area's edge still finds it.
    const float inset = 0.05f;
    buildable.SetRayPoints(corner("TopLeftRayPoint", -halfWidth + inset, halfDepth - inset), corner("TopRightRayPoint", halfWidth - inset, halfDepth - inset),
                           corner("BottomLeftRayPoint", -halfWidth + inset, -halfDepth + inset),
                           corner("BottomRightRayPoint", halfWidth - inset, -halfDepth + inset));
    // The collider sits on a child of its own, so that layer and tag for the equipment ray casts
    // apply to the box and leave the buildable's own object as it is.
    engine::GameObject* footprint = engine::GameObject::Create("EquipmentCollider", object.transform());
    footprint->SetLayer(BuilderLayers::Layer(BuilderLayers::kEquipment));
    footprint->SetTag(BuilderLayers::kEquipment);
    auto* box = footprint->AddComponent<engine::BoxCollider>();
    // Centre 1 and height 2 make the box reach from the object's floor level, y = 0, up to y = 2.
    box->SetCenter(engine::Vector3(0, 1.0f, 0));
    box->SetSize(engine::Vector3(static_cast<float>(configuration.Width()), 2.0f, static_cast<float>(configuration.Depth())));
}

// The one maker of a kind's scene object: its kind's component with its configuration and view,
// the stand-in model, the area corners and the footprint collider.
engine::GameObject* MakeBuildableObject(BuildableConfiguration& configuration) {
    engine::GameObject* object = engine::GameObject::Create(configuration.Id());
    Buildable* buildable = AddKindComponent(*object, configuration.Kind());
    if (!buildable) {
        // The object already exists in the scene when the kind turns out to have no component, so
        // it is destroyed at once and leaves no empty object behind.
        engine::Object::DestroyImmediate(object);
        return nullptr;
    }
    // Configuration and view are set before the model and the placement parts are added, so the
    // buildable already knows what it is when they arrive.
    buildable->SetConfiguration(&configuration);
    buildable->SetViewInfo(configuration.Template().ViewInfo());
    StandInModels::ForBuildable(*object, configuration);
    AddPlacementParts(*object, *buildable, configuration);
    return object;
}

// Initialising this constant registers the maker as a side effect, during static initialisation,
// so no start-up code has to call it. The constant's value itself carries no meaning.
const bool kMaker = [] {
    GameAssetCache::SetBuildableMaker(MakeBuildableObject);
    return true;
}();

// These are kinds for which AddKindComponent gives null. The default set is split by this test:
// CollectSceneObjects makes the scene kinds and AddDefaultBuildablesToGame skips them, so no item
// is handled twice.
bool IsSceneKind(BuildableTemplateKind kind) { return kind == BuildableTemplateKind::Entry || kind == BuildableTemplateKind::GateArea; }

// The distinct kinds of placed equipment providing the service.
int32_t CountServiceProviderKinds(const std::string& serviceId) {
    // The function is handed out as a plain pointer in Awake and captures nothing; it finds the
    // engine and registry on each call and answers 0 when either is absent.
    GameEngine* engine = GameEngine::Instance();
    GameEngineBuildableManager* registry = engine ? engine->BuildableManager() : nullptr;
    if (!registry) return 0;
    std::vector<std::string> kinds;
    for (Buildable* buildable : std::as_const(registry->Buildables())) {
        const auto* equipment = dynamic_cast<const IEquipment*>(buildable);
        const airport::Service* service = equipment ? equipment->Service() : nullptr;
        if (!service || service->Id() != serviceId) continue;
        // Kinds are told apart by buildable id, so two placed copies of one shop count as 1 and a
        // second shop with another id makes it 2. The linear search keeps the list free of
        // duplicates.
        if (std::find(kinds.begin(), kinds.end(), buildable->BuildableId()) == kinds.end()) kinds.push_back(buildable->BuildableId());
    }
    return static_cast<int32_t>(kinds.size());
}

}  // namespace

// Gives one shared, inactive buildable per configuration, made on first request and kept for later
// ones. Unlike MakeBuildableObject it adds no model, corners or collider, since this object is not
// for placing. Null comes back for a null configuration and for kinds without a buildable.
Buildable* BuildableTemplateObjects::Of(BuildableConfiguration* configuration) {
    if (!configuration) return nullptr;
    if (Buildable* kept = Find(configuration)) return kept;
    engine::GameObject* object = engine::GameObject::Create(configuration->Id() + " (template)");
    // Deactivated before the component is added, so that the component never sits on an active
    // object.
    object->SetActive(false);
    Buildable* buildable = AddKindComponent(*object, configuration->Kind());
    if (!buildable) {
        engine::Object::DestroyImmediate(object);
        return nullptr;
    }
    buildable->SetConfiguration(configuration);
    buildable->SetViewInfo(configuration->Template().ViewInfo());
    // Kept only once it is complete; a kind that failed above is not remembered and is tried again
    // on the next call.
    Keep(configuration, buildable);
    return buildable;
}

// Null until a builder configuration is known, as for the two other tables read from it; each user
// in this class tests the pointer before reading.
const DefaultBuildables* GameEngineBuildableManager::DefaultBuildables() const {
    return _builderConfig ? _builderConfig->DefaultBuildables() : nullptr;
}

BuildableLevelRewardTable* GameEngineBuildableManager::BuildableLevelRewardTable() const {
    return _builderConfig ? _builderConfig->LevelingData() : nullptr;
}

// The order matters: configuration first, because the scene's areas and entrances are made from
// it, then the builder's tuning and queue, and last the hooks through which other systems ask this
// registry.
void GameEngineBuildableManager::Awake() {
    if (ContentPack* pack = ContentPack::Current()) {
        // Values that are already set win; the content pack only fills the gaps. Without a pack
        // both may stay null, and then no areas are made and no floor is built.
        if (!_builderConfig) _builderConfig = pack->Get<BuilderConfigInfo>();
        if (!_gridInfo) _gridInfo = pack->Get<GridInfo>();
    }
    CollectSceneObjects();
    // The builder's tuning (its workers, the feel of dragging) before the construction queue.
    if (_builderConfig) BuilderConfig::InitializeWithConfig(*_builderConfig);
    BuilderEngine::Initialize();
    PlayerServiceData::SetProviderKindCounter(&CountServiceProviderKinds);
    // The contract prerequisites read the placed airport through this registry.
    ContractPrerequisiteAirportSource::Install();
    // The fuel notification of the quit reads the active depots' stock here.
    GameEngineBuildableManager* self = this;
    // No active depot and empty active depots are different answers: depots holding 100 (active)
    // and 50 (inactive) give 100, an active empty one gives 0, and none active gives no value. The
    // function holds a raw pointer to this registry, which is why OnDestroy clears it.
    GameFocusManager::ActiveFuelDepotsFuel() = [self]() -> std::optional<float> {
        bool any = false;
        float fuel = 0;
        for (FuelDepot* depot : self->_fuelDepots) {
            if (!depot || !depot->IsActive()) continue;
            any = true;
            fuel += depot->Twin().CurrentFuel().Value();
        }
        return any ? std::optional<float>(fuel) : std::nullopt;
    };
}

// Works in dependent steps: make the default entrances and gate area, make the airport's areas,
// make the builder areas, and only then search the scene. The searches at the end therefore find
// designer-made and newly made objects alike.
void GameEngineBuildableManager::CollectSceneObjects() {
    // The scene's entrances and builder areas are designer data: without a scene file they are
    // made from the default set's entries and gate area, once, where the designer placed them.
    if (const airport::DefaultBuildables* defaults = DefaultBuildables();
        defaults && engine::Object::FindObjectsOfType<Entry>().empty() && engine::Object::FindObjectsOfType<BuilderArea>().empty()) {
        // Entered only when the scene has neither an entrance nor a builder area; finding one of
        // either is taken to mean that the designer's scene is present.
        for (const DefaultBuildable& item : defaults->Items()) {
            if (!IsSceneKind(item.Kind())) continue;
            engine::GameObject* object = engine::GameObject::Create(defaults->Uid(item), transform());
            object->transform()->SetPosition(item.DefaultPosition());
            object->transform()->SetRotation(item.WorldRotation());
            if (item.Kind() == BuildableTemplateKind::Entry) {
                object->AddComponent<Entry>()->SetUpFromTemplate(item);
            } else {
                // The area's tag is its ground object's.
                object->SetTag(kGateAreaTag);
                object->AddComponent<BuilderArea>();
            }
            // Remembered because scene kinds are never in the buildable lists; TerminalPlacements
            // starts from these, so that the floor is built with them too.
            scenePlacements_.push_back(item);
        }
    }
    CreateAirportAreas();
    // The builder's areas of each side, where a catalogue kind of that area tag is placed.
    if (const airport::AirportLayout* layout = _builderConfig ? _builderConfig->AirportLayout() : nullptr) {
        bool made = false;
        // One area with either tag is enough to skip the creation, so the areas of both sides are
        // made together or not at all.
        for (BuilderArea* area : engine::Object::FindObjectsOfType<BuilderArea>())
            made = made || area->AreaTag() == BuilderSceneAreas::kTerminalTag || area->AreaTag() == BuilderSceneAreas::kExteriorTag;
        if (!made) BuilderSceneAreas::Create(*layout, transform());
    }
    _entries = engine::Object::FindObjectsOfType<Entry>();
    // The simulation gets pointers to the twins held by the scene's entrances, not copies. They
    // must be taken out again before the entrances go, which OnDestroy does.
    for (Entry* entry : _entries) SimulationEngine::EngineEntries().push_back(&entry->GetEngineEntry());
    _allAreas = engine::Object::FindObjectsOfType<BuilderArea>();
    _gateArea = nullptr;
    for (BuilderArea* area : _allAreas) {
        // The first area with the gate tag is taken; when there is none, the pointer stays null
        // from the reset above.
        if (area->AreaTag() == kGateAreaTag) {
            _gateArea = area;
            break;
        }
    }
}

void GameEngineBuildableManager::CreateAirportAreas() {
    // The areas and their zones are scene data: without a scene file they come from the pack's
    // layout, once. They build their grids at once, before any buildable is added to them.
    const airport::AirportLayout* layout = _builderConfig ? _builderConfig->AirportLayout() : nullptr;
    // An existing area of either type stops the creation of both, so a second call makes no
    // duplicates.
    if (!layout || !engine::Object::FindObjectsOfType<TerminalArea>().empty() || !engine::Object::FindObjectsOfType<ExteriorArea>().empty())
        return;
    // A generic lambda, because the terminal and exterior areas are different types that both
    // offer AddArea and InitAreas.
    auto zones = [&](auto* area, const std::vector<GridAreaZone>& list, const char* name) {
        for (const GridAreaZone& zone : list) {
            engine::GameObject* object = engine::GameObject::Create(name, transform());
            object->transform()->SetPosition(zone.Center);
            // The zone's size is carried by the object's scale: a zone of 10 by 20 becomes a scale
            // of (10, 1, 20).
            object->transform()->SetLocalScale(engine::Vector3(zone.SizeX, 1.0f, zone.SizeZ));
            GridArea* gridArea = object->AddComponent<GridArea>();
            gridArea->SetAreaType(zone.Type);
            area->AddArea(gridArea);
        }
        // Called once after the last zone, so that the area is initialised with all of them
        // present.
        area->InitAreas();
    };
    zones(engine::GameObject::Create("TerminalArea", transform())->AddComponent<TerminalArea>(), layout->TerminalZones(), "TerminalZone");
    zones(engine::GameObject::Create("ExteriorArea", transform())->AddComponent<ExteriorArea>(), layout->ExteriorZones(), "ExteriorZone");
}

void GameEngineBuildableManager::OnDestroy() {
    // The function stored in Awake captured this registry by raw pointer; a call after destruction
    // would read freed memory.
    GameFocusManager::ActiveFuelDepotsFuel() = nullptr;
    // The entrances' twins go with the scene's entrances.
    std::vector<EngineEntry*>& registered = SimulationEngine::EngineEntries();
    // Only this registry's own entrances are taken out, each by address. Entries registered by
    // others stay, and one that is already gone is skipped.
    for (Entry* entry : _entries) {
        auto found = std::find(registered.begin(), registered.end(), &entry->GetEngineEntry());
        if (found != registered.end()) registered.erase(found);
    }
}

void GameEngineBuildableManager::Update() {
    // Construction time advances on every frame, also while a batch is being placed; only the
    // floor rebuild below waits.
    BuilderEngine::CheckBuildingTimers(engine::Time::DeltaTime());
    // A construction site's obstacle came, changed or went: the floor is rebuilt around it.
    if (const uint64_t sites = DynamicNavMeshObstacle::ChangeCount(); sites != siteChanges_) {
        siteChanges_ = sites;
        terminalChanged_ = true;
    }
    // Several changes in one frame cost one rebuild. During a batch the flag stays up, and the
    // batch's own end does the rebuild.
    if (terminalChanged_ && !batchPlacing_) RebuildTerminalNavMesh();
}

// Files the buildable under the first kind whose cast succeeds and then in the list of all active
// ones, so both views agree. A null pointer is ignored. There is no check for duplicates here, so
// callers must add a buildable once.
void GameEngineBuildableManager::AddNewBuildable(Buildable* newBuildable) {
    if (!newBuildable) return;
    // Lets readers notice that placements may have changed by comparing numbers. It rises before
    // the kind is known, so a rise does not prove that a list changed.
    ++placementVersion_;
    if (auto* desk = dynamic_cast<CheckInDesk*>(newBuildable)) {
        _checkInDesks.Add(desk);
    } else if (auto* gate = dynamic_cast<SecurityGate*>(newBuildable)) {
        _securityGates.push_back(gate);
    } else if (auto* control = dynamic_cast<PoliceControl*>(newBuildable)) {
        _policeControls.push_back(control);
    } else if (auto* boardingDesk = dynamic_cast<BoardingDesk*>(newBuildable)) {
        _boardingDesks.Add(boardingDesk);
    } else if (auto* ramp = dynamic_cast<Ramp*>(newBuildable)) {
        _ramps.Add(ramp);
    } else if (auto* generalAviationRamp = dynamic_cast<GeneralAviationRamp*>(newBuildable)) {
        _generalAviationRamps.push_back(generalAviationRamp);
    } else if (auto* runway = dynamic_cast<Runway*>(newBuildable)) {
        _runways.push_back(runway);
    } else if (auto* taxiway = dynamic_cast<Taxiway*>(newBuildable)) {
        _taxiways.push_back(taxiway);
    } else if (auto* seatPackage = dynamic_cast<SeatPackage*>(newBuildable)) {
        _seatPackages.Add(seatPackage);
        // Seats are also listed singly, across all packages. RemoveBuildable has to take the same
        // seats out again, or the list would keep pointers to seats of a removed package.
        for (WaitingPoint* seat : seatPackage->Seats()) _waitingPoints.Add(seat);
    } else if (auto* shop = dynamic_cast<Shop*>(newBuildable)) {
        _shops.Add(shop);
    } else if (auto* administrative = dynamic_cast<AdministrativeBuilding*>(newBuildable)) {
        _administrativeBuildings.push_back(administrative);
    } else if (auto* fuelStation = dynamic_cast<FuelStation*>(newBuildable)) {
        _fuelStations.push_back(fuelStation);
    } else if (auto* catering = dynamic_cast<CateringBuilding*>(newBuildable)) {
        _cateringBuildings.Add(catering);
    } else if (auto* fuelDepot = dynamic_cast<FuelDepot*>(newBuildable)) {
        _fuelDepots.Add(fuelDepot);
    } else if (auto* atc = dynamic_cast<ATC*>(newBuildable)) {
        _atcList.push_back(atc);
    } else if (auto* worksite = dynamic_cast<Worksite*>(newBuildable)) {
        _worksites.Add(worksite);
    } else if (auto* decoration = dynamic_cast<Decoration*>(newBuildable)) {
        _decorations.push_back(decoration);
    } else if (auto* vehicleDepot = dynamic_cast<VehicleDepot*>(newBuildable)) {
        _vehicleDepots.Add(vehicleDepot);
    } else if (auto* inspection = dynamic_cast<InspectionBuilding*>(newBuildable)) {
        _inspectionBuildings.Add(inspection);
    } else if (auto* paxService = dynamic_cast<PAXService*>(newBuildable)) {
        _paxServices.push_back(paxService);
    } else if (auto* hangar = dynamic_cast<PlaneHangar*>(newBuildable)) {
        _planeHangars.Add(hangar);
    } else {
        // A debug buildable (the views' test object) belongs to no kind collection once it exists.
        engine::Debug::LogError(newBuildable->gameObject()->Name());
        Report("AddNewBuildable: the kind of " + newBuildable->gameObject()->Name() + " is not implemented");
        // Leaving here keeps an unknown kind out of the list of all buildables as well, so that
        // list holds nothing that the kind lists lack.
        return;
    }
    // Added after the kind list, so whoever reacts to this collection already finds the buildable
    // under its kind.
    _buildables.Add(newBuildable);
    OnTerminalChanged(newBuildable);
}

// Tells whether the buildable is of this kind, not whether the list held it: the result is true
// even when there was nothing to erase. RemoveBuildable relies on that to stop at the matching
// kind.
template <class Kind, class List>
bool GameEngineBuildableManager::RemoveFrom(Buildable* buildable, List& list) {
    auto* kind = dynamic_cast<Kind*>(buildable);
    if (!kind) return false;
    RemoveOne(list, kind);
    return true;
}

void GameEngineBuildableManager::RemoveBuildable(Buildable* ownedBuildable) {
    // Only active buildables pass; one that stands in the inactive list is left alone and goes
    // through RemoveInactiveBuildable.
    if (!ownedBuildable || !_buildables.Contains(ownedBuildable)) return;
    ++placementVersion_;
    // The chain stops at the first kind that matches, so the later casts are not tried and one
    // kind list is touched. The seat package needs its own step in the chain because it owns
    // entries in two lists.
    const bool removed = RemoveFrom<CheckInDesk>(ownedBuildable, _checkInDesks) ||
                         RemoveFrom<SecurityGate>(ownedBuildable, _securityGates) ||
                         RemoveFrom<PoliceControl>(ownedBuildable, _policeControls) ||
                         RemoveFrom<BoardingDesk>(ownedBuildable, _boardingDesks) || RemoveFrom<Ramp>(ownedBuildable, _ramps) ||
                         RemoveFrom<GeneralAviationRamp>(ownedBuildable, _generalAviationRamps) ||
                         RemoveFrom<Runway>(ownedBuildable, _runways) || RemoveFrom<Taxiway>(ownedBuildable, _taxiways) ||
                         [&] {
                             auto* seatPackage = dynamic_cast<SeatPackage*>(ownedBuildable);
                             if (!seatPackage) return false;
                             _seatPackages.Remove(seatPackage);
                             // One by one in seat order: the seats of other packages stay.
                             for (WaitingPoint* seat : seatPackage->Seats()) _waitingPoints.Remove(seat);
                             return true;
                         }() ||
                         RemoveFrom<Shop>(ownedBuildable, _shops) ||
                         RemoveFrom<AdministrativeBuilding>(ownedBuildable, _administrativeBuildings) ||
                         RemoveFrom<FuelStation>(ownedBuildable, _fuelStations) ||
                         RemoveFrom<CateringBuilding>(ownedBuildable, _cateringBuildings) ||
                         RemoveFrom<FuelDepot>(ownedBuildable, _fuelDepots) || RemoveFrom<ATC>(ownedBuildable, _atcList) ||
                         RemoveFrom<Worksite>(ownedBuildable, _worksites) || RemoveFrom<Decoration>(ownedBuildable, _decorations) ||
                         RemoveFrom<VehicleDepot>(ownedBuildable, _vehicleDepots) ||
                         RemoveFrom<InspectionBuilding>(ownedBuildable, _inspectionBuildings) ||
                         RemoveFrom<PAXService>(ownedBuildable, _paxServices) ||
                         RemoveFrom<PlaneHangar>(ownedBuildable, _planeHangars);
    if (!removed) {
        Report("RemoveBuildable: the kind of " + ownedBuildable->gameObject()->Name() + " is not implemented");
        return;
    }
    // The registry forgets the pointer but does not destroy the object. Its name and side are
    // still read below, so the caller must keep it alive until this method returns.
    _buildables.Remove(ownedBuildable);
    engine::Debug::Log(ownedBuildable->gameObject()->Name() + " removed from All Buildable list, size : " +
                       std::to_string(_buildables.Count()));
    OnTerminalChanged(ownedBuildable);
}

void GameEngineBuildableManager::AddInactiveBuildable(Buildable* newInactiveBuildable) {
    if (!newInactiveBuildable) return;
    ++placementVersion_;
    // A buildable is listed as inactive once at most; a second add is logged and changes neither
    // the list nor the floor.
    if (_inactiveBuildables.Contains(newInactiveBuildable)) {
        engine::Debug::LogError(newInactiveBuildable->gameObject()->Name() + kAlreadyInactive);
        return;
    }
    _inactiveBuildables.Add(newInactiveBuildable);
    OnTerminalChanged(newInactiveBuildable);
}

void GameEngineBuildableManager::RemoveInactiveBuildable(Buildable* existingInactiveBuildable) {
    ++placementVersion_;
    // The floor is marked only if something was really removed; null or an unlisted buildable
    // leaves it as it was.
    if (existingInactiveBuildable && _inactiveBuildables.Remove(existingInactiveBuildable)) OnTerminalChanged(existingInactiveBuildable);
}

bool GameEngineBuildableManager::IsOwnedByPlayer(const Buildable* buildable) const {
    // The collections hold non-const pointers, so the cast is needed for the comparison; the
    // buildable itself is not changed. Active and inactive ones both count as owned.
    auto* key = const_cast<Buildable*>(buildable);
    return _buildables.Contains(key) || _inactiveBuildables.Contains(key);
}

void GameEngineBuildableManager::StashBuildable(Buildable* buildable) {
    if (!buildable) return;
    // Stashed before it is dismantled, so that Stash still works on a buildable that is standing.
    buildable->Stash();
    buildable->Dismantle();
}

BuildableLevelingData* GameEngineBuildableManager::GetLevelingData(const BuildableConfiguration* buildable) const {
    // A missing table means no levelling data, not an error; the two queries below answer with
    // empty lists in the same case.
    const airport::BuildableLevelRewardTable* table = BuildableLevelRewardTable();
    return table ? table->GetLevelingData(buildable) : nullptr;
}

std::vector<BuildableConfiguration*> GameEngineBuildableManager::GetBuildableUnlocked(int32_t level, bool featured) const {
    const airport::BuildableLevelRewardTable* table = BuildableLevelRewardTable();
    return table ? table->GetBuildableUnlocked(level, featured) : std::vector<BuildableConfiguration*>{};
}

std::vector<std::pair<BuildableConfiguration*, int32_t>> GameEngineBuildableManager::GetBuildLimitIncrements(int32_t level,
                                                                                                             bool featured) const {
    const airport::BuildableLevelRewardTable* table = BuildableLevelRewardTable();
    return table ? table->GetBuildLimitIncrements(level, featured) : std::vector<std::pair<BuildableConfiguration*, int32_t>>{};
}

// Reads the default set's configurations, not the placed worksites, so the answer is the same
// whether or not a worksite is still standing. Items without a configuration are skipped, and one
// listed twice appears twice.
std::vector<BuildableConfiguration*> GameEngineBuildableManager::GetAllWorksites() const {
    std::vector<BuildableConfiguration*> worksites;
    const airport::DefaultBuildables* defaults = DefaultBuildables();
    if (!defaults) return worksites;
    for (const DefaultBuildable& item : defaults->Items()) {
        BuildableConfiguration* configuration = item.Configuration();
        if (configuration && (configuration->Category() == BuildableCategory::Worksite ||
                              configuration->Category() == BuildableCategory::WorksiteExterior))
            worksites.push_back(configuration);
    }
    return worksites;
}

// The step shared by all placing routes: object, transform, state, then grid. It does not enter
// the buildable in the registry or the engine; callers follow with AddBuildableToEngines. Null
// means that the object could not be made, which has been reported by then.
Buildable* GameEngineBuildableManager::AddBuildableToGame(BuildableConfiguration& buildableTemplate, engine::Vector3 position,
                                                          engine::Quaternion rotation, BuilderStatus status) {
    // Without a dedicated holder the registry's own object becomes the parent.
    engine::Transform* holder = _infrastructureHolder ? _infrastructureHolder : transform();
    engine::GameObject* object = GameAssetCache::InstantiateBuildable(buildableTemplate.Id());
    // An object from the asset cache is used only if it carries a buildable component; otherwise
    // one is made directly from the configuration.
    if (!object || object->GetComponent<Buildable>() == nullptr) object = MakeBuildableObject(buildableTemplate);
    Buildable* buildable = object ? object->GetComponent<Buildable>() : nullptr;
    if (!buildable) {
        Report("AddBuildableToGame: " + buildableTemplate.Id() + " makes no placeable buildable");
        return nullptr;
    }
    // Parented first, without keeping the world placement, and then given its world position and
    // rotation. In the reverse order the holder's own transform could shift the buildable.
    object->transform()->SetParent(holder, false);
    object->transform()->SetPosition(position);
    object->transform()->SetRotation(rotation);
    buildable->InitializeFromSave(status);
    // Its cells are taken on the grid of its side from where it stands.
    buildable->SetGrid(GridManager::GetGrid(buildable->IsInterior()));
    buildable->AddToBuilderGrid();
    return buildable;
}

Buildable* GameEngineBuildableManager::AddBuildableToGame(const DefaultBuildable& buildable, engine::Quaternion rotation,
                                                          BuilderStatus status) {
    // The item's own configuration serves only for its id; the one used for placing is looked up
    // in the game data, so an id that is unknown there is logged and not placed.
    BuildableConfiguration* buildableTemplate =
        buildable.Configuration() ? GameData::GetBuildableTemplate(buildable.Configuration()->Id()) : nullptr;
    if (!buildableTemplate) {
        engine::Debug::LogError(std::string(kNotInBuildingTypes) + (buildable.Configuration() ? buildable.Configuration()->Id() : ""));
        return nullptr;
    }
    return AddBuildableToGame(*buildableTemplate, buildable.DefaultPosition(), rotation, status);
}

Buildable* GameEngineBuildableManager::AddBuildableToGame(BuildableConfiguration& buildableTemplate, const BuildableRow& databaseRow) {
    Buildable* buildable = AddBuildableToGame(buildableTemplate, databaseRow.GetPosition(), databaseRow.GetRotation(),
                                              databaseRow.BuilderStatus());
    // The row's details are restored onto a buildable that already has its place, status and grid.
    if (buildable) buildable->RestoreInfoFromSave(databaseRow);
    return buildable;
}

// Accepts null, so the result of a failed placement can be passed straight in, as
// LoadBuildableFromSave does. The buildable's own state picks the active or the inactive route.
void GameEngineBuildableManager::AddBuildableToEngines(Buildable* buildable) {
    if (!buildable) return;
    if (buildable->IsActive())
        buildable->AddToGameEngine();
    else
        buildable->AddInactiveToGameEngine();
}

// Sets up a new game's airport. Unlike the restore from the save, every buildable is active,
// marked as default, given the current time as activation date and written to the save.
void GameEngineBuildableManager::AddDefaultBuildablesToGame() {
    const airport::DefaultBuildables* defaults = DefaultBuildables();
    if (!defaults) return;
    // Holds back the rebuild in Update while the set is incomplete; the floor is built once at the
    // end instead of after each interior item.
    batchPlacing_ = true;
    BoardingDesk* lastDesk = nullptr;
    Ramp* lastRamp = nullptr;
    for (const DefaultBuildable& item : defaults->Items()) {
        if (IsSceneKind(item.Kind())) continue;
        Buildable* buildable = AddBuildableToGame(item, item.WorldRotation(), BuilderStatus::Active);
        if (!buildable) continue;
        buildable->SetAsDefaultBuildable(true);
        buildable->SetSkinAndApply(nullptr);
        buildable->SetActivationDate(GameEngine::GetTime());
        buildable->Initialize();
        if (auto* equipment = dynamic_cast<IEquipment*>(buildable)) equipment->InitIndex();
        AddBuildableToEngines(buildable);
        // Comes after the index, the date and the engine entry, so those are in place when the
        // buildable is saved.
        buildable->AddToSave();
        if (dynamic_cast<SeatPackage*>(buildable) || dynamic_cast<Shop*>(buildable) || dynamic_cast<PAXService*>(buildable))
            buildable->UpdateHygieneAdd(false);
        // Overwritten on each match, so the last desk and the last ramp remain. A set with desk A,
        // ramp R and desk B links desk B to ramp R and leaves desk A unlinked here.
        if (auto* desk = dynamic_cast<BoardingDesk*>(buildable)) lastDesk = desk;
        if (auto* ramp = dynamic_cast<Ramp*>(buildable)) lastRamp = ramp;
    }
    if (lastDesk && lastRamp) {
        // Linked only after the loop, because the set may list the desk before its ramp. The desk
        // was saved inside the loop without this link, so the save is updated once more.
        lastDesk->LinkToNewRamp(lastRamp);
        lastDesk->MoveInSave();
    } else {
        Report(kNoRampOrDesk);
    }
    // Lowered before the rebuild, so that later changes are again picked up by Update.
    batchPlacing_ = false;
    RebuildTerminalNavMeshAside();
}

void GameEngineBuildableManager::LoadBuildableFromSave(const BuildableRow& buildableRow) {
    BuildableConfiguration* buildableTemplate = GameData::GetBuildableTemplate(buildableRow.TemplateId());
    if (!buildableTemplate) {
        engine::Debug::LogError(std::string(kNotInBuildingTypes) + buildableRow.TemplateId());
        return;
    }
    AddBuildableToEngines(AddBuildableToGame(*buildableTemplate, buildableRow));
}

// Restores the saved buildables kind by kind, with floor rebuild and hygiene totals postponed to
// the end. The order of the calls is part of the contract where one kind looks up another while
// restoring.
void GameEngineBuildableManager::LoadBuildablesFromSave(DatabaseUserSave& userSave) {
    batchPlacing_ = true;
    // The row type cannot be deduced from the label, so these template lambdas have to be called
    // through operator() with the type spelled out.
    auto equipments = [&]<class Row>(const char* label) {
        StartWatch(label);
        const std::vector<Row> rows = userSave.FetchEquipments<Row>(false);
        LoadBuildableTypeFromSave(rows);
        StopWatch(label);
    };
    // The twin of the lambda above for rows fetched as plain buildables; decorations and seat
    // packages take this way.
    auto buildables = [&]<class Row>(const char* label) {
        StartWatch(label);
        const std::vector<Row> rows = userSave.FetchBuildables<Row>(false);
        LoadBuildableTypeFromSave(rows);
        StopWatch(label);
    };
    equipments.operator()<ATCRow>("FetchATCs");
    equipments.operator()<ShopRow>("FetchShops");
    equipments.operator()<RunwayRow>("FetchRunways");
    equipments.operator()<TaxiwayRow>("FetchTaxiways");
    equipments.operator()<FuelDepotRow>("FetchFuelDepots");
    buildables.operator()<DecorationRow>("FetchDecorations");
    equipments.operator()<FuelStationRow>("FetchFuelStations");
    buildables.operator()<SeatPackageRow>("FetchSeatPackages");
    equipments.operator()<CheckInDeskRow>("FetchCheckinDesks");
    equipments.operator()<SecurityGateRow>("FetchSecurityGates");
    equipments.operator()<PoliceControlRow>("FetchPoliceControls");
    equipments.operator()<CateringBuildingRow>("FetchCateringBuildings");
    equipments.operator()<InspectionBuildingRow>("FetchInspectionBuildings");
    equipments.operator()<AdministrativeBuildingRow>("FetchAdministrationBuildings");
    {
        // Before the boarding desks: a desk restoring its row links to its saved ramp.
        StartWatch("FetchRamps");
        const std::vector<RampRow> ramps = userSave.FetchEquipments<RampRow>(false);
        StopWatch("FetchRamps");
        StartWatch("LoadRamps");
        LoadBuildableTypeFromSave(ramps);
        StopWatch("LoadRamps");
    }
    equipments.operator()<GeneralAviationRampRow>("FetchGeneralAviationRamps");
    equipments.operator()<BoardingDeskRow>("FetchBoardingDesks");
    equipments.operator()<VehicleDepotRow>("FetchVehicleDepots");
    equipments.operator()<WorksiteRow>("FetchWorksites");
    equipments.operator()<PAXServiceRow>("FetchPAXServiceRows");
    equipments.operator()<PlaneHangarRow>("FetchPlaneHangarRows");
    // From here on Update may rebuild the floor again; the call below covers everything placed
    // during the batch.
    batchPlacing_ = false;
    RebuildTerminalNavMeshAside();
    // The restored buildables added their hygiene without totals: counted once for them all.
    if (GamePaxSatisfaction* satisfaction = GamePaxSatisfaction::Instance()) satisfaction->UpdateTotals();
}

void GameEngineBuildableManager::ToggleHygieneState(bool show) {
    (void)show;
    if (GamePaxSatisfaction* satisfaction = GamePaxSatisfaction::Instance()) {
        // The value is a fraction and is rounded to the nearest whole percent, so 0.876 is logged
        // as 88 %.
        const int percent = static_cast<int>(std::lround(satisfaction->GetOverallHygiene() * 100.0f));
        engine::Debug::Log("Overall hygiene: " + std::to_string(percent) + " %");
    }
}

void GameEngineBuildableManager::OnTerminalChanged(const Buildable* buildable) {
    // Only interior buildables concern the terminal floor; a runway or depot outside causes no
    // rebuild. The flag is merely raised here, so many changes in a row stay cheap.
    if (buildable && buildable->IsInterior()) terminalChanged_ = true;
}

// Gives one line for logs, such as "2 active (a, b), 0 inactive, 0 seats"; the separator is
// written before each id except the first.
std::string GameEngineBuildableManager::Describe() const {
    std::string text = std::to_string(_buildables.Count()) + " active (";
    for (int i = 0; i < _buildables.Count(); ++i) text += (i ? ", " : "") + _buildables[i]->BuildableId();
    return text + "), " + std::to_string(_inactiveBuildables.Count()) + " inactive, " + std::to_string(_waitingPoints.Count()) + " seats";
}

// Lists scene kinds, active and inactive buildables as if they were default items, but with their
// present position and angles. A buildable that was moved is therefore taken where it stands now.
// Exterior ones are included as well; no side is filtered out here.
std::vector<DefaultBuildable> GameEngineBuildableManager::TerminalPlacements() const {
    std::vector<DefaultBuildable> placed = scenePlacements_;
    for (const auto* list : {&_buildables, &_inactiveBuildables}) {
        for (int i = 0; i < list->Count(); ++i) {
            const Buildable* buildable = (*list)[i];
            engine::Transform* at = buildable->transform();
            placed.emplace_back(buildable->Configuration(), at->Position(), at->EulerAngles());
        }
    }
    return placed;
}

std::vector<engine::NavMeshBuildSource> GameEngineBuildableManager::TerminalObstacles() const {
    std::vector<engine::NavMeshBuildSource> obstacles;
    // Inactive buildables are examined too, since one that is not in service can still block the
    // floor.
    for (const auto* list : {&_buildables, &_inactiveBuildables}) {
        for (int i = 0; i < list->Count(); ++i) {
            const Buildable* buildable = (*list)[i];
            if (!buildable || !buildable->IsInterior()) continue;
            const auto* site = buildable->gameObject()->GetComponent<DynamicNavMeshObstacle>();
            const engine::NavMeshObstacle* box = site ? site->Obstacle() : nullptr;
            // Only an enabled box that carves takes floor away; a buildable without a site
            // obstacle adds nothing.
            if (!box || !box->Enabled() || !box->carving) continue;
            engine::Transform* at = buildable->transform();
            engine::NavMeshBuildSource source;
            source.shape = engine::NavMeshBuildSourceShape::Obstacle;
            // The box's centre is an offset in the buildable's own axes and must be turned with
            // it. At position (10, 0, 5) and a yaw of 180 degrees, an offset of (1, 0, 0) gives
            // (9, 0, 5).
            source.center = at->Position() + at->Rotation() * box->center;
            // The size is the flat footprint, x and z; the box's y goes into the height, and of
            // the rotation only the yaw is kept.
            source.size = {box->size.x, box->size.z};
            source.yawDegrees = at->EulerAngles().y;
            source.height = box->size.y;
            obstacles.push_back(source);
        }
    }
    // The terminal's own obstacles (a ghost wall's piece while no equipment stands in it).
    for (const engine::NavMeshObstacle* box : DynamicNavMeshObstacle::SceneObstacles()) {
        // These boxes belong to no buildable, so the state of their own object has to be tested
        // together with the component's.
        if (!box->IsActiveAndEnabled() || !box->carving) continue;
        engine::Transform* at = box->transform();
        engine::NavMeshBuildSource source;
        source.shape = engine::NavMeshBuildSourceShape::Obstacle;
        source.center = at->Position() + at->Rotation() * box->center;
        source.size = {box->size.x, box->size.z};
        source.yawDegrees = at->EulerAngles().y;
        source.height = box->size.y;
        obstacles.push_back(source);
    }
    return obstacles;
}

namespace {

// Sets a built or read terminal mesh as the scene's floor; false (and the old floor kept) when none.
bool HandOverTerminalMesh(engine::navmesh_cache::Result cached) {
    // A refused cache is only a warning: the result can still hold a freshly built mesh, so the
    // check for a mesh below decides alone about success.
    if (!cached.refusal.empty())
        engine::Debug::LogWarning("[GameEngine] The terminal navigation mesh cache " + TerminalFloor::MeshCacheFile() + " is refused (" +
                                  cached.refusal + "): the mesh is built again");
    auto& built = cached.built;
    if (!built.mesh) {
        engine::Debug::LogError("[GameEngine] Cannot build the terminal navigation mesh: " + built.error);
        return false;
    }
    engine::Debug::Log("[GameEngine] Built the terminal navigation mesh: " + std::to_string(built.mesh->PolygonCount()) + " polygons" +
                       (cached.read ? " (read back from the cache of its last build)" : ""));
    // The mesh is moved away here, so its polygon count has to be read in the log line before. The
    // stored paths are cleared only after the new surface is in place.
    engine::NavMesh::SetSurface(std::move(built.mesh));
    // Paths over the old floor may cross what now stands there.
    PathHolder::Instance().ClearPaths();
    return true;
}

}  // namespace

// Builds the floor on the calling thread and returns whether a new one was set. A false result
// leaves the old floor in use.
bool GameEngineBuildableManager::RebuildTerminalNavMesh() {
    // Lowered before anything can fail, so a failed build is not repeated on every frame but waits
    // for the next change.
    terminalChanged_ = false;
    if (!_gridInfo) return false;
    // A floor still being built aside lands first, as it would have in order.
    engine::NavMesh::FinishPendingSurface();
    return HandOverTerminalMesh(TerminalFloor::BuildOrRead(TerminalPlacements(), *_gridInfo, TerminalObstacles()));
}

// Lets the build run apart from the caller and leaves a callback with the nav mesh, which hands
// the result over later. Until then the old floor stays in use.
void GameEngineBuildableManager::RebuildTerminalNavMeshAside() {
    terminalChanged_ = false;
    if (!_gridInfo) return;
    // All scene objects are read here, before the work starts; what goes to the other side is a
    // list of plain sources, so the build does not touch buildables that may change meanwhile.
    std::vector<engine::NavMeshBuildSource> sources = TerminalFloor::Sources(TerminalPlacements(), *_gridInfo, TerminalObstacles());
    std::shared_future<engine::navmesh_cache::Result> work;
    try {
        // A new game's floor may be on its way already, started before the scene loaded.
        work = TerminalFloor::BuildOrReadAside(std::move(sources), TerminalFloor::MeshCacheFile());
    } catch (const std::system_error&) {
        // No thread to be had: built here and now.
        RebuildTerminalNavMesh();
        return;
    }
    // The lambda holds its own copy of the shared future, which keeps the result reachable after
    // this method has returned.
    engine::NavMesh::SetPendingSurface([work](bool handOver) {
        // Waits even when the floor is no longer wanted, so that the work has ended before its
        // result is dropped.
        work.wait();
        if (!handOver) return;
        engine::navmesh_cache::Result cached;
        try {
            // Getting the result rethrows whatever the build threw. It is turned into an error
            // text, so that HandOverTerminalMesh logs it and keeps the old floor like any other
            // failed build.
            cached = work.get();
        } catch (const std::exception& e) {
            cached.built.error = e.what();
        }
        HandOverTerminalMesh(std::move(cached));
    });
}

// Counts the active buildables with this id. With three shops of one id and one of them closed,
// the answer is 3 with closed ones included and 2 without.
int GameEngineBuildableManager::ActiveBuildableCount(const std::string& buildableId, bool includeClosed) const {
    int count = 0;
    for (Buildable* buildable : _buildables) {
        if (!buildable || buildable->BuildableId() != buildableId) continue;
        if (!includeClosed) {
            const auto* equipment = dynamic_cast<const IEquipment*>(buildable);
            // Only equipment has a closed state; a buildable that is not equipment is counted in
            // both modes.
            if (equipment && equipment->ClosedState().Value()) continue;
        }
        ++count;
    }
    return count;
}

}  // namespace airport

#pragma once
// The registry of every placed buildable of the airport, a component of the simulation host
// (GameEngine::BuildableManager). Buildables register themselves: their add-to-engine step calls
// AddNewBuildable (active) or AddInactiveBuildable (placed, not active yet), their removal the
// matching Remove. The rest of the game finds placed buildables through the collections here.
//
// It also places the default buildables of a new airport, restores every placed buildable from
// the save in a fixed order of kinds, finds the scene's terminal entries and builder areas at
// creation and, when the placed terminal buildables change, rebuilds the terminal's navigation
// mesh and empties the passengers' path store.
//
// Designer-set fields: the builder configuration (the default buildables, the level reward table)
// and the grid settings, taken from the content pack at creation when not set before; the
// infrastructure holder, under which buildables are placed (the registry's own object when unset).
// Main thread only; the observable collections notify during the add or remove.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/data/core/BuilderStatus.h"
#include "engine/MonoBehaviour.h"
#include "engine/Quaternion.h"
#include "engine/Vector3.h"
#include "game/data/config/DefaultBuildables.h"
#include "rx/ReactiveCollection.h"
#include "game/simulation/core/GameEngineSceneSide.h"

namespace airport {

namespace engine {
class Transform;
struct NavMeshBuildSource;
}

class ATC;
class AdministrativeBuilding;
class BoardingDesk;
class Buildable;
class BuildableConfiguration;
class BuildableLevelRewardTable;
class BuildableLevelingData;
class BuildableRow;
class BuilderArea;
class BuilderConfigInfo;
class CateringBuilding;
class CheckInDesk;
class DatabaseUserSave;
class Decoration;
class Entry;
class FuelDepot;
class FuelStation;
class GeneralAviationRamp;
class GridInfo;
class InspectionBuilding;
class PAXService;
class PlaneHangar;
class PoliceControl;
class Ramp;
class Runway;
class SeatPackage;
class SecurityGate;
class Shop;
class Taxiway;
class VehicleDepot;
class WaitingPoint;
class Worksite;

class GameEngineBuildableManager : public engine::MonoBehaviour, public IGameEngineBuildables {
public:
    GameEngineBuildableManager* AsBuildableManager() override { return this; }
    int ActiveBuildableCount(const std::string& buildableId, bool includeClosed) const override;
    static constexpr const char* kAlreadyInactive = " already exists in the Inactive Buildable List !";
    static constexpr const char* kGateAreaTag = "BoardingArea";
    static constexpr const char* kNotInBuildingTypes = "Tried to load a building that is not in the building types: ";
    static constexpr const char* kNoRampOrDesk = "The default buildables hold no ramp or no boarding desk: the default desk is not linked";

    // Designer-set fields; set before the component's creation or taken from the pack then.
    void SetBuilderConfig(const BuilderConfigInfo* builderConfig) { _builderConfig = builderConfig; }
    void SetGridInfo(const GridInfo* grid) { _gridInfo = grid; }
    void SetInfrastructureHolder(engine::Transform* holder) { _infrastructureHolder = holder; }

    rx::ReactiveCollection<CheckInDesk*>& CheckInDesks() { return _checkInDesks; }
    std::vector<SecurityGate*>& SecurityGates() { return _securityGates; }
    std::vector<PoliceControl*>& PoliceControls() { return _policeControls; }
    rx::ReactiveCollection<SeatPackage*>& SeatPackages() { return _seatPackages; }
    rx::ReactiveCollection<WaitingPoint*>& WaitingPoints() { return _waitingPoints; }
    rx::ReactiveCollection<BoardingDesk*>& BoardingDesks() { return _boardingDesks; }
    std::vector<Entry*>& Entries() { return _entries; }
    void SetEntries(std::vector<Entry*> entries) { _entries = std::move(entries); }
    rx::ReactiveCollection<Ramp*>& Ramps() { return _ramps; }
    std::vector<GeneralAviationRamp*>& GeneralAviationRamps() { return _generalAviationRamps; }
    std::vector<Runway*>& Runways() { return _runways; }
    std::vector<Taxiway*>& Taxiways() { return _taxiways; }
    rx::ReactiveCollection<Shop*>& Shops() { return _shops; }
    std::vector<FuelStation*>& FuelStations() { return _fuelStations; }
    rx::ReactiveCollection<CateringBuilding*>& CateringBuildings() { return _cateringBuildings; }
    rx::ReactiveCollection<InspectionBuilding*>& InspectionBuildings() { return _inspectionBuildings; }
    std::vector<AdministrativeBuilding*>& AdministrativeBuildings() { return _administrativeBuildings; }
    rx::ReactiveCollection<PlaneHangar*>& PlaneHangars() { return _planeHangars; }
    rx::ReactiveCollection<FuelDepot*>& FuelDepots() { return _fuelDepots; }
    std::vector<ATC*>& ATCList() { return _atcList; }
    rx::ReactiveCollection<VehicleDepot*>& VehicleDepots() { return _vehicleDepots; }
    std::vector<PAXService*>& PAXServices() { return _paxServices; }
    rx::ReactiveCollection<Worksite*>& Worksites() { return _worksites; }
    std::vector<Decoration*>& Decorations() { return _decorations; }
    rx::ReactiveCollection<Buildable*>& Buildables() { return _buildables; }
    rx::ReactiveCollection<Buildable*>& InactiveBuildables() { return _inactiveBuildables; }
    const std::vector<BuilderArea*>& AllAreas() const { return _allAreas; }
    void SetAllAreas(std::vector<BuilderArea*> areas) { _allAreas = std::move(areas); }
    BuilderArea* GateArea() const { return _gateArea; }
    void SetGateArea(BuilderArea* area) { _gateArea = area; }

    // From the builder configuration; null without one.
    const airport::DefaultBuildables* DefaultBuildables() const;
    airport::BuildableLevelRewardTable* BuildableLevelRewardTable() const;

    // Registers an active buildable in the collection of its kind (the first that matches, in the
    // order CheckInDesk, SecurityGate, PoliceControl, BoardingDesk, Ramp, GeneralAviationRamp,
    // Runway, Taxiway, SeatPackage (with its seats), Shop, AdministrativeBuilding, FuelStation,
    // CateringBuilding, FuelDepot, ATC, Worksite, Decoration, VehicleDepot, InspectionBuilding,
    // PAXService, PlaneHangar) and in Buildables. A kind outside the list is logged and refused
    // (NotImplementedException reported): nothing is registered.
    void AddNewBuildable(Buildable* newBuildable);
    // Nothing when the buildable is not in Buildables; a kind outside the list is refused before
    // anything is removed.
    void RemoveBuildable(Buildable* ownedBuildable);
    void AddInactiveBuildable(Buildable* newInactiveBuildable);
    void RemoveInactiveBuildable(Buildable* existingInactiveBuildable);
    // Changes at every registration or removal above: what is worked out over the placed
    // buildables may be kept while it stays.
    uint64_t PlacementVersion() const { return placementVersion_; }
    bool IsOwnedByPlayer(const Buildable* buildable) const;
    // The buildable stashes itself (back into the inventory), then dismantles its scene object.
    static void StashBuildable(Buildable* buildable);

    // From the level reward table; none (empty) without one.
    BuildableLevelingData* GetLevelingData(const BuildableConfiguration* buildable) const;
    std::vector<BuildableConfiguration*> GetBuildableUnlocked(int32_t level, bool featured) const;
    std::vector<std::pair<BuildableConfiguration*, int32_t>> GetBuildLimitIncrements(int32_t level, bool featured) const;
    // The default buildables' configurations of category Worksite or WorksiteExterior, in set order.
    std::vector<BuildableConfiguration*> GetAllWorksites() const;

    // A new airport: each default buildable, in set order, placed active at its default place,
    // marked default with the default skin, activated now (game time), initialized (equipment
    // numbered), registered and saved; then the last boarding desk is linked to the last ramp
    // (a set without either is reported and left unlinked) and the terminal floor rebuilt.
    void AddDefaultBuildablesToGame();
    Buildable* AddBuildableToGame(const DefaultBuildable& buildable, engine::Quaternion rotation, BuilderStatus status);
    // Instantiates the buildable of the template's kind under the infrastructure holder, at the
    // place, initialized from the status; not registered. Null (reported) for a template of no
    // placeable kind.
    Buildable* AddBuildableToGame(BuildableConfiguration& buildableTemplate, engine::Vector3 position, engine::Quaternion rotation,
                                  BuilderStatus status);
    // The same at the row's place and status, then the rest of the row restored.
    Buildable* AddBuildableToGame(BuildableConfiguration& buildableTemplate, const BuildableRow& databaseRow);
    // Its add-to-engine step when active, else its add-inactive step.
    static void AddBuildableToEngines(Buildable* buildable);

    // Every non-stashed buildable of the save, a kind at a time: control towers, shops, runways,
    // taxiways, fuel depots, decorations, fuel stations, seat packages, check-in desks, security
    // gates, police controls, catering, inspection and administrative buildings, ramps,
    // general-aviation ramps, boarding desks (after the ramps they link to), vehicle depots,
    // worksites, passenger services, plane hangars; then the terminal floor rebuilt.
    void LoadBuildablesFromSave(DatabaseUserSave& userSave);
    template <class Row>
    void LoadBuildableTypeFromSave(const std::vector<Row>& userSaveBuildables) {
        for (const Row& row : userSaveBuildables) LoadBuildableFromSave(row);
    }
    // A template id the game data do not hold is logged and the row skipped.
    void LoadBuildableFromSave(const BuildableRow& buildableRow);

    // Logs the terminal's overall hygiene. The hygiene bubbles and the following of the buildable
    // being placed come with the placer and the bubbles' views.
    void ToggleHygieneState(bool show);

    // The terminal's navigation mesh from the entries, the gate area and the placed interior
    // buildables (active or not), then the path store emptied. A floor that cannot be built is
    // logged as an error and the previous mesh kept; false then.
    bool RebuildTerminalNavMesh();
    // The same built on a worker thread while the load goes on: the floor's sources are taken now,
    // and the mesh is handed over (logged, set, the paths emptied) when anything first needs the
    // navigation mesh (engine::NavMesh's pending surface), so the game plays as with the above.
    void RebuildTerminalNavMeshAside();
    // One line for the log: the number of registered buildables and their configuration ids, in
    // registration order, and the number of inactive ones.
    std::string Describe() const;
    // Where the placed buildables stand, for the floor: the scene's fixed entries and gate area,
    // then every registered buildable.
    std::vector<DefaultBuildable> TerminalPlacements() const;

    // The boxes that block the terminal's floor: the enabled carving obstacles of the interior
    // construction sites.
    std::vector<engine::NavMeshBuildSource> TerminalObstacles() const;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class Kind, class List>
    static bool RemoveFrom(Buildable* buildable, List& list);
    void OnTerminalChanged(const Buildable* buildable);
    void CollectSceneObjects();
    void CreateAirportAreas();

    const BuilderConfigInfo* _builderConfig = nullptr;
    const GridInfo* _gridInfo = nullptr;
    engine::Transform* _infrastructureHolder = nullptr;

    rx::ReactiveCollection<CheckInDesk*> _checkInDesks;
    std::vector<SecurityGate*> _securityGates;
    std::vector<PoliceControl*> _policeControls;
    rx::ReactiveCollection<SeatPackage*> _seatPackages;
    rx::ReactiveCollection<WaitingPoint*> _waitingPoints;
    rx::ReactiveCollection<BoardingDesk*> _boardingDesks;
    std::vector<Entry*> _entries;
    rx::ReactiveCollection<Ramp*> _ramps;
    std::vector<GeneralAviationRamp*> _generalAviationRamps;
    std::vector<Runway*> _runways;
    std::vector<Taxiway*> _taxiways;
    rx::ReactiveCollection<Shop*> _shops;
    std::vector<FuelStation*> _fuelStations;
    rx::ReactiveCollection<CateringBuilding*> _cateringBuildings;
    rx::ReactiveCollection<InspectionBuilding*> _inspectionBuildings;
    std::vector<AdministrativeBuilding*> _administrativeBuildings;
    rx::ReactiveCollection<PlaneHangar*> _planeHangars;
    rx::ReactiveCollection<FuelDepot*> _fuelDepots;
    std::vector<ATC*> _atcList;
    rx::ReactiveCollection<VehicleDepot*> _vehicleDepots;
    std::vector<PAXService*> _paxServices;
    rx::ReactiveCollection<Worksite*> _worksites;
    std::vector<Decoration*> _decorations;
    rx::ReactiveCollection<Buildable*> _buildables;
    rx::ReactiveCollection<Buildable*> _inactiveBuildables;
    std::vector<BuilderArea*> _allAreas;
    BuilderArea* _gateArea = nullptr;

    // The places of the scene's fixed entries and gate area, for the floor.
    std::vector<DefaultBuildable> scenePlacements_;
    // Set by a change of the placed terminal buildables; the floor is rebuilt once, next frame.
    bool terminalChanged_ = false;
    uint64_t siteChanges_ = 0;  // the construction sites' obstacle changes seen
    uint64_t placementVersion_ = 0;
    // While the default buildables are placed or the save restored: the floor waits for the end.
    bool batchPlacing_ = false;
};

}  // namespace airport

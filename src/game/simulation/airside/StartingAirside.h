#pragma once
// The airside a new airport starts with: the runway and taxiway twins built straight from the
// content's default buildables (their authored points in world space, the taxiway's links wired
// and the base links installed, every expansion present and locked), the ramps with their
// boarding desks, and the fuel depots, fuel stations, catering and inspection buildings, all
// registered with the simulation. Placed buildables take this over once they exist; until then
// the owner of this object keeps the twins alive.
//
// The vehicle depot and the service buildings start without vehicles: the vehicle model houses
// and assigns their default vehicles once the vehicles are built from the content.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/core/TaxiwayExpansionType.h"

namespace airport {

class DefaultBuildable;
class DefaultBuildables;
class EngineBoardingDesk;
class EngineCateringBuilding;
class EngineFuelDepot;
class EngineFuelStation;
class EngineGeneralAviationRamp;
class EngineInspectionBuilding;
class EnginePoint;
class EngineRamp;
class EngineRunway;
class EngineTaxiway;
class EngineVehicleDepot;
class TaxiwayEngineExpansion;
class TaxiwayLink;

class StartingAirside {
public:
    // A taxiway link by its id, or null.
    using LinkLookup = std::function<TaxiwayLink*(std::string_view)>;

    // The set-up of one twin from its template placed at `placed` (settings, uid, world place and
    // authored points, upgrades at level 0), as both the starting airside and a placed buildable
    // give it; no registration. What the twin holds by address goes to the owned lists, which
    // must outlive the twin. Links named by a runway or a ramp are found through `links` (null
    // while there is no taxiway; a runway set up again later finds them).
    static void SetUpTaxiway(EngineTaxiway& twin, const DefaultBuildable& placed, const std::string& uid,
                             std::vector<std::unique_ptr<TaxiwayLink>>& ownedLinks,
                             std::vector<std::unique_ptr<TaxiwayEngineExpansion>>& ownedExpansions);
    // After the taxiway's registration: installs the base links (a new airport has bought no
    // expansion: their links wait until one is unlocked).
    static void InstallBaseLinks(EngineTaxiway& twin, const std::vector<std::unique_ptr<TaxiwayLink>>& links);
    static void SetUpRunway(EngineRunway& twin, const DefaultBuildable& placed, const std::string& uid, const LinkLookup& links);
    static void SetUpRamp(EngineRamp& twin, const DefaultBuildable& placed, const std::string& uid, const LinkLookup& links,
                          std::vector<std::unique_ptr<EnginePoint>>& ownedPoints);
    static void SetUpGeneralAviationRamp(EngineGeneralAviationRamp& twin, const DefaultBuildable& placed, const std::string& uid,
                                         const LinkLookup& links, std::vector<std::unique_ptr<EnginePoint>>& ownedPoints);
    static void SetUpBoardingDesk(EngineBoardingDesk& twin, const DefaultBuildable& placed, const std::string& uid,
                                  std::vector<std::unique_ptr<EnginePoint>>& ownedPoints);
    static void SetUpVehicleDepot(EngineVehicleDepot& twin, const DefaultBuildable& placed, const std::string& uid);
    static void SetUpFuelDepot(EngineFuelDepot& twin, const DefaultBuildable& placed, const std::string& uid);
    static void SetUpServiceBuilding(EngineFuelStation& twin, const DefaultBuildable& placed, const std::string& uid);
    static void SetUpServiceBuilding(EngineCateringBuilding& twin, const DefaultBuildable& placed, const std::string& uid);
    static void SetUpServiceBuilding(EngineInspectionBuilding& twin, const DefaultBuildable& placed, const std::string& uid);
    // A depot supplies the registered stations within its area of effect at the current game time;
    // each station then takes its depots.
    static void LinkFuelSupply(const std::vector<EngineFuelDepot*>& depots, const std::vector<EngineFuelStation*>& stations);

    // Builds and registers the twins. The content pack has checked the data (link ids, directions,
    // loops, one taxiway); a set without a runway or a taxiway builds whichever it has.
    static std::unique_ptr<StartingAirside> Build(const DefaultBuildables& defaults);
    // Unregisters the twins.
    ~StartingAirside();
    StartingAirside(const StartingAirside&) = delete;
    StartingAirside& operator=(const StartingAirside&) = delete;

    EngineRunway* Runway() const { return runway_.get(); }
    EngineTaxiway* Taxiway() const { return taxiway_.get(); }
    // In the order of the default set.
    const std::vector<std::unique_ptr<EngineRamp>>& Ramps() const { return ramps_; }
    const std::vector<std::unique_ptr<EngineGeneralAviationRamp>>& GeneralAviationRamps() const { return generalAviationRamps_; }
    // The passenger ramps' boarding desks (each ramp lists its own).
    const std::vector<std::unique_ptr<EngineBoardingDesk>>& BoardingDesks() const { return boardingDesks_; }
    const std::vector<std::unique_ptr<EngineVehicleDepot>>& VehicleDepots() const { return vehicleDepots_; }
    const std::vector<std::unique_ptr<EngineFuelDepot>>& FuelDepots() const { return fuelDepots_; }
    const std::vector<std::unique_ptr<EngineFuelStation>>& FuelStations() const { return fuelStations_; }
    const std::vector<std::unique_ptr<EngineCateringBuilding>>& CateringBuildings() const { return cateringBuildings_; }
    const std::vector<std::unique_ptr<EngineInspectionBuilding>>& InspectionBuildings() const { return inspectionBuildings_; }
    // Every link the taxiway has, installed or waiting for its expansion, in authored order.
    const std::vector<std::unique_ptr<TaxiwayLink>>& Links() const { return links_; }
    TaxiwayLink* FindLink(std::string_view id) const;
    // Buys an expansion at a game time, as its placed expansion does: unlocked, then its links
    // installed. False when the taxiway has no such expansion or it is already unlocked.
    bool UnlockExpansion(TaxiwayExpansionType type, int64_t unlockTime);
    // One line for the start-up log: what was placed.
    std::string Describe() const;

private:
    StartingAirside();
    void BuildRamps(const DefaultBuildables& defaults);
    void BuildServiceBuildings(const DefaultBuildables& defaults);

    std::vector<std::unique_ptr<TaxiwayLink>> links_;
    std::vector<std::unique_ptr<TaxiwayEngineExpansion>> expansions_;
    std::unique_ptr<EngineTaxiway> taxiway_;
    std::unique_ptr<EngineRunway> runway_;
    std::vector<std::unique_ptr<EnginePoint>> entryPoints_;
    std::vector<std::unique_ptr<EngineBoardingDesk>> boardingDesks_;
    std::vector<std::unique_ptr<EngineRamp>> ramps_;
    std::vector<std::unique_ptr<EngineGeneralAviationRamp>> generalAviationRamps_;
    std::vector<std::unique_ptr<EngineVehicleDepot>> vehicleDepots_;
    std::vector<std::unique_ptr<EngineFuelDepot>> fuelDepots_;
    std::vector<std::unique_ptr<EngineFuelStation>> fuelStations_;
    std::vector<std::unique_ptr<EngineCateringBuilding>> cateringBuildings_;
    std::vector<std::unique_ptr<EngineInspectionBuilding>> inspectionBuildings_;
};

}  // namespace airport

#pragma once
// The one registry of the simulated world, shared by the live engine and the offline replay: the
// engine buildables by kind, the aircraft, the flights, the passengers and the flights waiting to
// land; and the world-wide operations: daily equipment costs and shop rents, the catering refill,
// the flights of a day, and the resets that prepare the world for a replay. It lists objects, it
// never owns them; its lists are never cleared as a whole (a runtime reset aside).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "base/DateTime.h"
#include "engine/Vector3.h"
#include "rx/Observable.h"
#include "game/simulation/core/IEngineBuildable.h"

namespace airport {

class EngineAdministrativeBuilding;
class EngineATC;
class EngineBoardingDesk;
class EngineCateringBuilding;
class EngineCheckInDesk;
class EngineEntry;
class EngineFuelDepot;
class EngineFuelStation;
class EngineGeneralAviationRamp;
class EngineInspectionBuilding;
class EnginePAXService;
class EnginePassenger;
class EnginePlaneHangar;
class EnginePushbackTruck;
class EnginePoliceControl;
class EngineRamp;
class EngineRunway;
class EngineSeatPackage;
class EngineSecurityGate;
class EngineStairTruck;
class EngineShop;
class EngineTerminalGrid;
class EngineExteriorGrid;
class EngineTaxiway;
class EngineVehicleDepot;
class EngineWorksite;
class IEngineAircraft;
class IEngineEquipment;
class IEngineEquipmentWithQueue;
class IFlight;
class IPAXEngineEquipment;
class IPAXServiceEngineEquipment;
class PAXFlight;

// The faces of a shop or PAX service the gate area uses, worked out once when it is registered.
struct PAXServiceFaces {
    IPAXServiceEngineEquipment* pax = nullptr;
    IEngineEquipment* equipment = nullptr;
    IEngineEquipmentWithQueue* queue = nullptr;
    IPAXEngineEquipment* speed = nullptr;
    EngineShop* shop = nullptr;
    bool Complete() const { return pax && equipment && queue && speed; }
};

class SimulationEngine {
public:
    static constexpr const char* kDailyCostIcon = "SP_Icon_DailyCost";
    static constexpr const char* kRentIcon = "SP_Icon_IncomeRent";
    static constexpr const char* kShopEarningsIcon = "SP_Icon_IncomePAX";
    static constexpr const char* kAddMissingKindError = "AddNewEngineBuildable method: missing management of type ";
    static constexpr const char* kRemoveMissingKindError = "RemoveEquipment method: missing management of type ";

    static std::vector<IEngineAircraft*>& EngineAircraftList();
    // Each twin AddAircraft listed and each one RemoveAircraft took out, told once the list has
    // changed (the aircraft scene objects follow them). A twin already listed is not added again.
    static rx::Observable<IEngineAircraft*> EngineAircraftAdded();
    static rx::Observable<IEngineAircraft*> EngineAircraftRemoved();
    // The flights. Every call of the writable accessor counts as a change of the list (the
    // version grows), so that the offline replay knows when its index of the list is stale;
    // readers that change nothing use Flights().
    static std::vector<IFlight*>& FlightList();
    static const std::vector<IFlight*>& Flights();
    static uint64_t FlightListVersion();
    static std::vector<std::string>& AircraftWaitingForLanding();
    static std::vector<EnginePassenger*>& EnginePassengers();
    // The same list for readers that change nothing: the version does not grow.
    static const std::vector<EnginePassenger*>& Passengers();
    // Each passenger AddPassenger listed (live spawns and the offline replay's hand-over), told
    // once it is in the list.
    static rx::Observable<EnginePassenger*> EnginePassengerAdded();
    // Each listed passenger RemovePassenger took out, told once it has left the list (those who
    // followed it let go; its owner may free it afterwards).
    static rx::Observable<EnginePassenger*> EnginePassengerRemoved();
    // Grows with every change of the passenger list (and every use of its writable accessor).
    static uint64_t PassengersVersion();
    // Every engine buildable in the order added.
    static const std::vector<IEngineBuildable*>& EngineBuildables();
    // The buildables of one kind, in the order added.
    static const std::vector<IEngineBuildable*>& EngineBuildablesOfKind(EngineBuildableKind kind);
    static std::vector<EngineRunway*> EngineRunways();
    static std::vector<EngineTaxiway*> EngineTaxiways();
    // In registration order.
    static std::vector<EngineRamp*> EngineRamps();
    // The first registered passenger ramp with that UID; null when there is none.
    static EngineRamp* FindEngineRamp(const std::string& uid);
    static std::vector<EngineGeneralAviationRamp*> EngineGeneralAviationRamps();
    static std::vector<EngineShop*> EngineShops();
    static std::vector<EngineCateringBuilding*> EngineCateringBuildings();
    static std::vector<EngineFuelStation*> EngineFuelStations();
    static std::vector<EngineInspectionBuilding*> EngineInspectionBuildings();
    static std::vector<EngineFuelDepot*> EngineFuelDepots();
    static std::vector<EngineVehicleDepot*> EngineVehicleDepots();
    static std::vector<EngineCheckInDesk*> EngineCheckInDesks();
    static std::vector<EngineSecurityGate*> EngineSecurityGates();
    static std::vector<EnginePoliceControl*> EnginePoliceControls();
    // The same three lists without a copy, for a reader that changes no buildable while it reads
    // (a passenger's desk choice): valid until the next change of that kind's list.
    static const std::vector<EngineCheckInDesk*>& CheckInDeskList();
    static const std::vector<EngineSecurityGate*>& SecurityGateList();
    static const std::vector<EnginePoliceControl*>& PoliceControlList();
    static std::vector<EngineBoardingDesk*> EngineBoardingDesks();
    static std::vector<EnginePAXService*> EnginePAXServices();
    static std::vector<EngineSeatPackage*> EngineSeatPackages();
    // The faces of the registered shop or PAX service that is `service`; null when none is (it
    // is not, or no longer, in the world).
    static const PAXServiceFaces* FindRegisteredPAXService(const IPAXServiceEngineEquipment* service);
    static bool IsRegisteredSeatPackage(const EngineSeatPackage* package);
    // The terminal entrances, filed by the starting airport's set-up; never among EngineBuildables.
    static std::vector<EngineEntry*>& EngineEntries();
    // The terminal's cell grid, published by the terminal area (which owns it and withdraws it
    // when it goes); until then an empty grid without gate cells.
    static airport::EngineTerminalGrid& EngineTerminalGrid();
    static void SetEngineTerminalGrid(airport::EngineTerminalGrid* grid);
    static bool HasEngineTerminalGrid();
    // The airfield's cell grid, published by the exterior area; null until then.
    static airport::EngineExteriorGrid* EngineExteriorGrid();
    static void SetEngineExteriorGrid(airport::EngineExteriorGrid* grid);
    static size_t EngineATCCount();
    static std::vector<EngineATC*> EngineATCList();
    static std::vector<EngineAdministrativeBuilding*> EngineAdministrativeBuildings();
    static std::vector<EngineWorksite*> EngineWorksites();
    static std::vector<EnginePlaneHangar*> EnginePlaneHangars();

    // Files the buildable under its kind and in EngineBuildables. A buildable of no listed kind
    // throws std::logic_error (not implemented) and is registered nowhere.
    static void AddNewEngineBuildable(IEngineBuildable* newEngineBuildable);
    // The reverse; an object not listed leaves the lists unchanged.
    static void RemoveEquipment(IEngineBuildable* existingBuildable);
    static void AddAircraft(IEngineAircraft* engineAircraft);
    static void RemoveAircraft(IEngineAircraft* engineAircraft);
    static void AddPassenger(EnginePassenger* enginePassenger);
    // Takes the passenger out of its desk's current passengers, then out of the list.
    static void RemovePassenger(EnginePassenger* enginePassenger);
    // Passengers about to be freed that are out of the world: out of every desk's current and
    // waiting passengers and every registered aircraft's boarding calls, so that none points at them.
    // The list is sorted by address.
    static void ForgetPassengers(const std::vector<const EnginePassenger*>& sortedPassengers);
    // The engine passengers at most radius away from position, horizontally (heights ignored); a
    // passenger asking about its own position counts itself when it is in the list.
    static int32_t PassengersCountAroundPosition(engine::Vector3 position, int32_t radius);

    // The passenger flights planned (theoretical landing start) on the UTC calendar day of date.
    static std::vector<PAXFlight*> GetFlights(const DateTime& date);
    // The first aircraft whose flight belongs to the contract, or null.
    static IEngineAircraft* GetContractCurrentAircraft(const std::string& contractId);

    // Charges every paying equipment's daily costs at game time `time`, books shop rents and
    // starts the shops' new day; gives the rents. Closed equipment pays on the day it was closed
    // and the next one only. Equipment with a cost but no ledger id is reported as an issue and
    // pays nothing. notify: show the totals as messages (the HUD brings them).
    static int64_t PayEquipmentsDailyCostsAndGetRentEarnings(int64_t time, bool notify);
    // Pays the equipment's operations whatever the balance; gives their sum after paying (<= 0).
    static int64_t ProcessEquipmentDailyCost(IEngineEquipment& equipment, int64_t time);
    // Earns the shop's daily rent; gives it.
    static int64_t ProcessShopDailyEarnings(EngineShop& shop, int64_t time);
    static void RefillCateringBuildings(int64_t lastRefillDate, int64_t currentDate);
    static void SaveEquipmentsWear();

    // The daily processing of the game day of `time`, once per day: a day at or before the last
    // one booked is skipped (false). Otherwise its costs and rents are booked (the processing
    // above) and it becomes the last day booked: in play in one transaction of the save together
    // with the save's record of the day, so that a stop never leaves a day booked in part or
    // without its record (false when that transaction was rolled back); during a replay into its
    // result, whose batch save writes the record with the money. The time manager calls it at
    // 23:59 of each day, the replay for each whole day it covers.
    static bool BookDailyProcessing(int64_t time, bool notify);
    // The last game day whose daily processing is booked: this run's, else the open save's
    // record; none without either.
    static std::optional<int64_t> LastDailyProcessingDay();
    // Drops this run's day (a batch save that held it was rolled back): the save's counts again.
    static void ForgetDailyProcessingDay();

    // The airport's built-in pushback truck (not owned; null until the start-up builds it).
    static EnginePushbackTruck* DefaultPushbackTruck();
    static void SetDefaultPushbackTruck(EnginePushbackTruck* truck);
    // The stair trucks of the vehicle depots that have their required agents, depot by depot.
    static std::vector<EngineStairTruck*> GetAllUsableStairTrucks();
    // The same for the pushback trucks, followed by the default pushback truck.
    static std::vector<EnginePushbackTruck*> GetAllUsablePushbackTrucks();

    // Reset on every usable pushback and stair truck.
    static void ResetGlobalTrucks();
    static void ResetFlights();
    static void ResetEquipments();
    // The three resets above: every listed object back to its initial simulation state. No list
    // changes its count.
    static void ResetGame();
};

}  // namespace airport

/*
 * Creates, restores, assigns, sells and tears down the vehicles of a placed depot. A DepotVehicle
 * record in owned_ joins a simulation twin to a scene object, while allTrucks_ and the twin's kind
 * lists hold plain pointers. Purchase and restore both pass through MakeVehicle, AddToKindLists,
 * owned_ and then allTrucks_; removal frees the record last. The link to a service building is
 * held on the vehicle's scene object and in the building, so assigning and releasing must update
 * both sides. Assignments made while the save is loading are not written back.
 */
#include "game/scene/buildables/services/VehicleDepot.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <unordered_set>

#include "game/scene/buildables/PlacedKinds.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelStation.h"
#include "game/scene/buildables/services/IServiceEquipment.h"
#include "game/scene/buildables/services/InspectionBuilding.h"
#include "game/scene/buildables/services/UpgradeRows.h"
#include "game/scene/buildables/services/VehicleHelpers.h"
#include "base/StringUtils.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/data/config/VehicleInfo.h"
#include "platform/localization/Localization.h"
#include "game/services/progression/CurrencyManager.h"
#include "game/services/progression/FinancialOperation.h"
#include "game/save/rows/VehicleRow.h"
#include "game/scene/buildables/registry/GameEngineGlobalVehiclesManager.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/analytics/Analytics.h"
#include "game/simulation/airside/StartingAirside.h"
#include "game/simulation/vehicles/GlobalUpgradesManager.h"
#include "game/simulation/vehicles/EngineCateringTruck.h"
#include "game/simulation/vehicles/EngineFuelTruck.h"
#include "game/simulation/vehicles/EngineInspectionCar.h"
#include "game/simulation/vehicles/EnginePushbackTruck.h"
#include "game/simulation/vehicles/EngineStairTruck.h"
#include "game/scene/views/vehicles/CateringTruck.h"
#include "game/scene/views/vehicles/FuelTruck.h"
#include "game/scene/views/vehicles/InspectionCar.h"
#include "game/scene/views/vehicles/PushbackTruck.h"
#include "game/scene/views/vehicles/StairTruck.h"
#include "game/scene/views/audio/AudioControllers.h"

namespace airport {
namespace {

// The twin's class chosen here must match the one AddKindView casts to for the same type. A new
// kind also needs its case in AddToKindLists, RemoveFromKindLists and AddNewTruck. None, or a
// value outside the enum, gives null, which MakeVehicle turns into an exception.
std::unique_ptr<IEngineVehicle> MakeEngineVehicle(VehicleType type) {
    switch (type) {
        case VehicleType::FuelTruck: return std::make_unique<EngineFuelTruck>();
        case VehicleType::CateringTruck: return std::make_unique<EngineCateringTruck>();
        case VehicleType::InspectionCar: return std::make_unique<EngineInspectionCar>();
        case VehicleType::PushBackTruck: return std::make_unique<EnginePushbackTruck>();
        case VehicleType::StairTruck: return std::make_unique<EngineStairTruck>();
        case VehicleType::None: break;
    }
    return nullptr;
}

template <class TView, class TEngine>
IVehicle* View(engine::GameObject& object, IEngineVehicle* twin) {
    auto* view = object.AddComponent<TView>();
    // The cast is unchecked: it holds because the twin was made by MakeEngineVehicle from the same
    // VehicleType that picked this template's arguments. A mismatched pair would be undefined
    // behaviour.
    view->SetEngineVehicle(static_cast<TEngine*>(twin));
    return view;
}

// The kind's scene object on `object`, stepping the twin.
IVehicle* AddKindView(engine::GameObject& object, IEngineVehicle* twin, VehicleType type) {
    switch (type) {
        case VehicleType::FuelTruck: return View<FuelTruck, EngineFuelTruck>(object, twin);
        case VehicleType::CateringTruck: return View<CateringTruck, EngineCateringTruck>(object, twin);
        case VehicleType::InspectionCar: return View<InspectionCar, EngineInspectionCar>(object, twin);
        case VehicleType::PushBackTruck: return View<PushbackTruck, EnginePushbackTruck>(object, twin);
        case VehicleType::StairTruck: return View<StairTruck, EngineStairTruck>(object, twin);
        case VehicleType::None: break;
    }
    return nullptr;
}

// The kind's scene object on `object`, stepping the twin, with its engine sound.
IVehicle* AddView(engine::GameObject& object, DepotVehicle& truck) {
    IEngineVehicle* twin = truck.Engine.get();
    IVehicle* view = AddKindView(object, twin, truck.Type);
    ServiceVehicleAudioController::AddTo(object, twin);
    return view;
}

// Bounds the random draws in NewVehicleId before it falls back to counting upwards.
constexpr int kIdDraws = 1000;

// Null when there is no engine instance, so callers test the result before touching the
// airport-wide lists.
GameEngineGlobalVehiclesManager* GlobalVehicles() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->GlobalVehiclesManager() : nullptr;
}

template <class Ref>
void EraseRef(std::vector<Ref>& list, const engine::GameObject* object) {
    // References whose object is already gone are dropped in the same pass, so one removal also
    // clears out earlier dead entries.
    std::erase_if(list, [object](const Ref& ref) { return !ref || ref->gameObject() == object; });
}

}  // namespace

const std::string& DepotVehicle::Id() const {
    // The method returns a reference, so the case without a scene object needs a string that
    // outlives the call.
    static const std::string none;
    const IVehicle* view = LiveView();
    return view ? view->VehicleId() : none;
}

int32_t DepotVehicle::Index() const {
    // Like the id, the depot and the parking spot, the index is held by the scene object; once
    // that is gone the readers give 0, an empty id or null.
    const IVehicle* view = LiveView();
    return view ? view->VehicleIndex() : 0;
}

VehicleDepot* DepotVehicle::Depot() const {
    const IVehicle* view = LiveView();
    return view ? view->AssociatedVehicleDepot() : nullptr;
}

engine::Transform* DepotVehicle::ParkingSpot() const {
    const IVehicle* view = LiveView();
    return view ? view->ParkingSpot() : nullptr;
}

IServiceEquipment* DepotVehicle::AssignedServiceEquipment() const {
    // Null both for a vehicle without a live scene object and for one whose scene object is not an
    // IServiceVehicle.
    const auto* service = dynamic_cast<const IServiceVehicle*>(LiveView());
    return service ? service->AssignedServiceEquipment() : nullptr;
}

// The row's id, depot and building are read through the scene object, so the row must be built
// while that object is alive. An unassigned vehicle is saved with no building at all, not with an
// empty uid.
VehicleRow DepotVehicle::Save() const {
    std::optional<std::string> building;
    if (const IServiceEquipment* assigned = AssignedServiceEquipment()) building = assigned->ServiceUID();
    VehicleDepot* depot = Depot();
    return VehicleRow(Id(), Type, CreationTime, depot ? depot->UID() : std::string(), Engine ? Engine->AssignedAgentsCount().Value() : 0,
                      building);
}

namespace {
// The record of the vehicle's building on its scene object (service vehicles only).
void RecordBuilding(DepotVehicle& truck, IServiceEquipment* service, Buildable* building) {
    // The building is noted twice: on the scene object, where AssignedServiceEquipment reads it,
    // and in BuildingToRelease, which ReleaseAll falls back on when the scene object went first.
    // Neither step tells the building itself; callers do that with AddVehicle, RemoveVehicle or
    // ForgetVehicle.
    if (auto* view = dynamic_cast<IServiceVehicle*>(truck.LiveView())) view->RecordServiceEquipment(service, building);
    truck.BuildingToRelease = service ? engine::Ref<Buildable>(building) : engine::Ref<Buildable>();
}
}  // namespace

std::vector<IEquipment*> VehicleDepot::GetListOfSameEquipments() const {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    return registry ? placed_kinds::SameKind(registry->VehicleDepots()) : std::vector<IEquipment*>{};
}

void VehicleDepot::InitializeFromSave(BuilderStatus status) {
    // The flag keeps a repeated initialization from setting up the same twin twice. The setup runs
    // before the base initialization, as in ServiceEquipment.
    if (!twinSetUp_) {
        StartingAirside::SetUpVehicleDepot(Twin(), placed_kinds::PlacedTemplate(*this), placed_kinds::SetUpUid(*this));
        twinSetUp_ = true;
    }
    Equipment::InitializeFromSave(status);
}

void VehicleDepot::Initialize() {
    Equipment::Initialize();
    // A new depot starts from the initial number of slots; for a saved one RestoreInfoFromSave
    // sets the number found in its row.
    Twin().ParkingSlotsUnlocked.SetValue(Twin().InitialParkingSlotsAmount());
}

void VehicleDepot::RestoreInfoFromSave(const BuildableRow& row) {
    Equipment::RestoreInfoFromSave(row);
    // A row of another type leaves the slots and agents as they are, while the vehicles below are
    // still fetched by the depot's uid.
    if (const auto* depot = dynamic_cast<const VehicleDepotRow*>(&row)) {
        Twin().ParkingSlotsUnlocked.SetValue(depot->ParkingSlotsUnlocked());
        Twin().LoadMaintenanceAgentsAssignedFromSave(depot->MaintenanceAgentsAssigned());
    }
    // The depot's agent total is loaded before its vehicles, which then take their own saved
    // shares directly from their rows instead of having the total distributed again.
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) RestoreTrucks(save->FetchVehiclesFromSave(UID()));
}

int32_t VehicleDepot::CountOf(VehicleType type) const {
    return static_cast<int32_t>(std::count_if(allTrucks_.begin(), allTrucks_.end(), [type](const auto& truck) { return truck->Type == type; }));
}

const std::vector<VehicleInfo*>& VehicleDepot::TrucksInCatalog() const {
    // Gives the reference something lasting to point to when there is no configuration or no depot
    // template.
    static const std::vector<VehicleInfo*> none;
    const VehicleDepotPoints* points = Configuration() ? Configuration()->Template().VehicleDepot() : nullptr;
    return points ? points->DefaultVehicles : none;
}

VehicleInfo* VehicleDepot::CatalogueEntry(VehicleType type) const {
    // The first entry of the type wins, and null entries are skipped. No match gives null, which
    // makes AddNewTruck return null and RestoreTrucks skip the row.
    for (VehicleInfo* info : TrucksInCatalog())
        if (info && info->GetVehicleType() == type) return info;
    return nullptr;
}

// Finds the lowest free number from 1 within the type, so a sold vehicle's number is used again:
// with fuel trucks 1 and 3 the next is 2, with 1 and 2 it is 3. Other types are numbered
// separately.
int32_t VehicleDepot::GetNextAvailableIndex(VehicleType type) const {
    std::vector<int32_t> used;
    for (const auto& truck : allTrucks_)
        if (truck->Type == type) used.push_back(truck->Index());
    int32_t k = 1;
    while (std::find(used.begin(), used.end(), k) != used.end()) ++k;
    return k;
}

engine::Transform* VehicleDepot::GetFirstEmptyParkingSpot() {
    const VehicleDepotPoints* points = Configuration() ? Configuration()->Template().VehicleDepot() : nullptr;
    const size_t n = static_cast<size_t>(allTrucks_.Count());
    AuthoredTransform authored;
    // Indexes past the authored spots use the default one: with 4 authored spots, n = 3 takes the
    // last and n = 4 the default.
    if (points) authored = n < points->parkingSpots.size() ? points->parkingSpots[n] : points->defaultParkingSpot;
    const WorldTransform at = placed_kinds::PlacedTemplate(*this).LocalToWorld(authored);
    // The spot is a child of the depot's transform and so moves with the depot, while the
    // vehicle's own object is created without a parent.
    engine::GameObject* spot = engine::GameObject::Create(gameObject()->Name() + "_ParkingSpot", transform());
    spot->transform()->SetPositionAndRotation(at.Position, at.Rotation);
    // Kept so that ReleaseAll can destroy the spots that are still there when the depot goes.
    spots_.emplace_back(spot);
    return spot->transform();
}

std::unique_ptr<DepotVehicle> VehicleDepot::MakeVehicle(VehicleInfo& info, int64_t creationTime) {
    auto truck = std::make_unique<DepotVehicle>();
    truck->Type = info.GetVehicleType();
    truck->Info = &info;
    truck->Engine = MakeEngineVehicle(truck->Type);
    // Thrown before any spot or scene object exists, so a refused type leaves nothing behind in
    // the scene.
    if (!truck->Engine) throw std::invalid_argument("truckType");
    // The vehicle is not in allTrucks_ yet, so its own number cannot get in the way of the search.
    const int32_t index = GetNextAvailableIndex(truck->Type);
    truck->CreationTime = creationTime;
    engine::Transform* spot = GetFirstEmptyParkingSpot();
    // The twin receives the spot's transform here, which is why the spots are destroyed after the
    // twins in ReleaseAll.
    truck->Engine->Init(spot, creationTime);
    // Without an airport-wide level of the kind, the catalogue's vehicle drives.
    if (!truck->Engine->GetVehicleInfo()) truck->Engine->UpdateVehicleInfo(&info);
    engine::GameObject* object = engine::GameObject::Create(gameObject()->Name() + "_Vehicle");
    object->transform()->SetPositionAndRotation(spot->Position(), spot->Rotation());
    truck->Object = engine::Ref<engine::GameObject>(object);
    // AddView reads the record's twin and type, so both have to be set by now. The vehicle id is
    // left to the callers: a purchase draws a new one, a restore takes the saved one.
    truck->View = AddView(*object, *truck);
    if (truck->View) {
        truck->View->SetVehicleOwner(this);
        truck->View->SetVehicleDepot(this, index);
        truck->View->SetParkingSpot(spot);
    }
    return truck;
}

// Pushback and stair trucks are listed twice, in the depot's twin and in the airport-wide lists of
// scene objects; the other kinds go into the twin's lists alone. RemoveFromKindLists has to mirror
// each case.
void VehicleDepot::AddToKindLists(DepotVehicle& truck) {
    IEngineVehicle* twin = truck.Engine.get();
    switch (truck.Type) {
        case VehicleType::FuelTruck: Twin().FuelTrucks.Add(twin); break;
        case VehicleType::CateringTruck: Twin().CateringTrucks.Add(twin); break;
        case VehicleType::InspectionCar: Twin().InspectionCars.Add(twin); break;
        case VehicleType::PushBackTruck:
            Twin().PushbackTrucks.Add(static_cast<EnginePushbackTruck*>(twin));
            if (GameEngineGlobalVehiclesManager* global = GlobalVehicles(); global && truck.Object)
                global->PushbackTrucks().emplace_back(truck.Object->GetComponent<PushbackTruck>());
            break;
        case VehicleType::StairTruck:
            Twin().StairTrucks.Add(static_cast<EngineStairTruck*>(twin));
            if (GameEngineGlobalVehiclesManager* global = GlobalVehicles(); global && truck.Object)
                global->StairTrucks().emplace_back(truck.Object->GetComponent<StairTruck>());
            break;
        case VehicleType::None: throw std::invalid_argument("VehicleType");
    }
    // Published once the kind lists hold the vehicle, so a listener finds it there. It is not in
    // allTrucks_ yet, because both callers add it after this method returns.
    VehicleHelpers::PublishServiceVehicleAdded(truck);
}

// Must run while the vehicle's scene object still exists, since EraseRef finds the airport-wide
// entry by comparing against that object.
void VehicleDepot::RemoveFromKindLists(DepotVehicle& truck) {
    IEngineVehicle* twin = truck.Engine.get();
    switch (truck.Type) {
        case VehicleType::FuelTruck: Twin().FuelTrucks.Remove(twin); break;
        case VehicleType::CateringTruck: Twin().CateringTrucks.Remove(twin); break;
        case VehicleType::InspectionCar: Twin().InspectionCars.Remove(twin); break;
        case VehicleType::PushBackTruck:
            Twin().PushbackTrucks.Remove(static_cast<EnginePushbackTruck*>(twin));
            if (GameEngineGlobalVehiclesManager* global = GlobalVehicles()) EraseRef(global->PushbackTrucks(), truck.Object.Get());
            break;
        case VehicleType::StairTruck:
            Twin().StairTrucks.Remove(static_cast<EngineStairTruck*>(twin));
            if (GameEngineGlobalVehiclesManager* global = GlobalVehicles()) EraseRef(global->StairTrucks(), truck.Object.Get());
            break;
        case VehicleType::None: break;
    }
}

DepotVehicle* VehicleDepot::AddNewTruck(VehicleType truckType) {
    // Types a depot cannot buy throw, whereas an allowed type missing from this depot's catalogue
    // returns null below.
    switch (truckType) {
        case VehicleType::FuelTruck:
        case VehicleType::CateringTruck:
        case VehicleType::InspectionCar:
        case VehicleType::PushBackTruck:
        case VehicleType::StairTruck: break;
        default:
            throw std::invalid_argument("A depot buys only fuel trucks, catering trucks, inspection cars, pushback trucks and stair trucks, not " +
                                        std::to_string(static_cast<int32_t>(truckType)) + " (Parameter 'truckType')");
    }
    VehicleInfo* info = CatalogueEntry(truckType);
    if (!info) return nullptr;
    std::unique_ptr<DepotVehicle> truck = MakeVehicle(*info, GameEngine::GetTime());
    // The id is set before the vehicle is published, listed or saved, so whatever reads it
    // afterwards sees the final one.
    if (truck->View) truck->View->InitVehicleId(NewVehicleId(truckType));
    AddToKindLists(*truck);
    if (truckType == VehicleType::PushBackTruck) {
        GameEngineBuildableManager* registry = placed_kinds::Registry();
        const int32_t ramps = registry ? registry->Ramps().Count() : 0;
        // The 1 added is the vehicle being bought, which CountOf cannot see until it joins
        // allTrucks_.
        Analytics::LogEvent(PushbackBoughtEvent, true, false,
                            {{PushbackAmountParam, CountOf(VehicleType::PushBackTruck) + 1}, {RampAmountParam, ramps},
                             {PushbackAssignedAmountParam, 0}});
    }
    const int32_t required = truck->Engine->RequiredAgentsCount();
    // The depot's total grows by what the new vehicle requires, up to the maximum: with 4 held, 2
    // required and a maximum of 10 it becomes 6; with 9 held it stops at 10. The new vehicle is
    // not in allTrucks_ yet, so any distribution this sets off concerns the earlier ones, and the
    // new one gets its agents on the next line.
    UpdateMaintenanceAgentsAssigned(std::min(Twin().MaintenanceAgentsAssigned.Value() + required, MaxAgentCount()));
    truck->Engine->AssignAgents(required);
    // The plain pointer stays valid after the move, because owned_ takes over the pointer and not
    // a copy of the record.
    DepotVehicle* raw = truck.get();
    owned_.push_back(std::move(truck));
    // Saved before it is told, so that a screen reacting to it finds its row.
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->AddVehicle(raw->Save());
    allTrucks_.Add(raw);
    return raw;
}

void VehicleDepot::RestoreTrucks(const std::vector<VehicleRow>& rows) {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    for (const VehicleRow& row : rows) {
        VehicleType type = VehicleType::None;
        // A row whose type cannot be read is skipped, so that one bad row does not stop the rest
        // of the depot from loading.
        try {
            type = row.VehicleType();
        } catch (const std::exception&) {
            continue;
        }
        VehicleInfo* info = CatalogueEntry(type);
        if (!info) continue;
        std::unique_ptr<DepotVehicle> truck = MakeVehicle(*info, row.CreationTime());
        if (truck->View) truck->View->InitVehicleId(row.VehicleId());
        truck->Engine->AssignAgents(row.AssignedAgents());
        AddToKindLists(*truck);
        DepotVehicle* raw = truck.get();
        owned_.push_back(std::move(truck));
        allTrucks_.Add(raw);
        // The vehicle is fully listed by now, so a skip here leaves it in the depot without a
        // building.
        if (!raw->IsServiceVehicle() || !row.AssignedServiceEquipment() || !registry) continue;
        // Its saved building among the placed ones (restored before the depots); none leaves it unassigned.
        Buildable* building = nullptr;
        const std::string& uid = *row.AssignedServiceEquipment();
        auto find = [&](auto& collection) {
            for (auto* placed : collection)
                if (placed && placed->UID() == uid) building = placed;
        };
        if (type == VehicleType::FuelTruck) find(registry->FuelStations());
        if (type == VehicleType::CateringTruck) find(registry->CateringBuildings());
        if (type == VehicleType::InspectionCar) find(registry->InspectionBuildings());
        // The building needs the vehicle's twin and scene object, so the assignment comes last.
        // While the save is still loading, neither the link nor the building's vehicle count is
        // written back.
        SetServiceEquipment(*raw, building);
    }
}

// Takes the vehicle out of everything that points to it, then frees it; the reference passed in is
// dangling after the last line. The save row is not touched, so SellVehicle and Sell delete it
// themselves. A vehicle the depot does not own is ignored.
void VehicleDepot::RemoveSingleVehicle(DepotVehicle& truck) {
    auto it = std::find_if(owned_.begin(), owned_.end(), [&truck](const auto& owned) { return owned.get() == &truck; });
    if (it == owned_.end()) return;
    // The building looks the vehicle up by its twin, so this has to happen while the twin is
    // alive.
    if (IServiceEquipment* building = truck.AssignedServiceEquipment()) building->RemoveVehicle(truck);
    RecordBuilding(truck, nullptr, nullptr);
    RemoveFromKindLists(truck);
    // The total does not rise here, so UpdateMaintenanceAgentsAssigned hands out no agents, even
    // though the leaving vehicle is still counted in the list.
    UpdateMaintenanceAgentsAssigned(std::max(0, Twin().MaintenanceAgentsAssigned.Value() - truck.Engine->RequiredAgentsCount()));
    // The spot is read off the scene object before that goes.
    engine::Transform* spot = truck.ParkingSpot();
    // The scene object holds a plain pointer to the twin, so it is destroyed before the record
    // that owns the twin.
    if (truck.Object) engine::Object::DestroyImmediate(truck.Object.Get());
    if (spot) engine::Object::DestroyImmediate(spot->gameObject());
    // Off the list first, freed second: allTrucks_ never holds a pointer to a freed record.
    allTrucks_.Remove(&truck);
    // Searched again because the calls in between could have changed owned_ and left the first
    // iterator stale.
    owned_.erase(std::find_if(owned_.begin(), owned_.end(), [&truck](const auto& owned) { return owned.get() == &truck; }));
}

// Builds the id from depot uid, type, game time and a number: at game time 5000 with a draw of 37
// it ends in "_5000_37". Numbers already held by a saved row or by a vehicle of this depot are
// passed over. Purchases in the same game second share the stem, so the number alone tells them
// apart.
std::string VehicleDepot::NewVehicleId(VehicleType type) const {
    std::unordered_set<std::string> held;
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen())
        for (const VehicleRow& row : save->FetchVehiclesFromSave("")) held.insert(row.VehicleId());
    for (const auto& truck : allTrucks_) held.insert(truck->Id());
    const std::string stem = UID() + "_" + std::string(Tinkerholt::Extensions::EnumNames<VehicleType>::Name(type)) + "_" +
                             std::to_string(GameEngine::GetTime()) + "_";
    std::string id;
    for (int draw = 0; draw < kIdDraws; ++draw) {
        id = stem + std::to_string(engine::Random::Range(0, 1000));
        if (!held.count(id)) return id;
    }
    // Every draw of that second taken (a thousand vehicles bought in one game second): the first
    // free number past them, so that the loop ends.
    for (int next = 1000;; ++next)
        if (id = stem + std::to_string(next); !held.count(id)) return id;
}

// Refuses, with a popup, to let the airport's last stair truck go. The count covers the live
// entries of the airport-wide list and not just this depot; with two or more, the sale may go
// ahead.
bool VehicleDepot::CanSellVehicle(const IVehicle& vehicle) {
    if (vehicle.VehicleType() != VehicleType::StairTruck) return true;
    GameEngineGlobalVehiclesManager* global = GlobalVehicles();
    const auto stairTrucks = global ? std::count_if(global->StairTrucks().begin(), global->StairTrucks().end(), [](const auto& ref) { return static_cast<bool>(ref); }) : 0;
    if (stairTrucks != 1) return true;
    UIManager::OpenGenericFeedbackPopup(StringUtils::Replace(platform::Localization::Translate(LastEquipmentErrorLocKey), "#EQUIPMENT",
                                                             platform::Localization::Translate("BaseTranslation/StairTruck")));
    return false;
}

void VehicleDepot::SellVehicle(IVehicle& vehicle) {
    // The caller knows the scene object, so the record is found through it; a vehicle of another
    // depot is ignored.
    auto it = std::find_if(allTrucks_.begin(), allTrucks_.end(), [&vehicle](DepotVehicle* owned) { return owned->View == &vehicle; });
    if (it == allTrucks_.end()) return;
    DepotVehicle& truck = **it;
    const VehicleType type = truck.Type;
    // Logged before the removal, so the amount still includes the vehicle being sold.
    Analytics::LogEvent(VehicleSoldEvent, true, false,
                        {{VehicleAmountParam, allTrucks_.Count()},
                         {VehicleTypeSoldParam, std::string(Tinkerholt::Extensions::EnumNames<VehicleType>::Name(type))}});
    // The id and the catalogue entry are taken now because RemoveSingleVehicle frees the record,
    // and both are needed afterwards for the save row and the payment.
    const std::string id = truck.Id();
    const VehicleInfo* info = truck.Info;
    // Out of its building, the kind's and the airport's lists and the depot; its object goes.
    RemoveSingleVehicle(truck);
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->RemoveVehicle(id);
    if (info)
        CurrencyManager::Earn(FinancialOperation(FinancialOperationId::VehicleSale, CurrencyManager::GetInfo(CurrencyType::Dollar),
                                                 info->SellingPrice(), info->GetFinancialOperationCategory(), true),
                              "none");
}

void VehicleDepot::SaveAllTrucks() const {
    std::vector<VehicleRow> rows;
    for (const auto& truck : allTrucks_) rows.push_back(truck->Save());
    // The rows go to the save in one call, and an empty depot writes nothing.
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen(); save && !rows.empty()) save->AddVehicles(rows);
}

void VehicleDepot::SetAllVehiclesVisible(bool visible) {
    for (const auto& truck : allTrucks_)
        if (truck->Object) truck->Object->SetActive(visible);
}

int32_t VehicleDepot::MaxAgentCount() const {
    const EngineVehicleDepotMaintenanceAgentCountUpgrade* count = Twin().MaintenanceAgentCountUpgrade();
    // Without the count upgrade there is no limit, so the std::min in AddNewTruck leaves the total
    // as computed.
    return count ? count->GetMaxAgentCount(GameEngine::GetTime()) : std::numeric_limits<int32_t>::max();
}

// Sets the depot's total and hands agents to the vehicles only when the total passes from too few
// to enough. With a need of 6, going from 3 to 7 offers the 4 new agents in list order; going from
// 3 to 5 or from 6 to 8 changes the total alone.
void VehicleDepot::UpdateMaintenanceAgentsAssigned(int32_t newMaintenanceAgents) {
    int32_t needed = 0;
    for (const auto& truck : allTrucks_) needed += truck->Engine->RequiredAgentsCount();
    const int32_t old = Twin().MaintenanceAgentsAssigned.Value();
    Twin().MaintenanceAgentsAssigned.SetValue(newMaintenanceAgents);
    if (!(needed <= newMaintenanceAgents && old < needed)) return;
    int32_t d = newMaintenanceAgents - old;
    for (const auto& truck : allTrucks_) {
        if (d <= 0) break;
        // AssignAgents returns how many the vehicle took, and the rest is offered to the next one.
        // With 4 to hand out, a vehicle taking 1 leaves 3.
        d -= truck->Engine->AssignAgents(d);
    }
}

// UpdateMaintenanceAgentsAssigned makes no save call, so this is the step that writes the depot's
// total and the vehicles' shares together.
void VehicleDepot::SaveAssignedMaintenanceAgents() const {
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    if (!save) return;
    save->UpdateMaintenanceAgentCount(UID(), Twin().MaintenanceAgentsAssigned.Value());
    for (const auto& truck : allTrucks_) save->UpdateVehicleAgents(truck->Id(), truck->Engine->AssignedAgentsCount().Value());
}

void VehicleDepot::SendParkingStatusAnalytics() const {
    Analytics::LogEvent(ParkingStatusEvent, true, false,
                        {{AgentMaintenanceAmountParam, Twin().MaintenanceAgentsAssigned.Value()},
                         {VehicleAmountParam, allTrucks_.Count()},
                         {SlotParkingAmountParam, ParkingSlotCount()},
                         {DailyCostParam, Twin().DailyCost()}});
}

// Available here means without a building: the vehicle's status is not looked at, unlike in
// GetFirstAssignedAvailableServiceVehicle. The order is that of the depots, then of their
// vehicles.
DepotVehicle* VehicleDepot::GetFirstAvailableVehicle(VehicleType type) {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry) return nullptr;
    for (VehicleDepot* depot : registry->VehicleDepots()) {
        if (!depot) continue;
        for (const auto& truck : depot->allTrucks_)
            if (truck->Type == type && !truck->AssignedServiceEquipment()) return truck;
    }
    return nullptr;
}

DepotVehicle* VehicleDepot::GetFirstAssignedAvailableServiceVehicle(const IServiceEquipment& building) {
    GameEngineBuildableManager* registry = placed_kinds::Registry();
    if (!registry) return nullptr;
    for (VehicleDepot* depot : registry->VehicleDepots()) {
        if (!depot) continue;
        // A vehicle out on a job is passed over, so a building lowering its count may find none to
        // release and keep it.
        for (const auto& truck : depot->allTrucks_)
            if (truck->AssignedServiceEquipment() == &building && truck->Engine->Status().Value() == VehicleStatus::Available)
                return truck;
    }
    return nullptr;
}

void VehicleDepot::SetServiceEquipment(DepotVehicle& truck, Buildable* building) {
    auto* service = dynamic_cast<IServiceEquipment*>(building);
    // A building of another vehicle kind is treated as no building, so the vehicle is recorded and
    // saved as unassigned.
    if (service && service->ServiceVehicleType() != truck.Type) service = nullptr;
    // Recorded before the building is told, so whatever reacts to the building's new count already
    // sees the vehicle as assigned.
    RecordBuilding(truck, service, service ? building : nullptr);
    if (service) service->AddVehicle(truck);
    // During loading the link has just been read from the row, so writing it back is pointless.
    // ServiceEquipment writes the links of the starting airport's vehicles itself for this reason.
    if (!GameInitializationStatus::SaveFileLoaded().Value()) return;
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen())
        save->UpdateAssignedServiceEquipment(truck.Id(), service ? std::optional<std::string>(service->ServiceUID()) : std::nullopt);
}

void VehicleDepot::UnassignServiceEquipment(DepotVehicle& truck) {
    // Held in a local because RecordBuilding clears the link before the building is told to drop
    // the vehicle.
    IServiceEquipment* service = truck.AssignedServiceEquipment();
    if (!service) return;
    RecordBuilding(truck, nullptr, nullptr);
    service->RemoveVehicle(truck);
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateAssignedServiceEquipment(truck.Id(), std::nullopt);
}

bool VehicleDepot::CanClose() const {
    // Asking has a visible effect: a depot in use opens the popup, so this is not a silent test.
    if (IsUsed()) {
        UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(TrucksCloseWarningKey));
        return false;
    }
    return Equipment::CanClose();
}

bool VehicleDepot::CanStash() {
    // A depot in use is refused with its own text; otherwise the answer is that of CanDismantle.
    if (IsUsed()) {
        UIManager::OpenGenericFeedbackPopup(platform::Localization::Translate(StashWarningKey));
        return false;
    }
    return CanDismantle();
}

// Selling the depot sells its vehicles too: they are released and paid for in the first loop,
// removed in the second, and their rows are deleted together at the end.
void VehicleDepot::Sell() {
    Equipment::Sell();
    // Removal shrinks allTrucks_, which must not happen while the loop below walks it, so the
    // vehicles are gathered here first.
    std::vector<DepotVehicle*> sold;
    for (const auto& truck : allTrucks_) {
        if (IServiceEquipment* building = truck->AssignedServiceEquipment()) {
            // With the link cleared here, RemoveSingleVehicle finds no building later and does not
            // release the vehicle a second time.
            RecordBuilding(*truck, nullptr, nullptr);
            building->RemoveVehicle(*truck);
        }
        if (truck->Info)
            CurrencyManager::Earn(FinancialOperation(FinancialOperationId::VehicleSale, CurrencyManager::GetInfo(CurrencyType::Dollar),
                                                     truck->Info->SellingPrice(), truck->Info->GetFinancialOperationCategory(), true),
                                  "none");
        sold.push_back(truck);
    }
    for (DepotVehicle* truck : sold) RemoveSingleVehicle(*truck);
    // A single delete by depot uid covers the rows that RemoveSingleVehicle leaves alone.
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->RemoveVehiclesFromSave(UID());
}

std::vector<EquipmentUpgradeRow> VehicleDepot::SaveUpgrades() const {
    std::vector<EquipmentUpgradeRow> rows;
    service_upgrades::AppendRows(rows, Twin().MaintenanceAgentLevelUpgrade(), UID());
    service_upgrades::AppendRows(rows, Twin().MaintenanceAgentCountUpgrade(), UID());
    return rows;
}

int64_t VehicleDepot::GetRefundValue() const {
    // The vehicles are not part of this value; Sell pays for them one by one.
    int64_t value = Equipment::GetRefundValue();
    if (const auto* count = Twin().MaintenanceAgentCountUpgrade()) value += count->GetRefundValue();
    if (const auto* level = Twin().MaintenanceAgentLevelUpgrade()) value += level->GetRefundValue();
    return value;
}

void VehicleDepot::SetEngineEquipmentPositionAndRotation() {
    Equipment::SetEngineEquipmentPositionAndRotation();
    // Runs after the base has placed the depot, so the twins work from the new position of their
    // parking spots.
    for (const auto& truck : allTrucks_) truck->Engine->UpdateVehiclePositionIfNeeded();
}

void VehicleDepot::AddToGameEngine() {
    Equipment::AddToGameEngine();
    // Old subscriptions go first; otherwise a depot registered twice would update its vehicles
    // twice per upgrade.
    levelSubscriptions_.Clear();
    // These three kinds follow an airport-wide level. Pushback and stair trucks have none here, so
    // they get no update from this path.
    const std::pair<EngineVehicleLevel*, VehicleType> levels[] = {{GlobalUpgradesManager::CateringTruckLevel(), VehicleType::CateringTruck},
                                                                  {GlobalUpgradesManager::FuelTruckLevel(), VehicleType::FuelTruck},
                                                                  {GlobalUpgradesManager::InspectionCarLevel(), VehicleType::InspectionCar}};
    for (const auto& [level, type] : levels)
        if (level)
            levelSubscriptions_.Add(level->UpgradeTimes().ObserveAdd().Subscribe([this, type](const auto&) { UpdateAllTrucksInfoAfterLevelUpgrade(type); }));
}

void VehicleDepot::UpdateAllTrucksInfoAfterLevelUpgrade(VehicleType type) {
    EngineVehicleLevel* level = type == VehicleType::CateringTruck ? GlobalUpgradesManager::CateringTruckLevel()
                                : type == VehicleType::FuelTruck   ? GlobalUpgradesManager::FuelTruckLevel()
                                : type == VehicleType::InspectionCar ? GlobalUpgradesManager::InspectionCarLevel()
                                                                     : nullptr;
    VehicleInfo* info = level ? level->GetVehicleInfo() : nullptr;
    // A level without a vehicle leaves the vehicles as they are.
    if (!info) return;
    // Only the twin gets the new entry. The record's Info remains the catalogue's, and that is
    // where the selling price is read from.
    for (const auto& truck : allTrucks_)
        if (truck->Type == type) truck->Engine->UpdateVehicleInfo(info);
}

// Tears the depot's vehicles down without touching the save. It empties its lists, so the second
// call, from the destructor after OnDestroy, finds nothing left to do.
void VehicleDepot::ReleaseAll() {
    levelSubscriptions_.Clear();
    for (const auto& truck : allTrucks_) {
        IServiceEquipment* building = truck->AssignedServiceEquipment();
        // When the scene goes, a vehicle's object can be destroyed before its depot, and its
        // record of the building goes with it. The copy in BuildingToRelease still leads to the
        // building, which would otherwise keep a pointer to a freed twin.
        if (!building && !truck->LiveView()) building = dynamic_cast<IServiceEquipment*>(truck->BuildingToRelease.Get());
        if (building) {
            RecordBuilding(*truck, nullptr, nullptr);
            building->ForgetVehicle(*truck);
        }
        // Before the scene object is destroyed, as the airport-wide entries are matched against
        // it.
        RemoveFromKindLists(*truck);
        if (truck->Object) engine::Object::DestroyImmediate(truck->Object.Get());
    }
    // The plain pointers are cleared before owned_ frees the records they point to.
    allTrucks_.Clear();
    owned_.clear();
    for (const auto& spot : spots_)
        if (spot) engine::Object::DestroyImmediate(spot.Get());
    spots_.clear();
}

void VehicleDepot::OnDestroy() {
    ReleaseAll();
    Equipment::OnDestroy();
}

// Covers a depot destroyed without OnDestroy having run.
VehicleDepot::~VehicleDepot() { ReleaseAll(); }

// An explicit instantiation definition may appear just once in a program, so these lines must not
// be repeated in another source file.
template class BuildableWithEngineEquivalent<EngineVehicleDepot>;
template class Equipment<EngineVehicleDepot>;

}  // namespace airport

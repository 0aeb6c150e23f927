#pragma once
// What a buildable's scene template holds for the simulation: the kind of buildable it makes and
// the points authored on it, in local space (relative to the buildable's position and rotation;
// BuildableTransform turns them into world points). There is no scene here, so the catalogue entry
// carries them as data, under "template".
//
// Content-pack form: {"kind": BuildableTemplateKind, ...the kind's points}. Vectors are [x, y, z]
// (y is height); a transform is {"position": [x, y, z], "rotation": [x, y, z]} with the rotation
// in Euler degrees, 0 when left out. Coordinates lie within -kMaxCoordinate..kMaxCoordinate and
// angles within -360..360.
//   Every kind: "viewInfo" (optional): the BuildableViewInfo id of its look.
//   Runway: "defaultStart", "startForMediumHaul", "startForHoldingGeneralAviation", "defaultEnd",
//     "endForRapidExit", "endForRapidExit2": {"position", "taxiwayLink": link id};
//     "aircraftStartPosition", "aircraftEndPosition": vectors (where arriving aircraft appear and
//     departing ones leave; authored with the runway so they follow it); "equipmentInfo": the
//     runway's EngineRunwayInfo.
//   Taxiway: "constructors": [{"expansionType": TaxiwayExpansionType (each at most once, Default
//     first), "blocks": [{"blockType": TaxiwayBlockType, "specialBlock" (default None),
//     "generalAviationCompatible", "isTaxilaneBlock" (default false), "localPosition",
//     "orientation" (Euler degrees, default 0), "taxiwayLinkType": TaxiwayLinkType,
//     "allowedAircraftHauls": at least one HaulType, "nextLinksIn", "nextLinksOut": link ids
//     (default none), "taxiwayBlockUpdaters": [{"expansionType", "hideOnExpansion" (default
//     false), "linkType", "newLinksIn", "newLinksOut", "allowedHaulTypes"}] (default none)}],
//     at least one}], "expansions": [{"type", "id", "price" (FinancialOperationConfig, optional: free),
//     "nameKey", "cameraTransitionDuration" (seconds, default 1), "focusPoint" (local, default the
//     taxiway's origin)}], "equipmentInfo": the taxiway's TaxiwayInfo.
//     A block's link id is "{expansion type}_{index in its constructor}" ("Default_0"); the
//     block lists and everything that names a link use these ids.
//   Ramp (a passenger ramp), GeneralAviationRamp: "aircraftPathCurve", "pushbackCurve": 3 or 4
//     Bezier control points; "fuelHookPoint": vector; "entryPoint": {"position", "taxiwayLink"};
//     "centerTaxiwayLink": link id. A passenger ramp adds "cateringHookPoint",
//     "inspectionHookPoint", "pushbackHookPoint", "stairTruckHookPoint" (vectors),
//     "outsideWarpPoint", "insideWarpPoint" (transforms) and "boardingDeskBuildableZones":
//     [{"position", "rotation", "boardingDesk": catalogue id}], at least one. Both ramps name their
//     "equipmentInfo": a RampInfo for a passenger ramp, a GeneralAviationRampInfo for the other.
//   CheckInDesk, SecurityGate, PoliceControl, BoardingDesk, Shop, PAXService: "entryPoint",
//     "exitPoint" (vectors, optional), "waitingPoint" (vector), "actionPoints": transforms, at
//     least one; "warpToActionPoint" (default false); "equipmentInfo": the equipment's settings
//     (a ShopInfo for a shop, a PAXServiceInfo for a passenger service, an EquipmentInfo
//     otherwise); "queueInfo": its QueueInfo (required for the four desks, optional for shops and
//     passenger services, whose queue never counts as full).
//   Entry: "entryPoint" (optional), "equipmentInfo": its EquipmentInfo. FuelDepot: "entryPoint"
//     (optional), "equipmentInfo": its EngineFuelDepotInfo.
//   GateArea: "gateCells": vectors, at least one. SeatPackage: "seats": transforms, at least one;
//     "equipmentInfo": its EngineSeatPackageInfo.
//   VehicleDepot: "parkingSpots": transforms, at least one; "defaultParkingSpot": transform;
//     "defaultVehicles": ids of the vehicles a new depot houses; "equipmentInfo": its VehicleDepotInfo.
//   ATC, AdministrativeBuilding, PlaneHangar, Worksite: "equipmentInfo": an EquipmentInfo for a
//     control tower, an AdministrativeBuildingInfo, a PlaneHangarInfo, an EngineWorksiteInfo.
//     Decoration: nothing more.
//   FuelStation, CateringBuilding, InspectionBuilding: "actionPoints": [{"position", "rotation",
//     "waitingPoints": vectors}], at least one; "defaultVehicles": ids of the vehicles of the
//     building's kind assigned to it from the start; "equipmentInfo": its ServiceInfo (a catering
//     building's with the meal settings).
// Link ids are unique in a taxiway; a next link names another link of the same taxiway whose type
// serves that direction (In or InAndOut for next links in, Out or InAndOut for next links out);
// neither direction may loop; a link with next links both ways is InAndOut; a next link comes
// with the base taxiway or with the link's own expansion (an expansion's links are not in the
// graph before it is installed); a link's expansion is one of the taxiway's (Default and
// RunwayMediumHaulUpgrade need none; TakeOffHold lays no links). Any fault is a ContentPackError
// naming the field.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/BezierCurve.h"
#include "engine/Vector3.h"
#include "game/data/core/HaulType.h"
#include "game/data/core/TaxiwayBlockType.h"
#include "game/data/core/TaxiwayExpansionType.h"
#include "game/data/core/TaxiwayLinkType.h"
#include "game/data/core/VehicleType.h"
#include "game/data/config/FinancialOperationConfig.h"
#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

class BuildableViewInfo;
class BuildableConfiguration;
class ConfigReader;
class AdministrativeBuildingInfo;
class EngineFuelDepotInfo;
class EngineWorksiteInfo;
class PlaneHangarInfo;
class EngineRunwayInfo;
class EngineSeatPackageInfo;
class EquipmentInfo;
class QueueInfo;
class GenericRampInfo;
class ServiceInfo;
class TaxiwayInfo;
class VehicleDepotInfo;
class VehicleInfo;

enum class BuildableTemplateKind {
    None = 0,
    Runway,
    Taxiway,
    Ramp,
    GeneralAviationRamp,
    Entry,
    CheckInDesk,
    SecurityGate,
    PoliceControl,
    BoardingDesk,
    GateArea,
    Shop,
    PAXService,
    SeatPackage,
    VehicleDepot,
    FuelDepot,
    FuelStation,
    CateringBuilding,
    InspectionBuilding,
    ATC,
    AdministrativeBuilding,
    PlaneHangar,
    Worksite,
    Decoration,
};

// The class of scene component a taxiway link is: a plain link or one of the marked kinds.
enum class TaxiwayLinkKind {
    TaxiwayLink = 0,
    TaxiwayHoldingPositionForRunway = 1,
    TaxiwayHoldingPositionForTaxilane = 2,
    TaxiwayEndOfTaxilaneOutLink = 3,
};

// A position with a rotation (Euler degrees), in the buildable's local space.
struct AuthoredTransform {
    engine::Vector3 Position;
    engine::Vector3 EulerRotation;
};

// A point that carries a taxiway link, by the link's id.
struct AuthoredLinkPoint {
    engine::Vector3 Position;
    std::string TaxiwayLinkId;
};

struct AuthoredRunwayPoints {
    AuthoredLinkPoint _defaultStart;
    AuthoredLinkPoint _startForMediumHaul;
    AuthoredLinkPoint _startForHoldingGeneralAviation;
    AuthoredLinkPoint _defaultEnd;
    AuthoredLinkPoint _endForRapidExit;
    AuthoredLinkPoint _endForRapidExit2;
    engine::Vector3 AircraftStartPosition;
    engine::Vector3 AircraftEndPosition;
    EngineRunwayInfo* Info = nullptr;  // the runway's equipment settings

    // The six points with their field names, in declaration order.
    std::vector<std::pair<std::string_view, const AuthoredLinkPoint*>> LinkPoints() const;
};

struct AuthoredTaxiwayLink {
    std::string _taxiwayLinkId;
    engine::Vector3 Position;
    TaxiwayLinkKind Kind = TaxiwayLinkKind::TaxiwayLink;
    TaxiwayLinkType _taxiwayLinkType = TaxiwayLinkType::In;
    TaxiwayLinkWarningType _taxiwayLinkWarningType = TaxiwayLinkWarningType::NoWarning;
    std::vector<TaxiwayExpansionType> _expansionTypes;  // element 0: the expansion that created it
    std::vector<std::string> _nextLinksIn;
    std::vector<std::string> _nextLinksOut;
    bool _isOnTaxilane = false;
    std::vector<HaulType> AllowedAircraftHauls;

    TaxiwayExpansionType CreatedBy() const { return _expansionTypes.front(); }
};

// How an authored block changes when an expansion arrives (see the taxiway blocks of the builder).
struct AuthoredTaxiwayBlockUpdater {
    TaxiwayExpansionType ExpansionType = TaxiwayExpansionType::Default;
    bool HideOnExpansion = false;
    TaxiwayLinkType LinkType = TaxiwayLinkType::In;
    std::vector<std::string> NewLinksIn;
    std::vector<std::string> NewLinksOut;
    std::vector<HaulType> AllowedHaulTypes;
};

// One designer-made piece of taxiway, in its constructor's local space.
struct AuthoredTaxiwayBlock {
    TaxiwayBlockType BlockType = TaxiwayBlockType::Square;
    airport::SpecialBlock SpecialBlock = airport::SpecialBlock::None;
    bool GeneralAviationCompatible = false;
    bool IsTaxilaneBlock = false;
    engine::Vector3 LocalPosition;
    engine::Vector3 Orientation;
    TaxiwayLinkType LinkType = TaxiwayLinkType::In;
    std::vector<HaulType> AllowedAircraftHauls;
    std::vector<std::string> NextLinksIn;
    std::vector<std::string> NextLinksOut;
    std::vector<AuthoredTaxiwayBlockUpdater> Updaters;
};

// The ordered blocks of one expansion type.
struct AuthoredTaxiwayConstructor {
    TaxiwayExpansionType ExpansionType = TaxiwayExpansionType::Default;
    std::vector<AuthoredTaxiwayBlock> Blocks;
};

// An expandable equipment's expansion as designers author it: its price (a currency, an amount
// and the operation id it is paid under), its name and description keys and the seconds of the
// camera's move to it.
struct EquipmentExpansionInfo {
    // On the heap: the pack resolves its currency by address after the lists have moved.
    std::shared_ptr<FinancialOperationConfig> price;  // null: free
    std::string nameKey;
    std::string descriptionKey;
    float cameraTransitionDuration = 1.0f;

    const FinancialOperationConfig* Price() const { return price.get(); }
    const std::string& NameKey() const { return nameKey; }
    const std::string& DescriptionKey() const { return descriptionKey; }
    float CameraTransitionDuration() const { return cameraTransitionDuration; }
};

// The taxiway's expansion: the equipment expansion with the taxiway's own type, id and focus.
struct AuthoredTaxiwayExpansion : EquipmentExpansionInfo {
    TaxiwayExpansionType taxiwayExpansionType = TaxiwayExpansionType::Default;
    std::string Id;
    engine::Vector3 FocusPoint;  // where the camera flies and the menu stands, local
};

struct TaxiwayPoints {
    // The blocks the taxiway is built from, by constructor.
    std::vector<AuthoredTaxiwayConstructor> Constructors;
    // Each block's link as the blocks give it before any expansion is applied (its generated id,
    // its position, kind and next links), constructor by constructor: what the content checks and
    // a twin without blocks read.
    std::vector<AuthoredTaxiwayLink> Links;
    std::vector<AuthoredTaxiwayExpansion> Expansions;
    TaxiwayInfo* Info = nullptr;  // the taxiway's equipment settings

    const AuthoredTaxiwayLink* FindLink(std::string_view id) const;
    // The links a taxiway installs for one expansion (element 0 of their expansion types), in order.
    std::vector<const AuthoredTaxiwayLink*> LinksOf(TaxiwayExpansionType type) const;
    // The constructor of an expansion type; null when the taxiway has none.
    const AuthoredTaxiwayConstructor* ConstructorOf(TaxiwayExpansionType type) const;
};

struct BoardingDeskBuildableZone {
    AuthoredTransform Zone;
    BuildableConfiguration* BoardingDesk = nullptr;  // the desk kind the zone takes
};

// Both ramp kinds; the passenger-ramp parts are empty on a general-aviation ramp.
struct RampPoints {
    engine::BezierCurve _aircraftPathCurve;
    engine::BezierCurve _pushbackCurve;
    engine::Vector3 _fuelHookPoint;
    AuthoredLinkPoint EntryPoint;  // the entry point and its entry taxiway link
    std::string CenterTaxiwayLinkId;
    // Passenger ramp only.
    engine::Vector3 _cateringHookPoint;
    engine::Vector3 _inspectionHookPoint;
    engine::Vector3 _pushbackHookPoint;
    engine::Vector3 _stairTruckHookPoint;
    AuthoredTransform _outsideWarpPoint;
    AuthoredTransform _insideWarpPoint;
    std::vector<BoardingDeskBuildableZone> _boardingDeskBuildableZones;
    GenericRampInfo* Info = nullptr;  // the ramp's equipment settings, of its kind
};

// Desks, shops and passenger services: the points of a queue and the equipment's settings.
struct QueuedEquipmentPoints {
    std::optional<engine::Vector3> _entryPoint;
    engine::Vector3 _waitingPoint;
    std::vector<AuthoredTransform> _actionPoints;
    std::optional<engine::Vector3> _exitPoint;
    bool _warpToActionPoint = false;
    EquipmentInfo* Info = nullptr;  // a ShopInfo for a shop, a PAXServiceInfo for a passenger service
    QueueInfo* Queue = nullptr;     // absent on a shop or passenger service authored without one
};

// A terminal entrance (its entry point is the template's EntryPoint()).
struct EntryPoints {
    EquipmentInfo* Info = nullptr;
};

struct GateAreaPoints {
    std::vector<engine::Vector3> GateCells;
};

struct SeatPackagePoints {
    std::vector<AuthoredTransform> _seats;
    EngineSeatPackageInfo* Info = nullptr;
};

struct VehicleDepotPoints {
    std::vector<AuthoredTransform> parkingSpots;
    AuthoredTransform defaultParkingSpot;
    std::vector<VehicleInfo*> DefaultVehicles;  // the vehicles a new depot comes with
    VehicleDepotInfo* Info = nullptr;           // the depot's equipment settings
};

struct ServiceActionPoint {
    AuthoredTransform Point;
    std::vector<engine::Vector3> _waitingPoints;
};

// Catering building, fuel station, inspection building.
struct ServiceBuildingPoints {
    std::vector<ServiceActionPoint> _actionPoints;
    std::vector<VehicleInfo*> DefaultVehicles;  // assigned to the building from the start
    ServiceInfo* Info = nullptr;                 // the building's equipment settings
};

// The control tower, the administrative building, the plane hangar and the worksite: their settings
// only, of their kind's class (the one for the template's kind is set).
struct BuildingPoints {
    EquipmentInfo* Info = nullptr;  // a control tower's
    AdministrativeBuildingInfo* AdministrativeBuilding = nullptr;
    PlaneHangarInfo* PlaneHangar = nullptr;
    EngineWorksiteInfo* Worksite = nullptr;
};

struct FuelDepotPoints {
    EngineFuelDepotInfo* Info = nullptr;  // the depot's equipment settings
};

class BuildableTemplate {
public:
    static constexpr float kMaxCoordinate = 100000.0f;
    static constexpr float kMaxDegrees = 360.0f;

    BuildableTemplateKind Kind() const { return kind_; }
    // The look of what the template makes (name, skins, the kind's id in the save); null when the
    // template names none.
    BuildableViewInfo* ViewInfo() const { return viewInfo_; }
    // The equipment's entry point, for the kinds that may have one (ramps: EntryPoint of Ramp()).
    std::optional<engine::Vector3> EntryPoint() const { return entryPoint_; }

    // The kind's points; null when the template is of another kind.
    const AuthoredRunwayPoints* Runway() const { return std::get_if<AuthoredRunwayPoints>(&points_); }
    const TaxiwayPoints* Taxiway() const { return std::get_if<TaxiwayPoints>(&points_); }
    const RampPoints* Ramp() const { return std::get_if<RampPoints>(&points_); }
    const QueuedEquipmentPoints* QueuedEquipment() const { return std::get_if<QueuedEquipmentPoints>(&points_); }
    const EntryPoints* Entry() const { return std::get_if<EntryPoints>(&points_); }
    const GateAreaPoints* GateArea() const { return std::get_if<GateAreaPoints>(&points_); }
    const SeatPackagePoints* SeatPackage() const { return std::get_if<SeatPackagePoints>(&points_); }
    const VehicleDepotPoints* VehicleDepot() const { return std::get_if<VehicleDepotPoints>(&points_); }
    const ServiceBuildingPoints* ServiceBuilding() const { return std::get_if<ServiceBuildingPoints>(&points_); }
    const FuelDepotPoints* FuelDepot() const { return std::get_if<FuelDepotPoints>(&points_); }
    const BuildingPoints* Building() const { return std::get_if<BuildingPoints>(&points_); }

    // The vehicle kind a service building's vehicles must be (None for the other kinds).
    static VehicleType ServiceVehicleType(BuildableTemplateKind kind);

    // Reads the template object; references (vehicles, desks) stay pending until the pack resolves
    // them, so the template must not move until then. Checks the vehicle kinds afterwards with
    // CheckReferences.
    void Read(ConfigReader& reader);
    // After the pack resolved the references: a service building's vehicles are of its kind, a
    // shop's settings are a ShopInfo and a passenger service's a PAXServiceInfo. Throws
    // ContentPackError naming `file`.
    void CheckReferences(const std::string& file) const;

private:
    BuildableTemplateKind kind_ = BuildableTemplateKind::None;
    BuildableViewInfo* viewInfo_ = nullptr;
    std::optional<engine::Vector3> entryPoint_;
    std::variant<std::monostate, AuthoredRunwayPoints, TaxiwayPoints, RampPoints, QueuedEquipmentPoints, EntryPoints, GateAreaPoints,
                 SeatPackagePoints, VehicleDepotPoints, ServiceBuildingPoints, FuelDepotPoints, BuildingPoints>
        points_;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::BuildableTemplateKind> {
    using E = airport::BuildableTemplateKind;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"None", E::None},
        {"Runway", E::Runway},
        {"Taxiway", E::Taxiway},
        {"Ramp", E::Ramp},
        {"GeneralAviationRamp", E::GeneralAviationRamp},
        {"Entry", E::Entry},
        {"CheckInDesk", E::CheckInDesk},
        {"SecurityGate", E::SecurityGate},
        {"PoliceControl", E::PoliceControl},
        {"BoardingDesk", E::BoardingDesk},
        {"GateArea", E::GateArea},
        {"Shop", E::Shop},
        {"PAXService", E::PAXService},
        {"SeatPackage", E::SeatPackage},
        {"VehicleDepot", E::VehicleDepot},
        {"FuelDepot", E::FuelDepot},
        {"FuelStation", E::FuelStation},
        {"CateringBuilding", E::CateringBuilding},
        {"InspectionBuilding", E::InspectionBuilding},
        {"ATC", E::ATC},
        {"AdministrativeBuilding", E::AdministrativeBuilding},
        {"PlaneHangar", E::PlaneHangar},
        {"Worksite", E::Worksite},
        {"Decoration", E::Decoration},
    };
};

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::TaxiwayLinkKind> {
    using E = airport::TaxiwayLinkKind;
    static constexpr std::pair<std::string_view, E> kMembers[] = {
        {"TaxiwayLink", E::TaxiwayLink},
        {"TaxiwayHoldingPositionForRunway", E::TaxiwayHoldingPositionForRunway},
        {"TaxiwayHoldingPositionForTaxilane", E::TaxiwayHoldingPositionForTaxilane},
        {"TaxiwayEndOfTaxilaneOutLink", E::TaxiwayEndOfTaxilaneOutLink},
    };
};

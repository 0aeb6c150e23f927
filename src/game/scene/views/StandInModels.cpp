#include "game/scene/views/StandInModels.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Renderer.h"
#include "engine/Transform.h"
#include "engine/WorldIcon.h"
#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableTemplate.h"
#include "game/scene/views/passengers/AirportAgentAnimator.h"

namespace airport {
namespace {

constexpr const char* kColor = "_Color";
constexpr const char* kCube = "Cube";
constexpr const char* kCapsule = "Capsule";
constexpr float kTaxiwayWidth = 14.0f;

const engine::Color kTerminalDesk{0.78f, 0.43f, 0.24f};
const engine::Color kShop{0.78f, 0.31f, 0.59f};
const engine::Color kService{0.35f, 0.63f, 0.78f};
const engine::Color kSeats{0.47f, 0.35f, 0.24f};
const engine::Color kGateArea{0.88f, 0.84f, 0.72f};
const engine::Color kBuilding{0.67f, 0.63f, 0.59f};
const engine::Color kOther{0.6f, 0.6f, 0.6f};
const engine::Color kRampLot{0.45f, 0.45f, 0.48f};

void Paint(engine::GameObject& object, const char* mesh, engine::Color color) {
    object.AddComponent<engine::MeshFilter>(mesh);
    object.AddComponent<engine::MeshRenderer>()->AddMaterial()->SetColor(kColor, color);
}

// Colour and height of a buildable's box by its kind.
// The window band of the stand-in buildings: glass by day, warm light at night.
constexpr float kWindowMinHeight = 4.0f;
constexpr engine::Color kWindowGlass{0.32f, 0.42f, 0.52f, 1.0f};
constexpr engine::Color kWindowLight{1.0f, 0.86f, 0.45f, 1.0f};

struct Look {
    engine::Color color;
    float height;
};
Look LookOf(BuildableTemplateKind kind) {
    switch (kind) {
    case BuildableTemplateKind::Runway: return {StandInModels::kRunway, 0.2f};
    case BuildableTemplateKind::Ramp:
    case BuildableTemplateKind::GeneralAviationRamp: return {StandInModels::kRamp, 0.3f};
    case BuildableTemplateKind::Entry:
    case BuildableTemplateKind::CheckInDesk:
    case BuildableTemplateKind::SecurityGate:
    case BuildableTemplateKind::PoliceControl:
    case BuildableTemplateKind::BoardingDesk: return {kTerminalDesk, 1.2f};
    case BuildableTemplateKind::Shop: return {kShop, 2.5f};
    case BuildableTemplateKind::PAXService: return {kService, 2.5f};
    case BuildableTemplateKind::SeatPackage: return {kSeats, 0.8f};
    case BuildableTemplateKind::GateArea: return {kGateArea, 0.05f};
    // A parking lot: its vehicles stand on it in view.
    case BuildableTemplateKind::VehicleDepot: return {kRampLot, 0.3f};
    case BuildableTemplateKind::FuelDepot:
    case BuildableTemplateKind::FuelStation:
    case BuildableTemplateKind::CateringBuilding:
    case BuildableTemplateKind::InspectionBuilding:
    case BuildableTemplateKind::ATC:
    case BuildableTemplateKind::AdministrativeBuilding:
    case BuildableTemplateKind::PlaneHangar: return {kBuilding, 6.0f};
    default: return {kOther, 1.0f};
    }
}

// The icon table's sprite a kind's roof carries; none for the terminal's furniture and the
// airfield's surfaces.
const char* RoofIconOf(BuildableTemplateKind kind) {
    switch (kind) {
    case BuildableTemplateKind::FuelDepot:
    case BuildableTemplateKind::FuelStation: return "SP_Icon_Fuel";
    case BuildableTemplateKind::CateringBuilding: return "SP_Icon_Catering";
    case BuildableTemplateKind::InspectionBuilding: return "SP_Icon_Inspection";
    case BuildableTemplateKind::ATC: return "SP_FTUE_Job_Tower";
    case BuildableTemplateKind::AdministrativeBuilding: return "SP_Icon_Filter_Administration";
    case BuildableTemplateKind::PlaneHangar: return "SP_Miniature_plane_hangar";
    // A vehicle depot is a lot its vehicles stand on: a sign over it would cover them.
    default: return nullptr;
    }
}

constexpr engine::Color kMarking{0.93f, 0.93f, 0.9f};
constexpr engine::Color kTaxiLine{0.95f, 0.78f, 0.15f};
constexpr engine::Color kRoof{0.45f, 0.43f, 0.42f};

// The runway's paint, flat just over its surface along its long side (local x when it is the
// wider one): the side stripes and, at each end, the threshold's bars. The centre stays bare.
void AddRunwayMarkings(engine::GameObject& runway, float width, float depth, float height) {
    const bool alongX = width >= depth;
    const float length = alongX ? width : depth, breadth = alongX ? depth : width;
    const float y = height + 0.02f;
    const auto flat = [&](float along, float across, float alongSize, float acrossSize) {
        const engine::Vector3 at = alongX ? engine::Vector3{along, y, across} : engine::Vector3{across, y, along};
        const engine::Vector3 size = alongX ? engine::Vector3{alongSize, 0.04f, acrossSize} : engine::Vector3{acrossSize, 0.04f, alongSize};
        StandInModels::AddBox(runway, "", at, size, kMarking);
    };
    for (const float side : {-1.0f, 1.0f}) flat(0.0f, side * (breadth * 0.5f - 1.5f), length - 4.0f, 0.9f);
    const int bars = 6;
    for (const float end : {-1.0f, 1.0f})
        for (int i = 0; i < bars; ++i) {
            const float across = (static_cast<float>(i) - (bars - 1) * 0.5f) * breadth * 0.7f / bars;
            flat(end * (length * 0.5f - 12.0f), across, 16.0f, breadth * 0.06f);
        }
}

// A strip from each base link to each of its next links out, in the taxiway's local space.
void AddTaxiwayStrips(engine::GameObject& taxiway, const TaxiwayPoints& points) {
    std::unordered_map<std::string_view, const AuthoredTaxiwayLink*> base;
    for (const AuthoredTaxiwayLink* link : points.LinksOf(TaxiwayExpansionType::Default)) base[link->_taxiwayLinkId] = link;
    for (const auto& [id, link] : base) {
        for (const std::string& nextId : link->_nextLinksOut) {
            const auto next = base.find(nextId);
            if (next == base.end()) continue;
            const engine::Vector3 from = link->Position, to = next->second->Position;
            const float dx = to.x - from.x, dz = to.z - from.z;
            const float length = std::sqrt(dx * dx + dz * dz);
            if (length < 0.01f) continue;
            engine::GameObject* strip = StandInModels::AddBox(taxiway, "", {(from.x + to.x) * 0.5f, 0.0f, (from.z + to.z) * 0.5f},
                                                              {kTaxiwayWidth, 0.1f, length + kTaxiwayWidth}, StandInModels::kTaxiway);
            // Its yellow centre line, painted just over it.
            StandInModels::AddBox(*strip, "", {0.0f, 0.55f, 0.0f}, {0.05f, 0.1f, 1.0f}, kTaxiLine);
            // Local +z along the strip: a turn of atan2(dx, dz) about the vertical axis.
            strip->transform()->SetLocalRotation(engine::Quaternion::Euler({0.0f, std::atan2(dx, dz) * 57.2957795f, 0.0f}));
        }
    }
}

}  // namespace

const engine::Color StandInModels::kRunway{0.24f, 0.24f, 0.27f};
const engine::Color StandInModels::kTaxiway{0.35f, 0.35f, 0.38f};
const engine::Color StandInModels::kRamp{0.5f, 0.5f, 0.53f};
const engine::Color StandInModels::kAircraft{0.95f, 0.95f, 0.97f};
const engine::Color StandInModels::kPassenger{0.16f, 0.35f, 0.85f};
const engine::Color StandInModels::kPassengerHead{0.91f, 0.74f, 0.58f};
const engine::Color StandInModels::kVehicle{0.92f, 0.75f, 0.1f};

engine::GameObject* StandInModels::AddBox(engine::GameObject& parent, std::string name, engine::Vector3 localPosition,
                                          engine::Vector3 size, engine::Color color) {
    engine::GameObject* box = engine::GameObject::Create(std::move(name), parent.transform());
    box->transform()->SetLocalPosition(localPosition);
    box->transform()->SetLocalScale(size);
    Paint(*box, kCube, color);
    return box;
}

void StandInModels::ForBuildable(engine::GameObject& buildable, const BuildableConfiguration& configuration) {
    const BuildableTemplateKind kind = configuration.Kind();
    if (kind == BuildableTemplateKind::Taxiway) {
        if (const TaxiwayPoints* points = configuration.Template().Taxiway()) AddTaxiwayStrips(buildable, *points);
        return;
    }
    const Look look = LookOf(kind);
    const float width = static_cast<float>(configuration.Width()), depth = static_cast<float>(configuration.Depth());
    AddBox(buildable, configuration.Id(), {0.0f, look.height * 0.5f, 0.0f}, {width, look.height, depth}, look.color);
    if (kind == BuildableTemplateKind::Runway) AddRunwayMarkings(buildable, width, depth, look.height);
    // A building's roof: a darker slab a little inside its walls.
    if (look.height >= kWindowMinHeight)
        AddBox(buildable, "", {0.0f, look.height + 0.3f, 0.0f}, {width * 0.9f, 0.6f, depth * 0.9f}, kRoof);
    // Its kind's sign over its roof, so each service building reads from the air.
    if (const char* sprite = RoofIconOf(kind)) {
        engine::GameObject* sign = engine::GameObject::Create("RoofIcon", buildable.transform());
        sign->transform()->SetLocalPosition({0.0f, look.height + 0.7f, 0.0f});
        auto* icon = sign->AddComponent<engine::WorldIcon>();
        icon->sprite = sprite;
        icon->size = std::min(width, depth) * 0.6f;
    }
    // The desk's agent types at a computer, the security and police agents check; the figure has
    // no body of its own yet: its animator records the animation it starts.
    if (kind == BuildableTemplateKind::CheckInDesk || kind == BuildableTemplateKind::SecurityGate || kind == BuildableTemplateKind::PoliceControl) {
        engine::GameObject* agent = engine::GameObject::Create("Agent", buildable.transform());
        auto* animator = agent->AddComponent<engine::Animator>();
        agent->AddComponent<AirportAgentAnimator>(animator, kind == BuildableTemplateKind::CheckInDesk ? AirportAgentAction::WorkingOnComputer
                                                                                                       : AirportAgentAction::SecurityControl);
    }
    // A building of a storey or more has a band of windows, emissive: lit at night.
    if (look.height >= kWindowMinHeight) {
        engine::GameObject* windows = AddBox(buildable, "", {0.0f, look.height * 0.6f, 0.0f}, {width + 0.2f, 0.8f, depth + 0.2f}, kWindowGlass);
        engine::Material* material = windows->GetComponent<engine::MeshRenderer>()->GetMaterial();
        material->EnableKeyword("_EMISSION");
        material->SetColor("_EmissionColor", kWindowLight);
    }
}

void StandInModels::ForAircraft(engine::GameObject& aircraft) {
    AddBox(aircraft, aircraft.Name(), {0.0f, 3.0f, 0.0f}, {4.0f, 4.0f, 36.0f}, kAircraft);
    AddBox(aircraft, "", {0.0f, 2.5f, 2.0f}, {34.0f, 1.0f, 6.0f}, kAircraft);
    AddBox(aircraft, "", {0.0f, 2.5f, -15.0f}, {12.0f, 1.0f, 3.0f}, kAircraft);
}

void StandInModels::ForPassenger(engine::GameObject& passenger) { Paint(passenger, kCapsule, kPassenger); }

void StandInModels::ForVehicle(engine::GameObject& vehicle) { AddBox(vehicle, vehicle.Name(), {0.0f, 1.0f, 0.0f}, {2.5f, 2.0f, 6.0f}, kVehicle); }

// Each service's vehicle in the same 2.5 by 6 metre footprint (its tap sphere's), its cab or body
// in the vehicles' yellow and what it carries in a colour of its own, so its service reads from
// above: the fuel truck's tank, the catering truck's box, the stair truck's steps, the pushback
// tug's low body with its small cabin, the inspection car's roof and light bar.
void StandInModels::ForVehicle(engine::GameObject& vehicle, VehicleType kind) {
    const engine::Color tank{0.78f, 0.8f, 0.84f}, box{0.95f, 0.95f, 0.93f}, steps{0.55f, 0.57f, 0.62f};
    const engine::Color glass{0.15f, 0.18f, 0.25f}, beacon{0.98f, 0.5f, 0.1f};
    switch (kind) {
    case VehicleType::FuelTruck:
        AddBox(vehicle, vehicle.Name(), {0.0f, 1.0f, 2.1f}, {2.5f, 2.0f, 1.8f}, kVehicle);
        AddBox(vehicle, "", {0.0f, 1.2f, -0.9f}, {2.2f, 1.8f, 4.0f}, tank);
        return;
    case VehicleType::CateringTruck:
        AddBox(vehicle, vehicle.Name(), {0.0f, 1.0f, 2.1f}, {2.5f, 2.0f, 1.8f}, kVehicle);
        AddBox(vehicle, "", {0.0f, 1.7f, -0.9f}, {2.5f, 2.6f, 4.0f}, box);
        return;
    case VehicleType::StairTruck:
        AddBox(vehicle, vehicle.Name(), {0.0f, 1.0f, 2.1f}, {2.5f, 2.0f, 1.8f}, kVehicle);
        for (int i = 0; i < 3; ++i) {
            const float h = 1.0f + 0.9f * static_cast<float>(i);
            AddBox(vehicle, "", {0.0f, h * 0.5f, 0.6f - 1.3f * static_cast<float>(i)}, {1.8f, h, 1.3f}, steps);
        }
        return;
    case VehicleType::PushBackTruck:
        AddBox(vehicle, vehicle.Name(), {0.0f, 0.5f, 0.0f}, {2.8f, 1.0f, 5.0f}, kVehicle);
        AddBox(vehicle, "", {0.0f, 1.4f, -1.6f}, {1.4f, 0.8f, 1.2f}, glass);
        return;
    case VehicleType::InspectionCar:
        AddBox(vehicle, vehicle.Name(), {0.0f, 0.6f, 0.0f}, {2.2f, 1.2f, 4.6f}, kVehicle);
        AddBox(vehicle, "", {0.0f, 1.5f, -0.3f}, {1.9f, 0.7f, 2.2f}, glass);
        AddBox(vehicle, "", {0.0f, 1.95f, -0.3f}, {1.6f, 0.2f, 0.35f}, beacon);
        return;
    case VehicleType::None: break;
    }
    ForVehicle(vehicle);
}

}  // namespace airport

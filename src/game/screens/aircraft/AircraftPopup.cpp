/*
 * Builds the aircraft popup's widgets once and then rewrites their contents from the simulation
 * twin. CreateInScene makes the hierarchy and a fixed pool of timer rows; SetContent picks the
 * aircraft, and opening enables the canvas. While the popup is in the stack, Update calls
 * RefreshNow, which asks Lines for the current rows and copies them into the pool. Closing forgets
 * the aircraft, so SetContent has to come before the next opening.
 */
#include "game/screens/aircraft/AircraftPopup.h"

#include <algorithm>
#include <cmath>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/Airline.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/IAircraftModel.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/scene/ui/UIManager.h"
#include "game/scene/views/aircraft/Aircraft.h"
#include "game/screens/framework/UIPopupContainer.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/simulation/aircraft/AircraftPopupStatus.h"
#include "game/simulation/aircraft/EngineAircraft.h"
#include "game/simulation/aircraft/IEngineAircraft.h"
#include "game/simulation/core/IFlight.h"
#include "game/simulation/core/PAXFlight.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;

// The status label ends at 138 + 26 = 164, so rows starting at 176 leave a gap of 12 below it.
constexpr float kWidth = 620, kLineHeight = 34, kLinesTop = 176, kTop = 96;

AircraftPopup* g_popup = nullptr;
// Owns the element that the popup only points to, so it must not be replaced or reset while a
// popup still uses it.
std::unique_ptr<Orvelle::ScreenElement>& PopupElement() {
    static std::unique_ptr<Orvelle::ScreenElement> element;
    return element;
}
PopupConfig& PopupSettings() {
    static PopupConfig config;
    return config;
}
// Clears the static state on a runtime reset, so that Instance does not hand out a popup from
// before it.
const RuntimeReset kReset("screens.AircraftPopup", [] {
    g_popup = nullptr;
    PopupElement().reset();
});

void SetText(engine::ui::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Rounds down, with a small allowance for float error in accumulated progress: 2.99999 reads as 3,
// while 2.9998 still reads as 2.
std::string Whole(float value) { return std::to_string(static_cast<long long>(std::floor(value + 0.0001f))); }

// The styles' icons as a colour each until the icon sprites exist.
engine::Color IconColour(AircraftPopupTimerStyleType type) {
    switch (type) {
        case AircraftPopupTimerStyleType::ParkingService: return {0.55f, 0.6f, 0.7f, 1};
        case AircraftPopupTimerStyleType::UnboardingPAX:
        case AircraftPopupTimerStyleType::BoardingPAX: return {0.35f, 0.65f, 0.95f, 1};
        case AircraftPopupTimerStyleType::Pushback: return {0.8f, 0.7f, 0.3f, 1};
        case AircraftPopupTimerStyleType::Fuel: return {0.95f, 0.55f, 0.2f, 1};
        case AircraftPopupTimerStyleType::Catering: return {0.45f, 0.8f, 0.4f, 1};
        case AircraftPopupTimerStyleType::Inspection: return {0.75f, 0.45f, 0.9f, 1};
        default: return {0.6f, 0.6f, 0.6f, 1};
    }
}

}  // namespace

AircraftPopup* AircraftPopup::Instance() { return g_popup; }

AircraftPopup::~AircraftPopup() {
    // Only the registered popup clears the pointer; destroying an older one must not unregister
    // its successor.
    if (g_popup == this) g_popup = nullptr;
}

void AircraftPopup::Awake() {
    TypedUIPopup<PopupConfig>::Awake();
    g_popup = this;
    UIManager::SetAircraftPopup(this);
}

void AircraftPopup::OnDestroy() {
    if (g_popup == this) g_popup = nullptr;
    // The UI manager keeps its own pointer, which needs the same ownership test before it is
    // cleared.
    if (UIManager::GetAircraftPopup() == this) UIManager::SetAircraftPopup(nullptr);
    TypedUIPopup<PopupConfig>::OnDestroy();
}

void AircraftPopup::SetContent(Aircraft* aircraft) {
    // Held as a Ref and fetched again through Get at each use, because the aircraft can go away
    // while the popup is showing it.
    _aircraft = aircraft;
    IEngineAircraft* twin = aircraft ? aircraft->EngineAircraft() : nullptr;
    if (twin && twin->GetFlight()) engine::Debug::Log("[AircraftPopup] Showing the aircraft of flight " + twin->GetFlight()->FlightId());
    RefreshNow();
}

void AircraftPopup::OpenThroughContainer() {
    // The container also manages the other popups; without one the popup opens itself directly and
    // nothing else is closed.
    if (UIPopupContainer* container = UIPopup::Container())
        container->OpenUiPopup(this, true);
    else
        Open();
}

void AircraftPopup::CloseThroughContainer() {
    // Makes closing repeatable: a request for a popup that is not in the stack does nothing.
    if (!IsInStack()) return;
    if (UIPopupContainer* container = UIPopup::Container())
        container->CloseUiPopup(this);
    else
        Close();
}

void AircraftPopup::OpenActions() {
    if (_parts._canvas) _parts._canvas->SetEnabled(true);
    // Fills the widgets as the canvas appears, so the first visible frame does not show texts left
    // from an earlier aircraft.
    RefreshNow();
}

void AircraftPopup::CloseActions() {
    // Only the canvas is switched off. The object stays active and Update keeps running, where the
    // stack test stops it from doing any work.
    if (_parts._canvas) _parts._canvas->SetEnabled(false);
    _aircraft = nullptr;
}

void AircraftPopup::Update() {
    if (!IsInStack()) return;
    Aircraft* aircraft = _aircraft.Get();
    if (!aircraft || !aircraft->EngineAircraft()) {
        // The aircraft left the airport under the popup.
        CloseThroughContainer();
        return;
    }
    RefreshNow();
}

// Gives the denominator in the same unit as the status's progress, so that Lines can use the pair
// both for the bar and for the "done / total" text. An aircraft that is not an EngineAircraft has
// no seat count or type to read here, and falls back to 1 for the passenger and inspection lines.
float AircraftPopup::TotalOf(const IEngineAircraft& twin, AircraftPopupTimerStyleType type) {
    const auto* airliner = dynamic_cast<const EngineAircraft*>(&twin);
    switch (type) {
        case AircraftPopupTimerStyleType::UnboardingPAX:
        case AircraftPopupTimerStyleType::BoardingPAX: return airliner ? static_cast<float>(airliner->Pax()) : 1.0f;
        case AircraftPopupTimerStyleType::Fuel: return static_cast<float>(twin.FuelNeeded());
        case AircraftPopupTimerStyleType::Catering: return static_cast<float>(twin.CateringNeeded());
        case AircraftPopupTimerStyleType::Inspection: {
            const PAXAircraftType* aircraftType = airliner ? airliner->AircraftType() : nullptr;
            return aircraftType ? static_cast<float>(aircraftType->InspectionDataAmount()) : 1.0f;
        }
        // These steps report progress as a fraction already, so 0.4 over 1 fills 0.4 of the bar.
        default: return 1.0f;
    }
}

// Builds the rows afresh on each call and keeps nothing between calls. The result is empty when
// there is no aircraft or it has no twin.
std::vector<AircraftPopup::LineContent> AircraftPopup::Lines() const {
    std::vector<LineContent> lines;
    Aircraft* aircraft = _aircraft.Get();
    IEngineAircraft* twin = aircraft ? aircraft->EngineAircraft() : nullptr;
    if (!twin) return lines;
    // In the steps' order: parking, unboarding, boarding, pushback, then the services.
    for (const auto& [name, type] : Tinkerholt::Extensions::EnumMembers<AircraftPopupTimerStyleType>::kMembers) {
        AircraftPopupStatus* status = twin->GetAircraftPopupStatusOfType(type);
        // Steps the twin holds no status for are left out and later ones move up, so a row's index
        // does not tell its type; LineContent carries the type for that reason.
        if (!status) continue;
        const AircraftPopupTimerStyle* style = AircraftPopupTimerStyle::For(_styles, type);
        LineContent line;
        line.type = type;
        // A type without a style still gets a row, titled with the enum member's name and without
        // step counts.
        line.title = style ? Localization::Translate(style->TitleKey()) : std::string(Tinkerholt::Extensions::EnumNames<AircraftPopupTimerStyleType>::Name(type));
        line.statusText = Localization::Translate(status->StatusKey());
        line.statusColour = status->StatusColor();
        const float progress = status->Progress();
        const float total = TotalOf(*twin, type);
        // With 90 of 120 passengers the bar fills to 0.75. A total of 0, such as no fuel needed,
        // gives an empty bar instead of a division by zero. Progress of 130 clamps the bar to 1,
        // though the steps text below would still read "130 / 120".
        line.fill = total > 0 ? std::clamp(progress / total, 0.0f, 1.0f) : 0.0f;
        if (style && style->ShowSteps()) line.steps = Whole(progress) + " / " + Whole(total);
        lines.push_back(std::move(line));
    }
    return lines;
}

// Safe to call at any time in the sense that it only reads the twin and writes widgets; without a
// twin it returns early and the old texts stay.
void AircraftPopup::RefreshNow() {
    Aircraft* aircraft = _aircraft.Get();
    IEngineAircraft* twin = aircraft ? aircraft->EngineAircraft() : nullptr;
    if (!twin) return;
    IFlight* flight = twin->GetFlight();
    // The cast gives null both for no flight and for a flight of another kind, and either way
    // there is no contract to show.
    auto* paxFlight = dynamic_cast<PAXFlight*>(flight);
    const ContractInfo* contract = paxFlight ? paxFlight->GetContractInfo() : nullptr;
    // The contract's number and the flight's place in it; the flight's id without a contract.
    std::string flightText = flight ? flight->FlightId() : std::string();
    // A contract is found only through paxFlight, so paxFlight is not null here. GameId "K4" and
    // flight number 3 read "K4 #3"; an empty GameId keeps the flight's id.
    if (contract && !contract->GameId().empty()) flightText = contract->GameId() + " #" + std::to_string(paxFlight->GetFlightNumberInContract());
    SetText(_parts._flight, flightText);
    // Three sources in order: the airline's base name, the name stored in the contract when it has
    // no airline object, and the general aviation text when there is no contract.
    SetText(_parts._airline, contract ? (contract->GetAirline() ? contract->GetAirline()->BaseName() : contract->AirlineName())
                                      : Localization::Translate("Menus/PopupInfos/Aircraft/GeneralAviation"));
    SetText(_parts._model, twin->AircraftModel() ? twin->AircraftModel()->Name() : std::string());
    SetText(_parts._route, flight ? flight->From() + " > " + flight->To() : std::string());
    SetText(_parts._status, Localization::Translate(std::string("AircraftStatus/") +
                                                    std::string(Tinkerholt::Extensions::EnumNames<AircraftStatus>::Name(twin->Status().Value()))));
    const std::vector<LineContent> lines = Lines();
    // Walks the pool, not the lines, so that rows left over from a longer list are hidden. Lines
    // beyond the size of the pool would not appear.
    for (size_t i = 0; i < _parts._timers.size(); ++i) {
        TimerLine& view = _parts._timers[i];
        const bool shown = i < lines.size();
        // SetActive is called only on a change, as this runs every frame while the popup is open.
        if (view.root && view.root->ActiveSelf() != shown) view.root->SetActive(shown);
        if (!shown) continue;
        const LineContent& line = lines[i];
        if (view.icon) view.icon->color = IconColour(line.type);
        SetText(view.title, line.title);
        SetText(view.status, line.statusText);
        if (view.status) view.status->color = line.statusColour;
        SetText(view.steps, line.steps);
        if (view.progress) {
            view.progress->fillAmount = line.fill;
            view.progress->color = line.statusColour;
        }
    }
}

AircraftPopup* AircraftPopup::CreateInScene(Transform* parent) {
    // Created before the popup, whose constructor receives the raw pointer.
    PopupElement() = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "AircraftPopup");
    GameObject* root = GameObject::Create("AircraftPopup", parent);
    stand_in::Stretch(root);
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = 31;
    // Hidden until OpenActions enables it.
    canvas->SetEnabled(false);
    // On the right of the screen, the aircraft left in view.
    GameObject* panel = GameObject::Create("Panel", root->transform());
    auto* rect = panel->AddComponent<engine::ui::RectTransform>();
    // Anchors and pivot share the top right corner, so the negative offsets below move the panel
    // inward: 20 from the right edge and 96 from the top.
    rect->anchorMin = rect->anchorMax = rect->pivot = {1, 1};
    rect->anchoredPosition = {-20, -kTop};
    // Room for the full pool: 176 + 10 * 34 + 12 = 528.
    const float height = kLinesTop + kMaxTimerLines * kLineHeight + 12;
    rect->sizeDelta = {kWidth, height};
    panel->AddComponent<engine::ui::Image>()->color = stand_in::kPanel;
    Transform* box = panel->transform();

    Parts parts;
    parts._canvas = canvas;
    parts._flight = stand_in::Label("_flight", box, 20, 14, 300, 30, {}, 24);
    parts._airline = stand_in::Label("_airline", box, 20, 50, 360, 26, {}, 18);
    parts._model = stand_in::Label("_model", box, 20, 80, 360, 24, {}, 16);
    parts._route = stand_in::Label("_route", box, 20, 108, 560, 24, {}, 16);
    parts._status = stand_in::Label("_aircraftStatus", box, 20, 138, 560, 26, {}, 18);
    for (int i = 0; i < kMaxTimerLines; ++i) {
        TimerLine line;
        // Row 0 starts at 176 and row 1 at 210; each is 30 high, which leaves 4 between rows.
        line.root = stand_in::Box("TimerLine", box, 20, kLinesTop + static_cast<float>(i) * kLineHeight, kWidth - 40, kLineHeight - 4);
        line.icon = stand_in::Fill("_icon", line.root->transform(), 0, 4, 26, 26, stand_in::kText);
        line.title = stand_in::Label("_title", line.root->transform(), 34, 4, 150, 26, {}, 16);
        line.status = stand_in::Label("_status", line.root->transform(), 190, 4, 200, 26, {}, 15);
        line.progress = stand_in::FilledBar("_progress", line.root->transform(), 396, 10, 120, 14, stand_in::kCollect);
        line.steps = stand_in::Label("_steps", line.root->transform(), 522, 4, 60, 26, {}, 14);
        line.root->SetActive(false);
        parts._timers.push_back(line);
    }
    engine::ui::Button* close = stand_in::MakeButton("CloseAircraftPopupButton", box, kWidth - 120, 14, 100, 36,
                                                     Localization::Translate("Menus/PopupInfos/Close"));
    close->gameObject()->AddComponent<CloseAircraftPopupButton>();

    std::vector<const AircraftPopupTimerStyle*> styles;
    // Without a content pack the list stays empty and the rows use their fallback titles.
    if (ContentPack* pack = ContentPack::Current())
        for (const AircraftPopupTimerStyle* style : pack->All<AircraftPopupTimerStyle>()) styles.push_back(style);
    // Inactive while the component is added, so that Awake, which registers the popup with the UI
    // manager, waits until the object is activated again with everything in place.
    root->SetActive(false);
    auto* popup = root->AddComponent<AircraftPopup>(PopupElement().get(), &PopupSettings(), std::move(styles), std::move(parts));
    root->SetActive(true);
    return popup;
}

void CloseAircraftPopupButton::OnClick() { UIManager::CloseAircraftPopup(); }

}  // namespace airport

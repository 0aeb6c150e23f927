/*
 * Runs the planning window: contract cards and planned flights are dragged onto ramp timelines,
 * and each drop becomes a landing time that ContractDesk accepts or refuses. A drag goes from
 * BeginContractDrag or BeginFlightDrag through DragTo to Drop, which clears the drag before
 * handing the id to DropContract or DropFlight. Changes mark the window dirty, and Update then
 * redraws rows, blocks and slots. State that outlives one window, such as the forced hour, the
 * broken contracts and the event subjects, sits in one static ManagerState that the side panel and
 * the static methods share.
 */
#include "game/screens/planning/UIPlanningManager.h"

#include "game/services/tutorial/GameInteractions.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Input.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/AircraftModel.h"
#include "game/data/config/PAXAircraftType.h"
#include "game/data/core/HaulTypeExtensions.h"
#include "game/data/core/SlotTime.h"
#include "game/data/core/Utils.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/save/rows/PlayerContractRow.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/scene/host/ContractDesk.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/planning/UIPlanningSlot.h"
#include "game/services/airlines/ContractInfo.h"
#include "game/services/airlines/ContractManager.h"
#include "game/simulation/aircraft/EngineRamp.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/core/RampPlanning.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using platform::Localization;

// Game times are in seconds and timeline positions in minutes, so the code below divides by 60
// between the two.
constexpr int64_t kDay = 86400;
constexpr float kMinutesInDay = 1440.0f;

// Stays when a window is destroyed, so callers can set a focus or a forced hour with no window
// open.
struct ManagerState {
    UIPlanningManager* live = nullptr;
    // A non-empty id makes OpenActions open the side panel; it is cleared there, so it acts on one
    // opening.
    std::string focusContract;
    std::map<std::string, int> broken;
    // Hour of the day the next drop must hit; empty means no constraint.
    std::optional<float> forcedHour;
    rx::ReactiveProperty<bool> panelOpened{false};
    bool canOpen = true;
    bool canClose = true;
    // Flights already reported as planned; DropContract checks it before adding, so a second drop
    // of the same contract adds only the new ones.
    rx::ReactiveCollection<PAXFlight*> planned;
    rx::Subject<rx::Unit> selected, success, failed;
};
ManagerState& M() {
    // Built on first use, so it does not depend on the order in which globals are initialised.
    static ManagerState state;
    return state;
}
// Puts the shared values back to their defaults. The three subjects are left alone, so their
// subscribers stay connected.
const RuntimeReset kReset("screens.UIPlanningManager", [] {
    ManagerState& state = M();
    state.live = nullptr;
    state.focusContract.clear();
    state.broken.clear();
    state.forcedHour.reset();
    state.panelOpened.SetValue(false);
    state.canOpen = state.canClose = true;
    state.planned.Clear();
});

// Rounds down to a multiple of a day, also below zero, where plain division would round towards
// zero: 100000 gives 86400, and -1 gives -86400 rather than 0.
int64_t DayOf(int64_t time) { return (time >= 0 ? time : time - (kDay - 1)) / kDay * kDay; }

std::string T(const char* key) { return Localization::Translate(key); }

std::string Clock(int64_t time) { return Utils::ToDateTime(time, DateTimeKind::Utc).ToString("HH:mm"); }

// The hours of a slot time on the timeline (ALL: the whole day).
std::pair<int, int> SlotHours(SlotTime slot) {
    switch (slot) {
        case SlotTime::EAM: return {0, 6};
        case SlotTime::AM: return {6, 12};
        case SlotTime::AN: return {12, 18};
        case SlotTime::PM: return {18, 24};
        default: return {0, 24};
    }
}

// A contract's colour: the same each time it is drawn.
engine::Color ColourOf(const std::string& contractId) {
    // FNV-1a over the bytes of the id; it relies on uint32_t wrapping, and the cast keeps bytes
    // above 127 from being sign-extended.
    uint32_t hash = 2166136261u;
    for (const char c : contractId) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    const float hue = static_cast<float>(hash % 360) / 360.0f;
    // The absolute sine keeps each channel between 0.35 and 0.80, lighter than the near-black
    // block labels, and the offsets set the channels about a third of a turn apart.
    return {0.35f + 0.45f * std::fabs(std::sin(hue * 6.283f)), 0.35f + 0.45f * std::fabs(std::sin(hue * 6.283f + 2.1f)),
            0.35f + 0.45f * std::fabs(std::sin(hue * 6.283f + 4.2f)), 1};
}

// Cancelled is tested before flown, so a cancelled flight gets the red tint whatever IsFlown says.
engine::Color StatusColour(const PAXFlight& flight) {
    if (flight.IsCancelled()) return {0.45f, 0.2f, 0.2f, 1};
    if (flight.IsFlown()) return {0.4f, 0.42f, 0.46f, 1};
    return ColourOf(flight.GetContractId());
}

// Searches the ramps' plans by id on each call, so callers can keep an id across frames instead of
// a pointer to a flight that may have gone. onRamp is written only on a hit, so the caller must
// initialise it.
PAXFlight* FindFlight(const std::string& flightId, EngineRamp** onRamp = nullptr) {
    for (EngineRamp* ramp : SimulationEngine::EngineRamps())
        if (ramp)
            for (PAXFlight* flight : ramp->RampPlanning.Flights())
                if (flight && flight->FlightId() == flightId) {
                    if (onRamp) *onRamp = ramp;
                    return flight;
                }
    return nullptr;
}

// Anchors and pivot sit at the parent's top left, so left counts from the timeline's left edge and
// sizeDelta is the real size; with stretched anchors it would be relative to the parent.
void Place(engine::ui::RectTransform* rect, float left, float width, float height) {
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    rect->anchoredPosition = {left, 0};
    rect->sizeDelta = {width, height};
}

}  // namespace

// ---- the rows ----

float UIPlanningRamp::MinuteToX(float minute, float width) { return minute / kMinutesInDay * width; }

// Each span is a start time and a length, both in seconds. A start is reduced to the minute of its
// own day, so flights of later days all land on this one day's timeline. The images are a fixed
// pool, and those beyond the spans are switched off. Returns 0 while the hint ghost locks the row,
// else the number of spans.
int UIPlanningRamp::ShowGhosts(const std::vector<std::pair<int64_t, int64_t>>& spans) {
    if (_ghostsLocked) return 0;
    const float width = _timeline ? _timeline->sizeDelta.x : 0;
    const float height = _timeline ? _timeline->sizeDelta.y : 0;
    for (size_t i = 0; i < _ghosts.size(); ++i) {
        engine::ui::Image* ghost = _ghosts[i];
        if (!ghost) continue;
        const bool shown = i < spans.size();
        ghost->gameObject()->SetActive(shown);
        if (!shown) continue;
        const float minute = static_cast<float>(spans[i].first - DayOf(spans[i].first)) / 60.0f;
        const float length = static_cast<float>(spans[i].second) / 60.0f;
        // The length is cut at midnight: a start at 23:00 is minute 1380, so a two-hour stay is
        // drawn as min(120, 60) = 60 minutes.
        Place(ghost->rectTransform(), MinuteToX(minute, width), MinuteToX(std::min(length, kMinutesInDay - minute), width), height);
    }
    return static_cast<int>(spans.size());
}

void UIPlanningRamp::HideGhosts() {
    for (engine::ui::Image* ghost : _ghosts)
        if (ghost) ghost->gameObject()->SetActive(false);
}

// An empty value hides the area. Hours become minutes: 12 to 18 starts at 720 and is 360 long, the
// third quarter of the timeline.
void UIPlanningRamp::ShowSlotArea(std::optional<std::pair<int, int>> hours) {
    if (!_slotArea) return;
    _slotArea->gameObject()->SetActive(hours.has_value());
    if (!hours || !_timeline) return;
    const float width = _timeline->sizeDelta.x;
    Place(_slotArea->rectTransform(), MinuteToX(static_cast<float>(hours->first * 60), width),
          MinuteToX(static_cast<float>((hours->second - hours->first) * 60), width), _timeline->sizeDelta.y);
}

// Draws the hint as wide as the aircraft's whole stay; an hour of 9.5 starts at minute 570. An
// unknown model or type gives a width of zero.
void UIPlanningRamp::DisplayFTUEHintGhost(const ContractInfo& contractInfo, float startingHour) {
    const AircraftModel* model = contractInfo.GetAircraftModel();
    const PAXAircraftType* type = model ? model->AircraftType() : nullptr;
    const float stayMinutes = type ? static_cast<float>(type->TotalStayDuration()) / 60.0f : 0;
    if (_ftueHintGhost && _timeline) {
        const float width = _timeline->sizeDelta.x;
        Place(_ftueHintGhost->rectTransform(), MinuteToX(startingHour * 60, width), MinuteToX(stayMinutes, width), _timeline->sizeDelta.y);
        _ftueHintGhost->gameObject()->SetActive(true);
    }
    // From here ShowGhosts does nothing, so a drag over this row adds no ghosts to the hint until
    // HideFTUEHintGhost lifts the lock.
    _ghostsLocked = true;
}

void UIPlanningRamp::HideFTUEHintGhost() {
    _ghostsLocked = false;
    if (_ftueHintGhost) _ftueHintGhost->gameObject()->SetActive(false);
}

// ---- the side panel ----

const rx::IReadOnlyReactiveProperty<bool>& UIPlanningSidePanel::PanelOpened() { return M().panelOpened; }
void UIPlanningSidePanel::SetCanOpen(bool canOpen) { M().canOpen = canOpen; }
void UIPlanningSidePanel::SetCanClose(bool canClose) { M().canClose = canClose; }
bool UIPlanningSidePanel::CanOpen() { return M().canOpen; }
bool UIPlanningSidePanel::CanClose() { return M().canClose; }

// While canOpen is false nothing happens, and the count of new contracts stays too. panelOpened is
// set last, so its subscribers find the body already on and the count already at zero.
void UIPlanningSidePanel::OpenSidePanel() {
    if (!M().canOpen) return;
    if (_body) _body->SetActive(true);
    if (_toggleLabel) _toggleLabel->SetText(T("Menus/Planning/HideContracts"));
    // The new contracts have been seen.
    PlayerContractData::SetNewContractsAmount(0);
    if (DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen()) save->UpdateNewContractsAmount(0);
    M().panelOpened.SetValue(true);
}

// canClose holds back only the player. The window passes false, which also brings the body and the
// label into line with the closed state when it opens.
void UIPlanningSidePanel::CloseSidePanel(bool byPlayer) {
    if (byPlayer && !M().canClose) return;
    if (_body) _body->SetActive(false);
    if (_toggleLabel) _toggleLabel->SetText(T("Menus/Planning/ShowContracts"));
    M().panelOpened.SetValue(false);
}

void UIPlanningSidePanel::Toggle() {
    if (M().panelOpened.Value())
        CloseSidePanel(true);
    else
        OpenSidePanel();
}

// ---- the slots ----

void UIPlanningSlot::SetContract(const std::string& contractId, const std::string& text) {
    // Each Set method changes state, contract id and visibility together, so no old id is left in
    // a slot that is not held.
    _state = State::Held;
    _contractId = contractId;
    gameObject()->SetActive(true);
    if (_card) _card->SetActive(true);
    if (_label) _label->SetText(text);
}

void UIPlanningSlot::SetFree(const std::string& text) {
    _state = State::Free;
    _contractId.clear();
    gameObject()->SetActive(true);
    if (_card) _card->SetActive(false);
    if (_label) _label->SetText(text);
}

void UIPlanningSlot::SetLocked(const std::string& priceText) {
    _state = State::Locked;
    _contractId.clear();
    gameObject()->SetActive(true);
    if (_card) _card->SetActive(false);
    if (_label) _label->SetText(priceText);
}

void UIPlanningSlot::SetHidden() {
    _state = State::Hidden;
    _contractId.clear();
    gameObject()->SetActive(false);
}

// Publishes failure as well as success, because PlanningSlotAudio picks its sound by this bool.
// The slot's look is not changed here; RefreshSlots does that.
bool UIPlanningSlot::Unlock() {
    const bool unlocked = ContractDesk::UnlockPlanningSlot();
    _onUnlock.OnNext(unlocked);
    return unlocked;
}

// ---- the window ----

UIPlanningManager* UIPlanningManager::Instance() { return M().live; }

// Does the same as OnDestroy, so it also covers a window deleted without that call. The live
// pointer is cleared only if it is still this window, since a newer one may have taken it over in
// its Awake.
UIPlanningManager::~UIPlanningManager() {
    _subscriptions.Dispose();
    if (M().live == this) M().live = nullptr;
}

void UIPlanningManager::FocusContract(const std::string& contractId) { M().focusContract = contractId; }
rx::Subject<rx::Unit>& UIPlanningManager::OnFlightSelected() { return M().selected; }
rx::Subject<rx::Unit>& UIPlanningManager::OnFlightPlanningSuccess() { return M().success; }
rx::Subject<rx::Unit>& UIPlanningManager::OnFlightPlanningFailed() { return M().failed; }
rx::ReactiveCollection<PAXFlight*>& UIPlanningManager::PlannedFlightsList() { return M().planned; }
bool UIPlanningManager::AContractSlotIsAvailable() { return ContractDesk::AContractSlotIsAvailable(); }

// emplace keeps an existing entry, so a second call for the same contract leaves the first count.
// With no live window the entry waits in the shared map for the next refresh.
void UIPlanningManager::AddBrokenContract(const std::string& contractId, int nbOfCancelledFlights) {
    M().broken.emplace(contractId, nbOfCancelledFlights);
    if (UIPlanningManager* live = M().live) live->_dirty = true;
}

const std::map<std::string, int>& UIPlanningManager::BrokenContracts() { return M().broken; }

// Stays set until a drop on a row reaches ResolveDrop; a release off the rows does not touch it.
void UIPlanningManager::ForcePlanNextFlight(float targetTime) { M().forcedHour = targetTime; }
std::optional<float> UIPlanningManager::ForcedHour() { return M().forcedHour; }

// Turns a dropped landing time into the one to plan. Without a forced hour the drop stands; with
// one, a drop within an hour of the rounded target snaps to it and any other gives nullopt. Forced
// 9.4 rounds to 9: a drop at 9:45 is 0.75 away and becomes 9:00, while 10:15 is 1.25 away and is
// refused.
std::optional<int64_t> UIPlanningManager::ResolveDrop(int64_t dayStart, int64_t landing) {
    const std::optional<float> forced = M().forcedHour;
    if (!forced) return landing;
    // Cleared before the check, so a refused drop uses up the forcing too.
    M().forcedHour.reset();
    const float target = std::round(*forced);
    const float hour = static_cast<float>(landing - dayStart) / 3600.0f;
    if (std::fabs(hour - target) > 1.0f) return std::nullopt;
    return dayStart + static_cast<int64_t>(target) * 3600;
}

void UIPlanningManager::Awake() {
    TypedUIWindow::Awake();
    M().live = this;
    // The callbacks hold a Ref and ask it on each event, so an event that comes after the window
    // is gone does nothing.
    engine::Ref<UIPlanningManager> self(this);
    auto dirty = [self](PAXFlight*) {
        // Only marks the window: one drop can add many flights, and they then share a single
        // redraw in Update.
        if (UIPlanningManager* window = self.Get()) window->_dirty = true;
    };
    _subscriptions.Add(RampPlanning::FlightAdded().Subscribe(dirty));
    _subscriptions.Add(RampPlanning::FlightRemoved().Subscribe(dirty));
}

void UIPlanningManager::OnDestroy() {
    _subscriptions.Dispose();
    if (M().live == this) M().live = nullptr;
    TypedUIWindow::OnDestroy();
}

void UIPlanningManager::OpenActions() {
    _dayOffset = 0;
    // Must come before Refresh, because RefreshBlocks leaves the blocks as they are during a drag.
    CancelDrag();
    Refresh();
    // Reached from a signing (or the shop) the contracts to plan come first.
    if (_parts.sidePanel) {
        // A panel already open stays open; otherwise it is closed without asking canClose.
        if (RedirectedFromContractScreen || !M().focusContract.empty() || PlayerContractData::NewContractsAmount() > 0)
            _parts.sidePanel->OpenSidePanel();
        else if (!M().panelOpened.Value())
            _parts.sidePanel->CloseSidePanel(false);
    }
    M().focusContract.clear();
}

void UIPlanningManager::CloseActions() {
    CancelDrag();
    // Without this the next opening would again bring up the side panel as if it came from a
    // signing.
    RedirectedFromContractScreen = false;
}

void UIPlanningManager::Update() {
    if (!IsVisible()) return;
    // Counts a fixed sixtieth per call, so the 0.5 below means about thirty updates, not measured
    // time.
    _sinceRefresh += 1.0f / 60.0f;
    // The flights' states change as they fly: twice a second is enough for the blocks.
    if (_dirty || _sinceRefresh >= 0.5f) Refresh();
}

void UIPlanningManager::ShowDay(int dayOffset) {
    // Yesterday to six days ahead; 9 becomes 6.
    _dayOffset = std::clamp(dayOffset, -1, 6);
    _dirty = true;
    Refresh();
}

// Worked out from the current game time on each call, so the shown day moves on when the game
// passes midnight with the window open.
int64_t UIPlanningManager::ShownDayStart() const { return DayOf(GameEngine::GetTime()) + static_cast<int64_t>(_dayOffset) * kDay; }

void UIPlanningManager::Refresh() {
    // Must be cleared before the parts run: RefreshBlocks sets it again when a touch makes it
    // wait, and clearing it afterwards would lose that request.
    _dirty = false;
    _sinceRefresh = 0;
    RefreshRows();
    RefreshBlocks();
    RefreshSlots();
    if (_parts.dayLabel) {
        const int64_t day = ShownDayStart();
        const std::string when = _dayOffset == 0 ? T("Menus/Planning/Today") : _dayOffset == 1 ? T("Menus/Planning/Tomorrow") : "";
        _parts.dayLabel->SetText(Utils::ToDateTime(day, DateTimeKind::Utc).ToString("ddd dd MMM") + (when.empty() ? "" : " - " + when));
    }
    if (_parts.brokenContracts) {
        std::string text;
        for (const auto& [id, count] : M().broken) {
            // A contract that is no longer found is listed by its id.
            const ContractInfo* contract = ContractManager::FindContract(id);
            text += (text.empty() ? "" : "; ") + (contract ? contract->GameId() : id) + ": " + std::to_string(count) + " " + T("Menus/Planning/CancelledFlights");
        }
        _parts.brokenContracts->SetText(text);
        if (_parts.brokenContractIcon) _parts.brokenContractIcon->SetActive(!text.empty());
    }
}

void UIPlanningManager::RefreshRows() {
    // Rows and ramps are paired by index. A row past the last ramp gets a null ramp and is hidden,
    // and the block and drag code skips rows without one.
    const std::vector<EngineRamp*> ramps = SimulationEngine::EngineRamps();
    for (size_t i = 0; i < _parts.rows.size(); ++i) {
        UIPlanningRamp* row = _parts.rows[i];
        if (!row) continue;
        EngineRamp* ramp = i < ramps.size() ? ramps[i] : nullptr;
        row->SetRamp(ramp);
        row->gameObject()->SetActive(ramp != nullptr);
        if (ramp && row->_name) row->_name->SetText("Ramp " + std::to_string(i + 1) + "\n" + HaulTypeExtensions::HaulTypeToString(ramp->HaulType()));
    }
}

// Destroys and rebuilds the blocks of the shown day from the ramps' plans. Selection and drag are
// kept as ids in the window, so they do not depend on the block objects.
void UIPlanningManager::RefreshBlocks() {
    // Not under a finger: the press or drag under way holds its block.
    if (Dragging() || engine::ui::Input::touchCount() > 0) {
        // Still dirty, so Update tries again on each call until the touch is lifted.
        _dirty = true;
        return;
    }
    for (GameObject* block : _blocks) engine::Object::Destroy(block);
    _blocks.clear();
    const int64_t dayStart = ShownDayStart(), dayEnd = dayStart + kDay;
    for (UIPlanningRamp* row : _parts.rows) {
        if (!row || !row->Ramp() || !row->_timeline) continue;
        const float width = row->_timeline->sizeDelta.x, height = row->_timeline->sizeDelta.y;
        for (PAXFlight* flight : row->Ramp()->RampPlanning.Flights()) {
            if (!flight) continue;
            // Clipped to the shown day: a stay from 23:00 to 01:30 shows as 23:00 to 24:00 on the
            // first day and 0:00 to 1:30 on the next. One wholly outside the day ends at or before
            // its start and is skipped.
            const int64_t start = std::max(flight->TheoreticalLandingStartTime(), dayStart);
            const int64_t end = std::min(flight->TheoreticalTakeOffEndTime(), dayEnd);
            if (end <= start) continue;
            GameObject* block = GameObject::Create("PlannedFlight", row->_timeline->transform());
            auto* rect = block->AddComponent<engine::ui::RectTransform>();
            // The width is at least 4, so a sliver left by the clipping can still be seen and
            // touched.
            Place(rect, UIPlanningRamp::MinuteToX(static_cast<float>(start - dayStart) / 60.0f, width),
                  std::max(UIPlanningRamp::MinuteToX(static_cast<float>(end - start) / 60.0f, width), 4.0f), height);
            auto* image = block->AddComponent<engine::ui::Image>();
            image->color = StatusColour(*flight);
            // Goes by id, so the highlight comes back after each rebuild.
            if (flight->FlightId() == _selectedFlightId) image->color = {1, 0.85f, 0.3f, 1};
            image->raycastTarget = true;
            const ContractInfo* contract = flight->GetContractInfo();
            GameObject* label = GameObject::Create("Label", block->transform());
            auto* labelRect = label->AddComponent<engine::ui::RectTransform>();
            Place(labelRect, 3, std::max(rect->sizeDelta.x - 6, 1.0f), height);
            auto* text = label->AddComponent<engine::ui::Text>();
            text->SetText(contract ? contract->GameId() : flight->GetContractId());
            text->fontSize = 13;
            text->color = {0.05f, 0.05f, 0.08f, 1};
            // Keeps the label out of raycasts, so the pointer hits the block's image, which sits
            // with the trigger.
            text->raycastTarget = false;
            auto* trigger = block->AddComponent<engine::ui::EventTrigger>();
            engine::Ref<UIPlanningManager> self(this);
            // The handlers keep the id and not the flight pointer. SelectFlight and
            // BeginFlightDrag look it up again, so a flight removed since the last rebuild is
            // simply not found.
            const std::string id = flight->FlightId();
            trigger->AddListener(engine::ui::EventTriggerType::PointerClick, [self, id](const engine::ui::PointerEventData&) {
                if (UIPlanningManager* window = self.Get()) window->SelectFlight(id);
            });
            trigger->AddListener(engine::ui::EventTriggerType::BeginDrag, [self, id](const engine::ui::PointerEventData& data) {
                // A tutorial step may forbid dragging a planned flight.
                if (!GameInteractions::PlanningHoldFlightAuthorized()) return;
                if (UIPlanningManager* window = self.Get()) {
                    window->BeginFlightDrag(id);
                    window->DragTo(data.position);
                }
            });
            // If the begin above was refused, DragTo and Drop find no drag under way and return at
            // once, with no failure event.
            trigger->AddListener(engine::ui::EventTriggerType::Drag, [self](const engine::ui::PointerEventData& data) {
                if (UIPlanningManager* window = self.Get()) window->DragTo(data.position);
            });
            trigger->AddListener(engine::ui::EventTriggerType::EndDrag, [self](const engine::ui::PointerEventData& data) {
                if (UIPlanningManager* window = self.Get()) window->Drop(data.position);
            });
            _blocks.push_back(block);
        }
    }
}

void UIPlanningManager::RefreshSlots() {
    const std::vector<ContractInfo*> toPlan = ContractDesk::ContractsToPlan();
    const int32_t unlocked = PlayerContractData::UnlockedPlanningSlotsAmount();
    const std::optional<int64_t> price = ContractDesk::NextSlotPrice();
    // Contracts fill the slots first, then come the free ones, then one locked slot with its
    // price, and the rest are hidden. With 2 contracts, 3 unlocked and a price, slots 0 and 1 are
    // held, 2 is free, 3 is locked and 4 onwards are hidden.
    for (size_t i = 0; i < _parts.slots.size(); ++i) {
        UIPlanningSlot* slot = _parts.slots[i];
        if (!slot) continue;
        if (i < toPlan.size()) {
            const ContractInfo& contract = *toPlan[i];
            const std::string type = contract.ContractType() == ContractType::Regular
                                         ? std::to_string(contract.RegularContractDurationInDays()) + " " + T("Menus/Contracts/Days")
                                         : T("BaseTranslation/Charter");
            slot->SetContract(contract.Id(), contract.AirlineName() + " " + contract.GameId() + "\n" + type + " - " +
                                                 std::to_string(ContractDesk::FlightsLeftToPlan(contract)) + " " + T("Menus/Planning/ToPlan"));
        } else if (static_cast<int32_t>(i) < unlocked) {
            slot->SetFree(T("Menus/Planning/FreeSlot"));
        } else if (static_cast<int32_t>(i) == unlocked && price) {
            slot->SetLocked(T("Menus/Planning/UnlockSlot") + " " + std::to_string(*price));
        } else {
            slot->SetHidden();
        }
    }
    // The button follows the first locked slot, whose index equals the number unlocked; y is
    // negated because the slots run downwards. It is hidden when there is no price or no slot left
    // to unlock.
    if (_parts.unlockSlot) {
        const bool shown = price.has_value() && unlocked < static_cast<int32_t>(_parts.slots.size());
        _parts.unlockSlot->gameObject()->SetActive(shown);
        if (shown && _parts.unlockSlot->transform()) {
            if (auto* rect = _parts.unlockSlot->gameObject()->GetComponent<engine::ui::RectTransform>())
                rect->anchoredPosition.y = -(kSlotTop + kSlotPitch * static_cast<float>(unlocked) + 14);
        }
    }
}

// Gives the row under the point and the landing time there on the shown day, or nullopt off the
// rows.
std::optional<std::pair<UIPlanningRamp*, int64_t>> UIPlanningManager::LandingAt(engine::Vector2 screenPoint) const {
    // At least 1, since the step is a divisor below; 15 is used when there is no config.
    const int step = std::max(Config() ? Config()->StepDurationInMinutes() : 15, 1);
    for (UIPlanningRamp* row : _parts.rows) {
        if (!row || !row->Ramp() || !row->_timeline || !row->gameObject()->ActiveInHierarchy()) continue;
        const engine::ui::Rect rect = row->_timeline->ScreenRect();
        if (!rect.Contains(screenPoint) || rect.width <= 0) continue;
        const float minute = (screenPoint.x - rect.x) / rect.width * kMinutesInDay;
        // Integer division rounds down to the step, and the clamp keeps the last step inside the
        // day. With a step of 15, minute 617 gives 41 * 15 = 615, which is 10:15, and the right
        // edge gives 1425, which is 23:45.
        const int stepped = std::clamp(static_cast<int>(minute) / step * step, 0, static_cast<int>(kMinutesInDay) - step);
        return std::make_pair(row, ShownDayStart() + static_cast<int64_t>(stepped) * 60);
    }
    return std::nullopt;
}

void UIPlanningManager::BeginContractDrag(const std::string& contractId) {
    // Must come first: it empties the dragged ids and would undo the assignment below.
    CancelDrag();
    _draggedContractId = contractId;
    // Allows one overflow log per drag, however many rows are crossed.
    _ghostOverflowLogged = false;
    OnFlightSelected().OnNext(rx::Unit{});
    const ContractInfo* contract = ContractManager::FindContract(contractId);
    if (_parts.dragProxy) _parts.dragProxy->gameObject()->SetActive(true);
    if (_parts.dragProxyLabel && contract) _parts.dragProxyLabel->SetText(contract->GameId());
    // The contract's slot time lit on every row.
    if (contract)
        for (UIPlanningRamp* row : _parts.rows)
            if (row) row->ShowSlotArea(SlotHours(contract->SlotTime()));
}

void UIPlanningManager::BeginFlightDrag(const std::string& flightId) {
    CancelDrag();
    // If the flight is gone, the earlier drag has already been cancelled and no new one starts.
    PAXFlight* flight = FindFlight(flightId);
    if (!flight) return;
    _draggedFlightId = flightId;
    OnFlightSelected().OnNext(rx::Unit{});
    if (_parts.dragProxy) _parts.dragProxy->gameObject()->SetActive(true);
    if (_parts.dragProxyLabel) _parts.dragProxyLabel->SetText(flight->GetContractInfo() ? flight->GetContractInfo()->GameId() : flightId);
}

// Runs on each pointer move of a contract drag but asks for ghosts only when the row changes,
// since they depend on the day, the ramp and the contract, not on the position along the row. A
// null row means off the rows and just hides the old ghosts. Only regular contracts get ghosts.
void UIPlanningManager::ShowGhostsFor(UIPlanningRamp* row) {
    if (row == _hoveredRow) return;
    if (_hoveredRow) _hoveredRow->HideGhosts();
    _hoveredRow = row;
    const ContractInfo* contract = ContractManager::FindContract(_draggedContractId);
    if (!row || !row->Ramp() || !contract || contract->ContractType() != ContractType::Regular) return;
    std::vector<std::pair<int64_t, int64_t>> ghosts = row->Ramp()->RampPlanning.GetFutureFlightsGhosts(ShownDayStart(), *contract);
    if (static_cast<int>(ghosts.size()) > UIPlanningRamp::kMaxGhosts) {
        if (!_ghostOverflowLogged) engine::Debug::LogError(kTooManyGhostsLog);
        _ghostOverflowLogged = true;
        ghosts.resize(UIPlanningRamp::kMaxGhosts);
    }
    row->ShowGhosts(ghosts);
}

void UIPlanningManager::DragTo(engine::Vector2 screenPoint) {
    if (!Dragging()) return;
    if (_parts.dragProxy)
        if (auto* rect = _parts.dragProxy->rectTransform()) rect->anchoredPosition = screenPoint;
    const auto at = LandingAt(screenPoint);
    // A moved flight shows the proxy alone, without ghosts.
    if (!_draggedContractId.empty()) ShowGhostsFor(at ? at->first : nullptr);
}

// Can run with no drag under way, as it does on opening and at the start of each drag. The
// selection and the forced hour stay as they are.
void UIPlanningManager::CancelDrag() {
    _draggedContractId.clear();
    _draggedFlightId.clear();
    if (_hoveredRow) _hoveredRow->HideGhosts();
    _hoveredRow = nullptr;
    for (UIPlanningRamp* row : _parts.rows)
        if (row) {
            row->HideGhosts();
            row->ShowSlotArea(std::nullopt);
        }
    if (_parts.dragProxy) _parts.dragProxy->gameObject()->SetActive(false);
}

bool UIPlanningManager::Drop(engine::Vector2 screenPoint) {
    if (!Dragging()) return false;
    // Copied because CancelDrag empties both ids. Cancelling before planning means each way out,
    // refused or not, leaves no ghosts, slot area or proxy behind.
    const std::string contractId = _draggedContractId, flightId = _draggedFlightId;
    CancelDrag();
    const auto at = LandingAt(screenPoint);
    int rowIndex = -1;
    if (at)
        for (size_t i = 0; i < _parts.rows.size(); ++i)
            if (_parts.rows[i] == at->first) rowIndex = static_cast<int>(i);
    if (rowIndex < 0) {
        // Released off the rows: the card goes back to its slot, the flight stays where it was.
        OnFlightPlanningFailed().OnNext(rx::Unit{});
        return false;
    }
    // At most one id is set, because both Begin methods clear the pair first.
    return contractId.empty() ? DropFlight(flightId, rowIndex, at->second) : DropContract(contractId, rowIndex, at->second);
}

// A refusal by ContractDesk brings a popup and the failed event. A missing contract, row or ramp,
// or a miss of the forced hour, brings the event alone.
bool UIPlanningManager::DropContract(const std::string& contractId, int rowIndex, int64_t landing) {
    ContractInfo* contract = ContractManager::FindContract(contractId);
    UIPlanningRamp* row = rowIndex >= 0 && rowIndex < static_cast<int>(_parts.rows.size()) ? _parts.rows[static_cast<size_t>(rowIndex)] : nullptr;
    // The day is taken from the landing itself, so on a later day the forced hour is held against
    // that day.
    const std::optional<int64_t> resolved = ResolveDrop(DayOf(landing), landing);
    if (!contract || !row || !row->Ramp() || !resolved) {
        OnFlightPlanningFailed().OnNext(rx::Unit{});
        return false;
    }
    const ContractDesk::PlanAnswer answer = ContractDesk::PlanDrop(*contract, *row->Ramp(), *resolved);
    if (!answer.Ok()) {
        ShowFeedback(ContractDesk::PlanFeedback(answer, contract));
        OnFlightPlanningFailed().OnNext(rx::Unit{});
        return false;
    }
    engine::Debug::Log("[Planning] " + std::to_string(answer.planned) + " flights of contract " + contractId + " planned on ramp " +
                       row->Ramp()->UID() + " from " + Clock(*resolved));
    for (PAXFlight* flight : ContractDesk::PlannedFlights(*contract))
        if (!M().planned.Contains(flight)) Planned(flight);
    OnFlightPlanningSuccess().OnNext(rx::Unit{});
    _dirty = true;
    return true;
}

// A planned flight can change its time but not its ramp: the row must show the ramp on which
// FindFlight found it. ResolveDrop runs before that check, so a drop on another ramp also uses up
// a forced hour.
bool UIPlanningManager::DropFlight(const std::string& flightId, int rowIndex, int64_t landing) {
    EngineRamp* ramp = nullptr;
    PAXFlight* flight = FindFlight(flightId, &ramp);
    UIPlanningRamp* row = rowIndex >= 0 && rowIndex < static_cast<int>(_parts.rows.size()) ? _parts.rows[static_cast<size_t>(rowIndex)] : nullptr;
    const std::optional<int64_t> resolved = ResolveDrop(DayOf(landing), landing);
    if (!flight || !row || row->Ramp() != ramp || !resolved) {
        // Another ramp, or refused by the forcing: the flight goes back where it was.
        if (flight && row && row->Ramp() != ramp) ShowFeedback(T("Menus/Planning/Feedback/SameRamp"));
        OnFlightPlanningFailed().OnNext(rx::Unit{});
        return false;
    }
    // Minutes become seconds, the unit of the landing times: 30 gives 1800. Without a config the
    // delay is 0.
    const int64_t delay = Config() ? static_cast<int64_t>(Config()->FlightManipulationDelayInMinutes()) * 60 : 0;
    const ContractDesk::PlanAnswer answer = ContractDesk::MoveFlight(*ramp, flightId, *resolved, delay);
    if (!answer.Ok()) {
        ShowFeedback(ContractDesk::PlanFeedback(answer, flight->GetContractInfo()));
        OnFlightPlanningFailed().OnNext(rx::Unit{});
        return false;
    }
    engine::Debug::Log("[Planning] Flight " + flightId + " moved to " + Clock(*resolved));
    OnFlightPlanningSuccess().OnNext(rx::Unit{});
    _dirty = true;
    return true;
}

void UIPlanningManager::Planned(PAXFlight* flight) { M().planned.Add(flight); }

void UIPlanningManager::ShowFeedback(const std::string& text) {
    engine::Debug::Log("[Planning] Refused: " + text);
    UIManager::OpenGenericFeedbackPopup(text);
}

// The order of the tests decides the status. Cancelled wins; a flight not yet flown is on the
// ground once RealLandingStartTime is not 0, else planned; a flown one gets grade, boarded
// passengers and delay, or the plain flown text when no save is open or it has no performance row.
std::string UIPlanningManager::FlightDetails(const PAXFlight& flight) {
    const ContractInfo* contract = flight.GetContractInfo();
    std::string text = (contract ? contract->AirlineName() + " " + contract->GameId() : flight.GetContractId()) + " - " +
                       Clock(flight.TheoreticalLandingStartTime()) + " - " + Clock(flight.TheoreticalTakeOffEndTime());
    if (flight.IsCancelled()) return text + " - " + T("Menus/Planning/Status/Cancelled");
    if (!flight.IsFlown()) return text + " - " + T(flight.RealLandingStartTime() != 0 ? "Menus/Planning/Status/OnGround" : "Menus/Planning/Status/Planned");
    DatabaseUserSave* save = UserSaveManager::UserSaveIfOpen();
    const std::optional<FlightPerformanceRow> performance = save ? save->GetFlightPerformanceByFlightId(flight.FlightId(), true) : std::nullopt;
    if (!performance) return text + " - " + T("Menus/Planning/Status/Flown");
    const std::string status(Tinkerholt::Extensions::EnumNames<FlightCompletionStatus>::Name(performance->CompletionStatus()));
    // The three delays are summed before the division by 60: 120, 180 and 60 show as 6 min.
    return text + " - " + T("Menus/Planning/Status/Grade") + " " + status + " - " + T("Menus/Planning/Status/Boarded") + " " +
           std::to_string(performance->EmbarkedPAX()) + " - " + T("Menus/Planning/Status/Delay") + " " +
           std::to_string((performance->ArrivalDelay() + performance->GroundDelay() + performance->DepartureDelay()) / 60) + " min";
}

// Keeps the flight's id for the highlight and its contract's id for deletion. An unknown flight
// leaves the earlier selection in place.
void UIPlanningManager::SelectFlight(const std::string& flightId) {
    PAXFlight* flight = FindFlight(flightId);
    if (!flight) return;
    _selectedFlightId = flightId;
    _selectedContractId = flight->GetContractId();
    OnFlightSelected().OnNext(rx::Unit{});
    if (_parts.details) _parts.details->SetText(FlightDetails(*flight));
    const PlayerContractRow* row = PlayerContractData::GetContractSaveById(_selectedContractId);
    // Deletion is offered only for a contract with a save row that is neither completed nor
    // cancelled.
    if (_parts.deleteButton) _parts.deleteButton->gameObject()->SetActive(row && !row->Completed() && !row->Cancelled());
    _dirty = true;
}

void UIPlanningManager::AskDeleteSelectedContract() {
    ContractInfo* contract = ContractManager::FindContract(_selectedContractId);
    if (!contract) return;
    const std::string penalty = Utils::DisplayDollarValue(ContractDesk::DeletePenalty(*contract), AbbreviationMode::None);
    std::string question = T("Menus/Planning/DeleteQuestion");
    // 8 is the length of #PENALTY; a translation without the marker is shown as it stands.
    if (const auto at = question.find("#PENALTY"); at != std::string::npos) question.replace(at, 8, penalty);
    // The popup may outlive the window, so the confirm handler asks the Ref before deleting.
    engine::Ref<UIPlanningManager> self(this);
    UIManager::OpenGenericChoicePopup(
        T("Menus/Planning/DeleteTitle"), question, T("Menus/Planning/Delete"), T("BaseTranslation/Cancel"),
        [self] {
            UIManager::CloseChoicePopup();
            if (UIPlanningManager* window = self.Get()) window->DeleteSelectedContract();
        },
        [] { UIManager::CloseChoicePopup(); }, [] { UIManager::CloseChoicePopup(); }, false);
}

// Looks the contract up again, as it may have gone while the popup was open. If the deletion is
// refused, the details and the selection stay.
bool UIPlanningManager::DeleteSelectedContract() {
    ContractInfo* contract = ContractManager::FindContract(_selectedContractId);
    if (!contract) return false;
    const ContractDesk::DeleteAnswer answer = ContractDesk::DeleteContract(*contract);
    if (!answer.deleted) return false;
    if (_parts.details) _parts.details->SetText(T("Menus/Planning/Deleted"));
    if (_parts.deleteButton) _parts.deleteButton->gameObject()->SetActive(false);
    // Otherwise the highlight would still name a flight of the deleted contract.
    _selectedFlightId.clear();
    _dirty = true;
    return true;
}

// Slots unlock in order, so the number unlocked is the index of the next one: with 3 unlocked,
// slot 3 is asked. Going through the slot makes it publish its unlock event, which
// PlanningSlotAudio plays; with no slot at that index the desk is asked directly and no event is
// sent.
bool UIPlanningManager::UnlockSlot() {
    const int32_t unlocked = PlayerContractData::UnlockedPlanningSlotsAmount();
    UIPlanningSlot* slot = unlocked >= 0 && unlocked < static_cast<int32_t>(_parts.slots.size()) ? _parts.slots[static_cast<size_t>(unlocked)] : nullptr;
    const bool done = slot ? slot->Unlock() : ContractDesk::UnlockPlanningSlot();
    _dirty = true;
    return done;
}

}  // namespace airport

// The planning window's layout, built in code with stand-in shapes until the designers' artwork
// exists: the side panel of contract slots on the left, the day bar and the ramps' rows with their
// timelines on the right, the details line and the delete button along the bottom; the HUD's
// planning button and key T.
#include <memory>
#include <string>

#include "base/RuntimeRegistry.h"
#include "game/services/tutorial/GameInteractions.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/save/usersave/PlayerContractData.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/framework/ScreenSlot.h"
#include "game/screens/framework/WindowLayout.h"
#include "game/screens/planning/PlanningAudioController.h"
#include "game/screens/planning/UIPlanningManager.h"
#include "game/screens/planning/UIPlanningSlot.h"
#include "game/screens/kit/DrawingKit.h"
#include "game/simulation/scoring/FlightPenaltyComputer.h"
#include "game/screens/kit/ElementCanvas.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

using engine::GameObject;
using engine::Transform;
using platform::Localization;
using M = UIPlanningManager;

const engine::Color kRowColour{0.14f, 0.17f, 0.23f, 1};
const engine::Color kTimelineColour{0.07f, 0.08f, 0.11f, 1};
// The ghost and slot area colours have a low alpha, so that the timeline and its hour marks stay
// visible beneath them.
const engine::Color kGhostColour{0.9f, 0.35f, 0.3f, 0.45f};
const engine::Color kSlotAreaColour{0.35f, 0.8f, 0.45f, 0.22f};
const engine::Color kCardColour{0.24f, 0.4f, 0.62f, 1};
const engine::Color kFreeSlotColour{0.12f, 0.14f, 0.19f, 1};

using UiState = ScreenSlot<UIPlanningManager, UIPlanningInfo>;
// The window, its screen element and the fallback config are shared by this file's code through
// this one state, created at the first call.
UiState& U() {
    static UiState state;
    return state;
}
// Drops the held state on a runtime reset, since a function's static would otherwise carry it
// over.
const RuntimeReset kReset("screens.PlanningScreensUi", [] { U().Release(); });

// Looks the text up at each call. A label filled once keeps the language of that moment, while
// PlanningKeys asks again every frame and so follows a change.
std::string T(const char* key) { return Localization::Translate(key); }

// T opens the planning over the homepage; the HUD's button shows with the homepage, the count of
// contracts signed since the side panel last opened beside its name.
class PlanningKeys : public engine::MonoBehaviour {
public:
    PlanningKeys(engine::ui::Canvas* hudButton, engine::ui::Text* hudLabel) : hudButton_(hudButton), hudLabel_(hudLabel) {}
    std::string TypeName() const override { return "PlanningKeys"; }

protected:
    // Polls every frame instead of subscribing: first the key, then whether the HUD button shows,
    // then its height and its label. The button hides as soon as the window is open, even with the
    // homepage still visible.
    void Update() override {
        UIPlanningManager* window = U().window;
        const bool open = window && window->IsVisible();
        // The window test matters because open is also false when no window exists.
        if (engine::Input::GetKeyDown(engine::KeyCode::T) && !open && window) {
            engine::Debug::Log("[Window] Key T: opening the flight planning");
            UIManager::OpenPlanningScreen(false);
        }
        const bool shown = UIManager::HomePageElement().IsVisible().Value() && !open;
        // The canvas is switched only when the wanted state differs, so an unchanged frame does no
        // work here.
        if (hudButton_ && hudButton_->Enabled() != shown) hudButton_->SetEnabled(shown);
        if (hudButton_)
            if (auto* rect = hudButton_->gameObject()->GetComponent<engine::ui::RectTransform>())
                rect->anchoredPosition.y = -UIManager::BottomHomepageButtonsOffset() * static_cast<float>(engine::ui::Screen::height());
        // A hidden label is left as it is and catches up in the first frame it shows. With 3 new
        // contracts the translated name is followed by (3); with 0 it stands alone. SetText is
        // called only when the text differs.
        if (hudLabel_ && shown) {
            const int32_t fresh = PlayerContractData::NewContractsAmount();
            const std::string text = T("Menus/Homepage/Planning") + (fresh > 0 ? " (" + std::to_string(fresh) + ")" : "");
            if (hudLabel_->text() != text) hudLabel_->SetText(text);
        }
    }

private:
    engine::ui::Canvas* hudButton_;
    engine::ui::Text* hudLabel_;
};

engine::ui::Image* Shape(const std::string& name, Transform* parent, float left, float top, float width, float height, engine::Color colour,
                         bool catchesRays = false) {
    return stand_in::Fill(name, parent, left, top, width, height, colour, catchesRays);
}

// Builds one ramp row with all its parts made in advance, so that the row later has only to move,
// size and show them. Row 0 sits at kRowsTop and row 2 two pitches lower. The box runs from the
// name's left edge to the timeline's right end.
UIPlanningRamp* MakeRow(Transform* panel, int index) {
    const float top = M::kRowsTop + M::kRowPitch * static_cast<float>(index);
    GameObject* object = stand_in::Box("PlanningRamp" + std::to_string(index), panel, M::kRowNameLeft, top,
                                       M::kTimelineLeft + M::kTimelineWidth - M::kRowNameLeft, M::kRowHeight);
    object->AddComponent<engine::ui::Image>()->color = kRowColour;
    auto* row = object->AddComponent<UIPlanningRamp>();
    row->_name = stand_in::Label("RampName", object->transform(), 8, 6, M::kTimelineLeft - M::kRowNameLeft - 12, M::kRowHeight - 8, {}, 14);
    // Positions inside the row count from the row's own left edge, hence the subtraction of
    // kRowNameLeft. Of the shapes made here this is the one that catches rays; the marks, slot
    // area and ghosts leave the pointer to it.
    engine::ui::Image* timeline = Shape("Timeline" + std::to_string(index), object->transform(), M::kTimelineLeft - M::kRowNameLeft, 0,
                                        M::kTimelineWidth, M::kRowHeight, kTimelineColour, true);
    row->_timeline = timeline->rectTransform();
    // The hour marks every three hours.
    for (int hour = 3; hour < 24; hour += 3)
        Shape("Hour" + std::to_string(hour), timeline->transform(), UIPlanningRamp::MinuteToX(static_cast<float>(hour * 60), M::kTimelineWidth), 0,
              1, M::kRowHeight, {0.3f, 0.32f, 0.38f, 1});
    // Starts hidden with no width, as do the ghosts below: the row has to give it a position and
    // width before showing it.
    row->_slotArea = Shape("SlotArea", timeline->transform(), 0, 0, 0, M::kRowHeight, kSlotAreaColour);
    row->_slotArea->gameObject()->SetActive(false);
    // A fixed pool: kMaxGhosts is the number of ghosts a row has to draw with, as none are added
    // here later.
    for (int i = 0; i < UIPlanningRamp::kMaxGhosts; ++i) {
        engine::ui::Image* ghost = Shape("Ghost" + std::to_string(i), timeline->transform(), 0, 0, 0, M::kRowHeight, kGhostColour);
        ghost->gameObject()->SetActive(false);
        row->_ghosts.push_back(ghost);
    }
    // Made last, so it is drawn above the ordinary ghosts. The tutorial reaches it through
    // ShowFirstRampGhost and HideFirstRampGhost.
    row->_ftueHintGhost = Shape("FTUEHintGhost", timeline->transform(), 0, 0, 0, M::kRowHeight, {1, 0.85f, 0.2f, 0.45f});
    row->_ftueHintGhost->gameObject()->SetActive(false);
    return row;
}

// The slots are made before the window exists, so the handlers take the address of the window
// pointer and read it when an event arrives. That address must outlive the slot, and while the
// pointer is null the drag handlers do nothing.
UIPlanningSlot* MakeSlot(Transform* body, int index, UIPlanningManager** window) {
    // The constants count from the top of the panel, but the parent is the side panel's body,
    // which starts 50 lower. A slot meant for 120 in the panel is therefore placed at 70 here.
    const float top = M::kSlotTop + M::kSlotPitch * static_cast<float>(index) - 50;
    GameObject* object = stand_in::Box("PlanningSlot" + std::to_string(index), body, 0, top, M::kSidePanelWidth - 10, M::kSlotHeight);
    auto* background = object->AddComponent<engine::ui::Image>();
    background->color = kFreeSlotColour;
    auto* slot = object->AddComponent<UIPlanningSlot>();
    slot->_background = background;
    slot->_label = stand_in::Label("SlotLabel", object->transform(), 10, 8, M::kSidePanelWidth - 30, M::kSlotHeight - 12, {}, 15);
    // The card over the slot, the player's handle on the contract.
    engine::ui::Image* card = Shape("PlanningContractCard", object->transform(), 0, 0, M::kSidePanelWidth - 10, M::kSlotHeight, kCardColour, true);
    // The card was created after the label and would cover it; as first sibling it is drawn behind
    // the label and still above the slot's background.
    card->transform()->SetAsFirstSibling();
    slot->_card = card->gameObject();
    slot->_card->SetActive(false);
    auto* trigger = card->gameObject()->AddComponent<engine::ui::EventTrigger>();
    // A plain click needs neither the window nor the tutorial's permission, unlike the start of a
    // drag.
    trigger->AddListener(engine::ui::EventTriggerType::PointerClick, [slot](const engine::ui::PointerEventData&) { slot->Select(); });
    trigger->AddListener(engine::ui::EventTriggerType::BeginDrag, [slot, window](const engine::ui::PointerEventData& data) {
        // A tutorial step may forbid dragging a card.
        if (!*window || !GameInteractions::PlanningHoldFlightAuthorized()) return;
        // Selects the slot before the drag begins, then moves the proxy at once to the pointer,
        // without waiting for the first Drag event.
        slot->Select();
        (*window)->BeginContractDrag(slot->ContractId());
        (*window)->DragTo(data.position);
    });
    trigger->AddListener(engine::ui::EventTriggerType::Drag, [window](const engine::ui::PointerEventData& data) {
        if (*window) (*window)->DragTo(data.position);
    });
    trigger->AddListener(engine::ui::EventTriggerType::EndDrag, [window](const engine::ui::PointerEventData& data) {
        if (*window) (*window)->Drop(data.position);
    });
    return slot;
}

}  // namespace

// What the tutorial steers of the window, through the UI manager: the window made last.
class TutorialPlanningScreen : public IPlanningScreen {
public:
    void OpenSidePanel() override {
        if (UIPlanningSidePanel* panel = Panel()) panel->OpenSidePanel();
    }
    void CloseSidePanel() override {
        if (UIPlanningSidePanel* panel = Panel()) panel->CloseSidePanel(false);
    }
    // This pair and SidePanelOpened go to static members of the side panel, so they work even
    // before a window has been made, unlike opening and closing.
    void SetSidePanelCanOpen(bool canOpen) override { UIPlanningSidePanel::SetCanOpen(canOpen); }
    void SetSidePanelCanClose(bool canClose) override { UIPlanningSidePanel::SetCanClose(canClose); }
    const rx::IReadOnlyReactiveProperty<bool>& SidePanelOpened() override { return UIPlanningSidePanel::PanelOpened(); }
    void ShowFirstRampGhost(const ContractInfo& contract, float startingHour) override {
        if (UIPlanningRamp* row = FirstRow()) row->DisplayFTUEHintGhost(contract, startingHour);
    }
    void HideFirstRampGhost() override {
        if (UIPlanningRamp* row = FirstRow()) row->HideFTUEHintGhost();
    }
    void ForcePlanNextFlight(float targetTime) override { M::ForcePlanNextFlight(targetTime); }
    // Emits once for each flight added to the planned list, without saying which; removals are not
    // reported.
    rx::Observable<rx::Unit> FlightPlanned() override { return M::PlannedFlightsList().ObserveAdd().AsUnitObservable(); }

private:
    // Null when there is no window, which turns the open and close calls above into no-ops.
    static UIPlanningSidePanel* Panel() { return M::Instance() ? M::Instance()->GetParts().sidePanel : nullptr; }
    // Checks for a missing window and for an empty row list, since taking element 0 of an empty
    // list would be undefined.
    static UIPlanningRamp* FirstRow() {
        if (!M::Instance() || M::Instance()->PlanningRamps().empty()) return nullptr;
        return M::Instance()->PlanningRamps()[0];
    }
};

// Builds the whole window and its HUD button, then returns the manager. The order matters: the
// screen element comes first because the canvas and the manager take its pointer, the widgets are
// collected in parts, and the manager is added last with all of them. Only then do the widgets'
// handlers have a window to act on.
UIPlanningManager* PlanningScreensUi::CreateInScene(Transform* parent, const UIPlanningInfo* config) {
    // Static because the handlers keep its address long after this function returns. It is one
    // variable for all calls, so handlers of an earlier window would act on the newest one.
    static UIPlanningManager* made = nullptr;
    static TutorialPlanningScreen tutorialParts;
    UIManager::SetPlanningScreen(&tutorialParts);
    U().element = std::make_unique<Orvelle::ScreenElement>(&UIManager::ScreenStack(), "UIPlanningManager");
    const window_layout::WindowShell shell = window_layout::CreateWindowShell("PlanningWindow", parent, 25, M::kPanelWidth, M::kPanelHeight);
    GameObject* root = shell.root;
    engine::ui::Canvas* canvas = shell.canvas;
    GameObject* panel = shell.panel;
    engine::ui::Image* panelImage = shell.panelImage;
    // Makes the panel's background catch the pointer, so that a tap between its widgets does not
    // reach what lies behind.
    panelImage->raycastTarget = true;
    Transform* box = panel->transform();
    // No close of its own: the window header's X leaves for the airport.

    UIPlanningManager::Parts parts;
    // Cleared for the time of the build: until the new manager is stored, any handler sees null
    // and does nothing.
    made = nullptr;
    UIPlanningManager** window = &made;

    // The side panel: its toggle, then the slots.
    engine::ui::Button* toggle = stand_in::MakeButton("SidePanelToggle", box, 10, 10, 200, 32, T("Menus/Planning/HideContracts"));
    GameObject* body = stand_in::Box("SidePanelBody", box, 10, 50, M::kSidePanelWidth, M::kPanelHeight - 60);
    auto* sidePanel = panel->AddComponent<UIPlanningSidePanel>();
    sidePanel->_body = body;
    // The text is found by the child name Label; if the button has no such child, the side panel
    // gets null and must cope with a missing label.
    sidePanel->_toggleLabel = toggle->transform()->Find("Label") ? toggle->transform()->Find("Label")->gameObject()->GetComponent<engine::ui::Text>() : nullptr;
    toggle->onClick.AddListener([sidePanel] { sidePanel->Toggle(); });
    parts.sidePanel = sidePanel;
    for (int i = 0; i < 6; ++i) parts.slots.push_back(MakeSlot(body->transform(), i, window));
    parts.unlockSlot = stand_in::MakeButton("UnlockPlanningSlot", body->transform(), M::kSidePanelWidth - 110, 14, 90, 40, T("Menus/Planning/Unlock"),
                                            stand_in::kCollect);
    parts.unlockSlot->onClick.AddListener([window] {
        if (*window) (*window)->UnlockSlot();
    });

    // The day bar.
    engine::ui::Button* previous = stand_in::MakeButton("PreviousDay", box, M::kRowNameLeft, 10, 60, 32, "<");
    parts.dayLabel = stand_in::Label("DayLabel", box, M::kRowNameLeft + 70, 14, 300, 28, {}, 18);
    engine::ui::Button* next = stand_in::MakeButton("NextDay", box, M::kRowNameLeft + 380, 10, 60, 32, ">");
    // Asks for the day next to the one shown, so offset 2 becomes 1, or 3 with the other button.
    // No limit is applied here.
    previous->onClick.AddListener([window] {
        if (*window) (*window)->ShowDay((*window)->DayOffset() - 1);
    });
    next->onClick.AddListener([window] {
        if (*window) (*window)->ShowDay((*window)->DayOffset() + 1);
    });
    GameObject* broken = stand_in::Box("BrokenContractIcon", box, M::kRowNameLeft + 460, 14, 24, 24);
    broken->AddComponent<engine::ui::Image>()->color = {0.95f, 0.3f, 0.25f, 1};
    broken->SetActive(false);
    parts.brokenContractIcon = broken;
    parts.brokenContracts = stand_in::Label("BrokenContracts", box, M::kRowNameLeft + 492, 14, 420, 28, {}, 14);
    // The hours along the top of the timelines.
    for (int hour = 0; hour < 24; hour += 3)
        stand_in::Label("HourLabel" + std::to_string(hour), box, M::kTimelineLeft + UIPlanningRamp::MinuteToX(static_cast<float>(hour * 60), M::kTimelineWidth),
                        54, 60, 20, (hour < 10 ? "0" : "") + std::to_string(hour) + ":00", 13);
    // Makes the full kMaxRows rows whatever the number of ramps, as the manager receives its rows
    // once, in parts.
    for (int i = 0; i < M::kMaxRows; ++i) parts.rows.push_back(MakeRow(box, i));

    // The selected flight's line and the delete button.
    parts.details = stand_in::Label("PlanningDetails", box, M::kRowNameLeft, M::kPanelHeight - 40, 760, 28, {}, 15);
    parts.deleteButton = stand_in::MakeButton("DeleteContract", box, M::kPanelWidth - 200, M::kPanelHeight - 46, 180, 36,
                                              T("Menus/Planning/Delete"), {0.7f, 0.22f, 0.2f, 1});
    parts.deleteButton->gameObject()->SetActive(false);
    parts.deleteButton->onClick.AddListener([window] {
        if (*window) (*window)->AskDeleteSelectedContract();
    });

    // What follows the pointer while a card or a flight is dragged.
    engine::ui::Image* proxy = stand_in::Fill("DragProxy", root->transform(), 0, 0, 140, 40, {1, 0.85f, 0.3f, 1});
    if (auto* rect = proxy->rectTransform()) {
        // With the anchors at the bottom-left corner and the pivot in the middle, a position
        // counted from that corner puts the proxy's centre there.
        rect->anchorMin = rect->anchorMax = {0, 0};
        rect->pivot = {0.5f, 0.5f};
    }
    parts.dragProxyLabel = stand_in::Label("DragProxyLabel", proxy->transform(), 8, 8, 124, 24, {}, 14);
    proxy->gameObject()->SetActive(false);
    parts.dragProxy = proxy;

    // Without a config from the caller the one in the shared state is used; being static, it
    // outlasts the window that points to it.
    const UIPlanningInfo* used = config ? config : &U().config;
    // The components are added while the root is inactive, so that their Awake and OnEnable wait
    // for SetActive(true) below. By then the window is stored both in the shared state and in
    // made. On an active root they would run during AddComponent, before either assignment.
    root->SetActive(false);
    root->AddComponent<ElementCanvas>(U().element.get(), canvas, "PlanningCanvas");
    // Moves parts away, so every widget has to be in it by now and it must not be read afterwards.
    U().window = root->AddComponent<UIPlanningManager>(U().element.get(), used, std::move(parts));
    made = U().window;
    root->AddComponent<PlanningAudioController>();
    root->SetActive(true);
    U().window->RegisterAs(UIWindowId::Planning);

    // The HUD's planning button, bottom right beside the contract shop's.
    GameObject* buttonRoot = GameObject::Create("OpenPlanningButtonCanvas", parent);
    stand_in::Stretch(buttonRoot);
    auto* buttonCanvas = buttonRoot->AddComponent<engine::ui::Canvas>();
    buttonCanvas->sortingOrder = 11;
    engine::ui::Button* open = stand_in::MakeButton("OpenPlanningButton", buttonRoot->transform(), 0, 0, 150, 56, T("Menus/Homepage/Planning"));
    if (auto* rect = open->gameObject()->GetComponent<engine::ui::RectTransform>()) {
        // Anchored and pivoted at the bottom right: with a width of 150, the button covers the
        // span from 648 to 498 left of the screen's right edge. The height set here lasts until
        // PlanningKeys first updates, which rewrites y and leaves x alone.
        rect->anchorMin = rect->anchorMax = rect->pivot = {1, 0};
        rect->anchoredPosition = {-498, 76};
    }
    open->onClick.AddListener([] { UIManager::OpenPlanningScreen(false); });
    engine::Transform* openLabel = open->transform()->Find("Label");
    // Sits on the window's root, so key T and the button's upkeep work only while that object is
    // active, even with the window closed. A button without a Label child gives a null text, which
    // Update skips.
    root->AddComponent<PlanningKeys>(buttonCanvas, openLabel ? openLabel->gameObject()->GetComponent<engine::ui::Text>() : nullptr);
    // A break's cancelled flights, for the window to report.
    FlightPenaltyComputer::SetContractBrokenListener(
        [](const std::string& contractId, int32_t cancelled) { UIPlanningManager::AddBrokenContract(contractId, cancelled); });
    return U().window;
}

}  // namespace airport

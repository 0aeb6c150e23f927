#pragma once
// The flight-planning window: one row (UIPlanningRamp) per commercial ramp with the shown day's
// timeline in the planning steps of UIPlanningInfo, the planned flights as blocks on it, and the
// side panel (UIPlanningSidePanel) with the signed contracts still to plan in their planning slots
// (UIPlanningSlot) and the next slot's unlock. Dragging a contract's card onto a row's hour plans it
// there (ContractDesk::PlanDrop): a Regular contract's days at once, a Charter's next flight; while
// a Regular contract is dragged over a row its future days' taken spans show as ghosts (at most 8)
// and its slot time's hours are lit. Dragging a planned flight moves it (a Regular contract whole);
// tapping one shows its flight, and a flown one its status from the save; the selected contract can
// be deleted, its penalty asked first. Opened as UIWindowId::Planning (UIManager::OpenPlanningScreen,
// the header's button, the HUD's button, key T) and by the contract popup after a signing.
// Stand-in shapes until the designers' artwork exists.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/MonoBehaviour.h"
#include "engine/Vector2.h"
#include "game/data/config/InterfaceConfigs.h"
#include "game/screens/framework/TypedScreens.h"
#include "rx/CompositeDisposable.h"
#include "rx/ReactiveCollection.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"
#include "rx/Unit.h"

namespace airport {
namespace engine {
class GameObject;
class Transform;
namespace ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace ui
}  // namespace engine

class ContractInfo;
class EngineRamp;
class PAXFlight;
class UIPlanningSlot;

// One ramp's row: its name, its day timeline and the blocks of its flights on the shown day.
class UIPlanningRamp : public engine::MonoBehaviour {
public:
    static constexpr int kMaxGhosts = 8;
    engine::ui::Text* _name = nullptr;
    engine::ui::RectTransform* _timeline = nullptr;
    engine::ui::Image* _slotArea = nullptr;
    std::vector<engine::ui::Image*> _ghosts;  // kMaxGhosts, hidden when unused
    engine::ui::Image* _ftueHintGhost = nullptr;

    void SetRamp(EngineRamp* ramp) { _ramp = ramp; }
    EngineRamp* Ramp() const { return _ramp; }
    // The ghosts of the spans (landing game time, seconds), at most kMaxGhosts, by their time of
    // day; gives how many were asked for.
    int ShowGhosts(const std::vector<std::pair<int64_t, int64_t>>& spans);
    void HideGhosts();
    // The slot time's hours lit on the timeline (none: hidden).
    void ShowSlotArea(std::optional<std::pair<int, int>> hours);
    // The tutorial's ghost: the contract's whole stay from the starting hour; the row's ghosts
    // locked meanwhile. Hide unlocks them.
    void DisplayFTUEHintGhost(const ContractInfo& contractInfo, float startingHour);
    void HideFTUEHintGhost();
    bool GhostsLocked() const { return _ghostsLocked; }
    // The x of a minute of the day on the timeline (local to it), and back.
    static float MinuteToX(float minute, float width);
    std::string TypeName() const override { return "UIPlanningRamp"; }

private:
    EngineRamp* _ramp = nullptr;
    bool _ghostsLocked = false;
};

// The side panel of the contracts to plan.
class UIPlanningSidePanel : public engine::MonoBehaviour {
public:
    engine::GameObject* _body = nullptr;
    engine::ui::Text* _toggleLabel = nullptr;
    // Opens it (when it may): the new-contracts count goes to 0 and is saved.
    void OpenSidePanel();
    // Closes it; by hand only when the player may close it (byPlayer false: always).
    void CloseSidePanel(bool byPlayer);
    void Toggle();
    static const rx::IReadOnlyReactiveProperty<bool>& PanelOpened();
    static void SetCanOpen(bool canOpen);
    static void SetCanClose(bool canClose);
    static bool CanOpen();
    static bool CanClose();
    std::string TypeName() const override { return "UIPlanningSidePanel"; }
};

class UIPlanningManager : public TypedUIWindow<UIPlanningInfo> {
public:
    // Layout, in UI pixels of the 1280 by 720 reference (the window tests read these).
    static constexpr float kPanelWidth = 1240, kPanelHeight = 560;
    static constexpr float kSlotTop = 50, kSlotHeight = 70, kSlotPitch = 76, kSidePanelWidth = 290;
    static constexpr float kRowsTop = 80, kRowHeight = 56, kRowPitch = 64;
    static constexpr float kRowNameLeft = 310, kTimelineLeft = 420, kTimelineWidth = 800;
    static constexpr int kMaxRows = 7;
    static constexpr const char* kTooManyGhostsLog =
        "Trying to display more ghosts items than available (8 should be the maximum, 3h is the minimum flight duration, 8x3 = 24h)";

    struct Parts {
        std::vector<UIPlanningRamp*> rows;
        std::vector<UIPlanningSlot*> slots;
        engine::ui::Button* unlockSlot = nullptr;
        engine::ui::Text* unlockSlotLabel = nullptr;
        UIPlanningSidePanel* sidePanel = nullptr;
        engine::ui::Text* dayLabel = nullptr;
        engine::ui::Text* details = nullptr;
        engine::ui::Button* deleteButton = nullptr;
        engine::ui::Text* brokenContracts = nullptr;
        engine::GameObject* brokenContractIcon = nullptr;
        engine::ui::Image* dragProxy = nullptr;
        engine::ui::Text* dragProxyLabel = nullptr;
        engine::Transform* blocksRoot = nullptr;
    };

    UIPlanningManager(Orvelle::ScreenElement* element, const UIPlanningInfo* config, Parts parts)
        : TypedUIWindow<UIPlanningInfo>(element, config), _parts(std::move(parts)) {}
    ~UIPlanningManager() override;
    static UIPlanningManager* Instance();
    const Parts& GetParts() const { return _parts; }

    // ---- What other screens and the tutorial use ----
    bool RedirectedFromContractScreen = false;
    void SetReachedFromContractShop(bool fromContractShop) override { RedirectedFromContractScreen = fromContractShop; }
    // The contract the window opens on next (the one just signed): its side panel open.
    static void FocusContract(const std::string& contractId);
    // The rows shown, first row at index 0.
    const std::vector<UIPlanningRamp*>& PlanningRamps() const { return _parts.rows; }
    static rx::Subject<rx::Unit>& OnFlightSelected();
    static rx::Subject<rx::Unit>& OnFlightPlanningSuccess();
    static rx::Subject<rx::Unit>& OnFlightPlanningFailed();
    // The flights placed on ramp timelines here; a planned flight is appended.
    static rx::ReactiveCollection<PAXFlight*>& PlannedFlightsList();
    static bool AContractSlotIsAvailable();
    // Remembers the flights a break cancelled, per contract (the first count kept), for the window
    // to report; the broken-contract icon shows until the window has shown them.
    static void AddBrokenContract(const std::string& contractId, int nbOfCancelledFlights);
    static const std::map<std::string, int>& BrokenContracts();
    // Until the next drop: a drop more than an hour from the whole hour targetTime of its day is
    // refused and put back; a closer one is placed at exactly that hour. Either ends the forcing.
    static void ForcePlanNextFlight(float targetTime);
    static std::optional<float> ForcedHour();
    // The forcing's verdict on a drop at `landing` of the day starting at `dayStart`: the landing
    // to take (snapped), or none (refused); the forcing ends. No forcing: the landing as it is.
    static std::optional<int64_t> ResolveDrop(int64_t dayStart, int64_t landing);

    // ---- The window's own state ----
    int DayOffset() const { return _dayOffset; }
    void ShowDay(int dayOffset);
    int64_t ShownDayStart() const;
    // The landing a point of a row's timeline stands for, on the planning steps; none off the rows.
    std::optional<std::pair<UIPlanningRamp*, int64_t>> LandingAt(engine::Vector2 screenPoint) const;
    // A contract card's drag (the side panel's) and a planned flight's drag.
    void BeginContractDrag(const std::string& contractId);
    void BeginFlightDrag(const std::string& flightId);
    void DragTo(engine::Vector2 screenPoint);
    // The release: the drop planned, moved or refused (the feedback shown); true when placed.
    bool Drop(engine::Vector2 screenPoint);
    void CancelDrag();
    // The same drop without the pointer: the contract onto the row at the landing.
    bool DropContract(const std::string& contractId, int rowIndex, int64_t landing);
    bool DropFlight(const std::string& flightId, int rowIndex, int64_t landing);
    bool Dragging() const { return !_draggedContractId.empty() || !_draggedFlightId.empty(); }
    // Selects a planned flight: its details, and its contract for deletion.
    void SelectFlight(const std::string& flightId);
    const std::string& SelectedContractId() const { return _selectedContractId; }
    // The delete button: asks, with the penalty, then deletes the selected contract.
    void AskDeleteSelectedContract();
    bool DeleteSelectedContract();
    // The unlock button of the next planning slot.
    bool UnlockSlot();
    // Rebuilds the rows, the blocks of the shown day and the slots now.
    void Refresh();
    // The text of a flight's details: contract, times and, once flown, its status from the save.
    static std::string FlightDetails(const PAXFlight& flight);

protected:
    void Awake() override;
    void OnDestroy() override;
    void OpenActions() override;
    void CloseActions() override;
    void Update() override;

private:
    void RefreshRows();
    void RefreshBlocks();
    void RefreshSlots();
    void ShowGhostsFor(UIPlanningRamp* row);
    void ShowFeedback(const std::string& text);
    void Planned(PAXFlight* flight);

    Parts _parts;
    int _dayOffset = 0;
    std::string _draggedContractId;
    std::string _draggedFlightId;
    UIPlanningRamp* _hoveredRow = nullptr;
    bool _ghostOverflowLogged = false;
    std::string _selectedContractId;
    std::string _selectedFlightId;
    std::vector<engine::GameObject*> _blocks;
    rx::CompositeDisposable _subscriptions;
    bool _dirty = true;
    float _sinceRefresh = 0;
};

struct PlanningScreensUi {
    // The window under `parent`, registered as UIWindowId::Planning, its HUD button and key T.
    static UIPlanningManager* CreateInScene(engine::Transform* parent, const UIPlanningInfo* config);
};

}  // namespace airport

// The windows the UI manager opens by name: each screen registers its window when made.
#include <array>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/services/backend/CrashlyticsCustomKeys.h"
#include "game/data/core/CustomExceptions.h"
#include "game/data/core/DebugUtils.h"
#include "game/scene/ui/UIManager.h"

namespace airport {
namespace {

// One slot per id, up to the last one (Shop): an id past the slots would write beside them.
constexpr size_t kWindowCount = static_cast<size_t>(UIWindowId::Shop) + 1;

// One pointer per window id, with the id's number as index; null means that no window is
// registered. The table does not delete the windows, it only points at them.
std::array<IUIWindow*, kWindowCount>& Windows() {
    static std::array<IUIWindow*, kWindowCount> windows{};
    return windows;
}
IRepairAllPopup*& RepairAll() {
    static IRepairAllPopup* popup = nullptr;
    return popup;
}
// The last airline profile asked for. Opening the window does not clear it; the next request
// replaces it and the reset empties it.
std::optional<UIManager::AirlineProfileRequest>& ProfileRequest() {
    static std::optional<UIManager::AirlineProfileRequest> request;
    return request;
}
const RuntimeReset kReset("ui.UIManager.Windows", [] {
    Windows().fill(nullptr);
    ProfileRequest().reset();
    RepairAll() = nullptr;
});

}  // namespace

// These names go into both the missing-window report and the crash key, so changing one changes
// what is logged there.
const char* UIWindowName(UIWindowId id) {
    switch (id) {
        case UIWindowId::Profile: return "profile";
        case UIWindowId::Settings: return "settings";
        case UIWindowId::FinanceOverview: return "finance overview";
        case UIWindowId::FinanceActivity: return "finance activity";
        case UIWindowId::Missions: return "missions";
        case UIWindowId::DailyMissions: return "daily missions";
        case UIWindowId::EventMissions: return "event missions";
        case UIWindowId::PaxOverview: return "passenger overview";
        case UIWindowId::AirlineUnlock: return "airline unlock list";
        case UIWindowId::ContractShop: return "contract shop";
        case UIWindowId::TrackRecord: return "track record";
        case UIWindowId::AirlinePartnership: return "airline partnership";
        case UIWindowId::AirportMaintenance: return "airport maintenance list";
        case UIWindowId::TerminalMaintenance: return "terminal maintenance list";
        case UIWindowId::PaxDensity: return "passenger density";
        case UIWindowId::AircraftTimeSpread: return "time-spread forecast";
        case UIWindowId::Planning: return "flight planning";
        case UIWindowId::Builder: return "builder";
        case UIWindowId::AirlineProfile: return "airline profile";
        case UIWindowId::Shop: return "shop";
    }
    // Reached only by a value that matches none of the cases.
    return "unknown";
}

// Replaces whatever the slot held: the last window registered for an id wins.
void UIManager::RegisterWindow(UIWindowId id, IUIWindow* window) { Windows()[static_cast<size_t>(id)] = window; }

void UIManager::UnregisterWindow(UIWindowId id, const IUIWindow* window) {
    IUIWindow*& slot = Windows()[static_cast<size_t>(id)];
    // Clears the slot only if it still holds this window. If window B has registered over A for
    // the same id, a late call for A leaves B in place.
    if (slot == window) slot = nullptr;
}

IUIWindow* UIManager::Window(UIWindowId id) { return Windows()[static_cast<size_t>(id)]; }

// The shared path of the named openers below. A missing window is reported and gives false, with
// neither a display nor a new screen key; the named openers drop this result.
bool UIManager::OpenWindow(UIWindowId id, bool inNewFlow) {
    IUIWindow* window = Window(id);
    if (!window) {
        DebugUtils::ReportIssue(MissingWindowException(DebugUtils::CreateDebugMessage(MissingWindowException::Reason(UIWindowName(id)))));
        return false;
    }
    window->Display(inNewFlow);
    // Set after Display and only for a registered window, so a failed opening keeps the former
    // key.
    CrashlyticsCustomKeys::SetScreenKey(UIWindowName(id));
    return true;
}

void UIManager::OpenProfileScreen(bool inNewFlow) { OpenWindow(UIWindowId::Profile, inNewFlow); }
void UIManager::OpenSettingsScreen() { OpenWindow(UIWindowId::Settings, false); }
void UIManager::OpenFinanceOverviewScreen(bool inNewFlow) { OpenWindow(UIWindowId::FinanceOverview, inNewFlow); }
void UIManager::OpenFinanceActivityScreen(bool inNewFlow) { OpenWindow(UIWindowId::FinanceActivity, inNewFlow); }
void UIManager::OpenMissionScreen(bool inNewFlow) { OpenWindow(UIWindowId::Missions, inNewFlow); }
void UIManager::OpenDailyMissionScreen(bool inNewFlow) { OpenWindow(UIWindowId::DailyMissions, inNewFlow); }
void UIManager::OpenEventMissionScreen(bool inNewFlow) { OpenWindow(UIWindowId::EventMissions, inNewFlow); }
void UIManager::OpenPaxOverviewWindow(bool inNewFlow) { OpenWindow(UIWindowId::PaxOverview, inNewFlow); }
void UIManager::OpenAirlineUnlockScreen(bool inNewFlow) { OpenWindow(UIWindowId::AirlineUnlock, inNewFlow); }
void UIManager::OpenAirlineProfile(const std::string& airlineId, AirlineProfileTab tab, bool inNewFlow) {
    if (airlineId.empty()) return;
    // Stored before the window is looked up, so the request can be read through
    // PendingAirlineProfileRequest even when no profile window is registered or the window turns
    // it down.
    ProfileRequest() = AirlineProfileRequest{airlineId, tab};
    IUIWindow* profile = Window(UIWindowId::AirlineProfile);
    // A registered window gets the airline and tab before it is displayed, and its false stops the
    // opening. With no window the call goes on to OpenWindow, which reports it missing.
    if (profile && !profile->SetAirlineProfile(airlineId, static_cast<int>(tab))) return;
    OpenWindow(UIWindowId::AirlineProfile, inNewFlow);
}
// The same opening with the last two arguments in the other order; it adds no behaviour of its
// own.
void UIManager::OpenAirlineProfile(const std::string& airlineId, bool inNewFlow, AirlineProfileTab tab) {
    OpenAirlineProfile(airlineId, tab, inNewFlow);
}
const std::optional<UIManager::AirlineProfileRequest>& UIManager::PendingAirlineProfileRequest() { return ProfileRequest(); }
void UIManager::OpenContractScreen(bool inNewFlow) { OpenWindow(UIWindowId::ContractShop, inNewFlow); }
void UIManager::OpenTrackRecordScreen(bool inNewFlow) { OpenWindow(UIWindowId::TrackRecord, inNewFlow); }
void UIManager::OpenAirlinePartnershipScreen(bool inNewFlow) { OpenWindow(UIWindowId::AirlinePartnership, inNewFlow); }
void UIManager::OpenAirportScreen(bool inNewFlow) { OpenWindow(UIWindowId::AirportMaintenance, inNewFlow); }
void UIManager::OpenTerminalScreen(bool inNewFlow) { OpenWindow(UIWindowId::TerminalMaintenance, inNewFlow); }
void UIManager::OpenPaxDensityScreen(bool inNewFlow) { OpenWindow(UIWindowId::PaxDensity, inNewFlow); }
void UIManager::OpenAircraftTimeSpreadScreen() { OpenWindow(UIWindowId::AircraftTimeSpread, false); }

void UIManager::OpenBuilderScreen() { OpenWindow(UIWindowId::Builder, false); }

void UIManager::CloseBuilderScreen() {
    // Hides the builder only while it is visible; an unregistered builder is passed over without a
    // report, unlike on opening.
    if (IUIWindow* builder = Window(UIWindowId::Builder); builder && builder->IsWindowVisible()) builder->Hide();
}

bool UIManager::IsBuilderScreenOpened() {
    const IUIWindow* builder = Window(UIWindowId::Builder);
    return builder && builder->IsWindowVisible();
}

void UIManager::OpenMaintenanceScreen() {
    // The view at the moment of the call picks the list: the exterior view gives the airport's,
    // any other the terminal's. Both open in a new flow.
    OpenWindow(IsExteriorView().Value() ? UIWindowId::AirportMaintenance : UIWindowId::TerminalMaintenance, true);
}

void UIManager::SetRepairAllPopup(IRepairAllPopup* popup) { RepairAll() = popup; }
IRepairAllPopup* UIManager::RepairAllPopup() { return RepairAll(); }

// With no popup the accept callback is dropped without being called, so nothing is repaired
// through it.
void UIManager::OpenRepairAllPopup(int64_t totalRepairPrice, std::function<void()> accept) {
    IRepairAllPopup* popup = RepairAll();
    if (!popup) {
        engine::Debug::LogWarning("[UIManager] No repair-all popup: repair all asks for nothing");
        return;
    }
    // The price and callback are set before the popup opens; accept is moved from here and must
    // not be used afterwards.
    popup->SetInfo(totalRepairPrice, std::move(accept));
    popup->OpenThroughContainer();
}

void UIManager::OpenPlanningScreen(bool inNewFlow) {
    if (IUIWindow* planning = Window(UIWindowId::Planning)) {
        const IUIWindow* shop = Window(UIWindowId::ContractShop);
        // Worked out before the planning window is displayed, while the shop's visibility is still
        // that of the moment of the call. With the shop visible and the quit flag false it passes
        // true; with the flag set, or the shop hidden or unregistered, it passes false.
        planning->SetReachedFromContractShop(!QuitToHomepage() && shop && shop->IsWindowVisible());
    }
    OpenWindow(UIWindowId::Planning, inNewFlow);
    // The flag counts for one opening: it is read above and cleared here, even if no planning
    // window was registered, so it does not affect the next call.
    QuitToHomepage() = false;
}

}  // namespace airport

#pragma once
// The maintenance screens as the running game assembles them from stand-in shapes: the airport and
// terminal windows with their tabs, sub-filters and row templates, the repair-all confirmation,
// their two header buttons, the homepage's maintenance button (first in the management list's row,
// which the bottom bar's toggle unfolds) and the N key that opens the view's list.
#include <string>

#include "engine/MonoBehaviour.h"
#include "game/screens/framework/WindowLayout.h"

namespace airport {
namespace engine {
class Transform;
}
class UIAirport;
class UIRepairAllPopup;
class UITerminal;
class OpenMaintenanceButton;

class MaintenanceKeys : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "MaintenanceKeys"; }

protected:
    // N opens the view's maintenance list (M is the missions').
    void Update() override;
};

class MaintenanceScreensUi {
public:
    // Layout, in UI pixels (the window tests read these).
    static constexpr float kPanelTop = window_layout::kContentTop;  // below the HUD's bars and the window header
    static constexpr float kPanelMargin = 20.0f;
    static constexpr float kRowWidth = 1000.0f;
    static constexpr float kRowHeight = 56.0f;
    static constexpr float kRowSpacing = 6.0f;
    static constexpr float kTabsTop = 48.0f;   // inside the panel
    static constexpr float kFiltersTop = 92.0f;
    static constexpr float kListTop = 140.0f;  // below the tabs and sub-filters

    // Under `parent` (the UI root; a root of the scene when null).
    static void CreateInScene(engine::Transform* parent);
    static UIAirport* Airport();
    static UITerminal* Terminal();
    static UIRepairAllPopup* RepairAllPopup();
    static OpenMaintenanceButton* HomepageButton();
};

}  // namespace airport

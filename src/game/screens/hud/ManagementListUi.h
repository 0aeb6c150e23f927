#pragma once
// The HUD's management list: its toggle on the homepage's bottom bar (and the L key), and the row
// of management buttons it unfolds above the HUD's buttons, behind a mask, over a touch blocker.
// Stand-in shapes until the designers' sprites exist.
#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine {
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

class ShowManagementListToggle;

class ManagementListUi {
public:
    static constexpr float kToggleWidth = 120.0f;
    static constexpr float kButtonWidth = 150.0f;
    static constexpr float kButtonHeight = 48.0f;
    static constexpr float kMargin = 8.0f;
    static constexpr float kRowHeight = 64.0f;
    // The row's first place, under the UI root: "ManagementList/Mask/" + this name.
    static constexpr const char* kMaintenanceSlot = "MaintenanceSlot";
    static constexpr const char* kNormalSprite = "Homepage/SP_ManagementList_Normal";
    static constexpr const char* kPressedSprite = "Homepage/SP_ManagementList_Pressed";
    static constexpr const char* kStarSprite = "Homepage/SP_ManagementList_Star";
    static constexpr float kChevronSize = 28.0f;

    // The toggle at `rightOffset` from the bar's right end (its rectangle's right edge), the row
    // under `uiRoot` ending above it, its lower edge `rowBottom` above the screen's.
    static ShowManagementListToggle* Create(engine::Transform* bar, engine::Transform* uiRoot, float rightOffset, float rowBottom);
};

// The L key flips the toggle of the same object.
class ManagementListKey : public engine::MonoBehaviour {
protected:
    void Update() override;
};

}  // namespace airport

#pragma once
// The running game's UI scene, as the executable assembles it: the window and popup containers
// with the generic popups, the back key and the UI manager's starter; the homepage's bottom bar
// along the lower edge (the view switch and the hygiene-mode button, shown in the interior view
// only); the hygiene-mode overlay; the simulation overlay of the in-game loading and the canvas
// shown while the offline simulation runs; the notification badges' database. Stand-in shapes (coloured rectangles and texts) until
// the designers' sprites exist.
#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine {
class GameObject;
namespace ui {
class Button;
class Canvas;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

class RunningGameUi : public engine::MonoBehaviour {
public:
    // Layout of the bottom bar and the overlay, in UI pixels (the screenshot test reads these).
    static constexpr float kBarHeight = 64.0f;
    static constexpr float kButtonWidth = 160.0f;
    static constexpr float kButtonHeight = 48.0f;
    static constexpr float kButtonMargin = 8.0f;  // from the bar's edges; the switch left, the hygiene button right of it
    static constexpr float kOverlayWidth = 440.0f;
    static constexpr float kOverlayHeight = 150.0f;
    static constexpr float kOverlayTop = 44.0f;  // below the HUD's progression strip along the top (0 to 40)
    static constexpr float kGaugeLeft = 20.0f;   // inside the overlay
    static constexpr float kGaugeTop = 56.0f;
    static constexpr float kGaugeWidth = 400.0f;
    static constexpr float kGaugeHeight = 28.0f;
    static constexpr float kPercentTop = 96.0f;  // the percentage text, below the gauge
    static constexpr float kFontSize = 18.0f;
    // The management list's toggle (its right edge from the bar's right end) and its row's lower edge.
    static constexpr float kManagementToggleRight = 344.0f;
    static constexpr float kManagementRowBottom = 140.0f;

    static RunningGameUi* CreateInScene();
    static RunningGameUi* Instance();
    ~RunningGameUi() override;

    engine::ui::Toggle* SwitchViewToggle() const { return switchView_; }
    engine::ui::Button* HygieneModeButton() const { return hygieneButton_; }
    engine::ui::Canvas* BottomBarCanvas() const { return barCanvas_; }
    engine::ui::Canvas* HygieneOverlayCanvas() const { return hygieneCanvas_; }
    engine::ui::Text* HygienePercentText() const { return hygieneText_; }

protected:
    // The bar shows with the homepage; its hygiene-mode button as the manager says.
    void Update() override;
    void OnDestroy() override;

private:
    struct Elements;
    Elements* elements_ = nullptr;
    engine::ui::Toggle* switchView_ = nullptr;
    engine::ui::Button* hygieneButton_ = nullptr;
    engine::ui::Canvas* barCanvas_ = nullptr;
    engine::ui::Canvas* hygieneCanvas_ = nullptr;
    engine::ui::Text* hygieneText_ = nullptr;
};

}  // namespace airport

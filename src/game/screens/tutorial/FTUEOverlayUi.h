#pragma once
// The tutorial overlay as the running game shows it: the overlay's canvas with the controller, the
// dialog panel (a character picture, its name and job title, the page text and the skip arrow
// over the lower part of the screen; the whole screen is its tap-to-pass area while shown), the
// highlight and arrow-frame templates and the radar waves. Stand-in shapes (coloured rectangles,
// glyphs of the icon table) until the designers' layouts exist.
namespace airport {
namespace engine {
class Transform;
}
class FTUEController;
class FTUEHighlight;
class FTUEArrowFrame;

class FTUEOverlayUi {
public:
    // The overlay (dialog, arrows, radar waves) above every screen; highlights sort by their target.
    static constexpr int kOverlaySortingOrder = 90;
    static constexpr float kDialogHeight = 150.0f;
    static constexpr float kDialogBottom = 90.0f;  // above the homepage's bottom bar
    static constexpr float kCharacterSize = 200.0f;

    // Made after the funnel manager; once.
    static FTUEController* CreateInScene();
    static FTUEHighlight* MakeHighlight(engine::Transform* parent);
    static FTUEArrowFrame* MakeArrowFrame(engine::Transform* parent);
};

}  // namespace airport

#pragma once
// A vertical list that scrolls: on the viewport object, beside its scroll view (a ScrollRect whose
// content holds the rows under a vertical layout group; a clear image on the viewport takes rays
// between the rows). The mouse wheel over the list moves the content by kPixelsPerNotch a notch (a
// popup over the list keeps the wheel); a drag moves it through the event system. Whenever the
// rows shown change, the content is laid out again and sized to them, and its position is brought
// back inside its bounds, so that the last row can be reached and no scroll goes past it. The
// viewport's mask clips the rows outside it. Main thread.
#include <string>

#include "engine/MonoBehaviour.h"

namespace airport::engine::ui {
class ScrollRect;
}

namespace airport {

class ScrollList : public engine::MonoBehaviour {
public:
    static constexpr float kPixelsPerNotch = 62.0f;
    float pixelsPerNotch = kPixelsPerNotch;

    // Lays the content out now (its rows and its height) and keeps its position in range.
    void Relayout();
    void ScrollToTop();
    // Moves the content by that many pixels (positive: towards the end), kept in range.
    void ScrollBy(float pixels);
    // How far the content is scrolled from its top, in pixels.
    float Offset() const;
    engine::ui::ScrollRect* Scroll() const { return scroll_; }
    std::string TypeName() const override { return "ScrollList"; }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    // The rows' count and shown count, to notice a change.
    long Signature() const;
    engine::ui::ScrollRect* scroll_ = nullptr;
    long laidOut_ = -1;
};

}  // namespace airport

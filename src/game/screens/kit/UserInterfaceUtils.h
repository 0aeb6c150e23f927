#pragma once
// Static helpers the screens share: date and week arithmetic of the planning views, rectangle and
// touch tests, scrolling and layout refreshes, canvas-group visibility, comparisons.
#include <cstdint>
#include <string>
#include <utility>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "engine/Color.h"
#include "engine/Routine.h"
#include "engine/Vector2.h"
#include "game/data/core/MathUtils.h"
#include "game/data/core/SlotTime.h"

namespace airport::engine {
class Component;
}
namespace airport::engine::ui {
class RectTransform;
class ScrollRect;
class VerticalLayoutGroup;
class ContentSizeFitter;
class CanvasGroup;
class Image;
struct Rect;
}  // namespace airport::engine::ui

namespace airport {

class UserInterfaceUtils {
public:
    static DateTime RoundUp(DateTime dt, TimeSpan d);
    static DateTime RoundDown(DateTime dt, TimeSpan d);
    // The nearer multiple; an exact half rounds down.
    static DateTime RoundToNearest(DateTime dt, TimeSpan d);
    // The weekday in the previous (next) Monday-to-Sunday week.
    static DateTime GetPreviousWeekday(DateTime from, DayOfWeek day);
    static DateTime GetNextWeekDay(DateTime from, DayOfWeek day);
    // Game times (seconds): 00:00 of the previous week's Monday, and one second before the end of
    // the next week's Sunday.
    static std::pair<int64_t, int64_t> GetPlanningRange(int64_t referenceGameDate);
    static bool IsFromSameWeek(DateTime first, DateTime second, DayOfWeek firstDayOfWeek);
    static bool SameDayAs(DateTime date1, DateTime date2) { return date1.Date() == date2.Date(); }
    static bool SuperiorToDay(DateTime date1, DateTime date2) { return date1.Date() > date2.Date(); }
    // std::out_of_range naming "slotTime" for a value of no slot.
    static engine::Color GetTimeSlotColor(SlotTime slotTime);
    static std::string DisplayTimeSpanWithTwoUnits(int64_t seconds);
    static bool Contains(engine::Vector2 range, float value) { return range.x <= value && value <= range.y; }

    static bool OverlapsWithPrecisionDeltaInX(const engine::ui::Rect& rect, const engine::ui::Rect& other, float precisionDeltaInX);
    static bool IsFullyInsideTargetRect(const engine::ui::RectTransform& rt1, const engine::ui::RectTransform& targetRect);
    static bool IsOverlappingWithTargetRectWorldSpace(const engine::ui::RectTransform& rt1, const engine::ui::RectTransform& targetRect);
    // The first touch (the zero point without one) in the rectangle.
    static bool ContainsCursor(const engine::ui::RectTransform& rectTransform);
    static bool ContainsCursorWithOffset(const engine::ui::RectTransform& rectTransform, float xOffset, float yOffset);

    static void ScrollToTop(engine::ui::ScrollRect& scrollRect);
    static void ScrollToBottom(engine::ui::ScrollRect& scrollRect);
    static void RefreshVerticalLayout(engine::ui::VerticalLayoutGroup& verticalLayout);
    static void RefreshContentSizeFitter(engine::ui::ContentSizeFitter& contentSizeFitter);
    // Every tutorial hook on the component's object and below it (hidden parts included, so that
    // a hook shown later knows its item too) takes the index as its position in the list.
    static void InitializeFunnelInfoIfNeeded(const engine::Component& component, int32_t index);

    // A routine that shows the picture of a web address in the image: from the sprites made this
    // run, else from the downloaded-file cache, else downloaded (only a whole 2xx answer is kept
    // in the cache). The image is disabled until the picture shows; it stays disabled when the
    // download fails or the bytes are no PNG (a warning says why). Stopping the routine cancels
    // its download.
    static engine::Routine DisplayFromUrl(engine::ui::Image* image, std::string url);
    // Shows the cached file of the address at once (not kept among this run's sprites); false,
    // the image untouched, when the file is not in the cache or is no PNG.
    static bool DisplayFromCache(engine::ui::Image* image, const std::string& url);
};

class UiGroupExtensions {
public:
    static void SetVisible(engine::ui::CanvasGroup& group, bool visible);
    static bool IsVisible(const engine::ui::CanvasGroup& group);
};

class RectLayoutExtensions {
public:
    // Fills the parent: pivot in the middle, anchors over the whole, no offsets.
    static void Reset(engine::ui::RectTransform& rect);
};

}  // namespace airport

/*
 * Gathers stateless helpers for the screens; each works only on its arguments, apart from the
 * cursor tests, which also read the current input position. The week helpers build on one another:
 * GetPlanningRange takes its ends from GetPreviousWeekday and GetNextWeekDay, which count weeks
 * from Monday to Sunday. IsFromSameWeek instead lets the caller choose the first day. The layout,
 * scroll and visibility helpers change the object they are given.
 */
#include "game/screens/kit/UserInterfaceUtils.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/data/core/Colors.h"
#include "game/data/core/Utils.h"
#include "game/screens/kit/Inputs.h"
#include "game/services/tutorial/FunnelUIComponent.h"

namespace airport {

// The step d must not be zero, as it is the divisor. With a step of 15 minutes 10:07 leaves 7, so
// it becomes 10:07 + 15 - 7 = 10:15, while 10:15 leaves 0 and stays as it is.
DateTime UserInterfaceUtils::RoundUp(DateTime dt, TimeSpan d) {
    const int64_t mod = dt.Ticks() % d.Ticks();
    return mod == 0 ? dt : DateTime(dt.Ticks() + d.Ticks() - mod, dt.Kind());
}

DateTime UserInterfaceUtils::RoundDown(DateTime dt, TimeSpan d) { return DateTime(dt.Ticks() - dt.Ticks() % d.Ticks(), dt.Kind()); }

DateTime UserInterfaceUtils::RoundToNearest(DateTime dt, TimeSpan d) {
    const int64_t mod = dt.Ticks() % d.Ticks();
    // Doubling the remainder avoids halving the step. With 15 minutes, 10:08 gives 16 > 15 and
    // goes up to 10:15; 10:07:30 gives exactly 15 and goes down to 10:00.
    return mod * 2 > d.Ticks() ? RoundUp(dt, d) : RoundDown(dt, d);
}

DateTime UserInterfaceUtils::GetPreviousWeekday(DateTime from, DayOfWeek day) {
    DateTime date = from.Date();
    // Sunday is 0 here but closes the week, so it goes back a full 7 days. From Wednesday the 17th
    // this reaches Sunday the 14th, and the loop then walks back to Monday the 8th; Sunday the
    // 21st gives the same Monday.
    const int weekday = static_cast<int>(date.DayOfWeek());
    // Back to the last Sunday strictly before it, then back to the weekday.
    date = date.AddDays(-(weekday == 0 ? 7 : weekday));
    while (date.DayOfWeek() != day) date = date.AddDays(-1);
    return date;
}

DateTime UserInterfaceUtils::GetNextWeekDay(DateTime from, DayOfWeek day) {
    DateTime date = from.Date();
    const int weekday = static_cast<int>(date.DayOfWeek());
    // Moves to the Monday after the current week: from Wednesday the 17th 8 - 3 = 5 days to the
    // 22nd, from Sunday the 21st one day to the same 22nd. The loop then needs at most six steps.
    date = date.AddDays(weekday == 0 ? 1 : 8 - weekday);
    while (date.DayOfWeek() != day) date = date.AddDays(1);
    return date;
}

// The range covers three whole weeks: the previous, the current and the next. For Wednesday the
// 17th it runs from Monday the 8th at 00:00:00 to Sunday the 28th at 23:59:59, both ends included.
std::pair<int64_t, int64_t> UserInterfaceUtils::GetPlanningRange(int64_t referenceGameDate) {
    const DateTime reference = Utils::ToDateTime(referenceGameDate, DateTimeKind::Utc);
    const DateTime start = GetPreviousWeekday(reference, DayOfWeek::Monday);
    const DateTime nextSunday = GetNextWeekDay(reference, DayOfWeek::Sunday);
    const int64_t startSeconds = Utils::ToLong(start);
    const int64_t endSeconds = Utils::ToLong(nextSunday.AddDays(1)) - 1;
    return {startSeconds, endSeconds};
}

bool UserInterfaceUtils::IsFromSameWeek(DateTime first, DateTime second, DayOfWeek firstDayOfWeek) {
    if (first > second) std::swap(first, second);
    // Seven days or more apart can never be one week; this must be ruled out first, since the
    // weekday comparison below would accept two Mondays.
    if ((second.Date() - first.Date()).TotalDays() >= 7) return false;
    auto counted = [firstDayOfWeek](DateTime d) {
        const int w = static_cast<int>(d.DayOfWeek());
        // Days before the first day of the week count as its end. With Monday first, Sunday
        // becomes 7, so Saturday 6 to Sunday 7 stays in the week, while Sunday 7 to Monday 1 falls
        // back and is a new one.
        return w < static_cast<int>(firstDayOfWeek) ? w + 7 : w;
    };
    return counted(second) >= counted(first);
}

engine::Color UserInterfaceUtils::GetTimeSlotColor(SlotTime slotTime) {
    switch (slotTime) {
        case SlotTime::EAM: return Colors::TimeSlotEam;
        case SlotTime::AM: return Colors::TimeSlotAm;
        case SlotTime::AN: return Colors::TimeSlotAn;
        case SlotTime::PM: return Colors::TimeSlotPm;
        case SlotTime::ALL: return Colors::TimeSlotAll;
    }
    throw std::out_of_range("slotTime");
}

std::string UserInterfaceUtils::DisplayTimeSpanWithTwoUnits(int64_t seconds) {
    return Utils::FormatTime(TimeSpan::FromSeconds(static_cast<double>(seconds)), false, true, true, true);
}

bool UserInterfaceUtils::OverlapsWithPrecisionDeltaInX(const engine::ui::Rect& rect, const engine::ui::Rect& other, float precisionDeltaInX) {
    // Horizontally the two must overlap by more than the delta; vertically any overlap counts.
    // With rect from 0 to 100 and a delta of 5, another starting at 96 does not overlap (95 > 96
    // fails), one starting at 90 does.
    return other.xMax() > rect.xMin() + precisionDeltaInX && rect.xMax() - precisionDeltaInX > other.xMin() &&
           other.yMax() > rect.yMin() && other.yMin() < rect.yMax();
}

bool UserInterfaceUtils::IsFullyInsideTargetRect(const engine::ui::RectTransform& rt1, const engine::ui::RectTransform& targetRect) {
    engine::Vector2 corners[4];
    rt1.GetWorldCorners(corners);
    const engine::ui::Rect target = targetRect.ScreenRect();
    for (const auto& c : corners)
        if (!target.Contains(c)) return false;
    return true;
}

bool UserInterfaceUtils::IsOverlappingWithTargetRectWorldSpace(const engine::ui::RectTransform& rt1, const engine::ui::RectTransform& targetRect) {
    return rt1.ScreenRect().Overlaps(targetRect.ScreenRect());
}

bool UserInterfaceUtils::ContainsCursor(const engine::ui::RectTransform& rectTransform) { return ContainsCursorWithOffset(rectTransform, 0, 0); }

bool UserInterfaceUtils::ContainsCursorWithOffset(const engine::ui::RectTransform& rectTransform, float xOffset, float yOffset) {
    // The offset is added before the conversion, so it is in screen units and not in the
    // rectangle's own.
    const engine::Vector2 cursor = Inputs::CursorPosition() + engine::Vector2{xOffset, yOffset};
    return rectTransform.LocalRect().Contains(rectTransform.ScreenToLocal(cursor));
}

void UserInterfaceUtils::ScrollToTop(engine::ui::ScrollRect& scrollRect) { scrollRect.SetNormalizedPosition({0, 1}); }
void UserInterfaceUtils::ScrollToBottom(engine::ui::ScrollRect& scrollRect) { scrollRect.SetNormalizedPosition({0, 0}); }

void UserInterfaceUtils::RefreshVerticalLayout(engine::ui::VerticalLayoutGroup& verticalLayout) {
    // Both axes are measured before either is laid out, as the Set calls work from the measured
    // sizes.
    verticalLayout.CalculateLayoutInputHorizontal();
    verticalLayout.CalculateLayoutInputVertical();
    verticalLayout.SetLayoutHorizontal();
    verticalLayout.SetLayoutVertical();
}

void UserInterfaceUtils::InitializeFunnelInfoIfNeeded(const engine::Component& component, int32_t index) {
    for (IFunnelUIComponent* hook : component.GetComponentsInChildren<IFunnelUIComponent>(true)) hook->SetPositionInList(index);
}

void UserInterfaceUtils::RefreshContentSizeFitter(engine::ui::ContentSizeFitter& contentSizeFitter) {
    contentSizeFitter.SetLayoutHorizontal();
    contentSizeFitter.SetLayoutVertical();
}

// Alpha alone would leave an invisible group still catching taps, so input is switched with it.
// While shown, the group ignores its parent groups, so a faded parent does not fade it.
void UiGroupExtensions::SetVisible(engine::ui::CanvasGroup& group, bool visible) {
    group.alpha = visible ? 1.0f : 0.0f;
    group.interactable = visible;
    group.blocksRaycasts = visible;
    group.ignoreParentGroups = visible;
}

// Judges by alpha only: a group in the middle of a fade counts as visible.
bool UiGroupExtensions::IsVisible(const engine::ui::CanvasGroup& group) { return group.alpha > 0.0f; }

void RectLayoutExtensions::Reset(engine::ui::RectTransform& rect) {
    rect.pivot = {0.5f, 0.5f};
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.anchoredPosition = {0, 0};
    // With the anchors on the parent's corners, sizeDelta is the difference from the parent's
    // size, so zero means exactly as large.
    rect.sizeDelta = {0, 0};
}


}  // namespace airport

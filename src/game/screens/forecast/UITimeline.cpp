/*
 * Lays out a Monday-first week of day cells around an initial date and tracks which cell is
 * selected. The initial date and the week offset are the shared state: Refresh turns them into
 * cell dates, caption and button states, and picks the initial day when nothing is selected.
 * Clicks and week changes lead to SelectDay or directly to the raise, which calls the subscribed
 * callbacks. SetInitialDate only stores state, so Refresh has to follow it. The time marker
 * subscribes to those callbacks and also redraws itself from Update, showing only while the
 * initial date is selected.
 */
#include "game/screens/forecast/UITimeline.h"

#include <algorithm>
#include <cstdio>

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/core/Colors.h"
#include "game/data/core/Utils.h"
#include "game/screens/forecast/TimeSpreadModel.h"
#include "game/simulation/core/GameEngine.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace {

constexpr engine::Color kDefaultCell{0.16f, 0.19f, 0.26f, 1};
constexpr engine::Color kSelectedCell{0.30f, 0.42f, 0.66f, 1};

const char* DayName(DayOfWeek day) {
    static constexpr const char* kNames[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    return kNames[static_cast<int>(day)];
}

DateTime GameDay() { return Utils::ToDateTime(GameEngine::GetTime(), DateTimeKind::Utc).Date(); }

// The week of the year as the invariant culture counts it: weeks start on Sunday, the first week
// is the one holding 1 January.
int WeekOfYear(const DateTime& date) {
    const DateTime first(date.Year(), 1, 1, date.Kind());
    // Counts from zero, so 1 January gives 0.
    const int dayOfYear = static_cast<int>((date.Date().Ticks() - first.Ticks()) / TimeSpan::TicksPerDay);
    // Adding the weekday of 1 January (Sunday is 0) aligns the division to Sundays. In 2024, which
    // began on a Monday, 6 January gives (5 + 1) / 7 + 1 = 1 and Sunday 7 January gives (6 + 1) /
    // 7 + 1 = 2.
    return (dayOfYear + static_cast<int>(first.DayOfWeek())) / 7 + 1;
}

}  // namespace

// ---- day cell ------------------------------------------------------------------------------------

void UITimelineDay::Initialize(UITimeline* timeline) {
    _timeline = timeline;
    if (_button) _button->onClick.AddListener([this] {
        if (_timeline) _timeline->SelectDay(this);
    });
    SetSelected(false);
}

void UITimelineDay::SetDate(const DateTime& date) {
    _date = date;
    if (_dayName) _dayName->SetText(platform::Localization::Translate(std::string("WeekDays/") + DayName(date.DayOfWeek())));
    if (_dayNumber) _dayNumber->SetText(std::to_string(date.Day()));
    // The mark follows the game clock rather than the timeline's initial date, and it is only
    // worked out here, so it moves when the cells are dated again.
    if (_currentDayIndicator) _currentDayIndicator->SetActive(date.Date() == GameDay());
}

void UITimelineDay::SetSelected(bool selected) {
    _selected = selected;
    if (_background) _background->color = selected ? kSelectedCell : kDefaultCell;
    const engine::Color text = selected ? Colors::HighlightYellow : engine::Color{1, 1, 1, 1};
    if (_dayName) _dayName->color = text;
    if (_dayNumber) _dayNumber->color = text;
}

// ---- timeline ------------------------------------------------------------------------------------

void UITimeline::Initialize() {
    for (UITimelineDay* day : _days) day->Initialize(this);
    // Keeps a repeated call from adding second listeners to the week buttons, which would make one
    // click step two weeks, such as from offset -1 to 1.
    if (!_initialized) {
        if (_previousWeekButton) _previousWeekButton->onClick.AddListener([this] { OnPreviousWeekButtonClicked(); });
        if (_nextWeekButton) _nextWeekButton->onClick.AddListener([this] { OnNextWeekButtonClicked(); });
    }
    _initialized = true;
}

void UITimeline::Initialize(const DateTime& date) {
    Initialize();
    SetInitialDate(date);
}

// Drops the selection without telling the subscribers. The cells keep their old dates until
// Refresh, which then selects the new initial day and raises the change.
void UITimeline::SetInitialDate(const DateTime& date) {
    _initialDate = date.Date();
    _currentWeekOffset = 0;
    if (_selectedDay) {
        _selectedDay->SetSelected(false);
        _selectedDay = nullptr;
    }
}

void UITimeline::Refresh() {
    const int dayOfWeek = static_cast<int>(_initialDate.DayOfWeek());
    // Sunday is 0 but closes a Monday-first week, so it goes back six days; a Wednesday (3) goes
    // back 1 - 3 = -2 days.
    const DateTime monday = dayOfWeek == 0 ? _initialDate.AddDays(-6) : _initialDate.AddDays(1 - dayOfWeek);
    // The index becomes an int before the sum because the offset can be -1, which would wrap in
    // unsigned arithmetic. Cell 2 at offset 1 is Monday plus 9 days, the Wednesday of the next
    // week.
    for (size_t i = 0; i < _days.size(); ++i) _days[i]->SetDate(monday.AddDays(static_cast<double>(static_cast<int>(i) + 7 * _currentWeekOffset)));
    if (_currentWeekText) _currentWeekText->SetText(GetWeekDisplayText());
    // Going back is allowed from offsets 1 and 0 but not from -1, so the buttons cover the range
    // -1 to 1. The click handlers test the same bounds.
    if (_previousWeekButton) _previousWeekButton->interactable = _currentWeekOffset >= 0;
    if (_nextWeekButton) _nextWeekButton->interactable = _currentWeekOffset < WeekOffsetLimit;
    // Must come after the cells are dated, because the lookup by weekday reads their dates.
    if (!_selectedDay) SelectDay(_initialDate.DayOfWeek());
}

DateTime UITimeline::SelectedDate() const { return _selectedDay ? _selectedDay->Date().Date() : _initialDate; }

void UITimeline::SelectDay(DayOfWeek dayOfWeek) {
    for (UITimelineDay* day : _days)
        if (day->Date().DayOfWeek() == dayOfWeek) {
            SelectDay(day);
            return;
        }
}

// Selecting the selected cell again does nothing and raises nothing. The new cell is stored before
// the raise, so callbacks that ask for SelectedDate already get the new day.
void UITimeline::SelectDay(UITimelineDay* day) {
    if (!day || day == _selectedDay) return;
    if (_selectedDay) _selectedDay->SetSelected(false);
    _selectedDay = day;
    day->SetSelected(true);
    RaiseSelectedDayChanged();
}

// Takes the offset as given without clamping it; the button handlers do the range check. The
// current week selects the initial weekday, a later week its Monday, and an earlier week keeps the
// selected cell, whose date has moved.
void UITimeline::NavigateToWeek(int index) {
    UITimelineDay* previous = _selectedDay;
    _currentWeekOffset = index;
    Refresh();
    if (_currentWeekOffset == 0)
        SelectDay(_initialDate.DayOfWeek());
    else if (_currentWeekOffset < 0)
        RaiseSelectedDayChanged();
    else
        SelectDay(DayOfWeek::Monday);
    // SelectDay stays silent when its target is already the selected cell, yet that cell now
    // stands for another date. Going from offset 0 to 1 with Monday selected is such a case, so
    // the change is raised here. Cells keep their weekday across weeks, so equal weekdays mean the
    // same cell.
    if (_currentWeekOffset >= 0 && previous && _selectedDay && previous->Date().DayOfWeek() == _selectedDay->Date().DayOfWeek())
        RaiseSelectedDayChanged();
}

void UITimeline::OnNextWeekButtonClicked() {
    if (_currentWeekOffset < WeekOffsetLimit) NavigateToWeek(_currentWeekOffset + 1);
}

void UITimeline::OnPreviousWeekButtonClicked() {
    if (_currentWeekOffset >= 0) NavigateToWeek(_currentWeekOffset - 1);
}

std::string UITimeline::GetWeekDisplayText() const {
    const char* key = _currentWeekOffset < 0 ? "Time/PreviousWeek" : _currentWeekOffset == 0 ? "Time/ThisWeek" : "Time/NextWeek";
    std::string text = platform::Localization::Translate(key);
    if (_displayWeekNumber) text += " (" + std::to_string(WeekOfYear(_initialDate)) + ")";
    return text;
}

DayOfWeek UITimeline::GetNextDayOfWeek(DayOfWeek day) {
    return day == DayOfWeek::Saturday ? DayOfWeek::Sunday : static_cast<DayOfWeek>(static_cast<int>(day) + 1);
}

// Compares whole dates, so the same weekday in another week does not count.
bool UITimeline::IsInitialDateSelected() const { return _selectedDay && _selectedDay->Date().Date() == _initialDate; }

void UITimeline::OnEngineDayChanged() {
    const DateTime old = _initialDate;
    _initialDate = old.AddDays(1);
    // Runs before Refresh because the test needs cells that still carry the old dates. The
    // selection moves along only if it was on the old day. From Sunday to Monday it jumps to the
    // first cell, which Refresh then dates in the new week.
    if (_selectedDay && _selectedDay->Date().Date() == old) SelectDay(GetNextDayOfWeek(_selectedDay->Date().DayOfWeek()));
    Refresh();
}

// Handles start at 1, which leaves 0 free for callers to mean no subscription.
int UITimeline::SubscribeSelectedDayChanged(std::function<void()> callback) {
    const int handle = _nextHandle++;
    _onSelectedDayChanged.emplace_back(handle, std::move(callback));
    return handle;
}

void UITimeline::UnsubscribeSelectedDayChanged(int handle) {
    std::erase_if(_onSelectedDayChanged, [handle](const auto& entry) { return entry.first == handle; });
}

void UITimeline::RaiseSelectedDayChanged() {
    // A copy: a listener may unsubscribe while it is told.
    const auto listeners = _onSelectedDayChanged;
    // A callback removed during this round is still called in it, since the round walks the copy.
    for (const auto& [handle, callback] : listeners) callback();
}

void UITimeline::OnEnable() {
    // The listener is made once and kept, so OnDisable can hand back the same one that was added.
    if (!_dayListener) _dayListener = GameEngineTimeManager::MakeListener([this] { OnEngineDayChanged(); });
    GameEngine::AddDayChangedListener(_dayListener);
}

void UITimeline::OnDisable() {
    if (_dayListener) GameEngine::RemoveDayChangedListener(_dayListener);
}

// ---- now marker ----------------------------------------------------------------------------------

void UITimelineTimeMarker::OnEnable() {
    // The subscription reports only later changes, hence the direct Refresh after it.
    if (_timeline) _subscription = _timeline->SubscribeSelectedDayChanged([this] { Refresh(); });
    Refresh();
}

void UITimelineTimeMarker::OnDisable() {
    if (_timeline && _subscription) _timeline->UnsubscribeSelectedDayChanged(_subscription);
    _subscription = 0;
}

void UITimelineTimeMarker::Update() { Refresh(); }

void UITimelineTimeMarker::Refresh() {
    _shown = _timeline && _timeline->IsInitialDateSelected();
    if (_timeDisplay) _timeDisplay->gameObject()->SetActive(_shown);
    // Only the image is switched off, not the marker's own game object, so Update keeps running
    // and can bring the marker back.
    if (auto* own = gameObject()->GetComponent<engine::ui::Image>()) own->SetEnabled(_shown);
    if (!_shown) return;
    const int64_t now = GameEngine::GetTime();
    // The second modulo step keeps times before zero in range: -60 becomes 86340, which reads
    // 23:59.
    const int64_t ofDay = ((now % 86400) + 86400) % 86400;
    if (_displayedTime >= 0 && (ofDay / 60) % 60 == (_displayedTime / 60) % 60) return;
    _displayedTime = ofDay;
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", static_cast<int>(ofDay / 3600), static_cast<int>((ofDay / 60) % 60));
    _displayedText = text;
    if (_timeDisplay) _timeDisplay->SetText(_displayedText);
    if (auto* rect = gameObject()->GetComponent<engine::ui::RectTransform>())
        rect->anchoredPosition.x = _areaLeft + TimeUtility::GetPositionFromTime(now, _areaWidth);
}

}  // namespace airport

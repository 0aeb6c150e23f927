#pragma once
// The week timeline at the top of the time-spread window: seven day cells, Monday first, with the
// previous and next week buttons (one week back and one ahead of the initial date's week) and the
// week's caption. The initial date is today in game time; it moves a day at each game-day change
// while the timeline is enabled. Every change of the selected day raises onSelectedDayChanged
// exactly once. The now marker shows the game time on the 24-hour axis while today is selected.
#include <functional>
#include <memory>
#include <vector>

#include "base/DateTime.h"
#include "engine/MonoBehaviour.h"

namespace airport {
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine::ui

class UITimeline;

class UITimelineDay : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "UITimelineDay"; }
    void Initialize(UITimeline* timeline);
    // Keeps the date, shows the localized week-day name and the today mark when it is the game date.
    void SetDate(const DateTime& date);
    void SetSelected(bool selected);
    const DateTime& Date() const { return _date; }
    bool IsSelected() const { return _selected; }

    engine::ui::Text* _dayName = nullptr;
    engine::ui::Text* _dayNumber = nullptr;
    engine::ui::Image* _background = nullptr;
    engine::GameObject* _currentDayIndicator = nullptr;
    engine::ui::Button* _button = nullptr;

private:
    UITimeline* _timeline = nullptr;
    DateTime _date;
    bool _selected = false;
};

class UITimeline : public engine::MonoBehaviour {
public:
    static constexpr int WeekOffsetLimit = 1;

    std::string TypeName() const override { return "UITimeline"; }

    void Initialize();
    void Initialize(const DateTime& date);
    void SetInitialDate(const DateTime& date);
    void Refresh();
    // The date part of the selected cell's date (the initial date without a selection).
    DateTime SelectedDate() const;
    void SelectDay(DayOfWeek dayOfWeek);
    void SelectDay(UITimelineDay* day);
    void NavigateToWeek(int index);
    void OnNextWeekButtonClicked();
    void OnPreviousWeekButtonClicked();
    bool CanNavigateToPreviousWeek() const { return _currentWeekOffset >= 0; }
    bool CanNavigateToNextWeek() const { return _currentWeekOffset < WeekOffsetLimit; }
    std::string GetWeekDisplayText() const;
    static DayOfWeek GetNextDayOfWeek(DayOfWeek day);
    bool IsInitialDateSelected() const;
    void OnEngineDayChanged();

    int SubscribeSelectedDayChanged(std::function<void()> callback);
    void UnsubscribeSelectedDayChanged(int handle);

    const std::vector<UITimelineDay*>& Days() const { return _days; }
    UITimelineDay* SelectedDay() const { return _selectedDay; }
    const DateTime& InitialDate() const { return _initialDate; }
    int CurrentWeekOffset() const { return _currentWeekOffset; }

    std::vector<UITimelineDay*> _days;
    engine::ui::Text* _currentWeekText = nullptr;
    engine::ui::Button* _previousWeekButton = nullptr;
    engine::ui::Button* _nextWeekButton = nullptr;
    bool _displayWeekNumber = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RaiseSelectedDayChanged();

    DateTime _initialDate;
    UITimelineDay* _selectedDay = nullptr;
    int _currentWeekOffset = 0;
    std::vector<std::pair<int, std::function<void()>>> _onSelectedDayChanged;
    int _nextHandle = 1;
    std::shared_ptr<const std::function<void()>> _dayListener;
    bool _initialized = false;
};

// The "now" marker over the 24-hour axis: visible while today is selected; its text "hh:mm".
class UITimelineTimeMarker : public engine::MonoBehaviour {
public:
    std::string TypeName() const override { return "UITimelineTimeMarker"; }
    void Refresh();
    const std::string& DisplayedText() const { return _displayedText; }
    bool Shown() const { return _shown; }

    UITimeline* _timeline = nullptr;
    engine::ui::RectTransform* _timelineArea = nullptr;
    engine::ui::Text* _timeDisplay = nullptr;
    // The 24-hour axis: its left edge in the marker's parent and its width.
    float _areaLeft = 0;
    float _areaWidth = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    int64_t _displayedTime = -1;
    std::string _displayedText;
    bool _shown = false;
    int _subscription = 0;
};

}  // namespace airport

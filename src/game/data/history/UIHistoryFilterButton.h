#pragma once
// The history window's filter buttons, as far as the history log needs them: the filter types.
namespace airport {

class UIHistoryFilterButton {
public:
    enum class HistoryFilterType {
        All = 0,
        Warning = 1,
        Flights = 2,
        Airlines = 3,
        PAX = 4,
        Finance = 5,
        Infrastructure = 6,
        Services = 7,
        Terminal = 8,
        DutyFree = 9,
    };
};

}  // namespace airport

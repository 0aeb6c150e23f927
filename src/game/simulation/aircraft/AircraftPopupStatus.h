#pragma once
// One timer line of the aircraft popup: its style and three functions the popup calls each time it
// draws the line (text key, colour, progress). The aircraft that owns the line outlives it.
#include <functional>
#include <string>
#include <utility>

#include "engine/Color.h"
// The timer styles' types, one list for the content and the twins.
#include "game/data/config/InterfaceConfigs.h"

namespace airport {

class AircraftPopupStatus {
public:
    AircraftPopupStatus(AircraftPopupTimerStyleType type, std::function<std::string()> getStatusKey,
                        std::function<engine::Color()> getStatusColor, std::function<float()> getProgress)
        : _type(type), _getStatusKey(std::move(getStatusKey)), _getStatusColor(std::move(getStatusColor)),
          _getProgress(std::move(getProgress)) {}

    AircraftPopupTimerStyleType Type() const { return _type; }
    std::string StatusKey() const { return _getStatusKey(); }
    engine::Color StatusColor() const { return _getStatusColor(); }
    float Progress() const { return _getProgress(); }

private:
    AircraftPopupTimerStyleType _type;
    std::function<std::string()> _getStatusKey;
    std::function<engine::Color()> _getStatusColor;
    std::function<float()> _getProgress;
};

}  // namespace airport

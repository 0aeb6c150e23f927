#pragma once
// The game date at which a new game starts.
#include <cstdint>

#include "game/data/config/ServerUpdatableConfig.h"

namespace airport {

class DateInfo : public ServerUpdatableConfig {
public:
    int32_t StartYear() const { return _startYear; }
    int32_t StartMonth() const { return _startMonth; }
    int32_t StartDay() const { return _startDay; }
    int32_t StartHour() const { return _startHour; }
    int32_t StartMinutes() const { return _startMinutes; }

    // Absent fields keep their defaults; the whole must be a valid date and time.
    void Read(ConfigReader& reader) override;

private:
    int32_t _startYear = 1970;
    int32_t _startMonth = 1;
    int32_t _startDay = 1;
    int32_t _startHour = 6;
    int32_t _startMinutes = 0;
};

}  // namespace airport

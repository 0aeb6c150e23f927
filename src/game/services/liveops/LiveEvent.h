#pragma once
// A live event as it runs: its local definition and, from the remote record, its end date. The
// other fields of the record (texts, tokens, airlines, banners) come with the remote-configuration
// fetch that builds events; it sets the airline ids too.
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/TimeSpan.h"

namespace airport {

class LiveEventData;

class LiveEvent {
public:
    LiveEvent() = default;
    LiveEvent(LiveEventData* data, std::optional<DateTime> endDateTime) : data_(data), endDateTime_(endDateTime) {}

    // The local definition; may be none.
    LiveEventData* Data() const { return data_; }
    const std::optional<DateTime>& EndDateTime() const { return endDateTime_; }
    // The end date minus the current UTC time of the device clock (negative once passed); the
    // largest time span when there is no end date.
    TimeSpan RemainingTime() const;
    // The ids of the airlines the event features.
    const std::vector<std::string>& AirlineIds() const { return airlineIds_; }
    void SetAirlineIds(std::vector<std::string> airlineIds) { airlineIds_ = std::move(airlineIds); }

private:
    LiveEventData* data_ = nullptr;
    std::optional<DateTime> endDateTime_;
    std::vector<std::string> airlineIds_;
};

}  // namespace airport

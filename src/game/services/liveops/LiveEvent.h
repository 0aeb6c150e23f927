#pragma once
// A live event as it runs: its local definition (LiveEventData: the start and end actions) and
// the remote record's fields (texts, end date, tokens, minimum version, airlines, banners). Made by
// the live event manager from each fetched record, and from a definition alone to end an event
// that was started before. Main thread.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/TimeSpan.h"
#include "game/data/config/LiveEventJsonData.h"
#include "rx/Observable.h"
#include "rx/Scheduler.h"

namespace airport {

class LiveEventData;
class MissionData;

class LiveEvent {
public:
    LiveEvent() = default;
    LiveEvent(LiveEventData* data, std::optional<DateTime> endDateTime) : data_(data), endDateTime_(endDateTime) {}
    virtual ~LiveEvent() = default;

    // The record and the definition found for it (or none). "endDate" is read in the device's
    // culture (ISO 8601 among its forms): a zone designator or offset is honoured, a text without
    // one is device local time; an absent or unreadable text gives no end date.
    static LiveEvent FromRemoteConfig(const LiveEventJsonData& record, LiveEventData* data);
    // The definition alone: inactive, no texts, no end date, no missions (to run its end actions).
    static LiveEvent FromConfig(LiveEventData* data);

    LiveEventData* Data() const { return data_; }
    bool Active() const { return active_; }
    const std::string& Name() const { return name_; }
    const std::string& Description() const { return description_; }
    const std::optional<DateTime>& EndDateTime() const { return endDateTime_; }
    std::vector<MissionData*>& Missions() { return missions_; }
    const std::vector<MissionData*>& Missions() const { return missions_; }
    int64_t InitialTokenAmount() const { return initialTokenAmount_; }
    int32_t MinimumAppVersion() const { return minimumAppVersion_; }
    const std::string& BannerUrlDev() const { return bannerUrlDev_; }
    const std::string& BannerUrlProd() const { return bannerUrlProd_; }
    const std::string& AirlineBannerUrlDev() const { return airlineBannerUrlDev_; }
    const std::string& AirlineBannerUrlProd() const { return airlineBannerUrlProd_; }
    // A record without "airlineIds" has none.
    const std::vector<std::string>& AirlineIds() const { return airlineIds_; }
    void SetAirlineIds(std::vector<std::string> airlineIds) { airlineIds_ = std::move(airlineIds); }

    // The end date minus the current UTC time of the device clock (negative once passed); the
    // largest time span when there is no end date.
    TimeSpan RemainingTime() const;
    // One value, this event, when the remaining time taken now has run out (at once when it has
    // already); never without an end date.
    rx::Observable<LiveEvent*> ObserveTimerEndReached(rx::Scheduler& scheduler = rx::Scheduler::MainThreadRealTime());

    // The event missions join the Event pool (LiveEventPorts), the pool starts its first ones,
    // then each start action runs, in list order.
    virtual void OnEventStart();
    // Each end action, in list order.
    virtual void OnEventEnd();

private:
    LiveEventData* data_ = nullptr;
    bool active_ = false;
    std::string name_;
    std::string description_;
    std::optional<DateTime> endDateTime_;
    std::vector<MissionData*> missions_;
    int64_t initialTokenAmount_ = 0;
    int32_t minimumAppVersion_ = 0;
    std::string bannerUrlDev_;
    std::string bannerUrlProd_;
    std::string airlineBannerUrlDev_;
    std::string airlineBannerUrlProd_;
    std::vector<std::string> airlineIds_;
};

class LiveEventExtensions {
public:
    static bool IsValid(const LiveEvent& event) { return event.Data() != nullptr; }
    // Remaining time zero or less.
    static bool HasReachedEndDate(const LiveEvent& event);
    // The definition is set, and the application version's decimal digits, run together, read
    // as a 32-bit number (no digit, or too many: not valid) reach the record's minimum.
    static bool IsValidAppVersion(const LiveEvent& event, std::string_view appVersion);
    // The digits of the version run together as a 32-bit number; none without a digit or on overflow.
    static std::optional<int32_t> VersionNumber(std::string_view appVersion);
};

}  // namespace airport

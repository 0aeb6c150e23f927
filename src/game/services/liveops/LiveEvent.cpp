/*
 * Builds an event from a fetched record or a bare definition, and answers when it ends and whether
 * this app version may run it. Time questions go through RemainingTime(), where the largest span
 * stands for no end date; the timer and the end-date check both rely on that value. The start hook
 * passes the missions list to the ports, so the caller fills it before the call. Start and end
 * actions get the definition and the token amount as their context.
 */
#include "game/services/liveops/LiveEvent.h"

#include <limits>

#include "engine/Clock.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/core/StringExtensions.h"
#include "game/services/liveops/LiveEventPorts.h"
#include "rx/TimeOperators.h"

namespace airport {
namespace {

LiveEventActionContext ContextOf(const LiveEvent& event) { return {event.Data(), event.InitialTokenAmount()}; }

}  // namespace

LiveEvent LiveEvent::FromRemoteConfig(const LiveEventJsonData& record, LiveEventData* data) {
    LiveEvent event;
    event.data_ = data;
    event.active_ = record.active;
    event.name_ = record.name;
    event.description_ = record.description;
    if (!record.endDate.empty()) event.endDateTime_ = StringExtensions::ToConditionalDateTimeUtc(record.endDate);
    event.initialTokenAmount_ = record.initialTokenAmount;
    event.minimumAppVersion_ = record.minimumAppVersion;
    event.bannerUrlDev_ = record.bannerUrlDev;
    event.bannerUrlProd_ = record.bannerUrlProd;
    event.airlineBannerUrlDev_ = record.airlineBannerUrlDev;
    event.airlineBannerUrlProd_ = record.airlineBannerUrlProd;
    event.airlineIds_ = record.airlineIds;
    return event;
}

LiveEvent LiveEvent::FromConfig(LiveEventData* data) {
    LiveEvent event;
    event.data_ = data;
    return event;
}

TimeSpan LiveEvent::RemainingTime() const {
    if (!endDateTime_) return TimeSpan::MaxValue;
    return *endDateTime_ - engine::Clock::UtcNow();
}

rx::Observable<LiveEvent*> LiveEvent::ObserveTimerEndReached(rx::Scheduler& scheduler) {
    const TimeSpan remaining = RemainingTime();
    // The largest span marks an event without an end date, so no timer is made for it.
    if (remaining == TimeSpan::MaxValue) return rx::Never<LiveEvent*>();
    LiveEvent* self = this;
    // A remaining time of minus 5 minutes becomes zero and fires at once. The stream holds a bare
    // pointer, so the event must outlive the subscription.
    return rx::Timer(remaining < TimeSpan::Zero ? TimeSpan::Zero : remaining, scheduler).Select([self](const int64_t&) { return self; });
}

void LiveEvent::OnEventStart() {
    const LiveEventPorts& ports = LiveEventPorts::Get();
    if (ports.addEventMissions) ports.addEventMissions(missions_);
    if (ports.startNextEventMissions) ports.startNextEventMissions();
    // The missions above reach the pool even without a definition; the actions need one.
    if (!data_) return;
    for (const std::unique_ptr<LiveEventAction>& action : data_->StartActions())
        if (action) action->Execute(ContextOf(*this));
}

void LiveEvent::OnEventEnd() {
    if (!data_) return;
    for (const std::unique_ptr<LiveEventAction>& action : data_->EndActions())
        if (action) action->Execute(ContextOf(*this));
}

bool LiveEventExtensions::HasReachedEndDate(const LiveEvent& event) { return event.RemainingTime() <= TimeSpan::Zero; }

std::optional<int32_t> LiveEventExtensions::VersionNumber(std::string_view appVersion) {
    int64_t number = 0;
    bool anyDigit = false;
    for (char c : appVersion) {
        if (c < '0' || c > '9') continue;
        anyDigit = true;
        // Separators are skipped, so "1.12.3" grows as 1, 11, 112, 1123.
        number = number * 10 + (c - '0');
        // Checked after each digit: the value before was at most 2147483647, so ten times it plus
        // 9 still fits in 64 bits.
        if (number > std::numeric_limits<int32_t>::max()) return std::nullopt;
    }
    if (!anyDigit) return std::nullopt;
    return static_cast<int32_t>(number);
}

bool LiveEventExtensions::IsValidAppVersion(const LiveEvent& event, std::string_view appVersion) {
    if (!event.Data()) return false;
    const std::optional<int32_t> version = VersionNumber(appVersion);
    return version && *version >= event.MinimumAppVersion();
}

}  // namespace airport

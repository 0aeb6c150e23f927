/*
 * Builds local notifications and queues them under integer ids. The quit rules turn one snapshot
 * of the game into fire times, while constructions, packs and workers come through their own
 * calls. All of them go through Schedule, which cancels the id before it queues the new entry, so
 * repeating a call replaces rather than adds. Fire times are handed over in local time, so values
 * in UTC or on the game clock are converted first.
 */
#include "game/services/liveops/LocalNotificationScheduler.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <optional>

#include "base/CultureInfo.h"
#include "base/RuntimeRegistry.h"
#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "game/data/lingwell/LocalizedString.h"
#include "game/services/notifications/MobileNotification.h"
#include "game/services/notifications/MobileNotificationsManager.h"
#include "rx/FrameStreams.h"

namespace airport {
namespace {

// Notification id to the buildable's name key. A queued title holds only translated text, so the
// key is kept here for ScheduledConstructionFinished to give back.
std::map<int32_t, std::string>& ConstructionKeys() {
    static std::map<int32_t, std::string> keys;
    return keys;
}
const RuntimeReset kReset("liveops.LocalNotificationScheduler", [] {
    ConstructionKeys().clear();
});

std::string Text(const std::string& key, std::vector<Lingwell::LocalizedString::Parameter> parameters = {}) {
    return Lingwell::LocalizedString::FromKey(key).Replace(parameters).ToString();
}

// The title arrives translated because some titles carry parameters; the content arrives as a key
// and is translated here without any. With no manager nothing is cancelled or queued.
void Schedule(int32_t id, const std::string& title, const std::string& contentKey, const char* channel, const char* largeIcon, bool reschedule,
              DateTime fireTime) {
    if (!MobileNotificationsManager::Instance()) return;
    Scheduler::CancelNotification(id);
    auto builder = MobileNotification::Builder(title, Text(contentKey), fireTime);
    builder.SetId(id)
        .SetChannelId(channel)
        .SetSmallIcon(LocalNotificationScheduler::Icon::SmallIcon)
        .SetLargeIcon(largeIcon)
        .BigTextStyle();
    if (reschedule) builder.EnsureDisplayWhileInBackground();
    builder.BuildAndSchedule();
}

// When the game clock will reach that game date-time, in real local time.
std::optional<DateTime> IrlDateTime(const NotificationQuitState& state, DateTime gameDate) {
    // A stopped clock never reaches the date, and the guard also keeps the division off zero.
    // Otherwise the gap shrinks by the speed: 3600 game seconds at speed 60 are 60 real seconds
    // after localNow.
    if (state.defaultSpeed <= 0) return std::nullopt;
    return state.localNow.AddSeconds((gameDate - state.currentGameDateTime).TotalSeconds() / state.defaultSpeed);
}

// With a limit of 28800 seconds and a lead of 1800, the notice fires 27000 seconds after the quit.
void SimulationLimit(const NotificationQuitState& s) {
    Schedule(0, Text("Notification/SimulationLimit/Title"), "Notification/SimulationLimit/Content", LocalNotificationScheduler::Channel::Management,
             LocalNotificationScheduler::Icon::LargeIcon, false,
             s.localNow.AddSeconds(static_cast<double>(s.simulationDurationLimit - s.notificationXSecondsBeforeSimulationLimit)));
}

void NewPlanningWeek(const NotificationQuitState& s) {
    if (s.defaultSpeed == 0) return;
    const int weekday = static_cast<int>(s.currentGameDateTime.DayOfWeek());
    // The remainder counts the days to a Monday, with Sunday as 0: Wednesday (3) gives 5, Sunday
    // gives 1. Wednesday 12:00 to Monday 00:00 is 388800 game seconds, or 6480 real seconds at
    // speed 60.
    const DateTime target = s.currentGameDateTime.Date().AddDays((8 - weekday) % 7);
    const double realSeconds = (target - s.currentGameDateTime).TotalSeconds() / s.defaultSpeed;
    // A week that turns after the simulation limit is not announced; the cancel removes what an
    // earlier quit may have queued.
    if (realSeconds > static_cast<double>(s.simulationDurationLimit)) {
        Scheduler::CancelNotification(1);
        return;
    }
    Schedule(1, Text("Notification/NewPlanningWeek/Title"), "Notification/NewPlanningWeek/Content", LocalNotificationScheduler::Channel::Updates,
             LocalNotificationScheduler::Icon::LargeIcon, false, s.localNow.AddSeconds(realSeconds));
}

void NewDailyMissions(const NotificationQuitState& s) {
    // The sum stays in UTC and becomes local time last. A refresh at 10:00 UTC lasting 24 hours
    // gives 09:00 UTC the next day.
    const DateTime fire = s.lastDailyMissionRefreshTimeUtc.AddHours(s.dailyMissionDurationHours)
                              .AddMinutes(-LocalNotificationScheduler::NewDailyMissionsInMinutes)
                              .ToLocalTime();
    Schedule(2, Text("Notification/NewDailyMissions/Title", {{"#VALUE", std::to_string(LocalNotificationScheduler::NewDailyMissionsInMinutes)}}),
             "Notification/NewDailyMissions/Content", LocalNotificationScheduler::Channel::Updates, LocalNotificationScheduler::Icon::LargeIcon, false,
             fire);
}

void GoneForDays(const NotificationQuitState& s) {
    Schedule(3, Text("Notification/GoneForDays/Title"), "Notification/GoneForDays/Content", LocalNotificationScheduler::Channel::Gameplay,
             LocalNotificationScheduler::Icon::RowennaLargeIcon, false, s.localNow.AddDays(LocalNotificationScheduler::GoneForDaysInDays));
}

void ContractRefresh(const NotificationQuitState& s) {
    const DateTime next = s.nextContractsGenDateUtc;
    // Both sides are UTC. With utcNow at 12:00, a generation at 12:30 cancels id 5, while one at
    // 15:00 is announced at 17:00 UTC, given in local time.
    if (next < s.utcNow.AddSeconds(static_cast<double>(LocalNotificationScheduler::ContractRefreshMinTimeNotificationSeconds))) {
        Scheduler::CancelNotification(5);
        return;
    }
    Schedule(5, Text("Notification/RefreshContractsAvailable/Title"), "Notification/RefreshContractsAvailable/Content",
             LocalNotificationScheduler::Channel::Updates, LocalNotificationScheduler::Icon::LargeIcon, false,
             next.ToLocalTime().AddSeconds(static_cast<double>(LocalNotificationScheduler::ContractRefreshNotificationDelaySeconds)));
}

// Groups the flights by contract and keeps the latest take-off end of each, so the notice waits
// for the contract's last listed flight. The vector keeps the contracts in flight-list order,
// which decides the five that get a notice, not how soon they end.
void FinishedContracts(const NotificationQuitState& s) {
    std::vector<std::pair<std::string, int64_t>> latest;  // by where the contract's first flight stands
    for (const auto& flight : s.passengerFlights) {
        if (!flight.regularContract || !flight.signedInProgress) continue;
        auto it = std::find_if(latest.begin(), latest.end(), [&](const auto& entry) { return entry.first == flight.contractId; });
        if (it == latest.end())
            latest.emplace_back(flight.contractId, flight.theoreticalTakeOffEndTime);
        else
            it->second = std::max(it->second, flight.theoreticalTakeOffEndTime);
    }
    const size_t count = std::min<size_t>(latest.size(), LocalNotificationScheduler::MaxFinishedContractNotificationCount);
    for (size_t i = 0; i < count; ++i) {
        const DateTime gameEnd = DateTime::UnixEpoch.AddSeconds(static_cast<double>(latest[i].second));
        const auto fire = IrlDateTime(s, DateTime::SpecifyKind(gameEnd, s.currentGameDateTime.Kind()));
        if (!fire) continue;
        Schedule(NotificationStringHash(latest[i].first), Text("Notification/FinishedContracts/Title"), "Notification/FinishedContracts/Content",
                 LocalNotificationScheduler::Channel::Gameplay, LocalNotificationScheduler::Icon::LargeIcon, false, *fire);
    }
}

void FuelRunningLow(const NotificationQuitState& s) {
    if (!s.anyActiveFuelDepot || !s.dateForFuelConsumption) return;
    // Asks when four fifths of the fuel will be used: 1000 in the depots and 200 on order give
    // 960.
    const float ratio = 1.0f - LocalNotificationScheduler::FuelQuantityRatioRunningLow;
    const auto total = static_cast<int64_t>((s.activeDepotsFuel + s.pendingFuelOrder) * ratio);
    const auto gameDate = s.dateForFuelConsumption(static_cast<float>(total));
    if (!gameDate) return;
    const auto fire = IrlDateTime(s, *gameDate);
    // Fuel that runs low in under ten minutes is not announced; at exactly ten minutes it is.
    if (!fire || *fire < s.localNow.AddSeconds(static_cast<double>(LocalNotificationScheduler::FuelRunningLowNotificationMinTimeSpanSeconds)))
        return;
    engine::Debug::Log(std::string(LocalNotificationScheduler::kFuelLogPrefix) + fire->ToString("yyyy-MM-dd HH:mm:ss", CultureInfo::InvariantCulture()));
    Schedule(9, Text("Notification/FuelRunningLow/Title"), "Notification/FuelRunningLow/Content", LocalNotificationScheduler::Channel::Management,
             LocalNotificationScheduler::Icon::LargeIcon, false, *fire);
}

}  // namespace

// Runs each rule in its own try. A rule whose date arithmetic throws does so before it reaches
// Schedule, so the entry queued earlier under that id is left as it was.
void LocalNotificationScheduler::ScheduleNotificationsOnQuit(const NotificationQuitState& state) {
    // A rule whose dates fall outside the calendar is reported and the others still run.
    for (void (*rule)(const NotificationQuitState&) : {SimulationLimit, NewPlanningWeek, NewDailyMissions, GoneForDays, ContractRefresh, FinishedContracts,
                                                       FuelRunningLow}) {
        try {
            rule(state);
        } catch (const std::exception& error) {
            engine::Debug::LogError(std::string("[LocalNotificationScheduler] A quit notification was not scheduled: ") + error.what());
        }
    }
}

// A construction ending in 14 minutes gets no notice, one ending in exactly 15 does. Hashing the
// uid lets the cancel and the lookup find the entry again.
void LocalNotificationScheduler::ScheduleConstructionFinished(const std::string& uid, const std::string& nameKey, DateTime localFireTime) {
    const DateTime now = engine::Clock::Now();
    if (localFireTime < now.AddSeconds(static_cast<double>(MinConstructionDurationToScheduleNotificationSeconds))) return;
    const int32_t id = NotificationStringHash(uid);
    Schedule(id, Text("Notification/ConstructionFinished/Title", {{"#BUILDABLE", Text(nameKey)}}), "Notification/ConstructionFinished/Content",
             Channel::Gameplay, Icon::LargeIcon, true, localFireTime);
    ConstructionKeys()[id] = nameKey;
}

void LocalNotificationScheduler::CancelConstructionFinished(const std::string& uid) {
    const int32_t id = NotificationStringHash(uid);
    Scheduler::CancelNotification(id);
    ConstructionKeys().erase(id);
}

// Needs both the kept name key and a queued entry with a delivery time. The key alone proves
// nothing, as it stays in the map until it is cancelled or the runtime is reset.
std::optional<ConstructionNotification> LocalNotificationScheduler::ScheduledConstructionFinished(const std::string& uid) {
    const MobileNotificationsManager* manager = MobileNotificationsManager::Instance();
    const int32_t id = NotificationStringHash(uid);
    const auto key = ConstructionKeys().find(id);
    if (!manager || !manager->Initialized() || key == ConstructionKeys().end()) return std::nullopt;
    for (const auto& entry : manager->PendingNotifications())
        if (entry->Notification()->Id() == id && entry->Notification()->DeliveryTime())
            return ConstructionNotification{key->second, *entry->Notification()->DeliveryTime()};
    return std::nullopt;
}

// An expiry at 20:00 is announced at 08:00 the same day; no conversion is made here.
void LocalNotificationScheduler::ScheduleBundlePackExpiring(DateTime localExpiry) {
    Schedule(4, Text("Notification/StarterPackExpiring/Title"), "Notification/StarterPackExpiring/Content", Channel::Marketing, Icon::LargeIcon, true,
             localExpiry.AddSeconds(-static_cast<double>(OffsetStarterPackExpiringScheduleNotificationSeconds)));
}

void LocalNotificationScheduler::CancelBundlePackExpiring() { Scheduler::CancelNotification(4); }

// Subtracts the hour in UTC seconds and converts last. Separate ids let an exterior and an
// interior notice stand side by side; they share the content text and differ in title.
void LocalNotificationScheduler::ScheduleTemporaryWorkerExpiring(bool exterior, int64_t expirationUtcSeconds) {
    const DateTime fire = DateTime::UnixEpoch.AddSeconds(static_cast<double>(expirationUtcSeconds - TemporaryWorkerNotificationTimeSpanSeconds)).ToLocalTime();
    Schedule(exterior ? 6 : 7, Text(exterior ? "Notification/TemporaryWorkersExpiring/Title" : "Notification/TemporaryDeliverExpiring/Title"),
             "Notification/TemporaryWorkersExpiring/Content", Channel::Management, Icon::LargeIcon, true, fire);
}

// The worker stream only lowers the earliest expiry and marks it; the end-of-frame stream does the
// scheduling. Expiries 9000, 7000 and 8000 arriving in one frame lead to a single schedule, for
// 7000.
rx::Disposable LocalNotificationScheduler::StartListeningToTemporaryWorkerChanges(rx::Observable<Worker> workers) {
    struct Earliest {
        std::optional<int64_t> expiry;
        bool changed = false;  // since the last end of frame
    };
    // [0] exterior, [1] interior.
    auto kinds = std::make_shared<std::array<Earliest, 2>>();
    rx::Disposable added = workers.Subscribe([kinds](const Worker& worker) {
        const bool exterior = worker.WorkerType == WorkerType::TemporaryExterior;
        if (!exterior && worker.WorkerType != WorkerType::TemporaryInterior) return;
        Earliest& kind = (*kinds)[exterior ? 0 : 1];
        if (kind.expiry && worker.ExpirationDate >= *kind.expiry) return;
        kind.expiry = worker.ExpirationDate;
        kind.changed = true;
    });
    rx::Disposable frames = rx::EveryEndOfFrame().Subscribe([kinds](const int64_t&) {
        for (size_t i = 0; i < kinds->size(); ++i) {
            Earliest& kind = (*kinds)[i];
            if (!kind.changed) continue;
            kind.changed = false;
            // The mark is set only together with an expiry, so the value exists here. Index 0 must
            // stay the exterior kind, as in the worker callback.
            ScheduleTemporaryWorkerExpiring(i == 0, *kind.expiry);
        }
    });
    return rx::Disposable::Create([added, frames]() mutable {
        added.Dispose();
        frames.Dispose();
    });
}

}  // namespace airport

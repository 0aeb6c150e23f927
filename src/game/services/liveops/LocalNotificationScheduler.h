#pragma once
// The local notifications the game asks the device to show: which ones, with which texts, on
// which channel and when. Every one is built through the notification manager's builder and
// queued there (the manager hands them to the device at the next loss of focus). The rules read
// the game's state, given by the game's focus handler as a NotificationQuitState, and change none
// of it. A fixed id is cancelled before it is scheduled again, so that a stale entry of the same
// id never reaches the device after the new one. Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/data/config/NotificationChannels.h"
#include "game/data/core/Worker.h"
#include "rx/Disposable.h"
#include "rx/Observable.h"
#include "base/DateTime.h"

namespace airport {

// A construction-finished notification queued with the manager: the buildable's name key and
// when (local time) it fires.
struct ConstructionNotification {
    std::string nameKey;
    DateTime fireTime;
};

// What the quit rules read of the game, taken when the game loses focus.
struct NotificationQuitState {
    DateTime localNow;
    DateTime utcNow;
    int64_t simulationDurationLimit = 0;  // real seconds
    int64_t notificationXSecondsBeforeSimulationLimit = 0;
    int defaultSpeed = 0;  // game seconds per real second
    DateTime currentGameDateTime;
    DateTime lastDailyMissionRefreshTimeUtc;
    int32_t dailyMissionDurationHours = 24;
    DateTime nextContractsGenDateUtc;
    // The passenger flights of the flight list, in its order, with their contract.
    struct ContractFlight {
        std::string contractId;
        bool regularContract = false;
        bool signedInProgress = false;
        int64_t theoreticalTakeOffEndTime = 0;  // game Unix seconds
    };
    std::vector<ContractFlight> passengerFlights;
    bool anyActiveFuelDepot = false;
    float activeDepotsFuel = 0;
    float pendingFuelOrder = 0;
    // The game date-time at which the planned flights' needs exceed that much fuel; none when they
    // never do.
    std::function<std::optional<DateTime>(float fuel)> dateForFuelConsumption;
};

class LocalNotificationScheduler {
public:
    static constexpr int NewDailyMissionsInMinutes = 60;
    static constexpr int GoneForDaysInDays = 3;
    static constexpr int MaxFinishedContractNotificationCount = 5;
    static constexpr float FuelQuantityRatioRunningLow = 0.2f;
    static constexpr int64_t MinConstructionDurationToScheduleNotificationSeconds = 15 * 60;
    static constexpr int64_t FuelRunningLowNotificationMinTimeSpanSeconds = 10 * 60;
    static constexpr int64_t OffsetStarterPackExpiringScheduleNotificationSeconds = 12 * 3600;
    static constexpr int64_t ContractRefreshNotificationDelaySeconds = 2 * 3600;
    static constexpr int64_t ContractRefreshMinTimeNotificationSeconds = 3600;
    static constexpr int64_t TemporaryWorkerNotificationTimeSpanSeconds = 3600;

    // The channels, which the content pack's NotificationChannelsInfo must all name.
    using Channel = MobileNotificationChannelIdentifier;
    struct Icon {
        static constexpr const char* SmallIcon = "small_icon_flat";
        static constexpr const char* LargeIcon = "large_icon";
        static constexpr const char* RowennaLargeIcon = "rowenna";
    };
    static constexpr const char* kFuelLogPrefix = "Notification \"FuelRunningLow\" scheduled to : ";

    // The quit rules, in order: 0, 1, 2, 3, 5, the finished contracts, 9.
    static void ScheduleNotificationsOnQuit(const NotificationQuitState& state);

    static void ScheduleConstructionFinished(const std::string& uid, const std::string& nameKey, DateTime localFireTime);
    static void CancelConstructionFinished(const std::string& uid);
    // The construction notification of the uid still queued with the manager.
    static std::optional<ConstructionNotification> ScheduledConstructionFinished(const std::string& uid);

    static void ScheduleBundlePackExpiring(DateTime localExpiry);
    static void CancelBundlePackExpiring();
    // A temporary worker's expiry (UTC Unix seconds): exterior workers use id 6, interior ones 7.
    static void ScheduleTemporaryWorkerExpiring(bool exterior, int64_t expirationUtcSeconds);
    // The temporary-worker notifications over the builder's workers (those there at the
    // subscription, then each one added; a removal gives nothing): per kind (exterior 6, interior
    // 7) the running earliest expiry, never raised again by a removal, scheduled 1 hour before at
    // each change of it, at most once a frame (the frame's last value, at its end). Disposing the
    // subscription stops them.
    static rx::Disposable StartListeningToTemporaryWorkerChanges(rx::Observable<Worker> workers);
};

}  // namespace airport

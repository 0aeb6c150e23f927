#pragma once
// The one entry point through which the game's analytics events leave the device. An event is a
// name and ordered named parameters; the facade appends "player_level" and "game_version" (and,
// when asked, the dollar and hard-currency balances). Two independent waits follow: once the
// analytics service is ready (GameInitializationStatus::FirebaseInitialized) the debug line is
// written and the event handed to the service; and, for an event due on the backend (asked for
// by the event, or every event when the configuration says so), once the backend client is logged
// in the event is written there as a player event. Events waiting on either keep their order.
// Main thread only.
//
// The backend client lives in a higher tier: it fills Backend() (PlayFabManager.cpp). Until it
// does, events due on the backend wait as they would for a login.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/data/core/CurrencyType.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class AnalyticsEvent;

// An enumeration member, sent by its member name.
struct AnalyticsEnumValue {
    std::string name;
    int32_t value = 0;
    bool operator==(const AnalyticsEnumValue&) const = default;
};
using AnalyticsValue = std::variant<std::string, int32_t, int64_t, float, bool, AnalyticsEnumValue>;
using AnalyticsParameter = std::pair<std::string, AnalyticsValue>;

// One row of the daily equipment reports.
struct BuildableAnalyticsInfo {
    std::string BuildableId;
    int32_t Enabled = 0;
    int32_t Disabled = 0;
};

class Analytics {
public:
    static constexpr const char* kTag = "[Analytics] ";
    static constexpr const char* kPlayerLevel = "player_level";
    static constexpr const char* kGameVersion = "game_version";
    static constexpr const char* kPlayerDollars = "player_dollars";
    static constexpr const char* kPlayerHardCurrency = "player_hc";
    static constexpr const char* kNotLoggedInEvent = "playfab_not_logged_in";
    static constexpr const char* kNotLoggedInError = "PlayFab Error - Not logged in";
    static constexpr const char* kLastDayKey = "last_day_analytics_was_sent";
    static constexpr const char* kGameScreenOpenedEvent = "gamescreen_opened";
    static constexpr const char* kGameScreenIdParameter = "game_screen_id";

    // Whether every event also goes to the backend (the analytics configuration's flag).
    static void Initialize(bool logEverythingToPlayFab);
    static bool LogEverythingToPlayFab();

    // A typed event of the catalogue: its parameters, then "player_level" and "game_version".
    static void LogEvent(const AnalyticsEvent& event);
    // An event logged by name with the caller's parameters.
    static void LogEvent(const std::string& eventName, bool mandatoryOnPlayFab, bool withPlayerCurrencies,
                         std::vector<AnalyticsParameter> eventBody);
    // The common step: the two waits and sends, the body as given.
    static void LogEvent(const std::string& eventName, bool mandatoryOnPlayFab, std::vector<AnalyticsParameter> eventBody);
    static void AddMandatoryParameters(std::vector<AnalyticsParameter>& parameters);

    // "[Analytics] name  - (a, 1) | (b, True)"; without parameters "[Analytics] name ".
    static std::string DebugLine(const std::string& eventName, const std::vector<AnalyticsParameter>& eventBody);
    // How a parameter reaches the analytics service: integers in decimal, "True"/"False", floats in
    // their shortest round-trip text (invariant culture), enumeration members by name, texts as they are.
    static std::string ToServiceText(const AnalyticsValue& value);
    // The player event's body: one JSON member a parameter (enumeration members by name). A name
    // given twice is refused with std::invalid_argument.
    static std::string PlayerEventBody(const std::vector<AnalyticsParameter>& eventBody);

    static void LogGameScreenOpened(const std::string& id);

    // What the facade needs of the backend client, which sets it (PlayFabManager.cpp).
    struct BackendLink {
        // The client's session: whether it holds a login now.
        std::function<bool()> sessionLoggedIn;
        // Writes one player event; an error answer is the client's to log.
        std::function<void(const std::string& eventName, const std::string& bodyJson)> writePlayerEvent;
    };
    static BackendLink& Backend();
    // The backend client's logged-in flag, mirrored here by the client.
    static rx::ReactiveProperty<bool>& BackendLoggedIn();

    static constexpr const char* kAverageWearEvent = "average_wear";
    // "average_wear": the mean wear fraction of the simulated runways, taxiways, general-aviation
    // ramps and commercial ramps (0 for a kind with none; equipment that cannot wear counts 0).
    // Sent when the game loses focus and when it quits.
    static void LogUnfocusAnalytics();

    // The mean wear fractions of "average_wear", read from the simulation, which sets the source
    // (SimulationEngine.cpp); unset, every kind counts as having none.
    struct AverageWearFigures {
        float runway = 0.0f;
        float taxiway = 0.0f;
        float generalAviationRamp = 0.0f;
        float commercialRamp = 0.0f;
    };
    static std::function<AverageWearFigures()>& AverageWearSource();

    // The balance of a currency for the events sent "with player currencies", read from the
    // currency manager, which sets the source (CurrencyManager.cpp); unset, every balance reads 0.
    // The player's level comes from PlayerLevelSource.
    static std::function<int64_t(CurrencyType)>& BalanceSource();

    // The daily reports, once a real-time day (the day number in "last_day_analytics_was_sent").
    static void LogDailyAnalyticsEventsIfNeeded();

    // One financial operation as the reports read it from the ledger.
    struct LedgerOperation {
        int32_t operationId = -1;  // the FinancialOperationId's number
        std::string unknownId;     // set when the ledger's id is none of the enumeration's
        bool inDollars = false;
        int64_t value = 0;  // signed
    };
    // Revenues and expenses of the current period of `timeInterval` game seconds, every entry
    // present in the tables' order.
    static std::pair<std::vector<AnalyticsParameter>, std::vector<AnalyticsParameter>> GetFinancialAnalytics(int64_t timeInterval);

    // What the daily reports read of the tiers that hold it, each set by that tier; an unset source
    // reads as nothing (no operation, no buildable, 0).
    struct DailyReportSources {
        std::function<int64_t()> gameTime;                                   // the current game time
        std::function<std::vector<LedgerOperation>(int64_t after)> ledger;   // operations dated later than `after`
        std::function<std::vector<BuildableAnalyticsInfo>(bool interior)> equipment;  // counts in game-data order, zeros skipped
        std::function<int32_t()> commercialFlights;
        std::function<int32_t()> generalAviationFlights;
        std::function<int64_t()> passengersWelcomed;
        std::function<std::vector<std::string>()> availableServices;
        std::function<bool()> mediumHaulLicense;
        std::function<int64_t()> airlineTokens;
    };
    static DailyReportSources& DailySources();
    // "[{"BuildableId":"x","Enabled":1,"Disabled":0},...]".
    static std::string ToJson(const std::vector<BuildableAnalyticsInfo>& list);
};

}  // namespace airport

#pragma once
// The one entry point through which the game's analytics events leave the device. An event is a
// name and ordered named parameters; the facade appends "player_level" and "game_version" (and,
// when asked, the dollar and hard-currency balances), then, once the analytics service is ready
// (GameInitializationStatus::FirebaseInitialized), writes the debug line and hands the event to
// the service, events waiting for it keeping their order. Main thread only.
//
// Events marked for the backend also go there once the backend client sends player events; until
// then they reach the analytics service only. Typed events, the daily reports and the analytics
// initializer's listeners come with the analytics catalogue.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/data/core/CurrencyType.h"

namespace airport {

using AnalyticsValue = std::variant<std::string, int32_t, int64_t, float, bool>;
using AnalyticsParameter = std::pair<std::string, AnalyticsValue>;

class Analytics {
public:
    static constexpr const char* kPlayerLevel = "player_level";
    static constexpr const char* kGameVersion = "game_version";
    static constexpr const char* kPlayerDollars = "player_dollars";
    static constexpr const char* kPlayerHardCurrency = "player_hc";

    // An event logged by name with the caller's parameters.
    static void LogEvent(const std::string& eventName, bool mandatoryOnPlayFab, bool withPlayerCurrencies,
                         std::vector<AnalyticsParameter> eventBody);

    // How a parameter reaches the analytics service: integers in decimal, "True"/"False", floats in
    // their shortest round-trip text (invariant culture), texts as they are.
    static std::string ToServiceText(const AnalyticsValue& value);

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
};

}  // namespace airport

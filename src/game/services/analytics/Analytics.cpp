#include "game/services/analytics/Analytics.h"

#include <memory>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "game/data/core/ApplicationInfo.h"
#include "game/data/core/GameInitializationStatus.h"
#include "platform/analytics/AnalyticsService.h"
#include "game/data/core/CurrencyType.h"
#include "game/data/core/PlayerLevelSource.h"
#include "rx/Disposable.h"

namespace airport {
namespace {

struct PendingEvent {
    std::string name;
    std::vector<AnalyticsParameter> body;
};

struct State {
    std::vector<PendingEvent> waiting;
    rx::Disposable readiness;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("services.Analytics", [] {
    S().readiness.Dispose();
    S() = State();
});

void LogDebugEvent(const PendingEvent& event) {
    std::string line = "[Analytics] " + event.name + " ";
    if (!event.body.empty()) {
        line += " - ";
        for (size_t i = 0; i < event.body.size(); ++i) {
            if (i > 0) line += " | ";
            line += "(" + event.body[i].first + ", " + Analytics::ToServiceText(event.body[i].second) + ")";
        }
    }
    engine::Debug::Log(line);
}

void Send(const PendingEvent& event) {
    LogDebugEvent(event);
    std::vector<std::pair<std::string, std::string>> parameters;
    parameters.reserve(event.body.size());
    for (const AnalyticsParameter& parameter : event.body)
        parameters.emplace_back(parameter.first, Analytics::ToServiceText(parameter.second));
    platform::AnalyticsService::LogEvent(event.name, std::move(parameters));
}

void SendWhenServiceReady(PendingEvent event) {
    ReadinessFlag& ready = GameInitializationStatus::FirebaseInitialized();
    if (ready.Value()) {
        Send(event);
        return;
    }
    S().waiting.push_back(std::move(event));
    if (!S().readiness.IsEmpty()) return;
    S().readiness = ready.Subscribe([](const bool& value) {
        if (!value) return;
        std::vector<PendingEvent> waiting = std::move(S().waiting);
        S().waiting.clear();
        for (const PendingEvent& pending : waiting) Send(pending);
    });
}

}  // namespace

std::string Analytics::ToServiceText(const AnalyticsValue& value) {
    struct Visitor {
        std::string operator()(const std::string& text) const { return text; }
        std::string operator()(int32_t number) const { return std::to_string(number); }
        std::string operator()(int64_t number) const { return std::to_string(number); }
        std::string operator()(float number) const { return NumberFormat::Format(number, "R", CultureInfo::InvariantCulture()); }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    };
    return std::visit(Visitor{}, value);
}

void Analytics::LogEvent(const std::string& eventName, bool mandatoryOnPlayFab, bool withPlayerCurrencies,
                         std::vector<AnalyticsParameter> eventBody) {
    (void)mandatoryOnPlayFab;  // read by the backend send
    eventBody.emplace_back(kPlayerLevel, int32_t{PlayerLevelSource::Current()});
    eventBody.emplace_back(kGameVersion, std::string(ApplicationInfo::Version));
    if (withPlayerCurrencies) {
        const auto& balance = BalanceSource();
        eventBody.emplace_back(kPlayerDollars, balance ? balance(CurrencyType::Dollar) : int64_t{0});
        eventBody.emplace_back(kPlayerHardCurrency, balance ? balance(CurrencyType::HardCurrency) : int64_t{0});
    }
    SendWhenServiceReady({eventName, std::move(eventBody)});
}

std::function<int64_t(CurrencyType)>& Analytics::BalanceSource() {
    static std::function<int64_t(CurrencyType)> source;
    return source;
}

std::function<Analytics::AverageWearFigures()>& Analytics::AverageWearSource() {
    static std::function<AverageWearFigures()> source;
    return source;
}

void Analytics::LogUnfocusAnalytics() {
    const AverageWearFigures wear = AverageWearSource() ? AverageWearSource()() : AverageWearFigures();
    LogEvent(kAverageWearEvent, false, false,
             {{"runway_wear", wear.runway},
              {"taxiway_wear", wear.taxiway},
              {"ramp_ga_wear", wear.generalAviationRamp},
              {"ramp_commercial_wear", wear.commercialRamp}});
}

}  // namespace airport

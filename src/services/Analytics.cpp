/*
 * Builds analytics events and passes them to the platform service once it is ready. LogEvent adds
 * the common parameters to the caller's own, then the event is either sent at once or queued until
 * the Firebase readiness flag rises. Sending writes a debug line and turns each typed value into
 * text. The queue and its subscription share one state, which a runtime reset clears.
 */
#include "services/Analytics.h"

#include <memory>

#include "base/CultureInfo.h"
#include "base/NumberFormat.h"
#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"
#include "foundation/ApplicationInfo.h"
#include "foundation/GameInitializationStatus.h"
#include "platform/analytics/AnalyticsService.h"
#include "progression/CurrencyManager.h"
#include "foundation/CurrencyType.h"
#include "progression/PlayerLevelManager.h"
#include "rx/Disposable.h"
#include "simulation/IEngineEquipment.h"
#include "simulation/SimulationEngine.h"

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
    // Ends the subscription before the state that holds it is replaced, so a later rise of the
    // flag does not call back for the earlier run.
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
    // Queued before subscribing, so the event is already in the list if the flag's callback runs
    // straight away.
    S().waiting.push_back(std::move(event));
    // One subscription serves the whole queue; later events just join the list.
    if (!S().readiness.IsEmpty()) return;
    S().readiness = ready.Subscribe([](const bool& value) {
        if (!value) return;
        // The list is taken out before sending, so an event logged meanwhile cannot change the
        // vector being walked. Events go out in the order they were logged.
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
        // The invariant culture keeps the decimal point the same whatever the player's language,
        // and "R" asks for text that reads back as the same number.
        std::string operator()(float number) const { return NumberFormat::Format(number, "R", CultureInfo::InvariantCulture()); }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
    };
    return std::visit(Visitor{}, value);
}

// The body is taken by value because the common parameters are appended to it: the level and
// version go on each event, the two currency amounts only on request.
void Analytics::LogEvent(const std::string& eventName, bool mandatoryOnPlayFab, bool withPlayerCurrencies,
                         std::vector<AnalyticsParameter> eventBody) {
    (void)mandatoryOnPlayFab;  // read by the backend send
    eventBody.emplace_back(kPlayerLevel, int32_t{PlayerLevelManager::CurrentLevel().Value()});
    eventBody.emplace_back(kGameVersion, std::string(ApplicationInfo::Version));
    if (withPlayerCurrencies) {
        eventBody.emplace_back(kPlayerDollars, CurrencyManager::GetAmount(CurrencyType::Dollar));
        eventBody.emplace_back(kPlayerHardCurrency, CurrencyManager::GetAmount(CurrencyType::HardCurrency));
    }
    SendWhenServiceReady({eventName, std::move(eventBody)});
}

namespace {

// Averages over all buildables of the kind, and those that cannot wear out count as zero. With
// wear 0.6 and 0.3 plus one that cannot wear, the result is 0.9 / 3 = 0.3. An empty list gives 0
// and avoids dividing by zero.
float AverageWear(EngineBuildableKind kind) {
    const std::vector<IEngineBuildable*>& buildables = SimulationEngine::EngineBuildablesOfKind(kind);
    if (buildables.empty()) return 0.0f;
    float total = 0.0f;
    for (IEngineBuildable* buildable : buildables) {
        const auto* equipment = dynamic_cast<const IEngineEquipment*>(buildable);
        if (equipment && equipment->CanWearOut()) total += equipment->WearPercentage().Value();
    }
    return total / static_cast<float>(buildables.size());
}

}  // namespace

void Analytics::LogUnfocusAnalytics() {
    LogEvent(kAverageWearEvent, false, false,
             {{"runway_wear", AverageWear(EngineBuildableKind::Runway)},
              {"taxiway_wear", AverageWear(EngineBuildableKind::Taxiway)},
              {"ramp_ga_wear", AverageWear(EngineBuildableKind::GeneralAviationRamp)},
              {"ramp_commercial_wear", AverageWear(EngineBuildableKind::Ramp)}});
}

}  // namespace airport

/*
 * Forwards attribution calls to a replaceable IAttributionSdk and gates events on a started flag.
 * Both live in one State, which the reset function replaces with a fresh one. Start has to come
 * before TrackEvent, or the event is dropped with a warning instead of being queued.
 */
#include "platform/attribution/Attribution.h"

#include <cstdio>

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"

namespace airport::platform {
namespace {

constexpr const char* kLogPrefix = "[Adjust event] ";

// Sends nothing: it only says what a real client would have sent.
class StandInSdk final : public IAttributionSdk {
public:
    void Start(const AttributionConfig& config) override {
        // The application token is not logged.
        engine::Debug::LogVerbose(std::string(kLogPrefix) + "attribution started (" +
                           (config.environment == AttributionEnvironment::Production ? "production" : "sandbox") +
                           "); the local stand-in sends nothing");
    }
    void TrackEvent(const AttributionEvent& event) override { engine::Debug::Log(Attribution::DescribeEvent(event)); }
};

struct State {
    std::shared_ptr<IAttributionSdk> sdk;
    bool started = false;
};
State& Get() {
    static State state;
    return state;
}
const RuntimeReset kReset("platform.Attribution", [] { Get() = State(); });

IAttributionSdk& Sdk() {
    if (!Get().sdk) Get().sdk = std::make_shared<StandInSdk>();
    return *Get().sdk;
}

}  // namespace

std::optional<std::string> AttributionEvent::Parameter(const std::string& name) const {
    // Parameters sit in a vector, so a name can occur twice; the first one added wins.
    for (const auto& [key, value] : _callbackParameters)
        if (key == name) return value;
    return std::nullopt;
}

void Attribution::Start(const AttributionConfig& config) {
    if (Get().started) return;
    // Set before the SDK is called, so a nested Start returns at the check above. SetSdk leaves
    // the flag alone: an SDK installed after the start receives events without its own Start being
    // called.
    Get().started = true;
    Sdk().Start(config);
}

bool Attribution::Started() { return Get().started; }

void Attribution::TrackEvent(const AttributionEvent& event) {
    if (!Get().started) {
        engine::Debug::LogWarning(std::string(kLogPrefix) + event.Token() + " dropped: the attribution client is not started");
        return;
    }
    Sdk().TrackEvent(event);
}

std::string Attribution::DescribeEvent(const AttributionEvent& event) {
    std::string line = std::string(kLogPrefix) + "tracked " + event.Token() + " (";
    bool first = true;
    for (const auto& [name, value] : event.CallbackParameters()) {
        if (!first) line += ", ";
        first = false;
        line += name + "=" + value;
    }
    line += ")";
    if (const auto& revenue = event.Revenue()) {
        char amount[64];
        // The size bounds the write, so a huge amount is cut short and cannot overrun the buffer.
        std::snprintf(amount, sizeof amount, "%.2f", revenue->amount);
        line += std::string(" revenue ") + amount + " " + revenue->currencyCode;
    }
    return line;
}

void Attribution::SetSdk(std::shared_ptr<IAttributionSdk> sdk) { Get().sdk = std::move(sdk); }

}  // namespace airport::platform

#pragma once
// The attribution service's client: a configuration (application token, environment, log level),
// a start, and events made from a six-character token, with named text callback parameters and,
// for purchases, a revenue (amount and ISO currency code). No attribution service is on this
// machine: the local stand-in, the default, sends nothing and logs each tracked event as one
// "[Adjust event] " line (token, parameters, revenue). The application token is kept, never
// logged. Events tracked before the start are dropped with a log line, as the real client does
// before it is configured. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace airport::platform {

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };
enum class AttributionLogLevel { Verbose = 1, Debug = 2, Info = 3, Warn = 4, Error = 5, Assert = 6, Suppress = 7 };

struct AttributionConfig {
    AttributionConfig(std::string appToken, AttributionEnvironment environment) : appToken(std::move(appToken)), environment(environment) {}
    std::string appToken;
    AttributionEnvironment environment;
    AttributionLogLevel logLevel = AttributionLogLevel::Info;
    void SetLogLevel(AttributionLogLevel level) { logLevel = level; }
};

struct AttributionRevenue {
    double amount = 0.0;
    std::string currencyCode;
};

class AttributionEvent {
public:
    explicit AttributionEvent(std::string token) : _token(std::move(token)) {}
    const std::string& Token() const { return _token; }
    void AddCallbackParameter(std::string name, std::string value) { _callbackParameters.emplace_back(std::move(name), std::move(value)); }
    void SetRevenue(double amount, std::string currencyCode) { _revenue = AttributionRevenue{amount, std::move(currencyCode)}; }
    const std::vector<std::pair<std::string, std::string>>& CallbackParameters() const { return _callbackParameters; }
    const std::optional<AttributionRevenue>& Revenue() const { return _revenue; }
    // "name" of a callback parameter, none when absent.
    std::optional<std::string> Parameter(const std::string& name) const;

private:
    std::string _token;
    std::vector<std::pair<std::string, std::string>> _callbackParameters;
    std::optional<AttributionRevenue> _revenue;
};

// What serves the client: the stand-in by default; tests put a recording one in its place.
class IAttributionSdk {
public:
    virtual ~IAttributionSdk() = default;
    virtual void Start(const AttributionConfig& config) = 0;
    virtual void TrackEvent(const AttributionEvent& event) = 0;
};

class Attribution {
public:
    static void Start(const AttributionConfig& config);
    static bool Started();
    static void TrackEvent(const AttributionEvent& event);
    // "[Adjust event] tracked <token> (a=1, b=2) revenue 4.99 EUR": the stand-in's line.
    static std::string DescribeEvent(const AttributionEvent& event);

    // Null goes back to the stand-in.
    static void SetSdk(std::shared_ptr<IAttributionSdk> sdk);
};

}  // namespace airport::platform

#pragma once
// Starts the attribution client once the ads package is initialised, and never before: the
// component lives across scene loads and starts it once a run. The application token is a
// constant of the game, handed to the client and never logged.
#include <string>

#include "engine/MonoBehaviour.h"
#include "platform/attribution/Attribution.h"

namespace airport {

class AdjustInitializer : public engine::MonoBehaviour {
public:
    static constexpr const char* AppToken = "qm7rtx2wpe5d";
    static constexpr platform::AttributionEnvironment Environment = platform::AttributionEnvironment::Production;
    static constexpr platform::AttributionLogLevel LogLevel = platform::AttributionLogLevel::Error;

    static void StartAdjust();
    std::string TypeName() const override { return "AdjustInitializer"; }

protected:
    void Awake() override;
};

}  // namespace airport

#pragma once
// The JSON-to-UI library's log channels, filtered by the log settings as every keyed log is.
#include <string_view>

#include "game/data/kilnor/LogBuilder.h"

namespace airport::engine {
class Object;
}

namespace jsontoui {

struct Logs {
    static constexpr const char* kInstantiation = "TrellisanUi.Instantiation";
    static constexpr const char* kParsing = "TrellisanUi.Parsing";
    static constexpr const char* kSerialization = "TrellisanUi.Serialization";
    static const Kilnor::LogBuilder& Instantiation();
    static const Kilnor::LogBuilder& Parsing();
    static const Kilnor::LogBuilder& Serialization();
};

enum class TraceLevel : int32_t { Log = 0, Error = 1, Warning = 2 };

struct WriteLogs {
    // Error as an error entry, Warning as a warning entry, any other level as a plain one.
    static void Instantiation(std::string_view message, TraceLevel level, const airport::engine::Object* context = nullptr);
    static void Serialization(std::string_view message, TraceLevel level, const airport::engine::Object* context = nullptr);
};

}  // namespace jsontoui

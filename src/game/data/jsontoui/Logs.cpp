/*
 * Gives the library its log channels and routes messages to them by severity. The WriteLogs
 * functions pick a channel and hand over to Write, which adds the context and level.
 */
#include "game/data/jsontoui/Logs.h"

namespace jsontoui {
namespace {
// Works on its own builder, so the context and level of one message do not stick to the shared
// channel.
void Write(const Kilnor::LogBuilder& channel, std::string_view message, TraceLevel level, const airport::engine::Object* context) {
    Kilnor::LogBuilder entry = channel.Context(context);
    if (level == TraceLevel::Error) entry = entry.Error();
    else if (level == TraceLevel::Warning) entry = entry.Warning();
    entry.Write(message);
}
}  // namespace

// Each channel is built once, on first use, and the returned reference stays valid until static
// destruction.
const Kilnor::LogBuilder& Logs::Instantiation() {
    static const Kilnor::LogBuilder channel(kInstantiation);
    return channel;
}
const Kilnor::LogBuilder& Logs::Parsing() {
    static const Kilnor::LogBuilder channel(kParsing);
    return channel;
}
const Kilnor::LogBuilder& Logs::Serialization() {
    static const Kilnor::LogBuilder channel(kSerialization);
    return channel;
}

void WriteLogs::Instantiation(std::string_view message, TraceLevel level, const airport::engine::Object* context) {
    Write(Logs::Instantiation(), message, level, context);
}
void WriteLogs::Serialization(std::string_view message, TraceLevel level, const airport::engine::Object* context) {
    Write(Logs::Serialization(), message, level, context);
}

}  // namespace jsontoui

/*
 * Builds the text of a debug message, passes exceptions to the crash reporter and holds one log
 * string shared by the whole process. The string is reached through a function, so it is
 * constructed on first use whatever the order of static initialization.
 */
#include "foundation/DebugUtils.h"

#include "base/RuntimeRegistry.h"
#include "foundation/CustomException.h"
#include "platform/crashreport/CrashReporter.h"
#include "services/PlayFabManager.h"

namespace airport {
namespace {

std::string& Logs() {
    static std::string logs;
    return logs;
}
const RuntimeReset kReset("foundation.DebugUtils", [] { Logs().clear(); });

}  // namespace

std::string DebugUtils::CreateDebugMessage(std::string_view reason) {
    std::string playerId;
    std::string entityId;
    // Without a backend instance both ids stay empty, and the message keeps its layout.
    if (const PlayFabManager* backend = PlayFabManager::Instance()) {
        playerId = backend->PlayerId().Value();
        entityId = backend->EntityId();
    }
    std::string text = "---- Debug sent ----";
    text += '\n';
    text += "Reason: ";
    text += reason;
    text += '\n';
    text += kPlayerIdLabel;
    text += playerId;
    text += " / EntityId: ";
    text += entityId;
    return text;
}

void DebugUtils::ReportIssue(const CustomException& exception) {
    try {
        platform::CrashReporter::LogException(exception);
    } catch (...) {
        // A report never fails its caller.
    }
}

// Hands out the shared string itself, so what a caller writes is seen by the others until the
// reset clears it.
std::string& DebugUtils::InternalLogs() { return Logs(); }

}  // namespace airport

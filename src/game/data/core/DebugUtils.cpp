/*
 * Composes the text of an issue report and passes the finished exception to the crash reporter.
 * The player ids are asked for anew with each message, so ids that become known later appear in
 * later reports.
 */
#include "game/data/core/DebugUtils.h"

#include "base/RuntimeRegistry.h"
#include "game/data/core/CustomException.h"
#include "platform/crashreport/CrashReporter.h"

namespace airport {
namespace {

std::string& Logs() {
    static std::string logs;
    return logs;
}
// Empties the string in place, so references handed out by InternalLogs stay valid.
const RuntimeReset kReset("foundation.DebugUtils", [] { Logs().clear(); });

}  // namespace

std::string DebugUtils::CreateDebugMessage(std::string_view reason) {
    std::string playerId;
    std::string entityId;
    // Calling an unset std::function would throw, hence the test before the call.
    if (const auto& source = PlayerIdsSource()) {
        if (std::optional<PlayerIds> ids = source()) {
            playerId = std::move(ids->playerId);
            entityId = std::move(ids->entityId);
        }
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

std::string& DebugUtils::InternalLogs() { return Logs(); }

std::function<std::optional<DebugUtils::PlayerIds>()>& DebugUtils::PlayerIdsSource() {
    // Built on the first call, so it can be set even during static initialisation.
    static std::function<std::optional<PlayerIds>()> source;
    return source;
}

}  // namespace airport

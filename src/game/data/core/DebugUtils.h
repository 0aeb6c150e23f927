#pragma once
// The issue reporter: an unexpected state is built into a CustomException with
// CreateDebugMessage, handed to ReportIssue, and the caller goes on with its safe default.
#include <optional>
#include <functional>
#include <string>
#include <string_view>

namespace airport {

class CustomException;

class DebugUtils {
public:
    // The label in front of the backend player id in a report.
    static constexpr std::string_view kPlayerIdLabel = "PlayFabId: ";

    // "---- Debug sent ----\nReason: <reason>\nPlayFabId: <player id> / EntityId: <entity id>".
    // Ids not known yet (before the backend login) are empty.
    static std::string CreateDebugMessage(std::string_view reason);
    // The backend's player and entity ids for the message: the backend sets the source once per
    // program (PlayFabManager.cpp); unset, or while it gives none, both are empty.
    struct PlayerIds {
        std::string playerId;
        std::string entityId;
    };
    static std::function<std::optional<PlayerIds>()>& PlayerIdsSource();
    // A non-fatal report to the crash-reporting service. Returns at once; never throws and logs
    // nothing itself (the exception logged its message when it was constructed).
    static void ReportIssue(const CustomException& exception);

    // A buffer for internal logs; starts empty and nothing appends to it.
    static std::string& InternalLogs();
};

}  // namespace airport

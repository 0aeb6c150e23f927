#pragma once
// The values the backend client's operations give: a failure as a BackendError, results as plain
// data. Identifiers are texts exactly as the backend gives them.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace airport::platform {

struct BackendError {
    int httpCode = 0;       // 0: no answer (refused connection, time-out, cut body)
    std::string error;      // the error's name ("AccountNotFound", "ConnectionError", ...)
    int errorCode = 0;      // the backend's number (1012, 1026, ...); 0 for a transport failure
    std::string errorMessage;
    // "error (code N): message", or "" for an empty error.
    std::string GenerateErrorReport() const;
};

struct BackendEntityKey {
    std::string id;
    std::string type;
};
struct BackendLoginResult {
    std::string playerId;
    bool newlyCreated = false;
    BackendEntityKey entity;
};
struct BackendEmptyResult {};
struct BackendUserDataRecord {
    std::string value;
};
using BackendUserData = std::map<std::string, BackendUserDataRecord>;
struct BackendExperimentVariable {
    std::string name;
    std::string value;
};
struct BackendCatalogItem {
    std::string itemId;
    std::string displayName;
    std::vector<std::string> tags;
    std::string customData;              // JSON text, "" when none
    bool isBundle = false;               // carries bundle contents
    std::vector<std::string> bundledItems;
    // The prices in virtual currencies, in the catalogue's order (two-letter codes: "RM", "HC", ...).
    std::vector<std::pair<std::string, int64_t>> virtualCurrencyPrices;
    std::string itemImageUrl;
    // The bundle's currencies in its order; none when the bundle carries no currency table.
    std::optional<std::vector<std::pair<std::string, int64_t>>> bundledVirtualCurrencies;
};
struct BackendItemInstance {
    std::string itemId;
    std::string instanceId;
    std::optional<int32_t> remainingUses;
    std::string customData;  // JSON text, "" when none
};
struct BackendConsumeResult {
    std::string instanceId;
    int32_t remainingUses = 0;
};
struct BackendSegment {
    std::string id;
    std::string name;
};
struct BackendNewsItem {
    std::string newsId;
    std::string title;
    std::string body;
    std::string timestamp;
};

struct BackendFileUpload {
    std::string fileName;
    std::string uploadUrl;  // a one-time address of the same backend
};
struct BackendFileInfo {
    std::string fileName;
    std::string downloadUrl;  // a one-time address of the same backend
    int64_t size = 0;
};

}  // namespace airport::platform

#pragma once
// The push-notification service's tags of this device: a stand-in of our own that keeps them in
// the data folder's "PushTags.json" (an object of texts), where a real service client would send
// them. Sends, reads and deletions complete on the main thread on a later frame. A file that is
// missing or not as expected holds no tags (a warning says why); writes replace it whole.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace airport::platform {

class PushNotificationService {
public:
    static constexpr const char* kFileName = "PushTags.json";
    using Tags = std::map<std::string, std::string>;

    static void SendTag(const std::string& key, const std::string& value);
    static void SendTags(const Tags& tags, std::function<void(bool)> onDone);
    // The device's tags, none when the service gives no list.
    static void GetTags(std::function<void(const std::optional<Tags>&)> onDone);
    static void DeleteTags(const std::vector<std::string>& keys, std::function<void(bool)> onDone);
    // The tags as stored now (for tests and tools).
    static Tags Stored();
};

}  // namespace airport::platform

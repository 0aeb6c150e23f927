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

    // Starts the service for the game's application id (the caller checks its form).
    static void Initialize(const std::string& applicationId);
    static const std::string& ApplicationId();  // "" until initialised
};

// A message the messaging service delivered: its sender, its data and whether it carries a
// notification to show.
struct PushMessage {
    std::string from;
    std::map<std::string, std::string> data;
    bool hasNotification = false;
};

// The messaging service stand-in: the first listener gets a fresh random registration token on a
// later frame (the real service's token is delivered the same way); messages reach every listener
// when Deliver is called (tests, tools). Main thread only.
class PushMessaging {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const PushMessage& message)>;
    // Returns an id for Unsubscribe.
    static int Subscribe(TokenHandler onToken, MessageHandler onMessage);
    static void Unsubscribe(int id);
    static void Deliver(const PushMessage& message);
    // The token given out this run ("" before).
    static const std::string& Token();
};

}  // namespace airport::platform

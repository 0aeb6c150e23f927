/*
 * Holds pending notifications in a list, mirrors that list to a JSON file after each change, and
 * hands entries to subscribers once their fire time is reached. Construction reads the file back;
 * sends and cancels edit the list and then call Store; Update compares the list with the clock and
 * lets DeliverDue take out what is due. Channels and subscribers live in memory only, so a new
 * service object starts without them. The service itself sits behind one owning pointer, filled on
 * first use and emptied by a runtime reset.
 */
#include "platform/notifications/NotificationService.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "base/CultureInfo.h"
#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/Debug.h"

namespace airport::platform {
namespace {

using json = nlohmann::json;
constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

// Meant for people reading the file or the log: Load ignores this text and takes the time from
// fireTicks.
std::string TimeText(DateTime time) { return time.ToString("yyyy-MM-dd HH:mm:ss", CultureInfo::InvariantCulture()); }

std::unique_ptr<INotificationService>& Installed() {
    static std::unique_ptr<INotificationService> service;
    return service;
}
const RuntimeReset kReset("platform.NotificationService", [] { Installed().reset(); });

}  // namespace

INotificationService& NotificationService() {
    auto& service = Installed();
    // Empty on first use, after a reset, and after a null install; building the default then reads
    // the file again. References handed out earlier end with the object they refer to.
    if (!service) service = std::make_unique<LocalNotificationService>();
    return *service;
}

// Destroys the previous service at once, together with its subscriptions.
void InstallNotificationService(std::unique_ptr<INotificationService> service) { Installed() = std::move(service); }

LocalNotificationService::LocalNotificationService() { Load(); }

std::string LocalNotificationService::FilePath() {
    return (std::filesystem::path(engine::Application::PersistentDataPath()) / kFileName).string();
}

void LocalNotificationService::Load() {
    const std::string path = FilePath();
    std::error_code error;
    // No file is the ordinary first start, so it passes without a warning.
    if (!std::filesystem::exists(path, error)) return;
    // Each refusal comes before _scheduled is assigned, so the list stays empty and ids start from
    // 1.
    auto refuse = [&path](const std::string& why) {
        engine::Debug::LogWarning(std::string(kLogPrefix) + path + " " + why + ": nothing is taken as scheduled");
    };
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes) return refuse("cannot be read or is too large");
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text parses to a discarded value. That is not an array
    // either, so syntax errors end in the same refusal.
    const json data = json::parse(text.str(), nullptr, false);
    if (!data.is_array()) return refuse("is not a JSON array");
    // Entries are gathered aside so that one bad entry refuses the whole file instead of leaving a
    // half-read list.
    std::vector<Entry> entries;
    for (const json& item : data) {
        if (!item.is_object() || !item.contains("id") || !item["id"].is_number_integer() || !item.contains("fireTicks") ||
            !item["fireTicks"].is_number_integer())
            return refuse("holds an entry without an id or a fire time");
        // Read as 64 bits so that the range check sees the real number: narrowed first, 4294967297
        // would pass as id 1.
        const int64_t id = item["id"].get<int64_t>();
        const int64_t ticks = item["fireTicks"].get<int64_t>();
        if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max() || ticks < DateTime::MinTicks ||
            ticks > DateTime::MaxTicks)
            return refuse("holds an id or a fire time out of range");
        Entry entry;
        entry.id = static_cast<int32_t>(id);
        entry.channel = item.value("channel", std::string());
        entry.title = item.value("title", std::string());
        entry.body = item.value("body", std::string());
        entry.fireTime = DateTime(ticks, DateTimeKind::Local);
        // Only title, text and fire time come back after a restart. Store does not write the other
        // fields, such as icons or intentData, so they return as defaults.
        entry.notification.title = entry.title;
        entry.notification.text = entry.body;
        entry.notification.fireTime = entry.fireTime;
        entries.push_back(std::move(entry));
    }
    _scheduled = std::move(entries);
    // Moves _nextId past the restored ids: with 3 and 7 in the file it goes from 1 to 4 to 8. The
    // largest int32 is passed over because adding 1 to it would overflow.
    for (const Entry& entry : _scheduled)
        if (entry.id >= _nextId && entry.id < std::numeric_limits<int32_t>::max()) _nextId = entry.id + 1;
}

void LocalNotificationService::Store() const {
    json data = json::array();
    for (const Entry& entry : _scheduled)
        data.push_back({{"id", entry.id},
                        {"channel", entry.channel},
                        {"title", entry.title},
                        {"body", entry.body},
                        {"fireTime", TimeText(entry.fireTime)},
                        {"fireTicks", entry.fireTime.Ticks()}});
    const std::string path = FilePath();
    // The new content is written beside the old file, so a failed write leaves the old one whole.
    // The stream's scope ends before the rename, which closes the file first.
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << data.dump(2);
        if (!out) {
            engine::Debug::LogWarning(std::string(kLogPrefix) + "cannot write " + temporary);
            return;
        }
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) engine::Debug::LogWarning(std::string(kLogPrefix) + "cannot replace " + path);
}

void LocalNotificationService::RegisterNotificationChannel(const OsNotificationChannel& channel) { _channels[channel.id] = channel; }

// Both sends end here. Erasing the same id first keeps ids unique in the list, and a replaced
// entry moves to the end. A fire time already past is accepted and falls due at the next Update.
void LocalNotificationService::Put(const OsNotification& notification, const std::string& channel, int32_t id) {
    std::erase_if(_scheduled, [id](const Entry& entry) { return entry.id == id; });
    Entry entry{id, channel, notification.title, notification.text, notification.fireTime, notification};
    _scheduled.push_back(std::move(entry));
    Store();
    engine::Debug::Log(std::string(kLogPrefix) + "scheduled " + std::to_string(id) + " on " + channel + " at " + TimeText(notification.fireTime) +
                       ": " + notification.title);
}

int32_t LocalNotificationService::SendNotification(const OsNotification& notification, const std::string& channel) {
    // The next id not in use, as the device hands them out.
    int32_t id = _nextId;
    // Explicit ids may already occupy the counter's value. With _nextId 5 and ids 5 and 6 pending,
    // this gives 7 and leaves _nextId at 8; after the largest int32 the search goes on from 1.
    while (std::any_of(_scheduled.begin(), _scheduled.end(), [id](const Entry& entry) { return entry.id == id; }))
        id = id == std::numeric_limits<int32_t>::max() ? 1 : id + 1;
    _nextId = id == std::numeric_limits<int32_t>::max() ? 1 : id + 1;
    Put(notification, channel, id);
    return id;
}

void LocalNotificationService::SendNotificationWithExplicitId(const OsNotification& notification, const std::string& channel, int32_t id) {
    Put(notification, channel, id);
}

// The file is rewritten, and the cancel logged, only when the list changes: a start that is
// refused adds nothing to the data folder, and the game's cancel-before-schedule of its fixed ids
// says nothing where nothing was pending.
void LocalNotificationService::CancelScheduledNotification(int32_t id) {
    if (std::erase_if(_scheduled, [id](const Entry& entry) { return entry.id == id; }) == 0) return;
    Store();
    engine::Debug::Log(std::string(kLogPrefix) + "cancelled " + std::to_string(id));
}

// Nothing is displayed on the desktop: there is nothing to remove.
void LocalNotificationService::CancelDisplayedNotification(int32_t) {}

void LocalNotificationService::CancelAllScheduledNotifications() {
    if (_scheduled.empty()) return;
    _scheduled.clear();
    Store();
    engine::Debug::Log(std::string(kLogPrefix) + "cancelled all");
}

void LocalNotificationService::CancelAllDisplayedNotifications() {}

std::optional<OsNotificationIntent> LocalNotificationService::GetLastNotificationIntent() { return std::nullopt; }

int LocalNotificationService::SubscribeDelivered(DeliveredHandler handler) {
    // Numbers start at 1, so 0 can serve a caller as "not subscribed".
    const int id = _nextSubscription++;
    _handlers[id] = std::move(handler);
    return id;
}

void LocalNotificationService::UnsubscribeDelivered(int subscription) { _handlers.erase(subscription); }

bool LocalNotificationService::AreNotificationsEnabled() { return true; }
bool LocalNotificationService::AreNotificationsEnabled(const std::string&) { return true; }

void LocalNotificationService::Update() {
    if (!_scheduled.empty()) DeliverDue(engine::Clock::Now());
}

// Works in two steps: due entries leave the list and the file first, then the handlers run. A
// handler may therefore send or cancel without disturbing the loop over _scheduled. At 12:00,
// entries for 11:59 and 12:00 are delivered, in list order and not by time, and one for 12:01
// stays.
void LocalNotificationService::DeliverDue(DateTime localNow) {
    std::vector<Entry> due;
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        if (it->fireTime <= localNow) {
            due.push_back(std::move(*it));
            it = _scheduled.erase(it);
        } else {
            ++it;
        }
    }
    if (due.empty()) return;
    Store();
    for (const Entry& entry : due) {
        engine::Debug::Log(std::string(kLogPrefix) + "delivered " + std::to_string(entry.id));
        const OsNotificationIntent intent{entry.id, entry.channel, entry.notification};
        // A handler may unsubscribe while being called.
        const auto handlers = _handlers;
        // The copy is made anew for each entry: a handler removed during one entry is still called
        // for that entry if its turn is to come, but not for the next.
        for (const auto& [id, handler] : handlers)
            if (handler) handler(intent);
    }
}

}  // namespace airport::platform

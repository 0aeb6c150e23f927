/*
 * Keeps device tags in a JSON file and runs a small in-process messaging hub. Changes and reads of
 * tags are queued on the main-thread scheduler, and each job reads the file afresh, so no tags are
 * cached in memory. The messaging half keeps its listeners, token and application id in one static
 * record, which a runtime reset replaces. Its first subscription queues the job that makes the
 * token and hands it out.
 */
#include "platform/push/PushNotificationService.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <random>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "rx/Scheduler.h"

namespace airport::platform {
namespace {

using json = nlohmann::json;
constexpr std::size_t kMaxFileBytes = 1024 * 1024;

std::string FilePath() { return (std::filesystem::path(engine::Application::PersistentDataPath()) / PushNotificationService::kFileName).string(); }

// Tells two cases apart: a missing file gives an empty map, a refused one gives nullopt. GetTags
// passes the difference on; the other callers treat both as no tags.
std::optional<PushNotificationService::Tags> Read() {
    const std::string path = FilePath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return PushNotificationService::Tags();
    // When the size can't be read, file_size returns the largest value of its type, so that case
    // is refused here too.
    if (std::filesystem::file_size(path, error) > kMaxFileBytes) {
        engine::Debug::LogWarning(std::string("[One Signal] ") + path + " is too large: it holds no tags");
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const json data = json::parse(text.str(), nullptr, false);
    PushNotificationService::Tags tags;
    if (!data.is_object()) {
        engine::Debug::LogWarning(std::string("[One Signal] ") + path + " is not a JSON object: it holds no tags");
        return std::nullopt;
    }
    // Values that are not strings are skipped, and the next write then leaves them out of the
    // file.
    for (const auto& [key, value] : data.items())
        if (value.is_string()) tags[key] = value.get<std::string>();
    return tags;
}

// Logs nothing on failure; the result travels to the caller's onDone.
bool Write(const PushNotificationService::Tags& tags) {
    const std::string path = FilePath();
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << json(tags).dump(2);
        if (!out) return false;
    }
    return std::rename(temporary.c_str(), path.c_str()) == 0;
}

void Later(std::function<void()> work) { rx::Scheduler::MainThread().Schedule(std::move(work)); }

}  // namespace

void PushNotificationService::SendTag(const std::string& key, const std::string& value) { SendTags({{key, value}}, nullptr); }

void PushNotificationService::SendTags(const Tags& tags, std::function<void(bool)> onDone) {
    // Captures copies, as the caller's arguments may be gone when this runs. Reading inside the
    // job lets two sends queued together both last: a=1 and b=2 end up in the file side by side.
    Later([tags, onDone] {
        Tags stored = Read().value_or(Tags());
        for (const auto& [key, value] : tags) stored[key] = value;
        const bool ok = Write(stored);
        if (onDone) onDone(ok);
    });
}

void PushNotificationService::GetTags(std::function<void(const std::optional<Tags>&)> onDone) {
    Later([onDone] {
        if (onDone) onDone(Read());
    });
}

void PushNotificationService::DeleteTags(const std::vector<std::string>& keys, std::function<void(bool)> onDone) {
    Later([keys, onDone] {
        Tags stored = Read().value_or(Tags());
        // An unknown key is no error, and the file is written even when nothing was removed.
        for (const std::string& key : keys) stored.erase(key);
        const bool ok = Write(stored);
        if (onDone) onDone(ok);
    });
}

// Reads at once, so changes still waiting in the scheduler are not included.
PushNotificationService::Tags PushNotificationService::Stored() { return Read().value_or(Tags()); }

namespace {

struct Messaging {
    std::string applicationId;
    std::string token;
    int nextId = 1;
    std::map<int, std::pair<PushMessaging::TokenHandler, PushMessaging::MessageHandler>> listeners;
    bool tokenScheduled = false;
};
Messaging& M() {
    static Messaging messaging;
    return messaging;
}
const RuntimeReset kMessagingReset("platform.PushMessaging", [] { M() = Messaging{}; });

std::string FreshToken() {
    std::random_device device;
    std::string token;
    static const char* digits = "0123456789abcdef";
    // The mask keeps the low four bits as an index from 0 to 15: 0x2B gives 11, the digit b.
    for (int i = 0; i < 64; ++i) token += digits[device() & 15u];
    return token;
}

}  // namespace

void PushNotificationService::Initialize(const std::string& applicationId) { M().applicationId = applicationId; }
const std::string& PushNotificationService::ApplicationId() { return M().applicationId; }

int PushMessaging::Subscribe(TokenHandler onToken, MessageHandler onMessage) {
    Messaging& m = M();
    const int id = m.nextId++;
    m.listeners[id] = {std::move(onToken), std::move(onMessage)};
    // The flag stays set until a reset, so one job serves the run. Listeners added before it runs
    // also get the token; later ones are not called and have to ask Token().
    if (!m.tokenScheduled) {
        m.tokenScheduled = true;
        rx::Scheduler::MainThread().Schedule([] {
            Messaging& now = M();
            if (now.token.empty()) now.token = FreshToken();
            const std::string token = now.token;
            // A handler may subscribe or unsubscribe: walk a copy.
            const auto listeners = now.listeners;
            // Checking the live map skips a listener that an earlier handler has just removed.
            for (const auto& [listenerId, handlers] : listeners)
                if (handlers.first && M().listeners.count(listenerId)) handlers.first(token);
        });
    }
    return id;
}

void PushMessaging::Unsubscribe(int id) { M().listeners.erase(id); }

void PushMessaging::Deliver(const PushMessage& message) {
    // Same rule as for the token: listeners added during the walk miss this message, and removed
    // ones are not called.
    const auto listeners = M().listeners;
    for (const auto& [id, handlers] : listeners)
        if (handlers.second && M().listeners.count(id)) handlers.second(message);
}

const std::string& PushMessaging::Token() { return M().token; }

}  // namespace airport::platform

#include "game/services/tutorial/PostInformationScheduler.h"

#include "base/RuntimeRegistry.h"
#include "engine/Debug.h"

namespace airport {
namespace {

PostInformationScheduler*& Current() {
    static PostInformationScheduler* instance = nullptr;
    return instance;
}
const RuntimeReset kReset("tutorial.PostInformationScheduler", [] {
    delete Current();
    Current() = nullptr;
});

}  // namespace

std::string PostInformationEntry::Text() const {
    const size_t dot = method.rfind('.');
    const std::string owner = dot == std::string::npos ? std::string() : method.substr(0, dot);
    const std::string function = dot == std::string::npos ? method : method.substr(dot + 1);
    return "EventNotification[Priority=" + std::to_string(priority) + "| Method=" + owner + "." + function + "]";
}

PostInformationScheduler& PostInformationScheduler::Instance() {
    if (!Current()) Current() = new PostInformationScheduler();
    return *Current();
}

void PostInformationScheduler::Register(PostInformationEntry entry) {
    Log("Enqueue Notification : " + entry.Text());
    sorted_[entry.priority].push_back(std::move(entry));
}

void PostInformationScheduler::Register(std::function<rx::Observable<bool>()> running, int32_t priority, std::string method) {
    Register(PostInformationEntry{std::move(running), priority, std::move(method)});
}

bool PostInformationScheduler::RunNextPostInformation() {
    if (sorted_.empty()) return false;
    auto last = std::prev(sorted_.end());
    PostInformationEntry entry = std::move(last->second.front());
    last->second.erase(last->second.begin());
    if (last->second.empty()) sorted_.erase(last);
    if (entry.isRunningObservable) entry.isRunningObservable().Where([](bool running) { return !running; }).Take(1).Subscribe([](const bool&) {});
    return true;
}

size_t PostInformationScheduler::Count() const {
    size_t count = 0;
    for (const auto& [priority, entries] : sorted_) count += entries.size();
    return count;
}

int32_t PostInformationScheduler::NextPriority() const { return sorted_.empty() ? 0 : sorted_.rbegin()->first; }

void PostInformationScheduler::Log(const std::string& text) { engine::Debug::Log("[EventLauncher] " + text); }

}  // namespace airport

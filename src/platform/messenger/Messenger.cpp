/*
 * Keeps the table from message name to channel that the typed templates work through, without
 * knowing the argument types itself. Acquire finds or makes the channel for a new listener, Find
 * gives a broadcast shared ownership of it, and Remove and Settle drop it from the table once no
 * live listener is left. The first Acquire also subscribes to scene unloads, which is what
 * triggers the automatic clean-up.
 */
#include "platform/messenger/Messenger.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <set>

#include "base/RuntimeRegistry.h"
#include "engine/SceneManager.h"
#include "rx/Disposable.h"

namespace airport::platform {
namespace messenger_detail {
namespace {

struct State {
    std::map<std::string, std::shared_ptr<ChannelBase>, std::less<>> channels;
    std::set<std::string, std::less<>> permanent;
    std::uint64_t lastId = 0;
    rx::Disposable sceneHook;
    bool hooked = false;
};
State& S() {
    static State state;
    return state;
}
const RuntimeReset kReset("platform.Messenger", [] {
    // The subscription is ended before the state is replaced; with the hooked flag back to false,
    // the next Acquire subscribes anew.
    S().sceneHook.Dispose();
    S() = State{};
});

// Clean-up when the world is replaced: a Single load unloads every scene before it builds the new
// one, so the last unload leaves no scene loaded (an explicit unload never unloads the last one).
void HookSceneChanges() {
    State& s = S();
    if (s.hooked) return;
    s.hooked = true;
    s.sceneHook = engine::SceneManager::SceneUnloaded().Subscribe([](const engine::Scene&) {
        if (engine::SceneManager::SceneCount() == 0) Messenger::Cleanup();
    });
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a buffer from malloc, hence free as the deleter. If it fails, the raw
    // type name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

// Compares the channel as well as the name: a callback may empty a message and then add to it
// again, and the new channel under that name must survive when the old broadcast settles.
void Forget(std::string_view name, const ChannelBase& channel) {
    State& s = S();
    if (auto it = s.channels.find(name); it != s.channels.end() && it->second.get() == &channel)
        s.channels.erase(it);
}

}  // namespace

bool ListenerKey::operator==(const ListenerKey& other) const {
    if (object != other.object || bytes != other.bytes) return false;
    // An id has no pointer type, so it can match only another id, even if a function pointer has
    // the same bytes. The types themselves are compared by value, not by address.
    if (!pointerType || !other.pointerType) return pointerType == other.pointerType;
    return *pointerType == *other.pointerType;
}

// The bytes after the id stay zero, as the comparison covers the whole array.
ListenerKey KeyOf(ListenerId id) {
    ListenerKey key;
    const auto value = static_cast<std::uint64_t>(id);
    std::memcpy(key.bytes.data(), &value, sizeof(value));
    return key;
}

std::string DescribeTypes(std::initializer_list<const std::type_info*> types) {
    std::string text = "(";
    for (const std::type_info* type : types) {
        if (text.size() > 1) text += ", ";
        text += TypeName(*type);
    }
    return text + ")";
}

ChannelBase& Acquire(std::string_view name, const std::type_info& signature, std::string (*describe)(),
                     std::shared_ptr<ChannelBase> (*make)()) {
    HookSceneChanges();
    State& s = S();
    auto it = s.channels.find(name);
    if (it != s.channels.end()) {
        ChannelBase& channel = *it->second;
        // ChannelFor casts the result to its typed channel without a check, so a channel of
        // another signature must not be returned.
        if (channel.signature == signature) return channel;
        if (channel.live > 0)
            throw ListenerException("Messenger: cannot add a listener taking " + describe() + " to \"" +
                                    std::string(name) + "\": its listeners take " + channel.describe());
        // Without live listeners the old signature no longer binds. The channel is replaced and
        // not reused, because its class is fixed by its argument types.
        it->second = make();
        return *it->second;
    }
    return *s.channels.emplace(std::string(name), make()).first->second;
}

std::shared_ptr<ChannelBase> Find(std::string_view name) {
    State& s = S();
    auto it = s.channels.find(name);
    if (it == s.channels.end() || it->second->live == 0) return nullptr;
    return it->second;
}

void Remove(std::string_view name, const std::type_info* signature, std::string (*describe)(), const ListenerKey& key) {
    const std::shared_ptr<ChannelBase> channel = Find(name);
    if (!channel) return;
    // A removal by id passes no signature, so this check is skipped and the key alone decides.
    if (signature && channel->signature != *signature)
        throw ListenerException("Messenger: cannot remove a listener taking " + describe() + " from \"" +
                                std::string(name) + "\": its listeners take " + channel->describe());
    if (!channel->Remove(key)) return;
    // Does nothing while a broadcast runs over the channel; the marked entry is then dropped when
    // the outermost Dispatch ends.
    channel->Compact();
    if (channel->live == 0) Forget(name, *channel);
}

void Settle(std::string_view name, const std::shared_ptr<ChannelBase>& channel) {
    if (channel->live == 0) Forget(name, *channel);
}

void ThrowBroadcastMismatch(std::string_view name, const ChannelBase& channel, const std::string& given) {
    throw BroadcastException("Messenger: cannot broadcast \"" + std::string(name) + "\" with " + given +
                             ": its listeners take " + channel.describe());
}

// Counts up before use, so the first id is 1 and 0 stays reserved for None.
ListenerId NextId() { return static_cast<ListenerId>(++S().lastId); }

}  // namespace messenger_detail

void Messenger::RemoveListener(std::string_view name, ListenerId id) {
    if (id == ListenerId::None) return;
    messenger_detail::Remove(name, nullptr, nullptr, messenger_detail::KeyOf(id));
}

// Works on the name alone, so a message can be marked before it has listeners; marking it twice
// changes nothing.
void Messenger::MarkAsPermanent(std::string_view name) { messenger_detail::S().permanent.emplace(name); }

bool Messenger::IsPermanent(std::string_view name) { return messenger_detail::S().permanent.contains(name); }

std::vector<std::string> Messenger::PermanentMessages() {
    const auto& permanent = messenger_detail::S().permanent;
    return {permanent.begin(), permanent.end()};
}

void Messenger::Cleanup() {
    auto& s = messenger_detail::S();
    for (auto it = s.channels.begin(); it != s.channels.end();) {
        if (s.permanent.contains(it->first)) {
            ++it;
            continue;
        }
        // A broadcast running over the channel keeps it alive and skips the cleared listeners.
        it->second->Clear();
        it->second->Compact();
        it = s.channels.erase(it);
    }
}

}  // namespace airport::platform

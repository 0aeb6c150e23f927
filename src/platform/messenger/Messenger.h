#pragma once
// The global event bus: listeners are registered under a message name with a typed callback of
// zero to three arguments, and a broadcast of that name calls them at once, in the order they were
// added. The sender learns nothing of the listeners and gets no result.
//
// Typing. A message's listeners all share one signature, the argument types without const and
// reference (a listener may take `T` or `const T&`; a non-const reference is refused at compile
// time). Adding or removing a listener of another signature, or broadcasting with other argument
// types, throws ListenerException / BroadcastException naming the message and both signatures.
// A message with no listeners accepts any signature again. A broadcast deduces its types from the
// arguments, so pass them as the listeners take them (std::string, not a text literal) or name
// them: Broadcast<std::string, int>(name, "id", 3).
//
// Identity. A listener is a free function, an object with one of its member functions, or any
// callable, which gives back a ListenerId. RemoveListener takes the same function, the same
// object and member, or the id. The same listener added twice is called twice; a removal takes
// away its latest addition; removing a listener that is not there does nothing.
//
// During a broadcast. Listeners added to the message are not called by that broadcast; a listener
// removed (or cleaned up) before its turn is not called, so an object may remove its own and
// other listeners, or be destroyed, from inside a callback. An exception thrown by a listener ends
// the broadcast and reaches the sender; the remaining listeners are not called.
//
// Permanent messages and clean-up. Cleanup() removes the listeners of every message that was not
// marked permanent (MarkAsPermanent). It runs by itself when the world is replaced, that is when a
// scene load in Single mode has unloaded every scene (their objects are destroyed, so their
// listeners would otherwise point at nothing); additive loads and unloads leave listeners alone.
// The marks themselves survive clean-ups; RuntimeRegistry::ResetAll clears everything.
//
// Main thread only: nothing here is locked, and listeners run on the broadcasting thread.
#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace airport::platform {

// A listener of the wrong signature was added or removed.
class ListenerException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A message was broadcast with argument types its listeners do not take.
class BroadcastException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The handle of a callable listener, for its removal. None is never given out.
enum class ListenerId : std::uint64_t { None = 0 };

namespace messenger_detail {

inline constexpr std::size_t kMaxArguments = 3;

template <class... Args>
struct Signature {};

// Who a listener is: the object (null for free functions and callables), and the bytes and type
// of the function or member pointer, or the id of a callable.
struct ListenerKey {
    const void* object = nullptr;
    const std::type_info* pointerType = nullptr;  // null for a callable's id
    std::array<unsigned char, 32> bytes{};

    bool operator==(const ListenerKey& other) const;
};

template <class Pointer>
ListenerKey KeyOf(const void* object, Pointer pointer) {
    static_assert(sizeof(Pointer) <= sizeof(ListenerKey{}.bytes), "pointer too large for a listener key");
    ListenerKey key;
    key.object = object;
    key.pointerType = &typeid(Pointer);
    std::memcpy(key.bytes.data(), &pointer, sizeof(Pointer));
    return key;
}
ListenerKey KeyOf(ListenerId id);

// "(int, std::string)"
std::string DescribeTypes(std::initializer_list<const std::type_info*> types);
template <class... Args>
std::string Describe() {
    return DescribeTypes({&typeid(Args)...});
}

class ChannelBase {
public:
    ChannelBase(const std::type_info& signature, std::string (*describe)()) : signature(signature), describe(describe) {}
    virtual ~ChannelBase() = default;
    ChannelBase(const ChannelBase&) = delete;
    ChannelBase& operator=(const ChannelBase&) = delete;

    // Marks the latest live listener with that key removed; false when there is none.
    virtual bool Remove(const ListenerKey& key) = 0;
    // Marks every listener removed.
    virtual void Clear() = 0;
    // Drops the removed listeners; only when no broadcast is running over this channel.
    virtual void Compact() = 0;

    const std::type_info& signature;
    std::string (*const describe)();
    std::size_t live = 0;  // listeners not marked removed
    int depth = 0;         // broadcasts running over this channel
};

template <class... Args>
class Channel final : public ChannelBase {
public:
    using Call = std::function<void(const Args&...)>;

    Channel() : ChannelBase(typeid(Signature<Args...>), &Describe<Args...>) {}

    void Add(ListenerKey key, Call call) {
        entries_.push_back(Entry{key, std::move(call), false});
        ++live;
    }

    bool Remove(const ListenerKey& key) override {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            if (it->removed || !(it->key == key)) continue;
            it->removed = true;
            --live;
            return true;
        }
        return false;
    }

    void Clear() override {
        for (Entry& entry : entries_) entry.removed = true;
        live = 0;
    }

    void Compact() override {
        if (depth != 0) return;
        std::erase_if(entries_, [](const Entry& entry) { return entry.removed; });
    }

    // A deque keeps the running callable in place when a callback adds listeners to this message.
    void Dispatch(const Args&... args) {
        struct Depth {
            Channel& channel;
            explicit Depth(Channel& c) : channel(c) { ++channel.depth; }
            ~Depth() {
                --channel.depth;
                channel.Compact();
            }
        } depth(*this);
        const std::size_t count = entries_.size();
        for (std::size_t i = 0; i < count; ++i) {
            const Entry& entry = entries_[i];
            if (!entry.removed) entry.call(args...);
        }
    }

private:
    struct Entry {
        ListenerKey key;
        Call call;
        bool removed;
    };
    std::deque<Entry> entries_;
};

// The message table, in Messenger.cpp.
// The channel of the message for adding a listener of that signature (created when missing).
ChannelBase& Acquire(std::string_view name, const std::type_info& signature, std::string (*describe)(),
                     std::shared_ptr<ChannelBase> (*make)());
// The message's channel when it has listeners.
std::shared_ptr<ChannelBase> Find(std::string_view name);
// A removal: refuses another signature, ignores an absent listener, forgets an emptied message.
void Remove(std::string_view name, const std::type_info* signature, std::string (*describe)(), const ListenerKey& key);
// After a broadcast: forgets the message when its listeners were all removed meanwhile.
void Settle(std::string_view name, const std::shared_ptr<ChannelBase>& channel);
[[noreturn]] void ThrowBroadcastMismatch(std::string_view name, const ChannelBase& channel, const std::string& given);
ListenerId NextId();

template <class Param>
inline constexpr bool kAcceptedParameter =
    !std::is_rvalue_reference_v<Param> &&
    (!std::is_lvalue_reference_v<Param> || std::is_const_v<std::remove_reference_t<Param>>);

template <class... Args>
std::shared_ptr<ChannelBase> MakeChannel() {
    return std::make_shared<Channel<Args...>>();
}

template <class... Args>
Channel<Args...>& ChannelFor(std::string_view name) {
    return static_cast<Channel<Args...>&>(
        Acquire(name, typeid(Signature<Args...>), &Describe<Args...>, &MakeChannel<Args...>));
}

}  // namespace messenger_detail

class Messenger {
public:
    // A free function.
    template <class... Params>
    static void AddListener(std::string_view name, void (*function)(Params...)) {
        CheckParameters<Params...>();
        if (!function) throw ListenerException("Messenger: a null listener cannot be added to \"" + std::string(name) + "\"");
        messenger_detail::ChannelFor<std::remove_cvref_t<Params>...>(name).Add(
            messenger_detail::KeyOf(nullptr, function),
            [function](const std::remove_cvref_t<Params>&... args) { function(args...); });
    }

    // An object and one of its member functions; the object must outlive the listener.
    template <class Object, class Class, class... Params>
        requires std::derived_from<Object, Class>
    static void AddListener(std::string_view name, Object* object, void (Class::*method)(Params...)) {
        AddMember<Class, Params...>(name, object, method);
    }
    template <class Object, class Class, class... Params>
        requires std::derived_from<Object, Class>
    static void AddListener(std::string_view name, const Object* object, void (Class::*method)(Params...) const) {
        AddMember<const Class, Params...>(name, object, method);
    }

    // Any callable, for the argument types given: AddListener<int>(name, [](int value) { ... }).
    // Its id removes it.
    template <class... Args, class Callable>
        requires(!std::is_pointer_v<std::decay_t<Callable>>) && std::invocable<std::decay_t<Callable>&, const Args&...>
    static ListenerId AddListener(std::string_view name, Callable&& callable) {
        static_assert((std::is_same_v<Args, std::remove_cvref_t<Args>> && ...),
                      "name the message's argument types without const or reference");
        static_assert(sizeof...(Args) <= messenger_detail::kMaxArguments, "a message has at most three arguments");
        const ListenerId id = messenger_detail::NextId();
        messenger_detail::ChannelFor<Args...>(name).Add(messenger_detail::KeyOf(id),
                                                        std::forward<Callable>(callable));
        return id;
    }

    template <class... Params>
    static void RemoveListener(std::string_view name, void (*function)(Params...)) {
        CheckParameters<Params...>();
        RemoveKey<std::remove_cvref_t<Params>...>(name, messenger_detail::KeyOf(nullptr, function));
    }
    template <class Object, class Class, class... Params>
        requires std::derived_from<Object, Class>
    static void RemoveListener(std::string_view name, Object* object, void (Class::*method)(Params...)) {
        CheckParameters<Params...>();
        RemoveKey<std::remove_cvref_t<Params>...>(
            name, messenger_detail::KeyOf(static_cast<const void*>(static_cast<Class*>(object)), method));
    }
    template <class Object, class Class, class... Params>
        requires std::derived_from<Object, Class>
    static void RemoveListener(std::string_view name, const Object* object, void (Class::*method)(Params...) const) {
        CheckParameters<Params...>();
        RemoveKey<std::remove_cvref_t<Params>...>(
            name, messenger_detail::KeyOf(static_cast<const void*>(static_cast<const Class*>(object)), method));
    }
    static void RemoveListener(std::string_view name, ListenerId id);

    // Calls the message's listeners with the arguments. Nothing happens without listeners.
    template <class... Args>
    static void Broadcast(std::string_view name, const Args&... args) {
        static_assert(sizeof...(Args) <= messenger_detail::kMaxArguments, "a message has at most three arguments");
        using Typed = messenger_detail::Channel<std::remove_cvref_t<Args>...>;
        const std::shared_ptr<messenger_detail::ChannelBase> channel = messenger_detail::Find(name);
        if (!channel) return;
        if (channel->signature != typeid(messenger_detail::Signature<std::remove_cvref_t<Args>...>))
            messenger_detail::ThrowBroadcastMismatch(name, *channel,
                                                     messenger_detail::Describe<std::remove_cvref_t<Args>...>());
        static_cast<Typed&>(*channel).Dispatch(args...);
        messenger_detail::Settle(name, channel);
    }

    // Keeps the message's listeners through every clean-up.
    static void MarkAsPermanent(std::string_view name);
    static bool IsPermanent(std::string_view name);
    // The permanent message names, sorted.
    static std::vector<std::string> PermanentMessages();

    // Removes the listeners of every message not marked permanent.
    static void Cleanup();

private:
    template <class... Params>
    static constexpr void CheckParameters() {
        static_assert(sizeof...(Params) <= messenger_detail::kMaxArguments, "a message has at most three arguments");
        static_assert((messenger_detail::kAcceptedParameter<Params> && ...),
                      "a listener takes its arguments by value or by const reference");
    }

    template <class Class, class... Params, class Method>
    static void AddMember(std::string_view name, Class* object, Method method) {
        CheckParameters<Params...>();
        if (!object || !method)
            throw ListenerException("Messenger: a null listener cannot be added to \"" + std::string(name) + "\"");
        messenger_detail::ChannelFor<std::remove_cvref_t<Params>...>(name).Add(
            messenger_detail::KeyOf(static_cast<const void*>(object), method),
            [object, method](const std::remove_cvref_t<Params>&... args) { (object->*method)(args...); });
    }

    template <class... Args>
    static void RemoveKey(std::string_view name, const messenger_detail::ListenerKey& key) {
        messenger_detail::Remove(name, &typeid(messenger_detail::Signature<Args...>), &messenger_detail::Describe<Args...>,
                                 key);
    }
};

}  // namespace airport::platform

#pragma once
// The engine's event with listeners (a button's click, a toggle's or slider's value). A listener
// is removed by the id AddListener gave. Listeners run in the order they were added; one added or
// removed while the event runs takes effect from the next run.
#include <functional>
#include <utility>
#include <vector>

namespace airport::engine::ui {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;
    int AddListener(Listener listener) {
        listeners_.emplace_back(++lastId_, std::move(listener));
        return lastId_;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    int ListenerCount() const { return static_cast<int>(listeners_.size()); }
    void Invoke(Args... args) const {
        const auto listeners = listeners_;
        for (const auto& [id, listener] : listeners) listener(args...);
    }

private:
    std::vector<std::pair<int, Listener>> listeners_;
    int lastId_ = 0;
};

}  // namespace airport::engine::ui

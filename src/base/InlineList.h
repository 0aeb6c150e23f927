#pragma once
// A list that keeps its first N items inside itself and moves them all to the heap only when an
// item more comes. For the short lists every simulated passenger holds (its expectations, rolls and
// satisfaction events): the offline replay makes and frees them by the hundred thousand, and a list
// of its own was a block each. Contiguous: begin() to end() is an array. Items are default-made in
// place, so T must be default-constructible and movable; a cleared place is set back to T{}.
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace airport {

template <class T, size_t N>
class InlineList {
    static_assert(N > 0, "InlineList: room for at least one item in place");

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    InlineList() = default;
    InlineList(const InlineList&) = default;
    InlineList& operator=(const InlineList&) = default;
    // A moved-from list is empty (the default move would keep its count over a moved-away heap).
    InlineList(InlineList&& other) noexcept
        : inline_(std::move(other.inline_)), heap_(std::move(other.heap_)), count_(other.count_), onHeap_(other.onHeap_) {
        other.Reset();
    }
    InlineList& operator=(InlineList&& other) noexcept {
        if (this != &other) {
            inline_ = std::move(other.inline_);
            heap_ = std::move(other.heap_);
            count_ = other.count_;
            onHeap_ = other.onHeap_;
            other.Reset();
        }
        return *this;
    }
    ~InlineList() = default;

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    T* data() { return onHeap_ ? heap_.data() : inline_.data(); }
    const T* data() const { return onHeap_ ? heap_.data() : inline_.data(); }
    T* begin() { return data(); }
    T* end() { return data() + count_; }
    const T* begin() const { return data(); }
    const T* end() const { return data() + count_; }
    // Unchecked, as a vector's.
    T& operator[](size_t i) { return data()[i]; }
    const T& operator[](size_t i) const { return data()[i]; }
    // std::out_of_range beyond the items.
    const T& at(size_t i) const {
        if (i >= count_) throw std::out_of_range("InlineList: no such item");
        return data()[i];
    }
    T& back() { return data()[count_ - 1]; }
    const T& back() const { return data()[count_ - 1]; }

    // Room for n items: beyond N the items move to the heap now rather than item by item.
    void reserve(size_t n) {
        if (n <= N && !onHeap_) return;
        if (!onHeap_) MoveToHeap(n);
        heap_.reserve(n);
    }

    template <class... Args>
    T& emplace_back(Args&&... args) {
        // Made first: an argument may name an item of this list, which a move to the heap leaves empty.
        T item(std::forward<Args>(args)...);
        if (!onHeap_ && count_ < N) {
            inline_[count_] = std::move(item);
            return inline_[count_++];
        }
        if (!onHeap_) MoveToHeap(2 * N);
        heap_.push_back(std::move(item));
        count_ = heap_.size();
        return heap_.back();
    }
    void push_back(const T& item) { emplace_back(item); }
    void push_back(T&& item) { emplace_back(std::move(item)); }

    // Empties the list (a list on the heap keeps its room there).
    void clear() {
        if (onHeap_)
            heap_.clear();
        else
            for (size_t i = 0; i < count_; ++i) inline_[i] = T{};
        count_ = 0;
    }

private:
    void Reset() noexcept {
        heap_.clear();
        for (T& place : inline_) place = T{};
        count_ = 0;
        onHeap_ = false;
    }
    void MoveToHeap(size_t room) {
        heap_.reserve(room < count_ ? count_ : room);
        for (size_t i = 0; i < count_; ++i) {
            heap_.push_back(std::move(inline_[i]));
            inline_[i] = T{};
        }
        onHeap_ = true;
    }

    std::array<T, N> inline_{};
    std::vector<T> heap_;
    size_t count_ = 0;
    bool onHeap_ = false;
};

}  // namespace airport

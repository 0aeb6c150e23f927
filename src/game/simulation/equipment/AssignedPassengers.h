#pragma once
// The passengers assigned to a desk, in order of arrival. The replay assigns a whole chunk's
// passengers to a few desks and takes each one off when it leaves, mostly near the front but not
// at it; a search and an erase of a plain list cost a walk each time. Here a removal clears the
// passenger's slot, found through a small table from passenger to the slot of its first listing,
// and drops the cleared slots at both ends; readers skip the cleared slots inside, which are
// packed away once they outnumber the listed passengers. A passenger may be listed more than
// once: a removal takes its first listing, as a search from the front would.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <iterator>
#include <vector>

namespace airport {

class EnginePassenger;

// A desk's queue of passengers in order of arrival.
using PassengerList = std::deque<EnginePassenger*>;

class AssignedPassengers {
public:
    // Walks the listed passengers in order, passing over the cleared slots.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = EnginePassenger*;
        using difference_type = std::ptrdiff_t;
        using pointer = EnginePassenger* const*;
        using reference = EnginePassenger* const&;

        const_iterator() = default;
        reference operator*() const { return *at_; }
        const_iterator& operator++() {
            do ++at_;
            while (at_ != end_ && *at_ == nullptr);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return at_ == other.at_; }

    private:
        friend class AssignedPassengers;
        using Slot = std::deque<EnginePassenger*>::const_iterator;
        const_iterator(Slot at, Slot end) : at_(at), end_(end) {}
        Slot at_{};
        Slot end_{};
    };
    using iterator = const_iterator;
    using value_type = EnginePassenger*;
    using size_type = size_t;

    // The end slots are never cleared ones, so the first slot is the first listed passenger.
    const_iterator begin() const { return {slots_.begin(), slots_.end()}; }
    const_iterator end() const { return {slots_.end(), slots_.end()}; }
    size_t size() const { return listed_; }
    bool empty() const { return listed_ == 0; }
    EnginePassenger* front() const { return slots_.front(); }
    EnginePassenger* back() const { return slots_.back(); }

    // A null passenger is not listed.
    void push_back(EnginePassenger* passenger);
    // Takes the passenger's first listing off; false when it is not listed.
    bool erase(const EnginePassenger* passenger);
    void clear();

    bool operator==(const PassengerList& list) const;

private:
    struct Entry {
        const EnginePassenger* passenger = nullptr;  // null: a free entry
        // In slot numbers, which go on from slotBase_; they may wrap, as the list is far shorter.
        uint32_t firstSlot = 0;
        uint32_t listings = 0;
    };

    Entry* Find(const EnginePassenger* passenger);
    // The passenger's entry, made with no listing when it has none.
    Entry& FindOrInsert(const EnginePassenger* passenger);
    void Remove(Entry& entry);
    void Grow();
    void DropClearedEnds();
    void Pack();

    std::deque<EnginePassenger*> slots_;
    // The slot number of slots_.front(): the numbers stay put while the front is popped.
    uint32_t slotBase_ = 0;
    size_t listed_ = 0;
    // Open addressing, linear probing; a power of two in size, at most half full.
    std::vector<Entry> table_;
    size_t entries_ = 0;
};

}  // namespace airport

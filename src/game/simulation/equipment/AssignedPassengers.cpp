#include "game/simulation/equipment/AssignedPassengers.h"

#include <algorithm>

namespace airport {
namespace {

constexpr size_t kFirstTableSize = 16;
// Cleared slots inside the list are packed away past this many more than the listed passengers.
constexpr size_t kClearedSlack = 32;

size_t Home(const EnginePassenger* passenger, size_t mask) {
    // The low bits of an address are its alignment; the multiplication spreads the rest.
    const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(passenger) >> 3);
    return static_cast<size_t>((bits * 0x9E3779B97F4A7C15ULL) >> 32) & mask;
}

}  // namespace

AssignedPassengers::Entry* AssignedPassengers::Find(const EnginePassenger* passenger) {
    if (table_.empty()) return nullptr;
    const size_t mask = table_.size() - 1;
    for (size_t i = Home(passenger, mask);; i = (i + 1) & mask) {
        Entry& entry = table_[i];
        if (entry.passenger == passenger) return &entry;
        if (!entry.passenger) return nullptr;
    }
}

AssignedPassengers::Entry& AssignedPassengers::FindOrInsert(const EnginePassenger* passenger) {
    if ((entries_ + 1) * 2 > table_.size()) Grow();
    const size_t mask = table_.size() - 1;
    size_t i = Home(passenger, mask);
    while (table_[i].passenger && table_[i].passenger != passenger) i = (i + 1) & mask;
    if (!table_[i].passenger) {
        ++entries_;
        table_[i] = Entry{passenger, 0, 0};
    }
    return table_[i];
}

void AssignedPassengers::Grow() {
    std::vector<Entry> old = std::move(table_);
    table_.assign(std::max(kFirstTableSize, old.size() * 2), Entry{});
    const size_t mask = table_.size() - 1;
    for (const Entry& entry : old) {
        if (!entry.passenger) continue;
        size_t i = Home(entry.passenger, mask);
        while (table_[i].passenger) i = (i + 1) & mask;
        table_[i] = entry;
    }
}

void AssignedPassengers::Remove(Entry& removed) {
    // Shifts the entries after the hole back over it, so that no probe stops short at a hole.
    const size_t mask = table_.size() - 1;
    size_t hole = static_cast<size_t>(&removed - table_.data());
    for (size_t i = (hole + 1) & mask; table_[i].passenger; i = (i + 1) & mask) {
        const size_t home = Home(table_[i].passenger, mask);
        // The entry may fill the hole when its home is not after the hole on its probe path.
        if (((i - home) & mask) >= ((i - hole) & mask)) {
            table_[hole] = table_[i];
            hole = i;
        }
    }
    table_[hole] = Entry{};
    --entries_;
}

void AssignedPassengers::push_back(EnginePassenger* passenger) {
    // A null slot is a cleared one: nobody is listed.
    if (!passenger) return;
    const auto slot = static_cast<uint32_t>(slotBase_ + slots_.size());
    slots_.push_back(passenger);
    ++listed_;
    Entry& entry = FindOrInsert(passenger);
    if (entry.listings++ == 0) entry.firstSlot = slot;
}

bool AssignedPassengers::erase(const EnginePassenger* passenger) {
    Entry* entry = passenger ? Find(passenger) : nullptr;
    if (!entry) return false;
    size_t at = static_cast<uint32_t>(entry->firstSlot - slotBase_);
    slots_[at] = nullptr;
    --listed_;
    if (--entry->listings == 0) {
        Remove(*entry);
    } else {
        // Listed again further on: its next listing becomes the first.
        do ++at;
        while (slots_[at] != passenger);
        entry->firstSlot = static_cast<uint32_t>(slotBase_ + at);
    }
    DropClearedEnds();
    if (slots_.size() > 2 * listed_ + kClearedSlack) Pack();
    return true;
}

void AssignedPassengers::DropClearedEnds() {
    while (!slots_.empty() && !slots_.front()) {
        slots_.pop_front();
        ++slotBase_;
    }
    while (!slots_.empty() && !slots_.back()) slots_.pop_back();
}

void AssignedPassengers::Pack() {
    slots_.erase(std::remove(slots_.begin(), slots_.end(), nullptr), slots_.end());
    slotBase_ = 0;
    // From the back, so that each passenger's first listing is written last.
    for (size_t at = slots_.size(); at-- > 0;) Find(slots_[at])->firstSlot = static_cast<uint32_t>(at);
}

void AssignedPassengers::clear() {
    slots_.clear();
    slotBase_ = 0;
    listed_ = 0;
    std::fill(table_.begin(), table_.end(), Entry{});
    entries_ = 0;
}

bool AssignedPassengers::operator==(const PassengerList& list) const {
    return listed_ == list.size() && std::equal(begin(), end(), list.begin());
}

}  // namespace airport

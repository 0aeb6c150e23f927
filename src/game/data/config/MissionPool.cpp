/*
 * Loads a mission pool and keeps track of which entries can still be drawn. Read builds the
 * entries, Add and AddRange extend them, and Restore reapplies a list of drawn ids. Entries are
 * held by shared pointers, so a change to Available shows in every copy of the pool.
 */
#include "game/data/config/MissionPool.h"

#include "engine/Debug.h"
#include "game/data/config/ConfigReader.h"
#include "game/data/config/MissionData.h"

namespace airport {

void MissionPoolItem::Read(ConfigReader& reader) {
    reader.Reference("mission", _mission);
    _priority = reader.Int("priority", 1);
}

void MissionPool::Read(ConfigReader& reader) {
    _order = reader.Has("order") ? reader.Enum<PoolOrder>("order") : PoolOrder::Ordered;
    _autoStart = reader.Bool("autoStart", false);
    _loopOnEndReached = reader.Bool("loopOnEndReached", true);
    _maxSimultaneous = reader.Int("maxSimultaneous", 3, Bound::NonNegative);
    // Reading again replaces the entries instead of appending. Duplicates in the pack are kept,
    // since this path does not go through Add.
    _items.clear();
    for (ConfigReader& entry : reader.Children("items")) {
        auto item = std::make_shared<MissionPoolItem>();
        item->Read(entry);
        _items.push_back(std::move(item));
    }
}

// Compares the pointer, unlike Contains, and stops at the first match; an unlisted mission changes
// nothing.
void MissionPool::SetAvailability(const MissionData* mission, bool available) {
    for (const auto& item : _items)
        if (item->Mission() == mission) {
            item->Available = available;
            return;
        }
}

void MissionPool::Add(MissionData* mission) {
    if (!mission || Contains(mission)) return;
    _items.push_back(MissionPoolItem::FromData(mission));
}

// Null and repeated missions are skipped by Add, including repeats within the given list.
void MissionPool::AddRange(const std::vector<MissionData*>& missions) {
    for (MissionData* mission : missions) Add(mission);
}

bool MissionPool::Contains(const MissionData* mission) const {
    if (!mission) return false;
    for (const auto& item : _items)
        if (item->Mission() && item->Mission()->Id() == mission->Id()) return true;
    return false;
}

// Only ever clears Available, so entries not listed keep their state. Ids unknown to the pool are
// ignored.
void MissionPool::Restore(const std::vector<std::string>& completed) {
    for (const auto& item : _items) {
        if (!item->Mission()) {
            engine::Debug::LogError("Missing mission data reference in mission pool!");
            continue;
        }
        for (const std::string& id : completed)
            if (id == item->Mission()->Id()) {
                item->Available = false;
                break;
            }
    }
}

}  // namespace airport

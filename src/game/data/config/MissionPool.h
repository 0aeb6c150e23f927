#pragma once
// A mission pool: the designer's candidate definitions for one mission table, the order they are
// drawn in (list order, or at random within the first priority group), whether the table's
// missions start with a new game, how many it holds at once and whether the pool starts over once
// every entry has been drawn. The entries carry a run-time flag, Available, false once drawn since
// the last reset.
//
// Content-pack form (inside MissionSettings): {"order": "Ordered"|"Random", "autoStart",
// "loopOnEndReached" (default true), "maxSimultaneous" (default 3, at least 0), "items":
// [{"mission": MissionData id, "priority" (default 1)}, ...]}.
//
// A copy (DeepCopy) has its own entry list holding the same entries: a draw in the copy marks the
// settings' entry too. Drawing and resetting read the player's level and write the save's drawn
// ids, so they are the mission manager's (services/progression/missions/MissionPoolDraw.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/data/tinkerholt/EnumNames.h"

namespace airport {

class ConfigReader;
class MissionData;

enum class PoolOrder { Ordered = 0, Random = 1 };

class MissionPoolItem {
public:
    MissionPoolItem() = default;
    explicit MissionPoolItem(MissionData* mission, int32_t priority = 1) : _mission(mission), _priority(priority) {}
    static std::shared_ptr<MissionPoolItem> FromData(MissionData* mission) { return std::make_shared<MissionPoolItem>(mission); }

    MissionData* Mission() const { return _mission; }
    int32_t Priority() const { return _priority; }
    bool Available = true;

    void Read(ConfigReader& reader);

private:
    MissionData* _mission = nullptr;
    int32_t _priority = 1;
};

class MissionPool {
public:
    MissionPool() = default;

    PoolOrder Order() const { return _order; }
    bool AutoStart() const { return _autoStart; }
    bool LoopOnEndReached() const { return _loopOnEndReached; }
    int32_t MaxSimultaneous() const { return _maxSimultaneous; }
    const std::vector<std::shared_ptr<MissionPoolItem>>& Items() const { return _items; }

    // The first entry of that very definition.
    void SetAvailability(const MissionData* mission, bool available);
    // Appends an available entry of priority 1 unless missing or already contained (by id).
    void Add(MissionData* mission);
    void AddRange(const std::vector<MissionData*>& missions);
    // An entry's definition has the id (entries without one never match).
    bool Contains(const MissionData* mission) const;
    // Every entry whose definition id was drawn becomes unavailable; an entry without a
    // definition logs "Missing mission data reference in mission pool!".
    void Restore(const std::vector<std::string>& completed);
    // The settings with an entry list of its own holding the same entries.
    MissionPool DeepCopy() const { return *this; }

    void Read(ConfigReader& reader);
    // For tests and tools.
    void Set(PoolOrder order, bool autoStart, bool loop, int32_t maxSimultaneous) {
        _order = order;
        _autoStart = autoStart;
        _loopOnEndReached = loop;
        _maxSimultaneous = maxSimultaneous;
    }
    void AddItem(std::shared_ptr<MissionPoolItem> item) { _items.push_back(std::move(item)); }

private:
    PoolOrder _order = PoolOrder::Ordered;
    bool _autoStart = false;
    bool _loopOnEndReached = true;
    int32_t _maxSimultaneous = 3;
    std::vector<std::shared_ptr<MissionPoolItem>> _items;
};

}  // namespace airport

template <>
struct Tinkerholt::Extensions::EnumMembers<airport::PoolOrder> {
    using E = airport::PoolOrder;
    static constexpr std::pair<std::string_view, E> kMembers[] = {{"Ordered", E::Ordered}, {"Random", E::Random}};
};

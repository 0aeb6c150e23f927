#pragma once
// What one passenger expects of the airport and how the airport answered: its service
// expectations (weight and wanted count per service), the wanted services rolled in advance, its
// gate-area activity, the history of satisfaction events, the per-area terminal results and the
// hygiene score, and the total in points. Weights and budgets come from the airline's
// AirlinePaxSatisfaction. Game thread only.
//
// Draws: full mode draws from the shared generator (one value per expectation when the variance
// is positive, three terminal weights, one per roll); the caller reseeds it first. Simplified mode
// only shuffles its rolls with a private generator, so the shared sequence is not consumed.
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/BlockPool.h"
#include "base/InlineList.h"
#include "game/data/core/Area.h"
#include "game/data/core/PaxThoughtState.h"
#include "game/data/core/PaxThoughtTarget.h"
#include "game/data/core/SatisfactionEvent.h"
#include "rx/ReactiveCollection.h"

namespace airport {

class AirlinePaxSatisfaction;
class PaxServiceConfig;

class PAXSatisfactionServiceExpectation {
public:
    PaxServiceConfig* PaxService = nullptr;
    float Ratio = 0.0f;
    int32_t MaximumRolls = 0;
};

// One wanted service. Moves from NotTriggered to Success or Failed once. Plain values: the twin
// reads them when it decides and when the flight is scored; nothing follows their changes, and a
// passenger holds several rolls, so they carry no change streams.
class PAXSatisfactionRoll {
public:
    enum class RollState { NotTriggered = 0, Success = 1, Failed = 2 };

    // No target yet: a passenger's rolls are made side by side in one block, then aimed.
    PAXSatisfactionRoll() = default;
    explicit PAXSatisfactionRoll(PaxServiceConfig* targetPaxService) : TargetPaxService(targetPaxService) {}

    RollState CurrentState() const { return _rollState; }
    // Empty: no buildable type yet.
    const std::string& BuildableId() const { return _buildableId; }
    float Score() const { return _score; }

    PaxServiceConfig* TargetPaxService = nullptr;

private:
    friend class PAXSatisfaction;
    RollState _rollState = RollState::NotTriggered;
    float _score = 0.0f;
    std::string _buildableId;
};

// A terminal area's last result, one entry per area in the order the areas were first set (a new
// result keeps its area's place). Held in place: a passenger records at most one per area, and
// the walk over the entries sums them in this order.
template <class V>
class PAXAreaTable {
public:
    using Entry = std::pair<Area, V>;
    using const_iterator = const Entry*;

    int Count() const { return static_cast<int>(_count); }
    bool ContainsKey(Area area) const { return Find(area) != nullptr; }
    bool TryGetValue(Area area, V& value) const {
        const Entry* entry = Find(area);
        if (entry) value = entry->second;
        return entry != nullptr;
    }
    // std::out_of_range when the area has no result.
    const V& operator[](Area area) const {
        const Entry* entry = Find(area);
        if (!entry) throw std::out_of_range("PAXAreaTable: the area has no result");
        return entry->second;
    }
    const_iterator begin() const { return _entries.data(); }
    const_iterator end() const { return _entries.data() + _count; }
    // std::invalid_argument for a value outside the areas (nothing changes).
    void Set(Area area, const V& value) {
        for (size_t i = 0; i < _count; ++i)
            if (_entries[i].first == area) {
                _entries[i].second = value;
                return;
            }
        if (static_cast<int>(area) < 0 || static_cast<size_t>(area) >= kAreas)
            throw std::invalid_argument("PAXAreaTable: not an area");
        _entries[_count++] = Entry{area, value};
    }
    void Clear() { _count = 0; }

private:
    static constexpr size_t kAreas = static_cast<size_t>(Area::PoliceControl) + 1;
    const Entry* Find(Area area) const {
        for (size_t i = 0; i < _count; ++i)
            if (_entries[i].first == area) return &_entries[i];
        return nullptr;
    }
    std::array<Entry, kAreas> _entries{};
    size_t _count = 0;
};

class PAXSatisfactionEventService;

class PAXSatisfactionEvent {
public:
    using SatisfactionEvent = airport::SatisfactionEvent;

    PAXSatisfactionEvent(SatisfactionEvent event, float value) : Event(event), Value(value) {}
    virtual ~PAXSatisfactionEvent() = default;

    // The kind of thought the event shows; a kind outside 0..10 throws std::invalid_argument.
    PaxThoughtState GetThoughtState() const;
    // What the thought is about; none for a delay or speed result outside check-in, security and
    // boarding. A terminal kind on a service event or a service kind on a terminal event throws
    // std::bad_cast; a kind outside 0..10 throws std::invalid_argument.
    std::optional<PaxThoughtTarget> GetThoughtTarget() const;
    // This event as a service event, or null: cheaper than a cast, and asked of every event of
    // every passenger when a flight is scored.
    virtual const PAXSatisfactionEventService* AsServiceEvent() const { return nullptr; }

    SatisfactionEvent Event;
    float Value;
};

class PAXSatisfactionEventService : public PAXSatisfactionEvent {
public:
    PAXSatisfactionEventService(SatisfactionEvent event, PaxServiceConfig* paxService, std::string buildableId, float value)
        : PAXSatisfactionEvent(event, value), PaxService(paxService), BuildableId(std::move(buildableId)) {}
    const PAXSatisfactionEventService* AsServiceEvent() const override { return this; }

    PaxServiceConfig* PaxService;
    std::string BuildableId;
};

class PAXSatisfactionEventTerminal : public PAXSatisfactionEvent {
public:
    PAXSatisfactionEventTerminal(SatisfactionEvent event, airport::Area area, float value)
        : PAXSatisfactionEvent(event, value), Area(area) {}

    std::optional<airport::Area> Area;
};

// A new satisfaction event (E: PAXSatisfactionEventService or PAXSatisfactionEventTerminal), its
// shared state and itself in one pooled block: passengers record several events each, and the
// offline replay makes and drops them by the hundred thousand.
template <class E, class... Args>
std::shared_ptr<PAXSatisfactionEvent> MakeSatisfactionEvent(Args&&... args) {
    return std::allocate_shared<E>(PooledAllocator<E>(), std::forward<Args>(args)...);
}

// A passenger's satisfaction events in the order recorded. Each one added is told to the
// observers of ObserveAdd once it is in the list. Held in the record itself, and its stream made
// only when first observed: most passengers (all of the offline replay's) are never watched.
class PAXEventHistory {
public:
    using EventPtr = std::shared_ptr<PAXSatisfactionEvent>;
    using const_iterator = const EventPtr*;

    int Count() const { return static_cast<int>(_events.size()); }
    // std::out_of_range for an index outside the list.
    const EventPtr& Get(int index) const {
        if (index < 0 || static_cast<size_t>(index) >= _events.size()) throw std::out_of_range("PAXEventHistory: no such event");
        return _events[static_cast<size_t>(index)];
    }
    const EventPtr& operator[](int index) const { return Get(index); }
    const_iterator begin() const { return _events.begin(); }
    const_iterator end() const { return _events.end(); }
    rx::Observable<rx::CollectionAddEvent<EventPtr>> ObserveAdd() const { return _added.Observe(); }

    void Add(EventPtr event) {
        rx::CollectionAddEvent<EventPtr> added{Count(), event};
        _events.push_back(std::move(event));
        // Last: an observer may drop the passenger that holds this history.
        _added.Emit(added);
    }
    // Forgets the events (nothing is told).
    void Clear() { _events.clear(); }

private:
    // A departing passenger's usual journey: density and speed at the desks, the search and the
    // outcome of each of its rolls.
    InlineList<EventPtr, 12> _events;
    mutable rx::detail::EventStream<rx::CollectionAddEvent<EventPtr>> _added;
};

class PAXSatisfaction {
public:
    enum class TerminalStatus { NotApplicable = 0, Roaming = 1, Searching = 2, UsingService = 3, Sitting = 4, Done = 5 };

    // 15 game days: a departing passenger spawned this long ago or longer gets the simplified record.
    static constexpr int64_t TimeForSimplePaxSatisfaction = 1296000;

    using EventPtr = std::shared_ptr<PAXSatisfactionEvent>;
    using RollPtr = std::shared_ptr<PAXSatisfactionRoll>;
    // Service id to expectation, in the order the airline lists them (a repeated id keeps the
    // place of its first entry and the values of its last). The id is the service's own, which
    // lives as long as the service the expectation points at (an expectation without service has
    // the empty id); no copy is made per passenger.
    using ExpectationTable = InlineList<std::pair<std::string_view, PAXSatisfactionServiceExpectation>, 4>;
    // The rolls a pooled block holds; a passenger wanting more takes a block of its own.
    static constexpr size_t kPooledRolls = 4;
    // In the order drawn; the rolls share one block, which each pointer keeps alive.
    using RollList = InlineList<RollPtr, kPooledRolls>;

    PAXSatisfaction(const AirlinePaxSatisfaction& config, int32_t uniqueId, int64_t spawnTime, int64_t currentTime,
                    bool onDeparture);

    // In points, not rounded; without recalculate the last total is returned when there is one.
    float GetTotalSatisfaction(bool recalculate);
    float GetSatisfactionForEvent(const PaxServiceConfig& service) const;
    // With an area: that area's raw 0..1 satisfaction (0 without a record); without: weighted points.
    float GetDensitySatisfaction(std::optional<Area> area = std::nullopt) const;
    float GetSpeedSatisfaction(std::optional<Area> area = std::nullopt) const;
    // Nothing measures pathfinding: its share always counts in full (the area is ignored).
    float GetPathfindingSatisfaction(std::optional<Area> area = std::nullopt) const;
    int32_t GetDensityPax(Area area) const;

    bool CanUseBuildableId(const std::string& buildableId, int32_t maxUsagesPerPax) const;
    bool HasAlreadyUsedBuildableId(const std::string& buildableId) const;

    void ChangeStatus(TerminalStatus status) { CurrentStatus = status; }
    void AddEvent(EventPtr event);
    // Sets the roll's state, score and buildable id; a non-empty buildable id counts one more use
    // of that buildable type.
    void UpdateRoll(PAXSatisfactionRoll& roll, PAXSatisfactionRoll::RollState state, float score, const std::string& buildableId);
    void SetDensitySatisfaction(Area area, int32_t density, float satisfaction);
    void SetSpeedSatisfaction(Area area, int64_t waitingTime, float satisfaction);
    void SetPathfindingSatisfaction(Area area, int32_t pathfinding, float satisfaction);
    void SetHygieneScore(int32_t score) { _hygieneScore = score; }
    // Drops the expectations, rolls, uses and events once the offline run has finished the
    // flight; the record is not used afterwards.
    void SimulationFlightProcessed();

    const PAXSatisfactionServiceExpectation* FindExpectation(const std::string& serviceId) const;

    int32_t UniqueId() const { return _uniqueId; }
    std::optional<int32_t> HygieneScore() const { return _hygieneScore; }
    int32_t TotalPoints() const { return _pointsServices + _pointsTerminal; }
    int32_t PointsServices() const { return _pointsServices; }
    int32_t PointsTerminal() const { return _pointsTerminal; }
    bool IsFullMode() const { return _fullMode; }
    const ExpectationTable& Expectations() const { return _expectations; }
    const RollList& ServiceRolls() const { return _serviceRolls; }
    const PAXEventHistory& EventsHistory() const { return _eventsHistory; }
    const PAXAreaTable<std::pair<int32_t, float>>& AreaDensitySatisfaction() const {
        return _areaDensitySatisfaction;
    }
    const PAXAreaTable<std::pair<int64_t, float>>& AreaSpeedSatisfaction() const {
        return _areaSpeedSatisfaction;
    }
    const PAXAreaTable<std::pair<int32_t, float>>& AreaPathfindingSatisfaction() const {
        return _areaPathfindingSatisfaction;
    }

    TerminalStatus CurrentStatus = TerminalStatus::NotApplicable;
    float DensityRatio = 0.0f;
    float PathfindingRatio = 0.0f;
    float SpeedRatio = 0.0f;

private:
    void StoreExpectation(const std::string& id, PAXSatisfactionServiceExpectation expectation);
    void RollServices(int32_t maximumSameRollsInARow);
    // The rolls of these targets, in this order, sharing one block (each pointer keeps it alive).
    void MakeRolls(const std::vector<PaxServiceConfig*>& targets);
    // The weighted draw over the valid expectations; never called with an empty list.
    PaxServiceConfig* MakeRoll(const std::vector<const PAXSatisfactionServiceExpectation*>& valid) const;

    int32_t _uniqueId = 0;
    int32_t _pointsServices = 0;
    int32_t _pointsTerminal = 0;
    bool _fullMode = false;
    std::optional<float> _totalSatisfaction;
    std::optional<int32_t> _hygieneScore;
    ExpectationTable _expectations;
    RollList _serviceRolls;
    std::vector<std::pair<std::string, int32_t>> _buildablesUsedCount;
    PAXEventHistory _eventsHistory;
    PAXAreaTable<std::pair<int32_t, float>> _areaDensitySatisfaction;
    PAXAreaTable<std::pair<int32_t, float>> _areaPathfindingSatisfaction;
    PAXAreaTable<std::pair<int64_t, float>> _areaSpeedSatisfaction;
};

}  // namespace airport

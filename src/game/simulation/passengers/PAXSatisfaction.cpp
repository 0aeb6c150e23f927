/*
 * Builds and scores the satisfaction record of one passenger. The constructor copies the airline's
 * weights, in full mode varies and normalises them, and decides which services the passenger will
 * want; these become the rolls. During the journey, UpdateRoll, AddEvent and the Set methods
 * record roll outcomes, events and per-area results. GetTotalSatisfaction then turns the event
 * values and area results into points, using the weights and point budgets fixed at construction.
 * SimulationFlightProcessed empties the lists, so any total that is still wanted has to be
 * computed before it.
 */
#include "game/simulation/passengers/PAXSatisfaction.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/Random.h"
#include "game/data/core/GameData.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/data/tinkerholt/Lists.h"

namespace airport {
namespace {

bool IsHygiene(std::string_view serviceId) { return serviceId == PaxServiceConfig::kHygieneServiceId; }

// The fallback is static because StoreExpectation keeps only a view of the id it is given: a
// temporary string here would leave the table with a dangling key.
const std::string& ServiceId(const PaxServiceConfig* service) {
    static const std::string kNone;
    return service ? service->Id() : kNone;
}

// Areas other than these three give no target, so a delay or speed result there has a thought
// state but no subject.
std::optional<PaxThoughtTarget> TargetOfArea(const std::optional<Area>& area) {
    if (!area) return std::nullopt;
    switch (*area) {
        case Area::CheckIn: return PaxThoughtTarget::CheckIn;
        case Area::Security: return PaxThoughtTarget::Security;
        case Area::Boarding: return PaxThoughtTarget::Boarding;
        default: return std::nullopt;
    }
}

// Averages over the areas that have a record, so an area the passenger never reached does not
// lower the result. With records 0.8 and 0.4, ratio 0.25 and 40 points: 0.25 * 0.6 * 40 = 6
// points. An empty table gives 0 instead of dividing by zero.
template <class Table>
float WeightedAverage(const Table& table, float ratio, int32_t points) {
    if (table.Count() == 0) return 0.0f;
    float sum = 0.0f;
    for (const auto& [area, record] : table) sum += record.second;
    return ratio * (sum / static_cast<float>(table.Count())) * static_cast<float>(points);
}

}  // namespace

// The switch has no default, so a compiler that warns about unhandled enumerators points at a
// newly added kind. The throw below is reached only by a value that no case names.
PaxThoughtState PAXSatisfactionEvent::GetThoughtState() const {
    switch (Event) {
        case SatisfactionEvent::DelayWarning: return PaxThoughtState::Delay;
        case SatisfactionEvent::PathfindingResult:
        case SatisfactionEvent::SpeedResult:
        case SatisfactionEvent::DensityResult:
        case SatisfactionEvent::RollFailed:
        case SatisfactionEvent::RollSatisfied:
        case SatisfactionEvent::HygieneResult: return PaxThoughtState::EmotionResult;
        case SatisfactionEvent::LookingForServiceTag: return PaxThoughtState::Searching;
        case SatisfactionEvent::GoingToServiceBuildable: return PaxThoughtState::Found;
        case SatisfactionEvent::ServiceBuildableIsFull: return PaxThoughtState::PaxLimit;
        case SatisfactionEvent::TimeOutRoll: return PaxThoughtState::Cancelled;
    }
    throw std::invalid_argument("GetThoughtState: event kind " + std::to_string(static_cast<int>(Event)) +
                                " is not a satisfaction event");
}

std::optional<PaxThoughtTarget> PAXSatisfactionEvent::GetThoughtTarget() const {
    switch (Event) {
        case SatisfactionEvent::DelayWarning:
        case SatisfactionEvent::SpeedResult: {
            // The constructors accept any kind for either event class, so the cast checks here
            // that the kind and the class fit together before the area is read.
            const auto* terminal = dynamic_cast<const PAXSatisfactionEventTerminal*>(this);
            if (!terminal) throw std::bad_cast();
            return TargetOfArea(terminal->Area);
        }
        case SatisfactionEvent::PathfindingResult: return PaxThoughtTarget::Pathfinding;
        case SatisfactionEvent::DensityResult: return PaxThoughtTarget::Density;
        case SatisfactionEvent::LookingForServiceTag:
        case SatisfactionEvent::GoingToServiceBuildable:
        case SatisfactionEvent::ServiceBuildableIsFull:
        case SatisfactionEvent::RollFailed:
        case SatisfactionEvent::RollSatisfied: {
            const auto* service = dynamic_cast<const PAXSatisfactionEventService*>(this);
            if (!service) throw std::bad_cast();
            // An event without its service has nothing to show.
            if (!service->PaxService) return std::nullopt;
            return service->PaxService->ThoughtTargetType();
        }
        case SatisfactionEvent::TimeOutRoll: return PaxThoughtTarget::BoardingTimeOut;
        case SatisfactionEvent::HygieneResult: return PaxThoughtTarget::Hygiene;
    }
    throw std::invalid_argument("GetThoughtTarget: event kind " + std::to_string(static_cast<int>(Event)) +
                                " is not a satisfaction event");
}

// The order of the random draws is part of the result: expectations first, then pathfinding, speed
// and density, then the rolls. Adding, removing or moving a draw changes what a given seed
// produces for everything drawn after it.
PAXSatisfaction::PAXSatisfaction(const AirlinePaxSatisfaction& config, int32_t uniqueId, int64_t spawnTime,
                                 int64_t currentTime, bool onDeparture)
    : _uniqueId(uniqueId) {
    CurrentStatus = TerminalStatus::NotApplicable;
    // The comparison is strict. At current time 2000000 the limit is 704000: a departing passenger
    // spawned at 704001 gets the full record, one spawned at 704000 the simplified one. An
    // arriving passenger never gets the full record.
    _fullMode = onDeparture && spawnTime > currentTime - TimeForSimplePaxSatisfaction;
    const float variance = config.ExpectationsVariance();
    _expectations.reserve(config.Expectations().size());
    if (_fullMode) {
        for (const auto& entry : config.Expectations()) {
            PAXSatisfactionServiceExpectation expectation{entry.PaxService(), entry.Ratio(), entry.MaximumRolls()};
            // With ratio 0.5, variance 0.2 and a draw of 0.5 the weight becomes 0.5 * 1.1 = 0.55.
            // The draw comes before the entry is stored, so a repeated service id uses one up as
            // well.
            if (variance > 0.0f) expectation.Ratio = expectation.Ratio * (1.0f + engine::Random::value() * variance);
            StoreExpectation(ServiceId(entry.PaxService()), expectation);
        }
        // Variance has moved the weights off their sum, so they are scaled back to a total of 1:
        // 0.66 and 0.44 add up to 1.1 and become 0.6 and 0.4. Hygiene takes part in this sum
        // although it is never rolled.
        float sum = 0.0f;
        for (const auto& [id, expectation] : _expectations) sum += expectation.Ratio;
        // The loader refuses ratios that are all 0; a zero sum would leave every ratio undefined,
        // so the ratios then stay as configured (all 0).
        if (sum > 0.0f)
            for (auto& [id, expectation] : _expectations) expectation.Ratio /= sum;

        const float pathfinding = config.TerminalPathfindingRatio() * (1.0f + engine::Random::value() * variance);
        const float speed = config.TerminalSpeedRatio() * (1.0f + engine::Random::value() * variance);
        const float density = config.TerminalDensityRatio() * (1.0f + engine::Random::value() * variance);
        const float h = density + (pathfinding + speed);
        // The three terminal weights are scaled to a sum of 1 as well, so together they share out
        // the terminal points. When all are zero the division is skipped and the members keep
        // their initial 0.
        if (h > 0.0f) {
            SpeedRatio = speed / h;
            PathfindingRatio = pathfinding / h;
            DensityRatio = density / h;
        }
        _pointsServices = config.PointsServices();
        _pointsTerminal = config.PointsTerminal();
        // Has to follow the storing and scaling above, because the rolls are drawn from the
        // finished table.
        RollServices(config.MaximumSameRollsInARow());
    } else {
        // The simplified record takes the weights as configured, with neither variance nor
        // scaling.
        for (const auto& entry : config.Expectations())
            StoreExpectation(ServiceId(entry.PaxService()),
                             PAXSatisfactionServiceExpectation{entry.PaxService(), entry.Ratio(), entry.MaximumRolls()});
        PathfindingRatio = config.TerminalPathfindingRatio();
        SpeedRatio = config.TerminalSpeedRatio();
        DensityRatio = config.TerminalDensityRatio();
        _pointsServices = config.PointsServices();
        _pointsTerminal = config.PointsTerminal();
        // Only departing passengers want services; the simplified record of an arriving one has no
        // rolls.
        if (onDeparture) {
            // Each service is listed as often as it is wanted, so the counts are exact and only
            // the order is random: A wanted twice and B once give A, A, B before the shuffle. The
            // limit on equal rolls in a row is not applied here. The list is reused between
            // passengers and must be cleared first.
            static thread_local std::vector<PaxServiceConfig*> targets;
            targets.clear();
            for (const auto& [id, expectation] : _expectations) {
                if (IsHygiene(id)) continue;
                for (int32_t i = 0; i < expectation.MaximumRolls; ++i) targets.push_back(expectation.PaxService);
            }
            // Shuffled before the rolls are made of them: the same order as shuffling the rolls.
            Tinkerholt::Extensions::Lists::Shuffle(targets);
            MakeRolls(targets);
        }
    }
}

// The table keeps a view of the id, not a copy, so the caller must pass a string that outlives
// this record's table.
void PAXSatisfaction::StoreExpectation(const std::string& id, PAXSatisfactionServiceExpectation expectation) {
    for (auto& [storedId, stored] : _expectations) {
        if (storedId == id) {
            stored = expectation;
            return;
        }
    }
    _expectations.emplace_back(id, expectation);
}

void PAXSatisfaction::MakeRolls(const std::vector<PaxServiceConfig*>& targets) {
    _serviceRolls.clear();
    if (targets.empty()) return;
    // One block for all of a passenger's rolls instead of one each: the replay makes thousands of
    // passengers a day, and a roll lives as long as its passenger's record anyway. The usual few
    // share a pooled block of kPooledRolls places.
    _serviceRolls.reserve(targets.size());
    if (targets.size() <= kPooledRolls) {
        using Block = std::array<PAXSatisfactionRoll, kPooledRolls>;
        // Creating the block value-initialises all its places, so each roll starts as NotTriggered
        // with score 0; places beyond the targets stay unused.
        const std::shared_ptr<Block> block = std::allocate_shared<Block>(PooledAllocator<Block>());
        for (size_t i = 0; i < targets.size(); ++i) {
            (*block)[i].TargetPaxService = targets[i];
            // This pointer refers to one roll but shares ownership of the whole block. Holding a
            // single roll therefore keeps all its neighbours alive, and the block is freed when
            // the last such pointer goes.
            _serviceRolls.emplace_back(block, &(*block)[i]);
        }
        return;
    }
    const std::shared_ptr<PAXSatisfactionRoll[]> block = std::make_shared<PAXSatisfactionRoll[]>(targets.size());
    for (size_t i = 0; i < targets.size(); ++i) {
        block[i].TargetPaxService = targets[i];
        _serviceRolls.emplace_back(block, &block[i]);
    }
}

// Draws one service at a time, weighted by ratio, and drops a service once it has been drawn as
// often as it is wanted. The candidates point into the expectation table, which must not change
// while this runs.
void PAXSatisfaction::RollServices(int32_t maximumSameRollsInARow) {
    // Working lists kept from passenger to passenger (game thread only; nothing here calls back
    // into rolling): every departing passenger rolls, and each list made anew was a block. The
    // targets are chosen first and the rolls made together at the end. Services are told apart by
    // their pointers: the table holds one entry per id, each with its own service, so within it
    // the same pointer is the same id.
    static thread_local std::vector<const PAXSatisfactionServiceExpectation*> candidates;
    static thread_local std::vector<const PAXSatisfactionServiceExpectation*> valid;
    static thread_local std::vector<PaxServiceConfig*> rolled;
    candidates.clear();
    candidates.reserve(_expectations.size());
    rolled.clear();
    // Summed in 64 bits, so that adding several 32-bit counts cannot overflow. With hygiene wanted
    // once and two others wanted 2 and 1 times the target is 4, but the loop ends after 3 rolls
    // because no candidate is left.
    int64_t targetCount = 0;
    for (const auto& [id, expectation] : _expectations) {
        targetCount += expectation.MaximumRolls;
        if (!IsHygiene(id)) candidates.push_back(&expectation);
    }
    const auto n = static_cast<size_t>(std::max(maximumSameRollsInARow, 0));
    // The valid candidates, refilled for each roll (its room is kept).
    valid.clear();
    valid.reserve(candidates.size());
    // The rolls wanted may outnumber what the candidates can give (hygiene counts in the target
    // but is never drawn): the rolling ends when no candidate is left.
    while (static_cast<int64_t>(rolled.size()) < targetCount && !candidates.empty()) {
        const PaxServiceConfig* last = rolled.empty() ? nullptr : rolled.back();
        valid.assign(candidates.begin(), candidates.end());
        // With a limit of 2 and the rolls ending in A, A, the next draw leaves A out; ending in B,
        // A it does not. A limit of 0 compares an empty range, which counts as all the same, so
        // the last service is left out every time, just as with 1. A sole remaining candidate may
        // repeat beyond the limit, as there is nothing else to draw.
        if (candidates.size() >= 2 && rolled.size() >= n) {
            const bool allSame = std::all_of(rolled.end() - static_cast<std::ptrdiff_t>(n), rolled.end(),
                                             [&](const PaxServiceConfig* target) { return target == last; });
            if (allSame) {
                valid.clear();
                for (const auto* candidate : candidates)
                    if (candidate->PaxService != last) valid.push_back(candidate);
            }
        }
        // Ids are unique in the table, so leaving out the last service keeps at least one
        // candidate; the guard keeps the draw off an empty list all the same.
        if (valid.empty()) valid.assign(candidates.begin(), candidates.end());
        PaxServiceConfig* chosen = MakeRoll(valid);
        rolled.push_back(chosen);

        // The new roll is already in the list, so the count includes it: a service wanted twice
        // leaves the candidates right after its second draw.
        const auto wanted = std::count(rolled.begin(), rolled.end(), chosen);
        const auto it = std::find_if(candidates.begin(), candidates.end(),
                                     [&](const PAXSatisfactionServiceExpectation* c) { return c->PaxService == chosen; });
        if (it != candidates.end() && wanted >= (*it)->MaximumRolls) candidates.erase(it);
    }
    MakeRolls(rolled);
}

// Walks the weights until the drawn number is used up. With ratios 0.5, 0.3 and 0.2 and a draw of
// 0.6, the first is too small and leaves 0.1, which the second covers. The range is the sum of the
// valid entries, not 1, because services already used up are missing. The last return catches a
// remainder left by float rounding.
PaxServiceConfig* PAXSatisfaction::MakeRoll(const std::vector<const PAXSatisfactionServiceExpectation*>& valid) const {
    float sum = 0.0f;
    for (const auto* expectation : valid) sum += expectation->Ratio;
    float x = engine::Random::Range(0.0f, sum);
    for (const auto* expectation : valid) {
        if (expectation->Ratio >= x) return expectation->PaxService;
        x -= expectation->Ratio;
    }
    return valid.back()->PaxService;
}

// The pointer leads into the table and is valid only until the table changes, at the latest until
// SimulationFlightProcessed clears it.
const PAXSatisfactionServiceExpectation* PAXSatisfaction::FindExpectation(const std::string& serviceId) const {
    for (const auto& [id, expectation] : _expectations)
        if (id == serviceId) return &expectation;
    return nullptr;
}

float PAXSatisfaction::GetSatisfactionForEvent(const PaxServiceConfig& service) const {
    const PAXSatisfactionServiceExpectation* expectation = FindExpectation(service.Id());
    if (!expectation || expectation->MaximumRolls == 0) return 0.0f;
    float total = 0.0f;
    for (const EventPtr& event : _eventsHistory) {
        const PAXSatisfactionEventService* serviceEvent = event ? event->AsServiceEvent() : nullptr;
        // The pointer comparison settles the usual case cheaply; the ids are compared only when
        // the pointers differ.
        if (serviceEvent && (serviceEvent->PaxService == &service || ServiceId(serviceEvent->PaxService) == service.Id()))
            total += serviceEvent->Value;
    }
    return ((total / static_cast<float>(expectation->MaximumRolls)) * expectation->Ratio) *
           static_cast<float>(_pointsServices);
}

float PAXSatisfaction::GetDensitySatisfaction(std::optional<Area> area) const {
    if (area) {
        std::pair<int32_t, float> record;
        return _areaDensitySatisfaction.TryGetValue(*area, record) ? record.second : 0.0f;
    }
    return WeightedAverage(_areaDensitySatisfaction, DensityRatio, _pointsTerminal);
}

float PAXSatisfaction::GetSpeedSatisfaction(std::optional<Area> area) const {
    if (area) {
        std::pair<int64_t, float> record;
        return _areaSpeedSatisfaction.TryGetValue(*area, record) ? record.second : 0.0f;
    }
    return WeightedAverage(_areaSpeedSatisfaction, SpeedRatio, _pointsTerminal);
}

float PAXSatisfaction::GetPathfindingSatisfaction(std::optional<Area>) const {
    return PathfindingRatio * static_cast<float>(_pointsTerminal);
}

// An area without a record also gives 0, so the result alone does not tell an empty area from an
// unrecorded one.
int32_t PAXSatisfaction::GetDensityPax(Area area) const {
    std::pair<int32_t, float> record;
    return _areaDensitySatisfaction.TryGetValue(area, record) ? record.first : 0;
}

// Later events, area results and hygiene scores do not reset the stored total. A caller that wants
// them counted must pass true.
float PAXSatisfaction::GetTotalSatisfaction(bool recalculate) {
    if (!recalculate && _totalSatisfaction) return *_totalSatisfaction;
    float s = 0.0f;
    for (const PaxServiceConfig* service : GameData::AllPaxServices()) {
        // Hygiene is left out of the service sum because its score is added below directly as
        // points, without a weight; no score yet counts as 0.
        if (!service || IsHygiene(service->Id())) continue;
        s += GetSatisfactionForEvent(*service);
    }
    const float t = ((GetDensitySatisfaction() + GetSpeedSatisfaction()) + GetPathfindingSatisfaction()) +
                    static_cast<float>(_hygieneScore.value_or(0));
    _totalSatisfaction = s + t;
    return *_totalSatisfaction;
}

// The limit is exclusive of the next use: with a limit of 2, a type used once is still allowed and
// one used twice is not. A type without an entry has not been used yet.
bool PAXSatisfaction::CanUseBuildableId(const std::string& buildableId, int32_t maxUsagesPerPax) const {
    for (const auto& [id, count] : _buildablesUsedCount)
        if (id == buildableId) return count < maxUsagesPerPax;
    return true;
}

// UpdateRoll creates an entry only together with its first use, so being in the list is enough and
// the count need not be read.
bool PAXSatisfaction::HasAlreadyUsedBuildableId(const std::string& buildableId) const {
    return std::any_of(_buildablesUsedCount.begin(), _buildablesUsedCount.end(),
                       [&](const auto& entry) { return entry.first == buildableId; });
}

void PAXSatisfaction::AddEvent(EventPtr event) {
    if (!event) return;
    _eventsHistory.Add(std::move(event));
}

// Records no event: the caller adds one with AddEvent. The score kept on the roll does not enter
// the total, which is summed from the values of the events. Two rolls served by the same buildable
// type leave one entry with count 2.
void PAXSatisfaction::UpdateRoll(PAXSatisfactionRoll& roll, PAXSatisfactionRoll::RollState state, float score,
                                 const std::string& buildableId) {
    roll._rollState = state;
    roll._score = score;
    roll._buildableId = buildableId;
    if (buildableId.empty()) return;
    for (auto& [id, count] : _buildablesUsedCount) {
        if (id == buildableId) {
            ++count;
            return;
        }
    }
    _buildablesUsedCount.emplace_back(buildableId, 1);
}

// The table is set before the event is added, so an observer of the history already reads the new
// result. AddEvent must stay the last step, because an observer may drop the passenger and this
// record with it. The speed and pathfinding setters keep the same order.
void PAXSatisfaction::SetDensitySatisfaction(Area area, int32_t density, float satisfaction) {
    _areaDensitySatisfaction.Set(area, {density, satisfaction});
    AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventTerminal>(PAXSatisfactionEvent::SatisfactionEvent::DensityResult, area,
                                                            satisfaction));
}

void PAXSatisfaction::SetSpeedSatisfaction(Area area, int64_t waitingTime, float satisfaction) {
    _areaSpeedSatisfaction.Set(area, {waitingTime, satisfaction});
    AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventTerminal>(PAXSatisfactionEvent::SatisfactionEvent::SpeedResult, area,
                                                            satisfaction));
}

// The value is stored and recorded as an event, but GetPathfindingSatisfaction does not read it,
// so it leaves the total unchanged.
void PAXSatisfaction::SetPathfindingSatisfaction(Area area, int32_t pathfinding, float satisfaction) {
    _areaPathfindingSatisfaction.Set(area, {pathfinding, satisfaction});
    AddEvent(MakeSatisfactionEvent<PAXSatisfactionEventTerminal>(PAXSatisfactionEvent::SatisfactionEvent::PathfindingResult,
                                                            area, satisfaction));
}

// The last total, the hygiene score, the ratios and the point budgets stay. GetTotalSatisfaction
// without recalculation still returns a total computed earlier, whereas recalculating now would
// count only the pathfinding share and the hygiene score.
void PAXSatisfaction::SimulationFlightProcessed() {
    _expectations.clear();
    _serviceRolls.clear();
    _buildablesUsedCount.clear();
    _eventsHistory.Clear();
    _areaDensitySatisfaction.Clear();
    _areaPathfindingSatisfaction.Clear();
    _areaSpeedSatisfaction.Clear();
}

}  // namespace airport

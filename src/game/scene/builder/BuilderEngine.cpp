/*
 * Runs the construction queue and counts the workers it draws on. Constructions join an interior,
 * exterior or decoration list, and CheckBuildingTimers, fed with elapsed time, ticks them at
 * intervals. Removals are queued and applied at the start of the next interval, except through
 * Forget, which acts at once. A side's worker total adds the starting, additional and temporary
 * workers, and CanAddBuildableInConstruction compares it with what that side's constructions use.
 * All of this sits in one resettable state, while the save's hooks are kept apart. Initialize must
 * come before constructions can be added or removed.
 */
#include "game/scene/builder/BuilderEngine.h"

#include "game/data/lingwell/LocalizedString.h"
#include "game/services/shop/ShopOpenner.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "game/scene/builder/BuildableReads.h"
#include "game/scene/builder/BuilderConfig.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "game/data/config/Rewards.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/data/core/Utils.h"
#include "game/data/tinkerholt/EnumNames.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/liveops/LocalNotificationScheduler.h"
#include "game/services/shop/ShopHooks.h"
#include "rx/Disposable.h"

namespace airport {

namespace {

// One block, so that a reset can replace all of it by a single assignment; a new field here is
// reset with the rest.
struct State {
    bool initialized = false;
    float timer = 0.0f;
    float expiryTimer = 0.0f;
    std::vector<Buildable*> interior;
    std::vector<Buildable*> exterior;
    std::vector<Buildable*> decorations;
    // Constructions waiting to leave their list at the next interval; until then they stay in
    // both.
    std::vector<Buildable*> toRemove;
    // Permanent workers gained on top of the configured starting ones.
    int32_t additionalInside = 0;
    int32_t additionalOutside = 0;
    std::vector<Worker> temporaryWorkers;
    // The temporary workers count, expire and come back from the save only once the game is ready.
    bool gameReady = false;
    // Keeps the saved temporary workers from being loaded twice when the ready signal comes again
    // or Initialize is called again.
    bool temporaryWorkersRestored = false;
    rx::Disposable gameReadySubscription;
    BuilderEngine::Feedback feedback;
    rx::Subject<bool> sufficientWorkers;
    rx::Subject<rx::Unit> workerAdded;
    // A construction taken out of the interior / exterior list.
    rx::Subject<const Buildable*> interiorRemoved;
    rx::Subject<const Buildable*> exteriorRemoved;
    rx::Subject<Worker> temporaryWorkerAdded;
    // The temporary-worker notifications, from the initialisation on.
    rx::Disposable workerNotifications;
};

State& S() {
    static State state;
    return state;
}

// The save's hooks are wiring, not state: they survive a reset.
BuilderEngine::WorkerSaving& Hooks() {
    static BuilderEngine::WorkerSaving saving;
    return saving;
}

// After a reset the lists are empty and the engine counts as uninitialised, so Initialize has to
// run again before constructions can join.
const RuntimeReset kBuilderEngineReset("builder.BuilderEngine", [] { S() = State{}; });

// Worker rewards add permanent workers here, at most what the count holds.
int32_t WorkerCount(int64_t amount) { return static_cast<int32_t>(std::min<int64_t>(amount, std::numeric_limits<int32_t>::max())); }
// The constant exists for its initialiser, which installs the reward hooks when this code is
// loaded, without an explicit call.
const bool kWorkerRewards = [] {
    RewardGrants::Hooks().addInsideWorkers = [](int64_t amount) { BuilderEngine::AddInsideWorkers(WorkerCount(amount)); };
    RewardGrants::Hooks().addOutsideWorkers = [](int64_t amount) { BuilderEngine::AddOutsideWorkers(WorkerCount(amount)); };
    return true;
}();

bool Contains(const std::vector<Buildable*>& list, const Buildable* buildable) {
    return std::find(list.begin(), list.end(), buildable) != list.end();
}

// Drops every match, keeps the order of the rest and tells whether anything was removed. It
// compares addresses and never reads the buildable, as do the other list searches.
bool Erase(std::vector<Buildable*>& list, const Buildable* buildable) {
    const auto kept = std::remove(list.begin(), list.end(), buildable);
    const bool removed = kept != list.end();
    list.erase(kept, list.end());
    return removed;
}

// Still listed: an earlier tick of this round may have destroyed it (and so forgotten it).
bool IsInConstructionList(const Buildable* buildable) {
    return Contains(S().interior, buildable) || Contains(S().exterior, buildable) || Contains(S().decorations, buildable);
}

int32_t CountOf(WorkerType type) {
    // Temporary workers may already be listed before the game is ready, but they add nothing to
    // the totals until then.
    if (!S().gameReady) return 0;
    return static_cast<int32_t>(std::count_if(S().temporaryWorkers.begin(), S().temporaryWorkers.end(),
                                              [type](const Worker& worker) { return worker.WorkerType == type; }));
}

int64_t NowSeconds() { return Utils::ToLong(engine::Clock::UtcNow()); }

void ExpireTemporaryWorkers() {
    State& s = S();
    // Read once, so that both passes below pick the same workers even if the clock moves on
    // between them.
    const int64_t now = NowSeconds();
    std::vector<Worker> expired;
    // A worker expires strictly after its date: with a date of 100 it is kept at 100 and removed
    // at 101.
    for (const Worker& worker : s.temporaryWorkers)
        if (worker.ExpirationDate < now) expired.push_back(worker);
    if (expired.empty()) return;
    // The save is told while the expired workers are still listed; they leave the list afterwards,
    // and no event is sent for them.
    for (const Worker& worker : expired)
        if (Hooks().removeTemporaryWorker) Hooks().removeTemporaryWorker(worker);
    s.temporaryWorkers.erase(std::remove_if(s.temporaryWorkers.begin(), s.temporaryWorkers.end(),
                                            [now](const Worker& worker) { return worker.ExpirationDate < now; }),
                             s.temporaryWorkers.end());
}

}  // namespace

BuilderEngine::WorkerSaving& BuilderEngine::Saving() { return Hooks(); }
const BuilderEngine::Feedback& BuilderEngine::LastFeedback() { return S().feedback; }

void BuilderEngine::Initialize() {
    State& s = S();
    s.initialized = true;
    // Dropping the former subscription first keeps a repeated Initialize from leaving two
    // handlers.
    s.gameReadySubscription.Dispose();
    s.gameReadySubscription = GameInitializationStatus::ObserveGameReady().Subscribe([](const rx::Unit&) {
        State& state = S();
        state.gameReady = true;
        if (state.temporaryWorkersRestored) return;
        // Set before the hook is looked at, so the save must have installed its fetch hook by the
        // time the game is ready.
        state.temporaryWorkersRestored = true;
        if (Hooks().fetchTemporaryWorkers) RestoreTemporaryWorkers(Hooks().fetchTemporaryWorkers());
    });
    s.workerNotifications.Dispose();
    // The observed stream begins with the workers already listed, so the notifications cover those
    // as well as later ones.
    s.workerNotifications = LocalNotificationScheduler::StartListeningToTemporaryWorkerChanges(ObserveTemporaryWorkers());
}
bool BuilderEngine::IsInitialized() { return S().initialized; }

// Sets the counts rather than adding to them, and neither raises the worker event nor writes back
// to the save.
void BuilderEngine::Restore(int32_t additionalWorkersInside, int32_t additionalWorkersOutside) {
    S().additionalInside = additionalWorkersInside;
    S().additionalOutside = additionalWorkersOutside;
}

// Takes pairs of a worker type name and an expiration time. Unknown names are logged and skipped,
// rows that have run out are removed from the save, and the others join the list without being
// saved again.
void BuilderEngine::RestoreTemporaryWorkers(const std::vector<std::pair<std::string, int64_t>>& rows) {
    const int64_t now = NowSeconds();
    for (const auto& [typeName, expiration] : rows) {
        const auto type = Tinkerholt::Extensions::EnumNames<WorkerType>::Parse(typeName, false);
        if (!type) {
            engine::Debug::LogError("Couldn't parse value " + typeName + " for enum WorkerType");
            continue;
        }
        const Worker worker(*type, Utils::ToDateTime(expiration, DateTimeKind::Utc));
        if (now > worker.ExpirationDate) {
            if (Hooks().removeTemporaryWorker) Hooks().removeTemporaryWorker(worker);
            continue;
        }
        S().temporaryWorkers.push_back(worker);
        S().temporaryWorkerAdded.OnNext(worker);
    }
}

int32_t BuilderEngine::AdditionalWorkersInside() { return S().additionalInside; }
int32_t BuilderEngine::AdditionalWorkersOutside() { return S().additionalOutside; }
int32_t BuilderEngine::TemporaryWorkersInside() { return CountOf(WorkerType::TemporaryInterior); }
int32_t BuilderEngine::TemporaryWorkersOutside() { return CountOf(WorkerType::TemporaryExterior); }
// For example, 2 starting, 1 additional and 1 temporary worker make 4; before the game is ready
// the same side has 3.
int32_t BuilderEngine::TotalInsideWorkers() {
    return BuilderConfig::StartingWorkersInterior() + AdditionalWorkersInside() + TemporaryWorkersInside();
}
int32_t BuilderEngine::TotalOutsideWorkers() {
    return BuilderConfig::StartingWorkersExterior() + AdditionalWorkersOutside() + TemporaryWorkersOutside();
}

// Adds up the need of each construction on one side. Decorations use no workers here, and a
// construction queued for removal still occupies its own until the next interval. Listed
// buildables are dereferenced, so a destroyed one must have been forgotten first.
int32_t BuilderEngine::WorkersInUse(bool interior) {
    int32_t used = 0;
    for (const Buildable* buildable : interior ? S().interior : S().exterior) used += BuilderBuildableReads().workersNeeded(*buildable);
    return used;
}

const std::vector<Worker>& BuilderEngine::TemporaryWorkers() { return S().temporaryWorkers; }
rx::Observable<Worker> BuilderEngine::ObserveTemporaryWorkers() {
    // Deferred, so the list is copied when someone subscribes and not when this method is called;
    // a late subscriber gets the workers of that moment, then the new ones.
    return rx::Defer([] {
        const std::vector<Worker> current = S().temporaryWorkers;
        return rx::Observable<Worker>(S().temporaryWorkerAdded).StartWithList(current);
    });
}
rx::Observable<bool> BuilderEngine::SufficientWorkers() { return S().sufficientWorkers; }
rx::Observable<rx::Unit> BuilderEngine::WorkerAddedEvent() { return S().workerAdded; }

// Answers whether the side has enough free workers, but does not reserve them or add the
// construction. It also has effects: the answer is published to SufficientWorkers, and a refusal
// logs an event, stores the feedback and opens the shop.
bool BuilderEngine::CanAddBuildableInConstruction(const Buildable& buildable) {
    // Inventory items are placed active at once: they will be let through here when the inventory
    // is there.
    const BuildableReads& reads = BuilderBuildableReads();
    // Decorations leave before the check, so nothing is published for them.
    if (reads.isDecoration(buildable)) return true;
    const bool interior = reads.isInterior(buildable);
    const int32_t used = WorkersInUse(interior);
    const int32_t needed = reads.workersNeeded(buildable);
    const int32_t total = interior ? TotalInsideWorkers() : TotalOutsideWorkers();
    // With 3 workers in total and 2 in use, a construction needing 1 fits (3 >= 3), while one
    // needing 2 does not (3 < 4).
    const bool enough = total >= used + needed;
    S().sufficientWorkers.OnNext(enough);
    if (enough) return true;
    // Two kinds of refusal. With a total of 3, a need of 4 could not be met even with everyone
    // idle; a need of 2 while 2 are in use only has to wait, and its feedback carries "2/3".
    if (total < needed) {
        Analytics::LogEvent(BuilderElementNotEnoughWorkersEvent, false, false,
                            {{"element_id", reads.buildableId(buildable)}, {WorkersAmountParam, total}});
        S().feedback = interior ? Feedback{"GenericFeedback/NotEnoughWorker/Deliverers", "Icons/SP_Icon_Delivery", ""}
                                : Feedback{"GenericFeedback/NotEnoughWorker/Workers", "Icons/SP_Icon_Worker3", ""};
    } else {
        Analytics::LogEvent(BuilderElementWorkersNotAvailableEvent, false, false,
                            {{"element_id", reads.buildableId(buildable)}, {WorkersAvailableParam, total - used}});
        const std::string variables = std::to_string(used) + "/" + std::to_string(total);
        S().feedback = interior ? Feedback{"GenericFeedback/AllBusy/Delivers", "Icons/SP_Icon_Delivery", variables}
                                : Feedback{"GenericFeedback/AllBusy/Workers", "Icons/SP_Icon_Worker1", variables};
    }
    // The feedback's button leads to the shop's workers section.
    const Feedback& feedback = S().feedback;
    ShopOpenner::OpenShopRedirectionNotEnoughWorkers(
        Lingwell::LocalizedString::FromKey(feedback.textKey).Replace("#VARIABLES", feedback.variables).ToString(), nullptr);
    return false;
}

void BuilderEngine::AddBuildableInConstruction(Buildable* buildable, bool /*fromSave*/) {
    if (!S().initialized) {
        engine::Debug::LogError(kNotInitializedError);
        return;
    }
    if (!buildable) return;
    // Every construction joins, also when its side is short of workers (a save restored with
    // fewer workers, a worksite cleared with premium currency): left out, it would tick once and
    // stay under construction until the next load.
    const BuildableReads& reads = BuilderBuildableReads();
    std::vector<Buildable*>& list = reads.isDecoration(*buildable) ? S().decorations
                                    : reads.isInterior(*buildable) ? S().interior
                                                              : S().exterior;
    // Cancels a removal still pending, which would otherwise take the construction out again at
    // the next interval.
    Erase(S().toRemove, buildable);
    // A second entry would count its workers twice and tick it twice per interval.
    if (!Contains(list, buildable)) list.push_back(buildable);
    // Ticks at once instead of waiting for the interval. It comes last because this tick may
    // itself queue a removal, which the erase above would cancel if it ran later.
    reads.updateConstructionTimer(*buildable);
}

// Only queues the removal, once per buildable. IsInConstruction turns false immediately, while the
// list and its workers are released by CheckBuildingTimers.
void BuilderEngine::RemoveBuildableInConstruction(Buildable* buildable) {
    if (!S().initialized) {
        engine::Debug::LogError(kRemoveNotInitializedError);
        return;
    }
    if (buildable && !Contains(S().toRemove, buildable)) S().toRemove.push_back(buildable);
}

void BuilderEngine::CheckBuildingTimers(float deltaTime) {
    State& s = S();
    // Expiry has its own timer, which runs independently of the construction interval and stands
    // still until the game is ready.
    if (s.initialized && s.gameReady) {
        s.expiryTimer += deltaTime;
        if (s.expiryTimer >= OneSecond) {
            // Restarts from zero, dropping the excess: with a limit of 1 and steps of 0.4, it
            // fires at 1.2 and the extra 0.2 is not carried over.
            s.expiryTimer = 0.0f;
            ExpireTemporaryWorkers();
        }
    }
    s.timer += deltaTime;
    if (s.timer < kTimerInterval) return;
    // Removals go before the ticks, so a construction that has finished is not ticked again.
    // Subscribers hear of it once it has left its list, and a decoration leaves without an event.
    for (const Buildable* buildable : s.toRemove) {
        const bool inside = Erase(s.interior, buildable);
        const bool outside = Erase(s.exterior, buildable);
        Erase(s.decorations, buildable);
        if (inside) s.interiorRemoved.OnNext(buildable);
        if (outside) s.exteriorRemoved.OnNext(buildable);
    }
    // Cleared before the ticks, so removals queued by them are kept for the next interval.
    s.toRemove.clear();
    // Copies: a tick may take a buildable out of its list (ReadyToActivate queues the removal).
    for (const std::vector<Buildable*>* list : {&s.interior, &s.exterior, &s.decorations}) {
        const std::vector<Buildable*> ticked = *list;
        for (Buildable* buildable : ticked)
            if (IsInConstructionList(buildable)) BuilderBuildableReads().updateConstructionTimer(*buildable);
    }
    s.timer = 0.0f;
}

// The count grows before the event, so subscribers already read the new total. The save receives
// the resulting count, not the increase: 2 additional workers plus 3 stores 5.
void BuilderEngine::AddInsideWorkers(int32_t amount) {
    S().additionalInside += amount;
    S().workerAdded.OnNext();
    if (Hooks().setInsideWorkers) Hooks().setInsideWorkers(S().additionalInside);
}

void BuilderEngine::AddOutsideWorkers(int32_t amount) {
    S().additionalOutside += amount;
    S().workerAdded.OnNext();
    if (Hooks().setOutsideWorkers) Hooks().setOutsideWorkers(S().additionalOutside);
}

// Accepts the two temporary types and throws for any other before anything is changed. The whole
// batch shares one expiration; an amount of zero or less creates no workers, though the save hook
// and the analytics event still run.
void BuilderEngine::AddTemporaryWorkers(WorkerType workerType, int32_t amount, int64_t durationInSeconds) {
    if (workerType != WorkerType::TemporaryInterior && workerType != WorkerType::TemporaryExterior)
        throw std::out_of_range("WorkerType : " + Tinkerholt::Extensions::EnumNames<WorkerType>::Name(workerType) +
                                " has not been implemented (Parameter 'WorkerType')");
    const DateTime expiration = engine::Clock::UtcNow().AddSeconds(static_cast<double>(durationInSeconds));
    std::vector<Worker> workers;
    for (int32_t i = 0; i < amount; ++i) workers.emplace_back(workerType, expiration);
    if (Hooks().addTemporaryWorkers) Hooks().addTemporaryWorkers(workers);
    if (workerType == WorkerType::TemporaryInterior)
        Analytics::LogEvent(TemporaryDelivererAddEvent, true, false, {{DeliverersAmountParam, TotalInsideWorkers()}, {AddNumberParam, amount}});
    else
        Analytics::LogEvent(TemporaryWorkerAddEvent, true, false, {{WorkersAmountParam, TotalOutsideWorkers()}, {AddNumberParam, amount}});
    // The batch joins after the event is logged, so the logged total is the one before it: with 4
    // workers and 2 added, the event carries 4 and 2.
    S().temporaryWorkers.insert(S().temporaryWorkers.end(), workers.begin(), workers.end());
    // Announced once the full batch is listed, so the first notice already finds all of them
    // counted.
    for (const Worker& worker : workers) S().temporaryWorkerAdded.OnNext(worker);
}

// Takes the buildable out of every list at once, the removal queue included, so that no later tick
// or worker count reaches a dead pointer. The events follow when all lists are updated.
void BuilderEngine::Forget(const Buildable* buildable) {
    State& s = S();
    const bool inside = Erase(s.interior, buildable);
    const bool outside = Erase(s.exterior, buildable);
    for (std::vector<Buildable*>* list : {&s.decorations, &s.toRemove}) Erase(*list, buildable);
    if (inside) s.interiorRemoved.OnNext(buildable);
    if (outside) s.exteriorRemoved.OnNext(buildable);
}

rx::Observable<const Buildable*> BuilderEngine::ObserveConstructionRemoved(bool interior) {
    return interior ? S().interiorRemoved.AsObservable() : S().exteriorRemoved.AsObservable();
}

// These return the live lists, which still include constructions queued for removal. Code that may
// add or forget buildables while looping should loop over a copy.
const std::vector<Buildable*>& BuilderEngine::InteriorBuildablesInConstruction() { return S().interior; }
const std::vector<Buildable*>& BuilderEngine::ExteriorBuildablesInConstruction() { return S().exterior; }
const std::vector<Buildable*>& BuilderEngine::DecorationBuildablesInConstruction() { return S().decorations; }

bool BuilderEngine::IsInConstruction(const Buildable* buildable) {
    const State& s = S();
    // A queued removal already counts as gone, although the buildable may still be in its list.
    return !Contains(s.toRemove, buildable) &&
           (Contains(s.interior, buildable) || Contains(s.exterior, buildable) || Contains(s.decorations, buildable));
}

namespace {
// The shop grants its workers here.
const bool kShopWorkers = [] {
    // Installed when this code is loaded, like the reward hooks, so shop purchases change the same
    // counts and the shop reads the same totals as the construction check.
    ShopHooks::Hooks().addOutsideWorkers = &BuilderEngine::AddOutsideWorkers;
    ShopHooks::Hooks().addInsideWorkers = &BuilderEngine::AddInsideWorkers;
    ShopHooks::Hooks().addTemporaryWorkers = &BuilderEngine::AddTemporaryWorkers;
    ShopHooks::Hooks().totalOutsideWorkers = &BuilderEngine::TotalOutsideWorkers;
    ShopHooks::Hooks().totalInsideWorkers = &BuilderEngine::TotalInsideWorkers;
    return true;
}();
}  // namespace

}  // namespace airport

/*
 * Keeps the constructions in three lists and ticks them from one shared timer. Removal is normally
 * deferred: it is queued in toRemove and applied at the start of the next round, while Forget
 * drops a buildable at once. All of it works on one static State.
 */
#include "builder/BuilderEngine.h"

#include <algorithm>

#include "base/RuntimeRegistry.h"
#include "buildables/core/Buildable.h"
#include "engine/Debug.h"

namespace airport {

namespace {

struct State {
    bool initialized = false;
    float timer = 0.0f;
    std::vector<Buildable*> interior;
    std::vector<Buildable*> exterior;
    std::vector<Buildable*> decorations;
    std::vector<Buildable*> toRemove;
};

State& S() {
    static State state;
    return state;
}

// A reset also clears initialized, so Initialize must run again before buildables can be added.
const RuntimeReset kReset("builder.BuilderEngine", [] { S() = State{}; });

bool Contains(const std::vector<Buildable*>& list, const Buildable* buildable) {
    return std::find(list.begin(), list.end(), buildable) != list.end();
}

void Erase(std::vector<Buildable*>& list, const Buildable* buildable) {
    list.erase(std::remove(list.begin(), list.end(), buildable), list.end());
}

// Still listed: an earlier tick of this round may have destroyed it (and so forgotten it).
bool IsInConstructionList(const Buildable* buildable) {
    // Ignores toRemove, so a buildable queued for removal during a round can still be ticked in
    // that round.
    return Contains(S().interior, buildable) || Contains(S().exterior, buildable) || Contains(S().decorations, buildable);
}

}  // namespace

void BuilderEngine::Initialize() { S().initialized = true; }
bool BuilderEngine::IsInitialized() { return S().initialized; }

void BuilderEngine::AddBuildableInConstruction(Buildable* buildable, bool /*fromSave*/) {
    if (!S().initialized) {
        engine::Debug::LogError(kNotInitializedError);
        return;
    }
    if (!buildable) return;
    std::vector<Buildable*>& list = buildable->IsDecoration() ? S().decorations
                                    : buildable->IsInterior() ? S().interior
                                                              : S().exterior;
    // Adding cancels a pending removal; otherwise the next round would drop the buildable just
    // added.
    Erase(S().toRemove, buildable);
    if (!Contains(list, buildable)) list.push_back(buildable);
}

void BuilderEngine::RemoveBuildableInConstruction(Buildable* buildable) {
    if (buildable && !Contains(S().toRemove, buildable)) S().toRemove.push_back(buildable);
}

void BuilderEngine::CheckBuildingTimers(float deltaTime) {
    State& s = S();
    s.timer += deltaTime;
    // Frames of 0.3 and 0.3 reach 0.6 and give one round; a single frame of 2 seconds also gives
    // just one.
    if (s.timer < kTimerInterval) return;
    // Removals go first, so what was queued since the last round is not ticked again.
    for (const Buildable* buildable : s.toRemove) {
        Erase(s.interior, buildable);
        Erase(s.exterior, buildable);
        Erase(s.decorations, buildable);
    }
    s.toRemove.clear();
    // Copies: a tick may take a buildable out of its list (ReadyToActivate queues the removal).
    for (const std::vector<Buildable*>* list : {&s.interior, &s.exterior, &s.decorations}) {
        const std::vector<Buildable*> ticked = *list;
        // The copy may hold pointers to destroyed buildables, so membership is checked by address
        // before the call dereferences one.
        for (Buildable* buildable : ticked)
            if (IsInConstructionList(buildable)) buildable->UpdateBuildableConstructionTimer();
    }
    s.timer = 0.0f;
}

void BuilderEngine::Forget(const Buildable* buildable) {
    State& s = S();
    // Includes toRemove, so no list keeps the dead pointer. Addresses are only compared, never
    // dereferenced.
    for (std::vector<Buildable*>* list : {&s.interior, &s.exterior, &s.decorations, &s.toRemove}) Erase(*list, buildable);
}

const std::vector<Buildable*>& BuilderEngine::InteriorBuildablesInConstruction() { return S().interior; }
const std::vector<Buildable*>& BuilderEngine::ExteriorBuildablesInConstruction() { return S().exterior; }
const std::vector<Buildable*>& BuilderEngine::DecorationBuildablesInConstruction() { return S().decorations; }

// Turns false as soon as removal is queued, although the list accessors still show the buildable
// until the next round.
bool BuilderEngine::IsInConstruction(const Buildable* buildable) {
    const State& s = S();
    return !Contains(s.toRemove, buildable) &&
           (Contains(s.interior, buildable) || Contains(s.exterior, buildable) || Contains(s.decorations, buildable));
}

}  // namespace airport

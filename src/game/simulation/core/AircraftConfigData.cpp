/*
 * Gives out the aircraft settings in use and draws a random general-aviation model from them. Each
 * getter prefers the pointer published through Set and otherwise asks the current content pack, so
 * results can change when either does. The draw goes through the same getter and therefore follows
 * the same choice.
 */
#include "game/simulation/core/AircraftConfigData.h"

#include "base/RuntimeRegistry.h"
#include "game/data/config/AircraftFlowInfo.h"
#include "game/data/config/AircraftSpeedInfo.h"
#include "game/data/config/ContentPack.h"
#include "engine/Random.h"
#include "game/data/config/GeneralAviationInfo.h"

namespace airport {
namespace {

// Borrowed pointers: nothing here deletes them, so whoever calls Set must keep the objects alive
// while they are held.
struct Held {
    GeneralAviationInfo* generalAviation = nullptr;
    AircraftFlowInfo* flow = nullptr;
    AircraftSpeedInfo* speed = nullptr;
};
Held& State() {
    static Held held;
    return held;
}
const RuntimeReset kReset("simulation.AircraftConfigData", [] { State() = Held{}; });

template <class T>
T* OrFromPack(T* held) {
    if (held) return held;
    // The pack's answer is not stored, so a change of pack is seen at the next call. Without a
    // pack the result is null, which callers must handle.
    return ContentPack::Current() ? ContentPack::Current()->Get<T>() : nullptr;
}

}  // namespace

GeneralAviationInfo* AircraftConfigData::GetGeneralAviationInfo() { return OrFromPack(State().generalAviation); }
AircraftFlowInfo* AircraftConfigData::GetAircraftFlowInfo() { return OrFromPack(State().flow); }
AircraftSpeedInfo* AircraftConfigData::GetAircraftSpeedInfo() { return OrFromPack(State().speed); }

GeneralAviationAircraftModel* AircraftConfigData::GetRandomGeneralAviationAircraftModel() {
    const GeneralAviationInfo* info = GetGeneralAviationInfo();
    if (!info) return nullptr;
    float total = 0.0f;
    GeneralAviationAircraftModel* last = nullptr;
    for (const GeneralAviationAircraftModelProbability& entry : info->GeneralAviationAircraftModels()) {
        // Written as a negated comparison so that a NaN probability is skipped too, instead of
        // spoiling the total.
        if (!entry.Model() || !(entry.Probability() > 0.0f)) continue;
        total += entry.Probability();
        last = entry.Model();
    }
    if (!last) return nullptr;
    const float draw = engine::Random::Range(0.0f, total);
    float reached = 0.0f;
    for (const GeneralAviationAircraftModelProbability& entry : info->GeneralAviationAircraftModels()) {
        // Must match the filter of the first loop, or the running sum would not end at total. For
        // weights 1, 0 and 3 the total is 4: a draw of 0.5 gives the first model, and a draw of
        // 1.0 gives the third, since 1 < 1 fails.
        if (!entry.Model() || !(entry.Probability() > 0.0f)) continue;
        reached += entry.Probability();
        if (draw < reached) return entry.Model();
    }
    // A draw of the total itself (closed range) goes to the last model.
    return last;
}

void AircraftConfigData::Set(GeneralAviationInfo* generalAviation, AircraftFlowInfo* flow, AircraftSpeedInfo* speed) {
    // Replaces all three at once; a null argument sends that one setting back to the content pack.
    State() = Held{generalAviation, flow, speed};
}

}  // namespace airport

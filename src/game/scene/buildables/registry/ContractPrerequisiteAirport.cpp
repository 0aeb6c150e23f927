/*
 * Answers questions about the placed airport by walking the live registry, engine and save at the
 * moment of each query and copying the results into plain values. One stateless object does this,
 * handed over as a pointer by Install. Where the engine, registry or save is absent, a query gives
 * an empty list or 0 instead of failing.
 */
#include "game/scene/buildables/registry/ContractPrerequisiteAirport.h"

#include <utility>

#include "game/scene/buildables/airfield/Ramp.h"
#include "game/scene/buildables/core/Buildable.h"
#include "game/scene/buildables/core/IBuildableWithEngineEquivalent.h"
#include "game/scene/buildables/terminal/BoardingDesk.h"
#include "game/data/config/ContractPrerequisite.h"
#include "game/save/usersave/DatabaseUserSave.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/save/rows/EquipmentUpgradeRow.h"
#include "game/scene/buildables/registry/GameEngineBuildableManager.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/IEngineBuildable.h"
#include "game/simulation/equipment/IEngineEquipmentWithQueue.h"

namespace airport {
namespace {

// Looked up afresh on each call and never stored, because the engine and its registry can be gone
// by the next query; callers test for null.
GameEngineBuildableManager* Registry() {
    GameEngine* engine = GameEngine::Instance();
    return engine ? engine->BuildableManager() : nullptr;
}

// The twin's passenger speed now; none for a buildable that processes no passengers.
const IPAXEngineEquipment* PaxTwin(Buildable* buildable) {
    // Both casts give null for a null or unrelated pointer, so callers may pass any buildable and
    // need only test the result.
    auto* withTwin = dynamic_cast<IBuildableWithEngineEquivalent*>(buildable);
    return withTwin ? dynamic_cast<const IPAXEngineEquipment*>(withTwin->GetEngineBuildable()) : nullptr;
}

class PlacedAirport final : public ContractPrerequisiteAirport {
public:
    std::vector<PlacedBuildable> PlacedBuildables() const override {
        std::vector<PlacedBuildable> placed;
        GameEngineBuildableManager* registry = Registry();
        if (!registry) return placed;
        // The time is read once, so that all speeds in one answer belong to the same moment.
        const int64_t now = GameEngine::GetTime();
        for (Buildable* buildable : std::as_const(registry->Buildables())) {
            if (!buildable) continue;
            PlacedBuildable entry;
            entry.buildableId = buildable->BuildableId();
            entry.level = buildable->BuildableLevel();
            if (const IPAXEngineEquipment* pax = PaxTwin(buildable)) {
                entry.isPaxEquipment = true;
                entry.paxSpeed = pax->PAXSpeed(now);
            }
            placed.push_back(std::move(entry));
        }
        return placed;
    }

    std::vector<std::vector<float>> RampBoardingDeskSpeeds() const override {
        std::vector<std::vector<float>> ramps;
        GameEngineBuildableManager* registry = Registry();
        if (!registry) return ramps;
        const int64_t now = GameEngine::GetTime();
        for (Ramp* ramp : std::as_const(registry->Ramps())) {
            if (!ramp) continue;
            // A ramp without passenger desks still adds its empty list, so the outer size is the
            // number of ramps: two ramps, the second without desks, give {{a, b}, {}}.
            std::vector<float> desks;
            for (BoardingDesk* desk : ramp->BoardingDesks())
                if (const IPAXEngineEquipment* pax = PaxTwin(desk)) desks.push_back(pax->PAXSpeed(now));
            ramps.push_back(std::move(desks));
        }
        return ramps;
    }

    int32_t UsableStairTruckCount() const override {
        GameEngine* engine = GameEngine::Instance();
        return engine ? static_cast<int32_t>(engine->GetAllUsableStairTrucks().size()) : 0;
    }

    std::vector<std::pair<std::string, std::string>> EquipmentUpgrades(int32_t minimumLevel,
                                                                       const std::vector<std::string>& upgradeIds) const override {
        std::vector<std::pair<std::string, std::string>> pairs;
        DatabaseUserSave* save = UserSaveManager::UserSave();
        if (!save) return pairs;
        for (const EquipmentUpgradeRow& row : save->RequestEquipmentUpgrades(minimumLevel, upgradeIds))
            pairs.emplace_back(row.BuildableUid(), row.UpgradeId());
        return pairs;
    }
};

}  // namespace

void ContractPrerequisiteAirportSource::Install() {
    // A function-local static outlives every caller of the pointer handed on, and a repeated
    // Install passes the same object again.
    static const PlacedAirport airport;
    ContractPrerequisiteAirport::Set(&airport);
}

}  // namespace airport

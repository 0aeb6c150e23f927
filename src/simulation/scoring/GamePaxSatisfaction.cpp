/*
 * Holds the passenger-satisfaction settings and the terminal's dirtiness totals, and answers
 * overall hygiene as their ratio. The settings come from the creator or, when Awake finds none,
 * from the current content pack; both routes end in SetConfig, which also passes the crowding
 * factor to the queue estimate. Buildable contributions are kept in a separate list that does not
 * feed the totals here: only SetDirtiness changes those.
 */
#include "simulation/scoring/GamePaxSatisfaction.h"

#include <stdexcept>
#include <string>

#include "engine/GameObject.h"
#include "foundation/config/ContentPack.h"
#include "foundation/config/PaxSatisfactionConfig.h"
#include "simulation/equipment/QueueEstimateSettings.h"

namespace airport {

GamePaxSatisfaction* GamePaxSatisfaction::CreateInScene(const PaxSatisfactionConfig* config) {
    engine::GameObject* object = engine::GameObject::Create("GamePaxSatisfaction");
    // Kept inactive until the settings are stored, so that Awake runs with them in place and turns
    // to the content pack only when null was given.
    object->SetActive(false);
    auto* holder = object->AddComponent<GamePaxSatisfaction>();
    holder->_config = config;
    object->SetActive(true);
    return holder;
}

void GamePaxSatisfaction::Awake() {
    Singleton<GamePaxSatisfaction>::Awake();
    // A second holder that did not become the instance stops here, before it could overwrite the
    // shared crowding factor.
    if (Instance() != this) return;
    if (!_config)
        if (ContentPack* pack = ContentPack::Current()) _config = pack->Get<PaxSatisfactionConfig>();
    // Called even when _config is already set, because the factor still has to reach the estimate.
    SetConfig(_config);
}

// Null is accepted: the holder then has no settings and the estimate keeps the factor it had.
void GamePaxSatisfaction::SetConfig(const PaxSatisfactionConfig* config) {
    _config = config;
    // The loader refuses a negative factor, which the estimate would refuse too.
    if (_config) QueueEstimateSettings::SetDensitySimulationDelta(_config->DensitySimulationDelta());
}

void GamePaxSatisfaction::SetDirtiness(int32_t totalDirtiness, int32_t solvedDirtiness) {
    // Checked before either write, so a refused pair leaves both totals as they were. A negative
    // total is refused as well, since no solved value fits 0..-1.
    if (solvedDirtiness < 0 || solvedDirtiness > totalDirtiness)
        throw std::invalid_argument("GamePaxSatisfaction: solved dirtiness " + std::to_string(solvedDirtiness) +
                                    " outside 0.." + std::to_string(totalDirtiness));
    _totalDirtiness.SetValue(totalDirtiness);
    _solvedDirtiness.SetValue(solvedDirtiness);
}

void GamePaxSatisfaction::ResetDirtiness() { SetDirtiness(0, 0); }

float GamePaxSatisfaction::GetOverallHygiene() const {
    const int32_t total = _totalDirtiness.Value();
    // No dirtiness counts as fully clean, which also keeps the division below away from zero.
    // Otherwise 30 solved of 40 gives 0.75; without the casts the integer division would give 0.
    if (total == 0) return 1.0f;
    return static_cast<float>(_solvedDirtiness.Value()) / static_cast<float>(total);
}

void GamePaxSatisfaction::OnBuildableAdded(const IBuildable* buildable, bool hygieneUnderneath, bool hygieneEffect,
                                           int32_t hygieneValue, int32_t width, int32_t depth) {
    if (!buildable) return;
    const HygieneContribution contribution{buildable, hygieneUnderneath, hygieneEffect, hygieneValue, width, depth};
    // The pointer is the key: a repeated add overwrites the entry in place, so removal has at most
    // one to erase.
    for (HygieneContribution& existing : _hygieneContributions) {
        if (existing.buildable == buildable) {
            existing = contribution;
            return;
        }
    }
    _hygieneContributions.push_back(contribution);
}

void GamePaxSatisfaction::OnBuildableRemoved(const IBuildable* buildable, bool /*hygieneUnderneath*/, bool /*hygieneEffect*/,
                                             int32_t /*hygieneValue*/, int32_t /*width*/, int32_t /*depth*/) {
    std::erase_if(_hygieneContributions, [buildable](const HygieneContribution& c) { return c.buildable == buildable; });
}

}  // namespace airport

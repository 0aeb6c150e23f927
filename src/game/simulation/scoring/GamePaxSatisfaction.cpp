/*
 * Spreads the hygiene of placed buildables over the cells of the terminal grid and answers
 * questions about it by position. An add or removal goes through OnBuildableChange to VisitCells,
 * which hands the HygienePointState of the affected cells to a callback. These steps change the
 * cells and the contribution list but not the two totals, so UpdateTotals has to run afterwards
 * before GetOverallHygiene reflects them. The grid is looked up anew for each operation, and
 * without one the cell work is skipped.
 */
#include "game/simulation/scoring/GamePaxSatisfaction.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/Rounding.h"
#include "engine/Debug.h"
#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/save/usersave/IBuildable.h"
#include "game/simulation/core/EngineTerminalGrid.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/equipment/QueueEstimateSettings.h"

namespace airport {
namespace {
// The widest area of effect or footprint visited, in cells: far beyond any terminal.
constexpr int64_t kMaxExtent = 100000;
}  // namespace

GamePaxSatisfaction* GamePaxSatisfaction::CreateInScene(const PaxSatisfactionConfig* config) {
    engine::GameObject* object = engine::GameObject::Create("GamePaxSatisfaction");
    // Inactive while the settings are stored, so that an Awake run by the activation below finds
    // them and does not fall back to the content pack's.
    object->SetActive(false);
    auto* holder = object->AddComponent<GamePaxSatisfaction>();
    holder->_config = config;
    object->SetActive(true);
    return holder;
}

void GamePaxSatisfaction::Awake() {
    Singleton<GamePaxSatisfaction>::Awake();
    // A second holder stops here and so does not overwrite the density delta set by the first.
    if (Instance() != this) return;
    if (!_config)
        if (ContentPack* pack = ContentPack::Current()) _config = pack->Get<PaxSatisfactionConfig>();
    SetConfig(_config);
}

void GamePaxSatisfaction::SetConfig(const PaxSatisfactionConfig* config) {
    _config = config;
    // The loader refuses a negative factor, which the estimate would refuse too.
    if (_config) QueueEstimateSettings::SetDensitySimulationDelta(_config->DensitySimulationDelta());
}

void GamePaxSatisfaction::SetDirtiness(int32_t totalDirtiness, int32_t solvedDirtiness) {
    // Checked before either value is set, so a refused pair leaves both as they were. A negative
    // total is caught as well: 0 solved of −1 fails because 0 exceeds −1.
    if (solvedDirtiness < 0 || solvedDirtiness > totalDirtiness)
        throw std::invalid_argument("GamePaxSatisfaction: solved dirtiness " + std::to_string(solvedDirtiness) +
                                    " outside 0.." + std::to_string(totalDirtiness));
    _totalDirtiness.SetValue(totalDirtiness);
    _solvedDirtiness.SetValue(solvedDirtiness);
}

void GamePaxSatisfaction::ResetDirtiness() { SetDirtiness(0, 0); }

float GamePaxSatisfaction::GetOverallHygiene() const {
    const int32_t total = _totalDirtiness.Value();
    if (total == 0) return 1.0f;
    return static_cast<float>(_solvedDirtiness.Value()) / static_cast<float>(total);
}

EngineTerminalGrid* GamePaxSatisfaction::Grid() {
    return SimulationEngine::HasEngineTerminalGrid() ? &SimulationEngine::EngineTerminalGrid() : nullptr;
}

// With position.x 10, width 3 and no turn, x runs over 8, 9, 10 and 11; with position.z 10 and
// depth 2, z runs over 9 and 10. A size of 0 by 0 visits nothing, because the z range is then
// empty.
template <class F>
void GamePaxSatisfaction::VisitCells(engine::Vector3 position, bool perpendicular, int32_t width, int32_t depth, F&& visit) {
    EngineTerminalGrid* grid = Grid();
    if (!grid) return;
    const float ex = static_cast<float>(perpendicular ? depth : width);
    const float ez = static_cast<float>(perpendicular ? width : depth);
    // Bounds stay within the grid's reach: a far position visits no cell rather than looping.
    const auto bound = [](float value) {
        // Clamped before the cast, since converting a float beyond the range of int64_t is
        // undefined.
        return static_cast<int64_t>(std::clamp(std::floor(value), -1.0e9f, 1.0e9f));
    };
    const int64_t x0 = bound(position.x - ex / 2.0f);
    const int64_t x1 = bound(position.x + ex / 2.0f);
    const int64_t z0 = bound(position.z - ez / 2.0f);
    const int64_t z1 = bound(position.z + ez / 2.0f);
    if (x1 - x0 > kMaxExtent || z1 - z0 > kMaxExtent) return;
    // Covers a depth of 0 and also a negative one, whose difference would turn into a huge size_t
    // in the reserve below.
    if (z1 <= z0) return;
    // A point's cell index along x follows from its x alone, and along z from its z alone: each
    // is worked out once per column and once per row rather than at every point (a taxiway's
    // footprint holds some 300,000 points, nearly all of them off the terminal's grid).
    std::vector<int32_t> rows;
    rows.reserve(static_cast<size_t>(z1 - z0));
    for (int64_t z = z0; z < z1; ++z) {
        int32_t unusedX = 0;
        int32_t row = 0;
        grid->GetXZ(engine::Vector3(0.0f, 0.0f, static_cast<float>(z)), unusedX, row);
        rows.push_back(row);
    }
    for (int64_t x = x0; x <= x1; ++x) {
        int32_t column = 0;
        int32_t unusedZ = 0;
        grid->GetXZ(engine::Vector3(static_cast<float>(x), 0.0f, 0.0f), column, unusedZ);
        // Off-grid columns are dropped before their rows are walked. Rows are not range-checked
        // here: a null cell skips them.
        if (column < 0 || column >= grid->Width()) continue;
        for (const int32_t row : rows)
            if (EngineTerminalGridCell* cell = grid->Cell(column, row)) visit(cell->Hygiene);
    }
}

// The area of effect takes its size from the contribution but its position and turn from the
// footprint. Short of saturation, a withdrawal cancels the hygiene value of an add made with the
// same arguments, since both walk the same points with opposite signs.
void GamePaxSatisfaction::OnBuildableChange(const HygieneContribution& c, bool removed) {
    if (c.hygieneEffect)
        VisitCells(c.footprint.position, c.footprint.perpendicular, c.width, c.depth,
                   [&](HygienePointState& state) { state.UpdateValues(c.hygieneValue, removed); });
    if (c.hygieneUnderneath) return;
    // Removing unblocks, even a cell another buildable still stands on.
    VisitCells(c.footprint.position, c.footprint.perpendicular, c.footprint.width, c.footprint.depth,
               [&](HygienePointState& state) { state.UpdateBlocked(!removed); });
}

void GamePaxSatisfaction::OnBuildableAdded(const IBuildable* buildable, const HygieneFootprint& footprint, bool hygieneUnderneath,
                                           bool hygieneEffect, int32_t hygieneValue, int32_t width, int32_t depth) {
    if (!buildable) return;
    const HygieneContribution contribution{buildable, hygieneUnderneath, hygieneEffect, hygieneValue, width, depth, footprint};
    for (HygieneContribution& existing : _hygieneContributions) {
        if (existing.buildable == buildable) {
            // Withdrawn with the stored values, not the new ones, because the buildable may have
            // moved or changed size since; the new values would leave the old cells altered.
            OnBuildableChange(existing, true);
            existing = contribution;
            OnBuildableChange(existing, false);
            return;
        }
    }
    _hygieneContributions.push_back(contribution);
    OnBuildableChange(contribution, false);
}

void GamePaxSatisfaction::OnBuildableRemoved(const IBuildable* buildable, const HygieneFootprint& footprint, bool hygieneUnderneath,
                                             bool hygieneEffect, int32_t hygieneValue, int32_t width, int32_t depth) {
    auto it = std::find_if(_hygieneContributions.begin(), _hygieneContributions.end(),
                           [buildable](const HygieneContribution& c) { return c.buildable == buildable; });
    // With no entry the cells stay untouched, so a repeated removal does not subtract twice.
    if (it == _hygieneContributions.end()) return;
    _hygieneContributions.erase(it);
    // Uses the caller's values, not those of the erased entry, so the caller has to pass what was
    // last added.
    OnBuildableChange({buildable, hygieneUnderneath, hygieneEffect, hygieneValue, width, depth, footprint}, true);
}

namespace {
// The null test is needed here because this argument is built before OnBuildableAdded makes its
// own test. Width and depth stay 0, so VisitCells finds no cell to block.
HygieneFootprint AtTransform(const IBuildable* buildable) {
    HygieneFootprint footprint;
    if (buildable) footprint.position = buildable->BuildableTransform().Position();
    return footprint;
}
}  // namespace

void GamePaxSatisfaction::OnBuildableAdded(const IBuildable* buildable, bool hygieneUnderneath, bool hygieneEffect,
                                           int32_t hygieneValue, int32_t width, int32_t depth) {
    OnBuildableAdded(buildable, AtTransform(buildable), hygieneUnderneath, hygieneEffect, hygieneValue, width, depth);
}

void GamePaxSatisfaction::OnBuildableRemoved(const IBuildable* buildable, bool hygieneUnderneath, bool hygieneEffect,
                                             int32_t hygieneValue, int32_t width, int32_t depth) {
    // The position is read at removal time, so the buildable must still stand where it was added.
    OnBuildableRemoved(buildable, AtTransform(buildable), hygieneUnderneath, hygieneEffect, hygieneValue, width, depth);
}

void GamePaxSatisfaction::UpdateTotals() {
    EngineTerminalGrid* grid = Grid();
    if (!grid) return;
    _totalDirtiness.SetValue(0);
    _solvedDirtiness.SetValue(0);
    for (int32_t x = 0; x < grid->Width(); ++x) {
        for (int32_t z = 0; z < grid->Height(); ++z) {
            const EngineTerminalGridCell* cell = grid->Cell(x, z);
            // Cleanliness on a cell without dirt is left out too, so it cannot make up for dirt
            // elsewhere.
            if (!cell || cell->Hygiene.Blocked || cell->Hygiene.Dirtiness <= 0) continue;
            const HygienePointState& state = cell->Hygiene;
            _totalDirtiness.SetValue(Rounding::SaturateToInt32(static_cast<int64_t>(_totalDirtiness.Value()) + state.Dirtiness));
            // Capped at the cell's own dirt: dirtiness 5 with cleanliness 8 solves 5, with
            // cleanliness 2 it solves 2. A negative cleanliness counts 0, which keeps the solved
            // part from sinking.
            _solvedDirtiness.SetValue(Rounding::SaturateToInt32(static_cast<int64_t>(_solvedDirtiness.Value()) +
                                                                std::max(0, std::min(state.Dirtiness, state.Cleanliness))));
        }
    }
    engine::Debug::Log("Total dirtiness: " + std::to_string(_totalDirtiness.Value()));
    engine::Debug::Log("Solved dirtiness: " + std::to_string(_solvedDirtiness.Value()));
}

// The value ignores Blocked, which callers have to ask for through IsHygieneBlockedAtPos. Clamping
// changes the number but not the flag: with bounds of 10 and 100, an off-grid position gives
// (false, 10).
std::pair<bool, int32_t> GamePaxSatisfaction::GetHygieneAtPos(engine::Vector3 position) const {
    const EngineTerminalGrid* grid = Grid();
    const EngineTerminalGridCell* cell = grid ? grid->GetCell(position) : nullptr;
    std::pair<bool, int32_t> hygiene = cell ? cell->Hygiene.GetTotalHygiene() : std::pair<bool, int32_t>{false, 0};
    if (_config) {
        const int32_t low = _config->MinimumHygiene();
        const int32_t high = _config->MaximumHygiene();
        // The maximum wins should the configured bounds cross.
        hygiene.second = std::min(std::max(hygiene.second, low), high);
    }
    return hygiene;
}

bool GamePaxSatisfaction::IsHygieneBlockedAtPos(engine::Vector3 position) const {
    const EngineTerminalGrid* grid = Grid();
    const EngineTerminalGridCell* cell = grid ? grid->GetCell(position) : nullptr;
    return cell && cell->Hygiene.Blocked;
}

bool GamePaxSatisfaction::IsValidHygiene(engine::Vector3 position) const {
    const EngineTerminalGrid* grid = Grid();
    const EngineTerminalGridCell* cell = grid ? grid->GetCell(position) : nullptr;
    // Dirt, cleanliness and blocking play no part in this answer.
    return cell && cell->Usable.Value();
}

engine::Vector2 GamePaxSatisfaction::GetHygieneMinMax() const {
    if (!_config) return engine::Vector2(0.0f, 0.0f);
    return engine::Vector2(static_cast<float>(_config->MinimumHygiene()), static_cast<float>(_config->MaximumHygiene()));
}

}  // namespace airport

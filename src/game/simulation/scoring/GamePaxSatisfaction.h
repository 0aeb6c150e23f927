#pragma once
// The terminal's hygiene holder: the passenger-satisfaction settings (PaxSatisfactionConfig) the
// passengers' measurements read, and the terminal's total dirtiness with the part of it solved by
// cleanliness, whose ratio is the overall hygiene a boarding passenger judges.
//
// The placed buildables tell it their hygiene (OnBuildableAdded, OnBuildableRemoved), which it
// spreads over the cells of the terminal grid (SimulationEngine's): the area of effect gets the
// hygiene value, the footprint is blocked unless hygiene passes underneath. It keeps one
// contribution per buildable: a second add of the same buildable withdraws the first from the
// cells before it applies, so a repeated add never counts twice. UpdateTotals recomputes the
// totals from the cells; without a terminal grid the totals stay what SetDirtiness was told (0
// and 0 at start). Nothing here is saved: the hygiene is rebuilt from the placed buildables.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/Vector2.h"
#include "engine/Vector3.h"
#include "game/data/tinkerholt/Singleton.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class EngineTerminalGrid;
class IBuildable;
class PaxSatisfactionConfig;

// Where a placed buildable stands: its world position, whether it is turned a quarter turn, and
// its width and depth in grid cells.
struct HygieneFootprint {
    engine::Vector3 position;
    bool perpendicular = false;
    int32_t width = 0;
    int32_t depth = 0;
};

// What one placed buildable does to the terminal's hygiene.
struct HygieneContribution {
    const IBuildable* buildable = nullptr;
    bool hygieneUnderneath = false;
    bool hygieneEffect = false;
    int32_t hygieneValue = 0;
    int32_t width = 0;  // the area of effect
    int32_t depth = 0;
    HygieneFootprint footprint;
};

class GamePaxSatisfaction : public Tinkerholt::Singleton<GamePaxSatisfaction> {
public:
    // A new scene object "GamePaxSatisfaction" holding the settings (the current content pack's
    // when none is given).
    static GamePaxSatisfaction* CreateInScene(const PaxSatisfactionConfig* config = nullptr);

    // Null when the content pack has none (the passengers then report and measure nothing).
    const PaxSatisfactionConfig* Config() const { return _config; }
    // Also hands the crowding factor to the offline density estimate.
    void SetConfig(const PaxSatisfactionConfig* config);

    const rx::ReactiveProperty<int32_t>& SolvedDirtiness() const { return _solvedDirtiness; }
    const rx::ReactiveProperty<int32_t>& TotalDirtiness() const { return _totalDirtiness; }
    // The totals as the terminal grid counts them. A pair outside 0 <= solved <= total is refused
    // (std::invalid_argument) and changes nothing.
    void SetDirtiness(int32_t totalDirtiness, int32_t solvedDirtiness);
    // Back to a clean terminal: no dirtiness.
    void ResetDirtiness();

    // Solved over total dirtiness, in single precision; 1 when there is no dirtiness.
    float GetOverallHygiene() const;

    // A buildable's hygiene joins the terminal's cells (a second add of the same buildable
    // replaces its first); the removal withdraws the given values again and unblocks the footprint
    // (nothing when the buildable is not there). width and depth are the area of effect.
    void OnBuildableAdded(const IBuildable* buildable, const HygieneFootprint& footprint, bool hygieneUnderneath,
                          bool hygieneEffect, int32_t hygieneValue, int32_t width, int32_t depth);
    void OnBuildableRemoved(const IBuildable* buildable, const HygieneFootprint& footprint, bool hygieneUnderneath,
                            bool hygieneEffect, int32_t hygieneValue, int32_t width, int32_t depth);
    // The same at the buildable's transform position with no footprint (nothing is blocked).
    void OnBuildableAdded(const IBuildable* buildable, bool hygieneUnderneath, bool hygieneEffect, int32_t hygieneValue,
                          int32_t width, int32_t depth);
    void OnBuildableRemoved(const IBuildable* buildable, bool hygieneUnderneath, bool hygieneEffect, int32_t hygieneValue,
                            int32_t width, int32_t depth);
    // Both totals from the terminal grid's cells (first index outer): every cell not blocked with
    // some dirtiness adds it to the total and min(dirtiness, cleanliness) to the solved part, each
    // change published at once; then logs both. Without a terminal grid nothing changes.
    void UpdateTotals();
    const std::vector<HygieneContribution>& HygieneContributions() const { return _hygieneContributions; }

    // The cell's hygiene clamped into the configured minimum and maximum; (false, 0 clamped) off
    // the grid.
    std::pair<bool, int32_t> GetHygieneAtPos(engine::Vector3 position) const;
    // False off the grid.
    bool IsHygieneBlockedAtPos(engine::Vector3 position) const;
    // A cell exists at the position and is usable.
    bool IsValidHygiene(engine::Vector3 position) const;
    // (minimum, maximum) hygiene of the configuration; (0, 0) without one.
    engine::Vector2 GetHygieneMinMax() const;

protected:
    void Awake() override;

private:
    // The terminal grid in use; null when the simulation has none.
    static EngineTerminalGrid* Grid();
    // Visits the area of effect or the footprint: x from floor(px - ex / 2) to floor(px + ex / 2)
    // inclusive, z from floor(pz - ez / 2) to floor(pz + ez / 2) exclusive, extents swapped when
    // perpendicular. Positions without a cell are skipped.
    template <class F>
    static void VisitCells(engine::Vector3 position, bool perpendicular, int32_t width, int32_t depth, F&& visit);
    // Applies (removed false) or withdraws one contribution.
    static void OnBuildableChange(const HygieneContribution& contribution, bool removed);

    const PaxSatisfactionConfig* _config = nullptr;
    rx::ReactiveProperty<int32_t> _solvedDirtiness{0};
    rx::ReactiveProperty<int32_t> _totalDirtiness{0};
    std::vector<HygieneContribution> _hygieneContributions;
};

}  // namespace airport

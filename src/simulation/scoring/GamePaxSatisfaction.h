#pragma once
// The terminal's hygiene holder: the passenger-satisfaction settings (PaxSatisfactionConfig) the
// passengers' measurements read, and the terminal's total dirtiness with the part of it solved by
// cleanliness, whose ratio is the overall hygiene a boarding passenger judges.
//
// The placed buildables tell it their hygiene (OnBuildableAdded, OnBuildableRemoved): it keeps
// one contribution per buildable. The totals are the terminal grid's: its per-cell hygiene,
// which spreads those contributions over the hygiene points and blocks the footprints, comes with
// the terminal grid, which then recomputes the totals here (UpdateTotals); until then they are
// what SetDirtiness was told (0 and 0 at start).
#include <cstdint>
#include <vector>

#include "foundation/tinkerholt/Singleton.h"
#include "rx/ReactiveProperty.h"

namespace airport {

class IBuildable;
class PaxSatisfactionConfig;

// What one placed buildable does to the terminal's hygiene.
struct HygieneContribution {
    const IBuildable* buildable = nullptr;
    bool hygieneUnderneath = false;
    bool hygieneEffect = false;
    int32_t hygieneValue = 0;
    int32_t width = 0;
    int32_t depth = 0;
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

    // A buildable's hygiene joins the terminal's (a second add of the same buildable replaces its
    // first); the removal takes it out again (nothing when it is not there).
    void OnBuildableAdded(const IBuildable* buildable, bool hygieneUnderneath, bool hygieneEffect, int32_t hygieneValue,
                          int32_t width, int32_t depth);
    void OnBuildableRemoved(const IBuildable* buildable, bool hygieneUnderneath, bool hygieneEffect, int32_t hygieneValue,
                            int32_t width, int32_t depth);
    // Recomputing the totals from the contributions belongs to the terminal grid; without it the
    // totals stay as SetDirtiness left them.
    void UpdateTotals() {}
    const std::vector<HygieneContribution>& HygieneContributions() const { return _hygieneContributions; }

protected:
    void Awake() override;

private:
    const PaxSatisfactionConfig* _config = nullptr;
    rx::ReactiveProperty<int32_t> _solvedDirtiness{0};
    rx::ReactiveProperty<int32_t> _totalDirtiness{0};
    std::vector<HygieneContribution> _hygieneContributions;
};

}  // namespace airport

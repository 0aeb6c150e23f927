// The terminal's hygiene over the grid: a buildable's area of effect and footprint, the totals of
// dirtiness and of its solved part, the cell queries and the overall hygiene.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/save/usersave/IBuildable.h"
#include "game/simulation/core/EngineTerminalGrid.h"
#include "game/simulation/core/SimulationEngine.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"

namespace airport::hygiene_grid_tests {

using engine::Vector3;

// A placed buildable as far as the hygiene reads it: its identity.
class HygieneTestBuildable : public IBuildable {
public:
    // The transform belongs to the engine object made for this instance, so it is dereferenced
    // without a null check and stays at whatever position Create gave it. The position the hygiene
    // works with is passed separately in the call that adds the buildable.
    const engine::Transform& BuildableTransform() const override { return *object_->transform(); }
    const std::string& UID() const override { return id_; }
    const std::string& BuildableId() const override { return id_; }
    std::string SkinId() const override { return {}; }
    DateTime ConstructionIrlStartTime() const override { return {}; }
    DateTime ConstructionIrlEndTime() const override { return {}; }
    int64_t ActivationDate() const override { return 0; }
    BuilderStatus CurrentBuilderStatus() const override { return BuilderStatus::Active; }
    bool IsDefaultBuildable() const override { return false; }
    bool IsStashed() const override { return false; }
    int32_t ConstructionTime() const override { return 0; }
    Buildable* GetBuildable() override { return nullptr; }
    void Initialize() override {}
    void Select() override {}
    bool CanStash() override { return false; }
    void Stash() override {}

private:
    // Every instance shares this id. The tests that add two buildables to one cell expect both to
    // count, so the holder has to tell them apart by object and not by id.
    std::string id_ = "hygiene_test_buildable";
    engine::GameObject* object_ = engine::GameObject::Create("HygieneTestBuildable");
};

// A 20 x 20 terminal of one-unit cells from the origin, and the holder with hygiene bounds 5..10.
class TerminalHygiene : public ::testing::Test {
protected:
    TerminalHygiene() : grid_(Vector3(0, 0, 0), 20, 20, 1) {
        for (int32_t x = 0; x < 20; ++x)
            for (int32_t z = 0; z < 20; ++z) grid_.AddCell(x, z, Vector3(static_cast<float>(x), 0, static_cast<float>(z)));
        // The static holds a plain pointer to a member of this fixture, so it is set only once the
        // cells exist and must be cleared before grid_ dies.
        SimulationEngine::SetEngineTerminalGrid(&grid_);
        config_ = engine::ScriptableObject::CreateInstance<PaxSatisfactionConfig>();
        config_->FromJson(ConfigJson(5, 10));
        // The holder gets a raw pointer to the config, which the fixture keeps in config_ for the
        // whole test.
        holder_ = GamePaxSatisfaction::CreateInScene(config_.get());
    }
    // A destructor body runs before the members are destroyed, so the static lets go of the grid
    // while the grid is still alive.
    ~TerminalHygiene() override { SimulationEngine::SetEngineTerminalGrid(nullptr); }

    // Only the two hygiene bounds vary. The other keys are fixed filler that the expectations here
    // don't use, and the curve is a straight line from (0, 0) to (1, 1).
    static nlohmann::json ConfigJson(int32_t minimum, int32_t maximum) {
        return {{"id", "sat"},
                {"speedSimulationDelta", 1.5},
                {"secondsToDensityCheck", 30},
                {"densityCheckRadius", 3},
                {"densitySimulationDelta", 1},
                {"minimumHygiene", minimum},
                {"maximumHygiene", maximum},
                {"simulationAverageSecondsToMoveToShop", 60},
                {"simulationAverageSecondsToMoveToSeat", 45},
                {"simulationExtraSecondsPerService", 30},
                {"simulationShopProcessDelta", 1},
                {"simulationMinimumSecondsToShop", 600},
                {"maxThoughtCountCurve",
                 {{"curve", {{{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
                             {{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}}}}},
                {"flightsCountToCalculateAverageSatisfaction", 10}};
    }

    // One buildable of a footprint and an area of effect.
    struct Placement {
        Vector3 position;
        bool perpendicular = false;
        int32_t width = 1, depth = 1;  // footprint
        // True leaves the footprint's cells unblocked; false blocks them.
        bool underneath = false;
        bool effect = true;
        // The sign picks the counter: a positive value adds to Cleanliness, a negative one adds
        // its magnitude to Dirtiness, and 0 adds to neither.
        int32_t value = 0;
        int32_t aoeWidth = 1, aoeDepth = 1;
    };
    // Each call makes a new identity, so adding the same placement twice stacks two contributions
    // instead of replacing one. Keep the returned pointer if the test removes or re-adds the
    // buildable later.
    const IBuildable* Add(const Placement& p) {
        buildables_.push_back(std::make_unique<HygieneTestBuildable>());
        holder_->OnBuildableAdded(buildables_.back().get(), {p.position, p.perpendicular, p.width, p.depth}, p.underneath, p.effect,
                                  p.value, p.aoeWidth, p.aoeDepth);
        return buildables_.back().get();
    }
    // Pass the placement that was given to Add. The buildable itself stays in buildables_, so its
    // pointer remains valid after the removal.
    void Remove(const IBuildable* b, const Placement& p) {
        holder_->OnBuildableRemoved(b, {p.position, p.perpendicular, p.width, p.depth}, p.underneath, p.effect, p.value,
                                    p.aoeWidth, p.aoeDepth);
    }
    // The cell is dereferenced unchecked, so x and z must both lie in 0..19.
    const HygienePointState& At(int32_t x, int32_t z) const { return grid_.Cell(x, z)->Hygiene; }
    // The cells with any value or blocked.
    std::set<std::pair<int32_t, int32_t>> Touched() const {
        // Comparing this set for equality catches a stray cell as well as a missing one. Blocked
        // is included, so an empty set means that neither values nor footprints are left.
        std::set<std::pair<int32_t, int32_t>> touched;
        for (int32_t x = 0; x < 20; ++x)
            for (int32_t z = 0; z < 20; ++z)
                if (At(x, z).Cleanliness != 0 || At(x, z).Dirtiness != 0 || At(x, z).Blocked) touched.insert({x, z});
        return touched;
    }

    EngineTerminalGrid grid_;
    std::unique_ptr<PaxSatisfactionConfig> config_;
    GamePaxSatisfaction* holder_ = nullptr;
    // Held by unique_ptr so that growth of the vector never moves a buildable whose address the
    // holder has been given.
    std::vector<std::unique_ptr<HygieneTestBuildable>> buildables_;
};

// The solved part of a cell is the smaller of its two counters: dirt 3 + 4 = 7 against cleaning 5
// gives 5 solved, and an overall hygiene of 5 / 7, about 0.71.
TEST_F(TerminalHygiene, TotalsOfDirtinessAndItsSolvedPart) {
    struct Case {
        const char* name;
        std::vector<Placement> placements;
        int32_t total, solved;
    };
    // Single-cell areas on (5, 5): an area of 1 centred at 5.5 covers x 5..6 and z 5, so the
    // positions below use areas that fall on the cells named.
    const Placement cleaner{{5.5f, 0, 5.5f}, false, 1, 1, true, true, 5, 0, 1};  // x 5, z 5
    // Width 0 still covers one column because the upper x is included, while the depth has to be 1
    // because the upper z is left out.
    const Placement dirt3{{5.5f, 0, 5.5f}, false, 1, 1, true, true, -3, 0, 1};
    const Placement dirt4{{5.5f, 0, 5.5f}, false, 1, 1, true, true, -4, 0, 1};
    const Placement blockOnly{{5.5f, 0, 5.5f}, false, 0, 1, false, false, 0, 0, 0};  // blocks x 5, z 5
    // In the last case the cell holds dirt of 4 but is blocked, so the total is 0 and the overall
    // hygiene is that of a terminal without dirt.
    for (const Case& c : std::vector<Case>{{"clean cell", {cleaner}, 0, 0},
                                           {"cleaning of 5 over dirt of 3", {cleaner, dirt3}, 3, 3},
                                           {"dirt of 3 and 4 over cleaning of 5", {cleaner, dirt3, dirt4}, 7, 5},
                                           {"dirt alone", {dirt4}, 4, 0},
                                           {"a blocked cell counts nowhere", {dirt4, blockOnly}, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // The earlier cases' buildables stay alive (and registered), their cells cleaned.
        for (int32_t x = 0; x < 20; ++x)
            for (int32_t z = 0; z < 20; ++z) grid_.Cell(x, z)->Hygiene = HygienePointState{};
        for (const Placement& p : c.placements) Add(p);
        // The cells were reset directly, without telling the holder, so the totals have to be
        // taken afresh from the grid before they are read.
        holder_->UpdateTotals();
        EXPECT_EQ(holder_->TotalDirtiness().Value(), c.total);
        EXPECT_EQ(holder_->SolvedDirtiness().Value(), c.solved);
        // Without dirt there is nothing to divide by, and the hygiene is defined as 1.
        EXPECT_FLOAT_EQ(holder_->GetOverallHygiene(), c.total == 0 ? 1.0f : static_cast<float>(c.solved) / c.total);
    }
}

TEST_F(TerminalHygiene, TheAreaIncludesItsUpperXButNotItsUpperZ) {
    // A footprint of 0 and the underneath flag leave only the area at work. Half the extent of 2
    // is 1, so x runs over 9, 10, 11 and z over 9, 10, which makes six cells.
    Add({{10.0f, 0, 10.0f}, false, 0, 0, true, true, 2, 2, 2});
    EXPECT_EQ(Touched(), (std::set<std::pair<int32_t, int32_t>>{{9, 9}, {9, 10}, {10, 9}, {10, 10}, {11, 9}, {11, 10}}));
    // Each cell receives the full value; it is not shared out over the area.
    EXPECT_EQ(At(10, 10).Cleanliness, 2);
}

TEST_F(TerminalHygiene, AQuarterTurnSwapsTheExtents) {
    // Width 4 along z and depth 2 along x once turned: x 9..11, z 8..11.
    Add({{10.0f, 0, 10.0f}, true, 0, 0, true, true, -1, 4, 2});
    // Unturned, the same area would be x 8..12 and z 9..10, so the comparison fails if the swap is
    // missed.
    std::set<std::pair<int32_t, int32_t>> expected;
    for (int32_t x = 9; x <= 11; ++x)
        for (int32_t z = 8; z < 12; ++z) expected.insert({x, z});
    EXPECT_EQ(Touched(), expected);
    EXPECT_EQ(At(9, 8).Dirtiness, 1);
}

TEST_F(TerminalHygiene, PlacingThenRemovingRestoresEveryCell) {
    // The shop's area is x 4..8 and z 4..7, and the cleaner's x 6..8 and z 5..6 lies wholly inside
    // it. Shared cells therefore hold dirt and cleaning at once, and each removal must take back
    // only its own part.
    const Placement shop{{6.0f, 0, 6.0f}, false, 2, 2, false, true, -4, 4, 4};
    const Placement cleaner{{7.0f, 0, 6.0f}, true, 1, 2, false, true, 3, 2, 2};
    const IBuildable* first = Add(shop);
    const IBuildable* second = Add(cleaner);
    EXPECT_TRUE(At(6, 6).Blocked);
    EXPECT_FALSE(Touched().empty());
    Remove(second, cleaner);
    Remove(first, shop);
    EXPECT_TRUE(Touched().empty());
    holder_->UpdateTotals();
    EXPECT_EQ(holder_->TotalDirtiness().Value(), 0);
    EXPECT_FLOAT_EQ(holder_->GetOverallHygiene(), 1.0f);
}

TEST_F(TerminalHygiene, HygieneUnderneathNeverBlocksAndAZeroValueChangesNothing) {
    // With the value at 0 and the footprint underneath, neither the area nor the footprint leaves
    // a trace. The next placement differs in its flags and does block.
    Add({{5.0f, 0, 5.0f}, false, 2, 2, true, true, 0, 2, 2});
    EXPECT_TRUE(Touched().empty());
    Add({{5.0f, 0, 5.0f}, false, 2, 2, false, false, 0, 2, 2});
    EXPECT_TRUE(At(5, 5).Blocked);
    EXPECT_EQ(At(5, 5).Dirtiness, 0);
}

TEST_F(TerminalHygiene, ASecondAddOfTheSameBuildableReplacesItsFirst) {
    const Placement dirt{{5.0f, 0, 5.0f}, false, 0, 0, true, true, -2, 2, 2};
    const IBuildable* b = Add(dirt);
    // Calls the holder directly because Add would create a new identity. Dirt of 2 rather than 4
    // shows that the first contribution was undone before the second was applied.
    holder_->OnBuildableAdded(b, {dirt.position, false, 0, 0}, true, true, -2, 2, 2);
    EXPECT_EQ(At(5, 5).Dirtiness, 2);
    EXPECT_EQ(holder_->HygieneContributions().size(), 1u);
}

TEST_F(TerminalHygiene, CellQueriesClampIntoTheConfiguredRange) {
    Add({{3.0f, 0, 3.0f}, false, 0, 0, true, true, 40, 2, 2});
    Add({{15.0f, 0, 15.0f}, false, 0, 0, true, true, -40, 2, 2});
    // The flag tells whether the cell has any hygiene, the number is the clamped total: 40 becomes
    // 10, and -40 becomes 5.
    EXPECT_EQ(holder_->GetHygieneAtPos({3, 0, 3}), std::make_pair(true, 10));
    EXPECT_EQ(holder_->GetHygieneAtPos({15, 0, 15}), std::make_pair(true, 5));
    // No hygiene: (false, 0) clamped into the range.
    EXPECT_EQ(holder_->GetHygieneAtPos({0, 0, 19}), std::make_pair(false, 5));
    // A position off the grid answers like a cell without hygiene instead of failing.
    EXPECT_EQ(holder_->GetHygieneAtPos({-30, 0, 0}), std::make_pair(false, 5));
    EXPECT_EQ(holder_->GetHygieneMinMax().x, 5.0f);
    EXPECT_EQ(holder_->GetHygieneMinMax().y, 10.0f);

    // Validity needs a cell that exists and is usable, whatever its hygiene value.
    grid_.Cell(0, 0)->Usable.SetValue(false);
    EXPECT_FALSE(holder_->IsValidHygiene({0, 0, 0}));
    EXPECT_TRUE(holder_->IsValidHygiene({1, 0, 0}));
    EXPECT_FALSE(holder_->IsValidHygiene({-30, 0, 0}));
    // A footprint of 1 centred at 8.5 covers x 8..9 and z 8, so the cell at (8, 8) is blocked.
    Add({{8.5f, 0, 8.5f}, false, 1, 1, false, false, 0, 0, 0});
    EXPECT_TRUE(holder_->IsHygieneBlockedAtPos({8, 0, 8}));
    EXPECT_FALSE(holder_->IsHygieneBlockedAtPos({-30, 0, 0}));
}

TEST(HygienePointState, ValuesAndTotal) {
    HygienePointState state;
    // The flag separates a cell nobody has touched from one whose cleaning and dirt are both
    // counted.
    EXPECT_EQ(state.GetTotalHygiene(), std::make_pair(false, 0));
    state.UpdateValues(5, false);
    state.UpdateValues(-3, false);
    state.UpdateValues(-4, false);
    EXPECT_EQ(state.Cleanliness, 5);
    EXPECT_EQ(state.Dirtiness, 7);
    EXPECT_EQ(state.GetTotalHygiene(), std::make_pair(true, -2));
    // A removal takes the original signed value plus the flag, not a negated value: dirt goes from
    // 7 to 3 and cleaning from 5 to 0, which leaves a total of -3.
    state.UpdateValues(-4, true);
    state.UpdateValues(5, true);
    EXPECT_EQ(state.GetTotalHygiene(), std::make_pair(true, -3));
    state.UpdateValues(0, false);
    EXPECT_EQ(state.Dirtiness, 3);
}

}  // namespace airport::hygiene_grid_tests

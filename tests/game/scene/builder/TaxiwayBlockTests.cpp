// Taxiway blocks: link ids, the links set from the blocks' ids, expansions that hide or re-link
// blocks, the cells a block marks, its snap points and the obstacles of an expansion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/scene/buildables/core/support/BuildableTestSupport.h"
#include "game/scene/builder/ExteriorGrid.h"
#include "game/scene/builder/TaxiwayBlock.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/simulation/airside/TaxiwayLink.h"

namespace airport {
namespace taxiway_block_tests {

using engine::Vector3;

// Links are passed as ids, not pointers, so a block can name one that does not exist yet or never
// will. Each block starts with ShortHaul only, which lets a test see when an updater replaces the
// hauls.
TaxiwayBlock Block(Vector3 at, std::vector<std::string> in = {}, std::vector<std::string> out = {}, TaxiwayBlockType type = TaxiwayBlockType::Square) {
    TaxiwayBlock block;
    block._blockType = type;
    block._localPosition = at;
    block._nextLinksIn = std::move(in);
    block._nextLinksOut = std::move(out);
    block._allowedAircraftHauls = {HaulType::ShortHaul};
    return block;
}

// Points lie 2 apart to match the cell size given to ExteriorGrid. With both ends included, a size
// of 400 gives 201 x 201 cells.
ExteriorGrid::GridPoints Airfield(int size) {
    ExteriorGrid::GridPoints points;
    for (int x = 0; x <= size; x += 2)
        for (int z = 0; z <= size; z += 2) points.emplace_back(Vector3(static_cast<float>(x), 0, static_cast<float>(z)), AreaType::TaxiwayOnly);
    return points;
}

// The fold pushes the arguments from left to right, so the first becomes index 0. That order
// matters because a block's id is made from its index. Moving each one in also avoids the copies a
// braced list would make.
template <class... B>
std::vector<TaxiwayBlock> Blocks(B... blocks) {
    std::vector<TaxiwayBlock> list;
    (list.push_back(std::move(blocks)), ...);
    return list;
}

// The constructors of one test share a single block list. Each one appends its blocks, so an index
// into that list depends on the order in which the constructors ran.
struct Constructors {
    // Only prepares a constructor with its setting. No block reaches the shared list until
    // ConstructTaxiway or Apply is called on the result.
    TaxiwayConstructor* Add(TaxiwayExpansionType type, std::vector<TaxiwayBlock> blocks) {
        settings.push_back(std::make_unique<TaxiwayConstructorSetting>());
        settings.back()->SetExpansionType(type);
        for (TaxiwayBlock& block : blocks) settings.back()->TaxiwayBlocks().push_back(std::move(block));
        auto* constructor = engine::GameObject::Create("Constructor")->AddComponent<TaxiwayConstructor>();
        constructor->SetSetting(settings.back().get());
        return constructor;
    }
    // A constructor keeps a raw pointer to its setting, so the settings are held one by one on the
    // heap: adding another must not move the earlier ones.
    std::vector<std::unique_ptr<TaxiwayConstructorSetting>> settings;
    std::vector<TaxiwayBlock*> all;
};

TEST(TaxiwayBlocks, LinksAreNamedByExpansionAndIndexAndJoinedByThoseNames) {
    engine::LogCapture log;
    Constructors c;
    std::vector<TaxiwayBlock> base;
    // Each block after the first names its predecessor as the link in. Twenty blocks take the
    // index into two digits, so ids such as Default_19 are covered too.
    for (int i = 0; i < 20; ++i) base.push_back(Block({40.0f * static_cast<float>(i), -5, 0}, i > 0 ? std::vector<std::string>{"Default_" + std::to_string(i - 1)} : std::vector<std::string>{}));
    // One name exists and one does not. The unknown name is logged and skipped, and the valid link
    // beside it is still made.
    base[0]._nextLinksOut = {"Default_1", "Default_RunwayExit"};
    TaxiwayConstructor* defaults = c.Add(TaxiwayExpansionType::Default, std::move(base));
    // Blocks are built first and linked second, because a block may name one further down the
    // list, as block 0 does with Default_1.
    defaults->ConstructTaxiway(nullptr, c.all);
    defaults->SetTaxiwayLinks(c.all);
    ASSERT_EQ(c.all.size(), 20u);
    EXPECT_EQ(c.all[19]->Link()->TaxiwayLinkId(), "Default_19");
    EXPECT_EQ(c.all[19]->Link()->NextLinksIn(), std::vector<TaxiwayLink*>{c.all[18]->Link()});
    EXPECT_EQ(c.all[0]->Link()->NextLinksOut(), std::vector<TaxiwayLink*>{c.all[1]->Link()});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Couldn't find the Taxiway Block named Default_RunwayExit"));
    TaxiwayConstructor* rapid = c.Add(TaxiwayExpansionType::RapidExit, Blocks(Block({0, -5, 40}, {"Default_3"})));
    // Apply does both steps in one call. The new block is at index 20 of the shared list, yet its
    // id is RapidExit_0, since ids count within their own expansion, and its link reaches back to
    // a block of the Default one.
    rapid->Apply(nullptr, c.all);
    EXPECT_EQ(c.all[20]->Link()->TaxiwayLinkId(), "RapidExit_0");
    EXPECT_EQ(c.all[20]->Link()->NextLinksIn(), std::vector<TaxiwayLink*>{c.all[3]->Link()});
    EXPECT_EQ(rapid->GetTaxiwayLinks(), std::vector<TaxiwayLink*>{c.all[20]->Link()});
}

// Updaters sit on the blocks already built and act only when the expansion they name is applied.
// The first here hides its block, and the second replaces its block's links and hauls.
TEST(TaxiwayBlocks, AnExpansionHidesBlocksOrRelinksThem) {
    engine::LogCapture log;
    Constructors c;
    std::vector<TaxiwayBlock> base = Blocks(Block({0, -5, 0}, {}, {"Default_1"}), Block({40, -5, 0}, {"Default_0"}, {"Default_2"}), Block({80, -5, 0}, {"Default_1"}));
    base[1]._taxiwayBlockUpdaters.push_back({TaxiwayExpansionType::AircraftFlux, true, TaxiwayLinkType::In, {}, {}, {}});
    // The first list of names replaces the links in and the second the links out. Default_1
    // therefore gives way to AircraftFlux_0, and of the two links out only Default_0 is found.
    base[2]._taxiwayBlockUpdaters.push_back(
        {TaxiwayExpansionType::AircraftFlux, false, TaxiwayLinkType::Out, {"AircraftFlux_0"}, {"Default_0", "Nowhere"}, {HaulType::LongHaul}});
    TaxiwayConstructor* defaults = c.Add(TaxiwayExpansionType::Default, std::move(base));
    defaults->Apply(nullptr, c.all);
    // No updater for Default: nothing changed.
    EXPECT_EQ(c.all[1]->Link()->NextLinksOut(), std::vector<TaxiwayLink*>{c.all[2]->Link()});
    // Its one block becomes index 3 of the shared list. Applying it must also refresh the links of
    // the Default blocks, including block 0, which has no updater but pointed at the hidden one.
    c.Add(TaxiwayExpansionType::AircraftFlux, Blocks(Block({40, -5, 40}, {"Default_0"})))->Apply(nullptr, c.all);
    EXPECT_TRUE(c.all[1]->Link()->IsDisabled);
    EXPECT_TRUE(c.all[1]->RemoveGeneralAviationSnapPoints);
    EXPECT_TRUE(c.all[0]->LinksOut().empty());  // the hidden block's id is gone
    EXPECT_EQ(c.all[2]->Link()->NextLinksIn(), std::vector<TaxiwayLink*>{c.all[3]->Link()});
    EXPECT_EQ(c.all[2]->Link()->NextLinksOut(), std::vector<TaxiwayLink*>{c.all[0]->Link()});
    EXPECT_EQ(c.all[2]->Link()->AllowedAircraftHauls, std::vector<HaulType>{HaulType::LongHaul});
    // Being changed by an expansion does not make the block part of it: it still belongs to
    // Default alone.
    EXPECT_EQ(c.all[2]->Link()->ExpansionTypes(), std::vector<TaxiwayExpansionType>{TaxiwayExpansionType::Default});
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Couldn't find the Taxiway Block named Nowhere"));
}

TEST(TaxiwayBlocks, ACornerMarksFortyByThirtyNineCellsAndSnapPointsFollowTheTurn) {
    ExteriorGrid grid(Airfield(400), -5.0f, 2);
    Constructors c;
    TaxiwayBlock corner = Block({200, -5, 200}, {}, {}, TaxiwayBlockType::Corner);
    TaxiwayBlock straight = Block({100, -5, 50}, {}, {}, TaxiwayBlockType::RapidExitStraight);
    TaxiwayBlock turned = Block({100, -5, 50});
    turned._orientation = Vector3(0, 90, 0);
    std::vector<TaxiwayBlock> blocks;
    blocks.push_back(std::move(corner));
    // Only the corner is built on the grid. The other two blocks are queried directly, so they add
    // nothing to the count of covered cells.
    c.Add(TaxiwayExpansionType::Default, std::move(blocks))->ConstructTaxiway(&grid, c.all);
    int covered = 0;
    for (int x = 0; x < grid.GridWidth(); ++x)
        for (int z = 0; z < grid.GridHeight(); ++z) covered += grid.EngineGrid().CellIsOccupied(x, z) ? 1 : 0;
    EXPECT_EQ(covered, 40 * 39);
    EXPECT_EQ(straight.GetBlockDimension(), engine::Vector2(40, 120));
    engine::Transform* origin = engine::GameObject::Create("Origin")->transform();
    EXPECT_EQ(straight.GetBlockWorldPosition(*origin), Vector3(100, -5, 50));
    engine::Transform* moved = engine::GameObject::Create("Moved")->transform();
    moved->SetPosition({7, 0, 7});
    // The block keeps the world position from its first call, so the second origin, shifted by 7,
    // has no effect. Whoever asks first decides the position.
    EXPECT_EQ(straight.GetBlockWorldPosition(*moved), Vector3(100, -5, 50));  // kept from the first call
    // The snap point lies 40 from the block's centre, 100 + 40 = 140. This type has one on a
    // single side, and the other comes back as a zero vector.
    EXPECT_EQ(straight.GetBlockSnapPoints(), std::make_pair(Vector3(140, -5, 50), Vector3()));
    EXPECT_EQ(straight.GetGeneralAviationAngle({140, -5, 50}), Vector3(0, 90, 0));
    // Called for its effect, not its result: it fixes the world position at (100, -5, 50). The
    // quarter turn then puts the snap points along z, at 50 + 40 and 50 - 40.
    turned.GetBlockWorldPosition(*origin);
    EXPECT_EQ(turned.GetBlockSnapPoints(), std::make_pair(Vector3(100, -5, 90), Vector3(100, -5, 10)));
}

// Each block yields the first movable buildable it meets, and the result follows the order of the
// blocks.
TEST(TaxiwayBlocks, AnExpansionsObstaclesAreAtMostOneMovableBuildablePerBlock) {
    testing::BuildableRig rig;
    ExteriorGrid grid(Airfield(400), -5.0f, 2);
    auto movable = rig.Configuration({{"width", 10}, {"depth", 10}, {"areaTag", "Exterior"}});
    auto fixed = rig.Configuration({{"width", 10}, {"depth", 10}, {"areaTag", "Exterior"}, {"uneditable", true}});
    auto place = [&](BuildableConfiguration* configuration, Vector3 at) {
        Buildable* b = rig.Spawn(configuration);
        b->transform()->SetPosition(at);
        grid.AddBuildableToGrid(b, false, 10, 10);
        return b;
    };
    Buildable* first = place(movable.get(), {92, -5, 100});
    // Its pointer is dropped because it must not be listed. The first block spans x 80 to 120 and
    // covers both this one and the one at 92, but reports only one.
    place(movable.get(), {108, -5, 100});
    // An uneditable buildable is passed over without using up the block's one place, so the
    // movable one beside it is still reported.
    place(fixed.get(), {300, -5, 300});
    Buildable* third = place(movable.get(), {310, -5, 300});
    const std::vector<Buildable*> obstacles =
        grid.GetTaxiwayExpansionObstaclesOnGrid({{Vector3(100, -5, 100), engine::Vector2(40, 40)}, {Vector3(305, -5, 300), engine::Vector2(40, 40)}});
    EXPECT_EQ(obstacles, (std::vector<Buildable*>{first, third}));
}

}  // namespace taxiway_block_tests
}  // namespace airport

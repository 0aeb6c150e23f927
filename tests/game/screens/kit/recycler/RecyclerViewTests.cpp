/*
 * Drives recycling lists through their public calls: a test builds and starts a list, changes its
 * scroll offset or items, then compares rectangles, bound values and cell pointers. Many changes
 * take effect only when EngineLoop::Step runs a frame, so the place of a check before or after a
 * step matters. Rectangles are measured from the lower left corner, so a list that begins at the
 * top of the 500 px viewport starts at high y values. The last tests build their objects by hand
 * to cover a missing adapter, rows of mixed types and loading placeholders.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/orvelle/Skeleton.h"
#include "game/screens/kit/recycler/MultiViewTypeAdapter.h"
#include "game/screens/kit/support/RecyclerScene.h"

namespace airport {
namespace recycler_view_tests {

using kit_test_support::ListOptions;
using kit_test_support::RecyclerScene;
using QuenbyRV::Axis;
using QuenbyRV::Direction;
using QuenbyRV::GridAnchor;
using QuenbyRV::LayoutAnchor;
namespace ui = engine::ui;

// Makes each item equal to its position, so a cell's bound value later tells which item it shows
// even after positions have shifted.
std::vector<int> Numbers(int count) {
    std::vector<int> items(static_cast<size_t>(count));
    std::iota(items.begin(), items.end(), 0);
    return items;
}

TEST(RecyclerViewLayout, LinearCellsFollowOrientationDirectionAlignmentAndPadding) {
    struct Case {
        Axis orientation;
        Direction direction;
        LayoutAnchor alignment;
        ui::Rect first, second;
    };
    // Viewport 200 x 500 at the origin; cells 100 x 50; padding left 10, right 20, top 5,
    // bottom 15; spacing 4.
    const Case cases[] = {
        {Axis::Vertical, Direction::End, LayoutAnchor::Start, {10, 445, 100, 50}, {10, 391, 100, 50}},
        {Axis::Vertical, Direction::End, LayoutAnchor::Center, {45, 445, 100, 50}, {45, 391, 100, 50}},
        {Axis::Vertical, Direction::End, LayoutAnchor::End, {80, 445, 100, 50}, {80, 391, 100, 50}},
        {Axis::Vertical, Direction::Start, LayoutAnchor::Start, {10, 15, 100, 50}, {10, 69, 100, 50}},
        {Axis::Horizontal, Direction::End, LayoutAnchor::Start, {10, 445, 100, 50}, {114, 445, 100, 50}},
        {Axis::Horizontal, Direction::End, LayoutAnchor::End, {10, 15, 100, 50}, {114, 15, 100, 50}},
        {Axis::Horizontal, Direction::Start, LayoutAnchor::Start, {80, 445, 100, 50}, {-24, 445, 100, 50}},
    };
    // The vertical list from the top puts cell 0 at y = 500 - 5 - 50 = 445 and cell 1 at 445 - 50
    // - 4 = 391. Centring shares out the free width: 10 + (200 - 10 - 20 - 100) / 2 = 45. The
    // horizontal list from the right starts at x = 200 - 20 - 100 = 80, and its next cell, at 80 -
    // 104 = -24, already hangs over the left edge.
    for (const Case& c : cases) {
        ListOptions o;
        o.orientation = c.orientation;
        o.direction = c.direction;
        o.alignment = c.alignment;
        o.cellSize = {100, 50};
        o.spacing = 4;
        o.padding = {10, 20, 5, 15};
        RecyclerScene scene(o, Numbers(20));
        scene.Start();
        const auto cells = scene.Cells();
        // Stops the test here if a cell is absent, because at() below would throw instead of
        // reporting a plain failure.
        ASSERT_TRUE(cells.count(0) && cells.count(1));
        const std::string label = std::to_string(static_cast<int>(c.orientation)) + "/" + std::to_string(static_cast<int>(c.direction)) +
                                  "/" + std::to_string(static_cast<int>(c.alignment));
        EXPECT_EQ(cells.at(0), c.first) << label;
        EXPECT_EQ(cells.at(1), c.second) << label;
        // The content spans padding, sizes and spacing along the expanding axis.
        const float expanding = c.orientation == Axis::Vertical ? 20 * 50 + 19 * 4 + 20 : 20 * 100 + 19 * 4 + 30;
        // Twenty cells have nineteen gaps: 1096 px for the vertical list, with 5 + 15 of padding,
        // and 2106 px for the horizontal one, with 10 + 20.
        EXPECT_FLOAT_EQ(scene.layout->TotalSize(), expanding) << label;
    }
}

TEST(RecyclerViewLayout, GridCellSizeAndOffsetsComeFromTheViewport) {
    struct Case {
        QuenbyRV::ChildSizeControl control;
        GridAnchor alignment;
        engine::Vector2 cellSize;
        ui::Rect fifth;  // position 4: second column of the second row
    };
    // Three columns over 200 px with 10 px spacing: cells of 60.
    const Case cases[] = {
        {QuenbyRV::ChildSizeControl::Expand, GridAnchor::UpperLeft, {200, 50}, {70, 390, 60, 50}},
        {QuenbyRV::ChildSizeControl::None, GridAnchor::UpperLeft, {40, 50}, {70, 390, 40, 50}},
        {QuenbyRV::ChildSizeControl::None, GridAnchor::MiddleCenter, {40, 50}, {80, 390, 40, 50}},
        {QuenbyRV::ChildSizeControl::Fit, GridAnchor::UpperRight, {200, 50}, {70, 390, 60, 50}},
    };
    // A column is (200 - 2 x 10) / 3 = 60 px wide, so the second starts at x = 70, and the second
    // row at y = 500 - 50 - 10 - 50 = 390. With None the cell keeps its 40 px; centred in its
    // column it gains (60 - 40) / 2 = 10, giving x = 80. Fit cuts 200 down to 60, which leaves the
    // right alignment no free space to show.
    for (const Case& c : cases) {
        ListOptions o;
        o.grid = true;
        o.gridCells = 3;
        o.spacing = 10;
        o.sizeControl = c.control;
        o.gridAlignment = c.alignment;
        o.cellSize = c.cellSize;
        RecyclerScene scene(o, Numbers(30));
        scene.Start();
        auto* grid = static_cast<QuenbyRV::GridLayout*>(scene.layout);
        EXPECT_FLOAT_EQ(grid->SizeOnFixedAxis(), 60.0f);
        ASSERT_TRUE(scene.Cells().count(4));
        EXPECT_EQ(scene.Cells().at(4), c.fifth) << static_cast<int>(c.alignment);
        // Ten lines of 50 and nine spacings.
        EXPECT_FLOAT_EQ(scene.layout->TotalSize(), 10 * 50 + 9 * 10);
    }
}

TEST(RecyclerViewLayout, GridWithNoCellOnItsFixedAxisIsReportedAndLaysOutOne) {
    // The capture has to exist before the scene, otherwise an error logged while the list is built
    // or started would be lost.
    engine::LogCapture log;
    ListOptions o;
    o.grid = true;
    o.gridCells = 0;
    RecyclerScene scene(o, Numbers(5));
    scene.Start();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[GridLayout] List has 0 cells on its fixed axis; it lays out one."));
    EXPECT_FLOAT_EQ(static_cast<QuenbyRV::GridLayout*>(scene.layout)->SizeOnFixedAxis(), 200.0f);
    // With one column as wide as the viewport, position 1 falls on the second line: y = 500 - 50 -
    // 50 = 400.
    EXPECT_EQ(scene.Cells().at(1), (ui::Rect{0, 400, 200, 50}));
}

TEST(RecyclerView, OnlyCellsNearTheViewportAreLaidOutAndTheAnchorFollowsTheScroll) {
    RecyclerScene scene({}, Numbers(100));
    scene.Start();
    // 500 px shown and an eighth of it beyond each edge: cells 0 to 10.
    EXPECT_EQ(scene.Cells().size(), 11u);
    EXPECT_EQ(scene.list->AnchorPosition(), 0);
    EXPECT_EQ(scene.CellAt(3)->bound, 3);

    struct Case {
        float offset;
        int anchor, first, last;
    };
    // The anchor is the first line whose end reaches the offset.
    // Each a jump of more than the scroll threshold (56.25 px here).
    const Case cases[] = {{1000, 19, 19, 30}, {4500, 89, 89, 99}, {1010, 20, 19, 30}, {99999, 89, 89, 99}};
    for (const Case& c : cases) {
        scene.ScrollTo(c.offset);
        EXPECT_EQ(scene.list->AnchorPosition(), c.anchor) << c.offset;
        const auto cells = scene.Cells();
        EXPECT_EQ(cells.begin()->first, c.first) << c.offset;
        EXPECT_EQ(cells.rbegin()->first, c.last) << c.offset;
        EXPECT_EQ(scene.CellAt(c.anchor)->bound, c.anchor);
    }
}

TEST(RecyclerView, ScrollsSmallerThanTheThresholdRebuildNothing) {
    RecyclerScene scene({}, Numbers(100));
    scene.Start();
    // Threshold: 500 / 5000 x 0.25 x 0.5 of the range (4500 px): 56.25 px.
    scene.layout->MoveContentTo(50);
    EXPECT_FALSE(scene.list->ViewDirty());
    // This move adds just 10 px, yet it marks the list dirty: the distance counts from the last
    // rebuild, at 0, not from the previous move. No frame runs in between, so the flag can be read
    // before a step clears it.
    scene.layout->MoveContentTo(60);
    EXPECT_TRUE(scene.list->ViewDirty());
    engine::EngineLoop::Step(1);
    EXPECT_FALSE(scene.list->ViewDirty());
}

TEST(RecyclerView, InsertionsAndRemovalsAboveTheAnchorKeepTheScreenStill) {
    RecyclerScene scene({}, Numbers(100));
    scene.Start();
    scene.ScrollTo(1010);
    ASSERT_EQ(scene.list->AnchorPosition(), 20);
    // Keeps where item 25 stands on screen. The later checks look for this same rectangle under
    // whatever position the item has by then.
    const ui::Rect shown = scene.Cells().at(25);

    // All three insertions land above the anchor and are handled in one frame, so the anchor goes
    // from 20 to 23 and item 25 from position 25 to 28. The offset has to grow by three cells, 150
    // px, for the picture to stand still.
    scene.adapter->items.Insert(0, 1000 + 1);
    scene.adapter->items.Insert(0, 1000 + 2);
    scene.adapter->items.Insert(5, 1000 + 3);
    engine::EngineLoop::Step(1);
    EXPECT_EQ(scene.list->AnchorPosition(), 23);
    EXPECT_EQ(scene.CellAt(28)->bound, 25);
    EXPECT_EQ(scene.Cells().at(28), shown);

    // The higher index goes first, so the second index is not shifted by the first removal. Two
    // cells fewer above bring item 25 from position 28 back to 26.
    scene.adapter->items.RemoveAt(2);
    scene.adapter->items.RemoveAt(0);
    engine::EngineLoop::Step(1);
    EXPECT_EQ(scene.CellAt(26)->bound, 25);
    EXPECT_EQ(scene.Cells().at(26), shown);

    // Below the anchor nothing on screen moves.
    scene.adapter->items.Insert(60, 7);
    engine::EngineLoop::Step(1);
    EXPECT_EQ(scene.Cells().at(26), shown);
    EXPECT_EQ(scene.CellAt(26)->bound, 25);
}

TEST(RecyclerView, PoolsGiveTheLastCellInFirstAndHoldPoolSizePlusOne) {
    RecyclerScene scene({}, Numbers(100));
    scene.Start();
    scene.ScrollTo(1010);  // cells 19 to 30; of cells 0 to 10, the pool kept 10, 9, 8 and 7
    ASSERT_EQ(scene.Cells().size(), 12u);
    EXPECT_EQ(scene.list->GetPool().IdleCount(0), 4);
    int created = scene.list->CellsCreated();
    // Forgets the hooks of the earlier scrolls, so the counts below belong to the next jump alone.
    scene.adapter->hooks.clear();
    // Cells are recycled from the last one backwards, so of the four that the pool keeps, 27's
    // goes in last. It should therefore be the first to come out again.
    kit_test_support::IntCell* lastIn = scene.CellAt(27);

    // A jump: the new cells are laid out (the four idle ones, then eight new) before the twelve old
    // ones are recycled, from the last: 30, 29, 28 and 27 are kept (pool size 3, plus one), the
    // other eight destroyed.
    scene.ScrollTo(3010);  // cells 59 to 70
    int recycled = 0, detached = 0;
    // A cell the pool keeps reports "recycled" and one it has no room for reports "detached", so
    // the two counts together must account for the twelve old cells.
    for (const std::string& hook : scene.adapter->hooks) {
        recycled += hook == "recycled";
        detached += hook == "detached";
    }
    EXPECT_EQ(recycled, 4);
    EXPECT_EQ(detached, 8);
    EXPECT_EQ(scene.list->CellsCreated() - created, 8);
    EXPECT_EQ(scene.list->GetPool().IdleCount(0), 4);

    created = scene.list->CellsCreated();
    scene.ScrollTo(4500);  // cells 89 to 99: the anchor is filled first and takes the last one in, 27's
    EXPECT_EQ(scene.CellAt(89), lastIn);
    EXPECT_EQ(scene.CellAt(89)->bound, 89);
    // Cells 89 to 99 are eleven; four come from the pool, so seven are new.
    EXPECT_EQ(scene.list->CellsCreated() - created, 7);
    EXPECT_EQ(scene.list->GetPool().IdleCount(0), 4);
}

TEST(RecyclerView, ScrollingCellByCellCreatesNoCellAfterTheFirstPass) {
    RecyclerScene scene({}, Numbers(200));
    scene.Start();
    // The first pass fills the pool to the level that steady scrolling needs. The range ends at
    // 200 x 50 - 500 = 9500, and the two passes after it, back up and down again, must live on the
    // cells already made.
    for (float offset = 0; offset <= 9500; offset += 50) scene.ScrollTo(offset);
    const int created = scene.list->CellsCreated();
    for (float offset = 9500; offset >= 0; offset -= 50) scene.ScrollTo(offset);
    for (float offset = 0; offset <= 9500; offset += 50) scene.ScrollTo(offset);
    EXPECT_EQ(scene.list->CellsCreated(), created);
    EXPECT_EQ(scene.list->CellsDestroyed(), 0);
}

TEST(RecyclerView, ACellWhoseItemChangedTypeIsReplacedAtTheNextUpdate) {
    RecyclerScene scene({}, Numbers(20));
    // The type comes from the item's value, so overwriting item 3 with 1003 changes its view type
    // from 0 to 1 while its position stays the same. A cell of type 0 cannot be rebound to it and
    // another one has to take its place.
    scene.adapter->typeOf = [](int item) { return item >= 1000 ? 1u : 0u; };
    scene.Start();
    kit_test_support::IntCell* before = scene.CellAt(3);
    scene.adapter->items[3] = 1003;
    engine::EngineLoop::Step(1);
    kit_test_support::IntCell* after = scene.CellAt(3);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->type, 1u);
    EXPECT_EQ(after->bound, 1003);
    EXPECT_EQ(scene.CellAt(4)->bound, 4);
}

TEST(RecyclerView, EndOfListFiresOnceUntilADragEndsOrCodeScrolls) {
    RecyclerScene scene({}, Numbers(100));
    scene.Start();
    int fired = 0;
    scene.list->Pagination().ScrollReachingEnd.SetCallback([&] { ++fired; });
    EXPECT_EQ(fired, 0);  // ten viewports away
    // The distance is the share of the range still ahead times the ten viewports of content: (4500
    // - 3700) / 4500 x 10 = 1.78. At 3900 it is 1.33, so the limit that fires the callback lies
    // between the two.
    scene.ScrollTo(3700);  // 1.78 viewports away
    EXPECT_EQ(fired, 0);
    scene.ScrollTo(3900);  // 1.33 viewports away
    EXPECT_EQ(fired, 1);
    scene.ScrollTo(4200);
    EXPECT_EQ(fired, 1);

    auto* watcher = scene.list->GetDragWatchers().front();
    watcher->OnBeginDrag();
    EXPECT_EQ(scene.list->ScrollingState(), QuenbyRV::ScrollState::Dragging);
    // Ending the drag arms the callback again, and as the list still stands near its end it fires
    // within this call, without a frame.
    watcher->OnEndDrag();
    EXPECT_EQ(fired, 2);
    engine::EngineLoop::Step(1);
    EXPECT_EQ(scene.list->ScrollingState(), QuenbyRV::ScrollState::Idle);

    scene.list->ScrollToPosition(95);
    EXPECT_EQ(fired, 3);
    // Scrolling from code would fire again, so the unchanged count after this line shows that a
    // cleared callback is no longer called.
    scene.list->Pagination().ScrollReachingEnd.ClearCallback();
    scene.list->ScrollToPosition(96);
    EXPECT_EQ(fired, 3);
}

TEST(RecyclerView, SmoothScrollFollowsTheCurveThenRestoresTheScrollView) {
    ListOptions o;
    o.movement = ui::MovementType::Elastic;
    RecyclerScene scene(o, Numbers(100));
    scene.Start();
    // Goes from 0 to 1 in half a second, which is 30 frames at 60 a second. Position 40 starts at
    // 40 x 50 = 2000 px, so half way is 1000.
    scene.list->_smoothScrollCurve = engine::AnimationCurve::Linear(0, 0, 0.5f, 1);
    scene.list->StartCoroutine(scene.list->SmoothScrollToPosition(40));
    // The coroutine has already run up to its first wait when StartCoroutine returns, so the
    // clamped mode is in force before any step. It lasts until the scroll ends and Elastic comes
    // back.
    EXPECT_EQ(scene.scroll->movementType, ui::MovementType::Clamped);
    engine::EngineLoop::Step(15);  // a quarter of a second: half way
    // One frame covers about 67 px (2000 / 30), so a tolerance of 80 allows for being one frame
    // early or late.
    EXPECT_NEAR(scene.layout->ScrollOffset(), 1000, 80);
    engine::EngineLoop::Step(20);
    EXPECT_FLOAT_EQ(scene.layout->ScrollOffset(), 2000);
    EXPECT_EQ(scene.scroll->movementType, ui::MovementType::Elastic);
    // Forces a rebuild however short the last move was; a move under the scroll threshold would
    // leave the anchor where the previous rebuild put it.
    scene.list->SetViewsDirty();
    engine::EngineLoop::Step(1);
    EXPECT_EQ(scene.list->AnchorPosition(), 39);  // its line ends where the viewport starts
    EXPECT_EQ(scene.CellAt(40)->RectTransform()->ScreenRect().yMax(), 500);
}

TEST(RecyclerView, EmptyListHasNoAnchorAndItsFirstItemsStartAtTheTop) {
    RecyclerScene scene({}, {});
    scene.Start();
    EXPECT_EQ(scene.list->AnchorPosition(), QuenbyRV::NoPosition);
    EXPECT_TRUE(scene.Cells().empty());
    scene.adapter->items.Add(5);
    scene.adapter->items.Add(6);
    engine::EngineLoop::Step(1);
    EXPECT_EQ(scene.list->AnchorPosition(), 0);
    EXPECT_EQ(scene.Cells().at(0), (ui::Rect{0, 450, 200, 50}));
    EXPECT_EQ(scene.CellAt(1)->bound, 6);
}

TEST(RecyclerView, WithoutAnAdapterItLogsAndSwitchesItselfOff) {
    engine::LogCapture log;
    auto* go = engine::GameObject::Create("Orphan");
    go->AddComponent<ui::RectTransform>();
    go->AddComponent<ui::ScrollRect>();
    go->AddComponent<QuenbyRV::LinearLayout>();
    // Added last, because the list looks for its adapter as soon as it is added to an active
    // object. The error and the switch-off are checked without running a frame.
    go->AddComponent<QuenbyRV::RecyclerView>();
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             "No Adapter was found on the RecyclerView (Orphan). The RecyclerView need an Adapter in order to work."));
    EXPECT_FALSE(go->ActiveSelf());
}

TEST(RecyclerView, TypedAdapterFollowsItsCollectionFromItsDelayedStartAndReplacesOffTheFrame) {
    RecyclerScene scene({}, {1, 2, 3});
    scene.adapter->items.Add(4);  // before the list started: taken by its first refresh
    scene.Start();
    EXPECT_EQ(scene.Cells().size(), 4u);
    scene.adapter->items.Add(5);
    engine::EngineLoop::Step(1);
    EXPECT_EQ(scene.CellAt(4)->bound, 5);

    kit_test_support::IntCell* kept = scene.CellAt(1);
    // The new items wait for a later frame, so the collection still counts five right after the
    // call. Item 2 then moves from position 1 to 0 and must bring its cell along instead of being
    // bound to another.
    scene.adapter->Replace({2, 3, 9});
    EXPECT_EQ(scene.adapter->items.Count(), 5);  // not inside the call
    engine::EngineLoop::Step(2);
    EXPECT_EQ(scene.adapter->items.Items(), (std::vector<int>{2, 3, 9}));
    EXPECT_EQ(scene.CellAt(0), kept);  // the cell of 2 moved up with its item
    EXPECT_EQ(scene.CellAt(2)->bound, 9);

    // Swaps the items inside the call, unlike Replace, but the cells still follow only at the next
    // frame.
    scene.adapter->ReplaceImmediate({7});
    EXPECT_EQ(scene.adapter->items.Items(), (std::vector<int>{7}));
    engine::EngineLoop::Step(1);
    EXPECT_EQ(scene.Cells().size(), 1u);
    EXPECT_EQ(scene.CellAt(0)->bound, 7);
}

TEST(RecyclerView, SizeWatcherThrottlesChangesAndIgnoresTinyOnes) {
    ListOptions o;
    o.sizeWatcher = true;
    // Expand ties the cell width to the list's width, which makes the width of cell 0 a measure of
    // whether a resize has been taken over.
    o.sizeControl = QuenbyRV::ChildSizeControl::Expand;
    RecyclerScene scene(o, Numbers(20));
    scene.Start();
    auto* rt = scene.listObject->GetComponent<ui::RectTransform>();
    rt->sizeDelta.x = 200.05f;
    engine::EngineLoop::Step(10);
    EXPECT_FLOAT_EQ(scene.Cells().at(0).width, 200.0f);
    rt->sizeDelta.x = 300;
    engine::EngineLoop::Step(3);  // 0.05 s: still waiting
    EXPECT_FLOAT_EQ(scene.Cells().at(0).width, 200.0f);
    rt->sizeDelta.x = 320;  // a new change restarts the wait
    // Seven frames (0.117 s) have passed since the change to 300 but only four (0.067 s) since the
    // one to 320, and the old width still holds. After four more, 0.133 s, the list takes 320 and
    // has never laid out 300.
    engine::EngineLoop::Step(4);
    EXPECT_FLOAT_EQ(scene.Cells().at(0).width, 200.0f);
    engine::EngineLoop::Step(4);
    EXPECT_FLOAT_EQ(scene.Cells().at(0).width, 320.0f);
}

namespace multi_view {

class TextCell : public QuenbyRV::ViewHolder {
public:
    std::string bound;
    // Has to match the type number given to the text rows, as that number leads a row to this
    // cell.
    uint32_t ViewType() const override { return 7; }
    std::string TypeName() const override { return "TextCell"; }

protected:
    void BindData(const std::any& data) override { bound = std::any_cast<std::string>(data); }
};

// Numbers as the usual cells (view type 0), texts as cells of view type 7.
class MixedAdapter : public QuenbyRV::MultiViewTypeAdapter {
public:
    std::string TypeName() const override { return "MixedAdapter"; }

protected:
    // Pairs each cell template with the C++ type its cell binds. This lets the adapter notice a
    // row whose data does not fit its view type before the any_cast in BindData fails.
    std::vector<QuenbyRV::ViewHolderBinding> GetViewHoldersAndTypes() override {
        engine::Prefab text("TextCell", [](engine::GameObject& root) {
            root.AddComponent<ui::RectTransform>()->sizeDelta = {200, 50};
            root.AddComponent<TextCell>();
        });
        return {{kit_test_support::CellTemplate(0, {200, 50}), typeid(int)}, {text, typeid(std::string)}};
    }
};

}  // namespace multi_view

TEST(RecyclerView, MultiViewTypeAdapterBindsEachRowToTheCellOfItsTypeAndKeepsUnchangedRows) {
    using QuenbyRV::MultiViewItem;
    ui::Screen::SetResolution(1000, 1000);
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<ui::Canvas>();
    auto* list = engine::GameObject::Create("Mixed", canvas->transform());
    // Kept inactive while it is put together, so that the list does not start before its content,
    // adapter, layout and rows are in place. SetActive(true) below then starts it with everything
    // present.
    list->SetActive(false);
    auto* rt = list->AddComponent<ui::RectTransform>();
    rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
    rt->sizeDelta = {200, 500};
    auto* content = engine::GameObject::Create("Content", list->transform())->AddComponent<ui::RectTransform>();
    auto* scroll = list->AddComponent<ui::ScrollRect>();
    scroll->content = content;
    auto* adapter = list->AddComponent<multi_view::MixedAdapter>();
    auto* layout = list->AddComponent<QuenbyRV::LinearLayout>();
    list->AddComponent<QuenbyRV::RecyclerView>();
    adapter->Items().Add(MultiViewItem::Of(0, 5));
    adapter->Items().Add(MultiViewItem::Of(7, std::string("Lounge")));
    // Opened before the mismatched row is added, so its error is caught whether it is logged on
    // adding or on binding.
    engine::LogCapture log;
    adapter->Items().Add(MultiViewItem::Of(7, 3));  // a number on a text row
    list->SetActive(true);
    engine::EngineLoop::Step(4);

    ASSERT_EQ(adapter->TypeByViewHolder().size(), 2u);
    ASSERT_EQ(layout->Views().size(), 3u);
    EXPECT_EQ(static_cast<kit_test_support::IntCell*>(layout->Views().at(0))->bound, 5);
    // A cell of another class gives null here, which the next check reports before the pointer is
    // used.
    auto* text = dynamic_cast<multi_view::TextCell*>(layout->Views().at(1));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->bound, "Lounge");
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "MixedAdapter: the row at 2 of view type 7 holds data of another type than its cell binds"));
    // The mismatched row still gets a cell of its view type, but nothing is bound to it, and the
    // rows before it are unaffected.
    EXPECT_TRUE(dynamic_cast<multi_view::TextCell*>(layout->Views().at(2))->bound.empty());

    // Rows compare by type and value: a replace keeps the unchanged text row's cell.
    adapter->ReplaceImmediate({MultiViewItem::Of(7, std::string("Lounge")), MultiViewItem::Of(0, 6)});
    engine::EngineLoop::Step(1);
    ASSERT_EQ(layout->Views().size(), 2u);
    // The text row moved from position 1 to 0, and the same cell object must have moved with it.
    EXPECT_EQ(layout->Views().at(0), text);
    EXPECT_EQ(static_cast<kit_test_support::IntCell*>(layout->Views().at(1))->bound, 6);
}

// A cell that shows its placeholders while bound to a loading item.
class LoadingCell : public QuenbyRV::SkeletonableViewHolder {
public:
    std::vector<std::string> bound;
    uint32_t ViewType() const override { return 7; }

protected:
    // Adds to a list instead of overwriting, so the test can tell how many real items were bound
    // and that a loading item added none.
    void BindDataWhenNotDisplayingSkeleton(const std::any& data) override { bound.push_back(std::any_cast<std::string>(data)); }
};

TEST(SkeletonableViewHolder, ShowsItsPlaceholdersForALoadingItemAndBindsTheRest) {
    auto* go = engine::GameObject::Create("Cell");
    auto* skeleton = go->AddComponent<Orvelle::SkeletonRootView>();
    auto* cell = go->AddComponent<LoadingCell>();
    cell->_skeletonRoot = skeleton;
    cell->Bind(std::any(QuenbyRV::SkeletonItem{}));
    EXPECT_TRUE(skeleton->Status().IsVisible().Value());
    EXPECT_TRUE(cell->bound.empty());
    // A loading item counts as valid data even though it never reached the cell's own binding.
    EXPECT_TRUE(cell->IsDataValid);
    cell->Bind(std::any(std::string("loaded")));
    EXPECT_FALSE(skeleton->Status().IsVisible().Value());
    EXPECT_EQ(cell->bound, (std::vector<std::string>{"loaded"}));
    // Without placeholders to switch, the cell must go straight to binding, which makes "again"
    // the second entry.
    cell->_skeletonRoot = nullptr;  // a cell without a skeleton still binds
    cell->Bind(std::any(std::string("again")));
    EXPECT_EQ(cell->bound.size(), 2u);
    // The cell was created without a list or scene around it, so the test removes it itself, at
    // once and not at the end of a frame.
    engine::Object::DestroyImmediate(go);
}

}  // namespace recycler_view_tests
}  // namespace airport

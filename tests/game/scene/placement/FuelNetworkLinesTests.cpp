// The fuel network's lines: a link's right-angled points, the line's colour and width, moving
// lines replaced at each call, and every line cleared at once.
#include <gtest/gtest.h>

#include <vector>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/scene/placement/FuelNetworkLineDisplay.h"
#include "game/scene/views/LineDisplayer.h"

namespace airport {
namespace {

using engine::Vector3;

TEST(FuelNetworkLines, ALinkRunsAlongXThenStraightToTheOtherEnd) {
    EXPECT_EQ(FuelNetworkLineDisplay::LinkPoints({0, 0, 0}, {10, 0, 5}), (std::vector<Vector3>{{0, 0, 0}, {10, 0, 0}, {10, 0, 5}}));
    EXPECT_EQ(FuelNetworkLineDisplay::LinkPoints({4, 1, 2}, {-6, 3, 9}), (std::vector<Vector3>{{4, 1, 2}, {-6, 1, 2}, {-6, 3, 9}}));
}

TEST(FuelNetworkLines, MovingLinesAreReplacedAndEveryLineClearsAtOnce) {
    LineDisplayer* displayer = LineDisplayer::CreateInScene();
    FuelNetworkLineDisplay::DisplayLinksFrom({0, 0, 0}, {{10, 0, 5}, {-10, 0, 5}});
    ASSERT_EQ(FuelNetworkLineDisplay::MovingLines().size(), 2u);
    engine::LineRenderer* line = FuelNetworkLineDisplay::MovingLines()[0].Get();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->PositionCount(), 3);
    EXPECT_EQ(line->GetPosition(1), Vector3(10, 0, 0));
    EXPECT_EQ(line->StartColor(), FuelNetworkLineDisplay::FuelColor);
    EXPECT_EQ(line->StartWidth(), 5.0f);
    EXPECT_EQ(line->EndWidth(), 5.0f);
    EXPECT_TRUE(line->UseWorldSpace());

    // The moved one's links follow it: the old ones go, the new ones come.
    FuelNetworkLineDisplay::DisplayLinksFrom({2, 0, 0}, {{10, 0, 5}});
    engine::EngineLoop::Step(1);
    ASSERT_EQ(FuelNetworkLineDisplay::MovingLines().size(), 1u);
    EXPECT_EQ(FuelNetworkLineDisplay::MovingLines()[0]->GetPosition(0), Vector3(2, 0, 0));
    EXPECT_EQ(displayer->LinesParent()->ChildCount(), 1);
    // A buildable with no partners: the previous lines go, none come.
    FuelNetworkLineDisplay::DisplayLinksFrom({2, 0, 0}, {});
    engine::EngineLoop::Step(1);
    EXPECT_TRUE(FuelNetworkLineDisplay::MovingLines().empty());
    EXPECT_EQ(displayer->LinesParent()->ChildCount(), 0);

    displayer->CreateLine({{0, 0, 0}, {1, 0, 0}}, engine::Color(1, 0, 0, 1), 1);
    FuelNetworkLineDisplay::DisplayLinksFrom({0, 0, 0}, {{3, 0, 3}});
    FuelNetworkLineDisplay::ClearAll();
    engine::EngineLoop::Step(1);
    EXPECT_EQ(displayer->LinesParent()->ChildCount(), 0);
    EXPECT_TRUE(FuelNetworkLineDisplay::MovingLines().empty());
}

}  // namespace
}  // namespace airport

#include "base/InlineList.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace airport {
namespace {

std::vector<int> Values(const InlineList<std::shared_ptr<int>, 2>& list) {
    std::vector<int> values;
    for (const auto& item : list) values.push_back(*item);
    return values;
}

// Past its room in place the list moves to the heap and keeps its order; the places it left and
// the items it clears hold nothing more.
TEST(InlineListTest, KeepsOrderAcrossTheMoveToTheHeapAndLetsGoOfClearedItems) {
    const auto first = std::make_shared<int>(1);
    InlineList<std::shared_ptr<int>, 2> list;
    list.push_back(first);
    list.push_back(std::make_shared<int>(2));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2}));
    // The argument is an item of the full list, which the move to the heap empties.
    list.push_back(list[0]);
    list.emplace_back(std::make_shared<int>(4));
    EXPECT_EQ(Values(list), (std::vector<int>{1, 2, 1, 4}));
    EXPECT_EQ(first.use_count(), 3);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(first.use_count(), 1);
    list.push_back(std::make_shared<int>(5));
    EXPECT_EQ(Values(list), (std::vector<int>{5}));

    InlineList<std::shared_ptr<int>, 2> inPlace;
    inPlace.push_back(first);
    inPlace.clear();
    EXPECT_EQ(first.use_count(), 1);
}

TEST(InlineListTest, ReserveBeyondItsRoomMovesOnceAndAtRefusesAPlaceBeyondTheItems) {
    InlineList<int, 2> list;
    list.push_back(7);
    list.reserve(10);
    const int* before = list.data();
    for (int i = 0; i < 9; ++i) list.push_back(i);
    EXPECT_EQ(list.data(), before);
    EXPECT_EQ(list.size(), 10u);
    EXPECT_EQ(list.at(0), 7);
    EXPECT_EQ(list.back(), 8);
    EXPECT_THROW(list.at(10), std::out_of_range);
}

// A move takes the items, in place or on the heap, and leaves an empty list that can be filled again.
TEST(InlineListTest, AMoveLeavesTheSourceEmptyAndUsable) {
    for (const int count : {1, 3}) {
        InlineList<std::shared_ptr<int>, 2> source;
        for (int i = 0; i < count; ++i) source.push_back(std::make_shared<int>(i));
        InlineList<std::shared_ptr<int>, 2> moved(std::move(source));
        EXPECT_EQ(moved.size(), static_cast<size_t>(count));
        EXPECT_TRUE(source.empty());  // NOLINT(bugprone-use-after-move): the moved-from state is the point
        EXPECT_EQ(source.begin(), source.end());
        source.push_back(std::make_shared<int>(9));
        EXPECT_EQ(Values(source), (std::vector<int>{9}));
        InlineList<std::shared_ptr<int>, 2> assigned;
        assigned = std::move(moved);
        EXPECT_EQ(assigned.size(), static_cast<size_t>(count));
        EXPECT_TRUE(moved.empty());  // NOLINT(bugprone-use-after-move)
    }
}

}  // namespace
}  // namespace airport

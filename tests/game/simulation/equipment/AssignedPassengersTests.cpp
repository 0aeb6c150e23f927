// A desk's assigned passengers: arrival order, first-listing removal, the size and the walk past
// cleared slots, against a plain list searched from the front.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <random>

#include "game/simulation/equipment/AssignedPassengers.h"

namespace airport {
namespace {

struct Fakes {
    EnginePassenger* operator[](size_t i) { return reinterpret_cast<EnginePassenger*>(&slots[i]); }
    std::array<std::max_align_t, 300> slots{};
};

void RemoveFirst(PassengerList& list, EnginePassenger* p) {
    if (auto found = std::find(list.begin(), list.end(), p); found != list.end()) list.erase(found);
}

TEST(AssignedPassengers, RemovesTheFirstListingAndKeepsTheOrder) {
    Fakes p;
    AssignedPassengers list;
    for (int i : {0, 1, 2, 1, 3, 1}) list.push_back(p[i]);
    list.push_back(nullptr);
    EXPECT_TRUE(list.erase(p[1]));
    EXPECT_EQ(list, (PassengerList{p[0], p[2], p[1], p[3], p[1]}));
    EXPECT_TRUE(list.erase(p[1]));
    EXPECT_EQ(list, (PassengerList{p[0], p[2], p[3], p[1]}));
    EXPECT_FALSE(list.erase(p[4]));
    EXPECT_FALSE(list.erase(nullptr));
    EXPECT_TRUE(list.erase(p[0]));
    EXPECT_TRUE(list.erase(p[1]));
    EXPECT_EQ(list.front(), p[2]);
    EXPECT_EQ(list.back(), p[3]);
    EXPECT_EQ(list.size(), 2u);
    EXPECT_FALSE(list.erase(p[1])) << "all its listings are gone";
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.begin(), list.end());
    list.push_back(p[2]);
    EXPECT_EQ(list, PassengerList{p[2]});

    // One stays at the head while hundreds pass behind it, leaving cleared slots between.
    for (size_t i = 3; i < p.slots.size(); ++i) {
        list.push_back(p[i]);
        if (i > 3) {
            ASSERT_TRUE(list.erase(p[i - 1]));
        }
        ASSERT_EQ(list, (PassengerList{p[2], p[i]})) << i;
    }
    EXPECT_TRUE(list.erase(p[2]));
    EXPECT_EQ(list, PassengerList{p[p.slots.size() - 1]});
}

// Random joins (some twice) and leaves from anywhere, enough for the table to grow and the
// cleared slots to be packed many times: every step matches the plain list.
TEST(AssignedPassengers, MatchesAPlainListThroughGrowthAndPacking) {
    Fakes p;
    AssignedPassengers list;
    PassengerList model;
    std::mt19937 random(7);
    for (int step = 0; step < 20000; ++step) {
        const int roll = static_cast<int>(random() % 100);
        // Mostly the front few leave, as at a desk; some leave from anywhere.
        if (roll < 45 || model.empty()) {
            EnginePassenger* joining = p[random() % p.slots.size()];
            list.push_back(joining);
            model.push_back(joining);
        } else if (roll < 80) {
            EnginePassenger* leaving = model[std::min<size_t>(random() % 4, model.size() - 1)];
            EXPECT_TRUE(list.erase(leaving));
            RemoveFirst(model, leaving);
        } else {
            EnginePassenger* leaving = p[random() % p.slots.size()];
            EXPECT_EQ(list.erase(leaving), std::find(model.begin(), model.end(), leaving) != model.end());
            RemoveFirst(model, leaving);
        }
        ASSERT_EQ(list.size(), model.size()) << "step " << step;
        if (step % 97 == 0 || model.size() < 3) {
            ASSERT_EQ(list, model) << "step " << step;
        }
    }
    EXPECT_EQ(list, model);
    while (!model.empty()) {
        EXPECT_TRUE(list.erase(model.back()));
        RemoveFirst(model, model.back());
        ASSERT_EQ(list, model);
    }
    EXPECT_TRUE(list.empty());
}

}  // namespace
}  // namespace airport

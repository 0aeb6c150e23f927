// Mission pools: drawing in list order or from the first priority group within the player's level
// range, the end of a pool with and without looping, the drawn ids in "completed_mission", the
// restore of drawn ids, adding by id and the copies that share their entries.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "game/data/config/MissionPool.h"
#include "game/save/support/OpenSave.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/progression/missions/MissionPoolDraw.h"
#include "game/services/progression/missions/MissionTestKind.h"

namespace airport::testing {
namespace mission_pools {
namespace {

// The definitions are owned by this fixture while the pools are locals of the tests, so each
// definition outlives the pools whose entries refer to it.
class MissionPoolTest : public OpenSave {
protected:
    // An empty priorities list gives each entry priority 1. Otherwise the list is indexed in step
    // with missions without a length check, so it needs at least as many values.
    MissionPool Pool(const std::vector<MissionData*>& missions, PoolOrder order = PoolOrder::Ordered, bool loop = true,
                     const std::vector<int>& priorities = {}) {
        MissionPool pool;
        pool.Set(order, false, loop, 3);
        for (size_t i = 0; i < missions.size(); ++i)
            pool.AddItem(std::make_shared<MissionPoolItem>(missions[i], priorities.empty() ? 1 : priorities[i]));
        return pool;
    }
    static std::vector<std::string> Ids(const std::vector<MissionData*>& drawn) {
        std::vector<std::string> ids;
        for (const MissionData* mission : drawn) ids.push_back(mission->Id());
        return ids;
    }
    // Sorting by id makes the result independent of the order of the draws. Each id is followed by
    // a space, so rows C and A read "A C " and an empty table reads as an empty string.
    std::string Drawn() {
        std::string ids;
        for (const auto& row : Query("SELECT objective_id FROM completed_mission ORDER BY objective_id;")) ids += row[0] + " ";
        return ids;
    }

    std::unique_ptr<CountedMissionData> a_ = Definition("A", 1);
    // B alone starts at level 5. The others keep the default range of 1 to 99, so the player's
    // level decides whether B is a candidate.
    std::unique_ptr<CountedMissionData> b_ = Definition("B", 1, MissionType::Main, 5, 99);
    std::unique_ptr<CountedMissionData> c_ = Definition("C", 1);
    std::unique_ptr<CountedMissionData> d_ = Definition("D", 1);
};

// At level 2 the second draw passes over B and gives C. The third is empty although B is still
// undrawn, because an entry outside the level range does not count as a candidate.
TEST_F(MissionPoolTest, AnOrderedPoolDrawsInListOrderWithinTheLevelRangeAndRecordsTheDraws) {
    PlayerLevelManager::CurrentLevel().SetValue(2);
    MissionPool pool = Pool({a_.get(), b_.get(), c_.get()}, PoolOrder::Ordered, false);
    EXPECT_EQ(Ids(MissionPoolDraw::Pick(pool, 1)), std::vector<std::string>{"A"});
    EXPECT_EQ(Ids(MissionPoolDraw::Pick(pool, 1)), std::vector<std::string>{"C"});
    EXPECT_TRUE(MissionPoolDraw::Pick(pool, 1).empty());
    EXPECT_EQ(Drawn(), "A C ");
    PlayerLevelManager::CurrentLevel().SetValue(5);
    // Level 5 is B's lower bound, which is included. Three are asked for, but the draw gives the
    // one that is left.
    EXPECT_EQ(Ids(MissionPoolDraw::Pick(pool, 3)), std::vector<std::string>{"B"});
}

// A comes first in the list with priority 2, so the group is A and C. B and D have the smaller
// number 1, which shows that list position picks the group and not the value.
TEST_F(MissionPoolTest, ARandomPoolDrawsOnlyFromTheFirstCandidatesPriority) {
    MissionPool pool = Pool({a_.get(), b_.get(), c_.get(), d_.get()}, PoolOrder::Random, true, {2, 1, 2, 1});
    // Level 10 brings B into range, so its absence from the result can come only from its
    // priority.
    PlayerLevelManager::CurrentLevel().SetValue(10);
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) {
        // Without this reset A and C would be used up after two draws, and the priority 1 entries
        // would follow.
        MissionPoolDraw::ResetAvailability(pool);
        seen.insert(MissionPoolDraw::Pick(pool, 1).at(0)->Id());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"A", "C"}));
}

TEST_F(MissionPoolTest, ThePoolsEnd) {
    // Looping: both drawn, the third draw makes them available again and starts over.
    MissionPool looping = Pool({a_.get(), c_.get()});
    EXPECT_EQ(Ids(MissionPoolDraw::Pick(looping, 2)), (std::vector<std::string>{"A", "C"}));
    EXPECT_EQ(Drawn(), "A C ");
    EXPECT_EQ(Ids(MissionPoolDraw::Pick(looping, 1)), std::vector<std::string>{"A"});
    // Starting over also removes the pool's old rows: C's is gone and A's was written anew by this
    // draw.
    EXPECT_EQ(Drawn(), "A ");
    // Not looping: an empty draw that writes nothing.
    MissionPool stopping = Pool({d_.get()}, PoolOrder::Ordered, false);
    EXPECT_EQ(Ids(MissionPoolDraw::Pick(stopping, 3)), std::vector<std::string>{"D"});  // one candidate, one row
    // A's row comes from the looping pool above, as both pools record in the same table.
    EXPECT_EQ(Drawn(), "A D ");
    // Read after D's row is written, so neither the draw from a used-up pool nor the request for
    // zero missions may move the count.
    const int64_t before = Changes();
    EXPECT_TRUE(MissionPoolDraw::Pick(stopping, 2).empty());
    EXPECT_TRUE(MissionPoolDraw::Pick(stopping, 0).empty());
    EXPECT_EQ(Changes(), before);
}

TEST_F(MissionPoolTest, RestoringDrawnIdsMarksEveryPoolAndAnEntryWithoutDefinitionIsLogged) {
    MissionPool first = Pool({a_.get(), b_.get(), c_.get()});
    // Both pools receive the same full id list and mark what they hold: the A missing here does no
    // harm, and the null entry is there to provoke the log message.
    MissionPool second = Pool({c_.get(), d_.get(), nullptr});
    engine::LogCapture log;
    first.Restore({"A", "C"});
    second.Restore({"A", "C"});
    EXPECT_FALSE(first.Items()[0]->Available);
    EXPECT_TRUE(first.Items()[1]->Available);
    EXPECT_FALSE(first.Items()[2]->Available);
    EXPECT_FALSE(second.Items()[0]->Available);
    EXPECT_TRUE(second.Items()[1]->Available);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Missing mission data reference in mission pool!"));
}

TEST_F(MissionPoolTest, AddingKeepsOneEntryAnIdAndACopySharesTheEntries) {
    MissionPool pool = Pool({a_.get()});
    // A different object with A's id: Add and Contains must compare ids, since a comparison of
    // pointers would let it in as a second entry.
    auto sameId = engine::ScriptableObject::CreateInstance<CountedMissionData>();
    sameId->SetId("A");
    pool.Add(sameId.get());
    pool.Add(nullptr);
    EXPECT_EQ(pool.Items().size(), 1u);
    EXPECT_TRUE(pool.Contains(sameId.get()));
    // The repeat lies within one call, so the second C must be checked against the first: 1 entry
    // plus C makes 2.
    pool.AddRange({c_.get(), c_.get()});
    ASSERT_EQ(pool.Items().size(), 2u);
    EXPECT_EQ(pool.Items()[1]->Priority(), 1);

    // The copy has a list of its own, so D does not show up in the original, but the entries in
    // both lists are the same objects. Drawing A from the copy therefore makes it unavailable in
    // the original too.
    MissionPool copy = pool.DeepCopy();
    copy.Add(d_.get());
    EXPECT_EQ(pool.Items().size(), 2u);
    MissionPoolDraw::Pick(copy, 1);
    EXPECT_FALSE(pool.Items()[0]->Available);  // the same entry
}

}  // namespace
}  // namespace mission_pools
}  // namespace airport::testing

/*
 * Checks how build limits and unlocks follow the player's level, from a single record up to a
 * table read from a content pack. The first test asks one record for its limit and its increase
 * level by level. The second fills a table by hand, with records the table takes over and with one
 * it only points to, then compares featured and plain queries. The last loads the same kind of
 * table through ContentPack and then spoils one limit to see the load refused. Records hold plain
 * pointers to their buildables, so each test keeps the buildables alive while it queries.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/data/config/BuildableConfiguration.h"
#include "game/data/config/BuildableLevelRewardTable.h"
#include "game/data/config/BuilderConfigInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/services/progression/PlayerLevelManager.h"

#include "game/data/config/support/TestPack.h"

namespace airport {
namespace {

std::unique_ptr<BuildableConfiguration> Entry(const std::string& id) {
    auto entry = std::make_unique<BuildableConfiguration>();
    entry->SetGeneralInfo(id, "Buildables/" + id);
    return entry;
}

// The record is featured, with priority 1 and unlock level 1, so the limits are the only thing
// that differs between callers. The buildable is not owned and must outlive the record.
BuildableLevelingData Record(BuildableConfiguration* buildable, std::vector<BuildLimitPerLevel> limits) {
    BuildableLevelingData record(buildable);
    record.Set(true, 1, 1, false, std::move(limits));
    return record;
}

TEST(BuildableLevelingData, BuildLimitAndIncrementByLevel) {
    auto desk = Entry("desk");
    const BuildableLevelingData record = Record(desk.get(), {{2, 1}, {5, 3}, {8, 6}});
    struct Case {
        int level;
        int limit;
        int increment;
    };
    // Level 1 is below every entry and takes the first; the first step is the unlock, no increase.
    const Case cases[] = {{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 3, 2}, {6, 3, 0},
                          {7, 3, 0}, {8, 6, 3}, {9, 6, 0}};
    // A level takes the last entry it has reached, and an increase shows only on the exact level
    // where an entry starts. Level 6 still uses {5, 3}, so the limit is 3 and the increment 0,
    // while level 8 reaches {8, 6} and gains 6 - 3 = 3.
    for (const Case& c : cases) {
        EXPECT_EQ(record.GetBuildLimit(c.level), c.limit) << "level " << c.level;
        EXPECT_EQ(record.GetIncrement(c.level), c.increment) << "level " << c.level;
    }
    // Out of order, the first entry stays the pick below a higher one.
    EXPECT_EQ(Record(desk.get(), {{5, 3}, {2, 1}}).GetBuildLimit(3), 3);
    // No entries: no limit and no increment at any level.
    const BuildableLevelingData none = Record(desk.get(), {});
    for (int level = 1; level <= 9; ++level) {
        EXPECT_EQ(none.GetBuildLimit(level), 0);
        EXPECT_EQ(none.GetIncrement(level), 0);
    }
    // GetCurrentBuildLimit takes no level but reads the shared player level, so that must be set
    // first. At 5 the entry {5, 3} applies.
    PlayerLevelManager::CurrentLevel().SetValue(5);
    EXPECT_EQ(record.GetCurrentBuildLimit(), 3);
}

TEST(BuildableLevelRewardTable, UnlocksAndIncrementsFollowTheFeaturedOrder) {
    auto first = Entry("first"), second = Entry("second"), blueprinted = Entry("blueprinted"), added = Entry("added"),
         other = Entry("other");
    blueprinted->SetNeedsBlueprint(true);
    BuildableLevelRewardTable table;
    // Each record made here has the same limits, so reaching level 4 raises any of them by 3 - 1 =
    // 2.
    auto make = [](BuildableConfiguration* buildable, bool featured, int priority, int unlockLevel) {
        auto record = std::make_unique<BuildableLevelingData>(buildable);
        record->Set(featured, priority, unlockLevel, false, {{1, 1}, {4, 3}});
        return record;
    };
    // The record with priority 2 goes in before those with priority 1, so the order of adding and
    // the order by priority give different results below.
    table.AddBuildable(make(first.get(), true, 2, 4));
    table.AddBuildable(make(second.get(), true, 1, 4));
    table.AddBuildable(make(blueprinted.get(), true, 1, 4));
    table.AddBuildable(make(other.get(), false, 1, 4));
    // AddLevelingData receives a bare address, so the record is a local copy that lives as long as
    // the table is queried.
    BuildableLevelingData addedRecord = *make(added.get(), true, 3, 4);
    table.AddLevelingData({&addedRecord});

    using Configs = std::vector<BuildableConfiguration*>;
    // Priority 1 before 2; a blueprint unlock is never a level unlock; the added record is featured only.
    EXPECT_EQ(table.GetBuildableUnlocked(4, true), (Configs{second.get(), first.get(), added.get()}));
    // Without the featured filter the built-in records come in the order they were added, whatever
    // their priority.
    EXPECT_EQ(table.GetBuildableUnlocked(4, false), (Configs{first.get(), second.get(), other.get()}));
    EXPECT_TRUE(table.GetBuildableUnlocked(3, false).empty());

    // A blueprint bars the unlock but not the increase, so the order is second, blueprinted,
    // first, added. The two records of priority 1 keep the order in which they were added.
    const auto featured = table.GetBuildLimitIncrements(4, true);
    ASSERT_EQ(featured.size(), 4u);
    EXPECT_EQ(featured[0].first, second.get());
    EXPECT_EQ(featured[0].second, 2);
    EXPECT_EQ(featured[3].first, added.get());
    EXPECT_EQ(table.GetBuildLimitIncrements(4, false).size(), 4u);  // the not featured one, not the added one
    EXPECT_TRUE(table.GetBuildLimitIncrements(1, true).empty());

    // Found by id, built-in records first; none for an unknown buildable.
    auto sameId = Entry("added");
    // A different object with the same id finds the record, and the result is the very address
    // handed in.
    EXPECT_EQ(table.GetLevelingData(sameId.get()), &addedRecord);
    EXPECT_EQ(table.GetLevelingData(Entry("unknown").get()), nullptr);
    EXPECT_EQ(table.GetLevelingData(nullptr), nullptr);
}

TEST(BuildableLevelRewardTable, LoadsFromThePackAndRefusesBadLevels) {
    testing::TestPack pack;
    {
        const auto loaded = ContentPack::Load(pack.Root());
        const BuildableLevelRewardTable* table = loaded->Get<BuilderConfigInfo>()->LevelingData();
        ASSERT_NE(table, nullptr);
        ASSERT_FALSE(table->Buildables().empty());
        const BuildableLevelingData* desk = table->Buildables().front();
        ASSERT_NE(desk->Buildable(), nullptr);
        EXPECT_EQ(desk->Buildable()->Id(), "checkin_desk");
        EXPECT_FALSE(desk->Unlimited());
        EXPECT_EQ(desk->GetBuildLimit(3), 4);
    }
    // The value is changed in the first limit of the first buildable, and the field path expected
    // below counts from zero in the same way.
    pack.Edit("builder/buildable_level_rewards.json", [](nlohmann::json& table) {
        table["buildables"][0]["buildLimitsPerLevel"][0]["buildLimit"] = -1;
    });
    pack.ExpectRefused("buildables[0].buildLimitsPerLevel[0].buildLimit", "");
}

}  // namespace
}  // namespace airport

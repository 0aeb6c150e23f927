// The game-wide relationship rules: percentage and delay rankings (also from lists that are not
// descending), what a ranking requires, the relationship change by matrix with the clamp of the
// relationship, and the pack's refusal of rules it could not serve.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/Debug.h"
#include "engine/ScriptableObject.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/AirlineRelationshipInfoTestAccess.h"
#include "game/data/config/support/TestPack.h"

namespace airport {

namespace {

using airport::testing::TestPack;
using nlohmann::json;

// Builds one level per ranking, from enum value 0 (A+) to 6 (F), and lowers the change by one at
// each step: Levels(10) gives A+ 10, A 9, B 8 and F 4. The bases 10, 20 and 30 used below are far
// enough apart that their changes do not overlap, so a returned change identifies both the matrix
// and the ranking that served the call.
std::vector<RelationshipLevel> Levels(int32_t base) {
    std::vector<RelationshipLevel> levels;
    for (int r = 0; r <= 6; ++r) levels.emplace_back(static_cast<Ranking>(r), base - r);
    return levels;
}

class RelationshipRules : public ::testing::Test {
protected:
    // gtest runs this before each test on a new fixture object, so a test may replace the bounds
    // and matrices, as the crossed-bounds and validation tests do, without affecting the others.
    void SetUp() override {
        info_ = engine::ScriptableObject::CreateInstance<AirlineRelationshipInfo>();
        // Ranges 0..99 (changes 10..4), 100..199 (20..14), 300..400 (30..24): 200..299 is a gap.
        AirlineRelationshipInfoTestAccess::Set(*info_, 0, 400, 0.125f,
                                               {RelationshipMatrix(0, 99, Levels(10)), RelationshipMatrix(100, 199, Levels(20)),
                                                RelationshipMatrix(300, 400, Levels(30))});
    }
    std::unique_ptr<AirlineRelationshipInfo> info_;
};

// With 0.6 the list is A 95, B 77.5, C 60, D 40, E 20 and F 0. A and F stay fixed while the four
// between them move with the coefficient. A+ has no entry, which matters for the lookup in
// WhatARankingRequires.
TEST_F(RelationshipRules, PercentageThresholdsFollowTheCoefficient) {
    const auto rankings = AirlineRelationshipInfo::GenerateRankings(0.6f);
    ASSERT_EQ(rankings.size(), 6u);
    const Ranking order[] = {Ranking::A, Ranking::B, Ranking::C, Ranking::D, Ranking::E, Ranking::F};
    // The expected values repeat the arithmetic in float because the checks below use exact
    // equality. 0.6f * 100.0f rounds to slightly more than 60, so a literal 60.0f would not match.
    const float p = 0.6f * 100.0f;
    const float minimums[] = {95.0f, (p + 95.0f) * 0.5f, p, 2.0f * p / 3.0f, p / 3.0f, 0.0f};
    for (size_t i = 0; i < rankings.size(); ++i) {
        EXPECT_EQ(rankings[i].Ranking(), order[i]) << i;
        EXPECT_EQ(rankings[i].MinValue(), minimums[i]) << i;
    }
}

TEST_F(RelationshipRules, RankingByValueTakesTheHighestThresholdReached) {
    struct Case {
        float value;
        Ranking expected;
    };
    // k = 0.5: A 95, B 72.5, C 50, D 33.3, E 16.7, F 0.
    for (const Case& c : {Case{100.0f, Ranking::A}, Case{95.0f, Ranking::A}, Case{94.9f, Ranking::B}, Case{72.5f, Ranking::B},
                          Case{72.4f, Ranking::C}, Case{50.0f, Ranking::C}, Case{49.9f, Ranking::D}, Case{33.4f, Ranking::D},
                          Case{20.0f, Ranking::E}, Case{0.0f, Ranking::F}, Case{-1.0f, Ranking::F},
                          Case{std::numeric_limits<float>::quiet_NaN(), Ranking::F}}) {
        // The four getters must agree, since each ranks a percentage by the same thresholds. 94.9
        // misses 95 but reaches 72.5, hence B. -1 reaches no minimum and NaN compares false with
        // every one, so both end at the last entry, F.
        EXPECT_EQ(info_->GetRankingByWear(c.value, 0.5f), c.expected) << c.value;
        EXPECT_EQ(info_->GetRankingByCompletion(c.value, 0.5f), c.expected) << c.value;
        EXPECT_EQ(info_->GetRankingByService(c.value, 0.5f), c.expected) << c.value;
        EXPECT_EQ(info_->GetRankingByPassengerPercentage(c.value, 0.5f), c.expected) << c.value;
    }
}

TEST_F(RelationshipRules, ListsThatAreNotDescendingFollowTheWalkNotTheHighestThreshold) {
    // k = 1.2: A 95, B 107.5, C 120, D 80, E 40, F 0. Anything from 95 is A: B and C are unreachable.
    struct Case {
        float value;
        Ranking expected;
    };
    // At 110 the value also reaches B's 107.5, but A stands first in the list and wins. At 94 the
    // walk passes 95, 107.5 and 120 and stops at D, because 80 is reached and the predecessor's
    // 120 lies above the value.
    for (const Case& c : {Case{130.0f, Ranking::A}, Case{110.0f, Ranking::A}, Case{95.0f, Ranking::A}, Case{94.0f, Ranking::D},
                          Case{81.0f, Ranking::D}, Case{79.0f, Ranking::E}, Case{-5.0f, Ranking::F}})
        EXPECT_EQ(info_->GetRankingByWear(c.value, 1.2f), c.expected) << c.value;

    // A hand-made list rising from the start: the first minimum reached whose predecessor is
    // above the value; none qualifies below every minimum, or above a rising pair: the last.
    const std::vector<RankingByFloats> rising = {{Ranking::A, 10.0f}, {Ranking::B, 20.0f}, {Ranking::C, 30.0f}};
    // 15 reaches the first minimum, 10, which has no predecessor to compare with, so the walk ends
    // there. 25 ends there too, although it also reaches B's 20.
    EXPECT_EQ(AirlineRelationshipInfo::GetRankingByValue(15.0f, rising), Ranking::A);
    EXPECT_EQ(AirlineRelationshipInfo::GetRankingByValue(25.0f, rising), Ranking::A);
    // 5 is below 10, 20 and 30, so the last entry answers, even though its minimum is the farthest
    // from the value.
    EXPECT_EQ(AirlineRelationshipInfo::GetRankingByValue(5.0f, rising), Ranking::C);
    // An empty list has no last entry to fall back on, so F is the fixed answer.
    EXPECT_EQ(AirlineRelationshipInfo::GetRankingByValue(1.0f, {}), Ranking::F);
}

TEST_F(RelationshipRules, TardinessRanksDelaysAndACancelledFlightIsF) {
    // k = 0.75, o = 0.125: F 4500, E 3375, D 2250, C 1687.5, B about 742, A 300, A+ 0.
    const float k = 0.75f;
    // This list runs from the worst ranking to the best, the reverse of the percentage list,
    // because a larger value is worse here. The minimums still descend, so the first one that the
    // delay reaches decides.
    const auto rankings = info_->GenerateRankingsForTardiness(k);
    ASSERT_EQ(rankings.size(), 7u);
    const Ranking order[] = {Ranking::F, Ranking::E, Ranking::D, Ranking::C, Ranking::B, Ranking::A, Ranking::APlus};
    // For B: (0.75 + 0.92) * -0.5 is -0.835, and 0.165 * 4500 gives about 742.5. It stays an
    // expression so that the float rounding matches the exact comparison below.
    const float minimums[] = {4500.0f, 3375.0f, 2250.0f, 1687.5f, (1.0f + (k + 0.92f) * -0.5f) * 4500.0f, 300.0f, 0.0f};
    for (size_t i = 0; i < rankings.size(); ++i) {
        EXPECT_EQ(rankings[i].Ranking(), order[i]) << i;
        EXPECT_EQ(rankings[i].MinValue(), minimums[i]) << i;
    }
    struct Case {
        float delay;
        Ranking expected;
    };
    // 800 and 700 lie on either side of B's minimum of about 742.5. A flight that is 30 early
    // reaches no minimum, not even A+'s 0, and gets A+ as the last entry.
    for (const Case& c : {Case{5000.0f, Ranking::F}, Case{4500.0f, Ranking::F}, Case{4499.0f, Ranking::E}, Case{3375.0f, Ranking::E},
                          Case{3374.0f, Ranking::D}, Case{2250.0f, Ranking::D}, Case{2249.0f, Ranking::C}, Case{1687.5f, Ranking::C},
                          Case{1687.0f, Ranking::B}, Case{800.0f, Ranking::B}, Case{700.0f, Ranking::A}, Case{300.0f, Ranking::A},
                          Case{299.0f, Ranking::APlus}, Case{0.0f, Ranking::APlus}, Case{-30.0f, Ranking::APlus}})
        EXPECT_EQ(info_->GetRankingByTardiness(c.delay, false, k), c.expected) << c.delay;
    // The cancelled flag overrides the delay: the same -30 and 0 that earn A+ above give F here.
    EXPECT_EQ(info_->GetRankingByTardiness(-30.0f, true, k), Ranking::F);
    EXPECT_EQ(info_->GetRankingByTardiness(0.0f, true, k), Ranking::F);
}

TEST_F(RelationshipRules, WhatARankingRequires) {
    // The coefficients include 0 and a value above 1 to show that F, A and A+ keep their delay
    // limits whatever the coefficient is, as does the 95 percent for A. C follows the coefficient:
    // 0.5 asks for 50 percent.
    for (float k : {0.0f, 0.5f, 0.93f, 1.4f}) {
        EXPECT_EQ(info_->GetTimelinessByRanking(k, Ranking::F), 4500.0f) << k;
        EXPECT_EQ(info_->GetTimelinessByRanking(k, Ranking::A), 300.0f) << k;
        EXPECT_EQ(info_->GetTimelinessByRanking(k, Ranking::APlus), 0.0f) << k;
        // Index 3 is C in the worst-to-best order F, E, D, C, so this ties the single lookup to
        // the generated list.
        EXPECT_EQ(info_->GetTimelinessByRanking(k, Ranking::C), info_->GenerateRankingsForTardiness(k)[3].MinValue()) << k;
        EXPECT_EQ(AirlineRelationshipInfo::GetRankingMinimumValueForRanking(k, Ranking::A), 95.0f) << k;
        EXPECT_EQ(AirlineRelationshipInfo::GetRankingMinimumValueForRanking(k, Ranking::C), k * 100.0f) << k;
    }
    // The capture has to exist before the call below, or the error would be logged with nothing to
    // record it.
    engine::LogCapture logs;
    // The percentage list starts at A, so a search for A+ finds nothing: the call logs an error
    // and returns 0 instead of throwing.
    EXPECT_EQ(AirlineRelationshipInfo::GetRankingMinimumValueForRanking(0.5f, Ranking::APlus), 0.0f);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, AirlineRelationshipInfo::kNoRankingFound));
}

TEST_F(RelationshipRules, TheRelationshipIsClampedAndServedByTheMatrixHoldingIt) {
    struct Case {
        float relationship;
        int32_t change;  // for ranking B (base - 2)
    };
    // -50 is raised to 0 and served by the first range, 10 - 2 = 8; 450 is lowered to 400 and
    // gives 30 - 2 = 28. Both bounds of a range belong to it: 99 still gives 8, and 100 already
    // gives 18.
    for (const Case& c : {Case{0.0f, 8}, Case{99.0f, 8}, Case{100.0f, 18}, Case{-50.0f, 8}, Case{400.0f, 28},
                          Case{450.0f, 28}, Case{350.0f, 28}}) {
        // A new capture for each case keeps an error from one relationship out of the check for
        // the next.
        engine::LogCapture logs;
        EXPECT_EQ(info_->GetComfortChange(c.relationship, Ranking::B), c.change) << c.relationship;
        EXPECT_TRUE(logs.Messages(engine::LogType::Error).empty()) << c.relationship;
    }
}

TEST_F(RelationshipRules, ARelationshipInAGapIsLoggedAndServedByTheHighestRange) {
    engine::LogCapture logs;
    // 250 lies within 0..400, so the clamp leaves it alone, yet no range holds it. The 300..400
    // matrix answers with its A+ change, 30, and the logged text carries the relationship.
    EXPECT_EQ(info_->GetComfortChange(250.0f, Ranking::APlus), 30);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, std::string(AirlineRelationshipInfo::kBoundsNotFound) + "250"));
    logs.Clear();
    // The relationship is a float while the bounds are whole numbers, so 199.5 is already past 199
    // and falls in the gap. The highest range gives 30 - 1 = 29 for A.
    EXPECT_EQ(info_->GetComfortChange(199.5f, Ranking::A), 29);
    EXPECT_TRUE(logs.Contains(engine::LogType::Error, std::string(AirlineRelationshipInfo::kBoundsNotFound) + "199.5"));
}

TEST_F(RelationshipRules, CrossedBoundsLetTheMinimumWinAndAMissingLevelFails) {
    AirlineRelationshipInfoTestAccess::Set(*info_, 150, 50, 0.0f,
                                           {RelationshipMatrix(0, 99, Levels(10)), RelationshipMatrix(100, 199, {RelationshipLevel(Ranking::A, 3)})});
    // The resulting 150 falls in 100..199, whose only level is A with a change of 3.
    EXPECT_EQ(info_->GetComfortChange(0.0f, Ranking::A), 3);  // 0 -> 50 (max) -> 150 (min)
    try {
        // 120 also ends at 150 after the clamp, so it meets the matrix that has no D. A missing
        // level throws, unlike a missing range, which is logged and served.
        info_->GetComfortChange(120.0f, Ranking::D);
        FAIL() << "a missing level served";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Couldn't find Ranking D");
    }
}

TEST(RelationshipRulesPack, TheDefaultPackHoldsRulesForEveryRanking) {
    std::unique_ptr<ContentPack> pack = ContentPack::Load(testing::DefaultContentRoot().string());
    const auto* rules = pack->Get<AirlineRelationshipInfo>();
    ASSERT_NE(rules, nullptr);
    EXPECT_LT(rules->MinRelationship(), rules->MaxRelationship());
    // The refusal table below holds the other half of this rule: a pack with an influence of 0
    // does not load.
    EXPECT_NE(rules->RelationshipInfluence(), 0.0f);
    for (int r = 0; r <= 6; ++r) {
        const auto ranking = static_cast<Ranking>(r);
        // The sweep starts 10 below the minimum and ends 10 above the maximum, so it passes
        // through the clamp at both ends as well as the ranges between them.
        for (int32_t relationship = rules->MinRelationship() - 10; relationship <= rules->MaxRelationship() + 10; relationship += 5) {
            engine::LogCapture logs;
            rules->GetTimelinessChange(static_cast<float>(relationship), ranking);
            // Only the timeliness matrix has a level for A+. The other three start at A, and
            // asking them for A+ would throw for the missing level.
            if (ranking != Ranking::APlus) {
                rules->GetComfortChange(static_cast<float>(relationship), ranking);
                rules->GetMandatoryCompletionChange(static_cast<float>(relationship), ranking);
                rules->GetServicesChange(static_cast<float>(relationship), ranking);
            }
            EXPECT_TRUE(logs.Messages(engine::LogType::Error).empty()) << relationship;
        }
    }
}

// One row of the table: the edit breaks a valid rules file in one place, and field and reason are
// what the refusal must report. An empty reason leaves only the field to tell the case.
struct RulesRefusal {
    const char* name;
    std::function<void(json&)> edit;
    std::string field;
    std::string reason;
};

class RelationshipRulesRefusal : public ::testing::TestWithParam<RulesRefusal> {};

// The edit has to come before ExpectRefused, which needs the broken file in place.
TEST_P(RelationshipRulesRefusal, IsRefusedNamingTheAsset) {
    TestPack pack;
    pack.Edit("AirlineRelationshipInfo.json", GetParam().edit);
    pack.ExpectRefused(GetParam().field, GetParam().reason, "AirlineRelationshipInfo.json");
}

// The comfort levels run from A to F, so erasing index 5 removes F; the timeliness levels start
// with A+, so erasing index 0 removes that one. The last argument turns each row's name into the
// test's suffix, which gtest requires to be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Table, RelationshipRulesRefusal,
    ::testing::Values(
        RulesRefusal{"ComfortMatrixWithoutF", [](json& j) { j["comfortMatrix"][1]["level"].erase(5); }, "comfortMatrix[1].level",
                     "asset 'airline_relationship_info' has no level for the ranking F"},
        RulesRefusal{"TimelinessWithoutAPlus", [](json& j) { j["timelinessMatrix"][0]["level"].erase(0); },
                     "timelinessMatrix[0].level", "no level for the ranking APlus"},
        RulesRefusal{"ServicesMatrixEmpty", [](json& j) { j["mandatoryServicesMatrix"] = json::array(); }, "mandatoryServicesMatrix",
                     "must not be empty"},
        RulesRefusal{"CompletionMatrixMissing", [](json& j) { j.erase("mandatoryCompletionMatrix"); }, "mandatoryCompletionMatrix", ""},
        RulesRefusal{"RangeNotAPair", [](json& j) { j["comfortMatrix"][0]["relationship"] = {0}; }, "comfortMatrix[0].relationship",
                     "expected [lowest, highest]"},
        RulesRefusal{"UnknownRanking", [](json& j) { j["comfortMatrix"][0]["level"][0]["requirement"] = "G"; },
                     "comfortMatrix[0].level[0].requirement", "unknown value 'G'"},
        RulesRefusal{"InfluenceZero", [](json& j) { j["relationshipInfluence"] = 0; }, "relationshipInfluence", "must not be 0"}),
    [](const ::testing::TestParamInfo<RulesRefusal>& info) { return std::string(info.param.name); });

TEST_F(RelationshipRules, ValidationChainsTheRangesAndBringsEachMatrixToOneLevelPerRanking) {
    // Eight levels are two more than a comfort matrix keeps: A+ to F at positions 0 to 6, then a
    // second F whose change of 99 would stand out if it survived.
    std::vector<RelationshipLevel> eight;
    for (int i = 0; i < 7; ++i) eight.emplace_back(static_cast<Ranking>(i), i);
    eight.emplace_back(Ranking::F, 99);
    AirlineRelationshipInfoTestAccess::Set(*info_, 0, 400, 0.0f,
                                           {RelationshipMatrix(5, 99, {RelationshipLevel(Ranking::F, -4), RelationshipLevel(Ranking::E, -2)}),
                                            RelationshipMatrix(150, 199, eight), RelationshipMatrix(300, 400, Levels(30))});
    // The ranges go in as 5..99, 150..199 and 300..400. Each lower bound is rewritten to the
    // previous upper bound plus one, so they come out as 0..99, 100..199 and 200..400 with no gap
    // left.
    info_->OnValidate();
    const auto& comfort = info_->ComfortMatrix();
    ASSERT_EQ(comfort.size(), 3u);
    EXPECT_EQ(comfort[0].MinRelationship(), 0) << "the first range starts at 0";
    EXPECT_EQ(comfort[1].MinRelationship(), 100) << "right after the previous upper bound";
    EXPECT_EQ(comfort[2].MinRelationship(), 200);
    EXPECT_EQ(comfort[2].MaxRelationship(), 400) << "upper bounds are the designer's";
    for (const RelationshipMatrix& matrix : comfort) EXPECT_EQ(matrix.Level().size(), 6u);
    // Kept levels stay as they were; appended ones ask for the ranking of their position.
    EXPECT_EQ(comfort[0].Level()[0].Requirement(), Ranking::F);
    // The change of -2 given above survives, which shows that a short list is extended and not
    // rebuilt.
    EXPECT_EQ(comfort[0].Level()[1].RelationshipChange(), -2);
    // Position 2 is cast to the ranking with enum value 2, which is B. The positions count from
    // A+, so the sixth level, position 5, asks for E.
    EXPECT_EQ(comfort[0].Level()[2].Requirement(), Ranking::B);
    EXPECT_EQ(comfort[0].Level()[5].Requirement(), Ranking::E);
    EXPECT_EQ(comfort[0].Level()[5].RelationshipChange(), 0);
    EXPECT_EQ(comfort[1].Level().back().Requirement(), Ranking::E) << "the levels beyond six go from the end";

    RelationshipMatrix timeliness(0, 10, {});
    // Starting from no levels, a count of 7 fills positions 0 to 6, and the last one is F.
    timeliness.Validate(-1, 7);
    ASSERT_EQ(timeliness.Level().size(), 7u);
    EXPECT_EQ(timeliness.Level()[6].Requirement(), Ranking::F);
    timeliness.TruncateLevels(2);
    EXPECT_EQ(timeliness.Level().size(), 2u);
    // InitLevels only adds up to the count it is given. With two levels present, a count of 1
    // changes nothing; shortening is left to TruncateLevels.
    timeliness.InitLevels(1);
    EXPECT_EQ(timeliness.Level().size(), 2u) << "nothing to add";
}

}  // namespace
}  // namespace airport

// Airlines: the default pack's airlines, banner addresses and logo ids (one path segment, encoded
// in the address), haul eligibility, the satisfaction and penalty factors (a 32-bit quotient added
// in 64 bits), the contract variables, the threshold rewards, and the pack's refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "game/services/airlines/PlayerAirlinesData.h"
#include "engine/ScriptableObject.h"
#include "game/data/core/GameData.h"
#include "game/data/core/SubsidiaryExtensions.h"
#include "game/data/config/Airline.h"
#include "game/data/config/AirlinePaxSatisfaction.h"
#include "game/data/config/AirlineRelationshipInfo.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/support/AirlineRelationshipInfoTestAccess.h"
#include "game/data/config/support/TestPack.h"

namespace airport {

// Writes the fields of an Airline directly, so a test can set values without loading a pack. It
// stands outside the unnamed namespace because a type in there could not be named by a friend
// declaration in another file.
struct AirlineTestAccess {
    // Going round the pack matters here: the refusal table at the end shows that a pack with a
    // banner such as "a/b.png" is refused, so the getters' own fallback could not be reached
    // through a load.
    static void Banners(Airline& airline, std::string longBanner, std::string shortBanner) {
        airline._longBanner = std::move(longBanner);
        airline._shortBanner = std::move(shortBanner);
    }
    // Each factor comes as a pair, the base value and then its cap, first for satisfaction and
    // then for the penalty.
    static void Factors(Airline& airline, double satisfaction, double satisfactionMax, double penalty, double penaltyMax) {
        airline._satisfactionFactor = satisfaction;
        airline._satisfactionFactorMax = satisfactionMax;
        airline._penaltyFactor = penalty;
        airline._penaltyFactorMax = penaltyMax;
    }
};

namespace {

using airport::testing::TestPack;
using nlohmann::json;

// The expected prefix is built from Airline's own constants, so a change of address moves the
// expectations with it and the tests still check what follows: the file name and its encoding.
const std::string kBase = std::string(Airline::kImageBucketBaseAddress) + std::string(Airline::kBannerPath);

TEST(AirlineConfig, TheDefaultPackHasThreeAirlinesWithTheirExpectationsAndLooks) {
    // Loading fills the static GameData that the rest of the test reads, so a failed load has to
    // stop the test here.
    ASSERT_TRUE(LoadContentPackIntoGameData(testing::DefaultContentRoot().string()).ok);
    ASSERT_GE(GameData::AllAirlines().size(), 3u);
    // Both sets drop duplicates. Their sizes therefore count distinct subsidiaries and distinct
    // expectation assets, the latter compared by pointer and not by content.
    std::set<Subsidiary> subsidiaries;
    std::set<const AirlinePaxSatisfaction*> expectations;
    for (const Airline* airline : GameData::AllAirlines()) {
        ASSERT_NE(airline, nullptr);
        // Adds the airline's id to any failure in this pass of the loop, since the checks
        // themselves do not say which airline they looked at.
        SCOPED_TRACE(airline->Id());
        EXPECT_FALSE(airline->BaseName().empty());
        EXPECT_EQ(airline->ToString(), airline->BaseName());
        EXPECT_FALSE(airline->ShortId().empty());
        ASSERT_NE(airline->PaxSatisfaction(), nullptr);
        EXPECT_NE(airline->PassengerVisual(), nullptr);
        EXPECT_FALSE(airline->AircraftModelProbabilities().empty());
        EXPECT_TRUE(airline->HasShortHaul() || airline->HasMediumHaul() || airline->HasLongHaul());
        // rfind with position 0 can match only at the start of the string, so a result of 0 means
        // the address begins with the prefix.
        EXPECT_EQ(airline->LongBannerURL().rfind(kBase, 0), 0u);
        EXPECT_EQ(airline->RelationshipThresholdRewards().Items().size(), 10u);
        subsidiaries.insert(airline->SubsidiaryType());
        expectations.insert(airline->PaxSatisfaction());
    }
    // The count is exact while the number of airlines is only a lower bound: a fourth airline may
    // join, but it has to share one of three subsidiaries.
    EXPECT_EQ(subsidiaries.size(), 3u);
    EXPECT_GE(expectations.size(), 3u);
    const Airline* horizon = GameData::GetAirline("airline_horizon");
    ASSERT_NE(horizon, nullptr);
    EXPECT_EQ(horizon->LongBannerURL(), kBase + "T_AirlineBanner_Horizon_Long.png");
    EXPECT_EQ(horizon->RelationshipThresholdRewards().Item(2), 15);
    EXPECT_EQ(horizon->WorthRelationshipThreshold(), 125);
    // Loading the pack also registers the relationship rules in PlayerAirlinesData. The factor and
    // contract tests below put their own rules in the same place.
    ASSERT_NE(PlayerAirlinesData::RelationshipInfo(), nullptr);
}

TEST(AirlineConfig, BannerAddressesUsePlaceholdersAndEncodeTheFileName) {
    auto airline = engine::ScriptableObject::CreateInstance<Airline>();
    struct Case {
        std::string configured;
        std::string longUrl;
        std::string shortUrl;
    };
    // A blank name gives the placeholder even when it is made of spaces, while a space inside a
    // name becomes %20. Characters with a meaning in an address are escaped, the percent sign
    // included, and UTF-8 text is escaped byte by byte, so the two bytes of one accented letter
    // become %C3%A9.
    for (const Case& c : {
             Case{"", kBase + "T_AirlineBanner_Placeholder_Long.png", kBase + "T_AirlineBanner_Placeholder_Short.png"},
             Case{"   ", kBase + "T_AirlineBanner_Placeholder_Long.png", kBase + "T_AirlineBanner_Placeholder_Short.png"},
             Case{"Blue Sky.png", kBase + "Blue%20Sky.png", kBase + "Blue%20Sky.png"},
             Case{"a?b#c&d=%.png", kBase + "a%3Fb%23c%26d%3D%25.png", kBase + "a%3Fb%23c%26d%3D%25.png"},
             Case{"caf\xC3\xA9.png", kBase + "caf%C3%A9.png", kBase + "caf%C3%A9.png"},
             // Not one path segment: the placeholder, never the name.
             Case{"../secret.png", kBase + "T_AirlineBanner_Placeholder_Long.png", kBase + "T_AirlineBanner_Placeholder_Short.png"},
             Case{"a/b.png", kBase + "T_AirlineBanner_Placeholder_Long.png", kBase + "T_AirlineBanner_Placeholder_Short.png"},
             Case{"a\\b.png", kBase + "T_AirlineBanner_Placeholder_Long.png", kBase + "T_AirlineBanner_Placeholder_Short.png"},
             Case{"a\nb.png", kBase + "T_AirlineBanner_Placeholder_Long.png", kBase + "T_AirlineBanner_Placeholder_Short.png"},
         }) {
        // The same name goes into both fields, so the two addresses differ only where the long and
        // the short placeholder step in.
        AirlineTestAccess::Banners(*airline, c.configured, c.configured);
        EXPECT_EQ(airline->LongBannerURL(), c.longUrl) << c.configured;
        EXPECT_EQ(airline->ShortBannerURL(), c.shortUrl) << c.configured;
    }
}

TEST(AirlineConfig, OnlyOnePathSegmentIsASafeName) {
    // Single dots, spaces and a tilde are allowed; a space is left to the encoding of the address.
    for (const char* good : {"a", "T_Banner.png", "x.y.z", "with space", "~tilde"}) EXPECT_TRUE(Airline::IsSinglePathSegment(good)) << good;
    // Two dots in a row are refused wherever they stand, so "a..b" fails although it climbs
    // nowhere. Control characters fail as well, including 0x7F, which lies above the printable
    // range. That escape ends its string because a hex escape would swallow any hex digits after
    // it.
    for (const char* bad : {"", ".", "..", "a/b", "/abs", "a\\b", "a..b", "..hidden", "tab\there", "del\x7F"})
        EXPECT_FALSE(Airline::IsSinglePathSegment(bad)) << bad;
}

TEST(AirlineConfig, HaulEligibilityAndGeneralAviationIsOutOfRange) {
    TestPack pack;
    // The middle flag differs from its neighbours, so an answer taken from the wrong flag for
    // medium haul would show.
    pack.Edit("airlines/airline_horizon.json", [](json& j) {
        j["hasShortHaul"] = true;
        j["hasMediumHaul"] = false;
        j["hasLongHaul"] = true;
    });
    std::unique_ptr<ContentPack> loaded = ContentPack::Load(pack.Root());
    // The cast gives null both when the id is absent and when the asset is of another type, and
    // the assertion below stops the test in either case.
    auto* airline = dynamic_cast<Airline*>(loaded->Find("airline_horizon"));
    ASSERT_NE(airline, nullptr);
    EXPECT_TRUE(airline->IsHaulEligible(HaulType::ShortHaul));
    EXPECT_FALSE(airline->IsHaulEligible(HaulType::MediumHaul));
    EXPECT_TRUE(airline->IsHaulEligible(HaulType::LongHaul));
    try {
        // No flag exists for general aviation, so the call throws instead of answering false. The
        // message has to name the parameter, 'type'.
        airline->IsHaulEligible(HaulType::GeneralAviation);
        FAIL() << "general aviation answered";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("'type'"), std::string::npos);
    }
}

TEST(AirlineConfig, FactorsAddA32BitQuotientIn64BitsAndStopAtTheirCaps) {
    auto rules = engine::ScriptableObject::CreateInstance<AirlineRelationshipInfo>();
    // 3 is the divisor of the relationship in both factors. It is chosen because 1 / 3 has no
    // exact binary form, so single and double precision give different results.
    AirlineRelationshipInfoTestAccess::Set(*rules, 0, 500, 3.0f);
    PlayerAirlinesData::SetRelationshipInfo(rules.get());
    auto airline = engine::ScriptableObject::CreateInstance<Airline>();
    AirlineTestAccess::Factors(*airline, 0.1, 1.0, 0.2, 5.0);
    // 1 / 3 in single precision, widened: not the double third.
    const double third = static_cast<double>(1.0f / 3.0f);
    // The single-precision third is about 0.33333334, so the sum is about 0.43333334 and not
    // 0.43333333. Doing the division in double would break this exact comparison.
    EXPECT_EQ(airline->SatisfactionFactor(1), 0.1 + third);
    EXPECT_NE(airline->SatisfactionFactor(1), 0.1 + 1.0 / 3.0);
    EXPECT_EQ(airline->PenaltyFactor(1), 0.2 + third);
    // 3000 / 3 adds 1000, far beyond both caps, so each factor returns its own cap.
    EXPECT_EQ(airline->SatisfactionFactor(3000), 1.0);
    EXPECT_EQ(airline->PenaltyFactor(3000), 5.0);
    // -3 / 3 takes 1 away and leaves about -0.8. Only the upper end is capped: the factor may go
    // negative, and the relationship is not raised to the rules' minimum of 0 first.
    EXPECT_EQ(airline->PenaltyFactor(-3), 0.2 - 1.0);
    for (int32_t r : {0, 100, 500, 100000}) EXPECT_LE(airline->SatisfactionFactor(r), 1.0) << r;
}

TEST(AirlineConfig, ContractVariablesInterpolateByTheRelationshipsPosition) {
    auto rules = engine::ScriptableObject::CreateInstance<AirlineRelationshipInfo>();
    // With the range 100..300, a relationship's position is (relationship - 100) / 200, held
    // between 0 and 1.
    AirlineRelationshipInfoTestAccess::Set(*rules, 100, 300, 1.0f);
    PlayerAirlinesData::SetRelationshipInfo(rules.get());
    AirlineContractObjectiveParameters objective;
    objective._variableMin = 2.0f;
    objective._variableMax = 6.0f;
    AirlineContractPrerequisiteParameters prerequisite;
    prerequisite._variableMin = 1.5f;
    prerequisite._variableMax = 4.75f;
    struct Case {
        int32_t relationship;
        float objective;
        int32_t prerequisite;
    };
    // 250 sits at 0.75: the objective gets 2 + 0.75 * 4 = 5, and the prerequisite gets 1.5 + 0.75
    // * 3.25 = 3.9375, rounded down to 3. 50 and 900 lie outside the range and give the same
    // results as 100 and 300.
    for (const Case& c : {Case{100, 2.0f, 1}, Case{50, 2.0f, 1}, Case{200, 4.0f, 3}, Case{300, 6.0f, 4}, Case{900, 6.0f, 4},
                          Case{250, 5.0f, 3}}) {
        EXPECT_EQ(objective.GetVariable(c.relationship), c.objective) << c.relationship;
        EXPECT_EQ(prerequisite.GetVariable(c.relationship), c.prerequisite) << c.relationship;
    }
    // Equal bounds: the minimum (rounded down for the prerequisite).
    AirlineRelationshipInfoTestAccess::Set(*rules, 200, 200, 1.0f);
    // The new bounds take effect without registering the rules again, because PlayerAirlinesData
    // refers to the same object. A range of width 0 would mean dividing by zero, so the minimum is
    // returned even for 900.
    EXPECT_EQ(objective.GetVariable(900), 2.0f);
    EXPECT_EQ(prerequisite.GetVariable(900), 1);
    // A negative minimum rounds down, not toward zero; an infinite one is the smallest integer.
    prerequisite._variableMin = -1.5f;
    // The bounds are still equal, so the minimum alone decides: -1.5 becomes -2, where a plain
    // integer cast would give -1.
    EXPECT_EQ(prerequisite.GetVariable(0), -2);
    prerequisite._variableMin = INFINITY;
    // C++ leaves the conversion of a float outside the integer's range undefined, so this pins one
    // definite result, and it is the smallest integer even though the infinity is positive.
    EXPECT_EQ(prerequisite.GetVariable(0), INT32_MIN);
}

TEST(AirlineConfig, SubsidiaryNamesByKeyAndNoneForOtherValues) {
    // The cast makes a value that has no name. The answer is an empty string, not an exception.
    EXPECT_EQ(SubsidiaryExtensions::SubsidiaryToString(static_cast<Subsidiary>(7)), "");
}

// One row of the table: the edit spoils a valid airline file in one place, and the refusal must
// then report this field and reason.
struct AirlineRefusal {
    const char* name;
    std::function<void(json&)> edit;
    std::string field;
    std::string reason;
};

class AirlineRefused : public ::testing::TestWithParam<AirlineRefusal> {};

// Each row gets its own TestPack, so the edits do not add up from one row to the next.
TEST_P(AirlineRefused, WithFileFieldAndReason) {
    TestPack pack;
    pack.Edit("airlines/airline_swiftjet.json", GetParam().edit);
    pack.ExpectRefused(GetParam().field, GetParam().reason, "airline_swiftjet.json");
}

// A reversed range is reported on the maximum, although the edit raises the minimum to 9, because
// the maximum is the field checked against the other. The misspelt key is refused under its own
// name, so an unknown field does not pass unnoticed. An empty logo id is refused here, whereas the
// banner getters answer an empty name with a placeholder.
INSTANTIATE_TEST_SUITE_P(
    Table, AirlineRefused,
    ::testing::Values(
        AirlineRefusal{"BannerClimbsOut", [](json& j) { j["longBanner"] = "../../etc/passwd"; }, "longBanner", "one path segment"},
        AirlineRefusal{"BannerWithSlash", [](json& j) { j["shortBanner"] = "banners/short.png"; }, "shortBanner", "one path segment"},
        AirlineRefusal{"BannerWithBackslash", [](json& j) { j["longBanner"] = "a\\b.png"; }, "longBanner", "one path segment"},
        AirlineRefusal{"BannerWithControl", [](json& j) { j["longBanner"] = "a\rb.png"; }, "longBanner", "one path segment"},
        AirlineRefusal{"LogoWithSlash", [](json& j) { j["spriteId"] = "../Icons/x"; }, "spriteId", "one path segment"},
        AirlineRefusal{"LargeLogoEmpty", [](json& j) { j["spriteLargeId"] = ""; }, "spriteLargeId", "one path segment"},
        AirlineRefusal{"RegularRangeReversed", [](json& j) { j["minFlightsPerContractRegular"] = 9; }, "maxFlightsPerContractRegular",
                       "must not be below its minimum"},
        AirlineRefusal{"CharterRangeWithoutStep", [](json& j) { j["flightCountDeltaCharter"] = 0; }, "flightCountDeltaCharter",
                       "at least 1"},
        AirlineRefusal{"NegativeUnlockPrice", [](json& j) { j["unlockPrice"] = -1; }, "unlockPrice", "must not be negative"},
        AirlineRefusal{"RewardAtNoThreshold", [](json& j) { j["relationshipThresholdRewards"][0]["key"] = 55; },
                       "relationshipThresholdRewards[0].key", "not a relationship threshold"},
        AirlineRefusal{"UnknownService", [](json& j) { j["airlineServiceUnlockValues"][0]["service"] = "wash"; },
                       "airlineServiceUnlockValues[0].service", "unknown reference 'wash'"},
        AirlineRefusal{"MisspeltField", [](json& j) { j["hasShortHual"] = true; }, "hasShortHual", ""}),
    [](const ::testing::TestParamInfo<AirlineRefusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace airport

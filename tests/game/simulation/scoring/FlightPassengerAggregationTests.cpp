// The passenger summaries of a flight's record: the thought value bands, the thoughts of the
// passengers counted as boarded, and every boarding passenger's spendings and needs.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ScriptableObject.h"
#include "game/data/config/PaxSatisfactionConfig.h"
#include "game/data/config/PaxServiceConfig.h"
#include "game/save/rows/FlightPerformanceRow.h"
#include "game/simulation/core/GameEngine.h"
#include "game/simulation/core/PAXFlight.h"
#include "game/simulation/passengers/EnginePassenger.h"
#include "game/simulation/passengers/PAXSatisfaction.h"
#include "game/simulation/scoring/FlightPenaltyComputer.h"
#include "game/simulation/scoring/GamePaxSatisfaction.h"
#include "game/simulation/support/FixtureTerminal.h"

namespace airport::flight_passenger_aggregation_tests {

using nlohmann::json;
using testing::FixtureTerminal;
using testing::TestPack;
using Event = PAXSatisfactionEvent::SatisfactionEvent;

// Builds a complete satisfaction config in which only the EmotionResult maxima vary, in the order
// given. The position of a maximum in the list is the band number the test expects back, so the
// order must not be changed or sorted here.
std::unique_ptr<PaxSatisfactionConfig> BandConfig(const std::vector<float>& maxValues) {
    json icons = json::array();
    // Every band shares one icon, so maxValue is all that tells them apart.
    for (float value : maxValues) icons.push_back({{"icon", "PaxSatIcons/SP_PaxSatIcon_StateHappy"}, {"maxValue", value}});
    // No band at all: no EmotionResult entry.
    json states = json::array({{{"type", "Searching"}, {"iconPerValues", {{{"icon", "PaxSatIcons/a"}, {"maxValue", 0.1}}}}}});
    // The Searching state stays in the list even without bands, so the lookup has to select by
    // state type and not by position.
    if (!maxValues.empty()) states.push_back({{"type", "EmotionResult"}, {"iconPerValues", icons}});
    auto config = engine::ScriptableObject::CreateInstance<PaxSatisfactionConfig>();
    config->FromJson({{"id", "sat"},
                      {"speedSimulationDelta", 1.5},
                      {"secondsToDensityCheck", 30},
                      {"densityCheckRadius", 3},
                      {"densitySimulationDelta", 1},
                      {"minimumHygiene", 0},
                      {"maximumHygiene", 100},
                      {"simulationAverageSecondsToMoveToShop", 60},
                      {"simulationAverageSecondsToMoveToSeat", 45},
                      {"simulationExtraSecondsPerService", 30},
                      {"simulationShopProcessDelta", 1},
                      {"simulationMinimumSecondsToShop", 600},
                      {"maxThoughtCountCurve",
                       {{"curve", {{{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
                                   {{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}}}}},
                      {"flightsCountToCalculateAverageSatisfaction", 10},
                      {"stateThoughtTypeList", states}});
    // The caller owns the config and must keep it alive while the raw pointer from get() is in
    // use.
    return config;
}

// A maximum is inclusive: with {0.3, 0.7}, 0.5 passes over 0.3 and stops at 0.7, giving band 1,
// while 0.3 itself still gives band 0. With {0.3, 0.7, 0.3} the second 0.3 changes the stored
// position from 0 to 2 but is still tried first, so 0.2 gives band 2.
TEST(FlightPassengerAggregation, ThoughtBandsAreTheFirstEmotionMaxValueThatReachesTheValue) {
    struct Case {
        std::vector<float> maxValues;
        float value;
        int32_t band;
    };
    for (const Case& c : std::vector<Case>{{{0.3f, 0.7f}, 0.5f, 1},
                                           {{0.3f, 0.7f}, 0.3f, 0},
                                           {{0.3f, 0.7f}, 0.1f, 0},
                                           {{0.3f, 0.7f}, 0.7f, 1},
                                           // Above every band maximum: band 0.
                                           {{0.3f, 0.7f}, 0.9f, 0},
                                           // A repeated maximum keeps its first place and takes the later position.
                                           {{0.3f, 0.7f, 0.3f}, 0.2f, 2},
                                           {{}, 0.5f, 0}}) {
        SCOPED_TRACE(::testing::Message() << c.maxValues.size() << " bands, value " << c.value);
        auto config = BandConfig(c.maxValues);
        EXPECT_EQ(FlightPenaltyComputer::GetThoughtBand(FlightPenaltyComputer::GetThoughtBands(config.get()), c.value), c.band);
    }
    // A null config yields no bands instead of failing.
    EXPECT_TRUE(FlightPenaltyComputer::GetThoughtBands(nullptr).empty());
}

// The default pack's airlines expect food (three rolls a passenger), comfort (one) and, unless
// told otherwise, hygiene; passengers spawned fifteen days ago get exactly those rolls.
class PassengerAggregation : public ::testing::Test {
protected:
    // Returns the edit that the terminal applies to its pack. The flag is captured by value
    // because the returned function outlives this call. All three satisfaction files get the same
    // expectations, so the result does not depend on which of them an airline uses.
    static std::function<void(TestPack&)> Expectations(bool withHygiene) {
        return [withHygiene](TestPack& pack) {
            for (const char* file : {"pax_satisfaction_default", "pax_satisfaction_premium", "pax_satisfaction_economy"}) {
                pack.Edit(std::string("airlines/pax_satisfaction/") + file + ".json", [withHygiene](json& j) {
                    j["expectations"] = json::array({{{"paxService", "food_pax_service"}, {"ratio", 0.5}, {"maximumRolls", 3}},
                                                     {{"paxService", "comfort_pax_service"}, {"ratio", 0.3}, {"maximumRolls", 1}}});
                    // With maximumRolls 0 a passenger gets no hygiene roll, so the hygiene need
                    // cannot come from roll scores as those of food and comfort do.
                    if (withHygiene)
                        j["expectations"].push_back({{"paxService", "hygiene_pax_service"}, {"ratio", 0.2}, {"maximumRolls", 0}});
                });
            }
        };
    }

    // The fixture owns the passenger, and the returned reference survives later calls because the
    // vector holds pointers. The count before the insertion supplies both numbers, so the first
    // passenger gets 0 and 900 and the second 1 and 901. Passing the flight to the constructor is
    // the only link made between the two.
    EnginePassenger& Board(FixtureTerminal& terminal, PAXFlight& flight, bool countAsBoarded) {
        passengers_.push_back(std::make_unique<EnginePassenger>(
            terminal.Info(), &flight, GameEngine::GetTime() - PAXSatisfaction::TimeForSimplePaxSatisfaction, true,
            engine::Vector3(0, 0, 0), static_cast<int32_t>(passengers_.size()), 900 + static_cast<int32_t>(passengers_.size())));
        EnginePassenger& p = *passengers_.back();
        p.SetCountAsBoarded(countAsBoarded);
        return p;
    }
    // Gives the passenger's rolls of the service the scores, in roll order.
    static void Score(EnginePassenger& p, const std::string& serviceId, std::vector<float> scores) {
        // Counts only the rolls of this service. Too few scores make at() throw, and too many fail
        // the assertion after the loop, so the scores must match the rolls one for one.
        size_t next = 0;
        for (const auto& roll : p.Satisfaction()->ServiceRolls())
            if (roll->TargetPaxService->Id() == serviceId)
                p.Satisfaction()->UpdateRoll(*roll, PAXSatisfactionRoll::RollState::Success, scores.at(next++), "");
        ASSERT_EQ(next, scores.size());
    }
    static void Terminal(EnginePassenger& p, Event kind, Area area, float value) {
        p.Satisfaction()->AddEvent(std::make_shared<PAXSatisfactionEventTerminal>(kind, area, value));
    }

    using Thought = std::tuple<std::string, std::string, int32_t, int32_t>;
    // A multiset ignores row order but keeps duplicates, so two rows for the same thought would
    // not pass as one merged row. The flight id is left out and checked separately.
    static std::multiset<Thought> Thoughts(const FlightPerformanceRow& row) {
        std::multiset<Thought> out;
        for (const auto& t : row.PaxThoughts) out.insert({t.ThoughtTarget(), t.ThoughtArea(), t.ThoughtSatisfaction(), t.ThoughtCount()});
        return out;
    }

    // These passengers point to a terminal and a flight that live in the test body, while the
    // fixture outlives that body. Each test therefore clears the list before it returns.
    std::vector<std::unique_ptr<EnginePassenger>> passengers_;
};

TEST_F(PassengerAggregation, ThoughtsSpendingsAndNeedsOfTheBoardingPassengers) {
    FixtureTerminal terminal(Expectations(true));
    terminal.Holder().SetDirtiness(4, 1);
    PAXFlight& flight = terminal.NewFlight("F1");
    FlightPerformanceRow row("F1", "contract", 1);

    // Bands of the default pack: 0.33, 0.66, 2.
    EnginePassenger& boarded = Board(terminal, flight, true);
    Score(boarded, "food_pax_service", {0.2f, 0.3f, 0.4f});  // average 0.3: band 0
    Score(boarded, "comfort_pax_service", {0.9f});           // band 2
    // Both values lie above 0.33 and within 0.66, so these two events share band 1 and must merge
    // into one Security row with a count of 2.
    Terminal(boarded, Event::DensityResult, Area::Security, 0.5f);
    Terminal(boarded, Event::DensityResult, Area::Security, 0.6f);
    Terminal(boarded, Event::PathfindingResult, Area::CheckIn, 0.1f);
    // Area and value equal those of the pathfinding event above, so only the event kind can keep
    // this one out.
    Terminal(boarded, Event::DelayWarning, Area::CheckIn, 0.1f);  // not an emotion
    // The constructor requires an area, so it is cleared afterwards. A density event without an
    // area must leave no thought row.
    auto noArea = std::make_shared<PAXSatisfactionEventTerminal>(Event::DensityResult, Area::Gate, 0.1f);
    noArea->Area.reset();
    boarded.Satisfaction()->AddEvent(noArea);
    boarded.Satisfaction()->AddEvent(
        std::make_shared<PAXSatisfactionEventService>(Event::RollSatisfied, nullptr, "", 0.5f));  // not a terminal event
    // Spendings are summed by tag over both passengers: food is 10 + 7 = 17, and shop stays 5 as
    // only this passenger has it.
    boarded.SpendingsByServiceTag().Set("food", 10);
    boarded.SpendingsByServiceTag().Set("shop", 5);

    // Not counted as boarded: no thoughts, but spendings and needs.
    EnginePassenger& waiting = Board(terminal, flight, false);
    Score(waiting, "food_pax_service", {1.0f, 1.0f, 1.0f});
    Score(waiting, "comfort_pax_service", {0.5f});
    // This would be a Density thought at Gate in band 1 if the passenger counted as boarded; the
    // expected set has no such row.
    Terminal(waiting, Event::DensityResult, Area::Gate, 0.5f);
    waiting.SpendingsByServiceTag().Set("food", 7);

    FlightPenaltyComputer::AggregatePaxThoughts(flight, row);
    FlightPenaltyComputer::AggregatePaxSpendings(flight, row);
    FlightPenaltyComputer::AggregatePaxNeeds(flight, row);

    // Each service gives one thought per passenger, taken from the average of its rolls, not one
    // per roll: three food rolls make a single row with count 1. Comfort at 0.9 is above 0.66 and
    // lands in the last band.
    EXPECT_EQ(Thoughts(row), (std::multiset<Thought>{{"Density", "Security", 1, 2},
                                                     {"Pathfinding", "CheckIn", 0, 1},
                                                     {"Food", "Gate", 0, 1},
                                                     {"Comfort", "Gate", 2, 1}}));
    EXPECT_EQ(row.PaxThoughts.front().ThoughtTarget(), "Density");
    for (const auto& t : row.PaxThoughts) EXPECT_EQ(t.FlightId(), "F1");

    ASSERT_EQ(row.PaxSpendings.size(), 2u);
    EXPECT_EQ(row.PaxSpendings[0].ServiceTag(), "food");
    EXPECT_EQ(row.PaxSpendings[0].Amount(), 17);
    EXPECT_EQ(row.PaxSpendings[1].ServiceTag(), "shop");
    EXPECT_EQ(row.PaxSpendings[1].Amount(), 5);

    std::map<std::string, float> needs;
    // Keying by tag would hide a repeated row, since the later one overwrites the earlier.
    for (const auto& n : row.PaxNeeds) needs[n.ServiceTag()] = n.ServiceScore();
    ASSERT_EQ(needs.size(), 3u);
    // Needs average the passengers' own averages, boarded or not: food is (0.3 + 1.0) / 2 = 0.65
    // and comfort (0.9 + 0.5) / 2 = 0.7.
    EXPECT_FLOAT_EQ(needs["food_pax_service"], 0.65f);
    EXPECT_FLOAT_EQ(needs["comfort_pax_service"], 0.7f);
    // Every passenger appends the same overall hygiene.
    EXPECT_EQ(needs["hygiene_pax_service"], 0.25f);
    passengers_.clear();
}

TEST_F(PassengerAggregation, NoHygieneRowWithoutTheExpectationAndEmptyListsWithoutPassengers) {
    FixtureTerminal terminal(Expectations(false));
    PAXFlight& flight = terminal.NewFlight("F2");
    FlightPerformanceRow row("F2", "contract", 1);
    // A leftover thought is planted first, so the empty list below proves that aggregation
    // replaces the old rows and does not append to them.
    row.SetPaxThoughts({FlightPerformancePaxThoughtRow("F2", "Food", "Gate", 0, 1)});
    FlightPenaltyComputer::AggregatePaxThoughts(flight, row);
    FlightPenaltyComputer::AggregatePaxSpendings(flight, row);
    FlightPenaltyComputer::AggregatePaxNeeds(flight, row);
    EXPECT_TRUE(row.PaxThoughts.empty());
    EXPECT_TRUE(row.PaxSpendings.empty());
    EXPECT_TRUE(row.PaxNeeds.empty());

    EnginePassenger& p = Board(terminal, flight, true);
    // Comfort is left unscored on purpose: its need row must still appear, which makes two rows
    // together with food.
    Score(p, "food_pax_service", {0.5f, 0.5f, 0.5f});
    FlightPenaltyComputer::AggregatePaxNeeds(flight, row);
    ASSERT_EQ(row.PaxNeeds.size(), 2u);
    for (const auto& n : row.PaxNeeds) EXPECT_NE(n.ServiceTag(), "hygiene_pax_service");
    // Releases the passengers while the terminal and flight they point to still exist.
    passengers_.clear();
}

}  // namespace airport::flight_passenger_aggregation_tests

// The ambient service trucks: the three kinds on a seeded generator, read through the tween
// player's record and the trucks' own state; the pack's list and its refusals.
#include <gtest/gtest.h>

#include <set>

#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Shader.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "game/scene/views/ambience/AmbientTrucks.h"
#include "game/scene/views/ambience/DebugDumbTruckAi.h"
#include "platform/tweening/Tweening.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/buildables/services/CateringBuilding.h"
#include "game/scene/buildables/services/FuelStation.h"

namespace airport {
namespace dumb_truck_tests {

using engine::Vector3;

// Runs the ambient trucks on fixed seeds through long stretches of quarter-second frames and
// checks the rules that must hold whatever the draws are. A group description is placed as a
// component, given its own generator and stepped; the checks then compare the component's own
// counts with the tween player's history, which is shared by all tests. The later tests cover the
// list that describes the groups: first its parsing and refusals, then the pack's own file, and
// last the groups standing by the buildings of a starting airport.
AmbientTruckGroup Group(DumbTruckAiType type, int trucks, int turningSpots) {
    AmbientTruckGroup group;
    group.name = "Trucks";
    group.type = static_cast<int>(type);
    group.trucks = trucks;
    group.entry = {-60, 0, -30};
    group.exit = {60, 0, -30};
    // Spots lie 12 apart from x -12, so three trucks get -12, 0 and 12. Each truck has its own,
    // which the catering test relies on.
    for (int i = 0; i < trucks; ++i) group.refillSpots.push_back({-12.0f + 12.0f * i, 0, -14, 180});
    for (int i = 0; i < turningSpots; ++i) {
        // Entry and exit spots come in pairs and close in from both sides: two of them give
        // entries at -20 and -15, exits at 20 and 15.
        group.turningEntrySpots.push_back({-20.0f + 5.0f * i, 0, -22, 0});
        group.turningExitSpots.push_back({20.0f - 5.0f * i, 0, -22, 180});
    }
    return group;
}

// The generator has to be replaced before the first Step, or the first draws would not come from
// the seed and runs would not repeat.
DebugDumbTruckAi* Placed(const AmbientTruckGroup& group, int32_t seed) {
    DebugDumbTruckAi* ai = AmbientTrucks::Place(group);
    ai->SetRandom(engine::RandomGenerator(seed));
    return ai;
}

// Active sequences that move this truck, read from the tween player's record.
int SequencesOn(const engine::GameObject* truck) {
    int count = 0;
    for (const auto& tween : platform::Tweening::History()) {
        // The history also keeps tweens that have ended, hence the check for active ones. The kind
        // is tested first because the cast below is valid only for a sequence.
        if (tween->Kind() != platform::TweenKind::Sequence || !tween->IsActive()) continue;
        const auto* sequence = static_cast<const platform::Sequence*>(tween.get());
        for (const auto& entry : sequence->Entries())
            if (entry.tween && entry.tween->Target() == truck->transform()) {
                // Counted once per sequence, however many of its entries move the truck.
                ++count;
                break;
            }
    }
    return count;
}

// 400 frames of 0.25 s are 100 seconds, and the history must not grow by a single tween in that
// time.
TEST(DebugDumbTruckAi, NoneKeepsItsTrucksHiddenAndStartsNothing) {
    DebugDumbTruckAi* ai = Placed(Group(DumbTruckAiType::None, 2, 2), 7);
    const size_t before = platform::Tweening::History().size();
    engine::EngineLoop::Step(400, 0.25);
    for (engine::GameObject* truck : ai->dumbTrucks) EXPECT_FALSE(truck->ActiveSelf());
    EXPECT_EQ(ai->SequencesStarted(), 0);
    EXPECT_EQ(platform::Tweening::History().size(), before);
}

// A single turning spot lets only one truck be out at a time. The limit is checked after each of
// the 4000 frames, since a short overlap would not show in the state at the end.
TEST(DebugDumbTruckAi, FuelWithOneTurningSpotRunsOneTruckAtATimeAndHandsOver) {
    DebugDumbTruckAi* ai = Placed(Group(DumbTruckAiType::FuelStation, 3, 1), 11);
    std::set<int> ran;
    int maxShown = 0;
    for (int frame = 0; frame < 4000; ++frame) {
        engine::EngineLoop::Step(1, 0.25);
        ASSERT_LE(ai->RunningCount(), 1) << "frame " << frame;
        int shown = 0;
        for (int i = 0; i < 3; ++i) {
            shown += ai->dumbTrucks[i]->ActiveSelf() ? 1 : 0;
            // Collects which trucks had a turn; more than one index in the set proves the
            // hand-over.
            if (ai->Running(i)) ran.insert(i);
            ASSERT_LE(SequencesOn(ai->dumbTrucks[i]), 1);
        }
        maxShown = std::max(maxShown, shown);
    }
    EXPECT_LE(maxShown, 1);
    // Each refill is followed by a leave and a hand-over: the loop goes on, over more than one truck.
    EXPECT_GT(ai->SequencesStarted(), 20);
    EXPECT_GT(ran.size(), 1u);
}

TEST(DebugDumbTruckAi, FuelWithTwoTurningSpotsMayRunTwoTrucks) {
    // Which trucks start depends on the draws; over a few seeds a second truck starts.
    bool two = false;
    for (int32_t seed = 1; seed < 20 && !two; ++seed) {
        DebugDumbTruckAi* ai = Placed(Group(DumbTruckAiType::FuelStation, 2, 2), seed);
        engine::EngineLoop::Step(1, 0.25);
        two = ai->RunningCount() == 2;
        // The old group must be gone before the next seed places another one.
        engine::GameObject::Destroy(ai->gameObject());
        engine::EngineLoop::Step();
    }
    EXPECT_TRUE(two);
}

// Catering needs no turning spots: the trucks do not wait for one another, and all three have a
// sequence from the first frame on.
TEST(DebugDumbTruckAi, CateringLoopsEveryTruckWithItsOwnLight) {
    const AmbientTruckGroup group = Group(DumbTruckAiType::Catering, 3, 0);
    DebugDumbTruckAi* ai = Placed(group, 3);
    std::vector<int> busyFrames(3, 0), loops(3, 0);
    std::vector<bool> wasBusy(3, false);
    for (int frame = 0; frame < 6000; ++frame) {
        engine::EngineLoop::Step(1, 0.25);
        ASSERT_EQ(ai->RunningCount(), 3) << "every catering truck always has its sequence";
        for (int i = 0; i < 3; ++i) {
            ASSERT_LE(SequencesOn(ai->dumbTrucks[i]), 1);
            const bool busy = ai->LightBusy(i);
            if (busy) {
                ++busyFrames[i];
                // Busy only while the truck stands at its own spot.
                const Vector3 at = ai->dumbTrucks[i]->transform()->LocalPosition();
                EXPECT_NEAR(at.x, group.refillSpots[i][0], 0.01f);
                EXPECT_NEAR(at.z, group.refillSpots[i][2], 0.01f);
            }
            // Counts the changes from free to busy, not the busy frames: free, busy, busy, free,
            // busy makes two loops. The last state must be stored after this test, or no change
            // would ever be seen.
            if (busy && !wasBusy[i]) ++loops[i];
            wasBusy[i] = busy;
        }
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_GE(loops[i], 2) << "truck " << i;
        const auto* material = ai->cateringLights[i]->GetMaterial();
        ASSERT_NE(material, nullptr);
        // Despite their names, the two spot materials are compared as colours here.
        EXPECT_EQ(material->GetColor(engine::Shader::PropertyToID("_Color")), ai->LightBusy(i) ? ai->busySpotMaterial : ai->freeSpotMaterial);
    }
}

// The first frame starts one sequence and each handed action another, three in all. The second
// action comes with no frame in between and must still replace the first, leaving one active.
TEST(DebugDumbTruckAi, AHandedActionReplacesTheTrucksRunningSequence) {
    DebugDumbTruckAi* ai = Placed(Group(DumbTruckAiType::Catering, 1, 0), 5);
    engine::EngineLoop::Step(1, 0.25);
    ASSERT_TRUE(ai->Running(0));
    ai->NewDumbTruckAction(0);
    ai->NewDumbTruckAction(0);
    engine::EngineLoop::Step(1, 0.25);
    EXPECT_EQ(SequencesOn(ai->dumbTrucks[0]), 1);
    EXPECT_EQ(ai->SequencesStarted(), 3);
}

TEST(DebugDumbTruckAi, SeededTrucksRepeatAndLeaveTheSharedGeneratorAlone) {
    auto run = [](int32_t seed) {
        engine::Random::InitState(99);
        DebugDumbTruckAi* ai = Placed(Group(DumbTruckAiType::Catering, 3, 0), seed);
        // The history still holds the tweens of earlier runs, so only entries from this index on
        // belong to this one.
        const size_t from = platform::Tweening::History().size();
        engine::EngineLoop::Step(800, 0.25);
        std::vector<float> durations;
        const auto& history = platform::Tweening::History();
        for (size_t i = from; i < history.size(); ++i) durations.push_back(history[i]->Duration());
        // A single draw from the shared generator would move its state away from that of a fresh
        // one with the same seed.
        const bool sharedUntouched = engine::Random::state() == engine::RandomGenerator(99).state();
        engine::GameObject::Destroy(ai->gameObject());
        engine::EngineLoop::Step();
        return std::make_pair(durations, sharedUntouched);
    };
    const auto first = run(42), again = run(42), other = run(43);
    EXPECT_TRUE(first.second);
    // Without this, two runs that recorded nothing would pass as equal.
    EXPECT_FALSE(first.first.empty());
    EXPECT_EQ(first.first, again.first);
    EXPECT_NE(first.first, other.first);
}

TEST(AmbientTruckList, ReadsThePacksGroupsAndRefusesWrongOnes) {
    const AmbientTruckList good = AmbientTruckList::FromText(R"({"groups": [
        {"type": "Catering", "at": [1, 0, 2], "trucks": 1, "entry": [0, 0, 0], "exit": [1, 0, 0], "refillSpots": [[0, 0, 0, 0]]}]})");
    ASSERT_TRUE(good.error.empty()) << good.error;
    ASSERT_EQ(good.groups.size(), 1u);
    EXPECT_EQ(good.groups[0].type, static_cast<int>(DumbTruckAiType::Catering));
    // After two texts that are no list at all, each entry has one thing wrong: an unknown type, 0
    // or 100 trucks, a position of two numbers or of an enormous one, two catering trucks for one
    // refill spot, a fuel group without turning spots, and a building that is unknown or not a
    // name.
    const char* const refused[] = {
        "not json",
        "[]",
        R"({"groups": [{"type": "Bus", "at": [0,0,0], "trucks": 1, "entry": [0,0,0], "exit": [0,0,0]}]})",
        R"({"groups": [{"type": "None", "at": [0,0,0], "trucks": 0, "entry": [0,0,0], "exit": [0,0,0]}]})",
        R"({"groups": [{"type": "None", "at": [0,0,0], "trucks": 100, "entry": [0,0,0], "exit": [0,0,0]}]})",
        R"({"groups": [{"type": "None", "at": [0,0], "trucks": 1, "entry": [0,0,0], "exit": [0,0,0]}]})",
        R"({"groups": [{"type": "None", "at": [0,0,1e30], "trucks": 1, "entry": [0,0,0], "exit": [0,0,0]}]})",
        R"({"groups": [{"type": "Catering", "at": [0,0,0], "trucks": 2, "entry": [0,0,0], "exit": [0,0,0], "refillSpots": [[0,0,0,0]]}]})",
        R"({"groups": [{"type": "FuelStation", "at": [0,0,0], "trucks": 1, "entry": [0,0,0], "exit": [0,0,0], "refillSpots": [[0,0,0,0]]}]})",
        R"({"groups": [{"type": "None", "by": "Runway", "at": [0,0,0], "trucks": 1, "entry": [0,0,0], "exit": [0,0,0]}]})",
        R"({"groups": [{"type": "None", "by": 2, "at": [0,0,0], "trucks": 1, "entry": [0,0,0], "exit": [0,0,0]}]})",
    };
    for (const char* text : refused) {
        const AmbientTruckList list = AmbientTruckList::FromText(text);
        EXPECT_FALSE(list.error.empty()) << text;
        // One bad group refuses the whole text; no groups are handed out beside an error.
        EXPECT_TRUE(list.groups.empty()) << text;
    }
}

// The order and the counts are those of the pack's file. The 3 and 2 trucks here are also the 5
// that the airport test below expects, so a change to the list touches both.
TEST(AmbientTrucks, ThePacksListPlacesTheCateringAndFuelGroups) {
    const AmbientTruckList list = AmbientTruckList::FromFile(std::string(AIRPORT_SOURCE_CONTENT_DIR) + "/" + AmbientTrucks::kListPath);
    ASSERT_TRUE(list.error.empty()) << list.error;
    ASSERT_EQ(list.groups.size(), 2u);
    EXPECT_EQ(list.groups[0].type, static_cast<int>(DumbTruckAiType::Catering));
    EXPECT_EQ(list.groups[0].trucks, 3);
    EXPECT_EQ(list.groups[1].type, static_cast<int>(DumbTruckAiType::FuelStation));
    EXPECT_EQ(list.groups[1].trucks, 2);
    EXPECT_EQ(list.groups[0].by, AmbientTruckAnchor::CateringBuilding);
    EXPECT_EQ(list.groups[1].by, AmbientTruckAnchor::FuelStation);
}

class AmbientTrucksByTheStartingAirport : public testing::StartingAirfield {};

TEST_F(AmbientTrucksByTheStartingAirport, EachGroupStandsByItsBuildingFollowsItAndGoesWithIt) {
    // Returns only groups placed at a world position. Those tied to a building appear during the
    // frames that follow.
    const std::vector<DebugDumbTruckAi*> atWorld = AmbientTrucks::CreateInScene(AIRPORT_SOURCE_CONTENT_DIR);
    EXPECT_TRUE(atWorld.empty()) << "the pack's groups stand by buildings";
    engine::EngineLoop::Step(2, 0.02);
    // Both must hold before the first building of each kind is taken below.
    ASSERT_FALSE(Registry().FuelStations().empty());
    ASSERT_GT(Registry().CateringBuildings().Count(), 0);
    CateringBuilding* catering = *Registry().CateringBuildings().begin();
    FuelStation* fuel = Registry().FuelStations().front();
    engine::GameObject* cateringGroup = engine::GameObject::Find("Catering trucks");
    engine::GameObject* fuelGroup = engine::GameObject::Find("Fuel trucks");
    ASSERT_TRUE(cateringGroup && fuelGroup);
    EXPECT_EQ(cateringGroup->transform()->Position(), catering->transform()->Position());
    EXPECT_EQ(fuelGroup->transform()->Position(), fuel->transform()->Position());
    EXPECT_EQ(DebugDumbTruckAi::AmbientTruckCount(), 5);

    // The building is moved (its twin follows): its trucks with it.
    catering->transform()->SetPosition(catering->transform()->Position() + Vector3(30, 0, -10));
    catering->SetEngineEquipmentPositionAndRotation();
    engine::EngineLoop::Step(1, 0.02);
    EXPECT_EQ(cateringGroup->transform()->Position(), catering->transform()->Position());

    // The fuel station leaves the game: so do its trucks; back, they come again by it.
    fuel->RemoveFromGameEngine();
    engine::EngineLoop::Step(2, 0.02);
    EXPECT_EQ(engine::GameObject::Find("Fuel trucks"), nullptr);
    // Only the fuel group's two trucks go; the three catering ones stay.
    EXPECT_EQ(DebugDumbTruckAi::AmbientTruckCount(), 3);
    fuel->AddToGameEngine();
    engine::EngineLoop::Step(2, 0.02);
    // Looked up again by name, because the earlier pointer belongs to the group that was removed.
    ASSERT_NE(engine::GameObject::Find("Fuel trucks"), nullptr);
    EXPECT_EQ(DebugDumbTruckAi::AmbientTruckCount(), 5);
}

}  // namespace dumb_truck_tests
}  // namespace airport

// The tutorial's track-record kind as the game plays it: the airline filter action hands its
// airline (or all airlines without one) to the track-record window, and nothing happens without
// that window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "game/data/config/Airline.h"
#include "game/data/config/tutorial/TutorialActionKinds.h"
#include "game/data/config/tutorial/TutorialConfig.h"
#include "game/data/config/tutorial/TutorialStepKinds.h"
#include "game/scene/host/TutorialKindsPlay.h"
#include "game/scene/ui/UIManager.h"
#include "game/services/tutorial/Funnel.h"
#include "game/services/tutorial/FunnelManager.h"

namespace airport {
namespace tutorial_track_record_kinds_tests {
namespace {

struct TestAirline : Airline {
    explicit TestAirline(std::string id) { _id = std::move(id); }
};

// The track-record window as the manager reaches it: the airlines it was asked to select.
struct FakeTrackRecord : IUIWindow {
    std::vector<std::string> asked;
    void Display(bool) override {}
    void Hide() override {}
    bool IsWindowVisible() const override { return false; }
    void SetTrackRecordAirline(const std::string& airlineId) override { asked.push_back(airlineId); }
};

struct Done : FTUECompletionEvent {
    rx::Subject<rx::Unit> fire;
    rx::Observable<rx::Unit> CreateCompletionEvent() override { return fire; }
};

// One funnel of one block running the actions.
void RunBlock(const std::vector<FTUEAction*>& actions) {
    TutorialKindsPlay::Install();
    FTUEFunnelInfo config;
    config.SetId("funnel_track_record");
    FTUEBlockInfo block;
    block.SetId("block_track_record");
    block._actions = actions;
    Done done;
    done.SetId("done_track_record");
    block._completionEvents.push_back(&done);
    config._blocks.push_back(&block);
    auto* manager = engine::GameObject::Create("FunnelManager")->AddComponent<FunnelManager>();
    {
        auto funnel = std::make_shared<Funnel>(config, *manager);
        funnel->ExecuteNextBlock(0);
    }
    engine::Object::DestroyImmediate(manager->gameObject());
}

TEST(TutorialTrackRecordKinds, TheAirlineFilterActionSelectsItsAirlineOrAllAirlines) {
    FakeTrackRecord window;
    UIManager::RegisterWindow(UIWindowId::TrackRecord, &window);
    TestAirline airline("airline_swiftjet");
    FTUESetTrackRecordAirlineFilter pick, all;
    pick.SetId("pick");
    pick._airline = &airline;
    all.SetId("all");
    all._allAirlines = true;  // authored, not read: no airline means all airlines
    RunBlock({&pick, &all});
    EXPECT_EQ(window.asked, (std::vector<std::string>{"airline_swiftjet", ""}));
    EXPECT_TRUE(TutorialKinds::IsPlayed(pick));
    UIManager::UnregisterWindow(UIWindowId::TrackRecord, &window);

    // Without the window the action does nothing (and nothing fails).
    FTUESetTrackRecordAirlineFilter alone;
    alone.SetId("alone");
    alone._airline = &airline;
    RunBlock({&alone});
    EXPECT_EQ(window.asked.size(), 2u);
}

}  // namespace
}  // namespace tutorial_track_record_kinds_tests
}  // namespace airport

// The live event manager's fetch on fake ports: which main events start, continue, are refused
// or end, in which order the steps run, the secondary events and the readiness flag.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "base/TimeSpan.h"
#include "engine/Clock.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "game/data/config/LiveEventAction.h"
#include "game/data/config/LiveEventData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/liveops/LiveEvent.h"
#include "game/services/liveops/LiveEventManager.h"
#include "game/services/liveops/LiveEventPorts.h"
#include "game/services/liveops/LiveOpsUtils.h"
#include "rx/ReactiveProperty.h"
#include "rx/Subject.h"

namespace airport {
namespace {

using Calls = std::vector<std::string>;

// Records its run in the shared call list.
class RecordingAction : public LiveEventAction {
public:
    RecordingAction(Calls* calls, std::string name) : calls_(calls), name_(std::move(name)) {}
    void Execute(const LiveEventActionContext& event) override {
        calls_->push_back(name_ + " " + (event.data ? event.data->Id() : std::string("-")));
    }

private:
    // Borrowed from the fixture. calls_ is declared before definitions_, so it is destroyed after
    // the actions that point at it.
    Calls* calls_;
    std::string name_;
};

// The recording ports, the definitions' actions and the main event subscription all append to one
// list, calls_. Comparing that list with an expected one therefore checks the order across all of
// them, not only that each step happened.
class LiveEventManagerFetch : public ::testing::Test {
protected:
    void SetUp() override {
        // With the clock held at noon UTC on 10 June 2026, an end date of 1 July lies ahead and
        // one of 1 June has passed, whatever the real date is.
        engine::Clock::SetManual(DateTime(2026, 6, 10, 12, 0, 0, DateTimeKind::Utc));
        for (const char* id : {"evt_a", "evt_b", "evt_c"}) {
            auto data = std::make_unique<LiveEventData>();
            data->SetId(id);
            data->AddStartAction(std::make_unique<RecordingAction>(&calls_, "start-action"));
            data->AddEndAction(std::make_unique<RecordingAction>(&calls_, "end-action"));
            definitions_.push_back(std::move(data));
        }
        LiveEventPorts& ports = LiveEventPorts::Get();
        ports.appVersion = [this] { return version_; };
        // The lambda returns a copy of saved_, so deleting rows during the fetch does not disturb
        // the list the manager received.
        ports.fetchActiveLiveEventIds = [this] {
            calls_.push_back("read rows");
            return saved_;
        };
        // The flag shows up only in the logged text; saved_ keeps the bare id, and writing an id
        // twice would store it twice.
        ports.addActiveEvent = [this](const std::string& id, bool active) {
            calls_.push_back("write row " + id + (active ? " true" : " false"));
            saved_.push_back(id);
        };
        // Removes every row with this id. With evt_b, evt_a, evt_b saved, a single delete of evt_b
        // leaves only evt_a.
        ports.removeActiveEvent = [this](const std::string& id) {
            calls_.push_back("delete row " + id);
            saved_.erase(std::remove(saved_.begin(), saved_.end(), id), saved_.end());
        };
        // Null missions are enough because the fake below logs only their number, here "add
        // missions 2".
        ports.configuredEventMissions = [] { return std::vector<MissionData*>{nullptr, nullptr}; };
        ports.addEventMissions = [this](const std::vector<MissionData*>& missions) { calls_.push_back("add missions " + std::to_string(missions.size())); };
        ports.startNextEventMissions = [this] { calls_.push_back("start missions"); };
        ports.completeEventMissions = [this] { calls_.push_back("complete missions"); };
        ports.deleteCachedFiles = [this](const std::vector<std::string>& names) { calls_.push_back("clear cache " + std::to_string(names.size())); };
        manager_ = engine::GameObject::Create("LiveEventManager")->AddComponent<LiveEventManager>();
        std::vector<LiveEventData*> all;
        for (auto& data : definitions_) all.push_back(data.get());
        // The manager receives plain pointers; definitions_ keeps ownership and must stay filled
        // while the manager is in use.
        manager_->SetAllEvents(all);
        // A null event and an event without a definition are logged alike, as "main event none".
        mainEvents_ = manager_->MainEvent().Subscribe([this](const std::shared_ptr<LiveEvent>& event) {
            calls_.push_back(std::string("main event ") + (event && event->Data() ? event->Data()->Id() : "none"));
        });
        // Whatever set-up logged, such as a current value delivered on subscribing, is dropped
        // here, so an expected list begins with the fetch itself.
        calls_.clear();
    }
    void TearDown() override {
        mainEvents_.Dispose();
        // The ports are shared by the whole process and their lambdas capture this fixture, so
        // they are emptied before it is destroyed.
        LiveEventPorts::Get() = {};
    }
    // Builds a lookup that owns copies of both texts. An empty text stands for an absent key, and
    // any key other than the main one is answered with the secondary text.
    LiveEventPorts::RemoteConfig Config(std::string main, std::string secondary = {}) {
        return [main, secondary](const std::string& key) -> std::optional<std::string> {
            const std::string& text = key == LiveEventManager::MainEventRemoteConfigKey ? main : secondary;
            if (text.empty()) return std::nullopt;
            return text;
        };
    }
    // Steps the loop by hand. The short sleep lets real time pass as well, so a caller can bound
    // its wait by a number of frames.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i) {
            engine::EngineLoop::RunFrame(0.02);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    Calls calls_;
    // Stands in for the stored rows. Its order matters, since saved events are ended in the order
    // they are read.
    std::vector<std::string> saved_;
    std::string version_ = "1.2.3";
    std::vector<std::unique_ptr<LiveEventData>> definitions_;
    LiveEventManager* manager_ = nullptr;
    rx::Disposable mainEvents_;
};

// evt_b is saved twice but ended once. For each event the row goes first, then the missions are
// completed, the end action runs and the cache is cleared. No "main event" entry is expected, as
// the property was null already.
TEST_F(LiveEventManagerFetch, NoMainKeyEndsEverySavedEventInSavedOrderOnce) {
    saved_ = {"evt_b", "evt_a", "evt_b"};
    EXPECT_FALSE(GameInitializationStatus::LiveEventFetched().Value());
    manager_->OnFetchCompleted(Config(""));
    EXPECT_EQ(calls_, (Calls{"read rows", "delete row evt_b", "complete missions", "end-action evt_b", "clear cache 3", "delete row evt_a",
                             "complete missions", "end-action evt_a", "clear cache 3"}));
    EXPECT_EQ(manager_->MainEvent().Value(), nullptr);
    EXPECT_TRUE(GameInitializationStatus::LiveEventFetched().Value());
}

TEST_F(LiveEventManagerFetch, MainRecordStartsContinuesOrReplaces) {
    struct Case {
        const char* name;
        std::vector<std::string> saved;
        std::string record;
        Calls expected;
    };
    const std::string active = R"({"active": true, "id": "evt_a", "endDate": "2026-07-01T00:00:00Z"})";
    // The order inside each list is the point. In the replaced case all four end steps of evt_b
    // precede the announcement of evt_a. In the passed case "delete row" is logged although
    // nothing was saved, so ending does not depend on a stored row.
    const Case cases[] = {
        {"new: main event first, then row, missions, actions, cache",
         {},
         active,
         {"read rows", "main event evt_a", "write row evt_a true", "add missions 2", "start missions", "start-action evt_a", "clear cache 3"}},
        {"already saved: continues without a second start", {"evt_a"}, active, {"read rows", "main event evt_a"}},
        {"replaced: the saved event ends before the new one starts",
         {"evt_b"},
         active,
         {"read rows", "delete row evt_b", "complete missions", "end-action evt_b", "clear cache 3", "main event evt_a", "write row evt_a true",
          "add missions 2", "start missions", "start-action evt_a", "clear cache 3"}},
        {"switched off: ended",
         {"evt_a"},
         R"({"active": false, "id": "evt_a"})",
         {"read rows", "delete row evt_a", "complete missions", "end-action evt_a", "clear cache 3"}},
        {"passed and never started here: its end actions still run",
         {},
         R"({"active": true, "id": "evt_a", "endDate": "2026-06-01T00:00:00Z"})",
         {"read rows", "delete row evt_a", "complete missions", "end-action evt_a", "clear cache 3"}},
        {"no end date: runs", {}, R"({"active": true, "id": "evt_c"})",
         {"read rows", "main event evt_c", "write row evt_c true", "add missions 2", "start missions", "start-action evt_c", "clear cache 3"}},
    };
    for (const Case& c : cases) {
        saved_ = c.saved;
        calls_.clear();
        // The cases share one manager, so the main event left by the previous case is cleared
        // first. That change is itself logged, which is why the list is emptied again before the
        // fetch.
        manager_->SetMainEvent(nullptr);
        calls_.clear();
        manager_->OnFetchCompleted(Config(c.record));
        EXPECT_EQ(calls_, c.expected) << c.name;
    }
}

// Version 1.2.3 counts as 123: a minimum of 124 refuses the event and a minimum of 123 admits it.
// A refused event is not ended either, so its saved row survives.
TEST_F(LiveEventManagerFetch, VersionTooOldOrUnknownIdChangesNothingAndKeepsTheRow) {
    saved_ = {"evt_a"};
    version_ = "1.2.3";
    manager_->OnFetchCompleted(Config(R"({"active": true, "id": "evt_a", "minimumAppVersion": 124})"));
    EXPECT_EQ(calls_, (Calls{"read rows"}));
    EXPECT_EQ(saved_, (std::vector<std::string>{"evt_a"}));
    EXPECT_EQ(manager_->MainEvent().Value(), nullptr);

    calls_.clear();
    manager_->OnFetchCompleted(Config(R"({"active": true, "id": "evt_a", "minimumAppVersion": 123})"));
    // The row kept by the refusal makes this a continuation: the event is announced, but no row is
    // written and no start action runs.
    EXPECT_EQ(calls_, (Calls{"read rows", "main event evt_a"}));

    // A record naming no definition, and a saved id naming none: skipped, rows kept, still fetched.
    manager_->SetMainEvent(nullptr);
    saved_ = {"evt_gone", "evt_new"};
    calls_.clear();
    manager_->OnFetchCompleted(Config(R"({"active": true, "id": "evt_new"})"));
    EXPECT_EQ(calls_, (Calls{"read rows"}));
    EXPECT_EQ(saved_, (std::vector<std::string>{"evt_gone", "evt_new"}));
    EXPECT_TRUE(GameInitializationStatus::LiveEventFetched().Value());
}

// "yes" is text where a boolean is needed, so the whole record is refused. Unlike an absent key,
// which ends every saved event, this stops before the rows are even read; the readiness flag is
// still raised.
TEST_F(LiveEventManagerFetch, UnreadableMainRecordEndsNothing) {
    saved_ = {"evt_a"};
    manager_->OnFetchCompleted(Config(R"({"active": "yes", "id": "evt_b"})"));
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(saved_, (std::vector<std::string>{"evt_a"}));
    EXPECT_TRUE(GameInitializationStatus::LiveEventFetched().Value());
}

TEST_F(LiveEventManagerFetch, EndTimerClearsTheMainEventButKeepsItsRow) {
    std::vector<std::string> ended;
    // Subscribed before the fetch so that the ending of evt_b, whose date has already passed,
    // cannot be missed.
    rx::Disposable endings = manager_->OnEventEnded().Subscribe([&ended](const std::shared_ptr<LiveEvent>& event) { ended.push_back(event->Data()->Id()); });
    // evt_a ends one second after the held clock time. evt_b ended days ago, yet as a secondary
    // event it is still added, which gives one secondary event and two events in total.
    manager_->OnFetchCompleted(Config(R"({"active": true, "id": "evt_a", "endDate": "2026-06-10T12:00:01Z"})",
                                      R"({"active": true, "id": "evt_b", "endDate": "2026-06-01T00:00:00Z", "airlineIds": ["airline_x"]})"));
    EXPECT_TRUE(LiveEventManager::MainEventInProgress());
    ASSERT_EQ(manager_->SecondaryEvents().Count(), 1);
    EXPECT_EQ(LiveEventManager::GetEvents().size(), 2u);
    RunFrames(3);
    EXPECT_EQ(ended, (std::vector<std::string>{"evt_b"}));  // the secondary one had already passed
    // Moves the clock to 12:00:02, past the end of evt_a, without running a frame. The two checks
    // below then differ: one follows the main event still set, the other the end date.
    engine::Clock::Advance(TimeSpan::FromSeconds(2));
    LiveEventData* definitionA = manager_->GetLiveEventDefinitionById("evt_a");
    // Still the main event's definition until its timer fires, though its end date has passed.
    EXPECT_TRUE(LiveEventDataExtensions::IsActive(definitionA));
    EXPECT_FALSE(LiveEventManager::MainEventInProgress());
    // Stops at the second ending. The upper bound turns a timer that never fires into a failed
    // check below instead of an endless loop.
    for (int i = 0; i < 3000 && ended.size() < 2; ++i) RunFrames(1);  // about a second of real time
    EXPECT_EQ(ended, (std::vector<std::string>{"evt_b", "evt_a"}));
    EXPECT_EQ(manager_->MainEvent().Value(), nullptr);
    EXPECT_EQ(saved_, (std::vector<std::string>{"evt_a"}));
    EXPECT_FALSE(LiveEventDataExtensions::IsActive(definitionA));
    // An ended secondary event stays in the collection, while the main event is cleared.
    EXPECT_EQ(manager_->SecondaryEvents().Count(), 1);
    endings.Dispose();
}

// An inactive secondary record is left out altogether, whereas the active but passed one in the
// timer test is added and then ends.
TEST_F(LiveEventManagerFetch, InactiveSecondaryRecordAddsNothing) {
    manager_->OnFetchCompleted(Config("", R"({"active": false, "id": "evt_b"})"));
    EXPECT_EQ(manager_->SecondaryEvents().Count(), 0);
    EXPECT_TRUE(LiveEventManager::GetEvents().empty());
}

TEST(LiveEventManagerWait, FetchesOnceConfigurationAndGameReadyArriveAndTheReplayIsIdle) {
    rx::Subject<LiveEventPorts::RemoteConfig> config;
    rx::ReactiveProperty<bool> gameReady{false};
    rx::ReactiveProperty<bool> running{true};
    int reads = 0;
    LiveEventPorts& ports = LiveEventPorts::Get();
    // The ports are set before the component is created, and the configuration is sent afterwards:
    // a subject does not replay, so a value sent before the manager subscribed would be lost.
    ports.remoteConfig = [&config] {
        return rx::Observable<LiveEventPorts::RemoteConfig>(config);
    };
    ports.gameReady = [&gameReady] { return rx::Observable<bool>(gameReady); };
    ports.simulationIsRunning = [&running] { return rx::Observable<bool>(running); };
    ports.fetchActiveLiveEventIds = [&reads] {
        ++reads;
        return std::vector<std::string>();
    };
    engine::GameObject::Create("LiveEventManager")->AddComponent<LiveEventManager>();
    config.OnNext([](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    EXPECT_EQ(reads, 0);
    // The configuration came first and is not sent again, so it has to be held until the game is
    // ready and the simulation has stopped.
    gameReady.SetValue(true);
    EXPECT_EQ(reads, 0);  // the offline simulation still runs
    running.SetValue(false);
    // The read happens inside the SetValue call; no frame has to run.
    EXPECT_EQ(reads, 1);
    EXPECT_TRUE(GameInitializationStatus::LiveEventFetched().Value());
    running.SetValue(true);
    running.SetValue(false);
    // Neither a simulation that restarts and stops nor a second configuration causes another read,
    // so the count stays at 1.
    config.OnNext([](const std::string&) -> std::optional<std::string> { return std::string("{}"); });
    EXPECT_EQ(reads, 1);
    // The port lambdas refer to locals of this test and must be gone before those are destroyed.
    LiveEventPorts::Get() = {};
}

}  // namespace
}  // namespace airport

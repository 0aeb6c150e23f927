// Scenes (single and additive loads, builders, DontDestroyOnLoad), object searches, and the
// application's focus, pause and quit events and runner.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/RuntimeRegistry.h"
#include "engine/support/Probe.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/HeadlessRunner.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "rx/Clock.h"

namespace airport::engine {
namespace {

using testing::EventLog;
using testing::Probe;
using testing::Take;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Needs an engine state with no scenes at the start; creating the first object is what brings the
// default scene into being.
TEST(CoreScene, ObjectsGoToTheActiveSceneCreatedOnFirstUse) {
    EXPECT_EQ(SceneManager::SceneCount(), 0);
    GameObject* go = GameObject::Create();
    EXPECT_EQ(go->Name(), GameObject::kDefaultName);
    EXPECT_EQ(go->scene().Name(), SceneManager::kDefaultSceneName);
    EXPECT_EQ(go->scene(), SceneManager::GetActiveScene());
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(go->scene().RootCount(), 1);
    GameObject* child = GameObject::Create("child", go->transform());
    EXPECT_EQ(child->scene(), go->scene());
    // Only objects without a parent count as roots, so adding the child leaves the number at 1.
    EXPECT_EQ(go->scene().RootCount(), 1);
}

TEST(CoreScene, SingleLoadReplacesScenesButKeepsDontDestroyOnLoad) {
    EventLog log;
    std::vector<std::string> events;
    // Both handlers capture the local events vector by reference, so the subscriptions are
    // disposed before the test returns.
    auto loaded = SceneManager::SceneLoaded().Subscribe([&](const SceneLoadedEvent& e) {
        events.push_back("loaded " + e.scene.Name() + (e.mode == LoadSceneMode::Single ? " single" : " additive"));
    });
    auto unloaded = SceneManager::SceneUnloaded().Subscribe([&](const Scene& s) { events.push_back("unloaded " + s.Name()); });

    const Scene first = SceneManager::LoadScene("First");
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Probe>(&log, "doomed");
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* keptChild = GameObject::Create("KeptChild", keeper->transform());
    keeper->AddComponent<Probe>(&log, "keeper");
    Object::DontDestroyOnLoad(keeper->GetComponent<Probe>());  // a component keeps its object
    EXPECT_EQ(keeper->scene().Name(), SceneManager::kDontDestroyOnLoadSceneName);
    EXPECT_EQ(keptChild->scene(), keeper->scene());
    // Refs report whether the objects survive the next load; the raw doomed pointer must not be
    // used after it.
    Ref<GameObject> doomedRef = doomed, keeperRef = keeper;
    // Drains the creation callbacks, so the later check sees only what the scene change caused.
    Take(log);

    const Scene second = SceneManager::LoadScene("Second");
    EXPECT_FALSE(doomedRef);
    EXPECT_TRUE(keeperRef);
    EXPECT_THAT(Take(log), ElementsAre("doomed:OnDisable", "doomed:OnDestroy"));
    EXPECT_FALSE(first.IsLoaded());
    EXPECT_EQ(first.Name(), "First") << "an unloaded scene's handle still reads";
    EXPECT_TRUE(second.IsLoaded());
    EXPECT_EQ(SceneManager::GetActiveScene(), second);
    EXPECT_EQ(SceneManager::SceneCount(), 1) << "DontDestroyOnLoad is not counted";
    // The order matters: the old scene is reported as unloaded before the new one is reported as
    // loaded. The first load has nothing to replace, so it sends no unload event.
    EXPECT_THAT(events, ElementsAre("loaded First single", "unloaded First", "loaded Second single"));

    // A child cannot be kept on its own.
    LogCapture capture;
    // Keeps the expected warning out of the test output; the capture still receives it.
    Debug::SetStandardErrorEnabled(false);
    GameObject* parent = GameObject::Create("Parent");
    Object::DontDestroyOnLoad(GameObject::Create("Child", parent->transform()));
    EXPECT_EQ(capture.Messages(LogType::Warning).size(), 1u);
    loaded.Dispose();
    unloaded.Dispose();
}

TEST(CoreScene, AdditiveScenesLoadAndUnloadIndependently) {
    const Scene main = SceneManager::LoadScene("Main");
    GameObject* inMain = GameObject::Create("InMain");
    const Scene extra = SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    EXPECT_EQ(SceneManager::GetActiveScene(), main) << "an additive load keeps the active scene";
    GameObject* inExtra = GameObject::Create("InExtra");
    // New objects go to the active scene, not to the one loaded last, which is why this one has to
    // be moved explicitly.
    EXPECT_EQ(inExtra->scene(), main);
    SceneManager::MoveGameObjectToScene(inExtra, extra);
    EXPECT_EQ(inExtra->scene(), extra);
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetSceneByName("Extra"), extra);
    // Scenes are indexed in load order, so Main is 0 and Extra is 1; index 2 is past the end and
    // throws.
    EXPECT_EQ(SceneManager::GetSceneAt(1), extra);
    EXPECT_THROW(SceneManager::GetSceneAt(2), std::out_of_range);

    // Taken before the unload so that each object's fate can be checked without touching a
    // destroyed one.
    Ref<GameObject> mainRef = inMain, extraRef = inExtra;
    EXPECT_TRUE(SceneManager::UnloadScene("Extra"));
    EXPECT_FALSE(extraRef);
    EXPECT_TRUE(mainRef);

    LogCapture capture;
    Debug::SetStandardErrorEnabled(false);
    EXPECT_FALSE(SceneManager::UnloadScene("Main")) << "the last loaded scene stays";
    EXPECT_FALSE(SceneManager::UnloadScene("Nowhere"));
    // One error for refusing to unload the last scene and one for the unknown name.
    EXPECT_EQ(capture.Messages(LogType::Error).size(), 2u);

    // Unloading the active scene hands activity to a remaining one.
    const Scene other = SceneManager::LoadScene("Other", LoadSceneMode::Additive);
    EXPECT_TRUE(SceneManager::UnloadScene(main));
    EXPECT_EQ(SceneManager::GetActiveScene(), other);
}

// Looks up an object that the scene's builder creates after this one.
class FindsSibling : public MonoBehaviour {
public:
    // Stays null until Awake has run, which lets the test tell whether Awake came too early.
    GameObject* found = nullptr;

protected:
    // Finds the sibling only if Awake runs after the builder has created it; a call straight from
    // AddComponent would leave found null.
    void Awake() override { found = GameObject::Find("Second"); }
};

TEST(CoreScene, BuildersPopulateTheSceneBeforeAnyAwake) {
    FindsSibling* finder = nullptr;
    // The builder runs later, inside LoadScene("Level"), and writes to finder through the
    // reference capture.
    SceneManager::RegisterSceneBuilder("Level", [&](Scene scene) {
        EXPECT_EQ(scene.Name(), "Level");
        finder = GameObject::Create("First")->AddComponent<FindsSibling>();
        EXPECT_EQ(finder->found, nullptr) << "Awake waits until the builder is done";
        GameObject::Create("Second");
    });
    // Makes Base the active scene, so the checks can tell the scene being built apart from the
    // active one.
    SceneManager::LoadScene("Base");
    const Scene level = SceneManager::LoadScene("Level", LoadSceneMode::Additive);
    ASSERT_NE(finder, nullptr);
    ASSERT_NE(finder->found, nullptr);
    EXPECT_EQ(finder->found->scene(), level) << "builder objects go into the scene being built";
    EXPECT_EQ(level.RootCount(), 2);
    // Building into Level is temporary: after the additive load Base is still active.
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Base");
}

TEST(CoreScene, FindFunctions) {
    EventLog log;
    GameObject* root = GameObject::Create("Root");
    GameObject* panel = GameObject::Create("Panel", root->transform());
    GameObject* button = GameObject::Create("Button", panel->transform());
    GameObject* hidden = GameObject::Create("Hidden", root->transform());
    // Shares its name and tag with the nested button, so the searches must settle which comes
    // first: the one under Root, the earlier root.
    GameObject* second = GameObject::Create("Button");
    hidden->SetActive(false);
    button->SetTag("Player");
    second->SetTag("Player");
    Probe* first = panel->AddComponent<Probe>(&log, "panel");
    Probe* inHidden = hidden->AddComponent<Probe>(&log, "hidden");
    second->AddComponent<Probe>(&log, "second");

    struct Case {
        const char* query;
        GameObject* expected;
    };
    // A bare name matches at any depth, and a path may start at any level, so "Panel/Button" is
    // found below Root. A leading slash ties the path to a root object, so "/Panel" gives null.
    // Inactive objects are not found by name or by full path.
    for (const Case& c : {Case{"Button", button}, Case{"Root/Panel/Button", button}, Case{"/Root/Panel", panel},
                          Case{"Panel/Button", button}, Case{"/Panel", nullptr}, Case{"Hidden", nullptr},
                          Case{"Root/Hidden", nullptr}, Case{"Missing", nullptr}, Case{"", nullptr}})
        EXPECT_EQ(GameObject::Find(c.query), c.expected) << c.query;

    EXPECT_EQ(root->transform()->Find("Panel/Button"), button->transform());
    EXPECT_EQ(root->transform()->Find("Hidden"), hidden->transform()) << "Transform::Find sees inactive children";
    EXPECT_EQ(GameObject::FindWithTag("Player"), button);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player"), (std::vector<GameObject*>{button, second}));
    EXPECT_EQ(Object::FindObjectOfType<Probe>(), first);
    // The probe on the inactive Hidden is left out by default; passing true includes it, giving
    // three in hierarchy order: panel, hidden, second.
    EXPECT_EQ(Object::FindObjectsOfType<Probe>().size(), 2u);
    EXPECT_EQ(Object::FindObjectsOfType<Probe>(true).size(), 3u);
    EXPECT_EQ(Object::FindObjectsOfType<Probe>(true)[1], inHidden);
    // Five objects exist, but Hidden is inactive and is not counted.
    EXPECT_EQ(Object::FindObjectsOfType<GameObject>().size(), 4u);

    // Flagged for destruction: still found this frame, gone after it.
    Object::Destroy(panel);
    EXPECT_EQ(GameObject::Find("Root/Panel"), panel);
    EngineLoop::Step();
    EXPECT_EQ(GameObject::Find("Root/Panel"), nullptr);
    // The nested button was destroyed together with its parent Panel, so the bare name now leads
    // to the root object.
    EXPECT_EQ(GameObject::Find("Button"), second);
}

// Of the three probes only "a" may hear the events: "b" is a disabled component and "c" sits on an
// inactive object. The streams are separate and do not depend on any behaviour.
TEST(CoreApplication, FocusPauseAndQuitReachEnabledBehavioursAndStreams) {
    EventLog log;
    GameObject::Create("A")->AddComponent<Probe>(&log, "a");
    GameObject::Create("B")->AddComponent<Probe>(&log, "b")->SetEnabled(false);
    GameObject* inactive = GameObject::Create("C");
    inactive->AddComponent<Probe>(&log, "c");
    inactive->SetActive(false);
    Take(log);
    std::vector<std::string> stream;
    auto focus = Application::FocusChanged().Subscribe([&](bool v) { stream.push_back(v ? "focus" : "blur"); });
    auto pause = Application::PauseChanged().Subscribe([&](bool v) { stream.push_back(v ? "pause" : "resume"); });
    auto quit = Application::Quitting().Subscribe([&](const rx::Unit&) { stream.push_back("quit"); });

    EXPECT_TRUE(Application::IsFocused());
    Application::SetFocus(false);
    Application::SetFocus(false);  // unchanged: nothing
    Application::Pause(true);
    Application::Pause(false);
    Application::Quit();
    // A repeated quit sends nothing more: both the log and the stream expect a single entry.
    Application::Quit();
    EXPECT_FALSE(Application::IsFocused());
    EXPECT_TRUE(Application::IsQuitting());
    EXPECT_THAT(Take(log), ElementsAre("a:Focus(false)", "a:Pause(true)", "a:Pause(false)", "a:Quit"));
    EXPECT_THAT(stream, ElementsAre("blur", "pause", "resume", "quit"));
    focus.Dispose();
    pause.Dispose();
    quit.Dispose();
}

TEST(CoreApplication, HeadlessRunnerRunsFramesUntilStoppedOrForADuration) {
    // A manual clock keeps the run independent of real time, so the frame counts and times below
    // are exact.
    rx::Clock::UseManual();
    EventLog log;
    GameObject::Create("A")->AddComponent<Probe>(&log, "a");

    // 20 frames per second makes a frame 0.05 s long, so a run of 1.0 s takes 20 frames.
    HeadlessRunner runner(20.0);
    EXPECT_FALSE(Application::IsPlaying());
    EXPECT_EQ(runner.Run(1.0), 20);
    EXPECT_FALSE(Application::IsPlaying());
    EXPECT_FLOAT_EQ(Time::time(), 1.0f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 0.95f, 1e-4) << "the last frame began at 0.95 s";

    // A stop requested from inside a frame ends the run after that frame.
    Probe::Hooks stopper;
    bool playingInFrame = false;
    stopper.update = [&](Probe&) {
        playingInFrame = Application::IsPlaying();
        // The frame count carries on from the first run. That run ended at 20, so stopping in
        // frame 25 makes the second run 5 frames long.
        if (Time::FrameCount() == 25) HeadlessRunner::RequestStop();
    };
    GameObject::Create("S")->AddComponent<Probe>(&log, "s", stopper);
    EXPECT_EQ(runner.Run(), 5);
    EXPECT_TRUE(playingInFrame);
    // The request is used up by the run it ended, so it does not cut the next run short.
    EXPECT_FALSE(HeadlessRunner::StopRequested());

    Probe::Hooks quitter;
    quitter.update = [](Probe&) { Application::Quit(); };
    GameObject::Create("Q")->AddComponent<Probe>(&log, "q", quitter);
    // Quitting inside a frame also lets that frame finish, so the run counts 1.
    EXPECT_EQ(runner.Run(), 1);
    // A rate of zero has no usable frame length and is rejected on construction.
    EXPECT_THROW(HeadlessRunner(0.0), std::invalid_argument);
}

// Unthrottled frames keep the target length whatever real time passes, and end at the first of
// the condition, a stop, a quit and the real-time cap.
TEST(CoreApplication, HeadlessRunnerRunsUnthrottledFramesUntilDone) {
    rx::Clock::UseManual();
    HeadlessRunner runner(20.0);
    // The condition ends the run once 30 frames are done, and 30 frames of 0.05 s give the 1.5 s
    // checked below.
    EXPECT_EQ(runner.RunUnthrottled([] { return Time::FrameCount() >= 30; }), 30);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::time(), 1.5f);
    EXPECT_FALSE(Application::IsPlaying());

    // Each frame takes a real second here: the cap of 3 real seconds ends the run first.
    EventLog log;
    Probe::Hooks slow;
    // Moves the manual clock by a second inside each frame, standing in for slow work without any
    // waiting.
    slow.update = [](Probe&) { rx::Clock::Advance(TimeSpan::FromSeconds(1.0)); };
    GameObject* slowObject = GameObject::Create("Slow");
    slowObject->AddComponent<Probe>(&log, "slow", slow);
    // The condition never holds, so only the cap can end this run: three frames of one second each
    // reach 3.0.
    EXPECT_EQ(runner.RunUnthrottled([] { return false; }, 3.0), 3);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.05f) << "real time never lengthens a frame";
    // Removed so that it no longer advances the clock in the run that follows.
    Object::DestroyImmediate(slowObject);

    Probe::Hooks stopper;
    stopper.update = [](Probe&) { HeadlessRunner::RequestStop(); };
    GameObject::Create("S")->AddComponent<Probe>(&log, "s", stopper);
    // There is neither a cap nor a condition that can come true, so the stop requested in the
    // first frame is what ends this run.
    EXPECT_EQ(runner.RunUnthrottled([] { return false; }), 1);
    EXPECT_FALSE(HeadlessRunner::StopRequested());
}

}  // namespace
}  // namespace airport::engine

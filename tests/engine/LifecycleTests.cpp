// Component lifecycle: callback order, activation cascade, Start timing, deferred and immediate
// destruction, liveness through weak handles, and exceptions escaping callbacks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "base/RuntimeRegistry.h"
#include "engine/support/Probe.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace airport::engine {
namespace {

using testing::EventLog;
using testing::Probe;
using testing::Take;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The rows run in order on one component and Take(log) hands over only the events since the last
// call, so each expectation depends on every row before it. Adding, removing or reordering a row
// changes what the later ones must expect.
TEST(CoreLifecycle, CallbackOrderThroughALifetime) {
    EventLog log;
    GameObject* go = GameObject::Create("A");
    Probe* a = nullptr;
    struct Row {
        const char* what;
        std::function<void()> act;
        EventLog expected;
    };
    // The lambdas capture a by reference because it is still null while the table is built; the
    // first row fills it in. No row may use a after the frame that completes the Destroy, as the
    // component is gone by then.
    const std::vector<Row> rows = {
        {"add on active object", [&] { a = go->AddComponent<Probe>(&log, "A"); }, {"A:Awake", "A:OnEnable"}},
        {"first frame", [] { EngineLoop::Step(); }, {"A:Start", "A:Update", "A:LateUpdate"}},
        {"second frame", [] { EngineLoop::Step(); }, {"A:Update", "A:LateUpdate"}},
        {"disable", [&] { a->SetEnabled(false); }, {"A:OnDisable"}},
        {"frame while disabled", [] { EngineLoop::Step(); }, {}},
        {"enable again (no second Start)", [&] { a->SetEnabled(true); }, {"A:OnEnable"}},
        {"frame", [] { EngineLoop::Step(); }, {"A:Update", "A:LateUpdate"}},
        {"Destroy: nothing yet", [&] { Object::Destroy(a); }, {}},
        {"end of next frame: no Update, then disable and destroy", [] { EngineLoop::Step(); },
         {"A:OnDisable", "A:OnDestroy"}},
        {"gone", [] { EngineLoop::Step(); }, {}},
    };
    for (const Row& row : rows) {
        row.act();
        EXPECT_EQ(Take(log), row.expected) << row.what;
    }
    // Destroying a component leaves its game object alive; only the lookup by type stops finding
    // it.
    EXPECT_TRUE(go->IsAlive());
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr);
}

TEST(CoreLifecycle, InactiveObjectAwakesOnlyWhenFirstActivated) {
    EventLog log;
    GameObject* go = GameObject::Create("Sleeper");
    // The object is made inactive before the component is added. On an active object, AddComponent
    // would run Awake and OnEnable at once.
    go->SetActive(false);
    Probe* p = go->AddComponent<Probe>(&log, "P");
    EngineLoop::Step(3);
    EXPECT_THAT(Take(log), IsEmpty());
    EXPECT_FALSE(p->IsActiveAndEnabled());

    go->SetActive(true);
    EXPECT_THAT(Take(log), ElementsAre("P:Awake", "P:OnEnable"));
    EngineLoop::Step();
    EXPECT_THAT(Take(log), ElementsAre("P:Start", "P:Update", "P:LateUpdate"));

    // A disabled component on an object being activated awakes but is not enabled.
    GameObject* other = GameObject::Create("Other");
    other->SetActive(false);
    Probe* q = other->AddComponent<Probe>(&log, "Q");
    // Q is disabled while its object is still inactive, so activation finds it awake for the first
    // time but not enabled. The next frame therefore logs only P: a component that is not enabled
    // gets neither Start nor Update.
    q->SetEnabled(false);
    other->SetActive(true);
    EXPECT_THAT(Take(log), ElementsAre("Q:Awake"));
    EngineLoop::Step();
    EXPECT_THAT(Take(log), ElementsAre("P:Update", "P:LateUpdate"));
}

// The tree is P with children C and D, and G below C. A cascade visits an object's components in
// the order they were added, then goes down into its children. D is inactive by its own flag from
// the start, so "d" never shows up in the log.
TEST(CoreLifecycle, SetActiveCascadesInHierarchyOrder) {
    EventLog log;
    GameObject* parent = GameObject::Create("P");
    GameObject* child = GameObject::Create("C", parent->transform());
    GameObject* grandchild = GameObject::Create("G", child->transform());
    GameObject* sleeping = GameObject::Create("D", parent->transform());
    sleeping->SetActive(false);
    parent->AddComponent<Probe>(&log, "p1");
    parent->AddComponent<Probe>(&log, "p2");
    child->AddComponent<Probe>(&log, "c");
    grandchild->AddComponent<Probe>(&log, "g");
    sleeping->AddComponent<Probe>(&log, "d");
    EngineLoop::Step();
    // Discards the events from setup and the first frame, so that the next check sees only what
    // the deactivation causes.
    Take(log);

    parent->SetActive(false);
    EXPECT_THAT(Take(log), ElementsAre("p1:OnDisable", "p2:OnDisable", "c:OnDisable", "g:OnDisable"));
    // ActiveSelf is the object's own flag and is untouched by the parent; ActiveInHierarchy also
    // needs every ancestor to be active.
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EngineLoop::Step();
    EXPECT_THAT(Take(log), IsEmpty());

    // Deactivating a child of an inactive parent changes nothing that runs.
    child->SetActive(false);
    EXPECT_THAT(Take(log), IsEmpty());
    // Only p1 and p2 come back: C's own flag is now false, which also holds back G beneath it.
    // Activating C afterwards brings back both, since G's own flag stayed true throughout.
    parent->SetActive(true);
    EXPECT_THAT(Take(log), ElementsAre("p1:OnEnable", "p2:OnEnable"));
    child->SetActive(true);
    EXPECT_THAT(Take(log), ElementsAre("c:OnEnable", "g:OnEnable"));

    // Moving an object under an inactive parent disables it; moving it out enables it again.
    GameObject* loose = GameObject::Create("Loose");
    loose->AddComponent<Probe>(&log, "l");
    Take(log);
    // The new parent D is inactive although its own parent P is active, which is enough to disable
    // Loose. Loose keeps its own active flag, so detaching it enables it again without a call to
    // SetActive.
    loose->transform()->SetParent(sleeping->transform());
    EXPECT_THAT(Take(log), ElementsAre("l:OnDisable"));
    loose->transform()->SetParent(nullptr);
    EXPECT_THAT(Take(log), ElementsAre("l:OnEnable"));
}

TEST(CoreLifecycle, StartRunsBeforeFirstUpdateAndAddedDuringUpdateStartsNextFrame) {
    EventLog log;
    Probe::Hooks spawner;
    bool spawned = false;
    spawner.update = [&](Probe&) {
        // The hook runs on every Update of A. Without this guard the second frame would create
        // another B and its Awake and OnEnable would break the expected list.
        if (spawned) return;
        spawned = true;
        GameObject::Create("B")->AddComponent<Probe>(&log, "B");
    };
    Probe::Hooks starter;
    starter.start = [&](Probe&) { GameObject::Create("C")->AddComponent<Probe>(&log, "C"); };
    GameObject::Create("A")->AddComponent<Probe>(&log, "A", spawner);
    GameObject::Create("S")->AddComponent<Probe>(&log, "S", starter);
    Take(log);

    EngineLoop::Step();
    // C, added by a Start, starts in the same start phase; B, added during Update, waits a frame.
    EXPECT_THAT(Take(log), ElementsAre("A:Start", "S:Start", "C:Awake", "C:OnEnable", "C:Start", "A:Update",
                                       "B:Awake", "B:OnEnable", "S:Update", "C:Update", "A:LateUpdate",
                                       "S:LateUpdate", "C:LateUpdate"));
    // B's Start comes first, since the start phase precedes all updates. B then updates after C:
    // both were added during the first frame, C in the start phase and B later, in the update
    // phase.
    EngineLoop::Step();
    EXPECT_THAT(Take(log), ElementsAre("B:Start", "A:Update", "S:Update", "C:Update", "B:Update", "A:LateUpdate",
                                       "S:LateUpdate", "C:LateUpdate", "B:LateUpdate"));
}

TEST(CoreLifecycle, DestroyedDuringUpdateGetsNoFurtherCallbacksButStaysAliveUntilEndOfFrame) {
    EventLog log;
    Probe* victim = nullptr;
    Ref<Probe> victimRef;
    bool aliveInLateUpdate = false;
    Probe::Hooks killer;
    killer.update = [&](Probe&) {
        // K is created before V, so its Update runs first and V is flagged before its own turn in
        // the same frame. The frame check limits the hook to the second step; victim is captured
        // by reference because it is assigned only after the hook is written.
        if (Time::FrameCount() == 2) Object::Destroy(victim->gameObject());
    };
    killer.lateUpdate = [&](Probe&) {
        if (Time::FrameCount() == 2) aliveInLateUpdate = static_cast<bool>(victimRef);
    };
    GameObject::Create("K")->AddComponent<Probe>(&log, "K", killer);
    victim = GameObject::Create("V")->AddComponent<Probe>(&log, "V");
    victimRef = victim;
    EngineLoop::Step();
    Take(log);

    EngineLoop::Step();
    // The flag starts out false, so this also proves that the LateUpdate hook ran in the second
    // frame and saw a live handle.
    EXPECT_TRUE(aliveInLateUpdate);
    // V gets neither Update nor LateUpdate once flagged, and its OnDisable and OnDestroy wait
    // until K's LateUpdate is over.
    EXPECT_THAT(Take(log), ElementsAre("K:Update", "K:LateUpdate", "V:OnDisable", "V:OnDestroy"));
    EXPECT_FALSE(victimRef);
    EXPECT_EQ(GameObject::Find("V"), nullptr);
}

TEST(CoreLifecycle, DestroyImmediateDuringUpdateIsSafeAndImmediate) {
    EventLog log;
    Ref<Probe> selfRef;
    // Starts as true so that the test fails if the hook never runs.
    bool aliveAfter = true;
    Probe::Hooks suicidal;
    suicidal.update = [&](Probe& self) {
        Object::DestroyImmediate(self.gameObject());
        aliveAfter = static_cast<bool>(selfRef);
        self.Record("after destroy");  // the C++ object is still there for the rest of the call
    };
    Probe* p = GameObject::Create("S")->AddComponent<Probe>(&log, "S", suicidal);
    selfRef = p;
    GameObject::Create("T")->AddComponent<Probe>(&log, "T");
    Take(log);
    EngineLoop::Step();
    EXPECT_FALSE(aliveAfter);
    // S:OnDisable and S:OnDestroy run nested inside the DestroyImmediate call, hence before "after
    // destroy". S gets no LateUpdate, and T still gets its Update although S left in the middle of
    // the pass.
    EXPECT_THAT(Take(log), ElementsAre("S:Start", "T:Start", "S:Update", "S:OnDisable", "S:OnDestroy",
                                       "S:after destroy", "T:Update", "T:LateUpdate"));
    EXPECT_FALSE(selfRef);
    // WasSet separates a handle whose target has died from one that was never given a target; both
    // convert to false.
    EXPECT_TRUE(selfRef.WasSet());
}

TEST(CoreLifecycle, WeakHandlesFollowLiveness) {
    EventLog log;
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", parent->transform());
    Probe* childProbe = child->AddComponent<Probe>(&log, "c");
    Probe* loneProbe = parent->AddComponent<Probe>(&log, "lone");
    bool selfAliveInOnDestroy = true;
    // Inside its own OnDestroy a component already counts as dead, both through IsAlive and
    // through a handle freshly made from its pointer. The flag starts as true, so the callback has
    // to run for the final check to pass.
    childProbe->hooks.onDestroy = [&](Probe& self) { selfAliveInOnDestroy = IsAlive(&self) || Ref<Probe>(&self); };

    Ref<GameObject> parentRef = parent, childRef = child;
    Ref<Probe> childProbeRef = childProbe, loneRef = loneProbe;
    Ref<Transform> childTransform = child->transform();
    Ref<Component> asComponent = childProbeRef;  // converts to a base handle

    // A component alone.
    Object::Destroy(loneProbe);
    EXPECT_TRUE(loneRef) << "flagged objects stay alive until the end of the frame";
    EngineLoop::Step();
    EXPECT_FALSE(loneRef);
    EXPECT_TRUE(parentRef);
    // GetComponent looks at the object itself only: the child still has a Probe here, yet the
    // parent reports none.
    EXPECT_EQ(parent->GetComponent<Probe>(), nullptr);

    // The parent takes its children and their components along.
    Object::Destroy(parent);
    // Flagging the parent does not kill the child at once; both go at the end of the next frame.
    EXPECT_TRUE(childRef);
    EngineLoop::Step();
    for (bool alive : {static_cast<bool>(parentRef), static_cast<bool>(childRef), static_cast<bool>(childProbeRef),
                       static_cast<bool>(childTransform), static_cast<bool>(asComponent)})
        EXPECT_FALSE(alive);
    EXPECT_FALSE(selfAliveInOnDestroy);

    // The memory is gone now; handles stay safe and compare as null.
    EXPECT_EQ(childRef.Get(), nullptr);
    EXPECT_TRUE(childRef == nullptr);
    EXPECT_TRUE(childRef == parentRef) << "two destroyed objects compare equal, as null";
    // The exception type tells the two empty cases apart: a handle whose target was destroyed
    // throws MissingReferenceException, while one that was never set throws
    // NullReferenceException.
    EXPECT_THROW((void)childRef->Name(), MissingReferenceException);
    Ref<GameObject> never;
    EXPECT_THROW((void)never->Name(), NullReferenceException);
    EXPECT_FALSE(never.WasSet());

    // Destroying twice, or destroying null, is harmless.
    Object::Destroy(nullptr);
    Object::DestroyImmediate(nullptr);
}

TEST(CoreLifecycle, HandleComparisonAndCasts) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    Ref<GameObject> ra = a, ra2 = a, rb = b;
    EXPECT_TRUE(ra == ra2);
    EXPECT_FALSE(ra == rb);
    EXPECT_TRUE(ra == a);
    Ref<Object> asObject = ra;
    // As gives an empty handle for a target of another type instead of throwing, so its result has
    // to be checked before use.
    EXPECT_EQ(asObject.As<GameObject>().Get(), a);
    EXPECT_EQ(asObject.As<Transform>().Get(), nullptr);
    EXPECT_EQ(ra.Identity(), ra2.Identity());
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    EXPECT_EQ(a->ToString(), "a (GameObject)");
    // A transform has no name of its own here: ToString shows its game object's name followed by
    // the component type.
    EXPECT_EQ(a->transform()->ToString(), "a (Transform)");
}

TEST(CoreLifecycle, DestroyImmediateAndDelayedDestroy) {
    EventLog log;
    GameObject* now = GameObject::Create("Now");
    now->AddComponent<Probe>(&log, "n");
    Take(log);
    Ref<GameObject> nowRef = now;
    Object::DestroyImmediate(now);
    EXPECT_FALSE(nowRef);
    EXPECT_THAT(Take(log), ElementsAre("n:OnDisable", "n:OnDestroy"));
    EXPECT_EQ(GameObject::Find("Now"), nullptr);

    // Delays count scaled time, checked at the end of each frame.
    struct Case {
        float delay;
        float timeScale;
        int framesAlive;  // frames of 0.25 s after which it is still alive; gone one frame later
    };
    // At 0.25 s a frame, a delay of 1 at scale 1 has 0.75 s elapsed after 3 frames and exactly 1.0
    // after the 4th, so reaching the delay is enough. At scale 0.5 a frame counts 0.125 s: 0.875
    // after 7, 1.0 after 8. A delay of 0.3 is missed at 0.25 and passed at 0.5. The steps are
    // exact in binary, so the equal cases do not depend on rounding.
    for (const Case& c : {Case{1.0f, 1.0f, 3}, Case{1.0f, 0.5f, 7}, Case{0.3f, 1.0f, 1}}) {
        RuntimeRegistry::ResetAll();
        Time::SetTimeScale(c.timeScale);
        GameObject* later = GameObject::Create("Later");
        Ref<GameObject> laterRef = later;
        Object::Destroy(later, c.delay);
        EngineLoop::Step(c.framesAlive, 0.25);
        EXPECT_TRUE(laterRef) << c.delay << " at scale " << c.timeScale;
        EngineLoop::Step(1, 0.25);
        EXPECT_FALSE(laterRef) << c.delay << " at scale " << c.timeScale;
    }
}

TEST(CoreLifecycle, TransformCannotBeDestroyedAlone) {
    LogCapture capture;
    // Turns off only the output to standard error; the capture still receives the entries counted
    // below.
    Debug::SetStandardErrorEnabled(false);
    GameObject* go = GameObject::Create("Keep");
    Object::Destroy(go->transform());
    Object::DestroyImmediate(go->transform());
    EngineLoop::Step();
    EXPECT_TRUE(go->IsAlive());
    EXPECT_TRUE(go->transform()->IsAlive());
    // One error per refused call, deferred and immediate alike. The refusal also leaves the game
    // object alone rather than destroying it in the transform's place.
    EXPECT_EQ(capture.Messages(LogType::Error).size(), 2u);
}

TEST(CoreLifecycle, ExceptionsEscapingCallbacksAreLoggedAndTheFrameGoesOn) {
    LogCapture capture;
    Debug::SetStandardErrorEnabled(false);
    EventLog log;
    Probe::Hooks faulty;
    faulty.awake = [](Probe&) { throw std::runtime_error("awake failed"); };
    faulty.start = [](Probe&) { throw std::runtime_error("start failed"); };
    faulty.update = [](Probe&) { throw std::runtime_error("update failed"); };
    // An int is not a std::exception and has no what() text, so the log must fall back on
    // kUnknownExceptionText.
    faulty.onDestroy = [](Probe&) { throw 42; };
    Probe* bad = GameObject::Create("Bad")->AddComponent<Probe>(&log, "bad", faulty);
    GameObject::Create("Good")->AddComponent<Probe>(&log, "good");
    // A throwing Awake does not disable the component: OnEnable still follows and it goes on
    // taking part in frames.
    EXPECT_TRUE(bad->Enabled());
    EngineLoop::Step(2);
    // Each event is recorded before its hook throws, so failing callbacks appear as well. Start
    // fails once and is not tried again in the second frame, while Update fails in both.
    EXPECT_THAT(Take(log), ElementsAre("bad:Awake", "bad:OnEnable", "good:Awake", "good:OnEnable", "bad:Start",
                                       "good:Start", "bad:Update", "good:Update", "bad:LateUpdate", "good:LateUpdate",
                                       "bad:Update", "good:Update", "bad:LateUpdate", "good:LateUpdate"));
    Object::DestroyImmediate(bad->gameObject());
    // Five entries: one each from Awake and Start, two from the two frames of Update, and one from
    // OnDestroy.
    EXPECT_EQ(capture.Messages(LogType::Exception),
              (std::vector<std::string>{"awake failed", "start failed", "update failed", "update failed",
                                        std::string(Debug::kUnknownExceptionText)}));
    for (const LogEntry& entry : capture.Entries()) EXPECT_EQ(entry.context, bad);
}

// OnDestroy here re-enters destruction for something that is already being destroyed or that
// contains it. Whatever the route, the callbacks must run exactly once.
TEST(CoreLifecycle, OnDestroyRunsOnceWhenItDestroysItsOwnObjectOrAParent) {
    struct Case {
        const char* what;
        bool immediate;        // DestroyImmediate, else Destroy and a frame
        bool destroyComponent;  // the probe itself, else its game object
        bool targetParent;      // OnDestroy destroys the parent, else its own object
    };
    const Case cases[] = {
        {"component, then its own object, at once", true, true, false},
        {"component, then the parent, at once", true, true, true},
        {"child object, then the parent, at once", true, false, true},
        {"component, then its own object, deferred", false, true, false},
        {"child object, then the parent, deferred", false, false, true},
    };
    for (const Case& c : cases) {
        RuntimeRegistry::ResetAll();
        EventLog log;
        GameObject* parent = GameObject::Create("Parent");
        GameObject* child = GameObject::Create("Child", parent->transform());
        parent->AddComponent<Probe>(&log, "parent");
        Probe::Hooks hooks;
        hooks.onDestroy = [&](Probe& self) {
            GameObject* target = c.targetParent ? parent : self.gameObject();
            if (c.immediate) {
                Object::DestroyImmediate(target);
            } else {
                Object::Destroy(target);
            }
        };
        Probe* probe = child->AddComponent<Probe>(&log, "child", hooks);
        Ref<GameObject> parentRef = parent;
        Take(log);
        // The cast gives the conditional operator a common type; Probe* and GameObject* do not
        // convert to each other, but both convert to Object*.
        Object* victim = c.destroyComponent ? static_cast<Object*>(probe) : child;
        if (c.immediate) {
            Object::DestroyImmediate(victim);
        } else {
            Object::Destroy(victim);
            // A single frame has to finish the deferred cases, including the Destroy that
            // OnDestroy requests while the end-of-frame work is already under way.
            EngineLoop::Step();
        }
        // Kept in a variable because Take empties the log and the events are counted several
        // times.
        const EventLog events = Take(log);
        EXPECT_EQ(std::count(events.begin(), events.end(), "child:OnDestroy"), 1) << c.what;
        EXPECT_EQ(std::count(events.begin(), events.end(), "child:OnDisable"), 1) << c.what;
        if (c.targetParent) {
            EXPECT_EQ(std::count(events.begin(), events.end(), "parent:OnDestroy"), 1) << c.what;
            EXPECT_FALSE(parentRef) << c.what;
        }
    }
}

// A component whose name cannot be had: the log's context name for it throws.
class Nameless : public MonoBehaviour {
public:
    // The flag belongs to the caller and must outlive the component, since the destructor writes
    // to it.
    explicit Nameless(bool* freed) : freed_(freed) {}
    // Marks the release of the C++ object itself, which may come later than OnDestroy.
    ~Nameless() override { *freed_ = true; }
    // Makes reporting fail too: looking up the name for the log entry throws while the callback's
    // own exception is being handled.
    const std::string& Name() const override { throw std::runtime_error("no name"); }

protected:
    void Awake() override { throw std::runtime_error("awake failed"); }
    void Update() override { throw std::runtime_error("update failed"); }

private:
    bool* freed_;
};

TEST(CoreLifecycle, AFailingContextNameNeverEscapesTheCallbackBoundary) {
    LogCapture capture;
    Debug::SetStandardErrorEnabled(false);
    bool freed = false;
    GameObject* go = GameObject::Create("Host");
    // The host is active, so Awake runs inside AddComponent and an escaping exception would
    // surface right here.
    EXPECT_NO_THROW(go->AddComponent<Nameless>(&freed));
    EXPECT_NO_THROW(EngineLoop::Step());
    // Both messages must be recorded even though the name of their context cannot be read.
    EXPECT_EQ(capture.Messages(LogType::Exception), (std::vector<std::string>{"awake failed", "update failed"}));
    // The callbacks left no dispatch behind: between frames, memory is released at once.
    Object::DestroyImmediate(go);
    // Had a failed callback left its dispatch marked as running, the release would be put off and
    // freed would still be false.
    EXPECT_TRUE(freed);
}

TEST(CoreLifecycle, BadUseGivesClearErrors) {
    GameObject* go = GameObject::Create("Gone");
    Object::DestroyImmediate(go);
    // The memory was released at once (no callback was running), so use a live object instead.
    GameObject* dying = GameObject::Create("Dying");
    EventLog log;
    Probe::Hooks hooks;
    bool threw = false;
    // The exception is caught inside the hook because one that escapes a callback is logged and
    // never reaches the test.
    hooks.onDestroy = [&](Probe& self) {
        try {
            self.gameObject()->AddComponent<Probe>(&log, "late");
        } catch (const MissingReferenceException&) {
            threw = true;
        }
    };
    dying->AddComponent<Probe>(&log, "d", hooks);
    Object::DestroyImmediate(dying);
    EXPECT_TRUE(threw);
    EXPECT_THROW(GameObject::Create("x")->SetLayer(32), std::out_of_range);
    EXPECT_THROW(Time::SetTimeScale(-1.0f), std::invalid_argument);
    EXPECT_THROW(EngineLoop::Step(-1), std::invalid_argument);
}

// A component whose constructor takes arguments and can see its game object.
class Counter : public MonoBehaviour {
public:
    // Reads gameObject() during construction, so AddComponent has to tie the component to its
    // object before the constructor runs, not after.
    explicit Counter(int start) : value(start), ownerName(gameObject()->Name()) {}
    int value;
    std::string ownerName;

protected:
    void Update() override { ++value; }
};

// The tree is Root, Child, Hidden, each below the one before, with Hidden inactive. The searches
// thus differ by direction and by whether inactive objects count.
TEST(CoreLifecycle, ComponentsAreFoundByTypeAndSeeTheirObjectWhenConstructed) {
    GameObject* root = GameObject::Create("Root");
    GameObject* child = GameObject::Create("Child", root->transform());
    GameObject* hidden = GameObject::Create("Hidden", child->transform());
    hidden->SetActive(false);
    EventLog log;
    Counter* counter = child->AddComponent<Counter>(10);
    Probe* probeOnRoot = root->AddComponent<Probe>(&log, "r");
    Probe* probeHidden = hidden->AddComponent<Probe>(&log, "h");
    EXPECT_EQ(counter->ownerName, "Child");
    EXPECT_EQ(counter->GetComponent<Transform>(), child->transform());
    EXPECT_EQ(root->GetComponentInChildren<Counter>(), counter);
    EXPECT_EQ(child->GetComponentInParent<Probe>(), probeOnRoot);
    // The only Probe below Child sits on the inactive Hidden, so it is found only when the extra
    // argument asks for inactive objects.
    EXPECT_EQ(child->GetComponentInChildren<Probe>(), nullptr);
    EXPECT_EQ(child->GetComponentInChildren<Probe>(true), probeHidden);
    // A search by base class finds derived components: the Counter and the root's Probe, without
    // the transforms. Including inactive objects adds Hidden's Probe and makes three.
    EXPECT_EQ(root->GetComponentsInChildren<MonoBehaviour>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<MonoBehaviour>(true).size(), 3u);
    EXPECT_EQ(root->GetComponents<Component>().size(), 2u);  // Transform and the probe
    EngineLoop::Step(3);
    // The value starts at 10 and each of the three frames adds one, the first included, as Start
    // and Update share a frame.
    EXPECT_EQ(counter->value, 13);
    // A component cannot be constructed on its own: without AddComponent there is no game object
    // to own it, and the base constructor throws.
    EXPECT_THROW(
        {
            struct Loose : Component {};
            Loose loose;
        },
        std::logic_error);
}

}  // namespace
}  // namespace airport::engine

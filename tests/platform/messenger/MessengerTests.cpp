/*
 * Exercises Messenger, a static message bus keyed by string, by registering listeners,
 * broadcasting and comparing what ran. Handlers append a line to the shared list behind Calls(),
 * so one vector comparison checks who was called, with which arguments and in what order. The bus
 * and that list are both process-wide, and tests start without clearing either, so they depend on
 * a reset having run in between. The later tests change the listeners from inside a running
 * broadcast and then drive the bus through scene loads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/SceneManager.h"
#include "platform/messenger/Messenger.h"

namespace airport::platform {
namespace {

using ::testing::HasSubstr;

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
// Puts the list among the things RuntimeRegistry::ResetAll() resets, so a test that calls it
// midway loses the lines logged so far as well as its listeners.
const RuntimeReset kResetCalls("tests.MessengerCalls", [] { Calls().clear(); });

void NoArguments() { Calls().push_back("none"); }
void OneInt(int value) { Calls().push_back("int " + std::to_string(value)); }
void OneText(const std::string& text) { Calls().push_back("text " + text); }

struct Listener {
    std::string name;
    void OnFlight(const std::string& id, long long delay) { Calls().push_back(name + " " + id + " " + std::to_string(delay)); }
    void OnPeek(int value) const { Calls().push_back(name + " peek " + std::to_string(value)); }
};

TEST(MessengerTest, BroadcastDeliversTypedArgumentsOfZeroToThreeToListenersInOrder) {
    Listener first{"first"};
    Messenger::AddListener("none", &NoArguments);
    Messenger::AddListener("one", &OneInt);
    Messenger::AddListener("two", &first, &Listener::OnFlight);
    // A lambda has no function-pointer type to deduce a signature from, so the argument types are
    // given explicitly. They are plain value types: std::string here matches a parameter taken as
    // const std::string&.
    Messenger::AddListener<std::string, int, bool>("three", [](const std::string& a, int b, bool c) {
        Calls().push_back(a + " " + std::to_string(b) + (c ? " yes" : " no"));
    });
    Messenger::AddListener<int>("one", [](int value) { Calls().push_back("lambda " + std::to_string(value)); });
    const Listener peeker{"peeker"};
    Messenger::AddListener("one", &peeker, &Listener::OnPeek);

    Messenger::Broadcast("none");
    Messenger::Broadcast("one", 7);
    // Without the explicit types the arguments would be a string literal and an int, a different
    // signature from the std::string and long long that OnFlight takes.
    Messenger::Broadcast<std::string, long long>("two", "AF12", -30);
    Messenger::Broadcast<std::string, int, bool>("three", "x", 3, true);
    Messenger::Broadcast("nobody listens", 1.5);

    // Message "one" has three listeners, run in registration order, so the single 7 yields three
    // lines. The last broadcast leaves no line and does not throw, since nobody is registered
    // under that name.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"none", "int 7", "lambda 7", "peeker peek 7", "first AF12 -30", "x 3 yes"}));
}

TEST(MessengerTest, EachFormOfListenerIsRemovedByTheSameHandlerAndOnlyThatOne) {
    Listener a{"a"}, b{"b"};
    Messenger::AddListener("flight", &a, &Listener::OnFlight);
    Messenger::AddListener("flight", &b, &Listener::OnFlight);
    Messenger::AddListener("one", &OneInt);
    const ListenerId id = Messenger::AddListener<int>("one", [](int) { Calls().push_back("lambda"); });
    const ListenerId other = Messenger::AddListener<int>("one", [](int) { Calls().push_back("other lambda"); });
    Messenger::AddListener("one", &OneInt);  // twice: called twice, removed once per removal

    Messenger::RemoveListener("flight", &a, &Listener::OnFlight);
    Messenger::RemoveListener("one", &OneInt);
    Messenger::RemoveListener("one", id);
    Messenger::RemoveListener("one", id);                      // already gone
    Messenger::RemoveListener("flight", &a, &Listener::OnFlight);  // already gone
    Messenger::RemoveListener("never added", &OneInt);
    Messenger::Broadcast<std::string, long long>("flight", "F", 1);
    Messenger::Broadcast("one", 2);

    // "one" was given OneInt, the lambda, the other lambda and OneInt again. One removal of OneInt
    // leaves one copy, and "int 2" coming before "other lambda" shows that the copy that stays is
    // the first registered.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"b F 1", "int 2", "other lambda"}));
    Messenger::RemoveListener("one", other);
    Messenger::RemoveListener("one", &OneInt);
    Calls().clear();
    Messenger::Broadcast("one", 3);
    EXPECT_TRUE(Calls().empty());
}

TEST(MessengerTest, AListenerOrBroadcastOfAnotherSignatureIsRefusedNamingBothSignatures) {
    Messenger::AddListener("one", &OneInt);

    try {
        Messenger::AddListener("one", &OneText);
        FAIL() << "a listener of another signature was added";
    } catch (const ListenerException& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"one\""));
        EXPECT_THAT(error.what(), HasSubstr("(int)"));
        EXPECT_THAT(error.what(), HasSubstr("std::"));  // the refused listener's string type
    }
    EXPECT_THROW(Messenger::AddListener("one", &NoArguments), ListenerException);
    // Removal checks the signature too when the message has listeners; for a name with none, like
    // "never added" in the test above, it does nothing.
    EXPECT_THROW(Messenger::RemoveListener("one", &OneText), ListenerException);
    try {
        // 2L is a long, and signatures must match exactly: no conversion to int takes place.
        Messenger::Broadcast("one", 2L);
        FAIL() << "a broadcast of another signature went through";
    } catch (const BroadcastException& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"one\" with (long)"));
        EXPECT_THAT(error.what(), HasSubstr("take (int)"));
    }
    EXPECT_THROW(Messenger::Broadcast("one"), BroadcastException);

    Messenger::Broadcast("one", 5);  // the listener in place is untouched
    EXPECT_EQ(Calls(), (std::vector<std::string>{"int 5"}));

    // Once its last listener is gone, the message takes any signature again.
    Messenger::RemoveListener("one", &OneInt);
    Messenger::AddListener("one", &OneText);
    Messenger::Broadcast("one", std::string("now text"));
    EXPECT_EQ(Calls().back(), "text now text");
}

TEST(MessengerTest, ListenersRemovedDuringABroadcastAreSkippedAndAddedOnesWaitForTheNext) {
    ListenerId second{}, third{};
    // The ids are captured by reference because second and third are only assigned further down,
    // after this listener is registered. Captured by value they would still be the empty ids.
    Messenger::AddListener<>("tick", [&] {
        Calls().push_back("first");
        Messenger::RemoveListener("tick", second);  // removes a later one
        Messenger::AddListener<>("tick", [] { Calls().push_back("added"); });
    });
    second = Messenger::AddListener<>("tick", [] { Calls().push_back("second"); });
    third = Messenger::AddListener<>("tick", [&] {
        Calls().push_back("third");
        Messenger::RemoveListener("tick", third);  // removes itself
    });

    Messenger::Broadcast("tick");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "third"}));
    Calls().clear();
    Messenger::Broadcast("tick");
    // "first" registers another "added" listener on each run. The second broadcast calls the one
    // from the first round, while the one registered during it waits, so "added" appears once.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"first", "added"}));
}

// An object that listens while it lives: destroying it from inside a broadcast must not leave the
// broadcast calling into freed memory (the sanitizers check it).
struct Owned {
    std::string name;
    explicit Owned(std::string n) : name(std::move(n)) { Messenger::AddListener("tick", this, &Owned::OnTick); }
    ~Owned() { Messenger::RemoveListener("tick", this, &Owned::OnTick); }
    void OnTick() { Calls().push_back(name); }
};

TEST(MessengerTest, AListenerMayDestroyListeningObjectsAndEmptyTheMessageMidBroadcast) {
    auto earlier = std::make_unique<Owned>("earlier");
    // Declared before the lambda so that it can be captured, but filled only after killer is
    // registered. That puts its listener behind killer in the order, whereas earlier stands in
    // front.
    std::unique_ptr<Owned> later;
    ListenerId killer{};
    killer = Messenger::AddListener<>("tick", [&] {
        Calls().push_back("killer");
        earlier.reset();
        later.reset();
        Messenger::RemoveListener("tick", killer);
        // The message has no listener left: another signature is accepted even inside the broadcast.
        Messenger::AddListener("tick", &OneInt);
    });
    later = std::make_unique<Owned>("later");

    Messenger::Broadcast("tick");
    // earlier has already run when killer destroys it; later is destroyed before its turn and must
    // be skipped. OneInt, added under the same name with another signature, is not called by this
    // broadcast.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"earlier", "killer"}));
    Messenger::Broadcast("tick", 4);
    EXPECT_EQ(Calls().back(), "int 4");
}

TEST(MessengerTest, NestedBroadcastsOfTheSameMessageSeeRemovalsMadeByEither) {
    int depth = 0;
    ListenerId last{};
    Messenger::AddListener<int>("nest", [&](int level) {
        Calls().push_back("outer " + std::to_string(level));
        if (depth++ == 0) {
            Messenger::Broadcast("nest", level + 1);
            Messenger::RemoveListener("nest", last);
        }
    });
    last = Messenger::AddListener<int>("nest", [](int level) { Calls().push_back("last " + std::to_string(level)); });

    Messenger::Broadcast("nest", 0);
    // "outer 0" starts the nested broadcast, which logs "outer 1" and "last 1"; depth is no longer
    // 0 there, so the nesting stops. Only then is last removed, and the outer broadcast, still in
    // progress, passes over it: there is no "last 0".
    EXPECT_EQ(Calls(), (std::vector<std::string>{"outer 0", "outer 1", "last 1"}));
}

TEST(MessengerTest, AThrowingListenerStopsTheBroadcastAndTheBusStaysUsable) {
    const ListenerId thrower = Messenger::AddListener<>("tick", [] { throw std::runtime_error("listener failed"); });
    Messenger::AddListener("tick", &NoArguments);

    EXPECT_THROW(Messenger::Broadcast("tick"), std::runtime_error);
    EXPECT_TRUE(Calls().empty());

    Messenger::RemoveListener("tick", thrower);
    Messenger::Broadcast("tick");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"none"}));
}

TEST(MessengerTest, CleanupKeepsOnlyPermanentMessagesAndTheMarksOutliveIt) {
    Messenger::MarkAsPermanent("kept");
    Messenger::AddListener("kept", &OneInt);
    Messenger::AddListener("dropped", &OneInt);

    Messenger::Cleanup();
    // The second pass checks that the mark itself survives a clean-up; otherwise "kept" would lose
    // its listener here.
    Messenger::Cleanup();
    Messenger::Broadcast("kept", 1);
    Messenger::Broadcast("dropped", 2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"int 1"}));
    EXPECT_TRUE(Messenger::IsPermanent("kept"));
    EXPECT_FALSE(Messenger::IsPermanent("dropped"));

    // A clean-up run by a listener: the rest of that broadcast's cleared listeners are skipped.
    Calls().clear();
    Messenger::AddListener<>("scene", [] {
        Calls().push_back("cleaning");
        Messenger::Cleanup();
    });
    Messenger::AddListener("scene", &NoArguments);
    Messenger::Broadcast("scene");
    Messenger::Broadcast("scene");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"cleaning"}));
}

TEST(MessengerTest, ResetForgetsListenersAndPermanentMarks) {
    Messenger::MarkAsPermanent("kept");
    Messenger::AddListener("kept", &OneInt);

    RuntimeRegistry::ResetAll();

    // ResetAll has emptied the log too, but before this broadcast, so an empty log now means that
    // OneInt was not called.
    Messenger::Broadcast("kept", 1);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(Messenger::IsPermanent("kept"));
    EXPECT_TRUE(Messenger::PermanentMessages().empty());
}

// Registers in Awake and removes the same method in OnDestroy, so the bus holds the pointer only
// between those two calls.
class ViewListener : public engine::MonoBehaviour {
protected:
    void Awake() override { Messenger::AddListener("view", this, &ViewListener::OnView); }
    void OnDestroy() override { Messenger::RemoveListener("view", this, &ViewListener::OnView); }

private:
    void OnView() { Calls().push_back("scene object"); }
};

TEST(MessengerTest, ASingleSceneLoadCleansUpBeforeTheNewSceneWhileAdditiveLoadsKeepListeners) {
    using engine::LoadSceneMode;
    using engine::SceneManager;
    SceneManager::LoadScene("First");
    Messenger::MarkAsPermanent("permanent");
    Messenger::AddListener<>("permanent", [] { Calls().push_back("permanent"); });
    Messenger::AddListener<>("view", [] { Calls().push_back("plain"); });

    SceneManager::LoadScene("Extra", LoadSceneMode::Additive);
    ASSERT_TRUE(SceneManager::UnloadScene("Extra"));
    Messenger::Broadcast("permanent");
    Messenger::Broadcast("view");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"permanent", "plain"}));

    // The new scene's objects listen when they are created; that is after the clean-up.
    SceneManager::RegisterSceneBuilder("Second", [](engine::Scene) {
        engine::GameObject::Create("Listener")->AddComponent<ViewListener>();
    });
    SceneManager::LoadScene("Second");
    Calls().clear();
    Messenger::Broadcast("permanent");
    Messenger::Broadcast("view");
    // "plain" was not permanent and went with the load, yet the component created by the builder
    // still answers. Had the clean-up come after the builder, "scene object" would be missing too.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"permanent", "scene object"}));
}

}  // namespace
}  // namespace airport::platform

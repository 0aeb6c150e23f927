// The notification badges: the tree's counts by path, its two refusals, viewed marks written to
// "NotificationBadges.db" only on a flush and read back after a restart, hostile table names, the
// views and the fade that marks a badge viewed.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/data/ledgerwick/Database.h"
#include "game/save/usersave/UserSaveManager.h"
#include "game/screens/kit/NotificationBadgeViews.h"
#include "game/screens/kit/NotificationBadges.h"
#include "game/data/orvelle/ScreenElement.h"
#include "game/screens/kit/recycler/RecyclerView.h"
#include "game/screens/kit/support/RecyclerScene.h"
#include "support/TempFolder.h"

namespace airport {
namespace notification_badges_tests {

using namespace Pipwhistle;
using engine::testing::TempFolder;

// An error logged whose text holds `part`.
bool Logged(const engine::LogCapture& log, const std::string& part) {
    // A substring match over error entries alone, so a test can pin the telling part of a long
    // message. A warning or plain log with the same text does not count.
    for (const std::string& m : log.Messages(engine::LogType::Error))
        if (m.find(part) != std::string::npos) return true;
    return false;
}

// Subscribes and disposes at once, so it returns the last value handed over during the subscribe
// call itself. A result of -1 means nothing was emitted, which keeps "no value" apart from a real
// count of 0.
int Latest(rx::Observable<int> counts) {
    int latest = -1;
    counts.Subscribe([&latest](const int& c) { latest = c; }).Dispose();
    return latest;
}

// A badge database in a folder of its own, as the running game opens it.
struct BadgeFolder {
    TempFolder folder;
    // Sets the data path but opens nothing, so a test can create a storage while the database is
    // still closed and call Open later.
    BadgeFolder() { engine::Application::SetPersistentDataPath(folder.Path().string()); }
    std::string Path() const { return NotificationBadgeDatabaseInitializer::DatabasePath(); }
    // ASSERT_TRUE leaves this function only. If opening fails, the test is marked failed but its
    // body keeps running.
    void Open() { ASSERT_TRUE(DatabaseManager::Instance().Init(Path(), Ledgerwick::LoggingLevel::OFF)); }
    // The rows of a table as the file holds them.
    std::vector<std::string> Rows(const std::string& table) {
        // Reads through a connection of its own rather than through the manager, so marks still
        // waiting for a flush are absent from the result. The tests rely on this to tell pending
        // marks from written ones.
        auto db = Ledgerwick::Database::OpenForInspection(Path());
        std::vector<std::string> rows;
        // The table name goes into the SQL text as it is, so callers must pass a plain identifier.
        // The ORDER BY fixes the order, which lets tests compare whole vectors:
        // "HardCurrency/it's..." comes before "HardCurrency/pack_1" because "i" sorts before "p".
        db->ExecuteRead("SELECT key FROM \"" + table + "\" ORDER BY key;",
                        [&rows](const Ledgerwick::DataReader& r) { rows.emplace_back(r.GetText(0)); });
        return rows;
    }
};

TEST(NotificationBadgeTree, CountsFollowTheLeavesAtOrBelowAPathAndSkipViewedOnes) {
    BadgeFolder folder;
    folder.Open();
    NotificationBadgeDatabaseStorage storage("Missions");
    NotificationBadgeTreeElement tree(&storage);
    // Two leaves of 1 under different branches, so the root and "A" count 2 while "A/X" and "A/Y"
    // count 1 each.
    tree.AddOrUpdate("A/X/a", 1);
    tree.AddOrUpdate("A/Y/b", 1);
    std::vector<int> root;
    // Stays subscribed through the change below, unlike Latest, so it records how often the root
    // count is emitted as well as its value.
    auto following = tree.Count().Subscribe([&root](const int& c) { root.push_back(c); });
    struct Case {
        const char* path;
        int before, after;
    };
    // The empty path stands for the whole tree. "A/X" must keep its 1, since only its sibling is
    // viewed, and "B" has no node yet still yields 0 instead of staying silent.
    const Case cases[] = {{"", 2, 1}, {"A", 2, 1}, {"A/Y", 1, 0}, {"A/X", 1, 1}, {"A/Y/b", 1, 0}, {"B", 0, 0}};
    for (const Case& c : cases) EXPECT_EQ(Latest(tree.ObserveNotificationValueChange(c.path)), c.before) << c.path;
    EXPECT_TRUE(tree.ContainsLeaf("A/Y/b"));
    // Viewing the leaf takes its 1 out of its own count and out of the count of each ancestor:
    // "A/Y" falls from 1 to 0, "A" and the root from 2 to 1.
    tree.SetSeen("A/Y/b");
    EXPECT_FALSE(tree.ContainsLeaf("A/Y/b"));
    for (const Case& c : cases) EXPECT_EQ(Latest(tree.ObserveNotificationValueChange(c.path)), c.after) << c.path;
    // Exactly two emissions: 2 on subscribing and 1 after SetSeen. The short subscriptions made by
    // Latest in between must not cause further ones.
    EXPECT_EQ(root, (std::vector<int>{2, 1}));  // the badge on the empty path at once

    // Whole segments: neither a longer name nor a path holding the text counts.
    tree.AddOrUpdate("A/YZ/c", 5);
    // Holds "A/Y" in the middle of its path, while the leaf before it only starts with the same
    // letters. A plain prefix or substring test would count one of them by mistake.
    tree.AddOrUpdate("Q/A/Y/d", 7);
    EXPECT_EQ(tree.CurrentCount("A/Y"), 0);
    // 1 from "A/X/a" plus 5 from "A/YZ/c". The viewed "A/Y/b" adds nothing, and the 7 lies under
    // "Q".
    EXPECT_EQ(tree.CurrentCount("A"), 6);

    // Removed and added again, a viewed path stays viewed.
    tree.Remove("A/Y");
    // Removing the inner path "A/Y" takes the leaf below it along.
    EXPECT_FALSE(tree.Tree().Get("A/Y/b"));
    // The viewed mark lives in the storage and not in the node, so neither the removal nor the new
    // value 3 brings the count back.
    tree.AddOrUpdate("A/Y/b", 3);
    EXPECT_EQ(tree.CurrentCount("A/Y"), 0);
    // Ends the subscription while the vector its callback writes to still exists.
    following.Dispose();
}

TEST(NotificationBadgeTree, AValueOnAnIntermediateNodeIsRefusedAndALeafGivenAChildLosesItsValue) {
    // Built without a storage: adding and counting work without one.
    NotificationBadgeTreeElement tree;
    tree.AddOrUpdate("A/Y/b", 1);
    {
        engine::LogCapture log;
        // "A" already has the child "Y", so it cannot take a value of its own. The refusal leaves
        // the tree as it was: no value on "A" and a total of 1.
        tree.AddOrUpdate("A", 4);
        EXPECT_TRUE(Logged(log, "[Pipwhistle.Tree] Trying to set a value of a intermediate node (not a leaf). This is not allowed. Path : A | Value : 4"));
        EXPECT_FALSE(tree.Tree().Get("A"));
        EXPECT_EQ(tree.CurrentCount(), 1);
    }
    // A fresh capture, since the one in the block above ended with its scope. The two refusals are
    // thus checked against separate logs.
    engine::LogCapture log;
    // Here the new child wins and the parent gives way. "A/Y/b" turns from a leaf into an inner
    // node and its 1 is dropped, so "A" counts 2 and not 3.
    tree.AddOrUpdate("A/Y/b/c", 2);
    EXPECT_TRUE(Logged(log, "ParentPath : A/Y/b | ParentValue : 1"));
    EXPECT_FALSE(tree.Tree().Get("A/Y/b"));
    EXPECT_EQ(tree.Tree().Get("A/Y/b/c"), 2);
    EXPECT_EQ(tree.CurrentCount("A"), 2);
    tree.AddOrUpdate("A/Y/b/c", 9);  // a leaf's value is replaced
    EXPECT_EQ(tree.CurrentCount(), 9);
    // Leading, trailing and doubled slashes make no empty segments, so "/A//B/" and "A/B" name the
    // same node.
    EXPECT_EQ(ReactiveTreeInt::SplitPath("/A//B/"), (std::vector<std::string>{"A", "B"}));
}

TEST(NotificationBadgeStore, ViewedMarksAreWrittenOnAFlushOnceAndReadBackAfterARestart) {
    BadgeFolder folder;
    folder.Open();
    {
        // The block ends this storage and its tree before the reset below, so the second pair can
        // learn of the marks from the file alone.
        NotificationBadgeDatabaseStorage storage("Shop");
        NotificationBadgeTreeElement tree(&storage);
        tree.AddOrUpdate("HardCurrency/pack_1", 1);
        // A key with both kinds of quote must reach the table unchanged, which a statement built
        // by pasting the key into its text would not manage.
        tree.AddOrUpdate("HardCurrency/it's \"quoted\"", 1);
        tree.SetSeen("HardCurrency/pack_1");
        // Marked twice on purpose: the key must still give a single row after the flush.
        tree.SetSeen("HardCurrency/pack_1");
        tree.SetSeen("HardCurrency/it's \"quoted\"");
        EXPECT_TRUE(folder.Rows("Shop").empty());  // nothing before the flush
        // The manager adds up the ticked seconds. Nothing is written after 29.0, and the next 1.5
        // brings the total to 30.5, so the flush falls due between the two.
        DatabaseManager::Instance().Tick(29.0);
        EXPECT_TRUE(folder.Rows("Shop").empty());
        DatabaseManager::Instance().Tick(1.5);
        EXPECT_EQ(folder.Rows("Shop"), (std::vector<std::string>{"HardCurrency/it's \"quoted\"", "HardCurrency/pack_1"}));
    }
    // A restart: a new manager and storage read the marks back.
    RuntimeRegistry::ResetAll();
    // Set again after the reset and before Open, so the new manager opens the same file the first
    // one wrote.
    engine::Application::SetPersistentDataPath(folder.folder.Path().string());
    folder.Open();
    NotificationBadgeDatabaseStorage storage("Shop");
    NotificationBadgeTreeElement tree(&storage);
    tree.AddOrUpdate("HardCurrency/pack_1", 1);
    tree.AddOrUpdate("HardCurrency/pack_2", 1);
    // Both leaves were added with 1, but "pack_1" is known as viewed from the file, so only
    // "pack_2" counts.
    EXPECT_EQ(tree.CurrentCount("HardCurrency"), 1);
    EXPECT_TRUE(storage.IsInitialized().Value());
}

TEST(NotificationBadgeStore, AStorageLoadingBeforeTheDatabaseOpensLoadsWhenItDoes) {
    BadgeFolder folder;
    // Created while no database is open. The tree must work on it meanwhile, and the storage must
    // not report itself initialized yet.
    NotificationBadgeDatabaseStorage storage("Builder");
    NotificationBadgeTreeElement tree(&storage);
    tree.AddOrUpdate("Shops/a", 1);
    EXPECT_TRUE(tree.ContainsLeaf("Shops/a"));
    EXPECT_FALSE(storage.IsInitialized().Value());
    folder.Open();
    // True as soon as Open returns, with no tick in between: the waiting storage loads as part of
    // the opening.
    EXPECT_TRUE(storage.IsInitialized().Value());
    tree.SetSeen("Shops/a");
    // Flushes directly instead of ticking up to the interval.
    DatabaseManager::Instance().WritingPendingChanges();
    EXPECT_EQ(folder.Rows("Builder"), (std::vector<std::string>{"Shops/a"}));
}

TEST(NotificationBadgeStore, ATableNameThatIsNoPlainIdentifierRefusesToLoad) {
    BadgeFolder folder;
    folder.Open();
    // The rule is stricter than SQL quoting needs: a space, a hyphen or an accented letter is
    // refused just like a name that would close the quotes and add a statement.
    for (const char* name : {"x\"; DROP TABLE Shop; --", "two words", "", "a-b", "été"}) {
        SCOPED_TRACE(name);
        // Must exist before the storage, so that the refusal is caught whether it is logged on
        // construction or on first use.
        engine::LogCapture log;
        NotificationBadgeDatabaseStorage storage(name);
        NotificationBadgeTreeElement tree(&storage);
        tree.AddOrUpdate("A/a", 1);
        tree.SetSeen("A/a");  // viewed for this run, never written
        EXPECT_TRUE(storage.Refused());
        EXPECT_TRUE(Logged(log, std::string("\"") + name + "\" is not a plain identifier"));
        // The mark made above must not even be queued, or a later flush would try to write to a
        // table under the refused name.
        EXPECT_FALSE(DatabaseManager::Instance().HasPendingChanges());
    }
    // Upper and lower case letters, an underscore and a digit are all allowed.
    EXPECT_TRUE(NotificationBadgeDatabaseStorage::IsValidTableName("Airline_Pass2"));
}

TEST(NotificationBadgeStore, TheFileIsCreatedAtStartAndGoesWithTheSave) {
    BadgeFolder folder;
    auto* object = engine::GameObject::Create("Badges");
    // Adding the component is enough to create the file. The test never calls Open, and the
    // storage below works on the database the component opened.
    object->AddComponent<NotificationBadgeDatabaseInitializer>();
    EXPECT_TRUE(std::filesystem::exists(folder.Path()));
    NotificationBadgeDatabaseStorage storage("Shop");
    NotificationBadgeTreeElement tree(&storage);
    tree.AddOrUpdate("a", 1);
    tree.SetSeen("a");
    engine::Application::SetFocus(false);  // focus loss flushes
    EXPECT_EQ(folder.Rows("Shop"), (std::vector<std::string>{"a"}));
    engine::Application::SetFocus(true);
    // Deleting the save also removes the badge file, while the storage and tree made from it are
    // still alive.
    UserSaveManager::DeleteUserSave();
    EXPECT_FALSE(std::filesystem::exists(folder.Path()));
}

TEST(NotificationBadgeView, ShowsTheCountUpTo99AndHidesAtZero) {
    NotificationBadgeFormatter formatter;
    NotificationBadgeSingleElement element;
    auto* object = engine::GameObject::Create("Badge");
    // The dot is a child, so hiding it leaves the object that carries the view active and able to
    // show the dot again.
    auto* dot = engine::GameObject::Create("Dot", object->transform());
    auto* text = dot->AddComponent<engine::ui::Text>();
    object->AddComponent<NotificationBadgeView>(&element, dot, text, NotificationBadgeView::ListeningField::CumulativeCount, &formatter);
    struct Case {
        int count;
        bool shown;
        const char* text;
    };
    // 99 is the last count written out and 100 turns into "99+". The text is updated even while
    // the dot is hidden, and the closing 0 checks that a shown badge hides again.
    for (const Case c : {Case{0, false, "0"}, Case{1, true, "1"}, Case{99, true, "99"}, Case{100, true, "99+"}, Case{0, false, "0"}}) {
        element.SetCount(c.count);
        EXPECT_EQ(dot->ActiveSelf(), c.shown) << c.count;
        EXPECT_EQ(text->text(), c.text);
    }
}

TEST(NotificationBadgeView, AnItemPathViewFollowsItsHolderAndLogsWithoutOne) {
    NotificationBadgeTreeElement tree;
    tree.AddOrUpdate("HardCurrency/a", 2);
    tree.AddOrUpdate("SoftCurrency/b", 1);
    auto* tab = engine::GameObject::Create("Tab");
    // The holder sits on the tab and the view on its child, so the view has to look up the
    // hierarchy to find its path.
    auto* holder = tab->AddComponent<NotificationBadgePathHolder>();
    auto* badge = engine::GameObject::Create("Badge", tab->transform());
    auto* dot = engine::GameObject::Create("Dot", badge->transform());
    auto* text = dot->AddComponent<engine::ui::Text>();
    badge->AddComponent<NotificationBadgeView>(&tree, dot, text, NotificationBadgeView::ListeningField::ItemPath);
    EXPECT_EQ(text->text(), "");  // no path yet: no count followed
    holder->Path().SetValue(std::string("HardCurrency"));
    EXPECT_EQ(text->text(), "2");
    // An empty path differs from no path: it selects the whole tree, 2 + 1 = 3, whereas before the
    // first value the text stayed empty.
    holder->Path().SetValue(std::string(""));
    EXPECT_EQ(text->text(), "3");

    engine::LogCapture log;
    auto* lone = engine::GameObject::Create("Lone");
    auto* loneDot = engine::GameObject::Create("Dot", lone->transform());
    // No object from "Lone" upwards has a holder. The view is also given no text, so it must cope
    // with a null one, and it hides its dot.
    lone->AddComponent<NotificationBadgeView>(&tree, loneDot, nullptr, NotificationBadgeView::ListeningField::ItemPath);
    EXPECT_TRUE(Logged(log, "[Pipwhistle.Components] No key holder found for the notification : Lone"));
    EXPECT_FALSE(loneDot->ActiveSelf());
}

TEST(NotificationBadgeFade, MarksViewedAtItsEndAndWhenStoppedEarly) {
    auto* object = engine::GameObject::Create("Badge");
    auto* group = object->AddComponent<engine::ui::CanvasGroup>();
    auto* fade = object->AddComponent<NotificationBadgeFadeAnimationView>(group);
    int ended = 0;
    fade->StartAnimation([&ended] { ++ended; });
    // Stops short of the end, where the group must be partly faded and the callback not yet run.
    engine::EngineLoop::Step(30, 0.05);  // 1.5 s of 1.7
    EXPECT_EQ(ended, 0);
    EXPECT_LT(group->alpha, 1.0f);
    // 1.75 s in total, past the end. The callback runs once, and alpha returns to 1 so the badge
    // can be shown again.
    engine::EngineLoop::Step(5, 0.05);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(group->alpha, 1.0f);

    fade->StartAnimation([&ended] { ++ended; });
    engine::EngineLoop::Step(3, 0.05);
    // Stopping 0.15 s into the fade still runs the callback, at once and without another frame,
    // and restores alpha. A badge whose fade is cut short therefore still counts as viewed.
    fade->StopAnimation();
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(group->alpha, 1.0f);
    fade->StartAnimation([&ended] { ++ended; });
    object->SetActive(false);  // disabled: stopped
    EXPECT_EQ(ended, 3);
}

TEST(SetNotificationStorageKey, MarksTheKeyOnceLoadedAndEachLaterKey) {
    BadgeFolder folder;
    NotificationBadgeDatabaseStorage storage("Airlines");
    NotificationBadgeTreeElement tree(&storage);
    tree.AddOrUpdate("airline_1", 1);
    tree.AddOrUpdate("airline_2", 1);
    rx::ReactiveProperty<std::string> key{std::string("airline_1")};
    auto* setter = engine::GameObject::Create("Header")->AddComponent<SetNotificationStorageKey>(&tree, &key);
    // Asked for before the storage has loaded, so the request has to wait. It is not repeated
    // below: opening the database is what carries it out.
    setter->SetSeenIfAny();
    EXPECT_EQ(tree.CurrentCount(), 2);  // not loaded yet
    folder.Open();
    EXPECT_EQ(tree.CurrentCount(), 1);
    // Each new key is marked through the property itself, without a second call to SetSeenIfAny.
    key.SetValue("airline_2");
    EXPECT_EQ(tree.CurrentCount(), 0);
}

TEST(NotificationBadgeViewableRVItem, AListCellMarksItsBadgeViewedOnlyWhileItsScreenIsInTheStack) {
    BadgeFolder folder;
    folder.Open();
    NotificationBadgeDatabaseStorage storage("Cells");
    NotificationBadgeTreeElement tree(&storage);
    tree.AddOrUpdate("Shop/Item", 1);
    EXPECT_EQ(tree.CurrentCount(), 1);  // loads the storage
    Orvelle::ScreenStack stack;
    // Belongs to the stack but is not opened yet, which is the state the first half of the test
    // needs.
    Orvelle::ScreenElement screen(&stack, "Shop");

    kit_test_support::RecyclerScene scene({}, {1, 2, 3});
    QuenbyRV::RecyclerView* list = scene.list;
    // The builder keeps references to the tree and the screen, so both are declared before the
    // scene and outlive it.
    scene.adapter->templates[0] = engine::Prefab("BadgeCell", [&tree, &screen, list](engine::GameObject& root) {
        root.AddComponent<engine::ui::RectTransform>()->sizeDelta = {200, 50};
        auto* cell = root.AddComponent<kit_test_support::IntCell>();
        // The three items share one path, so a single cell finishing its fade is enough to bring
        // the count to 0.
        root.AddComponent<NotificationBadgePathHolder>()->Path().SetValue(std::string("Shop/Item"));
        root.AddComponent<NotificationBadgeFadeAnimationView>(root.AddComponent<engine::ui::CanvasGroup>());
        root.AddComponent<NotificationBadgeViewableRVItem>(&tree, &screen, list, cell);
    });
    scene.Start();
    // 2.5 s, longer than the 1.7 s fade. Had a fade started in a visible cell, it would have ended
    // by now and marked the badge.
    engine::EngineLoop::Step(50, 0.05);
    EXPECT_EQ(tree.CurrentCount(), 1) << "shown in the list while its screen is not open";

    // The cells are already on show and are not rebuilt here. Opening the screen alone must start
    // the fade, which then has the same 2.5 s to finish.
    screen.Open(ScreenLayer::WindowWithHeader);
    engine::EngineLoop::Step(50, 0.05);
    EXPECT_EQ(tree.CurrentCount(), 0);
}

TEST(UIMissionHeaderNotification, ShowsForACompletedUncollectedMainOrSecondaryMissionOnly) {
    using State = UIMissionHeaderNotification::MissionState;
    auto* header = engine::GameObject::Create("MissionBadge")->AddComponent<UIMissionHeaderNotification>();
    struct Case {
        State mission;
        bool shown;
    };
    // The two flags are completed, then collected. Each of the last three cases breaks one
    // condition: the type, not yet collected, or completed.
    for (const Case c : {Case{{MissionType::Main, true, false}, true}, Case{{MissionType::Secondary, true, false}, true},
                         Case{{MissionType::Daily, true, false}, false}, Case{{MissionType::Main, true, true}, false},
                         Case{{MissionType::Main, false, false}, false}}) {
        // Captures the case by value, because the source is shared state that keeps the function
        // after this pass of the loop has ended.
        UIMissionHeaderNotification::MissionSource() = [c] { return std::vector<State>{c.mission}; };
        // The badge hides its own object, so each case switches it on first. The event then makes
        // it decide afresh, and a result left by the previous case cannot pass for this one.
        header->gameObject()->SetActive(true);
        UIMissionHeaderNotification::MissionCollected().OnNext();
        EXPECT_EQ(header->gameObject()->ActiveSelf(), c.shown) << static_cast<int>(c.mission.type);
    }
}

}  // namespace notification_badges_tests
}  // namespace airport

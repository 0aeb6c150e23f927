// The backend login and player data over the in-process local backend: the automatic sign-in's
// choice of login, the login streams, the user data's bought bundles and force-update flag, the
// experiments, the catalogue's groups and ranks, the segments and their filter, the store loader's
// two waits, the backend-ready components and the analytics' player events.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/RuntimeRegistry.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsEvents.h"
#include "game/services/backend/Auth.h"
#include "game/services/backend/PlayerSegments.h"
#include "game/services/startup/PlayFabClientUtils.h"
#include "game/services/startup/PlayFabManager.h"
#include "game/services/startup/PlayFabStore.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/signin/LocalSignIn.h"
#include "platform/signin/SocialSdk.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using engine::testing::TempFolder;
using platform::BackendClient;

// The expectations further down come from this data: the segment "all", the variable "speed" with
// "2", and the bundle "b", which its "HC" tag puts among the hard currency bundles.
const char* kTitle = R"({"segments": [{"id": "all", "name": "All"}],
  "experiments": [{"name": "e", "variables": [{"name": "speed", "value": "2"}]}],
  "catalogue": [{"itemId": "b", "tags": ["HC"], "bundle": {}}]})";

// Connects a PlayFabManager to a backend server in the same process, with its database and the
// device's files in one temporary folder. Requests are answered while frames are stepped, so a
// test makes a call, runs Frames and then checks the manager, the log or the backend.
class PlayFabManagerTest : public ::testing::Test {
protected:
    // The database is a real file here, so that the analytics test can open it through a
    // connection of its own.
    void SetUp() override { Start((folder.Path() / "backend.db").string()); }
    // May be called again within a test, after a reset of the runtime state, to get a new backend
    // and manager over the same folder. The transport is set before the manager is created, so the
    // manager never meets the previous backend.
    void Start(const std::string& database) {
        engine::Application::SetPersistentDataPath(folder.Path().string());
        server = std::make_shared<platform::BackendServer>(database, kTitle);
        BackendClient::SetTransport(std::make_shared<platform::InProcessTransport>(server));
        manager = engine::GameObject::Create("PlayFabManager")->AddComponent<PlayFabManager>();
    }
    void Frames(int count = 4) { engine::EngineLoop::Step(count); }
    // Sets a user value of the logged-in player straight on the backend.
    void SetUserValue(const std::string& key, const std::string& value) {
        // Both callbacks are null, so a refused write shows only in what the test reads later. The
        // player must already be logged in.
        BackendClient::UpdateUserData({{key, value}}, nullptr, nullptr);
        Frames();
    }

    TempFolder folder;
    // Shared with the transport, which keeps its own reference to the server.
    std::shared_ptr<platform::BackendServer> server;
    PlayFabManager* manager = nullptr;
    engine::LogCapture log;
};

TEST_F(PlayFabManagerTest, WithoutARememberedPlatformTheDeviceLogsInAndTheSameDeviceReachesTheSameAccount) {
    int values = 0;
    // Subscribed before the login, so each successful login adds one: 1 after the first and 2
    // after the second.
    manager->LoginSubject().Subscribe([&values](const rx::Unit&) { ++values; });
    manager->Login();
    // Login only starts the request: the answer needs frames, so the flag is still false here.
    EXPECT_FALSE(manager->LoggedIn().Value());
    Frames();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Auth] Login with device ID"));
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[PlayFab] Login successful!"));
    EXPECT_TRUE(manager->LoggedIn().Value());
    EXPECT_EQ(values, 1);
    const std::string player = manager->PlayerPlayFabId().Value();
    EXPECT_EQ(player.size(), 16u);
    EXPECT_EQ(manager->PlayerEntityType(), "title_player_account");
    // The device id is kept in the data folder: a second login is the same player.
    manager->Login();
    Frames();
    EXPECT_EQ(values, 2);
    EXPECT_EQ(manager->PlayerPlayFabId().Value(), player);
    EXPECT_EQ(TempFolder::Read(folder.Path() / "DeviceId").size(), 33u);
    // No ticket, code or token in the log.
    for (const auto& entry : log.Entries())
        for (const char* secret : {"lgs1.", "lgs2.", "st1."}) EXPECT_EQ(entry.message.find(secret), std::string::npos) << secret;
}

TEST_F(PlayFabManagerTest, AFailedLoginEndsTheLoginStreamForGoodAndALaterLoginStillSucceeds) {
    // The social network remembers a user whom no account has linked: the backend refuses.
    TempFolder::Write(folder.Path() / "LocalSignIn.json", R"({"social": "bob"})");
    // As at start-up, the SDK is initialised first (it then fetches the remembered user's token).
    QuenbyFacebook::SocialSdk::Current().Init(nullptr);
    Frames();
    // The remembered value picks the login: 300 leads to the Facebook login, 100 further down to
    // the games service, and 0 to the device.
    engine::PlayerPrefs::SetInt(Tessarind::Auth::LastAuthenticationKey, 300);
    int errors = 0;
    std::exception_ptr ended;
    manager->LoginErrorSubject().Subscribe([&errors](const rx::Unit&) { ++errors; });
    // The second handler receives the error that ends the stream. LoginErrorSubject, in contrast,
    // only emits a value and stays usable.
    manager->LoginSubject().Subscribe([](const rx::Unit&) {}, [&ended](std::exception_ptr e) { ended = e; });
    manager->Login();
    Frames();
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Auth] Login with Facebook"));
    EXPECT_EQ(errors, 1);
    ASSERT_TRUE(ended);
    EXPECT_FALSE(manager->LoggedIn().Value());
    bool redLine = false;
    // The position must be 0, so the line has to open with the colour tag and not merely contain
    // the error text.
    for (const std::string& line : log.Messages(engine::LogType::Log))
        redLine = redLine || (line.find("<color=#CC2222>[PlayFab] AccountNotFound (code 1001)") == 0);
    EXPECT_TRUE(redLine);

    // The games service with no remembered user: the sign-in fails, nothing else changes.
    engine::PlayerPrefs::SetInt(Tessarind::Auth::LastAuthenticationKey, 100);
    manager->Login();
    Frames();
    // The count stays at 1: a sign-in that fails on the device is reported in the log and does not
    // reach LoginErrorSubject.
    EXPECT_EQ(errors, 1);
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "[Auth] The automatic sign-in failed: SignIn failed with status : NotAuthenticated"));

    engine::PlayerPrefs::SetInt(Tessarind::Auth::LastAuthenticationKey, 0);
    manager->Login();
    Frames();
    EXPECT_TRUE(manager->LoggedIn().Value());
    bool valueAfterError = false;
    std::exception_ptr lateError;
    // A subject that has ended with an error passes that error to late subscribers at once and
    // gives them no more values. After one refused login, code that needs the current state must
    // therefore read LoggedIn, which is true here despite the dead stream.
    manager->LoginSubject().Subscribe([&valueAfterError](const rx::Unit&) { valueAfterError = true; }, [&lateError](std::exception_ptr e) { lateError = e; });
    EXPECT_FALSE(valueAfterError);
    EXPECT_TRUE(lateError);
}

TEST_F(PlayFabManagerTest, ThePlatformLoginReachesTheLinkedAccount) {
    // The device login creates the account first, because the games user can only be linked to a
    // player who is logged in.
    manager->Login();
    Frames();
    const std::string player = manager->PlayerPlayFabId().Value();
    bool linked = false;
    // The server mints the token for "ann" itself and is reached through the current transport.
    // The cast is to a reference, so it would throw if another kind of transport were set.
    PlayFabManager::LinkGoogleAccount(dynamic_cast<platform::InProcessTransport&>(platform::BackendClient::Transport()).Server().MintLocalSignInToken(platform::BackendServer::LocalSignIn::Games, "ann"), [&linked] { linked = true; }, nullptr, false);
    Frames();
    // Without the link the platform login below would be refused, as in the failed login test, so
    // going on would be pointless.
    ASSERT_TRUE(linked);
    // Now the device remembers "ann" and the value 100 selects the games service. The same player
    // id afterwards proves that the login reached the linked account and made no new one.
    TempFolder::Write(folder.Path() / "LocalSignIn.json", R"({"games": "ann"})");
    engine::PlayerPrefs::SetInt(Tessarind::Auth::LastAuthenticationKey, 100);
    manager->Login();
    // More frames than usual, since the platform sign-in has to finish before the backend login
    // can use its result.
    Frames(10);
    EXPECT_TRUE(log.Contains(engine::LogType::Log, "[Auth] Login with Google"));
    EXPECT_EQ(manager->PlayerPlayFabId().Value(), player);
    EXPECT_EQ(Tessarind::Auth::Instance().CurrentAuthentication().Value(), Tessarind::AuthenticationPlatform::GooglePlayGames);
    Frames(1);
    // The keys wait for the crash service.
    EXPECT_EQ(platform::CrashReporter::CustomKeys().count("CurrentAuthentication"), 0u);
    // Raising the flag writes the waiting keys at once: no frame is stepped before the checks.
    GameInitializationStatus::FirebaseInitialized().Raise();
    EXPECT_EQ(platform::CrashReporter::CustomKeys().at("CurrentAuthentication"), "GooglePlayGames");
    EXPECT_EQ(platform::CrashReporter::CustomKeys().at("LastAuthentication"), "GooglePlayGames");
}

TEST_F(PlayFabManagerTest, TheBoughtBundlesSplitAtEveryCommaAndTheForceUpdateFlagStartsItsFlow) {
    // Without a login: finished, not succeeded, at once.
    manager->RequestPlayerData();
    // The pair holds "finished" first and "succeeded" second, so a waiting caller is released even
    // when the request could not be made.
    EXPECT_EQ(manager->UserDataCallFinished().Value(), (std::pair<bool, bool>{true, false}));
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "Error: Must be logged in to call this method"));

    // A null "bought" means that the key is never set, which differs from an empty value.
    // "flagAfter" is the flag as read back from the backend after the request.
    struct Case {
        const char* bought;
        std::set<std::string> bundles;
        const char* force;
        std::pair<bool, bool> finished;
        const char* flagAfter;
    };
    // Empty pieces are kept: "a,,b" gives three entries, one of them empty, and "" gives a set
    // with one empty string. Only the missing key gives an empty set. The flag matches "true" in
    // any letter case. It then ends the call as not succeeded and is stored as "False", while
    // other values stay as they were.
    const std::vector<Case> cases{
        {"a,b", {"a", "b"}, "no", {true, true}, "no"},
        {"a,,b", {"a", "", "b"}, "", {true, true}, ""},
        {"", {""}, "TrUe", {true, false}, "False"},  // the flow's download finds no cloud save
        {nullptr, {}, "true", {true, false}, "False"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.force);
        // The reset comes before Start, and the database is in memory, so neither bundles nor
        // flags of one case can reach the next.
        RuntimeRegistry::ResetAll();
        Start(":memory:");
        manager->Login();
        Frames();
        if (c.bought) SetUserValue("BoughtBundles", c.bought);
        SetUserValue("ForceUpdate", c.force);
        manager->RequestPlayerData();
        // Twice the usual frames: a set flag adds a download and a write-back after the user data
        // has arrived.
        Frames(8);
        EXPECT_EQ(manager->BoughtBundles(), c.bundles);
        EXPECT_EQ(manager->UserDataCallFinished().Value(), c.finished);
        // The flow writes the flag back.
        auto data = std::make_shared<platform::BackendUserData>();
        // The callback runs in a later frame and copies the answer into the shared object, which
        // it keeps alive by its own reference.
        BackendClient::GetUserData({"ForceUpdate"}, [data](const platform::BackendUserData& d) { *data = d; }, nullptr);
        Frames();
        EXPECT_EQ(data->at("ForceUpdate").value, c.flagAfter);
    }
}

TEST_F(PlayFabManagerTest, ExperimentsAreAppendedOnEveryCall) {
    // Without a login the call logs an error and appends nothing, so the count below comes from
    // the two later calls alone.
    PlayFabClientUtils::GetExperiments();
    EXPECT_TRUE(log.Contains(engine::LogType::Error, "PlayFab error: must be logged in to call this method"));
    manager->Login();
    Frames();
    PlayFabClientUtils::GetExperiments();
    // The title has one variable and the list is not cleared between calls, so two calls give 1 +
    // 1 = 2 entries, both "speed". Whoever needs each variable once must request the experiments
    // once.
    PlayFabClientUtils::GetExperiments();
    Frames();
    ASSERT_EQ(PlayFabClientUtils::ABTestingVariables().Count(), 2);
    EXPECT_EQ(PlayFabClientUtils::ABTestingVariables().Get(1), (std::pair<std::string, std::string>{"speed", "2"}));
}

// The defaults describe a bundle without custom data, so a row in the test names only what matters
// to it.
platform::BackendCatalogItem Item(const std::string& id, std::vector<std::string> tags, std::string customData = "", bool bundle = true) {
    platform::BackendCatalogItem item;
    item.itemId = id;
    item.tags = std::move(tags);
    item.customData = std::move(customData);
    item.isBundle = bundle;
    return item;
}
// Keeps the order of the items, so that comparing the ids also checks the sorting.
std::vector<std::string> Ids(const std::vector<platform::BackendCatalogItem>& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item.itemId);
    return ids;
}

TEST(PlayFabCatalogue, GroupsByTagAndSortsByRankThenId) {
    engine::LogCapture log;
    // "one" has rank 1 and "two" rank 2, so they lead the special packs. "a", "bad" and "z" have
    // no usable rank and follow by id. An item with two tags, such as "one", appears in both
    // groups. An item without tags goes to the hidden ones, and "notBundle" is left out
    // altogether.
    const PlayFabBundles bundles = PlayFabClientUtils::GroupBundles({
        Item("z", {"SP"}),
        Item("two", {"SP"}, R"({"order":"2"})"),
        Item("one", {"SP", "HC"}, R"({"order":"1"})"),
        Item("bad", {"SP"}, R"({"order":"first"})"),
        Item("a", {"SP"}, R"({"other":"x"})"),
        Item("hiddenHc", {"HC", "Hidden"}),
        Item("untagged", {}),
        Item("hiddenOnly", {"hidden"}),
        Item("notBundle", {"SP"}, "", false),
        Item("sc", {"SC"}),
        Item("wo", {"WO"}),
        Item("to", {"TO"}),
    });
    EXPECT_EQ(Ids(bundles.SpecialPacks), (std::vector<std::string>{"one", "two", "a", "bad", "z"}));
    // "hiddenHc" is absent although it carries "HC": its other tag keeps it out of the group.
    EXPECT_EQ(Ids(bundles.HardCurrency), std::vector<std::string>{"one"});
    EXPECT_EQ(Ids(bundles.SoftCurrency), std::vector<std::string>{"sc"});
    EXPECT_EQ(Ids(bundles.Workers), std::vector<std::string>{"wo"});
    EXPECT_EQ(Ids(bundles.Tokens), std::vector<std::string>{"to"});
    EXPECT_EQ(Ids(bundles.Hidden), (std::vector<std::string>{"hiddenOnly", "untagged"}));
    // Only an order that is present but not a number is reported. A missing one, as in "a" or "z",
    // is accepted silently.
    EXPECT_EQ(log.Messages(engine::LogType::Error), std::vector<std::string>{"Incorrect custom data configuration for bundle bad"});
}

TEST(PlayFabSegments, TheFilterExcludesFirstThenNeedsAnInclusion) {
    struct Case {
        std::vector<std::string> player, excluded, included;
        bool in;
    };
    // In the first case the player has the included "a", but "b" is excluded and that decides. An
    // empty inclusion list sets no condition, so even a player without segments passes. Otherwise
    // one match is enough, as "a" is in the last case.
    const std::vector<Case> cases{
        {{"a", "b"}, {"b"}, {"a"}, false},
        {{"a"}, {}, {}, true},
        {{}, {}, {}, true},
        {{"a"}, {}, {"c"}, false},
        {{"a"}, {"x"}, {"a", "c"}, true},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerSegments::IsPlayerInSegmentation(c.player, c.excluded, c.included), c.in);
}

TEST_F(PlayFabManagerTest, TheStoreRefreshesOnceLoggedInAndLoadedAndOnlyWithSegments) {
    auto* loader = engine::GameObject::Create("Loaders");
    // The store loader is created before anything it waits for has happened, and each step below
    // adds one condition to show that the earlier ones do not suffice.
    loader->AddComponent<PlayFabStoreLoader>();
    Frames();
    GameInitializationStatus::SaveFileLoaded().Raise();
    Frames();
    EXPECT_FALSE(PlayFabStore::Bundles());
    manager->Login();
    Frames();
    // Logged in and loaded, but no segments yet: the store waits.
    EXPECT_FALSE(PlayFabStore::Bundles());
    loader->AddComponent<PlayerSegmentsLoader>();  // created after the login: loads at once
    Frames(8);
    // Segments in, but the live events not fetched yet: the store still waits.
    EXPECT_FALSE(PlayFabStore::Bundles());
    GameInitializationStatus::LiveEventFetched().Raise();
    Frames(2);
    ASSERT_TRUE(PlayerSegments::Asset().ListProperty().Value());
    EXPECT_EQ(PlayerSegments::Asset().Ids(), std::vector<std::string>{"all"});
    // The bundles are absent until the first refresh, so this has to hold before the next line
    // dereferences them.
    ASSERT_TRUE(PlayFabStore::Bundles());
    EXPECT_EQ(Ids(PlayFabStore::Bundles()->HardCurrency), std::vector<std::string>{"b"});
    // The store also keeps the segment ids that its bundles were loaded for.
    EXPECT_EQ(PlayFabStore::BundlesSegmentIds(), std::vector<std::string>{"all"});
}

TEST_F(PlayFabManagerTest, AFailedSegmentLoadLeavesTheListAbsent) {
    manager->Login();
    Frames();
    // The client still holds the session of the first server, and the second server never issued
    // it.
    BackendClient::SetTransport(std::make_shared<platform::InProcessTransport>(std::make_shared<platform::BackendServer>(":memory:", "")));
    // A new backend knows no session: the segments request is refused.
    engine::GameObject::Create("Loader")->AddComponent<PlayerSegmentsLoader>();
    Frames(8);
    // Absent is not the same as empty: an empty list would mean a player without segments, and the
    // push tag setter would then delete every segment tag.
    EXPECT_FALSE(PlayerSegments::Asset().ListProperty().Value());
}

TEST_F(PlayFabManagerTest, AnalyticsEventsDueOnTheBackendAreStoredAsPlayerEventsOnceLoggedIn) {
    GameInitializationStatus::FirebaseInitialized().Raise();
    // Logged before the login, so the event has to be kept until there is a player to store it
    // for.
    Analytics::LogEvent(GameStartedEvent());
    Analytics::LogEvent(LoadingStartedEvent());  // not due on the backend
    manager->Login();
    Frames(8);
    sqlite3* db = nullptr;
    // A second connection to the file that the server writes. The test stops if it fails, since
    // the statement below needs an open database.
    ASSERT_EQ(sqlite3_open((folder.Path() / "backend.db").string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, player_id FROM player_events", -1, &stmt, nullptr);
    std::vector<std::string> names;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        // SQLite gives the text as unsigned characters, and the pointer is valid only until the
        // next step, so the name is copied at once. Column 0 is the name and column 1 the player
        // id, as in the SELECT.
        names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), manager->PlayerPlayFabId().Value());
    }
    // The statement must be finalised first: sqlite3_close refuses to close a connection that
    // still has one open.
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    EXPECT_EQ(names, std::vector<std::string>{"game_started"});
}

}  // namespace
}  // namespace airport

// The local backend through its client, in process: accounts made and reached by device and
// platform logins, links with and without force, one-time Google codes, user data, segments, the
// title's catalogue, news and experiments, coupons and the bonus function, stored player events,
// and the ticket checked on every call.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/EngineLoop.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "support/TempFolder.h"

namespace airport::platform {
namespace {

using engine::testing::TempFolder;
using Client = BackendClient;

// The title data that the tests below count on. One news item has no id; the segment "all" gives
// no player list while "none" gives an empty one, so nobody is in it; and each coupon but FREE has
// its own reason to be refused. customData is JSON held as a string, hence the escaped quotes.
const char* kTitle = R"({
  "catalogue": [{"itemId": "pack", "tags": ["SP"], "customData": "{\"order\":\"1\"}", "bundle": {"items": ["hc"]}}],
  "news": [{"newsId": "n1", "title": "Hello", "body": "World", "timestamp": "2026-01-01T00:00:00Z"},
           {"newsId": "n2", "title": "Page", "body": {"priority": 3, "text_box": [{"text": "Hi"}]}}, {"title": "no id"}],
  "experiments": [{"name": "e", "variables": [{"name": "speed", "value": "2"}]}],
  "segments": [{"id": "all", "name": "All players"}, {"id": "none", "name": "Nobody", "players": []}],
  "coupons": [{"code": "FREE", "bundleId": "pack"}, {"code": "OLD", "bundleId": "pack", "expires": 1000},
              {"code": "VIP", "bundleId": "pack", "segments": ["none"]}]
})";

// One call's outcome, run to its answer.
template <class T>
struct Answer {
    // At most one of value and error is expected; both stay empty when no answer comes within the
    // frames allowed.
    std::optional<T> value;
    std::optional<BackendError> error;
    // Engine loop steps taken before the answer came.
    int frames = 0;
};
// T can't be deduced from the arguments, so callers name it. The callable gets the success and
// failure callbacks and passes them on to a client call.
template <class T, class Invoke>
Answer<T> Call(Invoke call) {
    // Shared with both callbacks, so one that fires after this function has given up still writes
    // to live memory.
    auto answer = std::make_shared<Answer<T>>();
    call([answer](const T& value) { answer->value = value; }, [answer](const BackendError& error) { answer->error = error; });
    // Never inside the call.
    EXPECT_FALSE(answer->value || answer->error);
    // Each step gives the client a chance to deliver its callback. Ten steps bound the wait, so a
    // lost answer fails the test instead of hanging it.
    while (!answer->value && !answer->error && answer->frames < 10) {
        engine::EngineLoop::Step();
        ++answer->frames;
    }
    return *answer;
}

// Logging in also changes whom the client acts for: the calls that follow run as this player until
// the next login.
Answer<BackendLoginResult> DeviceLogin(const std::string& device, bool create = true) {
    return Call<BackendLoginResult>([&](auto done, auto fail) { Client::LoginWithDevice(device, create, done, fail); });
}
Answer<BackendLoginResult> GoogleLogin(const std::string& code) {
    return Call<BackendLoginResult>([&](auto done, auto fail) { Client::LoginWithGoogle(code, false, done, fail); });
}
// Links to the player logged in last, so the order of logins before it decides which account gets
// the identity.
Answer<BackendEmptyResult> LinkGoogle(const std::string& code, bool force) {
    return Call<BackendEmptyResult>([&](auto done, auto fail) { Client::LinkGoogle(code, force, done, fail); });
}
// Set by the fixture's SetUp so that the free function below can reach the running test's server;
// it is of use only inside a fixture test.
BackendServer* current = nullptr;
// A games-service code as the local sign-in gets it from the server.
std::string GamesCode(const std::string& user) { return current->MintLocalSignInToken(BackendServer::LocalSignIn::Games, user); }

// Gives each test a new database file in its own folder and points the client's process-wide
// transport at that server, so accounts don't carry over from test to test. A file, not an
// in-memory database, lets a test open it with SQLite and look at the rows.
class BackendServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_shared<BackendServer>((folder.Path() / "backend.db").string(), kTitle);
        Client::SetTransport(std::make_shared<InProcessTransport>(server));
        current = server.get();
    }
    TempFolder folder;
    std::shared_ptr<BackendServer> server;
};

TEST_F(BackendServerTest, ADeviceLoginCreatesTheAccountOnceAndAPlatformLoginNeedsALink) {
    const auto first = DeviceLogin("device-1");
    ASSERT_TRUE(first.value) << first.error->GenerateErrorReport();
    EXPECT_TRUE(first.value->newlyCreated);
    // Two steps at least, a stronger demand than the check in Call, which only rules out an answer
    // inside the call itself.
    EXPECT_GE(first.frames, 2);  // a later frame
    EXPECT_EQ(Client::PlayerId(), first.value->playerId);
    const auto again = DeviceLogin("device-1");
    ASSERT_TRUE(again.value);
    EXPECT_FALSE(again.value->newlyCreated);
    EXPECT_EQ(again.value->playerId, first.value->playerId);
    // The entity id has to be as lasting as the player id, not made anew at each login.
    EXPECT_EQ(again.value->entity.id, first.value->entity.id);
    EXPECT_NE(DeviceLogin("device-2").value->playerId, first.value->playerId);
    // Without the create flag an unknown device has no account.
    EXPECT_EQ(DeviceLogin("device-3", false).error->errorCode, BackendServer::kAccountNotFound);

    // A platform login never creates an account.
    const auto unlinked = GoogleLogin(GamesCode("ann"));
    ASSERT_TRUE(unlinked.error);
    // The code itself is good, so the refusal is about the missing account and not the
    // invalid-token error that a bad code gets.
    EXPECT_EQ(unlinked.error->errorCode, BackendServer::kAccountNotFound);
}

TEST_F(BackendServerTest, LinksAreRefusedWhileAnotherAccountHoldsTheIdentityUnlessForcedAndCodesAreGoodOnce) {
    const std::string a = DeviceLogin("device-a").value->playerId;
    // Every use asks the server for a new code, because a code spent earlier would be refused for
    // that reason and hide the one under test.
    ASSERT_TRUE(LinkGoogle(GamesCode("ann"), false).value);
    // The client now acts as b, so the unforced link below tries to take ann's identity from a.
    const std::string b = DeviceLogin("device-b").value->playerId;
    const auto refused = LinkGoogle(GamesCode("ann"), false);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->errorCode, BackendServer::kLinkedAccountAlreadyClaimed);
    EXPECT_NE(refused.error->GenerateErrorReport().find("1012"), std::string::npos);
    // Still a's: the Google login reaches it.
    EXPECT_EQ(GoogleLogin(GamesCode("ann")).value->playerId, a);

    // The Google login just above left the client acting as a. Without this login the forced link
    // would go to a, and the check for b would fail.
    DeviceLogin("device-b");
    ASSERT_TRUE(LinkGoogle(GamesCode("ann"), true).value);
    // Kept in a variable so that the same text can be tried twice: the first login spends it, and
    // the loop expects the second to be refused.
    const std::string code = GamesCode("ann");
    EXPECT_EQ(GoogleLogin(code).value->playerId, b);
    // The same code again, and codes that are no code at all.
    for (const std::string& bad : {code, std::string("lgs1.zz"), std::string(), std::string("something")}) {
        SCOPED_TRACE(bad);
        const auto login = GoogleLogin(bad);
        ASSERT_TRUE(login.error);
        EXPECT_EQ(login.error->errorCode, BackendServer::kInvalidGoogleToken);
    }
    // A Facebook login refuses a bad token with an error code of its own, not the Google one.
    const auto facebook = Call<BackendLoginResult>([](auto done, auto fail) { Client::LoginWithFacebook("lgs1.x.y", false, done, fail); });
    EXPECT_EQ(facebook.error->errorCode, BackendServer::kInvalidFacebookToken);
}

TEST_F(BackendServerTest, UserDataIsEachPlayersOwnAndTheBonusAddsItsBundle) {
    DeviceLogin("device-a");
    ASSERT_TRUE(Call<BackendEmptyResult>([](auto done, auto fail) { Client::UpdateUserData({{"ForceUpdate", "True"}}, done, fail); }).value);
    auto bonus = Call<std::string>([](auto done, auto fail) { Client::ExecuteFunction("PurchaseBonus", R"({"bundleId":"b1"})", done, fail); });
    ASSERT_TRUE(bonus.value);
    // Its answer isn't looked at here; the joined list read below shows whether it was stored.
    Call<std::string>([](auto done, auto fail) { Client::ExecuteFunction("PurchaseBonus", R"({"bundleId":"b2"})", done, fail); });
    auto data = Call<BackendUserData>([](auto done, auto fail) { Client::GetUserData({"ForceUpdate", "BoughtBundles", "Other"}, done, fail); });
    ASSERT_TRUE(data.value);
    // Three keys asked for, two returned: "Other" was never written and is left out, not given
    // back empty.
    EXPECT_EQ(data.value->size(), 2u);
    EXPECT_EQ(data.value->at("ForceUpdate").value, "True");
    // The second bonus adds to the stored list, in order and with a comma, and does not replace
    // it.
    EXPECT_EQ(data.value->at("BoughtBundles").value, "b1,b2");

    DeviceLogin("device-b");
    data = Call<BackendUserData>([](auto done, auto fail) { Client::GetUserData({"ForceUpdate", "BoughtBundles"}, done, fail); });
    ASSERT_TRUE(data.value);
    // The same keys that hold values for the first player give nothing for the second.
    EXPECT_TRUE(data.value->empty());
    const auto unknown = Call<std::string>([](auto done, auto fail) { Client::ExecuteFunction("DropTables", "{}", done, fail); });
    EXPECT_EQ(unknown.error->errorCode, BackendServer::kFunctionNotFound);
}

TEST_F(BackendServerTest, TheTitleGivesCatalogueNewsExperimentsAndTheSegmentsThePlayerIsIn) {
    DeviceLogin("device-a");
    const auto items = Call<std::vector<BackendCatalogItem>>([](auto done, auto fail) { Client::GetCatalogItems(done, fail); });
    ASSERT_TRUE(items.value);
    ASSERT_EQ(items.value->size(), 1u);
    EXPECT_EQ(items.value->at(0).tags, std::vector<std::string>{"SP"});
    // The title has no such flag; it follows from the item's "bundle" object.
    EXPECT_TRUE(items.value->at(0).isBundle);
    // Only the outer JSON's escaping is gone: the inner text arrives as a string, still to be
    // parsed by whoever needs it.
    EXPECT_EQ(items.value->at(0).customData, R"({"order":"1"})");
    const auto news = Call<std::vector<BackendNewsItem>>([](auto done, auto fail) { Client::GetTitleNews(done, fail); });
    ASSERT_TRUE(news.value);
    EXPECT_EQ(news.value->at(0).title, "Hello");
    // A body written as JSON goes out as its text; an item without an id is left out.
    ASSERT_EQ(news.value->size(), 2u);
    // The text is compact, without the spaces the title has after its colons and commas.
    EXPECT_EQ(news.value->at(1).body, R"({"priority":3,"text_box":[{"text":"Hi"}]})");
    const auto variables = Call<std::vector<BackendExperimentVariable>>([](auto done, auto fail) { Client::GetTreatmentAssignment(done, fail); });
    ASSERT_TRUE(variables.value);
    EXPECT_EQ(variables.value->at(0).name, "speed");
    const auto segments = Call<std::vector<BackendSegment>>([](auto done, auto fail) { Client::GetPlayerSegments(done, fail); });
    ASSERT_TRUE(segments.value);
    // Of the title's two segments only the one without a player list comes back; the empty list of
    // "none" shuts everyone out.
    ASSERT_EQ(segments.value->size(), 1u);
    EXPECT_EQ(segments.value->at(0).id, "all");
}

TEST_F(BackendServerTest, CouponsAnswerABundleOrFailWithTheirReasonLast) {
    DeviceLogin("device-a");
    auto redeem = [](const std::string& code) {
        return Call<std::string>([&code](auto done, auto fail) {
            // Building the argument as JSON escapes the quotes in a code, so every test code
            // reaches the function as it is written.
            Client::ExecuteFunction("CouponRedeem", nlohmann::json{{"code", code}}.dump(), done, fail);
        });
    };
    auto granted = [&redeem](const std::string& code) {
        const auto answer = redeem(code);
        EXPECT_TRUE(answer.value) << code;
        // Without a value this gives a null JSON, so the comparison fails cleanly where reading an
        // empty optional would be undefined.
        return answer.value ? nlohmann::json::parse(*answer.value) : nlohmann::json();
    };
    // The function answers with JSON text, so the bundle id comes in quotes and is compared after
    // parsing.
    EXPECT_EQ(granted("FREE"), nlohmann::json("pack"));
    // FREE is in this list because the line above has just redeemed it; tried first, it would be
    // granted. The code written as SQL must be treated like any unknown one.
    const std::vector<std::pair<std::string, std::string>> refused{
        {"FREE", "CodeAlreadyUsed"}, {"NOPE", "InvalidCode"}, {"OLD", "CodeExpired"}, {"VIP", "NotEligible"}, {"'; DROP TABLE accounts; --", "InvalidCode"}};
    for (const auto& [code, reason] : refused) {
        const auto answer = redeem(code);
        ASSERT_TRUE(answer.error) << code;
        EXPECT_EQ(answer.error->errorCode, BackendServer::kFunctionExecutionError) << code;
        const std::string& message = answer.error->errorMessage;
        // The reason is whatever follows the last space. A message with no space at all is
        // compared whole, since npos + 1 wraps to 0.
        EXPECT_EQ(message.substr(message.rfind(' ') + 1), reason) << message;
    }
    // Another player has a coupon of their own.
    DeviceLogin("device-b");
    EXPECT_EQ(granted("FREE"), nlohmann::json("pack"));
}

TEST_F(BackendServerTest, PlayerEventsAreStoredForTheirPlayerAndEveryCallChecksTheTicket) {
    const std::string player = DeviceLogin("device-a").value->playerId;
    // The body carries a player_id of "p", unlike the real account's, so the row below shows that
    // the stored player comes from the session and not from the event.
    const auto written = Call<std::string>([](auto done, auto fail) { Client::WritePlayerEvent("game_started", R"({"player_id":"p","first_session":true})", done, fail); });
    ASSERT_TRUE(written.value);
    sqlite3* db = nullptr;
    // A second connection to the file the server still has open, so the rows are seen as stored,
    // not through the server's own answers.
    ASSERT_EQ(sqlite3_open((folder.Path() / "backend.db").string().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT player_id, name, body FROM player_events", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // The column's text belongs to the statement and is gone once that is finalized, so each
    // comparison is made before then.
    EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), player);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)), "game_started");
    // Compared as parsed JSON, so a different order of keys or spacing in the stored text doesn't
    // matter.
    EXPECT_EQ(nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 2))),
              nlohmann::json::parse(R"({"player_id":"p","first_session":true})"));
    sqlite3_finalize(stmt);
    // The session ticket is kept only as its digest.
    sqlite3_prepare_v2(db, "SELECT count(*) FROM sessions WHERE length(ticket_digest) = 64", -1, &stmt, nullptr);
    ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
    // One login has been made in this test's database, so one session row is expected.
    EXPECT_EQ(sqlite3_column_int(stmt, 0), 1);
    sqlite3_finalize(stmt);
    // Both statements are finalized by now; SQLite refuses to close a connection that still has
    // one open.
    sqlite3_close(db);

    // Straight to the handler: no ticket, a made-up one, a bad body, an unknown path, a big body.
    const std::vector<std::tuple<std::string, std::string, std::string, int>> cases{
        {"/user-data/get", R"({"keys":["ForceUpdate"]})", "", 401},
        {"/user-data/get", R"({"keys":["ForceUpdate"]})", "0123", 401},
        {"/login/device", "not json", "", 400},
        {"/login/device", R"({"deviceId": 5})", "", 400},
        {"/login/device", std::string(40, '[') + std::string(40, ']'), "", 400},
        {"/admin", "{}", "", 404},
        {"/login/device", std::string(BackendServer::kMaxBodyBytes + 1, ' '), "", 413},
    };
    // Forty nested arrays are well-formed JSON and yet must be refused like text that isn't JSON,
    // and the last body is one byte over the limit. The trace shows only the first 40 characters
    // of a body, which keeps that one out of the output.
    for (const auto& [path, body, ticket, status] : cases) {
        SCOPED_TRACE(path + " " + body.substr(0, 40));
        const BackendHttpAnswer answer = server->Handle(path, body, ticket);
        EXPECT_EQ(answer.status, status);
        // Even a refusal has a JSON body with an error code, whatever its status.
        EXPECT_TRUE(nlohmann::json::parse(answer.body).contains("errorCode"));
    }
}

TEST_F(BackendServerTest, AnUnknownFunctionsLongNameIsCutAtACharacterBoundaryInItsRefusal) {
    // Logs in through the handler itself, where the ticket sits under "data" in the answer;
    // /functions needs one before it looks at the name.
    const std::string ticket = nlohmann::json::parse(server->Handle("/login/device", R"({"deviceId":"d","createAccount":true})", "").body)["data"]["sessionTicket"];
    // 127 bytes, then a two-byte character across the 128th: the cut keeps the message valid UTF-8.
    const std::string name = std::string(127, 'a') + "\xc3\xa9" + "tail";
    // The name is 127 + 2 + 4 = 133 bytes. Cutting at 128 would keep the first byte of the
    // two-byte character and lose the second, so that character goes as a whole and 127 letters
    // remain.
    const BackendHttpAnswer answer = server->Handle("/functions", nlohmann::json{{"functionName", name}}.dump(), ticket);
    EXPECT_EQ(answer.status, 400);
    // With exceptions off, a body that isn't valid JSON gives a discarded value, so the next check
    // fails and prints the body instead of throwing.
    const nlohmann::json body = nlohmann::json::parse(answer.body, nullptr, false);
    ASSERT_TRUE(body.is_object()) << answer.body;
    EXPECT_EQ(body["errorCode"], BackendServer::kFunctionNotFound);
    EXPECT_EQ(body["errorMessage"], "No function is named " + std::string(127, 'a'));
}

// Doesn't use the fixture, as no server is needed to refuse the call. The client's session is
// shared by the whole process, so the test depends on no login being in force when it starts.
TEST(BackendClientWithoutLogin, CallsThatNeedASessionFailOnALaterFrame) {
    const auto data = Call<BackendUserData>([](auto done, auto fail) { Client::GetUserData({"ForceUpdate"}, done, fail); });
    ASSERT_TRUE(data.error);
    // The client reports this as an ordinary error through the failure callback, and Call has
    // already checked that it didn't arrive inside the call.
    EXPECT_EQ(data.error->error, "NotLoggedIn");
    EXPECT_FALSE(Client::IsClientLoggedIn());
}

}  // namespace
}  // namespace airport::platform

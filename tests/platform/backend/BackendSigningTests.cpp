// What the backend signs cannot be forged: a sign-in token of the old unsigned form or made
// without the key, a ticket with one byte changed, an expired ticket or token, a transfer address
// used twice, for the other direction or past its time: each refused with its own error. The key's
// file is made once with rights 0600 and read back, and refused when others may read it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend/BackendKey.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendSqliteStore.h"
#include "support/TempFolder.h"

namespace airport::platform {
namespace backend_signing_tests {

using engine::testing::TempFolder;
using json = nlohmann::json;

// Fixture with a server over an in-memory SQLite store whose clock reads `now`. A test lets time
// pass by adding seconds to `now` instead of waiting, and what was issued earlier keeps the expiry
// it was given.
class Signed : public ::testing::Test {
protected:
    Signed() {
        BackendServerOptions options;
        // The clock reads the member on each call, so a later change of `now` reaches the server
        // at once. `now` is declared before `server`: it is set before the server is built and
        // outlives it.
        options.clock = [this] { return now; };
        server = std::make_unique<BackendServer>(std::make_unique<BackendSqliteStore>(":memory:"), "", std::move(options));
    }
    json Call(const std::string& path, const json& body, const std::string& ticket, int status) {
        const BackendHttpAnswer answer = server->Handle(path, body.dump(), ticket);
        EXPECT_EQ(answer.status, status) << path << " " << answer.body;
        // Parsing runs with exceptions off: a body that is not JSON gives a discarded value, and
        // the status check above has already printed the body.
        return json::parse(answer.body, nullptr, false);
    }
    // The refusal's message of a call that must fail with `code`.
    std::string Refused(const std::string& path, const json& body, const std::string& ticket, int status, int code) {
        const json answer = Call(path, body, ticket, status);
        // A missing errorCode reads as 0, so an answer without one fails here with the whole
        // answer printed.
        EXPECT_EQ(answer.value("errorCode", 0), code) << answer;
        return answer.value("errorMessage", std::string());
    }
    std::string Login(const std::string& device) {
        // createAccount lets a device the store has not seen sign in. If the answer holds no
        // ticket, get throws and the test ends here instead of going on with an empty ticket.
        return Call("/login/device", {{"deviceId", device}, {"createAccount", true}}, "", 200)["data"]["sessionTicket"].get<std::string>();
    }

    // In seconds: the tests add 601 to pass a ten-minute life and 24 * 3600 + 1 to pass a day.
    int64_t now = 1'800'000'000;
    std::unique_ptr<BackendServer> server;
};

TEST_F(Signed, SignInTokensOfTheOldFormOrWithoutTheKeyAreRefusedAndTheServersOwnAreGoodForTenMinutes) {
    const std::string ticket = Login("device-a");
    // Today's old form: the user in hex and anything.
    EXPECT_NE(Refused("/link/google", {{"serverAuthCode", "lgs1.616e6e.0123abcd"}}, ticket, 400, BackendServer::kInvalidGoogleToken).find("old unsigned form"),
              std::string::npos);
    EXPECT_NE(Refused("/login/facebook", {{"accessToken", "lsn1.616e6e.99"}}, "", 400, BackendServer::kInvalidFacebookToken).find("old unsigned form"),
              std::string::npos);
    // The new form, signed by another server or by nobody.
    BackendServer other(":memory:", "");
    // The token has the right form and kind, so the signature is the only thing left for this
    // server to refuse.
    const std::string foreign = other.MintLocalSignInToken(BackendServer::LocalSignIn::Games, "ann");
    // Keeps everything up to and including the last dot and puts 64 zeros after it: "x.y.z" would
    // become "x.y." and the zeros. The signed content stays as the other server wrote it.
    const std::string unsignedToken = foreign.substr(0, foreign.rfind('.') + 1) + std::string(64, '0');
    for (const std::string& forged : {foreign, unsignedToken}) {
        SCOPED_TRACE(forged);
        EXPECT_NE(Refused("/link/google", {{"serverAuthCode", forged}}, ticket, 400, BackendServer::kInvalidGoogleToken).find("signature is not valid"),
                  std::string::npos);
    }
    // A games token is no social token.
    const std::string games = server->MintLocalSignInToken(BackendServer::LocalSignIn::Games, "ann");
    // This token carries the server's own signature, so the refusal comes from its kind and not
    // from a bad signature.
    Refused("/login/facebook", {{"accessToken", games}}, "", 400, BackendServer::kInvalidFacebookToken);

    // The server's own, asked for as the local sign-ins ask.
    const std::string token = Call("/signin/local-token", {{"platform", "games"}, {"user", "ann"}}, "", 200)["data"]["token"].get<std::string>();
    // Verifying does not use the token up: the link below still succeeds with it. The link does,
    // so the login after it is refused as already used.
    EXPECT_EQ(server->VerifyPlatformIdentity(BackendServer::IdentityKind::Google, token), "ann");
    Call("/link/google", {{"serverAuthCode", token}}, ticket, 200);
    EXPECT_NE(Refused("/login/google", {{"serverAuthCode", token}}, "", 400, BackendServer::kInvalidGoogleToken).find("already used"), std::string::npos);
    // A fresh token, minted before the clock moves: the first one is spent and could not show that
    // age alone is refused.
    const std::string late = server->MintLocalSignInToken(BackendServer::LocalSignIn::Games, "ann");
    // One second more than ten minutes: a token minted at 1,800,000,000 is presented at
    // 1,800,000,601.
    now += 601;
    EXPECT_NE(Refused("/login/google", {{"serverAuthCode", late}}, "", 400, BackendServer::kInvalidGoogleToken).find("expired"), std::string::npos);
    Refused("/signin/local-token", {{"platform", "mail"}, {"user", "ann"}}, "", 400, BackendServer::kInvalidParams);

    BackendServerOptions closed;
    // With local sign-in switched off the route answers 404, while the fixture's server gave a
    // token for the same request.
    closed.localSignIn = false;
    BackendServer deployed(std::make_unique<BackendSqliteStore>(":memory:"), "", std::move(closed));
    EXPECT_EQ(deployed.Handle("/signin/local-token", R"({"platform":"games","user":"ann"})", "").status, 404);
}

TEST_F(Signed, ATicketWithOneByteChangedAnOldOneAndAnExpiredOneAreRefused) {
    const std::string ticket = Login("device-a");
    // The untouched ticket is accepted first, so the refusals below come from the changed byte
    // alone.
    Call("/user-data/get", {{"keys", json::array()}}, ticket, 200);
    // One byte changed in each of its parts: the player, the expiry, the nonce, the MAC.
    for (size_t at : {size_t{5}, ticket.find('.', 4) + 2, ticket.rfind('.') - 3, ticket.size() - 1}) {
        // Each round starts from the good ticket, so exactly one byte differs. The positions are
        // found from the dots, with the search for the second one starting at index 4 to pass over
        // a dot that comes earlier.
        std::string changed = ticket;
        // A '1' becomes '2' and anything else becomes '1', so the byte differs whatever it was
        // before.
        changed[at] = changed[at] == '1' ? '2' : '1';
        SCOPED_TRACE(at);
        EXPECT_NE(Refused("/user-data/get", {{"keys", json::array()}}, changed, 401, BackendServer::kNotAuthenticated).find("signature is not valid"),
                  std::string::npos);
    }
    // The old form: 64 random hex digits.
    EXPECT_NE(Refused("/user-data/get", {{"keys", json::array()}}, std::string(64, 'a'), 401, BackendServer::kNotAuthenticated).find("not of this server's form"),
              std::string::npos);
    // Another server's ticket for the same player is no good here.
    BackendServer other(":memory:", "");
    const json otherLogin = json::parse(other.Handle("/login/device", R"({"deviceId":"device-a","createAccount":true})", "").body);
    Refused("/user-data/get", {{"keys", json::array()}}, otherLogin["data"]["sessionTicket"].get<std::string>(), 401, BackendServer::kNotAuthenticated);

    // 86,401 seconds, one more than a day. The ticket is unchanged, so its signature still holds
    // and the message must name the expiry instead.
    now += 24 * 3600 + 1;
    EXPECT_NE(Refused("/user-data/get", {{"keys", json::array()}}, ticket, 401, BackendServer::kNotAuthenticated).find("expired"), std::string::npos);
}

TEST_F(Signed, ATransferAddressIsGoodOnceForItsDirectionAndUntilItExpires) {
    const std::string ticket = Login("device-a");
    // The second login leaves out createAccount and finds the account that the first one made. Its
    // entity is what the file routes below take.
    const json entity = Call("/login/device", {{"deviceId", "device-a"}}, "", 200)["data"]["entity"];
    // The inner braces make a JSON array with one name, not a plain string.
    const json files = {{"entity", entity}, {"fileNames", {"UserSave.zip"}}};
    const std::string upload = Call("/files/initiate-upload", files, ticket, 200)["data"]["uploadDetails"][0]["uploadUrl"].get<std::string>();
    // The refused GET does not use the address up: the PUT that follows still succeeds.
    EXPECT_EQ(server->HandleTransfer("GET", upload, "").status, 403) << "an upload address is no download address";
    EXPECT_EQ(server->HandleTransfer("PUT", upload, "save").status, 200);
    const BackendHttpAnswer again = server->HandleTransfer("PUT", upload, "other");
    EXPECT_EQ(again.status, 404);
    EXPECT_NE(again.body.find("used"), std::string::npos);
    // The upload is finalised before the files are listed, so that the listing below has a
    // download address to give.
    Call("/files/finalize-upload", files, ticket, 200);

    const std::string download = Call("/files/get", {{"entity", entity}}, ticket, 200)["data"]["files"]["UserSave.zip"]["downloadUrl"].get<std::string>();
    for (size_t at : {std::string(BackendServer::kTransferPrefix).size() + 5, download.size() - 2}) {
        std::string changed = download;
        // The changed addresses get 403 and leave the real one unused, so the GET below still
        // returns "save". That also shows that the refused second PUT did not replace the bytes.
        changed[at] = changed[at] == '1' ? '2' : '1';
        EXPECT_EQ(server->HandleTransfer("GET", changed, "").status, 403) << at;
    }
    EXPECT_EQ(server->HandleTransfer("GET", download, "").body, "save");
    EXPECT_EQ(server->HandleTransfer("GET", download, "").status, 404) << "reused";

    const std::string late = Call("/files/get", {{"entity", entity}}, ticket, 200)["data"]["files"]["UserSave.zip"]["downloadUrl"].get<std::string>();
    // A new address is taken because the last one is spent. Expiry has its own status: 410 here,
    // against 404 for a used address and 403 for a changed one.
    now += 601;
    EXPECT_EQ(server->HandleTransfer("GET", late, "").status, 410);
}

TEST(BackendKeyFile, IsMadeOnceWithRights0600AndRefusedWhenOthersMayReadItOrItHoldsNoKey) {
    TempFolder folder;
    const std::string path = folder / "secret";
    const BackendKey made = BackendKey::LoadOrCreate(path);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits and keeps the rights: 0100600 & 0777 is 0600.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const BackendKey read = BackendKey::LoadOrCreate(path);
    // Opening with the second object what the first one sealed shows that the key was read back,
    // not made anew. The random key below fails on the same kind of message.
    EXPECT_EQ(read.Open("ticket", made.Seal("ticket", "payload")), "payload");
    EXPECT_FALSE(read.Open("download", made.Seal("ticket", "payload"))) << "a MAC is for one purpose";
    EXPECT_FALSE(BackendKey::Random().Open("ticket", made.Seal("ticket", "payload")));

    ::chmod(path.c_str(), 0644);
    // The content is still the good key, so only the rights 0644 can be the cause.
    EXPECT_THROW(BackendKey::LoadOrCreate(path), BackendServerError);
    // Five characters, 64 letters that are not hex digits, and an empty file. Each gets the rights
    // 0600 first, so that the content is what is refused.
    for (const std::string& content : {std::string("short"), std::string(64, 'z'), std::string()}) {
        const std::string bad = folder / "bad";
        TempFolder::Write(bad, content);
        ::chmod(bad.c_str(), 0600);
        EXPECT_THROW(BackendKey::LoadOrCreate(bad), BackendServerError) << content;
    }
    // A missing parent folder is not created: the call throws.
    EXPECT_THROW(BackendKey::LoadOrCreate(folder / "no-such-folder/secret"), BackendServerError);
}

}  // namespace backend_signing_tests
}  // namespace airport::platform

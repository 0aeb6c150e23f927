// The sign-in library over the local sign-ins: the automatic sign-in by the remembered platform,
// the interactive and silent sign-ins, the published platform and user, and the local sign-ins'
// memory across runs in "LocalSignIn.json".
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/PlayerPrefs.h"
#include "game/services/backend/Auth.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "platform/signin/GamesService.h"
#include "platform/signin/LocalSignIn.h"
#include "platform/signin/SocialSdk.h"
#include "support/TempFolder.h"

namespace airport {
namespace {

using engine::testing::TempFolder;
using platform::LocalSignInPlatform;
using platform::LocalSignInStore;

// The user the in-process backend finds in a local sign-in's token.
std::optional<std::string> TokenUser(platform::BackendServer::IdentityKind kind, const std::string& token) {
    // The cast to a reference throws std::bad_cast when the client runs over any other transport,
    // so a wrong setup ends the test instead of looking like a refused token.
    return dynamic_cast<platform::InProcessTransport&>(platform::BackendClient::Transport()).Server().VerifyPlatformIdentity(kind, token);
}
constexpr auto kGames = platform::BackendServer::IdentityKind::Google;
constexpr auto kSocial = platform::BackendServer::IdentityKind::Facebook;
using Tessarind::Auth;
using Tessarind::AuthenticationPlatform;

// What one stream gave: its value, its error, whether it ended.
template <class T>
struct Outcome {
    // Empty until the stream delivers; a later value replaces an earlier one, so only the last is
    // kept.
    std::optional<T> value;
    // Null as long as the stream has not failed.
    std::exception_ptr error;
    bool completed = false;
};
template <class T>
std::shared_ptr<Outcome<T>> Watch(const rx::Observable<T>& stream, rx::Disposable* subscription = nullptr) {
    // The three handlers share ownership of the outcome, so it stays valid for answers that come
    // after this call. Without a subscription pointer the handle is dropped at return, and the
    // stream still runs on: only Dispose leaves it.
    auto outcome = std::make_shared<Outcome<T>>();
    rx::Disposable d = stream.Subscribe([outcome](const T& v) { outcome->value = v; }, [outcome](std::exception_ptr e) { outcome->error = e; },
                                        [outcome] { outcome->completed = true; });
    if (subscription) *subscription = d;
    return outcome;
}

class AuthTest : public ::testing::Test {
protected:
    // The data path must point at this test's own folder before any sign-in runs, since the
    // services look there for "LocalSignIn.json". A test that writes no such file therefore starts
    // without a remembered user.
    void SetUp() override { engine::Application::SetPersistentDataPath(folder.Path().string()); }
    TempFolder folder;
};

// Goes through the stored platform numbers in turn: nothing stored, 100 for the games service, 300
// for the social network, 200 for Apple and 7 as an unknown one. The first two sign-ins are tried
// both without and with a remembered user.
TEST_F(AuthTest, TheAutomaticSignInFollowsTheRememberedPlatform) {
    // Nothing remembered: None at once.
    auto none = Watch(Auth::Instance().AutoSignIn(false));
    ASSERT_TRUE(none->value);
    EXPECT_EQ(none->value->first, AuthenticationPlatform::None);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(none->value->second));

    // The games service and the social network without a remembered user: their errors, no fall-back.
    engine::PlayerPrefs::SetInt(Auth::LastAuthenticationKey, 100);
    // The stored number is changed to 300 right after this, before a frame runs, yet this stream
    // still ends with the games error. The platform is thus settled by the time Watch returns, and
    // later changes of the setting do not redirect it.
    auto games = Watch(Auth::Instance().AutoSignIn(false));
    engine::PlayerPrefs::SetInt(Auth::LastAuthenticationKey, 300);
    auto social = Watch(Auth::Instance().AutoSignIn(false));
    engine::EngineLoop::Step(5);
    EXPECT_FALSE(games->value);
    try {
        // An exception_ptr can only be looked into by rethrowing it. The typed catch gives access
        // to the status and text, and the catch-all turns an error of another type into a failure
        // of this check.
        std::rethrow_exception(games->error);
    } catch (const Tessarind::GoogleSignInException& e) {
        EXPECT_EQ(e.Status, platform::GamesSignInStatus::NotAuthenticated);
        EXPECT_STREQ(e.what(), "SignIn failed with status : NotAuthenticated");
    } catch (...) {
        ADD_FAILURE() << "not a GoogleSignInException";
    }
    EXPECT_FALSE(social->value);
    EXPECT_THROW(std::rethrow_exception(social->error), Tessarind::FacebookQuickSignInException);

    // Remembered users: their credentials, which the backend takes as those users.
    TempFolder::Write(folder.Path() / "LocalSignIn.json", R"({"games": "ann", "social": "bob"})");
    // Dropping both services makes the next use start afresh, as in a new run, so that the users
    // come from the file just written and not from what the earlier attempts left in memory.
    platform::GamesService::Set(nullptr);
    QuenbyFacebook::SocialSdk::Set(nullptr);
    // As at start-up, the SDK is initialised first (it then fetches the remembered user's token).
    QuenbyFacebook::SocialSdk::Current().Init(nullptr);
    engine::EngineLoop::Step(5);
    engine::PlayerPrefs::SetInt(Auth::LastAuthenticationKey, 100);
    games = Watch(Auth::Instance().AutoSignIn(false));
    engine::PlayerPrefs::SetInt(Auth::LastAuthenticationKey, 300);
    social = Watch(Auth::Instance().AutoSignIn(false));
    engine::EngineLoop::Step(5);
    ASSERT_TRUE(games->value);
    // std::get throws when the variant holds another type, so this line also checks the shape of
    // the result: std::monostate for None, a credentials object for the games service, and a plain
    // token string for the social network.
    const auto& credentials = std::get<Tessarind::GooglePlayGamesCredentials>(games->value->second);
    EXPECT_EQ(credentials.Username, "ann");
    EXPECT_EQ(TokenUser(kGames, credentials.ServerAuthToken), "ann");
    ASSERT_TRUE(social->value);
    EXPECT_EQ(social->value->first, AuthenticationPlatform::Facebook);
    EXPECT_EQ(TokenUser(kSocial, std::get<std::string>(social->value->second)), "bob");
    // A token of one platform is no proof on the other.
    EXPECT_FALSE(TokenUser(kSocial, credentials.ServerAuthToken));

    // Apple fails at the call; an unknown value is out of range.
    engine::PlayerPrefs::SetInt(Auth::LastAuthenticationKey, 200);
    EXPECT_THROW(Auth::Instance().AutoSignIn(false), Tessarind::InvalidOperationException);
    engine::PlayerPrefs::SetInt(Auth::LastAuthenticationKey, 7);
    try {
        Auth::Instance().AutoSignIn(false);
        ADD_FAILURE() << "no error";
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Auto sign in for platform isn't supported: 7");
    }
}

TEST_F(AuthTest, AnInteractiveSignInRecordsThePlatformBeforeTheCallerHearsAndIsRememberedAcrossRuns) {
    AuthenticationPlatform seen = AuthenticationPlatform::None;
    int32_t stored = -1;
    // Both readings are taken inside the handler, which is what proves the order. Read after the
    // frames, they would look the same even if the platform were recorded after the caller was
    // told. The start values None and -1 show up as failures if the handler never runs.
    Auth::Instance().SignInWithGoogle().Subscribe([&](const Tessarind::GooglePlayGamesCredentials&) {
        seen = Auth::Instance().CurrentAuthentication().Value();
        stored = engine::PlayerPrefs::GetInt(Auth::LastAuthenticationKey);
    });
    engine::EngineLoop::Step(5);
    EXPECT_EQ(seen, AuthenticationPlatform::GooglePlayGames);
    EXPECT_EQ(stored, 100);
    EXPECT_EQ(Auth::Instance().UserId().Value(), "games-player");
    // No file exists at this point, so the interactive sign-in falls back to the name "player",
    // the same one InteractiveUser gives below when nobody is remembered. The user id carries a
    // prefix and differs from the user name.
    EXPECT_EQ(Auth::Instance().Username().Value(), "player");
    EXPECT_TRUE(Auth::Instance().IsAuthenticated().Value());
    // The file names the user, never a code or token.
    const std::string file = TempFolder::Read(folder.Path() / "LocalSignIn.json");
    // The quotes are part of the search text, so only a whole JSON string "player" matches, not
    // the end of a longer value such as "games-player".
    EXPECT_NE(file.find("\"player\""), std::string::npos);
    EXPECT_EQ(file.find("lgs1."), std::string::npos);

    // A new run (a new service) signs in silently.
    platform::GamesService::Set(nullptr);
    auto again = Watch(Auth::Instance().QuickSignInWithGoogle());
    engine::EngineLoop::Step(5);
    ASSERT_TRUE(again->value);
    EXPECT_TRUE(again->completed);

    Auth::Instance().ResetCurrentAuthentication();
    EXPECT_EQ(Auth::Instance().CurrentAuthentication().Value(), AuthenticationPlatform::None);
    // The default of -1 tells a stored 0 from a missing key: the reset writes 0 and does not
    // merely remove the entry.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Auth::LastAuthenticationKey, -1), 0);
    EXPECT_EQ(Auth::Instance().UserId().Value(), "");
    EXPECT_EQ(Auth::Instance().Username().Value(), "");
    EXPECT_FALSE(Auth::Instance().IsAuthenticated().Value());
}

TEST_F(AuthTest, TheSocialSignInAsksItsPermissionsInOrderAndADroppedStreamIgnoresTheAnswer) {
    // The test keeps its own pointer to the SDK so that it can ask for the permissions after the
    // sign-in. It has to be set as the current one before the sign-in starts.
    auto sdk = std::make_shared<QuenbyFacebook::LocalSocialSdk>();
    QuenbyFacebook::SocialSdk::Set(sdk);
    TempFolder::Write(folder.Path() / "LocalSignIn.json", R"({"social": "cat"})");
    rx::Disposable subscription;
    // UserFriends is named first here, yet the list below starts with "public_profile" and
    // "email". The order of the request comes from the library, not from how the caller combines
    // the flags.
    auto social = Watch(Auth::Instance().SignInWithFacebook(Tessarind::FacebookPermissions::UserFriends | Tessarind::FacebookPermissions::MinimumSignIn));
    auto cancelled = Watch(Auth::Instance().GetAnotherGoogleServerAuthCode(false), &subscription);
    // Disposed before any frame has run, so an answer that arrives during the step finds nobody
    // listening. Neither a value nor an error may reach the outcome.
    subscription.Dispose();
    engine::EngineLoop::Step(5);
    EXPECT_EQ(sdk->LastPermissions(), (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    ASSERT_TRUE(social->value);
    EXPECT_EQ(TokenUser(kSocial, *social->value), "cat");
    EXPECT_EQ(Auth::Instance().CurrentAuthentication().Value(), AuthenticationPlatform::Facebook);
    EXPECT_EQ(Auth::Instance().Username().Value(), "cat");
    EXPECT_FALSE(cancelled->value);
    EXPECT_FALSE(cancelled->error);
}

TEST_F(AuthTest, AnUnreadableSignInFileRemembersNoUser) {
    // The four contents fail at different depths: no JSON, JSON that is no object, a user that is
    // no string, and an empty name. In each case User gives nothing while InteractiveUser still
    // gives "player", so a damaged file does not block an interactive sign-in.
    for (const char* content : {"not json", "[1,2]", R"({"games": 5})", R"({"games": ""})"}) {
        SCOPED_TRACE(content);
        TempFolder::Write(folder.Path() / "LocalSignIn.json", content);
        EXPECT_FALSE(LocalSignInStore::User(LocalSignInPlatform::Games));
        EXPECT_EQ(LocalSignInStore::InteractiveUser(LocalSignInPlatform::Games), "player");
    }
    // Each malformed token has to give an empty result and not an exception: an empty text, a bare
    // prefix, incomplete or unreadable parts, and a token with another prefix.
    for (const char* token : {"", "lgs1.", "lgs1.zz.1", "lgs1.616e6e", "lsn1.616e6e.1"})
        EXPECT_FALSE(TokenUser(kGames, token)) << token;
}

}  // namespace
}  // namespace airport

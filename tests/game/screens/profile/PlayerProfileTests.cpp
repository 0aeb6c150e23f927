// The player profile window over the starting airport of the default pack: the panels as each
// opening rebuilds them (level and experience, licences, next-level unlocks, the airport's
// figures with their roundings, the services), the names stored at each keystroke, and the coupon
// field against the in-process backend with a title of coupons: the empty field, each refusal's
// text and reason, a granted bundle, a bundle the shop does not have, and the overlay released
// every time.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/PlayerLevelSettings.h"
#include "game/data/config/Service.h"
#include "game/data/core/GameData.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/buildables/airfield/support/StartingAirfield.h"
#include "game/scene/ui/UIManager.h"
#include "game/screens/hud/RunningGameUi.h"
#include "game/screens/profile/PlayerProfile.h"
#include "game/services/airlines/PlayerAirlinesData.h"
#include "game/services/airlines/PlayerData.h"
#include "game/services/airlines/PlayerServiceData.h"
#include "game/services/progression/PlayerLevelManager.h"
#include "game/services/shop/BundlesList.h"
#include "game/services/startup/InGameLoading.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendTransport.h"
#include "platform/backend/BackendTypes.h"
#include "platform/crashreport/CrashReporter.h"
#include "platform/localization/Localization.h"

namespace airport {
namespace player_profile_tests {

using platform::Localization;

// One coupon for each path through the backend: FREE grants a bundle the tests can list, GHOST
// grants one no test adds to the shop, OLD has an expiry of 1000 that is long past, and VIP is
// limited to a segment the signed-in player is not in. A code absent from this table is answered
// with InvalidCode.
constexpr const char* kTitle = R"({"coupons": [
  {"code": "FREE", "bundleId": "starter"}, {"code": "GHOST", "bundleId": "retired"},
  {"code": "OLD", "bundleId": "starter", "expires": 1000}, {"code": "VIP", "bundleId": "starter", "segments": ["vip"]}]})";

// The licence rows are told apart by colour alone: a held one has a green contour and a white haul
// image, one not held has both at 0.3 alpha.
const engine::Color kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1}, kTranslucent{1, 1, 1, 0.3f};

void Frames(int count = 3) {
    for (int i = 0; i < count; ++i) engine::EngineLoop::Step(1, 0.0);
}

// The window is built once per test and then opened, hidden and reopened by the test itself. What
// a panel shows is read at opening, so the tests change the managers first and call Open
// afterwards.
class Profile : public testing::StartingAirfield {
protected:
    // The base fixture comes first because the content root, registry and airport it prepares are
    // used below. The level settings and feature rows follow before the window exists, so its
    // first opening already finds both.
    void SetUp() override {
        StartingAirfield::SetUp();
        std::ifstream file(testing::DefaultContentRoot() / "localization" / "English.json");
        // The default-constructed iterator marks the end of the stream, so the pair reads the
        // whole file into one string.
        Localization::LoadFromJson("English", std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
        // Level 2 from 1,000, 3 from 3,500, 4 (the last) from 6,000.
        levels_.Set(9000, 4, {{2, 1000, 0}, {3, 3500, 0}, {4, 6000, 0}});
        // Settings gives access to a plain pointer and takes no ownership: levels_ belongs to the
        // fixture and has to outlive each use of it, which is why TearDown sets the pointer back
        // to null.
        PlayerLevelManager::Settings() = &levels_;
        // The used-feature rows the start-up makes from the pack's feature list.
        PlayerData::CreateFeatureRows();
        GameInitializationStatus::TagGameAsReady();
        GameInitializationStatus::FirebaseInitialized().Raise();
        ui_ = RunningGameUi::CreateInScene();
        // The window hangs under the HUD's transform, and the HUD's object is the only one
        // TearDown destroys.
        window_ = PlayerProfileUi::CreateInScene(ui_->transform());
        Frames(1);
    }
    // What is undone here is shared by the whole process: the level settings would point into a
    // destroyed fixture, and the transport would carry this test's coupons and redeemed codes into
    // the next one. The check on ui_ covers a SetUp that stopped before the HUD was made.
    void TearDown() override {
        PlayerLevelManager::Settings() = nullptr;
        platform::BackendClient::SetTransport(std::make_shared<platform::InProcessTransport>());
        if (ui_) engine::Object::DestroyImmediate(ui_->gameObject());
    }
    // Opening goes through UIManager, as the game does it, and the visibility is read only after
    // two frames have let the screen stack settle.
    void Open() {
        UIManager::OpenProfileScreen(true);
        Frames(2);
        ASSERT_TRUE(window_->IsVisible());
    }
    const PlayerProfile::Parts& P() const { return window_->GetParts(); }
    std::string Text(engine::ui::Text* text) const { return text ? text->text() : "<none>"; }
    // The in-process backend with the coupons' title, signed in as one device's player.
    void SignIn() {
        // The server keeps its data in memory, so each call starts with no player and no redeemed
        // coupon.
        platform::BackendClient::SetTransport(
            std::make_shared<platform::InProcessTransport>(std::make_shared<platform::BackendServer>(":memory:", kTitle)));
        // The answer arrives through a callback on a later frame, hence the bounded wait of ten
        // frames. The error callback does nothing, so a refused login ends at the assertion on
        // done.
        bool done = false;
        platform::BackendClient::LoginWithDevice("profile-device", true, [&done](const platform::BackendLoginResult&) { done = true; },
                                                 [](const platform::BackendError&) {});
        for (int i = 0; i < 10 && !done; ++i) Frames(1);
        ASSERT_TRUE(done);
    }
    // The code typed and sent; the answer waited for (on a later frame).
    void Send(const std::string& code, const std::string& typedMeanwhile = {}) {
        // Setting the text and invoking the click stand in for the player's typing and tap. The
        // second text goes in before a frame has run, so it is in the field when the answer
        // arrives: code that read the field again at that point would report the wrong coupon. The
        // overlay doubles as the sign that a request is pending, and the wait gives up after ten
        // frames without asserting, so callers check the overlay themselves.
        P()._couponInput->SetText(code);
        P()._couponButton->onClick.Invoke();
        if (!typedMeanwhile.empty()) P()._couponInput->SetText(typedMeanwhile);
        for (int i = 0; i < 10 && InGameLoading::InProgress().Value(); ++i) Frames(1);
    }

    PlayerLevelSettings levels_;
    RunningGameUi* ui_ = nullptr;
    PlayerProfile* window_ = nullptr;
};

TEST(PlayerProfileTexts, SatisfactionsRoundHalvesToEvenAndAnEmptySaveShowsADash) {
    struct Airline {
        float satisfaction;
        const char* text;
    };
    // Both ties are needed to pin the rule: 72.5 goes down to 72 and 73.5 goes up to 74, whereas
    // rounding halves up would give 73 for the first. Zero is a real satisfaction here and shows
    // as "0 %", not as a dash.
    for (const Airline& a : {Airline{72.5f, "72 %"}, {73.5f, "74 %"}, {72.4f, "72 %"}, {0.0f, "0 %"}, {100.0f, "100 %"}})
        EXPECT_EQ(PlayerProfile::AirlinesSatisfactionText(a.satisfaction), a.text) << a.satisfaction;
    // The dash depends on the theoretical count alone: 5 boarded of 0 gives it just as 0 of 0
    // does, so the division by zero is never shown as a figure.
    struct Pax {
        int64_t boarded, theoretical;
        const char* text;
    };
    // A real ratio: 30 of 40 is three quarters, not the 0 of an integer division.
    for (const Pax& p : {Pax{30, 40, "75 %"}, {0, 0, "-"}, {5, 0, "-"}, {40, 40, "100 %"}})
        EXPECT_EQ(PlayerProfile::PaxSatisfactionText(p.boarded, p.theoretical), p.text) << p.boarded << " of " << p.theoretical;
}

TEST(PlayerProfileTexts, EachCouponReasonHasItsTextAndAnyOtherNone) {
    struct Reason {
        const char* message;
        const char* key;
    };
    // The reason is what follows the last space: "The coupon was refused: InvalidCode" gives
    // "InvalidCode", and a message of one word is its own reason. "The backend did not answer"
    // gives "answer", which is no known reason, so its key is empty, as it is for an empty
    // message.
    for (const Reason& r : {Reason{"The coupon was refused: CodeAlreadyUsed", "Menus/Profile/Coupons/ErrorAlreadyUsed"},
                            {"The coupon was refused: InvalidCode", "Menus/Profile/Coupons/ErrorInvalidCode"},
                            {"CodeExpired", "Menus/Profile/Coupons/ErrorCodeExpired"},
                            {"The coupon was refused: NotEligible", "Menus/Profile/Coupons/ErrorNotEligible"},
                            {"The backend did not answer", ""},
                            {"", ""}})
        EXPECT_EQ(PlayerProfile::CouponErrorKey(PlayerProfile::LastWord(r.message)), r.key) << r.message;
}

TEST_F(Profile, ThePlayerPanelShowsTheLevelItsExperienceAndTheLicences) {
    // The panel counts inside the current level. Level 2 runs from 1,000 to 3,500, so a total of
    // 2,234 shows as 1,234 of 2,500, and the slider holds the same quotient, about 0.49.
    PlayerLevelManager::SetExperience(2234, false);
    PlayerData::SetUserName("Ada");
    Open();
    EXPECT_EQ(P()._playerInfoNameInput->text(), "Ada");
    EXPECT_EQ(Text(P()._playerInfoLevelBadge), "2");
    EXPECT_EQ(Text(P()._playerInfoUniqueId), "TBD");
    EXPECT_EQ(Text(P()._playerInfoLevel), "Level 2");
    EXPECT_EQ(Text(P()._playerInfoXp), "1,234 / 2,500<sprite=12 tint=1>");
    EXPECT_FLOAT_EQ(P()._playerInfoXpSlider->value(), 1234.0f / 2500.0f);
    // The starting airport's airlines fly short haul only: the medium licence is not held.
    EXPECT_EQ(P()._shortHaulLicense->contourImage->color, kGreen);
    EXPECT_EQ(P()._shortHaulLicense->haulTypeImage->color, kWhite);
    EXPECT_TRUE(P()._shortHaulLicense->obtainedImage->ActiveSelf());
    for (const PlayerProfileFlightLicense* license : {P()._mediumHaulLicense, P()._longHaulLicense}) {
        EXPECT_EQ(license->contourImage->color, kTranslucent);
        EXPECT_EQ(license->haulTypeImage->color, kTranslucent);
        EXPECT_FALSE(license->obtainedImage->ActiveSelf());
    }
    EXPECT_EQ(Text(P()._playerInfoHauls), Localization::Translate("Menus/Profile/SH"));
    // Called directly on the row, this has to switch all three images at once, without a new
    // opening of the window.
    P()._mediumHaulLicense->SetAsUnlocked(true);
    EXPECT_EQ(P()._mediumHaulLicense->contourImage->color, kGreen);
    EXPECT_EQ(P()._mediumHaulLicense->haulTypeImage->color, kWhite);
    EXPECT_TRUE(P()._mediumHaulLicense->obtainedImage->ActiveSelf());
    // The window is marked used when it opens.
    ASSERT_NE(PlayerData::GetFeatureRow("player_profile_window"), nullptr);
    // The row exists because SetUp made the feature rows; opening the window only sets its flag.
    EXPECT_TRUE(PlayerData::GetFeatureRow("player_profile_window")->HasBeenUsed().Value());
}

TEST_F(Profile, TheNextLevelUnlocksAreRebuiltAtEachOpeningAndEmptyAtTheLastLevel) {
    // The pack's levels, whose last one its reward table knows.
    const PlayerLevelSettings* pack = ContentPack::Current()->Get<PlayerLevelSettings>();
    ASSERT_NE(pack, nullptr);
    // This replaces the fixture's four-level table for the rest of the test. The pack owns these
    // settings, and TearDown clears the pointer whichever table it holds.
    PlayerLevelManager::Settings() = pack;
    PlayerLevelManager::SetExperience(0, false);
    Open();
    const int atLevelOne = P()._playerInfoNextLevelUnlocksHolder->ChildCount();
    // The expected list comes from the same registry query for the level after the current one,
    // here 1 + 1 = 2, so the test follows the pack when its unlocks change.
    const auto expected = Registry().GetBuildableUnlocked(PlayerLevelManager::CurrentLevel().Value() + 1, true);
    // Without this check an empty list would let the count and the loop below pass without having
    // tested anything.
    EXPECT_GT(expected.size(), 0u) << "the pack unlocks something at level 2";
    EXPECT_EQ(atLevelOne, static_cast<int>(expected.size()));
    for (int i = 0; i < atLevelOne; ++i) {
        auto* item = P()._playerInfoNextLevelUnlocksHolder->GetChild(i)->gameObject()->GetComponent<PlayerProfileNextLevelUnlock>();
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->nextLevelUnlockImage->sprite.empty()) << "the miniature of " << expected[static_cast<size_t>(i)]->Id();
    }
    window_->Hide();
    Frames(2);
    // A second opening at the same level has to give the same count. Items left over from the
    // first would double it.
    Open();
    EXPECT_EQ(P()._playerInfoNextLevelUnlocksHolder->ChildCount(), atLevelOne) << "the items of the last opening went";
    window_->Hide();
    Frames(2);
    // At the maximum experience there is no next level, so the holder has to be emptied of the
    // earlier items and stay empty.
    PlayerLevelManager::SetExperience(pack->MaxExperience(), false);
    Open();
    EXPECT_EQ(Text(P()._playerInfoLevelBadge), std::to_string(pack->MaxLevel()));
    EXPECT_EQ(P()._playerInfoNextLevelUnlocksHolder->ChildCount(), 0);
}

TEST_F(Profile, TheAirportPanelShowsItsFiguresAndADashWithoutBoardedPassengers) {
    PlayerAirlinesData::GlobalSatisfaction().SetValue(73.5f);
    // The second call below shows the order of the arguments: 40 theoretical, 12,345 in total, 30
    // boarded, which gives 75 %. Here both ends of the ratio are zero while the total is not, so
    // the panel shows a passenger count next to a dash.
    PlayerData::RestorePaxTotals(0, 12345, 0);
    Open();
    EXPECT_EQ(P()._airportInfoNameInput->text(), "DefaultAirport");
    EXPECT_EQ(Text(P()._airportInfoTotalPassengers), "12,345");
    EXPECT_EQ(Text(P()._airportInfoAirlinesSatisfaction), "74 %");
    EXPECT_EQ(Text(P()._airportInfoPaxSatisfaction), "-");
    EXPECT_EQ(Text(P()._airportInfoTotalFlights), "0");
    window_->Hide();
    Frames(2);
    // The figures change while the window is hidden, so the new texts can only come from the
    // rebuild at the next opening.
    PlayerAirlinesData::GlobalSatisfaction().SetValue(72.5f);
    PlayerData::RestorePaxTotals(40, 12345, 30);
    Open();
    EXPECT_EQ(Text(P()._airportInfoAirlinesSatisfaction), "72 %");
    EXPECT_EQ(Text(P()._airportInfoPaxSatisfaction), "75 %");
    // The starting airport's fuel depot and station run the fuel service.
    int shown = 0;
    // The expected number is counted from the player's own service data, and the check that it is
    // above zero keeps an empty holder from passing.
    for (const Service* service : GameData::AllServices()) shown += PlayerServiceData::IsServiceAvailable(service->Id()) ? 1 : 0;
    EXPECT_GT(shown, 0);
    EXPECT_EQ(P()._airportInfoServicesHolder->ChildCount(), shown);
}

TEST_F(Profile, TheNamesAreStoredAtEachKeystrokeAndAnOpeningWritesNone) {
    Open();
    // Press gives the field the focus, and the static InputField calls act on whichever field has
    // it. Pressing the name field later moves the typing there.
    ASSERT_TRUE(P()._airportInfoNameInput->Press());
    ASSERT_TRUE(engine::ui::InputField::ReplaceFocusedText("Gatwick"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("AirportName", ""), "Gatwick");
    // One character goes and the shorter name is stored at once, with no submit and no loss of
    // focus in between.
    ASSERT_TRUE(engine::ui::InputField::BackspaceFocused());
    EXPECT_EQ(engine::PlayerPrefs::GetString("AirportName", ""), "Gatwic") << "each keystroke";
    ASSERT_TRUE(P()._playerInfoNameInput->Press());
    ASSERT_TRUE(engine::ui::InputField::TypeIntoFocused("Z"));
    // The typed letter is added to the name already shown, so the stored value is the default plus
    // "Z".
    EXPECT_EQ(engine::PlayerPrefs::GetString("Username", ""), "DefaultZ");
    // The focus is static and outlives the window, so it is dropped before the window is hidden.
    engine::ui::InputField::ClearFocus();
    window_->Hide();
    Frames(2);
    // With the key gone the opening has to fall back on the default name. Filling the field must
    // not run the handler that stores keystrokes, or the key would be back by the time HasKey is
    // read.
    engine::PlayerPrefs::DeleteKey("Username");
    Open();
    EXPECT_EQ(P()._playerInfoNameInput->text(), "Default");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Username")) << "showing the default stores nothing";
}

TEST_F(Profile, AnEmptyCouponFieldSendsNothing) {
    SignIn();
    Open();
    // The capture starts after sign-in and opening, so it holds only what the click causes.
    engine::LogCapture log;
    P()._couponButton->onClick.Invoke();
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    Frames(3);
    // This text is the common beginning of the sent, failed and successful event names, so one
    // search rules out all three.
    for (const std::string& line : log.Messages(engine::LogType::Log)) EXPECT_EQ(line.find("coupon_code"), std::string::npos) << line;
}

TEST_F(Profile, EachRefusalShowsItsTextLogsItsReasonWithTheSentCodeAndReleasesTheOverlay) {
    SignIn();
    Open();
    // The first use of FREE succeeds and marks it as used for this player. The first row of the
    // table relies on that to be refused.
    ASSERT_NO_FATAL_FAILURE(Send("FREE"));
    struct Refusal {
        const char* code;
        const char* reason;
        const char* key;
    };
    // The last row is a code made of JSON punctuation. It has to reach the backend as plain text
    // and match no coupon. If its quotes ended the string early, the request would carry a second
    // "code" of FREE and the answer would be CodeAlreadyUsed.
    for (const Refusal& r : {Refusal{"FREE", "CodeAlreadyUsed", "Menus/Profile/Coupons/ErrorAlreadyUsed"},
                             {"NOPE", "InvalidCode", "Menus/Profile/Coupons/ErrorInvalidCode"},
                             {"OLD", "CodeExpired", "Menus/Profile/Coupons/ErrorCodeExpired"},
                             {"VIP", "NotEligible", "Menus/Profile/Coupons/ErrorNotEligible"},
                             {"\"}, \"code\": \"FREE", "InvalidCode", "Menus/Profile/Coupons/ErrorInvalidCode"}}) {
        // A capture per row keeps the events of earlier rows out of the search.
        engine::LogCapture log;
        P()._couponInput->SetText(r.code);
        P()._couponButton->onClick.Invoke();
        // Read before a frame has run: the overlay has to be up as soon as the click returns,
        // under its own identifier and with no text.
        EXPECT_EQ(InGameLoading::CurrentStack().count(InGameLoadingIds::Coupon), 1u) << "shown under Coupon";
        EXPECT_EQ(InGameLoading::Text().Value(), "");
        // The player types on before the answer comes: the events keep the code that was sent.
        P()._couponInput->SetText("typed later");
        for (int i = 0; i < 10 && InGameLoading::InProgress().Value(); ++i) Frames(1);
        EXPECT_FALSE(InGameLoading::InProgress().Value()) << r.code;
        EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, Localization::Translate(r.key)) << r.code;
        EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().icon, nullptr);
        const std::string code = std::string("(code, ") + r.code + ")";
        bool sent = false, failed = false;
        for (const std::string& line : log.Messages(engine::LogType::Log)) {
            sent |= line.find("coupon_code_sent") != std::string::npos && line.find(code) != std::string::npos;
            // Name, code and reason must stand in the same line, so pieces spread over different
            // events do not count.
            failed |= line.find("coupon_code_failed") != std::string::npos && line.find(code) != std::string::npos &&
                      line.find(std::string("(reason, ") + r.reason + ")") != std::string::npos;
        }
        EXPECT_TRUE(sent) << r.code;
        EXPECT_TRUE(failed) << r.code;
    }
    // A failure outside the four reasons shows an empty text and logs its last word.
    engine::LogCapture log;
    // A popup with another text is put up first, so the empty text read below proves that the
    // failure replaced it.
    UIManager::OpenGenericFeedbackPopup("before");
    // No click raised the overlay this time, as the handler is called directly, so the test shows
    // it by hand to see it released.
    InGameLoading::Show(InGameLoadingIds::Coupon, "");
    PlayerProfile::OnCouponFailed("LATE", platform::BackendError{0, "ConnectionError", 0, "The backend did not answer"});
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    EXPECT_EQ(UIManager::CurrentGenericFeedbackPopup().text, "");
    bool logged = false;
    for (const std::string& line : log.Messages(engine::LogType::Log)) logged |= line.find("(reason, answer)") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(Profile, AGrantedCouponShowsItsBundleAndOneTheShopLacksIsReportedWithoutAPopup) {
    SignIn();
    auto starter = std::make_shared<PurchasableBundle>("starter", BundleType::SpecialPack, "Starter <b>pack</b>", CurrencyType::Euro, 499,
                                                       "https://images.example/starter.png",
                                                       std::vector<BundleItem>{{"hard_currency", "Gem", PurchasableItemType::HardCurrency, 50}}, "");
    // The backend answers with a bundle identifier only; name, image and items are looked up in
    // this list, so the bundle has to be there before the coupon is sent.
    BundlesList::Bundles().Add(starter);
    Open();
    {
        engine::LogCapture log;
        // "changed" is in the field when the answer comes, yet the event below has to name FREE.
        ASSERT_NO_FATAL_FAILURE(Send("FREE", "changed"));
        EXPECT_FALSE(InGameLoading::InProgress().Value());
        const auto& popup = UIManager::PendingStorePurchaseDonePopup();
        ASSERT_TRUE(popup.has_value());
        EXPECT_EQ(popup->title, Localization::Translate("UI/LevelUp/Congratulations"));
        // The backend's name enters rich text with its tags made plain text.
        EXPECT_EQ(popup->text, "You received Starter <\u200bb>pack<\u200b/b>");
        EXPECT_EQ(popup->imageUrl, starter->ImageUrl);
        EXPECT_EQ(popup->bundleType, BundleType::SpecialPack);
        ASSERT_EQ(popup->items.size(), 1u);
        EXPECT_EQ(popup->items[0].Quantity, 50);
        EXPECT_FALSE(popup->durationSeconds.has_value());
        EXPECT_FALSE(popup->withFirstPurchaseBonus);
        bool logged = false;
        for (const std::string& line : log.Messages(engine::LogType::Log))
            logged |= line.find("coupon_code_successful") != std::string::npos && line.find("(code, FREE)") != std::string::npos &&
                      line.find("(bundle_id, starter)") != std::string::npos;
        EXPECT_TRUE(logged);
    }
    // The backend grants a bundle the shop does not list: reported, the event sent, no popup.
    BundlesList::Bundles().Clear();
    // The reports pile up over the process, so only the difference from this count says something
    // about GHOST.
    const size_t reports = platform::CrashReporter::Reports().size();
    engine::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Send("GHOST"));
    EXPECT_FALSE(InGameLoading::InProgress().Value());
    ASSERT_EQ(platform::CrashReporter::Reports().size(), reports + 1);
    EXPECT_NE(platform::CrashReporter::Reports().back().message.find("retired"), std::string::npos);
    // The popup of the first coupon is still pending. Finding its text unchanged shows that the
    // second grant put nothing in its place.
    EXPECT_EQ(UIManager::PendingStorePurchaseDonePopup()->text, "You received Starter <\u200bb>pack<\u200b/b>") << "no new popup";
    bool logged = false;
    for (const std::string& line : log.Messages(engine::LogType::Log))
        logged |= line.find("coupon_code_successful") != std::string::npos && line.find("(bundle_id, retired)") != std::string::npos;
    EXPECT_TRUE(logged);
}

}  // namespace player_profile_tests
}  // namespace airport

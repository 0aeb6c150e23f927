// The reward pictures downloaded from the image host: which record a reward finds, the addresses
// built on the host (none while it is unset), a picture that fails to load left hidden, and the
// download ahead that runs once after the save loads and fetches nothing without a host.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/EngineLoop.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/WebRequest.h"
#include "engine/ui/Graphic.h"
#include "game/data/config/AirlinePassRewardUIConfig.h"
#include "game/data/config/ContentPack.h"
#include "game/data/config/CurrencyInfo.h"
#include "game/data/config/CurrencySettings.h"
#include "game/data/config/DailyRewardsInfo.h"
#include "game/data/config/ImageHost.h"
#include "game/data/config/Rewards.h"
#include "game/data/config/support/TestPack.h"
#include "game/data/core/GameInitializationStatus.h"
#include "game/scene/ui/AirlinePassRewardUIManager.h"
#include "game/screens/dailyrewards/CalendarRewards.h"
#include "game/screens/dailyrewards/ChristmasCalendar.h"
#include "game/services/content/ContentTestSupport.h"
#include "game/services/content/ImageStorage.h"
#include "game/services/content/TextureStorage.h"
#include "rx/Scheduler.h"
#include "support/TempFolder.h"
#include "support/TestHttpServer.h"

namespace airport {
namespace reward_pictures_tests {

using engine::LogType;

// Makes the bytes of a real PNG to serve as a response body, since the image store has to decode
// what it downloads.
std::string Png() {
    engine::Texture2D texture(2, 1);
    // Two pixels of four bytes each, red, green, blue and alpha, so the list must hold 2 * 1 * 4 =
    // 8 values.
    texture.SetPixels(2, 1, {200, 0, 0, 255, 200, 0, 0, 255});
    std::vector<uint8_t> png;
    texture.EncodeToPNG(png);
    return {png.begin(), png.end()};
}

// Reads the currency from JSON, which is how its icon name gets set. Every currency made here has
// the type Dollar, gems included, so a lookup that tells them apart cannot be going by type.
std::unique_ptr<CurrencyInfo> MakeCurrency(const std::string& id, const std::string& iconName) {
    auto currency = std::make_unique<CurrencyInfo>();
    currency->FromJson({{"id", id}, {"type", "Dollar"}, {"s3IconName", iconName}});
    return currency;
}

// Holds four reward records and two currencies, and cleans up the shared services after each test.
// The records and currencies are fixture members because the manager and the rewards point at
// them.
class RewardPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The host is shared by the whole process, so it is cleared before and after each test and
        // none inherits another's address.
        ImageHost::SetBaseAddress("");
        dollar_ = MakeCurrency("dollar", "T_Dollar_3D.png");
        gems_ = MakeCurrency("gems", "T_Gems_3D.png");
        plainCurrency_.Set("plain_currency", RewardType::Currency, "T_Currency.png");
        dollarRecord_.Set("dollar_record", RewardType::Currency, "T_Dollar.png");
        // This is the only record tied to a currency; gems_ has none, which the lookup test relies
        // on.
        dollarRecord_.SetCurrency(dollar_.get());
        firstXp_.Set("xp_first", RewardType::Experience, "T_Xp_First.png");
        secondXp_.Set("xp_second", RewardType::Experience, "T_Xp_Second.png");
    }
    void TearDown() override {
        ImageHost::SetBaseAddress("");
        // The order matters: running requests are stopped, then the pool is left to finish its
        // work, and only then are the image store and the textures released, so no late result
        // arrives at a store already closed.
        engine::WebRequest::CancelAllAndWait();
        rx::Scheduler::WaitForThreadPoolIdle();
        Glimmerby::ImageStorage::Instance().Dispose();
        Glimmerby::TexturesStorage::Instance().Clear();
    }
    // Hands the records over in a set order that the lookup tests depend on: the plain currency
    // record before the dollar's, and the first experience record before the second.
    AirlinePassRewardUIManager* MakeManager() {
        engine::GameObject* object = engine::GameObject::Create("AirlinePassRewardUIManager");
        return object->AddComponent<AirlinePassRewardUIManager>(
            std::vector<AirlinePassRewardUIConfig*>{&plainCurrency_, &dollarRecord_, &firstXp_, &secondXp_});
    }
    void InitStore() {
        Glimmerby::Outcome<rx::Unit> init;
        // The database lies in the fixture's temporary folder, so no picture stays cached from one
        // test to the next. Opening is asynchronous, and the loop below runs until it reports
        // done.
        init.Watch(Glimmerby::ImageStorage::Instance().Init((folder_.Path() / "Images.db").string(), 5, 1));
        Glimmerby::RunUntil([&] { return init.Done(); });
        ASSERT_TRUE(init.completed) << init.error;
    }
    static engine::ui::Image* MakeImage(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<engine::ui::Image>();
    }

    std::unique_ptr<CurrencyInfo> dollar_, gems_;
    AirlinePassRewardUIConfig plainCurrency_, firstXp_, secondXp_;
    AirlinePassCurrencyRewardUIConfig dollarRecord_;
    engine::testing::TempFolder folder_;
};

TEST_F(RewardPicturesTest, ARewardFindsItsCurrencysRecordOrTheFirstOfItsKindAndAnUnknownOneLogsItsName) {
    AirlinePassRewardUIManager* manager = MakeManager();
    CurrencyReward dollars(50, dollar_.get()), gems(5, gems_.get());
    ExperienceReward xp(10);
    // Each case gives a reward, or null, with its kind and the record expected. The order of the
    // records decides two of them: the plain currency record is listed first yet loses to the
    // dollar's own, and of the two experience records the first wins.
    const struct {
        const char* what;
        const Reward* reward;
        RewardType type;
        const AirlinePassRewardUIConfig* expected;
    } cases[] = {
        {"a currency reward: its currency's record, not the plain one listed before it", &dollars, RewardType::Currency, &dollarRecord_},
        {"a currency without a record: the plain Currency record does not stand in", &gems, RewardType::Currency, nullptr},
        {"two records of a kind: the first listed", &xp, RewardType::Experience, &firstXp_},
        {"no reward object: by kind", nullptr, RewardType::Currency, &plainCurrency_},
        {"a kind without a record", nullptr, RewardType::InsideWorker, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(manager->GetCorrespondingRewardUIConfig(c.reward, c.type), c.expected);
    }

    engine::LogCapture log;
    engine::ui::Image* background = MakeImage("background");
    // Gems have no record, so nothing is loaded and the error names the reward. The icon may be
    // null.
    manager->LoadRewardImages(&gems, RewardType::Currency, background, nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "Unknown AirlinePassRewardUIConfig for reward Currency Reward"));
    EXPECT_TRUE(background->Enabled()) << "no record: the image is left as it was";
}

TEST_F(RewardPicturesTest, AddressesSitUnderTheHostsFoldersAndAreEmptyWithoutAHost) {
    // Without a host the whole address is empty, not a bare path, and callers can take that as
    // nothing to fetch.
    EXPECT_EQ(firstXp_.BackgroundProdUrl(), "");
    EXPECT_EQ(dollar_->S3IconUrl(), "");
    ImageHost::SetBaseAddress("https://img.example/cdn");
    EXPECT_EQ(ImageHost::BaseAddress(), "https://img.example/cdn/") << "a missing trailing slash is added";
    EXPECT_EQ(firstXp_.BackgroundProdUrl(), "https://img.example/cdn/images/airline_pass_bg/T_Xp_First.png");
    EXPECT_EQ(dollar_->S3IconUrl(), "https://img.example/cdn/images/airline_pass_currencies_3d/T_Dollar_3D.png");
    // The name is escaped as it joins the address: the space in "T BG.png" becomes %20.
    EXPECT_EQ(ImageHost::Address(ConsecutiveCalendarRewards::kBackgroundFolder, "T BG.png"),
              "https://img.example/cdn/images/calendars/T%20BG.png");
    EXPECT_EQ(ImageHost::Address("images/calendars/", "../secret.png"), "") << "a name is one path segment";
    // Takes a full path under the host, where Address takes a folder and a file name.
    EXPECT_EQ(ImageHost::AddressOfPath(ChristmasCalendarReward::BackgroundRedUrl),
              "https://img.example/cdn/images/airline_pass_bg/T_CalendarBG_Christmas_Red.png");

    engine::LogCapture log;
    // An address of another scheme is refused with a single warning. The base becomes empty and
    // does not fall back to the earlier host, so the addresses built from it are empty again.
    ImageHost::SetBaseAddress("javascript:alert(1)");
    EXPECT_EQ(ImageHost::BaseAddress(), "");
    EXPECT_EQ(firstXp_.BackgroundProdUrl(), "");
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
}

TEST_F(RewardPicturesTest, AFailedPictureStaysHiddenAndALoadedOneIsShownAgain) {
    test::TestHttpServer server;
    // The only picture on this server; requests for any other path fail, which gives the missing
    // pictures below.
    server.Set("/images/airline_pass_bg/T_Xp_First.png", test::TestHttpServer::Ok(Png()));
    InitStore();
    ImageHost::SetBaseAddress(server.Url("/"));
    AirlinePassRewardUIManager* manager = MakeManager();
    CurrencyReward dollars(50, dollar_.get());
    ExperienceReward xp(10);

    // The dollar's background and icon are not on the host: both fail after their retry.
    engine::ui::Image* missingBackground = MakeImage("missingBackground");
    engine::ui::Image* missingIcon = MakeImage("missingIcon");
    // The counter belongs to the shared store and may not start at zero, so the test compares
    // against its value here.
    const int64_t before = Glimmerby::ImageStorage::Instance().DownloadsStarted();
    manager->LoadRewardImages(&dollars, RewardType::Currency, missingBackground, missingIcon);
    EXPECT_FALSE(missingBackground->Enabled()) << "hidden while it loads";
    EXPECT_FALSE(missingIcon->Enabled());
    // Two pictures, two tries each.
    Glimmerby::RunUntil([&] { return Glimmerby::ImageStorage::Instance().DownloadsStarted() >= before + 4; });
    // The counter tells when the last try started, not when it ended. Twenty more frames let the
    // failures come in, so the check below sees the state after them.
    for (int frame = 0; frame < 20; ++frame) engine::EngineLoop::RunFrame(0.01);
    EXPECT_FALSE(missingBackground->Enabled());
    EXPECT_FALSE(missingIcon->Enabled());

    // The consecutive panel's background, missing too.
    engine::ui::Image* panelBackground = MakeImage("panelBackground");
    auto* panel = engine::GameObject::Create("_consecutiveCalendar")
                      ->AddComponent<ConsecutiveCalendarRewards>(CalendarRewardsParent::ItemTemplate{}, nullptr,
                                                                 ConsecutiveCalendarRewards::Arrows{}, nullptr, nullptr);
    // The image and file name are set before Initialize, which starts the load and hides the
    // image.
    panel->SetBackground(panelBackground, "T_Missing.png");
    panel->Initialize();
    EXPECT_FALSE(panelBackground->Enabled());

    // A plain record never loads an icon; a loaded background is shown again, untinted.
    engine::ui::Image* background = MakeImage("background");
    // Starts with a dark tint, so the red value of 1 checked at the end proves the tint was taken
    // off when the picture arrived.
    background->color = {0.2f, 0.25f, 0.38f, 1};
    engine::ui::Image* unusedIcon = MakeImage("unusedIcon");
    manager->LoadRewardImages(&xp, RewardType::Experience, background, unusedIcon);
    EXPECT_FALSE(background->Enabled());
    // An experience record has no icon to load, so the icon image passed in is left alone and
    // stays visible.
    EXPECT_TRUE(unusedIcon->Enabled());
    // The picture arrives over several frames, so the loop runs until the image is shown again.
    Glimmerby::RunUntil([&] { return background->Enabled(); });
    EXPECT_EQ(background->color.r, 1.0f);
    EXPECT_FALSE(panelBackground->Enabled()) << "a failed load stays hidden";
    EXPECT_FALSE(missingBackground->Enabled());
}

TEST_F(RewardPicturesTest, ACalendarItemAsksForItsRewardKindsBackground) {
    test::TestHttpServer server;
    server.Set("/images/airline_pass_bg/T_Xp_First.png", test::TestHttpServer::Ok(Png()));
    InitStore();
    ImageHost::SetBaseAddress(server.Url("/"));
    // The returned pointer is not needed: the calendar item finds the manager by itself, but one
    // has to exist before SetContent.
    MakeManager();
    DailyRewardsInfo info;
    // One welcome reward, 5 experience. The list is written with json::array so that a single
    // element still makes a JSON array and is not merged into its braces.
    info.FromJson({{"id", "daily"},
                   {"minimumRealLifeHoursInterval", 20},
                   {"welcomeRewards", nlohmann::json::array({{{"rewardType", "Experience"}, {"experienceReward", {{"amount", 5}}}}})}});
    ASSERT_EQ(info.WelcomeRewards().size(), 1u);

    CalendarReward::Parts parts;
    // Only the background is given; the item's other parts keep their defaults, and SetContent has
    // to cope with that.
    parts.imageRewardBackground = MakeImage("_imageRewardBackground");
    auto* item = engine::GameObject::Create("CalendarReward")->AddComponent<CalendarReward>(parts);
    item->SetContent(info.WelcomeRewards().front().get(), 1);
    EXPECT_FALSE(parts.imageRewardBackground->Enabled()) << "loading the Experience record's background";
    Glimmerby::RunUntil([&] { return parts.imageRewardBackground->Enabled(); });
    // The path is that of the first experience record, and the picture was requested just once.
    EXPECT_EQ(server.Hits("/images/airline_pass_bg/T_Xp_First.png"), 1);
}

TEST_F(RewardPicturesTest, TheDownloadAheadRunsOnceAfterTheSaveLoadsAndFetchesNothingWithoutAHost) {
    InitStore();
    // The flag is shared and may still be raised by an earlier test, in which case the manager
    // would run its download at once.
    GameInitializationStatus::SaveFileLoaded().SetValue(false);
    AirlinePassRewardUIManager* manager = MakeManager();
    EXPECT_EQ(manager->PreDownloadRuns(), 0) << "waits for the save";
    const int64_t before = Glimmerby::ImageStorage::Instance().DownloadsStarted();
    // Raised, lowered and raised again: the second raise must not start a second run.
    GameInitializationStatus::SaveFileLoaded().Raise();
    GameInitializationStatus::SaveFileLoaded().SetValue(false);
    GameInitializationStatus::SaveFileLoaded().Raise();
    for (int frame = 0; frame < 10; ++frame) engine::EngineLoop::RunFrame(0.01);
    // The run is counted even though, without a host, it has nothing to fetch.
    EXPECT_EQ(manager->PreDownloadRuns(), 1);
    EXPECT_EQ(Glimmerby::ImageStorage::Instance().DownloadsStarted(), before) << "no host: nothing fetched";

    engine::ui::Image* background = MakeImage("background");
    manager->LoadRewardImages(nullptr, RewardType::Experience, background, nullptr);
    EXPECT_TRUE(background->Enabled()) << "no address: the stand-in look stays";
    EXPECT_EQ(Glimmerby::ImageStorage::Instance().DownloadsStarted(), before);
}

TEST_F(RewardPicturesTest, AManagerMadeAfterTheSaveLoadedDownloadsAheadOnceTheStoreOpens) {
    test::TestHttpServer server;
    server.Set("/images/airline_pass_bg/T_Xp_First.png", test::TestHttpServer::Ok(Png()));
    server.Set("/images/airline_pass_currencies_3d/T_Dollar_3D.png", test::TestHttpServer::Ok(Png()));
    ImageHost::SetBaseAddress(server.Url("/"));
    // Raised before the manager exists, so the manager has to notice the state as it is made and
    // not wait for a new signal.
    GameInitializationStatus::SaveFileLoaded().Raise();
    AirlinePassRewardUIManager* manager = MakeManager();
    EXPECT_EQ(manager->PreDownloadRuns(), 1);
    for (int frame = 0; frame < 5; ++frame) engine::EngineLoop::RunFrame(0.01);
    // The run has been counted, but its requests wait for the image store, which InitStore opens
    // only below.
    EXPECT_EQ(server.Hits("/images/airline_pass_bg/T_Xp_First.png"), 0) << "the store is not open yet";
    InitStore();
    // Both kinds of picture are fetched ahead: reward backgrounds and currency icons.
    Glimmerby::RunUntil([&] {
        return server.Hits("/images/airline_pass_bg/T_Xp_First.png") == 1 && server.Hits("/images/airline_pass_currencies_3d/T_Dollar_3D.png") == 1;
    });
    // Opening the store lets the waiting run go on; it does not count as another.
    EXPECT_EQ(manager->PreDownloadRuns(), 1);
}

TEST(RewardPicturesPackTest, ThePackHasARecordForEveryRewardKindAndEveryCurrencyAndNoHost) {
    const auto pack = ContentPack::Load(airport::testing::DefaultContentRoot().string());
    ASSERT_TRUE(pack);
    const ImageHostSettings* host = pack->Get<ImageHostSettings>();
    ASSERT_NE(host, nullptr);
    // The default pack names no host, so a game on this pack downloads no reward pictures until an
    // address is set.
    EXPECT_EQ(host->BaseAddress(), "");
    const AirlinePassRewardUIList* list = pack->Get<AirlinePassRewardUIList>();
    ASSERT_NE(list, nullptr);
    AirlinePassRewardUIManager* manager =
        engine::GameObject::Create("AirlinePassRewardUIManager")->AddComponent<AirlinePassRewardUIManager>(list->Rewards());
    // Goes through the reward kinds by number, 0 to 7, so the bound has to grow with the enum. A
    // null reward looks up by kind alone.
    for (int type = 0; type <= 7; ++type) {
        SCOPED_TRACE(type);
        EXPECT_NE(manager->GetCorrespondingRewardUIConfig(nullptr, static_cast<RewardType>(type)), nullptr);
    }
    const CurrencySettings* currencies = pack->Get<CurrencySettings>();
    ASSERT_NE(currencies, nullptr);
    // A currency without its own record gets null even when a plain currency record exists, so a
    // currency added to the pack needs a reward record too.
    for (CurrencyInfo* currency : currencies->Currencies()) {
        SCOPED_TRACE(currency->Id());
        CurrencyReward reward(1, currency);
        EXPECT_NE(manager->GetCorrespondingRewardUIConfig(&reward, RewardType::Currency), nullptr);
    }
}

}  // namespace reward_pictures_tests
}  // namespace airport
